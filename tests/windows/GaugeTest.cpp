// The percentage bar, the bevel and the panel as painted: checked pixel by pixel on a grab.
#include "windows/Bevel.h"
#include "windows/Gauge.h"
#include "windows/Panel.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kNavy = qRgb(0, 0, 0x80);
const QRgb kLightYellow = qRgb(0xFF, 0xFF, 0x7F);

QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The size is set in pixels, not points, so the text takes the same room whatever the screen's
// dots per inch.
QFont GaugeFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// A pixel of text drawn in `ink` over `ground`, antialiased or not, lies on the line between them.
bool IsBlendOf(QRgb pixel, QRgb ground, QRgb ink)
{
    // Step 0 is pure ground and step 255 pure ink, so bare and solid pixels pass too. One step
    // must fit all three channels: navy toward light yellow at step 51 gives 51, 51, 127, so a
    // pixel with that red but a blue of 0 fails. The margin of 2 a channel takes up rounding.
    for (int step = 0; step <= 255; ++step) {
        const auto mix = [step](int a, int b) { return (a * (255 - step) + b * step) / 255; };
        const QRgb blend = qRgb(mix(qRed(ground), qRed(ink)), mix(qGreen(ground), qGreen(ink)),
                                mix(qBlue(ground), qBlue(ink)));
        if (qAbs(qRed(blend) - qRed(pixel)) <= 2 && qAbs(qGreen(blend) - qGreen(pixel)) <= 2 &&
            qAbs(qBlue(blend) - qBlue(pixel)) <= 2)
            return true;
    }
    return false;
}

struct InkCount {
    int onField = 0;  // text pixels over the white part
    int onFill = 0;   // text pixels over the navy part
};

// Checks every inside pixel of a grabbed gauge: ground or text blended toward the right ink.
InkCount CheckInside(const QImage& image, int fillEnd)
{
    InkCount count;
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (x < fillEnd) {
                EXPECT_TRUE(IsBlendOf(pixel, kNavy, kLightYellow)) << "over navy at " << x << "," << y;
                // The comparison adds 1 for a pixel that is not exactly the ground colour. The
                // count is stricter than IsBlendOf, which lets a channel be off by 2.
                count.onFill += pixel != kNavy;
            } else {
                EXPECT_TRUE(IsBlendOf(pixel, kWhite, kBlack)) << "over white at " << x << "," << y;
                count.onField += pixel != kWhite;
            }
        }
    }
    return count;
}

TEST(Gauge, PaintsBorderFillAndInvertedValue)
{
    // At a width of 150 the inside runs from x = 1 to 148. At 50 percent the white begins at 1 +
    // 148 * 50 / 100 = 75, in the middle of the gauge, so the text lies across the edge and must
    // leave ink on both sides. At 0 and 100 percent one side has no columns inside, so its count
    // must be zero.
    const struct {
        int percent;
        int fillEnd;  // first x of the white part: 1 + 148 * percent / 100
        bool textOnField;
        bool textOnFill;
    } cases[] = {{0, 1, true, false}, {50, 75, true, true}, {100, 149, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        Gauge gauge;
        gauge.setFont(GaugeFont());
        gauge.resize(150, 20);
        gauge.setProgress(c.percent);
        const QImage image = Grab(gauge);
        ASSERT_EQ(image.size(), QSize(150, 20));
        for (const QPoint corner : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 19), QPoint(149, 19), QPoint(75, 0)})
            EXPECT_EQ(image.pixel(corner), kBlack);
        // At 0 percent no column is navy. The probe at x = 3 stays near the left edge, away from
        // the text in the middle.
        if (c.fillEnd > 1) {
            EXPECT_EQ(image.pixel(3, 10), kNavy);
        }
        if (c.fillEnd < 149) {
            EXPECT_EQ(image.pixel(146, 10), kWhite);
        }

        const InkCount ink = CheckInside(image, c.fillEnd);
        EXPECT_EQ(ink.onField > 0, c.textOnField);
        EXPECT_EQ(ink.onFill > 0, c.textOnFill);
    }
}

