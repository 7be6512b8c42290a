// Word-list making: reading plain word files and keeping the words the game can win.
#include "tools/wordlist/WordListMaker.h"

#include "game/GameState.h"
#include "tools/wordlist/Folding.h"
#include "tools/wordlist/TextEncoding.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

namespace tarvolin {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Strips spaces and tabs only. Once a first other character is found, a last one exists too, so
// the length cannot wrap.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Upper-cases into `played`; false when the word holds anything but the letters A to Z.
bool PlayedAsIs(std::string_view word, std::string& played)
{
    // On false, `played` holds a word converted only up to the offending character, so it must not
    // be used.
    played.assign(word);
    for (char& c : played) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// A line that the reads cut, gathered piece by piece: the blanks before it dropped,
// at most `limit` bytes held, and the length up to its last byte that is not blank.
class LineAcross {
public:
    explicit LineAcross(std::size_t limit) : limit_(limit) {}

    void Add(std::string_view piece)
    {
        if (length_ == 0) {
            const auto first = piece.find_first_not_of(" \t");
            if (first == std::string_view::npos) return;
            piece.remove_prefix(first);
        }
        held_.append(piece.substr(0, limit_ - std::min(held_.size(), limit_)));
        const auto last = piece.find_last_not_of(" \t");
        if (last != std::string_view::npos) contentEnd_ = length_ + last + 1;
        length_ += piece.size();
    }
    bool Empty() const { return length_ == 0; }
    // The line so far, ready for a visit; `number` is filled by the caller.
    PlainLine Line() const
    {
        return {std::string_view(held_).substr(0, std::min<std::uint64_t>(contentEnd_, held_.size())), contentEnd_, 0};
    }
    void Clear()
    {
        held_.clear();
        length_ = contentEnd_ = 0;
    }

private:
    std::size_t limit_;
    std::string held_;
    std::uint64_t length_ = 0;  // from the first byte that is not blank
    std::uint64_t contentEnd_ = 0;
};

}  // namespace

void ForEachPlainLine(ByteSource& file, std::size_t limit, const std::function<void(const PlainLine& line)>& visit)
{
    std::vector<char> buffer(64 * 1024);
    LineAcross across(limit);  // the start of a line the last read cut
    bool lineAcross = false;  // the line in progress began in an earlier read
    std::uint64_t number = 0;
    bool carriageReturnLast = false;  // the byte before this read's first was a CR
    std::size_t markMatched = 0;  // bytes of a byte-order mark at the file's start
    bool markDone = false;
    const auto emit = [&](PlainLine line) {
        line.number = ++number;
        visit(line);
    };
    // A line within one read is visited where it lies, without a copy.
    const auto emitWhole = [&](std::string_view piece) {
        const std::string_view text = Trimmed(piece);
        emit({text.substr(0, limit), text.size(), 0});
    };
    while (const std::size_t count = file.Read(buffer.data(), buffer.size())) {
        std::size_t start = 0;
        if (!markDone) {
            while (start < count && markMatched < ByteOrderMark.size() && buffer[start] == ByteOrderMark[markMatched]) {
                ++start;
                ++markMatched;
            }
            if (markMatched == ByteOrderMark.size() || start < count) {
                markDone = true;
                // A mark begun but not finished was the first line's text after all.
                if (markMatched < ByteOrderMark.size() && markMatched > 0) {
                    across.Add(ByteOrderMark.substr(0, markMatched));
                    lineAcross = true;
                }
            }
        }
        for (std::size_t i = start; i < count; ++i) {
            const char c = buffer[i];
            if (c != '\r' && c != '\n') continue;
            // The LF of a CR LF ends nothing more.
            if (c == '\n' && (i > 0 ? buffer[i - 1] == '\r' : carriageReturnLast)) {
                start = i + 1;
                continue;
            }
            const std::string_view piece(buffer.data() + start, i - start);
            if (!lineAcross) {
                emitWhole(piece);
            } else {
                across.Add(piece);
                emit(across.Line());
                across.Clear();
                lineAcross = false;
            }
            start = i + 1;
        }
        carriageReturnLast = buffer[count - 1] == '\r';
        if (start < count) {
            across.Add({buffer.data() + start, count - start});
            lineAcross = true;
        }
    }
    if (!markDone && markMatched > 0) {
        across.Add(ByteOrderMark.substr(0, markMatched));
        lineAcross = true;
    }
    // A last line of blanks alone would be skipped anyway.
    if (lineAcross && !across.Empty()) emit(across.Line());
}

bool PlainFileIsUtf8(ByteSource& file)
{
    // Line ends are ASCII, so the file is UTF-8 exactly when each of its lines is.
    Utf8Check check;
    char buffer[64 * 1024];
    while (const std::size_t count = file.Read(buffer, sizeof buffer)) check.Add({buffer, count});
    return check.Whole();
}

WordListMaker::WordListMaker(MakeOptions options, std::function<void(const SkippedWord&)> skipped)
    : options_(options), skipped_(std::move(skipped))
{
}

void WordListMaker::AddFile(const std::string& name, bool utf8, ByteSource& bytes)
{
    files_.push_back(name);
    ForEachPlainLine(bytes, HeldLineBytes, [&](const PlainLine& line) { AddLine(line, utf8); });
}

void WordListMaker::AddLine(const PlainLine& plain, bool utf8)
{
    const std::string_view line = plain.text;
    if (line.empty() || line.front() == '#') return;
    // One notice, refilled for each skip, so that millions of repeats cost no allocation.
    const auto skip = [&](std::initializer_list<std::string_view> reason, bool repeat = false) {
        ++skippedCount_;
        repeatCount_ += repeat;
        notice_.file = files_.back();
        notice_.line = plain.number;
        notice_.cut = plain.Cut();
        notice_.repeat = repeat;
        if (utf8)
            notice_.word.assign(notice_.cut ? WholeUtf8Characters(line) : line);
        else
            notice_.word = Utf8FromWindows1252(line);
        notice_.reason.clear();
        for (const std::string_view piece : reason) notice_.reason += piece;
        skipped_(notice_);
    };
    if (plain.Cut()) {
        skip({"is ", std::to_string(plain.length), " bytes long, too long to be a word"});
        return;
    }
    const std::size_t most = static_cast<std::size_t>(MaxWordLength);
    FoldResult result;
    if (options_.fold)
        result = FoldWord(line, utf8, *options_.fold, played_);
    else
        result.written = PlayedAsIs(line, played_);
    if (options_.skipNames && StartsWithCapital(line, utf8, options_.fold != nullptr)) {
        skip({"starts with a capital letter, as names do"});
    } else if (result.ownLetter != 0) {
        ownLetter_.clear();
        AppendUtf8(ownLetter_, result.ownLetter);
        skip({"holds ", ownLetter_, ", a letter of its own in ", options_.fold->name});
    } else if (!result.written) {
        skip({options_.fold ? "holds a character that cannot be written with the letters A to Z"
                            : "holds a character other than the letters A to Z"});
    } else if (played_.size() > most) {
        skip({"has ", std::to_string(played_.size()), " letters; the game plays only the first ", std::to_string(most)});
    } else if (played_.size() < options_.minLength) {
        skip({"has ", std::to_string(played_.size()), " letters, fewer than the ", std::to_string(options_.minLength),
              " asked for"});
    } else if (const KeptWord kept = words_.Keep(played_, {static_cast<std::uint32_t>(files_.size() - 1), plain.number});
               kept.repeat) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, kept.first.line).ptr;
        skip({"repeats ", files_[kept.first.file], ":", std::string_view(digits, static_cast<std::size_t>(end - digits))}, true);
    }
}

// The count goes out before the words, so this belongs after the last AddFile.
void WordListMaker::ForEachLine(const std::string& name, const std::function<void(std::string_view line)>& visit) const
{
    visit(name);
    visit("HWL");
    visit(std::to_string(wordCount()));
    words_.ForEach(visit);
}

}  // namespace tarvolin
