// The embedded pictures against the PNG files they are packed from, and the background
// label's piecewise copy against the picture it shows.
#include "windows/Pictures.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

// QImage's == compares formats as well as pixels, so both sides of a comparison pass through one
// premultiplied format; otherwise equal pictures stored differently would fail.
QImage Pixels(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The folder is a string literal macro set at build time, joined to the slash by the compiler. A
// file that cannot be read gives a null image, which equals no loaded picture.
QImage Source(const QString& file)
{
    return QImage(QStringLiteral(TARVOLIN_PICTURE_SOURCES "/") + file, "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(Pictures, EveryEmbeddedPictureHasThePixelsOfItsPngAtBothDensities)
{
    QStringList names{QStringLiteral("background"), QStringLiteral("title"), QStringLiteral("MAINICON")};
    // Eleven stages, BITMAP0 to BITMAP10, so BITMAP11 serves below as the first name that does not
    // exist.
    for (int stage = 0; stage <= 10; ++stage) names << QStringLiteral("BITMAP%1").arg(stage);
    for (const QString& name : names) {
        const QPixmap plain = LoadPicture(QStringLiteral(":/") + name, 1.0);
        EXPECT_EQ(plain.devicePixelRatio(), 1.0) << name.toStdString();
        EXPECT_EQ(Pixels(plain), Source(name + QStringLiteral(".png"))) << name.toStdString();

        const QPixmap sharp = LoadPicture(QStringLiteral(":/") + name, 2.0);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << name.toStdString();
        // The logical size is the pixel size divided by the ratio: 120 by 80 pixels at 2.0 is the
        // same 60 by 40 as at 1.0. The layout must not change with the density.
        EXPECT_EQ(sharp.deviceIndependentSize(), plain.deviceIndependentSize()) << name.toStdString();
        EXPECT_EQ(Pixels(sharp), Source(name + QStringLiteral("@2x.png"))) << name.toStdString();
    }
}

TEST(Pictures, TheFurtherIconSizesHaveThePixelsOfTheirPngsAndAMissingPictureIsNull)
{
    for (const char* size : {"16", "48", "128", "256"}) {
        const QString name = QStringLiteral("MAINICON-") + QLatin1String(size);
        EXPECT_EQ(Pixels(LoadPicture(QStringLiteral(":/") + name, 1.0)), Source(name + QStringLiteral(".png"))) << size;
    }
    EXPECT_TRUE(LoadPicture(QStringLiteral(":/BITMAP11"), 1.0).isNull());
    EXPECT_TRUE(LoadPicture(QStringLiteral(":/BITMAP11"), 2.0).isNull());
}

TEST(Pictures, TheBackgroundLabelShowsItsPictureAroundAnOpaquePanelAboveIt)
{
    // The panel above makes the area to paint several rectangles, each copied on its own.
    QImage pattern(60, 40, QImage::Format_RGB32);
    // Red reaches 59 * 4 = 236 and green 39 * 6 = 234, so neither wraps. Each pixel therefore has
    // its own colour, and a piece copied from the wrong place shows.
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x) pattern.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) % 256));
    QWidget window;
    window.resize(60, 40);
    PictureLabel label(&window);
    label.setGeometry(0, 0, 60, 40);
    label.setPixmap(QPixmap::fromImage(pattern));
    // Created after the label, so it is stacked above it.
    QWidget panel(&window);
    panel.setGeometry(20, 10, 15, 12);
    panel.setAttribute(Qt::WA_OpaquePaintEvent);
    panel.setAutoFillBackground(true);
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            // The panel hides columns 20 to 34 and rows 10 to 21; only the pixels around it belong
            // to the label.
            if (QRect(20, 10, 15, 12).contains(x, y)) continue;
            ASSERT_EQ(shown.pixel(x, y), pattern.pixel(x, y)) << x << "," << y;
        }
}

}  // namespace
}  // namespace tarvolin
