// Unit3: the high-score window Form3 and the end of a 50-word series.
#pragma once

#include "files/HighScores.h"
#include "game/GameState.h"
#include "game/MainWindowOps.h"

#include <QDialog>
#include <QSize>
#include <memory>

class QPushButton;

namespace Ui {
class Form3;
}

namespace tarvolin {

class TStringGrid;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize ClientSize{317, 251};

    TForm3(TGameState& state, THighScoreTable& table, QWidget* parent = nullptr);
    ~TForm3() override;

    // Creation and every showing: caption, grid labels, and the current list's table.
    void FormCreate();
    // Saves the table and closes; after a failed save the window stays open.
    void Button1Click();

    void SetButtonCaption(const QString& caption);
    QString ButtonCaption() const;
    // What the grid shows in a cell: row 0 the headers, column 0 the rank labels.
    QString CellText(int column, int row) const;
    // Shows the window modally (through the dialog provider) until it closes.
    void ShowModally();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void ShowTable();

    TGameState& state_;
    THighScoreTable& table_;
    std::unique_ptr<Ui::Form3> ui_;
    TStringGrid* StringGrid1 = nullptr;
    QPushButton* Button1 = nullptr;
};

// The main window's Scores button: shows the current list's table for viewing.
void Button27Click(TGameState& state, TForm3& form3);

// After the fiftieth word: the last word, the ranking, and an entry or a message;
// then a new game.
void EndOfSeries(TGameState& state, MainWindowOps& window, TForm3& form3, THighScoreTable& table);

}  // namespace tarvolin
