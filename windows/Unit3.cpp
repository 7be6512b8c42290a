// The high-score window: the table of the current list, shown for viewing or for a new entry.
#include "windows/Unit3.h"

#include "game/Events.h"
#include "windows/Announcements.h"
#include "windows/CaptionText.h"
#include "windows/Dialogs.h"
#include "windows/EnterKey.h"
#include "windows/ErrorReportingApplication.h"
#include "windows/StringGrid.h"
#include "windows/TextCodec.h"
#include "windows/Translation.h"
#include "windows/WindowLook.h"

#include "ui_Unit3.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace tarvolin {

namespace {
constexpr int GridColumns = 4;
constexpr int GridRows = HighScoreRows + 1;

// The table row by row as the grid shows it, each row its rank label and its cells.
std::vector<QStringList> ShownRows(const TStringGrid& grid)
{
    std::vector<QStringList> rows;
    for (int row = 1; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column) cells << grid.cell(column, row);
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

TForm3::TForm3(TGameState& state, THighScoreTable& table, MainWindowOps& mainWindow, DialogProvider& dialogs,
               QWidget* parent)
    : QDialog(parent), game_{state, table, mainWindow, *this}, dialogs_(dialogs), ui_(std::make_unique<Ui::Form3>())
{
    createControls();
}

TForm3::~TForm3() = default;

void TForm3::createControls()
{
    ui_->setupUi(this);
    ApplyWindowLook(*this, ClientSize);
    ui_->StringGrid1->setGridSize(GridColumns, GridRows);
    ui_->StringGrid1->setDefaultRowHeight(18);
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::FormCreate()
{
    ui_->StringGrid1->setColumnWidths({25, 170, 60, 35});
    for (int rank = 1; rank <= HighScoreRows; ++rank) ui_->StringGrid1->setCell(0, rank, QString::number(rank) + ".");
    ui_->StringGrid1->setCell(1, 0, PlayerTexts::tr("Name"));
    ui_->StringGrid1->setCell(2, 0, PlayerTexts::tr("Score"));
    ui_->StringGrid1->setCell(3, 0, PlayerTexts::tr("# / 50"));
    HighScoreWindowShown(game_);
}

void TForm3::Button1Click()
{
    SaveAndCloseClick(game_);
}

void TForm3::SetTitle(const PlayerText& title)
{
    setWindowTitle(ToCaption(Translated(title)));
}

void TForm3::SetButtonCaption(const PlayerText& caption)
{
    ui_->Button1->setText(Translated(caption));
}

void TForm3::ShowTable(const THighScoreTable& table)
{
    for (int rank = 1; rank <= HighScoreRows; ++rank) {
        const THighScoreRow& row = table[rank - 1];
        ui_->StringGrid1->setCell(1, rank, ToDisplay(row.Name));
        ui_->StringGrid1->setCell(2, rank, ToDisplay(row.Score));
        ui_->StringGrid1->setCell(3, rank, ToDisplay(row.Guessed));
    }
    describeButton();
}

void TForm3::Announce(const News& news)
{
    news_ = SpokenNews(news);
    describeButton();
}

void TForm3::describeButton()
{
    const QString rows = SpokenTable(ShownRows(*ui_->StringGrid1));
    ui_->Button1->setAccessibleDescription(news_.isEmpty() ? rows : news_ + u' ' + rows);
}

void TForm3::ShowModally()
{
    dialogs_.RunModal(*this);
    // The news was this showing's; viewing the table later tells only the table.
    news_.clear();
    describeButton();
}

void TForm3::Close()
{
    accept();
}

void TForm3::ReportError(const PlayerText& error)
{
    ShowErrorReport(dialogs_, isVisible() ? this : parentWidget(), ErrorReportShown(error));
}

QString TForm3::ButtonCaption() const
{
    return ui_->Button1->text();
}

QString TForm3::CellText(int column, int row) const
{
    return ui_->StringGrid1->cell(column, row);
}

void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window restored by the window system is not a new showing: only ours reload.
    if (!event->spontaneous()) FormCreate();
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    // The button is no default button, whose frame would change the window's look; Enter
    // presses it while it has the focus. Escape still closes the window without saving.
    if (!IsEnter(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (QPushButton* focused = IsPlainEnter(*event) ? FocusedButton(*this) : nullptr) focused->click();
}

}  // namespace tarvolin
