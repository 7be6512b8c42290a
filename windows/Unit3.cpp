// The high-score window: the table of the current list, shown for viewing or for a new entry.
#include "windows/Unit3.h"

#include "files/HighScores.h"
#include "game/Rules.h"
#include "windows/Dialogs.h"
#include "windows/ErrorReportingApplication.h"
#include "windows/TextCodec.h"
#include "windows/WindowLook.h"

#include "ui_Unit3.h"

#include <QPushButton>
#include <QShowEvent>

namespace tarvolin {

namespace {
constexpr int GridColumns = 4;
constexpr int GridRows = HighScoreRows + 1;
}  // namespace

TForm3::TForm3(TGameState& state, THighScoreTable& table, QWidget* parent)
    : QDialog(parent), state_(state), table_(table), ui_(std::make_unique<Ui::Form3>())
{
    createControls();
    // Created at start-up, outside any event handler: a failed load is reported here and
    // the window is still there for the Scores button and the end of a series.
    try {
        FormCreate();
    } catch (const std::exception& error) {
        TApplication::ReportError(error);
    }
}

TForm3::~TForm3() = default;

void TForm3::createControls()
{
    ui_->setupUi(this);
    StringGrid1 = ui_->StringGrid1;
    Button1 = ui_->Button1;
    ApplyWindowLook(*this, ClientSize);
    StringGrid1->setGridSize(GridColumns, GridRows);
    StringGrid1->setDefaultRowHeight(18);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::FormCreate()
{
    setWindowTitle("Tarvolin HighScores - " + ToDisplay(state_.WordListName));
    StringGrid1->setColumnWidths({25, 170, 60, 35});
    for (int rank = 1; rank <= HighScoreRows; ++rank) StringGrid1->setCell(0, rank, QString::number(rank) + ".");
    StringGrid1->setCell(1, 0, "Name");
    StringGrid1->setCell(2, 0, "Score");
    StringGrid1->setCell(3, 0, "# / 50");
    // The grid shows whatever was read, also when the load fails part-way.
    struct ShowOnExit {
        TForm3& form;
        ~ShowOnExit() { form.ShowTable(); }
    } showOnExit{*this};
    LoadHighScores(state_, table_);
}

void TForm3::ShowTable()
{
    for (int rank = 1; rank <= HighScoreRows; ++rank) {
        const THighScoreRow& row = table_[rank - 1];
        StringGrid1->setCell(1, rank, ToDisplay(row.Name));
        StringGrid1->setCell(2, rank, ToDisplay(row.Score));
        StringGrid1->setCell(3, rank, ToDisplay(row.Guessed));
    }
}

void TForm3::Button1Click()
{
    SaveHighScores(state_, table_);
    accept();
}

void TForm3::SetButtonCaption(const QString& caption)
{
    Button1->setText(caption);
}

QString TForm3::ButtonCaption() const
{
    return Button1->text();
}

QString TForm3::CellText(int column, int row) const
{
    return StringGrid1->cell(column, row);
}

void TForm3::ShowModally()
{
    Dialogs().RunModal(*this);
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window restored by the window system is not a new showing: only ours reload.
    if (!event->spontaneous()) FormCreate();
}

void Button27Click(TGameState& state, TForm3& form3)
{
    form3.SetButtonCaption("&Close");
    state.PendingEntry = false;
    form3.ShowModally();
}

void EndOfSeries(TGameState& state, MainWindowOps& window, TForm3& form3, THighScoreTable& table)
{
    window.ShowMessage(MessageKind::Information, MessageButtons::Ok,
                       "You went through 50 words! Last word was: " + state.LastWord.str() + ".");
    state.EntryScore = std::to_string(state.Score);
    state.EntryGuessed = std::to_string(state.WordsGuessed);
    // Rank against the current list's own table, the one the entry will go into. A table
    // that cannot be read is reported, and the series still ends with what it holds.
    state.PendingEntry = false;
    try {
        LoadHighScores(state, table);
    } catch (const std::exception& error) {
        TApplication::ReportError(error);
    }
    RankScore(state, table, state.Score);
    if (state.EntryRank != 0) {
        state.EntryName = CleanPlayerName(window.PromptName("Tarvolin v1.01", "Please enter your name:", ""));
        form3.SetButtonCaption("&Save and Close");
        state.PendingEntry = true;
        form3.ShowModally();
    } else {
        window.ShowMessage(MessageKind::Information, MessageButtons::Ok,
                           "Score: " + state.EntryScore + " ...You did not get a highscore");
    }
    ResetGame(state, window);
}

}  // namespace tarvolin
