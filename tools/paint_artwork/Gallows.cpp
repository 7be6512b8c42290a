// The gallows pictures: one more piece for each wrong guess, from empty ground to the whole figure.
#include "Gallows.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <functional>

#include "Blur.h"
#include "Canvas.h"
#include "MistyGround.h"

namespace tarvolin {

namespace {

// Builds each picture from two layers: the misty ground, and a transparent canvas that holds only
// the chalk strokes. The stage number decides how many entries of kPieces run, in table order, so
// each stage repeats the strokes of the one before. The pieces share a chalk pen and a set of 1x
// coordinates, which is what makes them meet; the caller scales the painter beforehand. The
// finished strokes then yield a blurred shadow, laid on the ground just before the strokes
// themselves.
const QColor kChalk(0xde, 0xd8, 0xe4);

// Where the pieces meet, in 1x pixels.
constexpr double kPostX = 22.0;
constexpr double kMoundTop = 139.0;
constexpr double kBeamY = 15.0;
constexpr double kBeamEnd = 90.0;
constexpr double kRopeX = 80.0;
constexpr double kHeadRadius = 9.5;
constexpr double kHeadCentreY = 45.0;
// The lowest point of the head circle, 45 + 9.5 = 54.5, so the body starts on the outline and not
// inside the head.
constexpr double kNeckY = kHeadCentreY + kHeadRadius;
constexpr double kShoulderY = 64.0;
constexpr double kHipY = 96.0;

// Round caps and joins let strokes drawn by separate pieces meet without notches. The width is in
// 1x pixels and grows with the painter's scale: 2.4 becomes 4.8 at scale 2.
QPen ChalkPen(double width)
{
    QPen pen(kChalk, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void PaintMound(QPainter& painter)
{
    QPainterPath hill;
    hill.moveTo(-6, kStageHeight + 2);
    hill.cubicTo(0, kMoundTop - 1, 36, kMoundTop - 3, 58, kStageHeight + 2);
    QPainterPath filled = hill;
    // Only the filled copy is closed; the outline is stroked from the open path, so no chalk line
    // runs along the base.
    filled.closeSubpath();
    painter.fillPath(filled, QColor(0x22, 0x15, 0x33, 225));
    painter.strokePath(hill, ChalkPen(2.4));

    // Tufts of grass on the slope, drawn fainter than the outline.
    QPen grass = ChalkPen(1.1);
    grass.setColor(QColor(kChalk.red(), kChalk.green(), kChalk.blue(), 150));
    painter.setPen(grass);
    for (const double along : {0.16, 0.62, 0.8}) {
        const QPointF root = hill.pointAtPercent(along) + QPointF(0, 0.5);
        painter.drawLine(root, root + QPointF(-1.5, -3.5));
        painter.drawLine(root, root + QPointF(0.5, -4.5));
        painter.drawLine(root, root + QPointF(2.5, -3.0));
    }
}

void PaintPost(QPainter& painter)
{
    painter.setPen(ChalkPen(3.0));
    painter.drawLine(QPointF(kPostX, kMoundTop + 1), QPointF(kPostX, kBeamY));
}

void PaintBeam(QPainter& painter)
{
    painter.setPen(ChalkPen(3.0));
    painter.drawLine(QPointF(kPostX - 4, kBeamY), QPointF(kBeamEnd, kBeamY));
    painter.setPen(ChalkPen(2.4));
    // The diagonal brace, from (22, 39) on the post to (45, 15) on the beam.
    painter.drawLine(QPointF(kPostX, kBeamY + 24), QPointF(kPostX + 23, kBeamY));
}

void PaintRope(QPainter& painter)
{
    painter.setPen(ChalkPen(1.8));
    QPainterPath rope;
    rope.moveTo(kRopeX, kBeamY);
    // Ends at y = 45 - 9.5 = 35.5, the top of the head circle, so the head hangs from it without a
    // gap.
    rope.cubicTo(kRopeX + 0.8, kBeamY + 10, kRopeX - 0.6, kBeamY + 18, kRopeX, kHeadCentreY - kHeadRadius);
    painter.drawPath(rope);
    // The knot wrapped round the beam.
    painter.drawLine(QPointF(kRopeX - 3, kBeamY - 3), QPointF(kRopeX + 2, kBeamY + 3));
    painter.drawLine(QPointF(kRopeX - 1, kBeamY - 3), QPointF(kRopeX + 4, kBeamY + 3));
}

void PaintHead(QPainter& painter)
{
    painter.setPen(ChalkPen(2.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(kRopeX, kHeadCentreY), kHeadRadius, kHeadRadius);
}

void PaintBody(QPainter& painter)
{
    painter.setPen(ChalkPen(2.6));
    painter.drawLine(QPointF(kRopeX, kNeckY), QPointF(kRopeX, kHipY));
}

// `side` mirrors the arm about the body: -1 puts the hand at x = 65, 1 at x = 95.
void PaintArm(QPainter& painter, double side)
{
    painter.setPen(ChalkPen(2.4));
    QPainterPath arm;
    arm.moveTo(kRopeX, kShoulderY);
    arm.quadTo(kRopeX + side * 9, kShoulderY + 7, kRopeX + side * 15, kShoulderY + 22);
    painter.drawPath(arm);
}

void PaintLeg(QPainter& painter, double side)
{
    painter.setPen(ChalkPen(2.4));
    QPainterPath leg;
    leg.moveTo(kRopeX, kHipY);
    leg.quadTo(kRopeX + side * 8, kHipY + 12, kRopeX + side * 12, kHipY + 30);
    leg.lineTo(kRopeX + side * 15, kHipY + 31);  // the foot
    painter.drawPath(leg);
}

// Piece k is added by the k-th wrong guess.
const std::function<void(QPainter&)> kPieces[kLastGallowsStage] = {
    PaintMound,
    PaintPost,
    PaintBeam,
    PaintRope,
    PaintHead,
    PaintBody,
    [](QPainter& p) { PaintArm(p, -1.0); },
    [](QPainter& p) { PaintArm(p, 1.0); },
    [](QPainter& p) { PaintLeg(p, -1.0); },
    [](QPainter& p) { PaintLeg(p, 1.0); },
};

// A dark, soft copy of the drawing beneath it, so the chalk lines stand off the mist.
QImage ShadowOf(const QImage& drawing, int scale)
{
    QImage shadow = drawing;
    {
        QPainter painter(&shadow);
        // SourceIn replaces the colour but scales its opacity by the drawing's own, so only the
        // strokes turn dark and the clear parts stay clear.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shadow.rect(), QColor(0x05, 0x01, 0x0a, 200));
    }
    // The radius follows the scale, so the shadow looks equally soft at any size. The painter
    // above must have ended before the pixels are changed here.
    BlurImage(shadow, scale * 2);
    return shadow;
}

}  // namespace

// `stage` must not exceed kLastGallowsStage, the length of kPieces. Stage 3 paints entries 0 to 2:
// mound, post and beam; stage 0 paints none.
QImage PaintGallowsStage(int stage, int scale)
{
    QImage picture = MakeCanvas(QSize(kStageWidth, kStageHeight), scale);
    PaintMistyGround(picture, scale);

    QImage drawing = MakeCanvas(QSize(kStageWidth, kStageHeight), scale);
    {
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        for (int piece = 0; piece < stage; ++piece) kPieces[piece](painter);
    }

    QPainter painter(&picture);
    // This painter is not scaled, so the offset is multiplied by hand: at scale 2 the shadow falls
    // 2 pixels right and 3 down.
    painter.drawImage(QPointF(scale * 1.0, scale * 1.5), ShadowOf(drawing, scale));
    painter.drawImage(0, 0, drawing);
    return picture;
}

}  // namespace tarvolin
