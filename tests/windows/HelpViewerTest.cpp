// Finding the help file, showing it at its topic in the one viewer, and a missing file.
#include "windows/HelpViewer.h"

#include "windows/HelpFile.h"
#include "windows/Translation.h"

#include "tests/core/TempFolder.h"
#include "tests/windows/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

// A help file long enough to scroll, with the topics "Main" and "Scores" far down.
std::string HelpHtml(const std::string& marker)
{
    // The filler gives the scroll bar something to show. The lines before "Main" make its scroll
    // value greater than 0, those between the topics make a jump to "Scores" move further down,
    // and the tail leaves room to scroll past the last heading. The caret test also relies on the
    // order of the heading, the line of links and "More filler 0".
    std::string html = "<html><body><p>" + marker + "</p>";
    for (int i = 0; i < 120; ++i) html += "<p>Filler line " + std::to_string(i) + "</p>";
    html += "<a name=\"Main\"></a><h1>How to play</h1><p><a href=\"#Scores\">Scores</a> "
            "<a href=\"https://example.com/\">outside</a></p>";
    for (int i = 0; i < 120; ++i) html += "<p>More filler " + std::to_string(i) + "</p>";
    html += "<a name=\"Scores\"></a><h1>Scores</h1>";
    for (int i = 0; i < 60; ++i) html += "<p>Tail " + std::to_string(i) + "</p>";
    return html + "</body></html>";
}

// Runs each test in a fresh current directory, put back afterwards; closes the viewer.
class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old directory has to be noted before the change, as TearDown has no other way to
        // find it.
        startDir_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder_.path()));
    }
    void TearDown() override
    {
        // This runs before the fixture's members are destroyed, so the temporary folder is no
        // longer the current directory when it goes. The viewer may never have been made, and
        // deleting null does nothing.
        QDir::setCurrent(startDir_);
        delete viewer_.data();
    }
    void Show(testing::ScriptedDialogs& dialogs, const QString& helpFile)
    {
        ShowHelpTopic(nullptr, dialogs, viewer_, helpFile, QStringLiteral("Main"));
    }

    testing::TempFolder folder_;
    QString startDir_;
    // ShowHelpTopic is handed this pointer and the tests read the viewer back from it. A QPointer
    // turns null by itself if the viewer is deleted elsewhere.
    QPointer<HelpViewer> viewer_;
};

// A name of its own, so the game's real help file plays no part.
const QString kHelpName = QStringLiteral("LookupTest.HLP");

// Set, to the temporary folder it lies in, in the copy of this program that the lookup test runs.
constexpr char kRunningAsCopy[] = "TARVOLIN_HELP_LOOKUP_COPY";

