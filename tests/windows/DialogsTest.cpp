// The real file-open dialog: its settings, the current directory it leaves, the keyboard ways of
// choosing a list, and the window and control that have the focus once it has closed.
#include "windows/Dialogs.h"

#include "game/Series.h"
#include "tests/core/TempFolder.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/ScriptedDialogs.h"
#include "windows/MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

// The filter shown, the extension and a name pattern. The first test expects the pattern to stay
// out of the name field.
const OpenDialogSettings kListDialog{QStringLiteral("Hangman Word List (*.hwl)"), QStringLiteral("hwl"),
                                     QStringLiteral("*.hwl")};

// Sets up two separate folders, one to start in and one with the list, so that a change of the
// current directory can be seen.
class OpenFileDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.Write("start/keep.txt", "");
        folder_.Write("lists/animals.hwl", "Animals\r\nHWL\r\n1\r\nCAT\r\n");
        startDir_ = QString::fromStdString(folder_.File("start"));
        QDir::setCurrent(startDir_);
    }

    testing::TempFolder folder_;
    // Built before SetUp changes the directory, and declared after the folder so that it is
    // destroyed first, while the temporary folder still exists.
    testing::CurrentDirectoryGuard restoreDirectory_;
    QString startDir_;
};

TEST_F(OpenFileDialog, ChoosingAFileReturnsItAndMakesItsFolderCurrent)
{
    const QString list = QString::fromStdString(folder_.File("lists/animals.hwl"));
    QStringList filters;
    QString startFolder, nameBox;
    // Has to be registered before OpenFile, which does not return until the dialog is closed. The
    // values are copied out so that they can be checked once it is gone.
    testing::WhenModalOpens([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        startFolder = dialog->directory().absolutePath();
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameBox = edit->text();
        dialog->selectFile(list);
        // accept is protected in QFileDialog but public in QDialog, hence the cast; being virtual,
        // the call still reaches the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the choice
    });
    const std::optional<QString> chosen = SystemDialogs().OpenFile(nullptr, kListDialog);
    EXPECT_EQ(filters, QStringList{"Hangman Word List (*.hwl)"});
    EXPECT_EQ(startFolder, startDir_);
    EXPECT_EQ(nameBox, QString()) << "a pattern is not put in the name box";
    ASSERT_TRUE(chosen.has_value());
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which would make equal files differ as text.
    EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(list).canonicalFilePath());
    EXPECT_EQ(QDir::current().canonicalPath(), QFileInfo(list).canonicalPath());
}

TEST_F(OpenFileDialog, CancellingReturnsNothingAndKeepsTheDirectory)
{
    testing::WhenModalOpens([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    EXPECT_EQ(SystemDialogs().OpenFile(nullptr, kListDialog), std::nullopt);
    EXPECT_EQ(QDir::currentPath(), startDir_);
}

// The main window with the real file dialog behind its Wordlist button, started in a folder
// that holds one list and nothing else the dialog shows.
class ChoosingAListFromTheKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.Write("animals.hwl", "Animals\r\nHWL\r\n1\r\nCAT\r\n");
        QDir::setCurrent(QString::fromStdString(folder_.path()));
        SetProgramStartValues(state_, 7);
        window_ = std::make_unique<MainWindow>(state_, table_, dialogs_);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        wordlist_ = window_->findChild<QPushButton*>(QStringLiteral("wordlistButton"));
        ASSERT_NE(wordlist_, nullptr);
    }

    // Wordlist pressed with Space while it has the focus, as a player who tabbed to it does.
    void PressWordlist(std::function<void(QFileDialog&)> choose)
    {
        // Registered before the key press, since the press opens the dialog and returns only after
        // it closes. Each way out of this step closes the dialog, so a failed choice shows as a
        // failure and does not leave the test hanging.
        testing::WhenModalOpens([choose = std::move(choose)](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "the file dialog did not open";
                static_cast<QDialog*>(modal)->reject();
                return;
            }
            // The offscreen platform has no window manager to activate the dialog.
            QApplication::setActiveWindow(dialog);
            if (QTest::qWaitForWindowActive(dialog)) choose(*dialog);
            else ADD_FAILURE() << "the file dialog did not become active";
            // Reached also when an ASSERT inside choose has returned early, as that leaves only
            // choose itself.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            }
        });
        wordlist_->setFocus(Qt::TabFocusReason);
        QTest::keyClick(wordlist_, Qt::Key_Space);
    }

    // The dialog's file list or its detailed view, whichever it shows.
    static QAbstractItemView* FileList(QFileDialog& dialog)
    {
        for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
            if (view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView")) return view;
        }
        return nullptr;
    }

    // The main window's state once a list has been chosen, and where the keyboard is.
    void ExpectAnimalsChosenAndTheFocusBackOnWordlist()
    {
        EXPECT_EQ(window_->windowTitle(), "Tarvolin v1.01 - Animals");
        // The window is waited for first, because focusWidget reports the focus of the active
        // window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        EXPECT_EQ(QApplication::activeWindow(), window_.get());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), wordlist_);
    }

    testing::TempFolder folder_;
    testing::CurrentDirectoryGuard restoreDirectory_;
    SystemDialogs dialogs_;
    GameState state_;
    HighScoreTable table_;
    std::unique_ptr<MainWindow> window_;
    QPushButton* wordlist_ = nullptr;
};

