// Reading word list headers and drawn lines.
#include "files/WordList.h"

#include "files/IntegerText.h"
#include "files/TextFile.h"

namespace tarvolin {

ListHeader ParseListHeader(LineReader& lines)
{
    ListHeader header;
    header.Name = lines.ReadLine();
    header.Tag = lines.ReadLine();
    header.CountText = lines.ReadLine();
    return header;
}

bool IsValidListTag(const std::string& tag)
{
    return tag == "HWL";
}

ListHeader ReadListHeader(const std::string& path)
{
    TextFileReader file(path);
    const ListHeader header = ParseListHeader(file.Lines());
    file.Close();
    return header;
}

std::string ReadLineNumber(LineReader& lines, std::uint32_t line, std::size_t limit)
{
    // Stops at the end of the text: a count far beyond the file's lines costs nothing.
    if (line > 1) lines.SkipLines(line - 1);
    return lines.ReadLine(limit);
}

std::string ReadDrawnLine(const std::string& path, const std::string& countText,
                          const std::function<std::uint32_t(std::int32_t count)>& pickLine, std::size_t limit)
{
    TextFileReader list(path);
    const std::uint32_t line = pickLine(IntegerFromText(countText));
    const std::string drawn = ReadLineNumber(list.Lines(), line, limit);
    list.Close();
    return drawn;
}

}  // namespace tarvolin
