// Reading the help file within its bounds: a size and a nesting far above the game's own help,
// checked before the text reaches the browser, whose time grows with the square of the nesting.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <string_view>

class QIODevice;

namespace tarvolin {

// The game's help files hold about 9 KB with elements nested 6 deep.
inline constexpr qint64 HelpFileMaxBytes = qint64{1} << 20;
inline constexpr int HelpFileMaxNesting = 256;

enum class HelpFileProblem { None, Unreadable, TooLarge, TooDeep };

struct HelpFileText {
    QByteArray html;  // empty unless the file was within its bounds
    HelpFileProblem problem = HelpFileProblem::None;
};

// Reads the opened help file: a file that says it is larger than the bound is not read at all,
// and of any other at most one byte more than the bound is read and held.
HelpFileText ReadHelpFile(QIODevice& file);

// Whether the HTML nests its elements more than `limit` deep, as a browser would build them:
// empty elements (<br>, <img>, "/>") hold nothing, a <p> or <li> opened in one of its own kind
// ends it, and an end tag closes what it names and anything left open inside it. Comments and
// declarations are skipped. The scan stops at the first element too deep.
bool NestedDeeperThan(std::string_view html, int limit);

}  // namespace tarvolin