TEST(Gauge, ProgressIsClampedToTheRange)
{
    Gauge gauge;
    gauge.setProgress(-5);
    EXPECT_EQ(gauge.progress(), 0);
    gauge.setProgress(150);
    EXPECT_EQ(gauge.progress(), 100);
}

// A parent painted red, so what a child leaves unpainted shows.
QWidget* RedGround(QWidget& parent)
{
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::red);
    parent.setPalette(palette);
    parent.resize(60, 40);
    return &parent;
}

TEST(Bevel, DrawsALoweredOutlineAndLeavesTheInsideAlone)
{
    QWidget parent;
    // The parent must outlive the bevel. Declared later, the bevel is destroyed first and leaves
    // its parent then, so the parent does not try to delete an object on the stack.
    Bevel bevel(RedGround(parent));
    // The bevel covers x 10 to 39 and y 10 to 29, and the probes below use the parent's
    // coordinates.
    bevel.setGeometry(10, 10, 30, 20);
    const QImage image = Grab(parent);
    const QRgb shadow = bevel.palette().color(QPalette::Dark).rgb();
    const QRgb highlight = bevel.palette().color(QPalette::Light).rgb();
    ASSERT_NE(shadow, highlight);
    EXPECT_EQ(image.pixel(10, 10), shadow);
    EXPECT_EQ(image.pixel(20, 10), shadow);
    EXPECT_EQ(image.pixel(10, 20), shadow);
    EXPECT_EQ(image.pixel(39, 20), highlight);
    EXPECT_EQ(image.pixel(20, 29), highlight);
    EXPECT_EQ(image.pixel(39, 29), highlight);
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(11, 11), qRgb(255, 0, 0));
}

// The columns of `image` holding pixels of `ink`, inside `area`.
std::pair<int, int> InkColumns(const QImage& image, const QRect& area, QRgb ground)
{
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (image.pixel(x, y) != ground) {
                // The first column with ink sets both ends and later ones move only the last. With
                // no ink both stay -1.
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST(Panel, FillsLowersAndCentresItsCaption)
{
    Panel panel;
    panel.resize(120, 21);
    panel.setFont(GaugeFont());
    const QRgb face = panel.palette().color(QPalette::Button).rgb();
    const QRect inside = panel.rect().adjusted(1, 1, -1, -1);

    QImage image = Grab(panel);
    EXPECT_EQ(image.pixel(0, 0), panel.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(119, 20), panel.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(InkColumns(image, inside, face).first, -1) << "no caption, no ink";

    panel.setCaption(QStringLiteral("Score: 1000"));
    image = Grab(panel);
    const auto [first, last] = InkColumns(image, inside, face);
    ASSERT_GE(first, 0);
    // These are the empty columns left and right of the text: ink from 25 to 94 would leave 24 on
    // each side. The margin of 2 allows for an odd pixel and for the space letters carry at their
    // sides.
    EXPECT_LE(qAbs((first - 1) - (118 - last)), 2) << "centred: " << first << ".." << last;
}

TEST(Panel, ClipsATooLongCaptionInsteadOfEllipsis)
{
    Panel panel;
    panel.resize(40, 21);
    panel.setFont(GaugeFont());
    panel.setCaption(QStringLiteral("MMMMMMMMMMMMMMMMMMMM"));
    const QImage image = Grab(panel);
    // The border stays intact and ink reaches both ends of the inside.
    EXPECT_EQ(image.pixel(0, 10), panel.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(39, 10), panel.palette().color(QPalette::Light).rgb());
    // The inside runs from 1 to 38, so each end has one column to spare. With no ink both ends are
    // -1, which passes on the left but fails on the right.
    const auto [first, last] = InkColumns(image, panel.rect().adjusted(1, 1, -1, -1),
                                          panel.palette().color(QPalette::Button).rgb());
    EXPECT_LE(first, 2);
    EXPECT_GE(last, 37);
}

}  // namespace
}  // namespace tarvolin
