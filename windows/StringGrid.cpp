// Painting of the text grid: fixed-style cells with lines between them and a sunken border.
#include "windows/StringGrid.h"

#include "windows/Bevel.h"

#include <QPainter>

namespace tarvolin {

// Keeps the texts in one flat list, row after row, and paints them at positions worked out from
// the column widths and the single row height. The setters change that state and schedule a
// repaint; paintEvent then draws background, border and cells afresh. Set the size first: widths
// and texts for columns or rows outside it are dropped.
StringGrid::StringGrid(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StringGrid::setGridSize(int columns, int rows)
{
    columnWidths_.resize(columns);
    // Columns added by the resize start at 0 and get 64 pixels; existing nonzero widths stay.
    for (int& width : columnWidths_)
        if (width == 0) width = 64;
    rowCount_ = rows;
    // Texts keep their flat index, not their cell: going from 2 to 3 columns, index 2 moves from
    // column 0, row 1 to column 2, row 0.
    cells_.resize(columns * rows);
    update();
}

void StringGrid::setColumnWidths(const QVector<int>& widths)
{
    for (int column = 0; column < columnWidths_.size() && column < widths.size(); ++column)
        columnWidths_[column] = widths[column];
    update();
}

void StringGrid::setDefaultRowHeight(int height)
{
    rowHeight_ = height;
    update();
}

void StringGrid::setCell(int column, int row, const QString& text)
{
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount_) return;
    cells_[row * columnCount() + column] = text;
    update();
}

QString StringGrid::cell(int column, int row) const
{
    if (column < 0 || column >= columnCount() || row < 0 || row >= rowCount_) return {};
    return cells_[row * columnCount() + column];
}

void StringGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect all = rect();
    painter.fillRect(all, colours.button());

    // Sunken border: shadow then dark on the top and left, light then highlight on the bottom and right.
    Bevel::DrawEdge(painter, all, colours.mid().color(), colours.light().color());
    Bevel::DrawEdge(painter, all.adjusted(1, 1, -1, -1), colours.shadow().color(), colours.midlight().color());

    // Cells reaching past the widget are cut here, so they cannot paint over the border.
    painter.setClipRect(all.adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth));
    painter.setFont(font());
    for (int row = 0; row < rowCount_; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const QRect box = cellRect(column, row);
            const int left = box.left(), top = box.top(), width = box.width();
            // Each cell looks raised, like a fixed cell, with a line after it.
            Bevel::DrawEdge(painter, box, colours.light().color(), colours.dark().color());
            painter.setPen(colours.shadow().color());
            // One pixel past the box's right edge, in the gap cellRect leaves between columns.
            painter.drawLine(left + width, top, left + width, top + rowHeight_);
            painter.drawLine(left, top + rowHeight_, left + width, top + rowHeight_);

            painter.setPen(colours.buttonText().color());
            const QRect textRect = box.adjusted(2, 2, -2, 0);
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell(column, row));
        }
    }
}

QRect StringGrid::cellRect(int column, int row) const
{
    // With widths of 64 and a row height of 18, column 1, row 2 starts at left 2 + 64 + 1 = 67 and
    // top 2 + 2 * 19 = 40.
    int left = BorderWidth;
    for (int before = 0; before < column && before < columnCount(); ++before) left += columnWidths_[before] + LineWidth;
    const int top = BorderWidth + row * (rowHeight_ + LineWidth);
    return QRect(left, top, columnWidths_.value(column), rowHeight_);
}

}  // namespace tarvolin
