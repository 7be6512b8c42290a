// Accessible interfaces of the game's own controls, and the descriptions of its buttons.
#include "windows/Accessibility.h"

#include "windows/Announcements.h"
#include "windows/Bevel.h"
#include "windows/Gauge.h"
#include "windows/Panel.h"
#include "windows/StatusBox.h"
#include "windows/StringGrid.h"
#include "windows/Translation.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>

namespace tarvolin {
namespace {

// The focus is given to panels and the status box only to speak news (TAnnouncer); a
// screen reader that sees the focus land there must also see a control that can hold it.
QAccessible::State WithFocusShown(QAccessible::State state, const QWidget& widget)
{
    if (widget.hasFocus()) state.focusable = true;
    return state;
}

// A panel reads as a paragraph of one line: its accessible name where the window sets one (the
// word panel spells its caption that way), otherwise its caption. A paragraph, not a label:
// screen readers leave out a label's description, and the word panel's carries the news.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Paragraph) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<const TPanel*>(widget())->caption() : name;
    }
    QAccessible::State state() const override { return WithFocusShown(QAccessibleWidget::state(), *widget()); }
};

// The percentage bar as a progress bar whose value is the percentage of words guessed.
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGauge(TGauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(gauge()->progress()) + u'%';
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->progress(); }
    void setCurrentValue(const QVariant&) override {}  // the player cannot change it
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TGauge* gauge() const { return static_cast<const TGauge*>(widget()); }
};

// The gallows picture, named by what it shows: the number of misses.
class AccessibleStatusBox : public QAccessibleWidget {
public:
    explicit AccessibleStatusBox(TStatusBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const int stage = static_cast<const TStatusBox*>(widget())->stage();
        return QString::fromStdString(MissesText(stage < 0 ? 0 : stage));
    }
    QAccessible::State state() const override { return WithFocusShown(QAccessibleWidget::state(), *widget()); }
};

// A bevel only frames other controls; it is named by its hint.
class AccessibleBevel : public QAccessibleWidget {
public:
    explicit AccessibleBevel(TBevel* bevel) : QAccessibleWidget(bevel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }
};

class AccessibleGrid;

// One cell of the text grid. Row 0 holds the column headers and column 0 the row headers.
class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleGridCell(TStringGrid* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isValid() const override { return grid_ && row_ < grid_->rowCount() && column_ < grid_->columnCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && grid_ ? grid_->cell(column_, row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}  // nothing in the grid can be edited
    QRect rect() const override
    {
        if (!grid_) return {};
        const QRect inGrid = grid_->cellRect(column_, row_);
        return QRect(grid_->mapToGlobal(inGrid.topLeft()), inGrid.size());
    }
    QAccessible::Role role() const override
    {
        if (row_ == 0) return QAccessible::ColumnHeader;
        if (column_ == 0) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        if (!grid_ || !grid_->isVisible()) state.invisible = true;
        return state;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<TStringGrid> grid_;
    int row_;
    int column_;
};

// The text grid as a table; its cells are its children, row by row. Nothing can be selected.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleGrid(TStringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~AccessibleGrid() override
    {
        for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell || cell->table() != this) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (child(index)->rect().contains(x, y)) return child(index);
        return nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        const int key = row * columnCount() + column;
        if (const auto found = cells_.constFind(key); found != cells_.cend())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new AccessibleGridCell(grid(), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int columnCount() const override { return grid()->columnCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QString columnDescription(int column) const override { return grid()->cell(column, 0); }
    QString rowDescription(int row) const override { return grid()->cell(0, row); }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TStringGrid* grid() const { return static_cast<TStringGrid*>(widget()); }

    // Cell interfaces by row * columns + column, created when first asked for.
    mutable QHash<int, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> AccessibleGridCell::columnHeaderCells() const
{
    if (row_ == 0 || !table()) return {};
    return {table()->tableInterface()->cellAt(0, column_)};
}

QList<QAccessibleInterface*> AccessibleGridCell::rowHeaderCells() const
{
    if (column_ == 0 || !table()) return {};
    return {table()->tableInterface()->cellAt(row_, 0)};
}

// Qt asks for each class of the object's chain in turn, most derived first; the answer is given
// at the first. A plain top-level widget, the main window, is a frame named by its caption.
QAccessibleInterface* GameControlFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || className != QLatin1String(object->metaObject()->className())) return nullptr;
    if (auto* panel = qobject_cast<TPanel*>(widget)) return new AccessiblePanel(panel);
    if (auto* gauge = qobject_cast<TGauge*>(widget)) return new AccessibleGauge(gauge);
    if (auto* box = qobject_cast<TStatusBox*>(widget)) return new AccessibleStatusBox(box);
    if (auto* bevel = qobject_cast<TBevel*>(widget)) return new AccessibleBevel(bevel);
    if (auto* grid = qobject_cast<TStringGrid*>(widget)) return new AccessibleGrid(grid);
    if (widget->isWindow() && object->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

QString LetterStateText(LetterState state)
{
    switch (state) {
    case LetterState::NotUsed: return PlayerTexts::tr("not used");
    case LetterState::InTheWord: return PlayerTexts::tr("in the word");
    case LetterState::NotInTheWord: return PlayerTexts::tr("not in the word");
    }
    return {};
}

}  // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(GameControlFactory);
}

void DescribeLetterButton(QPushButton& button, LetterState state)
{
    button.setAccessibleName(PlayerTexts::tr("Letter %1").arg(button.text()));
    button.setAccessibleDescription(LetterStateText(state));
}

void DescribeCommandButton(QPushButton& button)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(button.text());
    if (mnemonic.isEmpty()) return;
    // The game takes the letter alone as well as with Alt; the letter alone is what is said.
    const QString letter = mnemonic.toString().section(u'+', -1);
    button.setAccessibleDescription(PlayerTexts::tr("%1, shortcut %2").arg(button.toolTip(), letter));
}

TAnnouncer::TAnnouncer(QWidget& speaker, QWidget& standIn) : QObject(&speaker), speaker_(speaker), standIn_(standIn)
{
    speaker_.installEventFilter(this);
    standIn_.installEventFilter(this);
}

void TAnnouncer::announce(const QString& news)
{
    QWidget* focused = speaker_.window()->focusWidget();
    if (focused && focused != &speaker_ && focused != &standIn_) return;
    speaker_.setAccessibleDescription(news);
    standIn_.setAccessibleDescription(news);
    (focused == &speaker_ ? standIn_ : speaker_).setFocus(Qt::OtherFocusReason);
}

bool TAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    // Tab moves on from wherever the focus sits in the tab chain; from here it moves on as
    // from no focused control, to the first or last enabled button.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            auto* widget = static_cast<QWidget*>(watched);
            QWidget* window = widget->window();
            widget->clearFocus();
            QApplication::sendEvent(window, event);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvolin
