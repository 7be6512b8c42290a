// The program icon hands the window manager every size a title bar, task bar or switcher draws.
#include "windows/WindowLook.h"

#include <QList>
#include <QSize>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(ProgramIcon, HoldsEachPaintedSizeAsItsOwnPicture)
{
    const QIcon icon = ProgramIcon();
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    EXPECT_EQ(icon.availableSizes(), expected);
    // Each size is a picture of its own that loads, not the 32-pixel one scaled.
    for (const QSize& size : expected) EXPECT_EQ(icon.pixmap(size, 1.0).size(), size) << size.width();
}

}  // namespace
}  // namespace tarvolin
