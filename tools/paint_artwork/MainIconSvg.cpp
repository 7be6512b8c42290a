// The program's icon as a scalable picture, written from the same drawing as its PNG sizes.
#include "MainIconSvg.h"

#include <QSaveFile>
#include <QPainterPath>

#include <stdexcept>

#include "MainIcon.h"

namespace tarvolin {

namespace {

QByteArray Number(double value)
{
    return QByteArray::number(value, 'g', 6);
}

QByteArray Point(const QPainterPath::Element& element)
{
    return Number(element.x) + ' ' + Number(element.y);
}

// The outline as SVG path data. A curve is one element followed by its two data elements; a
// figure that ends where it began is closed, as the painter's pen treats it, with a join there.
QByteArray PathData(const QPainterPath& path)
{
    QByteArray data;
    int figureStart = 0;
    const auto closeFigure = [&](int end) {
        if (end > figureStart && QPointF(path.elementAt(end)) == QPointF(path.elementAt(figureStart))) data += " Z";
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            closeFigure(i - 1);
            figureStart = i;
            data += (i == 0 ? "M " : " M ") + Point(element);
        } else if (element.isLineTo()) {
            data += " L " + Point(element);
        } else {
            data += " C " + Point(element) + ' ' + Point(path.elementAt(i + 1)) + ' ' + Point(path.elementAt(i + 2));
            i += 2;
        }
    }
    closeFigure(path.elementCount() - 1);
    return data;
}

QByteArray Colour(const QColor& colour)
{
    return colour.alpha() == 0 ? QByteArray("none") : colour.name().toLatin1();
}

}  // namespace

QByteArray MainIconSvg()
{
    const QByteArray size = QByteArray::number(kMainIconSize);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                     "\" viewBox=\"0 0 " + size + ' ' + size + "\">\n";
    for (const IconShape& shape : MainIconShapes()) {
        svg += "  <path d=\"" + PathData(shape.outline) + "\" fill=\"" + Colour(shape.fill) + '"';
        if (shape.penWidth > 0) {
            svg += " stroke=\"" + Colour(shape.pen) + "\" stroke-width=\"" + Number(shape.penWidth) +
                   "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        }
        svg += "/>\n";
    }
    return svg + "</svg>\n";
}

void SaveMainIconSvg(const QString& path)
{
    QSaveFile file(path);
    const QByteArray svg = MainIconSvg();
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace tarvolin
