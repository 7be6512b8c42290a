// Captions and titles that quote a list's name: whole up to 300 bytes, cut after them.
#include "windows/CaptionText.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(CaptionText, ShowsThreeHundredBytesWholeAndCutsTheThreeHundredAndFirst)
{
    EXPECT_EQ(ToCaption(std::string(300, 'N')), QString(300, 'N'));
    EXPECT_EQ(ToCaption(std::string(301, 'N')), QString(300, 'N') + "...");
}

}  // namespace
}  // namespace tarvolin
