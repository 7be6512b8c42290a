// The maker's one write of its output.
#include "tools/wordlist/ListOutput.h"

#include "files/Paths.h"

namespace tarvolin {

void WriteListFile(const std::string& output, const LineProducer& lines)
{
    RemoveLeftoverTemporaryFiles(ParentFolder(output));
    WriteTextFile(output, lines);
}

}  // namespace tarvolin
