// The real file-open dialog: its settings, and the current directory it leaves.
#include "windows/Dialogs.h"

#include "tests/core/TempFolder.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/ScriptedDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

const OpenDialogSettings kListDialog{QStringLiteral("Hangman Word List (*.hwl)"), QStringLiteral("hwl"),
                                     QStringLiteral("*.hwl")};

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
    testing::CurrentDirectoryGuard restoreDirectory_;
    QString startDir_;
};

TEST_F(OpenFileDialog, ChoosingAFileReturnsItAndMakesItsFolderCurrent)
{
    const QString list = QString::fromStdString(folder_.File("lists/animals.hwl"));
    QStringList filters;
    QString startFolder, nameBox;
    testing::WhenModalOpens([&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        startFolder = dialog->directory().absolutePath();
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameBox = edit->text();
        dialog->selectFile(list);
        static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the choice
    });
    const std::optional<QString> chosen = SystemDialogs().OpenFile(nullptr, kListDialog);
    EXPECT_EQ(filters, QStringList{"Hangman Word List (*.hwl)"});
    EXPECT_EQ(startFolder, startDir_);
    EXPECT_EQ(nameBox, QString()) << "a pattern is not put in the name box";
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(list).canonicalFilePath());
    EXPECT_EQ(QDir::current().canonicalPath(), QFileInfo(list).canonicalPath());
}

TEST_F(OpenFileDialog, CancellingReturnsNothingAndKeepsTheDirectory)
{
    testing::WhenModalOpens([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    EXPECT_EQ(SystemDialogs().OpenFile(nullptr, kListDialog), std::nullopt);
    EXPECT_EQ(QDir::currentPath(), startDir_);
}

}  // namespace
}  // namespace tarvolin
