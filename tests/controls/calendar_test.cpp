// The popup calendar as the screen shows it, the modal date dialog driven with real keys, and the
// controls' resources over repeated dialogs and library reloads.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "controls/calendar_view.h"
#include "controls/controls.h"
#include "controls/date_dialog.h"
#include "controls/date_edit.h"
#include "controls/glyph_cache.h"
#include "controls/popup_calendar.h"
#include "controls/system_locale.h"
#include "tests/controls/host.h"
#include "tests/controls/probes.h"
#include "tests/support/dialog_windows.h"
#include "tests/support/display_scale.h"

namespace {

using controls::DateValue;
using controls_test::CountColour;

DateValue Date(int y, int m, int d) {
    DateValue v = 0;
    controls::EncodeDate(y, m, d, v);
    return v;
}

constexpr WORD kDate = 10;
const COLORREF kRed = RGB(255, 0, 0);

std::unique_ptr<controls_test::HostDialog> DateHost() {
    return std::make_unique<controls_test::HostDialog>(std::vector<controls_test::DialogItem>{
        {L"TDateEdit", WS_BORDER | WS_TABSTOP | controls::DES_FIXEDDMY, 10, 10, 80, 12, kDate},
        {L"TFilenameEdit", WS_BORDER | WS_TABSTOP, 10, 40, 150, 12, 11},
    });
}

// Opens the edit's calendar on 15 March 2005 with Alt+Down; its month view once it is shown.
controls::CalendarView* OpenCalendar(HWND edit) {
    SetWindowTextW(edit, L"15.03.05");
    SetFocus(edit);
    controls_test::PressWith(VK_MENU, VK_DOWN);
    if (!controls_test::WaitFor([&] { return SendMessageW(edit, controls::CEM_ISPOPUPSHOWN, 0, 0) != 0; }))
        return nullptr;
    controls_test::Pump(200);
    return controls::DateEditOf(edit)->Calendar()->Calendar();
}

TEST(PopupCalendarScreen, ShowsTheMonthWithTheSelectedDayWeekendsAndTitle) {
    auto host = DateHost();
    HWND edit = host->Item(kDate);
    controls::DateEditOf(edit)->SetCalendar(1, 1 | (1 << 6), kRed);  // Monday first, Saturday and Sunday red
    controls::CalendarView* view = OpenCalendar(edit);
    ASSERT_NE(view, nullptr);

    bool onScreen = false;
    for (const controls::Pixels& px : {controls_test::Printed(view->Handle()), controls_test::OnScreen(view->Handle())}) {
        ASSERT_FALSE(px.Empty());
        controls::MonthGrid grid = controls::MonthGrid::Of(Date(2005, 3, 15), 1);
        int column, row;
        grid.CellOf(15, column, row);
        RECT selected = view->CellRect(column, row);
        EXPECT_GT(CountColour(px, selected, GetSysColor(COLOR_HIGHLIGHT)), (selected.right - selected.left) * 4);
        grid.CellOf(13, column, row);  // 13 March 2005 is a Sunday: red digits in the last column
        EXPECT_EQ(column, 6);
        EXPECT_GT(CountColour(px, view->CellRect(column, row), kRed), 0);
        EXPECT_GT(CountColour(px, view->CellRect(6, 0), kRed), 0);  // the weekday name too
        EXPECT_GT(CountColour(px, view->CellRect(5, 0), kRed), 0);
        grid.CellOf(16, column, row);  // a Wednesday: dark digits, nothing red
        EXPECT_EQ(CountColour(px, view->CellRect(column, row), kRed), 0);
        EXPECT_GT(CountColour(px, view->CellRect(column, row), GetSysColor(COLOR_WINDOWTEXT)), 0);
        RECT title{view->ButtonRect(1).right, 0, view->ButtonRect(2).left, 16};
        EXPECT_GT(CountColour(px, title, GetSysColor(COLOR_BTNTEXT)), 10);  // the month and year are written
        if (onScreen) {
            EXPECT_GT(CountColour(px, view->ButtonRect(0), RGB(0, 0, 0)), 4);  // the arrow buttons
        }
        onScreen = true;
    }
    controls_test::Press(VK_ESCAPE);
}

TEST(PopupCalendarScreen, NavigationButtonsGrowWithThePopupAtTheDisplaysScale) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(dpi, quon::test::ExpectedDpi());
    auto host = DateHost();
    HWND edit = host->Item(kDate);
    controls::CalendarView* view = OpenCalendar(edit);
    ASSERT_NE(view, nullptr);
    RECT popup;
    GetWindowRect(controls::DateEditOf(edit)->Calendar()->Handle(), &popup);
    EXPECT_EQ(popup.right - popup.left, MulDiv(187, dpi, 96));

