// The meter's window at the place [view] x and y give, with the whole face on the screen at its present
// size: at the first appearance, after a reload and after a change of the monitor's scale. The first test
// runs at 100 % and again at 150 % and 200 % display scale (its ctest entries ...@144dpi and ...@192dpi).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/face_scale.h"
#include "framework/display_scale.h"
#include "mainwindow/main_form.h"
#include "tests/inprocess/started_meter.h"
#include "tests/support/display_scale.h"

namespace {

using quon::test::ExpectedDpi;

class MeterPlace : public quon::test::StartedMeter {
protected:
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);

    // Shown at once, at the stored place of data.
    void StartShown(const std::string& data = "") {
        ASSERT_TRUE(Start("[visibility]\r\nstart=1\r\nfade=6\r\n" + data).empty());
        ASSERT_TRUE(IsWindowVisible(form->Handle()));
    }
    RECT Window() const {
        RECT r;
        GetWindowRect(form->Handle(), &r);
        return r;
    }
    std::string WhereIs(const RECT& r) const {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + " on a screen of " + std::to_string(screenWidth) + " x " +
               std::to_string(screenHeight);
    }
};

TEST_F(MeterPlace, TheDefaultPlaceShowsTheWholeFaceAtTheDisplaysScale) {
    StartShown();
    ASSERT_EQ(form->faceDpi, ExpectedDpi());
    const quon::FaceScale scale(ExpectedDpi());
    const RECT r = Window();
    EXPECT_EQ(r.right - r.left, scale.Px(160));
    EXPECT_EQ(r.bottom - r.top, scale.Px(74));
    // 200 and 100 pixels from the right and bottom edges, moved in only as far as the face needs.
    EXPECT_EQ(r.left, std::min(screenWidth - 200, screenWidth - scale.Px(160))) << WhereIs(r);
    EXPECT_EQ(r.top, std::min(screenHeight - 100, screenHeight - scale.Px(74))) << WhereIs(r);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, screenWidth) << WhereIs(r);
    EXPECT_LE(r.bottom, screenHeight) << WhereIs(r);
}

TEST_F(MeterPlace, AReloadAndAChangeOfTheMonitorsScaleKeepTheWholeFaceOnTheScreen) {
    StartShown();
    ASSERT_EQ(form->faceDpi, 96);
    RECT r = Window();
    ASSERT_EQ(r.left, screenWidth - 200);
    ASSERT_EQ(r.top, screenHeight - 100);

    // To 200 %, the system suggesting the same top-left: the face, twice as large, would cross the right
    // and bottom edges there.
    const RECT suggested{r.left, r.top, r.left + 2 * (r.right - r.left), r.top + 2 * (r.bottom - r.top)};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    r = Window();
    EXPECT_EQ(r.right - r.left, 320);
    EXPECT_EQ(r.right, screenWidth) << WhereIs(r);
    EXPECT_EQ(r.bottom, screenHeight) << WhereIs(r);

    // A stored place near the corner, read again: shown whole, and the stored distances stay as they are.
    const std::string data = "[view]\r\nx=50\r\ny=30\r\n";
    ASSERT_TRUE(dir.WriteData(data));
    form->LoadSettings();
    ASSERT_TRUE(form->DrawSkin(false));
    r = Window();
    EXPECT_EQ(r.right, screenWidth) << WhereIs(r);
    EXPECT_EQ(r.bottom, screenHeight) << WhereIs(r);
    EXPECT_EQ(dir.Read("data.qif").value_or(""), data);

    // Back at 100 % where the face fits, the window goes back to the suggested place.
    const RECT back{screenWidth - 300, screenHeight - 200, screenWidth - 140, screenHeight - 126};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&back));
    r = Window();
    EXPECT_EQ(r.left, back.left) << WhereIs(r);
    EXPECT_EQ(r.top, back.top) << WhereIs(r);
    EXPECT_EQ(r.right - r.left, 160);
}

}  // namespace
