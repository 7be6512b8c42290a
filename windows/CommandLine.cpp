// Command-line answers, and the one-line report of a missing display.
#include "windows/CommandLine.h"

#include "Version.h"

#include "windows/Translation.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tarvolin {

namespace {

// The --help text in paragraphs, each translated whole; the options and file names stay.
const char* const UsageParts[] = {
    //: --help; options stay
    QT_TRANSLATE_NOOP("Tarvolin", "Usage: tarvolin [-h | --help | -v | --version]"),
    "",
    //: --help paragraph; \\n marks its line breaks, lines at most 80 columns
    QT_TRANSLATE_NOOP("Tarvolin",
                      "Tarvolin is a hangman game: guess the hidden word letter by letter before the\n"
                      "gallows is complete. Fifty words make a series, and a good series earns a place\n"
                      "in the word list's high-score table."),
    "",
    //: --help paragraph; file names, commands and paths stay (LIST is a stand-in for the list's name)
    QT_TRANSLATE_NOOP("Tarvolin",
                      "The game keeps its settings (Tarvolin.ini) and high scores (one LIST.hsc file per\n"
                      "word list) in the folder it is started from. The desktop menu starts it through\n"
                      "tarvolin-launcher, which uses the folder $XDG_DATA_HOME/tarvolin (normally\n"
                      "~/.local/share/tarvolin) and copies the sample word lists into it."),
    //: --help
    QT_TRANSLATE_NOOP("Tarvolin", "Make word lists of your own with tarvolin-wordlist."),
    "",
    //: --help; the options and the column stay
    QT_TRANSLATE_NOOP("Tarvolin", "  -h, --help     show this text"),
    //: --help; the options and the column stay
    QT_TRANSLATE_NOOP("Tarvolin", "  -v, --version  show the version"),
    //: --help
    QT_TRANSLATE_NOOP("Tarvolin", "Any other argument is ignored."),
};

const char* const NoDisplay =
    //: standard error; the program name before the colon stays
    QT_TRANSLATE_NOOP("Tarvolin", "tarvolin: this game needs a graphical display, and none could be opened");

// The program's own translation, read before the application object exists.
class CommandLineTexts {
public:
    explicit CommandLineTexts(const std::string& language)
    {
        if (!language.empty()) loaded_ = translator_.load(GameTranslationName(language), GameTranslationFolder());
    }
    QByteArray operator()(const char* english) const
    {
        if (!*english) return {};
        const QString translated = loaded_ ? translator_.translate("Tarvolin", english) : QString();
        return translated.isEmpty() ? QByteArray(english) : translated.toUtf8();
    }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

QByteArray UsageText(const std::string& language)
{
    const CommandLineTexts texts(language);
    QByteArray usage;
    for (const char* part : UsageParts) usage += texts(part) + '\n';
    return usage;
}

// The line shown when no display can be opened, worded before the toolkit looks for one.
QByteArray noDisplayLine;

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
        std::fputs(noDisplayLine.constData(), stderr);
        _exit(1);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[], const std::string& language)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The short forms are the ones a player tries first.
        if (argument == "--help" || argument == "-h") {
            std::fputs(UsageText(language).constData(), stdout);
            return 0;
        }
        if (argument == "--version" || argument == "-v") {
            std::printf("Tarvolin %s\n%s", Version, CopyrightNotice);
            return 0;
        }
    }
    return std::nullopt;
}

void ExpectDisplay(const std::string& language)
{
    noDisplayLine = CommandLineTexts(language)(NoDisplay) + '\n';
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