    // Each button is 14 pixels square at 100 % and grows with the popup; the four stay in the title
    // above the weekday row, in their order, with the month between them.
    const int side = MulDiv(14, dpi, 96);
    const controls::Pixels px = controls_test::OnScreen(view->Handle());
    const RECT weekdays = view->CellRect(0, 0);
    LONG before = 0;
    for (int i = 0; i < 4; ++i) {
        HWND button = GetDlgItem(view->Handle(), 100 + i);
        ASSERT_NE(button, nullptr) << i;
        RECT r;
        GetWindowRect(button, &r);
        MapWindowPoints(nullptr, view->Handle(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.right - r.left, side) << i;
        EXPECT_EQ(r.bottom - r.top, side) << i;
        const RECT laidOut = view->ButtonRect(i);
        EXPECT_TRUE(EqualRect(&r, &laidOut)) << i;
        EXPECT_GE(r.left, before) << i;
        EXPECT_GT(r.top, 0) << i;
        EXPECT_LE(r.bottom, weekdays.top) << i;
        before = r.right;
        // The arrow is drawn, larger at 200 %: each pixel of the 8 x 6 glyph a square.
        const int factor = std::max(1, dpi / 96);
        EXPECT_GE(CountColour(px, r, RGB(0, 0, 0)), 4 * factor * factor) << i;
    }
    EXPECT_LT(view->ButtonRect(1).right, view->ButtonRect(2).left - side);
    controls_test::Press(VK_ESCAPE);
}

// The shown date dialog of this process, or null.
HWND DateDialog() {
    for (HWND w : quon::test::ShownDialogsOf(GetCurrentProcessId())) {
        wchar_t title[32] = {};
        GetWindowTextW(w, title, 32);
        if (lstrcmpW(title, L"Select a Date") == 0) return w;
    }
    return nullptr;
}

// Presses keys for the first date dialog of the process once it is active.
class DialogKeys {
public:
    explicit DialogKeys(std::vector<WORD> keys) : keys_(std::move(keys)) {
        thread_ = std::thread([this] {
            for (int i = 0; i < 300; ++i) {
                HWND dlg = DateDialog();
                if (dlg && GetForegroundWindow() == dlg) {
                    Sleep(150);
                    for (WORD k : keys_) {
                        controls_test::Key(k, true);
                        controls_test::Key(k, false);
                        Sleep(80);
                    }
                    return;
                }
                Sleep(20);
            }
        });
    }
    ~DialogKeys() { thread_.join(); }

private:
    std::vector<WORD> keys_;
    std::thread thread_;
};

TEST(DateDialog, EnterTakesTheDateEscapeLeavesIt) {
    controls_test::EnsureControls();
    controls::DateDialogOptions options;
    DateValue date = Date(2005, 3, 15);
    {
        DialogKeys keys({VK_RIGHT, VK_NEXT, VK_RETURN});
        EXPECT_TRUE(controls::SelectDate(nullptr, date, options));
    }
    EXPECT_EQ(date, Date(2005, 4, 16));
    {
        DialogKeys keys({VK_RIGHT, VK_ESCAPE});
        EXPECT_FALSE(controls::SelectDate(nullptr, date, options));
    }
    EXPECT_EQ(date, Date(2005, 4, 16));
    date = 0;
    {
        DialogKeys keys({VK_RETURN});
        EXPECT_TRUE(controls::SelectDate(nullptr, date, options));
    }
    EXPECT_EQ(date, controls::Today());  // no date opens on today
}

// Runs look on the date dialog once it is shown, inside the dialog's own message loop, then cancels it.
const std::function<void(HWND)>* g_look = nullptr;
void CALLBACK LookAtTheDialog(HWND, UINT, UINT_PTR, DWORD) {
    HWND dlg = DateDialog();
    if (!dlg || !g_look) return;
    const std::function<void(HWND)>* look = std::exchange(g_look, nullptr);
    (*look)(dlg);
    PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
}
bool WhileTheDialogIsShown(const std::function<void(HWND)>& look) {
    controls_test::EnsureControls();
    g_look = &look;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &LookAtTheDialog);
    DateValue date = Date(2005, 3, 15);
    controls::SelectDate(nullptr, date, controls::DateDialogOptions{});
    KillTimer(nullptr, timer);
    return std::exchange(g_look, nullptr) == nullptr;
}

