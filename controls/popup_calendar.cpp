/*
 * A window that drops from a date edit and holds a calendar view. CreateFor makes it owned by the
 * edit's top-level window and sizes it from its 96-dpi size at that window's scale. WM_CREATE
 * fills the client area with the calendar child and gives it the owner's scale. A click on a day
 * closes the popup up. Value, SetValue, the key calls and Configure pass through to the calendar;
 * without one (creation failed, or after WM_NCDESTROY) they do nothing, and Value gives today.
 */
#include "controls/popup_calendar.h"

#include "controls/calendar_view.h"
#include "controls/registry.h"
#include "controls/system_locale.h"
#include "framework/display_scale.h"

namespace controls {
namespace {
// The popup's size at 96 pixels per inch; it and everything in it grow with the scale of the window
// that owns it (the dialog of the edit it drops from).
constexpr int kWidth = 187, kHeight = 124;
}  // namespace

bool RegisterPopupCalendarClass(HINSTANCE module) {
    return ControlClass<PopupCalendar>::Register(module, kPopupCalendarClass, nullptr, CS_SAVEBITS, nullptr,
                                                 GetSysColorBrush(COLOR_BTNFACE));
}
void UnregisterPopupCalendarClass() { ControlClass<PopupCalendar>::Unregister(); }

PopupCalendar* PopupCalendar::CreateFor(HWND edit) {
    // The root window is the owner, so the popup's size and the calendar's scale follow that
    // window's pixels per inch.
    HWND owner = GetAncestor(edit, GA_ROOT);
    const int dpi = fw::WindowDpi(owner);
    HWND popup = CreateWindowExW(kPopupExStyle, kPopupCalendarClass, L"", kPopupStyle, 0, 0,
                                 fw::ScaleFrom96(kWidth, dpi), fw::ScaleFrom96(kHeight, dpi), owner, nullptr,
                                 ControlsModule(), nullptr);
    return ControlClass<PopupCalendar>::From(popup);
}

void PopupCalendar::Destroy() { DestroyWindow(Handle()); }

// Without a calendar the popup still reports a usable day: today, never kNullDate.
double PopupCalendar::Value() const { return calendar_ ? calendar_->Date() : Today(); }

void PopupCalendar::SetValue(double value) {
    if (!calendar_) return;
    // A null or invalid value shows today, so the calendar always holds a day it can draw.
    calendar_->SetDate(value == kNullDate || !ValidDateValue(value) ? Today() : value);
    InvalidateRect(calendar_->Handle(), nullptr, FALSE);
}

void PopupCalendar::KeyDown(UINT vk, bool ctrl) {
    if (calendar_) calendar_->Key(vk, ctrl);
}

void PopupCalendar::KeyChar(wchar_t c) {
    // A zero character is dropped and never reaches the calendar.
    if (calendar_ && c) calendar_->Char(c);
}

// Uses the window rectangle, so the size includes any frame that kPopupStyle gives.
SIZE PopupCalendar::Size() const {
    RECT r;
    GetWindowRect(Handle(), &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void PopupCalendar::Configure(int startOfWeek, uint8_t weekends, COLORREF weekendColor, const std::string hints[4]) {
    if (!calendar_) return;
    calendar_->SetStartOfWeek(startOfWeek);
    calendar_->SetWeekends(weekends);
    calendar_->SetWeekendColor(weekendColor);
    calendar_->SetHints(hints);
}

LRESULT PopupCalendar::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: {
            RECT client;
            GetClientRect(Handle(), &client);
            HWND view = CreateWindowExW(0, kCalendarClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, client.right,
                                        client.bottom, Handle(), nullptr, ControlsModule(), nullptr);
            calendar_ = CalendarView::From(view);
            // Returning -1 from WM_CREATE makes CreateWindowExW fail, so no popup exists without
            // its calendar.
            if (!calendar_) return -1;
            // The owner is the root window set by CreateFor, so the calendar is scaled like the
            // popup itself.
            calendar_->SetDpi(fw::WindowDpi(GetWindow(Handle(), GW_OWNER)));
            calendar_->onDayClick = [this] { CloseUp(true); };
            return 0;
        }
        case WM_NCDESTROY:
            // Cleared here so calls after destruction take the no-calendar branches.
            calendar_ = nullptr;
            break;
        default:
            break;
    }
    return PopupWindow::HandleMessage(msg, wp, lp);
}

}  // namespace controls
