// The title picture: the program's name in white hand lettering over the misty ground.
#include "Title.h"

#include <QPainter>
#include <QPen>

#include "Blur.h"
#include "Canvas.h"
#include "Lettering.h"
#include "MistyGround.h"

namespace tarvolin {

namespace {

// One line of the name, with the size of its x-height in 1x pixels and the
// height of its baseline.
struct TitleLine {
    QString text;
    double xHeight;
    double baseline;
};

const TitleLine kLines[] = {
    {QStringLiteral("Tar"), 22.0, 72.0},
    {QStringLiteral("volin"), 18.0, 116.0},
};

void PaintLine(QPainter& painter, const TitleLine& line, const QColor& colour)
{
    const LetteredWord word = LetterWord(line.text);
    painter.save();
    painter.translate(kStageWidth / 2.0 - word.width * line.xHeight / 2.0, line.baseline);
    painter.scale(line.xHeight, line.xHeight);
    QPen pen(colour, kLetterStrokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(word.strokes, pen);
    painter.fillPath(word.dots, colour);
    painter.restore();
}

QImage PaintLettering(int scale, const QColor& colour)
{
    QImage layer = MakeCanvas(QSize(kStageWidth, kStageHeight), scale);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    for (const TitleLine& line : kLines) PaintLine(painter, line, colour);
    return layer;
}

}  // namespace

QImage PaintTitle(int scale)
{
    QImage picture = MakeCanvas(QSize(kStageWidth, kStageHeight), scale);
    PaintMistyGround(picture, scale);

    QImage shadow = PaintLettering(scale, QColor(0x06, 0x02, 0x0c, 220));
    BlurImage(shadow, 2 * scale);

    QPainter painter(&picture);
    painter.drawImage(QPointF(1.5 * scale, 2.5 * scale), shadow);
    painter.drawImage(0, 0, PaintLettering(scale, Qt::white));
    return picture;
}

}  // namespace tarvolin