TEST_F(ChoosingAListFromTheKeyboard, ANameTypedInTheNameFieldAndEnterChooseTheListWithoutACompletionPopUp)
{
    const struct {
        const char* how;
        QString typed;
    } ways[] = {{"the bare name", QStringLiteral("animals.hwl")},
                {"the name without its extension", QStringLiteral("animals")},
                {"the whole path", QString::fromStdString(folder_.File("animals.hwl"))}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        QDir::setCurrent(QString::fromStdString(folder_.path()));
        state_.NoWordList = true;  // each choice as the first: no question before the dialog
        bool completes = true;
        PressWordlist([&](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            ASSERT_EQ(QApplication::focusWidget(), name) << "the dialog opens with the focus in its name field";
            completes = name->completer() != nullptr;
            QTest::keyClicks(name, way.typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_FALSE(completes);
        ExpectAnimalsChosenAndTheFocusBackOnWordlist();
    }
}

TEST_F(ChoosingAListFromTheKeyboard, EnterInTheFileListChoosesTheOnlyFileAfterTabbingToIt)
{
    QString selectedWhenFocused;
    PressWordlist([&](QFileDialog& dialog) {
        // The list or the detailed view, whichever the dialog shows.
        QAbstractItemView* files = nullptr;
        for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
            if (view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView")) files = view;
        }
        ASSERT_NE(files, nullptr);
        // The folder is read in the background.
        const QModelIndex root = files->rootIndex();
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 1; }))
            << "rows: " << files->model()->rowCount(root);
        files->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return files->selectionModel()->hasSelection(); }));
        const QModelIndexList selected = files->selectionModel()->selectedRows();
        if (selected.size() == 1) selectedWhenFocused = selected.first().data().toString();
        EXPECT_EQ(files->currentIndex(), selected.value(0)) << "the selected row is the focused one";
        QTest::keyClick(files, Qt::Key_Return);
    });
    EXPECT_EQ(selectedWhenFocused, "animals.hwl");
    ExpectAnimalsChosenAndTheFocusBackOnWordlist();
}

TEST_F(ChoosingAListFromTheKeyboard, AFileListFocusedWithNoCurrentRowHasEnterChooseTheFileItThenNames)
{
    const struct {
        const char* when;
        const char* folder;  // one of its own, never read before
        bool folderRead;
    } ways[] = {{"the folder is read before the list takes the focus", "read", true},
                {"the folder is still being read as the list takes the focus", "reading", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.when);
        // Each list is named as its file, so the title shows which file was chosen.
        folder_.Write(way.folder + std::string("/fish.hwl"), "fish\r\nHWL\r\n1\r\nEEL\r\n");
        folder_.Write(way.folder + std::string("/owls.hwl"), "owls\r\nHWL\r\n1\r\nOWL\r\n");
        QDir::setCurrent(QString::fromStdString(folder_.path()));
        state_.NoWordList = true;  // each choice as the first: no question before the dialog
        QString named;
        PressWordlist([&](QFileDialog& dialog) {
            QAbstractItemView* files = FileList(dialog);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(files && name);
            ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
            // A visit to the list, then back to the name field to enter the folder: the list is
            // left with no current row, and Qt gives none to a list that has had one.
            files->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            name->setFocus(Qt::BacktabFocusReason);
            name->clear();
            QTest::keyClicks(name, QString::fromLatin1(way.folder));
            QTest::keyClick(name, Qt::Key_Return);
            ASSERT_EQ(QFileInfo(dialog.directory().path()).fileName(), way.folder);
            ASSERT_FALSE(files->currentIndex().isValid());
            if (way.folderRead) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 2; }));
                files->setFocus(Qt::TabFocusReason);
            } else {
                // The folder's rows come only through the event loop: the list handles its
                // focus before any of them.
                files->setFocus(Qt::TabFocusReason);
                QCoreApplication::sendPostedEvents(files, QEvent::MetaCall);
                ASSERT_EQ(files->model()->rowCount(files->rootIndex()), 0);
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return files->selectionModel()->hasSelection(); }));
            // What a screen reader names is the focused row, the current one.
            named = files->currentIndex().data().toString();
            EXPECT_EQ(files->selectionModel()->selectedRows().value(0), files->currentIndex())
                << "the selected row is the focused one";
            QTest::keyClick(files, Qt::Key_Return);
        });
        ASSERT_FALSE(named.isEmpty());
        EXPECT_EQ(window_->windowTitle(), "Tarvolin v1.01 - " + QFileInfo(named).completeBaseName());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
}  // namespace tarvolin
