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

}  // namespace

// The view given to `visit` points into the read buffer or `pending` and holds only during the
// call. `pending` and `carriageReturnLast` carry a line, or a CR LF pair, across two reads.
void ForEachPlainLine(ByteSource& file, const std::function<void(std::string_view line, std::uint64_t number)>& visit)
{
    std::vector<char> buffer(64 * 1024);
    std::string pending;  // the start of a line the last read cut
    std::uint64_t number = 0;
    bool carriageReturnLast = false;  // the byte before this read's first was a CR
    const auto emit = [&](std::string_view line) {
        if (++number == 1 && line.starts_with(ByteOrderMark)) line.remove_prefix(ByteOrderMark.size());
        visit(line, number);
    };
    while (const std::size_t count = file.Read(buffer.data(), buffer.size())) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = buffer[i];
            if (c != '\r' && c != '\n') continue;
            // The LF of a CR LF ends nothing more.
            if (c == '\n' && (i > 0 ? buffer[i - 1] == '\r' : carriageReturnLast)) {
                // Moving `start` past the LF keeps it out of the next line. When a read ends in CR
                // and the next begins with LF, `i` is 0 and `carriageReturnLast` gives the answer.
                start = i + 1;
                continue;
            }
            const std::string_view piece(buffer.data() + start, i - start);
            // A line that lies whole within one read is passed on without a copy.
            if (pending.empty()) {
                emit(piece);
            } else {
                pending.append(piece);
                emit(pending);
                pending.clear();
            }
            start = i + 1;
        }
        // Set after the scan, which still needs the value from the read before. `count` is not
        // zero inside the loop, so the last byte exists.
        carriageReturnLast = buffer[count - 1] == '\r';
        if (start < count) pending.append(buffer.data() + start, count - start);
    }
    // A last line without a line end still counts, while a file that ends in one gets no extra
    // empty line.
    if (!pending.empty()) emit(pending);
}

bool PlainFileIsUtf8(ByteSource& file)
{
    bool utf8 = true;
    // Checking line by line gives the answer for the whole file: CR and LF are never part of a
    // longer UTF-8 character, so one cut by a line end is ill-formed anyway. This reads `file` to
    // its end, so AddFile needs the bytes from the start again.
    ForEachPlainLine(file, [&](std::string_view line, std::uint64_t) { utf8 = utf8 && IsUtf8(line); });
    return utf8;
}

WordListMaker::WordListMaker(MakeOptions options, std::function<void(const SkippedWord&)> skipped)
    : options_(options), skipped_(std::move(skipped))
{
}

void WordListMaker::AddFile(const std::string& name, bool utf8, ByteSource& bytes)
{
    // Added before any line is read, because AddLine takes the last entry as the current file,
    // both for notices and for the place stored with a word.
    files_.push_back(name);
    ForEachPlainLine(bytes, [&](std::string_view line, std::uint64_t number) { AddLine(line, number, utf8); });
}

void WordListMaker::AddLine(std::string_view text, std::uint64_t number, bool utf8)
{
    const std::string_view line = Trimmed(text);
    // Tested after trimming, so an indented "#" also marks a comment. These lines do not count as
    // skipped.
    if (line.empty() || line.front() == '#') return;
    // One notice, refilled for each skip, so that millions of repeats cost no allocation.
    const auto skip = [&](std::initializer_list<std::string_view> reason) {
        ++skippedCount_;
        notice_.file = files_.back();
        notice_.line = number;
        if (utf8)
            notice_.word.assign(line);
        else
            notice_.word = Utf8FromWindows1252(line);
        notice_.reason.clear();
        for (const std::string_view piece : reason) notice_.reason += piece;
        // The receiver gets a reference to the one reused notice and must copy what it wants to
        // keep, as MakeWordList does.
        skipped_(notice_);
    };
    const std::size_t most = static_cast<std::size_t>(MaxWordLength);
    bool letters = false;
    if (options_.fold) {
        auto folded = FoldedWord(line, utf8);
        letters = folded.has_value();
        // Without a folded form `played_` still holds an earlier word; the chain below therefore
        // tests `letters` before it looks at `played_`.
        if (letters) played_ = std::move(*folded);
    } else {
        letters = PlayedAsIs(line, played_);
    }
    // The first test that matches gives the only reason reported. Insert comes last because it
    // also stores the word: one refused for its length or letters must not reach the list or make
    // a later word count as a repeat.
    if (options_.skipNames && StartsWithCapital(line, utf8, options_.fold)) {
        skip({"starts with a capital letter, as names do"});
    } else if (!letters) {
        skip({options_.fold ? "holds a character that cannot be written with the letters A to Z"
                            : "holds a character other than the letters A to Z"});
    } else if (played_.size() > most) {
        // The strings from std::to_string live until this statement ends, so the views of them
        // stay valid while `skip` runs.
        skip({"has ", std::to_string(played_.size()), " letters; the game plays only the first ", std::to_string(most)});
    } else if (played_.size() < options_.minLength) {
        skip({"has ", std::to_string(played_.size()), " letters, fewer than the ", std::to_string(options_.minLength),
              " asked for"});
    } else if (const auto seen = words_.Insert(played_, {static_cast<std::uint32_t>(files_.size() - 1), number})) {
        // Reached only when Insert found the word already stored and gave back its first place; a
        // new word was stored by that call and needs nothing more. The 24 characters hold any
        // 64-bit line number, which has at most 20 digits.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, seen->line).ptr;
        skip({"repeats ", files_[seen->file], ":", std::string_view(digits, static_cast<std::size_t>(end - digits))});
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

MadeWordList MakeWordList(const std::string& name, const std::vector<PlainWordFile>& files, const MakeOptions& options)
{
    MadeWordList made;
    // `made` is captured by reference and filled while the files are read.
    WordListMaker maker(options, [&](const SkippedWord& skipped) { made.skipped.push_back(skipped); });
    for (const PlainWordFile& file : files) {
        StringSource first(file.bytes);
        const bool utf8 = PlainFileIsUtf8(first);
        // The encoding check has used up the first source, so AddFile gets a fresh one over the
        // same bytes.
        StringSource second(file.bytes);
        maker.AddFile(file.name, utf8, second);
    }
    maker.ForEachLine(name, [&](std::string_view line) { made.lines.emplace_back(line); });
    return made;
}

}  // namespace tarvolin
