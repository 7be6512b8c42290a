// The texts Qt itself draws in the game's windows and dialogs, recorded as Qt asks for them, and
// the game's own copies of Qt's translation for the languages whose system lacks one.
#include "tests/core/TempFolder.h"
#include "tests/windows/StartedGame.h"
#include "windows/HelpViewer.h"
#include "windows/NamePrompt.h"
#include "windows/Translation.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeView>
#include <QTranslator>

#include <set>
#include <tuple>

namespace tarvolin::testing {
namespace {

// One text Qt asked its translators for: context, source, disambiguation, and whether it has
// plural forms.
using QtText = std::tuple<QString, QString, QString, bool>;

// Installed last, so asked first; it answers nothing, and every other translator still answers.
class RecordingTranslator final : public QTranslator {
public:
    // Qt calls this for each lookup while the recorder is installed. The null string returned
    // means no translation here, so Qt goes on to the next translator and the windows keep their
    // usual texts.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // A null disambiguation becomes an empty string, so null and "" count as one entry. Qt
        // passes -1 as n for a text without plural forms; a count of zero or more marks one that
        // has them.
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation), n >= 0});
        return {};
    }
    // A QTranslator with no file loaded calls itself empty, and this one never loads any.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const. The set keeps a text once, however often it is asked
    // for.
    mutable std::set<QtText> asked;
};

// Closes the context menu Qt opens, once the event loop turns inside its exec().
void CloseMenuWhenItOpens()
{
    // With no popup open, the timer does nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
}

// The context menu a right click on `widget` opens, shown and closed.
void OpenContextMenu(QWidget* widget)
{
    // Queued before the event is sent, since sendEvent does not return while the menu's exec()
    // runs.
    CloseMenuWhenItOpens();
    const QPoint centre = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
}

// What a screen reader is told of every control and action under `widget`.
void AskAccessibleTexts(QAccessibleInterface* node, int depth = 0)
{
    // The results below are thrown away; the asking alone makes Qt look the texts up. The limits
    // of depth here and of 40 children further down bound the walk through large item views.
    if (!node || depth > 12) return;
    (void)node->text(QAccessible::Name);
    (void)node->text(QAccessible::Description);
    (void)node->text(QAccessible::Value);
    if (QAccessibleActionInterface* actions = node->actionInterface()) {
        for (const QString& action : actions->actionNames()) {
            (void)actions->localizedActionName(action);
            (void)actions->localizedActionDescription(action);
            (void)actions->keyBindingsForAction(action);
        }
    }
    for (int i = 0; i < node->childCount() && i < 40; ++i) AskAccessibleTexts(node->child(i), depth + 1);
}

// Asks for a window's texts by painting it, by walking its accessible tree and by opening the
// menus of its scroll bars and line edits. It overwrites what every line edit holds, so callers
// set a name afterwards if they need one.
void AskEverything(QWidget* window)
{
    window->grab();
    AskAccessibleTexts(QAccessible::queryAccessibleInterface(window));
    for (QScrollBar* bar : window->findChildren<QScrollBar*>()) OpenContextMenu(bar);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        edit->setText(QStringLiteral("text"));
        edit->selectAll();
        // The caller owns this menu. It is built but never run, so no closing timer is needed,
        // unlike for the scroll bars.
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        for (QAction* action : menu->actions())
            if (QMenu* sub = action->menu()) sub->grab();
    }
}

// The box the file dialog is about to open (a file or folder that is not there): its texts
// asked for, then closed.
void AnswerTheBoxAboutToOpen()
{
    // The timer fires inside the box's own event loop, while the click or key press that opened
    // the box is still waiting for it to close.
    QTimer::singleShot(50, [] {
        QWidget* box = QApplication::activeModalWidget();
        // If no box came, the active modal widget is the file dialog itself, which must stay open
        // for the next name.
        if (!box || !qobject_cast<QDialog*>(box) || qobject_cast<QFileDialog*>(box)) return;
        AskEverything(box);
        static_cast<QDialog*>(box)->reject();
    });
}

// Fills the folder with different kinds of entry, then drives the real file dialog through its
// views, menus and error boxes. The folder must not hold broken.hwl yet, or creating the link
// throws.
void ShowTheFileDialog(const TempFolder& folder)
{
    folder.Write("animals.hwl", "Animals\r\nHWL\r\n1\r\nCAT\r\n");
    folder.Write("lists/more.hwl", "More\r\nHWL\r\n1\r\nDOG\r\n");
    folder.Write(".hidden.hwl", "x");
    std::filesystem::create_symlink("nowhere", folder.File("broken.hwl"));
    for (int i = 0; i < 40; ++i) folder.Write("list" + std::to_string(i) + ".hwl", "x");
    std::filesystem::current_path(folder.path());
    // Registered before OpenFile is called at the end, because that call returns only once this
    // step has rejected the dialog.
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        // The file system model reads the folder in the background, so the rows need time to
        // arrive.
        QTest::qWait(300);
        AskEverything(dialog);
        for (const char* name : {"detailModeButton", "listModeButton"}) {
            if (auto* button = dialog->findChild<QToolButton*>(name)) button->click();
            QTest::qWait(100);
            AskEverything(dialog);
            for (const char* view : {"listView", "treeView"}) {
                // The two modes show different views, and only the one on screen gets its menu
                // opened.
                if (auto* list = dialog->findChild<QAbstractItemView*>(view); list && list->isVisible()) {
                    CloseMenuWhenItOpens();
                    // Emitting the signal directly reaches the dialog's own menu handler, which
                    // runs the menu; the closing timer has to be queued first.
                    emit list->customContextMenuRequested(list->rect().center());
                }
            }
        }
        if (auto* sidebar = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"))) {
            CloseMenuWhenItOpens();
            // The point lies on the first row, so that the menu is asked for over an entry and not
            // over empty space.
            emit sidebar->customContextMenuRequested(sidebar->visualRect(sidebar->model()->index(0, 0)).center());
        }
        if (auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) OpenContextMenu(tree->header());
        for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
            combo->showPopup();
            // The popup is a window of its own, so grabbing the dialog would not paint it.
            combo->view()->window()->grab();
            combo->hidePopup();
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        // A name that is no file, and a folder that is none.
        for (const char* typed : {"missing.hwl", "nofolder/missing.hwl", "lists"}) {
            // Each name is tried twice, by the Open button and by Return, and set again in between
            // because the first try may have changed the field.
            name->setText(QString::fromLatin1(typed));
            AnswerTheBoxAboutToOpen();
            buttons->button(QDialogButtonBox::Open)->click();
            // Longer than the 50 milliseconds of the timer, so one that found no box has fired
            // before the next try starts.
            QTest::qWait(150);
            name->setText(QString::fromLatin1(typed));
            AnswerTheBoxAboutToOpen();
            name->setFocus();
            QTest::keyClick(name, Qt::Key_Return);
            QTest::qWait(150);
        }
        QTest::qWait(200);
        AskEverything(dialog);
        dialog->reject();
    });
    SystemDialogs().OpenFile(nullptr, {QStringLiteral("Hangman Word List (*.hwl)"), QStringLiteral("hwl"), QStringLiteral("*.hwl")});
}

