#include "engine/window_on_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace quon {
namespace {

TEST(WindowOnScreen, TheWholeFaceIsShownAndMovedInOnlyAsFarAsItCrossesAnEdge) {
    // A 1920 x 1080 screen; the built-in face is 160 x 74 at 100 %, 240 x 111 at 150 %, 320 x 148 at 200 %.
    const ScreenBox screen{0, 0, 1920, 1080};
    struct Case { const char* what; int64_t x, y; int width, height; int left, top; };
    const Case cases[] = {
        {"the defaults at 100 %", 200, 100, 160, 74, 1720, 980},
        {"the defaults at 150 %: in from the right and the bottom", 200, 100, 240, 111, 1680, 969},
        {"the defaults at 200 %", 200, 100, 320, 148, 1600, 932},
        {"a place that holds the face at 150 %", 300, 150, 240, 111, 1620, 930},
        {"touching the right and bottom edges", 160, 74, 160, 74, 1760, 1006},
        {"past the right edge at 100 %", 50, 100, 160, 74, 1760, 980},
        {"past the left and top edges", 2000, 1100, 160, 74, 0, 0},
        {"wholly off to the right and below", -500, -300, 160, 74, 1760, 1006},
        {"no face yet: only the corner is held", 0, -20, 0, 0, 1920, 1080},
        {"a face larger than the screen keeps its top-left corner on it", 200, 100, 2400, 1200, 0, 0},
        {"distances beyond 32 bits", 4294967396LL, -4294967396LL, 160, 74, 0, 1006},
    };
    for (const Case& c : cases) {
        const ScreenPoint p = WholeOnMonitor(screen, StoredTopLeft(1920, 1080, c.x, c.y), c.width, c.height);
        EXPECT_EQ(p.x, c.left) << c.what;
        EXPECT_EQ(p.y, c.top) << c.what;
    }
}

TEST(WindowOnScreen, AFaceOnAnotherMonitorStaysOnThatMonitor) {
    // A second monitor right of a 1920 x 1080 primary screen: the distances are still measured from the
    // primary screen's edges, and the face is held to the monitor it lands on.
    const ScreenBox second{1920, -200, 3840, 1000};
    const ScreenPoint stored = StoredTopLeft(1920, 1080, -1700, 100);
    EXPECT_EQ(stored.x, 3620);
    const ScreenPoint p = WholeOnMonitor(second, stored, 240, 111);
    EXPECT_EQ(p.x, 3600);
    EXPECT_EQ(p.y, 889);
    const ScreenPoint inside = WholeOnMonitor(second, StoredTopLeft(1920, 1080, -500, 1200), 240, 111);
    EXPECT_EQ(inside.x, 2420);
    EXPECT_EQ(inside.y, -120);
}

}  // namespace
}  // namespace quon
