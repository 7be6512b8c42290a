// The high-score window: the table of the current list, shown for viewing or for a new entry.
#include "windows/HighScoreWindow.h"

#include "game/Events.h"
#include "windows/Accessibility.h"
#include "windows/Announcements.h"
#include "windows/CaptionText.h"
#include "windows/Dialogs.h"
#include "windows/EnterKey.h"
#include "windows/ErrorReportingApplication.h"
#include "windows/ReadingLines.h"
#include "windows/StringGrid.h"
#include "windows/TextCodec.h"
#include "windows/Translation.h"
#include "windows/WindowLook.h"

#include "ui_HighScoreWindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

namespace tarvolin {

namespace {
constexpr int GridColumns = 4;
constexpr int GridRows = HighScoreRows + 1;

// The table row by row as the grid shows it, each row its rank label and its cells.
std::vector<QStringList> ShownRows(const StringGrid& grid)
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

HighScoreWindow::HighScoreWindow(GameState& state, HighScoreTable& table, MainWindowOps& mainWindow,
                                 DialogProvider& dialogs, QWidget* parent)
    : QDialog(parent),
      game_{state, table, mainWindow, *this},
      dialogs_(dialogs),
      ui_(std::make_unique<Ui::HighScoreWindow>())
{
    createControls();
}

HighScoreWindow::~HighScoreWindow() = default;

void HighScoreWindow::createControls()
{
    ui_->setupUi(this);
    ApplyWindowLook(*this, ClientSize);
    ui_->table->setGridSize(GridColumns, GridRows);
    ui_->table->setDefaultRowHeight(18);
    connect(ui_->saveButton, &QPushButton::clicked, this, &HighScoreWindow::saveClicked);
    // Made after the layout's controls, so the button is first in the tab order and has the focus
    // as the window opens; Tab and Shift+Tab go from one to the other.
    tableLines_ = new ReadingLines(this);
    tableLines_->setGeometry(ui_->table->geometry());
    announcer_ = &FlashesInside(*ui_->saveButton);
}

void HighScoreWindow::shown()
{
    ui_->table->setColumnWidths({25, 170, 60, 35});
    for (int rank = 1; rank <= HighScoreRows; ++rank) ui_->table->setCell(0, rank, QString::number(rank) + ".");
    //: table header
    ui_->table->setCell(1, 0, TranslationGroup::tr("Name"));
    //: table header
    ui_->table->setCell(2, 0, TranslationGroup::tr("Score"));
    //: table header: words guessed of the series' 50; the sign reads the same in every language
    ui_->table->setCell(3, 0, TranslationGroup::tr("# / 50"));
    HighScoreWindowShown(game_);
}

void HighScoreWindow::saveClicked()
{
    SaveAndCloseClick(game_);
}

void HighScoreWindow::SetTitle(const PlayerText& title)
{
    setWindowTitle(ToCaption(Translated(title)));
}

void HighScoreWindow::SetButtonCaption(const PlayerText& caption)
{
    ui_->saveButton->setText(Translated(caption));
}

void HighScoreWindow::ShowTable(const HighScoreTable& table)
{
    for (int rank = 1; rank <= HighScoreRows; ++rank) {
        const HighScoreRow& row = table[rank - 1];
        ui_->table->setCell(1, rank, ToDisplay(row.Name));
        ui_->table->setCell(2, rank, ToDisplay(row.Score));
        ui_->table->setCell(3, rank, ToDisplay(row.Guessed));
    }
    describeButton();
}

void HighScoreWindow::Announce(const News& news)
{
    news_ = SpokenNews(news);
    describeButton();
}

void HighScoreWindow::describeButton()
{
    QStringList lines = SpokenTableLines(ShownRows(*ui_->table));
    if (!news_.isEmpty()) lines.prepend(news_);
    ui_->saveButton->setAccessibleDescription(Sentences(lines));
    tableLines_->setLines(lines);
}

void HighScoreWindow::ShowModally()
{
    dialogs_.RunModal(*this);
    // The news was this showing's; viewing the table later tells only the table.
    news_.clear();
    describeButton();
}

void HighScoreWindow::Close()
{
    accept();
}

void HighScoreWindow::ReportError(const PlayerText& error)
{
    ShowErrorReport(dialogs_, isVisible() ? this : parentWidget(), TranslatedErrorReport(error));
}

QString HighScoreWindow::ButtonCaption() const
{
    return ui_->saveButton->text();
}

QString HighScoreWindow::CellText(int column, int row) const
{
    return ui_->table->cell(column, row);
}

void HighScoreWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window restored by the window system is not a new showing: only ours reload.
    if (event->spontaneous()) return;
    shown();
    // The button's description speaks the news; a braille display shows only its name.
    if (!news_.isEmpty()) announcer_->flashLater(news_);
}

void HighScoreWindow::keyPressEvent(QKeyEvent* event)
{
    // The button is no default button, whose frame would change the window's look; Enter
    // presses it while it has the focus. Escape still closes the window without saving.
    if (!IsEnter(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (!IsPlainEnter(*event)) return;
    // From the table's lines, Enter presses the button as from the button itself.
    if (focusWidget() == tableLines_) ui_->saveButton->click();
    else if (QPushButton* focused = FocusedButton(*this)) focused->click();
}

}  // namespace tarvolin
