// The high-score window, shown modally for viewing or for a new entry.
#pragma once

#include "files/HighScores.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/HighScoreWindowOps.h"

#include <QDialog>
#include <QSize>
#include <memory>

class QPushButton;

namespace Ui {
class HighScoreWindow;
}

namespace tarvolin {

class Announcer;
class DialogProvider;
class ReadingLines;
class StringGrid;

class HighScoreWindow : public QDialog, public HighScoreWindowOps {
    Q_OBJECT
public:
    static constexpr QSize ClientSize{317, 251};

    // Created hidden. Its owner runs shown() once start-up has named the list, since it loads
    // that list's table.
    HighScoreWindow(GameState& state, HighScoreTable& table, MainWindowOps& mainWindow, DialogProvider& dialogs,
                    QWidget* parent = nullptr);
    ~HighScoreWindow() override;

    // Creation and every showing: column widths, grid labels, caption and the current list's table.
    void shown();
    // Saves the table and closes; after a failed save the window stays open.
    void saveClicked();

    QString ButtonCaption() const;
    // What the grid shows in a cell: row 0 the headers, column 0 the rank labels.
    QString CellText(int column, int row) const;

    // High-score window operations.
    void SetTitle(const PlayerText& title) override;
    void SetButtonCaption(const PlayerText& caption) override;
    void ShowTable(const HighScoreTable& table) override;
    void Announce(const News& news) override;
    void ShowModally() override;
    void Close() override;
    void ReportError(const PlayerText& error) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    // The grid takes no focus, so the button, which has it, reads the news and the table; the
    // table's lines, next in the tab order, hold them a sentence a line for a braille display.
    void describeButton();

    // What the window's handlers work on; this window is its high-score window.
    Game game_;
    DialogProvider& dialogs_;
    // The controls of the layout.
    std::unique_ptr<Ui::HighScoreWindow> ui_;
    // The news of this showing, spoken before the table.
    QString news_;
    ReadingLines* tableLines_ = nullptr;
    // Flashes the news on a braille display as the window appears.
    Announcer* announcer_ = nullptr;
};

}  // namespace tarvolin
