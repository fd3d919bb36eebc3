// The meter's face at the display's scale, as the main window of the built-in theme draws it: every
// figure stays on the clear panel of its row, right of its printed label and clear of the other figures,
// the window takes the face's size at that scale, and the mouse finds the buttons where they are drawn.
// The first test runs at 100 % and again at 150 % display scale (its ctest entry ...@144dpi).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/face_scale.h"
#include "framework/display_scale.h"
#include "mainwindow/main_form.h"
#include "mainwindow/skin_frame.h"
#include "tests/inprocess/started_meter.h"
#include "tests/support/display_scale.h"

namespace {

using quon::ElementPlace;
using quon::Frame;
using quon::SkinElement;
using quon::test::ExpectedDpi;

// The bounds of a set of pixels; empty when it holds none.
struct Ink {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // right and bottom inclusive
    bool Empty() const { return left > right; }
    void Add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
};

// The pixels a drawing changed: the ink of a text, its shadow included.
Ink Difference(const Frame& with, const Frame& without) {
    Ink ink;
    for (int y = 0; y < with.Height(); ++y)
        for (int x = 0; x < with.Width(); ++x)
            if (with.Pixel(x, y) != without.Pixel(x, y)) ink.Add(x, y);
    return ink;
}

// The dark pixels of the face within a rectangle: what is printed on the light panel there.
Ink Printed(const Frame& face, RECT r) {
    Ink ink;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const uint32_t p = face.Pixel(x, y);
            const int luma = (299 * ((p >> 16) & 0xFF) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF)) / 1000;
            if (luma < 200) ink.Add(x, y);
        }
    return ink;
}

class MeterFace : public quon::test::StartedMeter {
protected:
    void SetUp() override {
        StartedMeter::SetUp();
        // Shown at once, the figures in kilobytes with three decimals beside the built-in theme's labels.
        ASSERT_TRUE(Start("[visibility]\r\nstart=1\r\nfade=6\r\n[data]\r\nunits=1\r\n").empty());
        ASSERT_TRUE(IsWindowVisible(form->Handle()));
    }

    // The window's picture with only the given figure written (none: the bare face).
    std::unique_ptr<Frame> FaceWith(quon::SkinText figure, const std::string& text) {
        form->texts = quon::DisplayTexts{};
        if (figure == quon::SkinText::D_day) form->texts.d_day = text;
        if (figure == quon::SkinText::D_month) form->texts.d_month = text;
        if (figure == quon::SkinText::D_free) form->texts.d_free = text;
        return form->ComposeFace();
    }

    // Each of the three figures lies on the clear panel of its own row: right of its label, clear of the
    // other figures, covering nothing printed on the face (labels, unit picture, graph, buttons).
    void ExpectFiguresInTheirBoxes() {
        struct Row { quon::SkinText figure; SkinElement element; const char* text; };
        const Row rows[] = {
            {quon::SkinText::D_day, SkinElement::D_day, "2555,785"},
            {quon::SkinText::D_month, SkinElement::D_month, "99999,999"},
            {quon::SkinText::D_free, SkinElement::D_free, "16484,214"},
        };
        const std::unique_ptr<Frame> bare = FaceWith(quon::SkinText::Speed, "");
        ASSERT_NE(bare, nullptr);
        const int pitch = form->FacePlace(SkinElement::D_month).top - form->FacePlace(SkinElement::D_day).top;
        Ink above;
        for (const Row& row : rows) {
            const ElementPlace anchor = form->FacePlace(row.element);
            const Ink label = Printed(*bare, RECT{0, anchor.top, anchor.left, anchor.top + pitch});
            ASSERT_FALSE(label.Empty()) << row.text;
            const std::unique_ptr<Frame> face = FaceWith(row.figure, row.text);
            ASSERT_NE(face, nullptr);
            const Ink ink = Difference(*face, *bare);
            ASSERT_FALSE(ink.Empty()) << row.text;
            const std::string where = std::string(row.text) + " at " + std::to_string(form->faceDpi) + " dpi: ink " +
                                      std::to_string(ink.left) + ".." + std::to_string(ink.right) + " x " +
                                      std::to_string(ink.top) + ".." + std::to_string(ink.bottom) +
                                      ", its label ends at " + std::to_string(label.right);
            EXPECT_GT(ink.left, label.right) << where;
            EXPECT_GE(ink.top, anchor.top) << where;
            if (!above.Empty()) {
                EXPECT_GT(ink.top, above.bottom) << where << ", the figure above ends at " << above.bottom;
            }
            const Ink covered = Printed(*bare, RECT{ink.left, ink.top, ink.right + 1, ink.bottom + 1});
            EXPECT_TRUE(covered.Empty()) << where << ", covers printed pixels " << covered.left << ".."
                                         << covered.right << " x " << covered.top << ".." << covered.bottom;
            above = ink;
        }
    }

