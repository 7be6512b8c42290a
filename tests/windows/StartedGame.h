// A started program in a fresh folder with a one-word list, played through its real widgets,
// for the tests that look at the windows as a player or a screen reader would.
#pragma once

#include "game/Series.h"
#include "tests/core/TempFolder.h"
#include "tests/windows/ModalDriver.h"
#include "tests/windows/ScriptedDialogs.h"
#include "windows/HighScoreWindow.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tarvolin::testing {

class StartedGame : public ::testing::Test {
protected:
    // Not in the one word, so ten of them lose it.
    static constexpr char TenMisses[] = "BDEFGHIJKL";

    void SetUp() override
    {
        std::filesystem::current_path(folder.path());
        SetProgramStartValues(state, 20240607);
    }

    void TearDown() override { window.reset(); }

    // A list holding one word, so that every Go! draws it.
    void WriteOneWordList(const std::string& word = "CAT")
    {
        folder.Write("animals.hwl", "Animals\r\nHWL\r\n1\r\n" + word + "\r\n");
        folder.Write("Tarvolin.ini", folder.File("animals.hwl") + "\r\n1\r\n*** DO NOT EDIT ***\r\n");
    }

    void StartProgram()
    {
        window = std::make_unique<MainWindow>(state, table, dialogs);
        highScoreWindow = &window->highScoreWindow();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QPushButton* button(const QString& name) const
    {
        return window->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
    }
    QPushButton* letter(char c) const { return button(QStringLiteral("letterButton%1").arg(QChar(c))); }

    void Click(const QString& buttonName) { MouseClick(button(buttonName)); }
    // Each letter clicked with the mouse, which gives its button the focus first, as a player's click does.
    void ClickLetters(const char* letters)
    {
        for (const char* c = letters; *c; ++c) MouseClick(letter(*c));
    }

    CurrentDirectoryGuard directoryGuard;
    TempFolder folder;
    ScriptedDialogs dialogs;
    GameState state;
    HighScoreTable table;
    std::unique_ptr<MainWindow> window;
    HighScoreWindow* highScoreWindow = nullptr;
};

}  // namespace tarvolin::testing
