// Writing reports: gathered in a buffer and handed to the stream in one write.
#include "tools/wordlist/Reports.h"

#include <charconv>
#include <cstring>

namespace tarvolin {

void ReportAtLine(std::FILE* out, std::string_view file, std::uint64_t line,
                  std::initializer_list<std::string_view> rest)
{
    // Gathered here and handed over in one write: a list of millions of skipped lines
    // prints millions of these.
    static char report[512];
    char* end = report;
    const auto put = [&](std::string_view piece) {
        if (piece.size() > static_cast<std::size_t>(report + sizeof report - end)) {
            // A report longer than the room goes out in pieces, the same bytes.
            fwrite_unlocked(report, 1, static_cast<std::size_t>(end - report), out);
            end = report;
            if (piece.size() > sizeof report) {
                fwrite_unlocked(piece.data(), 1, piece.size(), out);
                return;
            }
        }
        std::memcpy(end, piece.data(), piece.size());
        end += piece.size();
    };
    char digits[24];
    const auto digitsEnd = std::to_chars(digits, digits + sizeof digits, line).ptr;
    put(file);
    put(":");
    put({digits, static_cast<std::size_t>(digitsEnd - digits)});
    put(": ");
    for (const std::string_view piece : rest) put(piece);
    put("\n");
    fwrite_unlocked(report, 1, static_cast<std::size_t>(end - report), out);
}

void ReportSkipped(std::FILE* out, const SkippedWord& skipped)
{
    ReportAtLine(out, skipped.file, skipped.line,
                 {"skipped '", skipped.word, "'", skipped.cut ? CutMark : "", ": ", skipped.reason});
}

}  // namespace tarvolin
