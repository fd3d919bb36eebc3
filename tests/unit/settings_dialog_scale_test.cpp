// The settings dialog follows a move to a monitor of another scale. Windows sends WM_DPICHANGED with the
// new scale and the window rectangle it suggests; Wine has one scale for all monitors and never sends it,
// so the test does. The dialog takes the rectangle and lays every control out again at the new scale, in
// fonts of that scale, and a move back gives the very layout it opened with.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/dialog/settings_dialog.h"
#include "framework/display_scale.h"
#include "framework/scaled_layout.h"
#include "framework/text.h"
#include "tests/unit/settings_dialog_fixture.h"

namespace quon::config {
namespace {

std::wstring ClassOf(HWND w) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

bool IsClass(HWND w, const wchar_t* name) { return lstrcmpiW(ClassOf(w).c_str(), name) == 0; }

// A control the dialog lays out: where it lies in the dialog's client area and how high its text is.
struct Placed {
    HWND control;
    RECT rect;
    int textHeight;
    bool combo;  // a combo box's field is as high as its font makes it
};

// The controls of the frame, of the pages and of the pages' parts, each with the up-down control beside it
// taken in: the up-down's width is the system's.
std::vector<Placed> LayoutOf(HWND dialog) {
    std::vector<HWND> all;
    EnumChildWindows(dialog, [](HWND w, LPARAM out) {
        reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&all));
    std::vector<Placed> placed;
    for (HWND w : all) {
        HWND parent = GetParent(w);
        const bool laidOut = parent == dialog || IsClass(parent, L"#32770") || ClassOf(parent).rfind(L"Quon", 0) == 0;
        if (!laidOut || IsClass(w, UPDOWN_CLASSW)) continue;
        RECT r;
        GetWindowRect(w, &r);
        for (HWND s = GetWindow(parent, GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT))
            if (IsClass(s, UPDOWN_CLASSW) && reinterpret_cast<HWND>(SendMessageW(s, UDM_GETBUDDY, 0, 0)) == w) {
                RECT spin;
                GetWindowRect(s, &spin);
                UnionRect(&r, &r, &spin);
            }
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        const bool page = IsClass(w, L"#32770");  // a page shows no text of its own
        placed.push_back({w, r, page ? 0 : TextHeightOf(w), IsClass(w, L"ComboBox")});
    }
    return placed;
}

std::string NameOf(HWND w) {
    return fw::Narrow(ClassOf(w)) + " " + std::to_string(GetDlgCtrlID(w));
}

// The rectangle Windows suggests for the dialog at `dpi`: around the same centre, with the client area it
// has at that scale.
RECT SuggestedAt(HWND dialog, int dpi) {
    RECT frame;
    GetWindowRect(dialog, &frame);
    RECT r{0, 0, MulDiv(700, dpi, 96), MulDiv(450, dpi, 96)};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int cx = (frame.left + frame.right) / 2, cy = (frame.top + frame.bottom) / 2;
    const int w = r.right - r.left, h = r.bottom - r.top;
    return {cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h};
}

void MoveToScale(HWND dialog, int dpi) {
    RECT suggested = SuggestedAt(dialog, dpi);
    SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT now;
    GetWindowRect(dialog, &now);
    EXPECT_TRUE(EqualRect(&now, &suggested)) << "the dialog does not take the suggested rectangle at " << dpi;
}

// Every control of `now` lies where `before` puts it at the scale now/before, within `slack` pixels, and
// its text is as high as the scale makes it, within a pixel.
void ExpectScaled(const std::vector<Placed>& before, const std::vector<Placed>& now, int from, int to, int slack,
                  const std::string& step) {
    ASSERT_EQ(before.size(), now.size()) << step;
    auto lies = [&](LONG was, LONG is) { return std::abs(MulDiv(was, to, from) - is) <= slack; };
    for (size_t i = 0; i < before.size(); ++i) {
        const Placed& b = before[i];
        const Placed& n = now[i];
        ASSERT_EQ(b.control, n.control) << step;
        const bool placed = lies(b.rect.left, n.rect.left) && lies(b.rect.top, n.rect.top) &&
                            lies(b.rect.right, n.rect.right) && (b.combo || lies(b.rect.bottom, n.rect.bottom));
        EXPECT_TRUE(placed) << step << ": " << NameOf(n.control) << " at " << n.rect.left << "," << n.rect.top << " - "
                            << n.rect.right << "," << n.rect.bottom << ", was " << b.rect.left << "," << b.rect.top
                            << " - " << b.rect.right << "," << b.rect.bottom << " at " << from << " dpi";
        if (b.textHeight) {
            EXPECT_LE(std::abs(MulDiv(b.textHeight, to, from) - n.textHeight), 1)
                << step << ": " << NameOf(n.control) << " text " << n.textHeight << " pixels high, was "
                << b.textHeight << " at " << from << " dpi";
        }
    }
}

TEST(SettingsDialogScale, FollowsAMoveToAMonitorOfAnotherScale) {
    const int opened = SeatDpi();
    ASSERT_EQ(ScreenDpi(), opened) << "the process does not run at the scale of its seat";
    const int other = opened == 144 ? 192 : 144;
    OpenDialog d(TestName());
    d.Show(0);
    HWND dialog = d.form.Handle();
    ShowWindow(dialog, SW_SHOWNOACTIVATE);
    d.form.SelectPage(3);
    const std::vector<Placed> before = LayoutOf(dialog);
    ASSERT_GT(before.size(), 200u);  // the frame, every page and every part

    MoveToScale(dialog, other);
    ExpectScaled(before, LayoutOf(dialog), opened, other, 2, "moved to " + std::to_string(other) + " dpi");
    // The period unfolds and folds at the new scale.
    d.form.tab_data.Parts().ToggleExpanded();
    d.form.tab_data.Parts().ToggleExpanded();
    ExpectScaled(before, LayoutOf(dialog), opened, other, 2, "period unfolded and folded");

    MoveToScale(dialog, opened);
    ExpectScaled(before, LayoutOf(dialog), opened, opened, 0, "moved back to " + std::to_string(opened) + " dpi");
}

// At 100 % the layout leaves every control of the templates where the dialog manager put it: its dialog units
// at 96 dpi are the dialog manager's, for the frame (8 points) and for the pages (7 and 8 points).
TEST(SettingsDialogScale, AtOneHundredPercentTheTemplatesKeepTheDialogManagersPlaces) {
    if (ScreenDpi() != 96) GTEST_SKIP() << "the dialog manager lays the templates out at 96 dpi only at 100 %";
    OpenDialog d(TestName());
    d.Create();
    const fw::Dialog* dialogs[] = {&d.form, &d.form.tab_options, &d.form.tab_interface, &d.form.tab_events,
                                   &d.form.tab_data, &d.form.tab_log, &d.form.tab_info, &d.form.tab_stats};
    for (const fw::Dialog* dialog : dialogs) {
        const fw::ScaledLayout* layout = fw::ScaledLayout::Of(dialog->Handle());
        ASSERT_NE(layout, nullptr);
        for (RECT units : {RECT{0, 0, 467, 277}, RECT{2, 0, 433, 246}, RECT{7, 91, 160, 101}}) {
            const RECT at96 = layout->DialogUnitsAt96(dialog->Handle(), units);
            MapDialogRect(dialog->Handle(), &units);
            EXPECT_TRUE(EqualRect(&at96, &units)) << NameOf(dialog->Handle()) << ": " << at96.right << " x " << at96.bottom
                                                  << ", the dialog manager's " << units.right << " x " << units.bottom;
        }
    }
}

}  // namespace
}  // namespace quon::config
