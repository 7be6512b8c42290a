// A lowered box outline, one pixel wide, over whatever lies under it.
#pragma once

#include <QWidget>

class QPainter;

namespace tarvolin {

class Bevel : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr);

    // Draws a 1-pixel lowered outline around `rect`: shadow top and left, highlight bottom and right.
    static void DrawLoweredOutline(QPainter& painter, const QRect& rect, const QPalette& palette);
    // A 1-pixel edge around `rect`: one colour on the top and left, another on the bottom and
    // right, which also takes the top-right and bottom-left corners.
    static void DrawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvolin
