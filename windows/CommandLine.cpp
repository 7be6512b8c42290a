// Command-line answers, and the one-line report of a missing display.
#include "windows/CommandLine.h"

#include "Version.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tarvolin {

namespace {

const char* const Usage =
    "Usage: tarvolin [--help | --version]\n"
    "\n"
    "Tarvolin is a hangman game: guess the hidden word letter by letter before the\n"
    "gallows is complete. Fifty words make a series, and a good series earns a place\n"
    "in the word list's high-score table.\n"
    "\n"
    "The game keeps its settings (Tarvolin.ini) and high scores (one LIST.hsc file per\n"
    "word list) in the folder it is started from. The desktop menu starts it through\n"
    "tarvolin-launcher, which uses the folder $XDG_DATA_HOME/tarvolin (normally\n"
    "~/.local/share/tarvolin) and copies the sample word lists into it.\n"
    "Make word lists of your own with tarvolin-wordlist.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "Any other argument is ignored.\n";

// Messages the toolkit gives while it looks for a display, held back until it is
// known whether it found one.
struct HeldMessage {
    QtMsgType type;
    // The context's texts are the toolkit's string literals, so they outlive the wait.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("tarvolin: this game needs a graphical display, and none could be opened\n", stderr);
        _exit(1);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("Tarvolin %s\n%s", Version, CopyrightNotice);
            return 0;
        }
    }
    return std::nullopt;
}

void ExpectDisplay()
{
    previousHandler = qInstallMessageHandler(HoldOrGiveUp);
}

void DisplayFound()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace tarvolin
