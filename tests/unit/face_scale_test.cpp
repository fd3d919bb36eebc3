#include "engine/face_scale.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

TEST(FaceScale, BoxesThatMeetStillMeetAndPointsArePixelsOfTheFace) {
    // Two boxes side by side and a bar after a gap, as a theme places them at 96 pixels per inch.
    const ElementPlace config{true, 132, 4, 10, 10}, hide{true, 142, 4, 10, 10}, bar{true, 13, 61, 3, 10};
    struct Case { int dpi; int configLeft, configWidth, barLeft, barWidth; float ninePoints; };
    const Case cases[] = {
        {96, 132, 10, 13, 3, 12.0f}, {120, 165, 13, 16, 4, 15.0f}, {144, 198, 15, 20, 4, 18.0f},
        {192, 264, 20, 26, 6, 24.0f},
    };
    for (const Case& c : cases) {
        const FaceScale s(c.dpi);
        const ElementPlace a = s.Place(config), b = s.Place(hide), g = s.Place(bar);
        EXPECT_EQ(a.left, c.configLeft) << c.dpi;
        EXPECT_EQ(a.width, c.configWidth) << c.dpi;
        EXPECT_EQ(a.left + a.width, b.left) << c.dpi;  // no gap and no overlap where the theme has none
        EXPECT_EQ(b.top, a.top) << c.dpi;
        EXPECT_EQ(b.height, a.height) << c.dpi;
        EXPECT_EQ(g.left, c.barLeft) << c.dpi;
        EXPECT_EQ(g.width, c.barWidth) << c.dpi;
        EXPECT_TRUE(g.visible);
        EXPECT_FLOAT_EQ(s.TextPixels(9), c.ninePoints) << c.dpi;
    }
    EXPECT_EQ(FaceScale(0).Dpi(), 96);  // an unknown resolution draws the theme as it is
}

}  // namespace
}  // namespace quon
