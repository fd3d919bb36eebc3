#include "controls/date_dialog.h"

#include <vector>

#include "controls/calendar_view.h"
#include "controls/registry.h"
#include "controls/resource_ids.h"
#include "controls/system_locale.h"
#include "framework/display_scale.h"
#include "framework/text.h"

namespace controls {
namespace {
// The dialog as laid out at 96 pixels per inch: a client of 222 x 154 with the calendar (its title 22
// high) above OK and Cancel side by side. At any other scale every edge is multiplied by
// (pixels per inch)/96 and rounded as the popup calendar's lengths are, so controls that meet still meet.
constexpr int kWidth = 222, kHeight = 154, kTitle = 22, kButtonsTop = 133, kOkRight = 112, kCancelLeft = 111;
// The dialog's text: the system's GUI font face at 8 points, which is 11 pixels at 96 pixels per inch.
constexpr int kFontPixels = 11;

struct DialogState {
    DateValue date;
    const DateDialogOptions* options;
    CalendarView* calendar = nullptr;
    HFONT font = nullptr;  // the dialog's own, freed once the dialog is gone
};

HFONT GuiFontAt(int dpi) {
    LOGFONTW lf{};
    if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf)) return nullptr;
    lf.lfHeight = -fw::ScaleFrom96(kFontPixels, dpi);
    lf.lfWidth = 0;
    return CreateFontIndirectW(&lf);
}

// Gives the dialog a client of the size, keeping the frame the system draws around it at its scale, and
// centres it on the screen.
void SizeAndCentre(HWND dlg, int width, int height) {
    RECT window, client;
    GetWindowRect(dlg, &window);
    GetClientRect(dlg, &client);
    const int w = width + (window.right - window.left) - client.right;
    const int h = height + (window.bottom - window.top) - client.bottom;
    SetWindowPos(dlg, nullptr, GetSystemMetrics(SM_CXSCREEN) / 2 - w / 2, GetSystemMetrics(SM_CYSCREEN) / 2 - h / 2,
                 w, h, SWP_NOZORDER);
}

HWND Child(HWND dlg, const wchar_t* cls, const std::wstring& text, DWORD style, DWORD exStyle, int left, int top,
           int right, int bottom, int id) {
    return CreateWindowExW(exStyle, cls, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, left, top,
                           right - left, bottom - top, dlg, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           ControlsModule(), nullptr);
}

void Build(HWND dlg, DialogState& s) {
    std::wstring title = s.options->title.empty() ? ResourceText(IDS_DATE_DIALOG_TITLE) : fw::Widen(s.options->title);
    SetWindowTextW(dlg, title.c_str());
    const int dpi = fw::WindowDpi(dlg);
    auto px = [dpi](int length) { return fw::ScaleFrom96(length, dpi); };
    SizeAndCentre(dlg, px(kWidth), px(kHeight));
    s.font = GuiFontAt(dpi);
    HWND view = Child(dlg, kCalendarClass, L"", 0, WS_EX_CLIENTEDGE, 0, 0, px(kWidth), px(kButtonsTop), 100);
    s.calendar = CalendarView::From(view);
    HWND ok = Child(dlg, L"BUTTON", ResourceText(IDS_OK), BS_DEFPUSHBUTTON, 0, 0, px(kButtonsTop), px(kOkRight),
                    px(kHeight), IDOK);
    HWND cancel = Child(dlg, L"BUTTON", ResourceText(IDS_CANCEL), 0, 0, px(kCancelLeft), px(kButtonsTop),
                        px(kWidth), px(kHeight), IDCANCEL);
    HFONT font = s.font ? s.font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (HWND c : {view, ok, cancel}) SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!s.calendar) return;
    s.calendar->SetTakesFocus(true);
    s.calendar->SetDpi(dpi);
    s.calendar->SetTitleHeight(kTitle);
    s.calendar->SetStartOfWeek(s.options->startOfWeek);
    s.calendar->SetWeekends(s.options->weekends);
    s.calendar->SetWeekendColor(s.options->weekendColor);
    s.calendar->SetHints(s.options->hints);
    DateValue start = s.date == kNullDate || !ValidDateValue(s.date) ? Today() : s.date;
    s.calendar->SetDate(start);
    s.calendar->onDialogKey = [dlg](UINT vk) { PostMessageW(dlg, WM_COMMAND, vk == VK_RETURN ? IDOK : IDCANCEL, 0); };
    s.calendar->onDayDoubleClick = [dlg] { PostMessageW(dlg, WM_COMMAND, IDOK, 0); };
    SetFocus(view);
}

INT_PTR CALLBACK DialogProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    try {
        auto* s = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dlg, DWLP_USER));
        switch (msg) {
            case WM_INITDIALOG:
                SetWindowLongPtrW(dlg, DWLP_USER, lp);
                Build(dlg, *reinterpret_cast<DialogState*>(lp));
                return FALSE;  // the focus is set
            case WM_COMMAND:
                if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
                    if (LOWORD(wp) == IDOK && s && s->calendar) s->date = s->calendar->Date();
                    EndDialog(dlg, LOWORD(wp));
                    return TRUE;
                }
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        ReportControlFault(&e);
    } catch (...) {
        ReportControlFault(nullptr);
    }
    return FALSE;
}
}  // namespace

bool SelectDate(HWND owner, DateValue& date, const DateDialogOptions& options) {
    // An empty in-memory template: the dialog builds its controls in pixels at its scale when it starts.
    std::vector<WORD> tpl(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto* t = reinterpret_cast<DLGTEMPLATE*>(tpl.data());
    t->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t->dwExtendedStyle = WS_EX_TOOLWINDOW;
    t->cx = 100;
    t->cy = 60;
    DialogState state{date, &options};
    INT_PTR result = DialogBoxIndirectParamW(ControlsModule(), t, owner, &DialogProc,
                                             reinterpret_cast<LPARAM>(&state));
    if (state.font) DeleteObject(state.font);
    if (result != IDOK) return false;
    // The calendar window is gone by now: the date was read when OK ended the dialog.
    date = state.date;
    return true;
}

}  // namespace controls