// A child's rectangle in its parent's client coordinates.
RECT PlaceIn(HWND parent, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

TEST(DateDialog, ItsClientControlsAndTextGrowWithTheDisplaysScale) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(dpi, quon::test::ExpectedDpi());
    // The dialog is laid out at 100 % (a client of 222 x 154, the calendar above OK and Cancel, which
    // are 21 pixels high) and every edge grows with the display's scale.
    auto px = [dpi](int length) { return MulDiv(length, dpi, 96); };
    const bool looked = WhileTheDialogIsShown([&](HWND dlg) {
        RECT client;
        GetClientRect(dlg, &client);
        EXPECT_EQ(client.right, px(222));
        EXPECT_EQ(client.bottom, px(154));
        HWND view = FindWindowExW(dlg, nullptr, controls::kCalendarClass, nullptr);
        HWND ok = GetDlgItem(dlg, IDOK), cancel = GetDlgItem(dlg, IDCANCEL);
        ASSERT_TRUE(view && ok && cancel);
        const RECT calendar = PlaceIn(dlg, view), okAt = PlaceIn(dlg, ok), cancelAt = PlaceIn(dlg, cancel);
        for (const RECT& r : {calendar, okAt, cancelAt}) {
            EXPECT_TRUE(Inside(r, client)) << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
            EXPECT_EQ(r.bottom - r.top, r.top == 0 ? px(133) : px(154) - px(133));
        }
        EXPECT_EQ(calendar.right, client.right);
        EXPECT_EQ(okAt.top, calendar.bottom);
        EXPECT_EQ(cancelAt.right, client.right);
        EXPECT_EQ(okAt.right, px(112));
        EXPECT_EQ(cancelAt.left, px(111));

        // OK, Cancel and the calendar write in the 8-point GUI font at the display's scale (11 pixels at
        // 100 %), and each caption fits its button with room for the button's edges.
        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(ok, WM_GETFONT, 0, 0));
        LOGFONTW lf{};
        ASSERT_TRUE(font && GetObjectW(font, sizeof(lf), &lf));
        EXPECT_EQ(-lf.lfHeight, px(11));
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(view, WM_GETFONT, 0, 0)), font);
        HDC dc = GetDC(dlg);
        HGDIOBJ old = SelectObject(dc, font);
        for (HWND button : {ok, cancel}) {
            wchar_t caption[32] = {};
            GetWindowTextW(button, caption, 32);
            SIZE text{};
            GetTextExtentPoint32W(dc, caption, lstrlenW(caption), &text);
            RECT r;
            GetClientRect(button, &r);
            EXPECT_LE(text.cx + 8, r.right) << caption;
            EXPECT_LE(text.cy + 4, r.bottom) << caption;
        }
        SelectObject(dc, old);
        ReleaseDC(dlg, dc);

        // The calendar's four navigation buttons grow with it and stay in its title, above the weekdays.
        const controls::CalendarView* cv = controls::CalendarView::From(view);
        ASSERT_NE(cv, nullptr);
        RECT viewClient;
        GetClientRect(view, &viewClient);
        for (int i = 0; i < 4; ++i) {
            const RECT b = PlaceIn(view, GetDlgItem(view, 100 + i));
            EXPECT_EQ(b.right - b.left, px(18)) << i;
            EXPECT_EQ(b.bottom - b.top, px(18)) << i;
            EXPECT_TRUE(Inside(b, viewClient)) << i;
            EXPECT_LE(b.bottom, cv->CellRect(0, 0).top) << i;
        }
    });
    EXPECT_TRUE(looked);
}

TEST(DateDialog, TheDialogStyleEditTakesTheDialogsDate) {
    auto host = DateHost();
    HWND edit = host->Item(kDate);
    controls::DateEditOf(edit)->SetDialogStyle(true);
    SetWindowTextW(edit, L"28.02.04");
    SetFocus(edit);
    host->notices.clear();
    DialogKeys keys({VK_RIGHT, VK_RETURN});
    controls_test::PressWith(VK_MENU, VK_DOWN);
    ASSERT_TRUE(controls_test::WaitFor([&] {
        wchar_t buf[16] = {};
        GetWindowTextW(edit, buf, 16);
        return std::wstring(buf) == L"29.02.04";
    }, 8000));
    EXPECT_EQ(host->Count(kDate, EN_CHANGE), 1);
    EXPECT_EQ(GetFocus(), edit);
}

TEST(ControlResources, RepeatedDialogsLeaveNothingBehindAndAReleaseUnregistersEverything) {
    controls_test::EnsureControls();
    auto cycle = [] {
        auto host = DateHost();
        HWND edit = host->Item(kDate);
        SetFocus(edit);
        controls::DateEditOf(edit)->ShowPopup();
        controls_test::Pump(20);
        controls::DateEditOf(edit)->HidePopup(true);
    };
    cycle();
    HANDLE process = GetCurrentProcess();
    DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS), user = GetGuiResources(process, GR_USEROBJECTS);
    size_t lists = controls::glyph_cache::ListCount();
    for (int i = 0; i < 8; ++i) cycle();  // a dialog takes Wine about two seconds to close
    EXPECT_LE(GetGuiResources(process, GR_GDIOBJECTS), gdi + 5);
    EXPECT_LE(GetGuiResources(process, GR_USEROBJECTS), user + 5);
    EXPECT_EQ(controls::glyph_cache::ListCount(), lists);
    EXPECT_EQ(controls::glyph_cache::ListCount(), 0u);  // no button left, no list left

    // The settings library releases everything before it is unloaded, and registers again when loaded.
    HINSTANCE module = GetModuleHandleW(nullptr);
    controls::ReleaseControlResources();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    for (const wchar_t* name : {L"TDateEdit", L"TFilenameEdit", L"TComboEdit", L"TRxSpeedButton", L"TRxCalendar",
                                L"TPopupCalendar"})
        EXPECT_FALSE(GetClassInfoExW(module, name, &wc)) << name;
    EXPECT_FALSE(controls::glyph_cache::Alive());
    ASSERT_TRUE(controls::RegisterControlClasses(module));
    ASSERT_TRUE(controls::RegisterControlClasses(module));  // a second call changes nothing
    cycle();
    controls::ReleaseControlResources();
    ASSERT_TRUE(controls::RegisterControlClasses(module));
}

}  // namespace
