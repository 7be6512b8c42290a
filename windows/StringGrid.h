// StringGrid: a read-only grid of text cells in button-face colour, painted to exact pixels.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

namespace tarvolin {

class StringGrid : public QWidget {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    void setGridSize(int columns, int rows);
    int columnCount() const { return columnWidths_.size(); }
    int rowCount() const { return rowCount_; }
    void setColumnWidths(const QVector<int>& widths);
    void setDefaultRowHeight(int height);

    void setCell(int column, int row, const QString& text);
    QString cell(int column, int row) const;
    // Where a cell lies in the grid, without the line after it.
    QRect cellRect(int column, int row) const;

    // The sunken border around the cells, and the line after each cell.
    static constexpr int BorderWidth = 2;
    static constexpr int LineWidth = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<int> columnWidths_;
    int rowCount_ = 0;
    int rowHeight_ = 18;
    QVector<QString> cells_;
};

}  // namespace tarvolin
