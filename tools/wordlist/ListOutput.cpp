// The maker's one write of its output.
#include "tools/wordlist/ListOutput.h"

#include "files/Paths.h"
#include "files/TextFile.h"

namespace tarvolin {

void WriteListFile(const std::string& output, const std::vector<std::string>& lines)
{
    RemoveLeftoverTemporaryFiles(ParentFolder(output));
    WriteTextFile(output, lines, FolderLocking::AroundTheRename);
}

}  // namespace tarvolin