    // The ink of the month's figure: its height follows the scale.
    int MonthFigureHeight() {
        const std::unique_ptr<Frame> bare = FaceWith(quon::SkinText::Speed, "");
        const std::unique_ptr<Frame> face = FaceWith(quon::SkinText::D_month, "14235,785");
        const Ink ink = Difference(*face, *bare);
        return ink.Empty() ? 0 : ink.bottom - ink.top + 1;
    }

    SIZE WindowSize() const {
        RECT r;
        GetWindowRect(form->Handle(), &r);
        return SIZE{r.right - r.left, r.bottom - r.top};
    }
    // Whether the hide button shows its hover picture after the cursor moved to a point of the window.
    bool HoverFindsHide(POINT client) {
        SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
        return form->hideState == quon::kButtonHovered;
    }
    static POINT Centre(const ElementPlace& p) { return POINT{p.left + p.width / 2, p.top + p.height / 2}; }
};

TEST_F(MeterFace, FiguresStayInTheirRowsBesideTheirLabelsAtTheDisplaysScale) {
    ASSERT_EQ(fw::WindowDpi(form->Handle()), ExpectedDpi());
    ASSERT_EQ(form->faceDpi, ExpectedDpi());
    const quon::FaceScale scale(ExpectedDpi());
    // The window is the built-in face (160 x 74) at the display's scale.
    const std::unique_ptr<Frame> face = form->ComposeFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Width(), scale.Px(160));
    EXPECT_EQ(face->Height(), scale.Px(74));
    ASSERT_TRUE(form->DrawSkin(false));
    EXPECT_EQ(WindowSize().cx, scale.Px(160));
    EXPECT_EQ(WindowSize().cy, scale.Px(74));
    ExpectFiguresInTheirBoxes();
    EXPECT_TRUE(HoverFindsHide(Centre(form->FacePlace(SkinElement::Hide))));
}

TEST_F(MeterFace, AChangeOfTheMonitorsScaleRedrawsTheFaceAndMovesTheMouseAreas) {
    // From 100 % to 150 %, as when the window is dragged onto a monitor of that scale.
    ASSERT_EQ(form->faceDpi, 96);
    const int to = 144;
    const int heightBefore = MonthFigureHeight();
    const POINT hideBefore = Centre(form->FacePlace(SkinElement::Hide));
    ASSERT_TRUE(HoverFindsHide(hideBefore));

    RECT was;
    GetWindowRect(form->Handle(), &was);
    // The system suggests a rectangle at the new scale; its top-left is where the window goes.
    RECT suggested{was.left - 40, was.top - 30, was.left - 40 + (was.right - was.left) * 3 / 2,
                   was.top - 30 + (was.bottom - was.top) * 3 / 2};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));

    EXPECT_EQ(form->faceDpi, to);
    RECT now;
    GetWindowRect(form->Handle(), &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
    const quon::FaceScale scale(to);
    EXPECT_EQ(WindowSize().cx, scale.Px(160));
    EXPECT_EQ(WindowSize().cy, scale.Px(74));
    ExpectFiguresInTheirBoxes();
    const int heightAfter = MonthFigureHeight();
    EXPECT_NEAR(heightAfter * 2, heightBefore * 3, 4) << heightBefore << " -> " << heightAfter;  // within 2 px
    // The buttons answer where they are drawn now, no longer where they were.
    EXPECT_FALSE(HoverFindsHide(hideBefore));
    EXPECT_TRUE(HoverFindsHide(Centre(form->FacePlace(SkinElement::Hide))));
}

}  // namespace