// Runs the current test again in a copy of this program placed as an installed game lies in a
// temporary folder, so that "beside the program" and the installed share folder are folders the
// test may write to and that are removed afterwards.
void RunCurrentTestInACopyOfTheProgram()
{
    // The path leaves room for the share folder, which is looked for at ../share/games/tarvolin
    // from the program. From prefix/games that is prefix/share/games/tarvolin, still inside this
    // folder. The folder lives until the function returns, by which time the copy has finished.
    testing::TempFolder programFolder;
    const QString copy = QString::fromStdString(programFolder.File("prefix/games/window_tests"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This variable sends the copy into the body of the test. Without it the copy would make and
    // start a further copy, and so on without end.
    environment.insert(QString::fromLatin1(kRunningAsCopy), QString::fromStdString(programFolder.path()));
    // The copy's report must not replace this run's own.
    environment.remove(QStringLiteral("GTEST_OUTPUT"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(copy, {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    // The -1 waits without a time limit, so false here means that the process did not start.
    ASSERT_TRUE(run.waitForFinished(-1)) << "the copy could not be started";
    const std::string output = run.readAll().toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(run.exitCode(), 0) << output;
    // An exit code of 0 is not enough, since googletest also gives it when the filter matches no
    // test or the test is skipped. Neither is counted as passed, so this line shows that the
    // checks were really run.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

// Writes a help file at `path`, making its folder.
void WriteHelp(const QString& path, const std::string& marker)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // The file is flushed and closed when it goes out of scope, so its whole text is on disk when
    // the caller starts to look for it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(HelpHtml(marker).c_str());
}

TEST_F(HelpViewerTest, LooksInTheCurrentDirectoryThenBesideTheProgramThenInTheInstalledShareFolder)
{
    // The test runs twice. The first process only starts the copy and reports how it went; the
    // copy finds the variable set and goes on to the checks below.
    if (!qEnvironmentVariableIsSet(kRunningAsCopy)) {
        RunCurrentTestInACopyOfTheProgram();
        return;
    }
    const QString installed = QDir(InstalledDataFolder()).filePath(kHelpName);
    // Only inside the copy's own temporary folder may the test write.
    if (!installed.startsWith(qEnvironmentVariable(kRunningAsCopy) + QLatin1Char('/')))
        GTEST_SKIP() << "the share folder " << installed.toStdString() << " lies outside the test's folder";
    EXPECT_EQ(installed, QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/games/tarvolin/" + kHelpName));
    EXPECT_TRUE(FindHelpFile(kHelpName).isEmpty());

    // The files are added from the last place searched to the first, and the earlier ones are left
    // lying. Each new file must therefore win over those already there, which proves the order and
    // not just that each place is searched.
    WriteHelp(installed, "installed");
    EXPECT_EQ(FindHelpFile(kHelpName), installed);

    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(kHelpName);
    WriteHelp(besideProgram, "beside");
    EXPECT_EQ(FindHelpFile(kHelpName), besideProgram);

    folder_.Write(kHelpName.toStdString(), HelpHtml("current"));
    // Both sides are made canonical because a path by way of the current directory may be relative
    // or pass through a symbolic link, and still name the same file.
    EXPECT_EQ(QFileInfo(FindHelpFile(kHelpName)).canonicalFilePath(),
              QFileInfo(QString::fromStdString(folder_.File(kHelpName.toStdString()))).canonicalFilePath());

    // A folder of that name is no help file.
    QDir().mkdir(QStringLiteral("Folder.HLP"));
    EXPECT_TRUE(FindHelpFile(QStringLiteral("Folder.HLP")).isEmpty());
}

TEST_F(HelpViewerTest, ThePlayersLanguageIsLookedForInEveryPlaceBeforeTheEnglishFile)
{
    if (!qEnvironmentVariableIsSet(kRunningAsCopy)) {
        RunCurrentTestInACopyOfTheProgram();
        return;
    }
    const QString installedGerman = QDir(InstalledDataFolder()).filePath(QStringLiteral("LookupTest.de.HLP"));
    if (!installedGerman.startsWith(qEnvironmentVariable(kRunningAsCopy) + QLatin1Char('/')))
        GTEST_SKIP() << "the share folder " << installedGerman.toStdString() << " lies outside the test's folder";
    // The English file goes into the place searched first and the German one into the place
    // searched last, so German can be found only if the language counts for more than the place.
    folder_.Write(kHelpName.toStdString(), HelpHtml("current"));
    const QString english = QFileInfo(QString::fromStdString(folder_.File(kHelpName.toStdString()))).canonicalFilePath();

    // The English file in the current directory gives way to the German one in the share folder.
    WriteHelp(installedGerman, "installed German");
    EXPECT_EQ(FindHelpFile(kHelpName, QStringLiteral("de")), installedGerman);
    EXPECT_EQ(QFileInfo(FindHelpFile(kHelpName, QString())).canonicalFilePath(), english);
    // A language with no help of its own gets the English.
    EXPECT_EQ(QFileInfo(FindHelpFile(kHelpName, QStringLiteral("fr"))).canonicalFilePath(), english);

    const QString germanBesideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("LookupTest.de.HLP"));
    WriteHelp(germanBesideProgram, "German beside");
    EXPECT_EQ(FindHelpFile(kHelpName, QStringLiteral("de")), germanBesideProgram);
}

TEST_F(HelpViewerTest, AMissingFileGivesAMessageAndNoWindow)
{
    testing::ScriptedDialogs dialogs;
    Show(dialogs, QStringLiteral("Tarvolin.HLP"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Cannot find the help file Tarvolin.HLP."));
    EXPECT_TRUE(!viewer_.data() || !viewer_.data()->isVisible());
}

TEST_F(HelpViewerTest, AnUnreadableFileGivesAMessageAndNoWindow)
{
    folder_.Write(kHelpName.toStdString(), HelpHtml("secret"));
    // Others may pass through the folder but not list it, and nobody may read the file. The lookup
    // can thus still find the file, and it is the reading that fails.
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    std::filesystem::permissions(folder_.File(kHelpName.toStdString()), std::filesystem::perms::none);

    // Permission bits do not hold root back, so the attempt must be made without root's rights. It
    // gives its findings as one string, in which a wrong number of messages, another text or a
    // visible viewer each show up as a difference.
    const std::string outcome = testing::RunUnprivileged([this] {
        testing::ScriptedDialogs dialogs;
        Show(dialogs, kHelpName);
        const bool shown = viewer_.data() && viewer_.data()->isVisible();
        if (dialogs.messages.size() != 1) return std::string("messages: ") + std::to_string(dialogs.messages.size());
        return dialogs.messages[0].text.toStdString() + (shown ? " (viewer shown)" : "");
    });
    EXPECT_EQ(outcome, "Cannot read the help file " + folder_.File(kHelpName.toStdString()) + ".");
}

TEST_F(HelpViewerTest, AHelpFileTooLargeOrTooDeeplyNestedGivesAMessageInThePlayersLanguageAndNoWindow)
{
    // The destructor puts English back even when a failed ASSERT leaves the test early, so the
    // language does not leak into later tests.
    struct EnglishAfterwards {
        ~EnglishAfterwards() { LoadTranslations(""); }
    } englishAfterwards;
    const std::string path = folder_.File(kHelpName.toStdString());
    // The opening "<html><body>" is 12 characters long, so taking 12 from the filler makes the
    // whole exactly one byte more than the bound. The third case passes the bound with spaces
    // alone, so the size is enough to have it refused.
    const struct {
        const char* what;
        std::string html;
        const char* language;
        std::string message;
    } cases[] = {
        {"one byte over the bound", "<html><body>" + std::string(HelpFileMaxBytes + 1 - 12, 'x'), "",
         "The help file " + path + " is too large to show: it may hold at most 1024 KB."},
        {"200,000 nested divisions", [] {
             std::string deep;
             for (int i = 0; i < 200000; ++i) deep += "<div>";
             return deep;
         }(),
         "", "The help file " + path + " is too deeply nested to show: its HTML may nest at most 256 levels."},
        {"too large, in German", std::string(HelpFileMaxBytes + 1, ' '), "de",
         "Die Hilfedatei " + path + " ist zu groß, um sie anzuzeigen: Sie darf höchstens 1024 KB umfassen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The language is set before the help is asked for, because the message is put into words
        // during that call.
        LoadTranslations(c.language);
        folder_.Write(kHelpName.toStdString(), c.html);
        testing::ScriptedDialogs dialogs;
        Show(dialogs, kHelpName);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(dialogs.messages[0].text.toStdString(), c.message);
        EXPECT_TRUE(!viewer_.data() || !viewer_.data()->isVisible());
    }
}

TEST_F(HelpViewerTest, OpensAtTheTopicAndIsReusedOnTheNextRequest)
{
    testing::ScriptedDialogs dialogs;
    folder_.Write(kHelpName.toStdString(), HelpHtml("current"));

    Show(dialogs, kHelpName);
    HelpViewer* viewer = viewer_.data();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Tarvolin Help"));
    EXPECT_TRUE(viewer->browser()->toPlainText().contains(QStringLiteral("current")));
    QScrollBar* scroll = viewer->browser()->verticalScrollBar();
    // The value depends on font and layout, so it is remembered and compared later instead of
    // being written as a number.
    const int atMain = scroll->value();
    EXPECT_GT(atMain, 0);

    // Scrolled away and closed, a second request brings the same window back at the topic.
    scroll->setValue(0);
    viewer->close();
    Show(dialogs, kHelpName);
    // The same address shows that closing only hid the window. The test counts on that, since
    // viewer and scroll are used again after the close.
    EXPECT_EQ(viewer_.data(), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(scroll->value(), atMain);
}

TEST_F(HelpViewerTest, TheNamedReadOnlyTextHasTheFocusAndTheArrowsMoveACaretOnFromTheTopic)
{
    testing::ScriptedDialogs dialogs;
    folder_.Write(kHelpName.toStdString(), HelpHtml("current"));
    Show(dialogs, kHelpName);
    HelpViewer* viewer = viewer_.data();
    ASSERT_NE(viewer, nullptr);
    QApplication::setActiveWindow(viewer);  // as a window manager does
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // can be checked only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    QTextBrowser* text = viewer->browser();
    EXPECT_EQ(QApplication::focusWidget(), text);

    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(text);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Help text");
    EXPECT_TRUE(spoken->state().readOnly);
    ASSERT_NE(spoken->textInterface(), nullptr);

    EXPECT_EQ(text->textCursor().block().text(), "How to play") << "the caret starts at the topic";
    const int atMain = text->verticalScrollBar()->value();
    // The heading and the paragraphs after it are short enough for one line each, so one press of
    // Down moves the caret on by a whole block.
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(text->textCursor().block().text(), "Scores outside");
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(text->textCursor().block().text(), "More filler 0");
    EXPECT_GE(text->verticalScrollBar()->value(), atMain) << "the view stays at the topic";
    EXPECT_EQ(spoken->textInterface()->cursorPosition(), text->textCursor().position());
}

TEST_F(HelpViewerTest, TheTextReadsAsADocumentALaidOutLineAtATimeInThePlayersLanguage)
{
    struct EnglishAfterwards {
        ~EnglishAfterwards() { LoadTranslations(""); }
    } englishAfterwards;
    testing::ScriptedDialogs dialogs;
    std::string paragraph;
    // Eighty words are too long for one line of the viewer, so the paragraph wraps and a laid-out
    // line differs from a paragraph.
    for (int i = 0; i < 80; ++i) paragraph += "word" + std::to_string(i) + " ";
    folder_.Write(kHelpName.toStdString(), "<html><body><p>" + paragraph + "</p><p>After</p></body></html>");
    Show(dialogs, kHelpName);
    ASSERT_NE(viewer_.data(), nullptr);
    QTextBrowser* browser = viewer_.data()->browser();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(browser);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Document) << "not a label, whose lines a screen reader does not read";
    QAccessibleTextInterface* text = spoken->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1, end = -1;
    // This file has no "Main" topic, so the caret stays at the start of the text and the line
    // found there must begin at 0.
    const QString first = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_TRUE(first.startsWith("word0 word1 ")) << first.toStdString();
    EXPECT_LT(first.size(), paragraph.size()) << "the paragraph is laid out in several lines";
    int nextStart = -1, nextEnd = -1;
    // The line after the one holding offset 0 is kept to compare with the caret's line once Down
    // is pressed. Its start may equal the first line's end or lie past it, depending on whether
    // the space at the break is counted.
    const QString next = text->textAfterOffset(0, QAccessible::LineBoundary, &nextStart, &nextEnd);
    EXPECT_GE(nextStart, end);
    EXPECT_TRUE(next.startsWith("word")) << next.toStdString();
    QTest::keyClick(browser, Qt::Key_Down);
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end), next);
    // The character count is an offset just past the last character, and it must still give the
    // last line.
    EXPECT_EQ(text->textAtOffset(text->characterCount(), QAccessible::LineBoundary, &start, &end), "After");

    for (const auto& [language, attribute] : {std::pair{"", "language:en;"}, std::pair{"de", "language:de;"}}) {
        // The viewer stays open while the language changes, so the attribute has to be worked out
        // at each call. The end it reports shows that one run covers the whole text.
        LoadTranslations(language);
        EXPECT_EQ(text->attributes(0, &start, &end), attribute) << "a screen reader speaks it in the player's voice";
        EXPECT_EQ(end, text->characterCount());
    }
}

TEST_F(HelpViewerTest, LinksJumpInsideTheFileAndOutsideLinksOpenNothing)
{
    testing::ScriptedDialogs dialogs;
    folder_.Write(kHelpName.toStdString(), HelpHtml("current"));
    Show(dialogs, kHelpName);
    HelpViewer* viewer = viewer_.data();
    ASSERT_NE(viewer, nullptr);
    QScrollBar* scroll = viewer->browser()->verticalScrollBar();
    const int atMain = scroll->value();

    // The signal is emitted directly, so no link has to be found and clicked on the page. An
    // outside address must leave both the position and the text as they were.
    emit viewer->browser()->anchorClicked(QUrl(QStringLiteral("https://example.com/")));
    EXPECT_EQ(scroll->value(), atMain);
    EXPECT_TRUE(viewer->browser()->toPlainText().contains(QStringLiteral("current")));

    // "Scores" lies 120 paragraphs below "Main", so a jump to it must raise the scroll value.
    emit viewer->browser()->anchorClicked(QUrl(QStringLiteral("#Scores")));
    EXPECT_GT(scroll->value(), atMain);
}

}  // namespace
}  // namespace tarvolin