// Shows the help and the name prompt without a modal loop, so no step has to be queued to close
// them.
void ShowTheHelpAndThePrompt(const TempFolder& folder)
{
    HelpViewer viewer;
    QString html = QStringLiteral("<p><a href=\"#end\">link</a></p>");
    for (int i = 0; i < 200; ++i) html += QStringLiteral("<p>A long line of help that needs a scroll bar across and down the window.</p>");
    viewer.setDocument(QString::fromStdString(folder.File("Tarvolin.HLP")), html);
    viewer.showTopic(QString());
    AskEverything(&viewer);
    // The menu is built once with nothing selected and again with everything selected, as its
    // entries can depend on the selection.
    std::unique_ptr<QMenu> menu(viewer.browser()->createStandardContextMenu(QPoint(10, 10)));
    viewer.browser()->selectAll();
    menu.reset(viewer.browser()->createStandardContextMenu(QPoint(10, 10)));
    NamePrompt prompt(nullptr, QStringLiteral("Caption"), QStringLiteral("Prompt"), QStringLiteral("Name"));
    prompt.show();
    AskEverything(&prompt);
}

class QtTextsTest : public StartedGame {};

TEST_F(QtTextsTest, TheGamesCopiesOfQtsTranslationHoldEveryTextQtShowsInTheGame)
{
    RecordingTranslator recorder;
    // Installed before any window is built, since many texts are looked up only during
    // construction.
    QCoreApplication::installTranslator(&recorder);
    ShowTheFileDialog(folder);
    TempFolder other;
    ShowTheHelpAndThePrompt(other);
    WriteOneWordList();
    StartProgram();
    AskEverything(window.get());
    highScoreWindow->show();
    AskEverything(highScoreWindow);
    // Recording ends here, so the set stays as the windows left it while the checks read it.
    QCoreApplication::removeTranslator(&recorder);

    // Qt's contexts are named after its classes; the game's are not.
    std::erase_if(recorder.asked, [](const QtText& text) { return !std::get<0>(text).startsWith(u'Q'); });
    // Prints one tab-separated line per text, with line breaks written as \n to keep each text on
    // its line.
    if (qEnvironmentVariableIsSet("SHOW_QT_TEXTS")) {
        for (const auto& [context, source, disambiguation, plural] : recorder.asked)
            qInfo("%s\t%s\t%s", qPrintable(context), qPrintable(QString(source).replace(u'\n', QLatin1String("\\n"))),
                  qPrintable(disambiguation));
    }
    // The recording reached the file dialog's box, its list's menu and a scroll bar's menu.
    for (const QtText& expected : {QtText{"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.", "", false},
                                   QtText{"QFileDialog", "&Rename", "", false}, QtText{"QScrollBar", "Scroll here", "", false}})
        EXPECT_TRUE(recorder.asked.contains(expected)) << std::get<1>(expected).toStdString();

    const QStringList copies = QDir(GameQtTranslationFolder()).entryList({QStringLiteral("qtbase_*.qm")});
    // Without a copy the loop below would check nothing and pass.
    EXPECT_FALSE(copies.isEmpty());
    for (const QString& name : copies) {
        SCOPED_TRACE(name.toStdString());
        QTranslator copy;
        // A copy that does not load ends the test, as every lookup in it would fail too.
        ASSERT_TRUE(copy.load(name, GameQtTranslationFolder()));
        for (const auto& [context, source, disambiguation, plural] : recorder.asked) {
            // Named arrays keep the bytes alive for the pointers passed to translate().
            const QByteArray c = context.toUtf8(), s = source.toUtf8(), d = disambiguation.toUtf8();
            // The copy is asked directly, not through the application, so no other translator can
            // fill a gap. The lookup repeats the recorded one: null for an empty disambiguation,
            // and as n 1 for a plural text, -1 for a plain one. A null result means the copy lacks
            // the text.
            EXPECT_FALSE(copy.translate(c.constData(), s.constData(), d.isEmpty() ? nullptr : d.constData(), plural ? 1 : -1).isNull())
                << context.toStdString() << ": " << source.toStdString();
        }
    }
}

}  // namespace
}  // namespace tarvolin::testing
