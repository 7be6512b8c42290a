// Reading the help file within its size and nesting bounds.
#include "windows/HelpFile.h"

#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tarvolin {
namespace {

// A tag name as a number: its first eight letters, lower-cased. Longer names that share them
// count as one name, which at worst closes an element a little early.
using TagKey = std::uint64_t;

constexpr TagKey KeyOf(std::string_view name)
{
    TagKey key = 0;
    for (std::size_t i = 0; i < name.size() && i < 8; ++i) {
        const char c = name[i];
        key = key << 8 | static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return key;
}

// Elements that never hold anything.
constexpr TagKey EmptyElements[] = {KeyOf("area"),  KeyOf("base"),  KeyOf("br"),    KeyOf("col"),    KeyOf("embed"),
                                    KeyOf("hr"),    KeyOf("img"),   KeyOf("input"), KeyOf("link"),   KeyOf("meta"),
                                    KeyOf("param"), KeyOf("source"), KeyOf("track"), KeyOf("wbr")};

// Elements that the next of their kind ends when it opens close by, as in a list of <li> or a
// table of <tr> and <td> written without their end tags.
constexpr TagKey SiblingEnded[] = {KeyOf("p"),  KeyOf("li"), KeyOf("dt"), KeyOf("dd"),
                                   KeyOf("tr"), KeyOf("td"), KeyOf("th"), KeyOf("option")};

// How far up the open elements the next of a kind looks for the one it ends: a <td> inside the
// <tr> a new <tr> ends, a <p> inside the <li> a new <li> ends.
constexpr std::size_t SiblingReach = 2;

template <std::size_t N>
bool IsOneOf(TagKey key, const TagKey (&keys)[N])
{
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c)
{
    return IsLetter(c) || (c >= '0' && c <= '9');
}

}  // namespace

bool NestedDeeperThan(std::string_view html, int limit)
{
    std::vector<TagKey> open;
    open.reserve(static_cast<std::size_t>(std::max(limit, 0)) + 1);
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.substr(at, 4) == "<!--") {
            const std::size_t end = html.find("-->", at + 4);
            if (end == std::string_view::npos) return false;
            at = end + 3;
            continue;
        }
        std::size_t name = at + 1;
        const bool closing = name < html.size() && html[name] == '/';
        if (closing) ++name;
        if (name >= html.size() || !IsLetter(html[name])) {
            // "<!DOCTYPE ...>" and "<?...?>" are declarations; any other '<' is text.
            if (closing || name >= html.size() || (html[name] != '!' && html[name] != '?')) {
                at = name;
                continue;
            }
        }
        // A tag with no '>' after it is the last: every later '<' lies inside it.
        const std::size_t end = html.find('>', name);
        if (end == std::string_view::npos) return false;
        std::size_t nameEnd = name;
        while (nameEnd < end && IsNameCharacter(html[nameEnd])) ++nameEnd;
        const TagKey key = KeyOf(html.substr(name, nameEnd - name));
        const bool declaration = nameEnd == name;
        const bool selfClosing = html[end - 1] == '/';
        at = end + 1;
        if (declaration) continue;
        if (closing) {
            // An end tag closes the innermost element it names; one that names none is ignored.
            const auto named = std::find(open.rbegin(), open.rend(), key);
            if (named != open.rend()) open.erase(std::prev(named.base()), open.end());
            continue;
        }
        if (selfClosing || IsOneOf(key, EmptyElements)) continue;
        if (IsOneOf(key, SiblingEnded)) {
            const std::size_t reach = std::min(open.size(), SiblingReach);
            const auto sibling = std::find(open.end() - static_cast<std::ptrdiff_t>(reach), open.end(), key);
            open.erase(sibling, open.end());
        }
        open.push_back(key);
        if (open.size() > static_cast<std::size_t>(limit)) return true;
    }
    return false;
}

HelpFileText ReadHelpFile(QIODevice& file)
{
    // A file that tells its size is refused by it, unread; any other is read up to one byte
    // past the bound, which tells a file too large from one just within it.
    if (!file.isSequential() && file.size() > HelpFileMaxBytes) return {{}, HelpFileProblem::TooLarge};
    constexpr qint64 Wanted = HelpFileMaxBytes + 1;
    QByteArray html;
    html.reserve(file.isSequential() ? Wanted : file.size() + 1);
    QByteArray part(qint64{64} << 10, Qt::Uninitialized);
    while (html.size() < Wanted) {
        const qint64 got = file.read(part.data(), std::min<qint64>(part.size(), Wanted - html.size()));
        if (got < 0) return {{}, HelpFileProblem::Unreadable};
        if (got == 0) break;
        html.append(part.constData(), got);
    }
    if (html.size() > HelpFileMaxBytes) return {{}, HelpFileProblem::TooLarge};
    if (NestedDeeperThan(std::string_view(html.constData(), static_cast<std::size_t>(html.size())), HelpFileMaxNesting))
        return {{}, HelpFileProblem::TooDeep};
    return {html, HelpFileProblem::None};
}

}  // namespace tarvolin
