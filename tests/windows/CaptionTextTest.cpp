// Captions and titles that quote a list's name: whole up to 300 characters, cut after them
// (a list's name shows one character per byte).
#include "windows/CaptionText.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(CaptionText, ShowsThreeHundredCharactersWholeAndCutsTheThreeHundredAndFirst)
{
    EXPECT_EQ(ToCaption(QString(300, 'N')), QString(300, 'N'));
    EXPECT_EQ(ToCaption(QString(301, 'N')), QString(300, 'N') + "...");
}

}  // namespace
}  // namespace tarvolin
