/*
 * Draws a month calendar into a window and turns clicks, double-clicks and keys into date changes.
 * Every change of date goes through SetDate, which clamps it, repaints and calls onChange; the
 * setters for week start, weekends and colour only store and repaint, while title height and scale
 * go through Relayout, which resends WM_SIZE so the buttons and grid are placed again. WM_CREATE
 * makes a tooltip and four SpeedButton children and WM_DESTROY removes the tooltip. The arrow
 * bitmaps are cached per scale factor in a table shared by every calendar until
 * FreeNavigationGlyphs.
 */
#include "controls/calendar_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "controls/pixels.h"
#include "controls/registry.h"
#include "controls/resource_ids.h"
#include "controls/speed_button.h"
#include "controls/system_locale.h"
#include "framework/text.h"

namespace controls {
namespace {
// Resource names in button order (0 previous year to 3 next year), the same order as kHintIds,
// ButtonRect and Navigate's keys.
const wchar_t* const kGlyphNames[4] = {L"PREV2", L"PREV1", L"NEXT1", L"NEXT2"};
const UINT kHintIds[4] = {IDS_PREV_YEAR, IDS_PREV_MONTH, IDS_NEXT_MONTH, IDS_NEXT_YEAR};
constexpr int kMostGlyphFactor = 4;
// Indexed [factor - 1][button]; a null entry means not made yet.
HBITMAP g_glyphs[kMostGlyphFactor][4] = {};

// The short hint: the text before the vertical bar.
std::wstring ShortHint(std::wstring text) {
    // For example "Next month|more text" gives "Next month"; text without a bar comes back whole.
    size_t bar = text.find(L'|');
    return bar == std::wstring::npos ? text : text.substr(0, bar);
}

}  // namespace

HBITMAP NavigationGlyph(int index, int factor) {
    // Out-of-range factors are pulled into 1..4, so 0 becomes 1 and 5 becomes 4.
    factor = std::clamp(factor, 1, kMostGlyphFactor);
    HBITMAP& glyph = g_glyphs[factor - 1][index];
    if (glyph) return glyph;
    // Only factor 1 is loaded from resources; larger factors are built from it, and the recursive
    // call caches factor 1 as well.
    if (factor == 1) {
        glyph = static_cast<HBITMAP>(
            LoadImageW(ControlsModule(), kGlyphNames[index], IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    } else if (HBITMAP plain = NavigationGlyph(index, 1)) {
        // Nearest-neighbour enlargement: with factor 2, large pixel (5, 3) takes small pixel (2,
        // 1), so each source pixel becomes a 2 by 2 square.
        const Pixels small = Pixels::Read(plain);
        Pixels large(small.width * factor, small.height * factor, 0);
        for (int y = 0; y < large.height; ++y)
            for (int x = 0; x < large.width; ++x) large.Set(x, y, small.At(x / factor, y / factor));
        glyph = large.ToBitmap();
    }
    // Null when loading failed; the entry stays null, so the next call tries again.
    return glyph;
}

void FreeNavigationGlyphs() {
    for (auto& sizes : g_glyphs)
        for (HBITMAP& b : sizes) {
            // Each entry is set back to null so a later NavigationGlyph call rebuilds it.
            if (b) DeleteObject(b);
            b = nullptr;
        }
}

bool RegisterCalendarClass(HINSTANCE module) {
    // CS_DBLCLKS is what makes WM_LBUTTONDBLCLK arrive for the title and day double-clicks.
    return ControlClass<CalendarView>::Register(module, kCalendarClass, nullptr, CS_DBLCLKS);
}
void UnregisterCalendarClass() { ControlClass<CalendarView>::Unregister(); }

CalendarView* CalendarView::From(HWND hwnd) { return ControlClass<CalendarView>::From(hwnd); }

void CalendarView::SetDate(DateValue date) {
    // The clamp comes first, so a date that clamps to the current one is not a change and fires no
    // onChange.
    date = ClampDate(date);
    if (date == date_) return;
    date_ = date;
    // Before the window exists only the value is stored. No erase is asked for because Paint
    // covers the whole client area.
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
    if (onChange) onChange();
}

void CalendarView::SetStartOfWeek(int day) {
    // Any integer maps to 0..6: -1 gives ((-1 % 7) + 7) % 7 = 6, and 8 gives 1.
    startOfWeek_ = ((day % 7) + 7) % 7;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}
void CalendarView::SetWeekends(uint8_t weekends) {
    weekends_ = weekends;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}
void CalendarView::SetWeekendColor(COLORREF colour) {
    weekendColor_ = colour;
    if (Handle()) InvalidateRect(Handle(), nullptr, FALSE);
}

void CalendarView::SetTitleHeight(int height) {
    titleHeight_ = height;
    Relayout();
}

void CalendarView::SetDpi(int dpi) {
    // A zero or negative value counts as 96.
    dpi_ = dpi > 0 ? dpi : 96;
    for (int i = 0; i < 4; ++i)
        if (SpeedButton* b = SpeedButton::From(buttons_[i])) b->SetGlyph(NavigationGlyph(i, dpi_ / 96));
    Relayout();
}

void CalendarView::Relayout() {
    RECT client;
    GetClientRect(Handle(), &client);
    // The WM_SIZE handler repositions the buttons and invalidates, so a changed title height or
    // scale takes effect without a real resize.
    SendMessageW(Handle(), WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
}

void CalendarView::SetHints(const std::string hints[4]) {
    for (int i = 0; i < 4; ++i)
        SetButtonHint(i, hints[i].empty() ? ResourceText(kHintIds[i]) : fw::Widen(hints[i]), false);
}

void CalendarView::SetButtonHint(int index, std::wstring text, bool add) {
    // The tooltip is found through the window property set at WM_CREATE; before creation or after
    // WM_DESTROY there is none and nothing happens.
    HWND tip = reinterpret_cast<HWND>(GetPropW(Handle(), L"QuonCalendarTip"));
    if (!tip) return;
    text = ShortHint(text);
    TOOLINFOW ti{};
    ti.cbSize = sizeof(ti);
    // With TTF_IDISHWND the button window itself is the tool area, and TTF_SUBCLASS lets the
    // tooltip watch that window's mouse messages.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = Handle();
    ti.uId = reinterpret_cast<UINT_PTR>(buttons_[index]);
    ti.lpszText = text.data();
    SendMessageW(tip, add ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

RECT CalendarView::ButtonRect(int index) const {
    RECT client;
    GetClientRect(Handle(), &client);
    // With title height 18 at 96 dpi, s = 14, margin 1, top 2; in a 200-pixel-wide client the
    // buttons start at x 1, 15, 171 and 185.
    const int s = Scaled(titleHeight_ - 4), margin = Scaled(1), top = Scaled(2);
    int x[4] = {margin, margin + s, client.right - margin - 2 * s, client.right - margin - s};
    return RECT{x[index], top, x[index] + s, top + s};
}

RECT CalendarView::GridRect() const {
    RECT client;
    GetClientRect(Handle(), &client);
    client.top = TitleHeight();
    return client;
}

RECT CalendarView::CellRect(int column, int row) const {
    RECT g = GridRect();
    // Seven rows: the weekday names plus six weeks. Integer division leaves a strip at the right
    // and bottom outside every cell; a 200 by 150 grid gives 28 by 21 cells covering 196 by 147.
    int w = (g.right - g.left) / 7, h = (g.bottom - g.top) / 7;
    return RECT{g.left + column * w, g.top + row * h, g.left + (column + 1) * w, g.top + (row + 1) * h};
}

bool CalendarView::CellAt(POINT p, int& column, int& row) const {
    RECT g = GridRect();
    int w = (g.right - g.left) / 7, h = (g.bottom - g.top) / 7;
    // Points above or left of the grid, or a grid too small for one-pixel cells, hit no cell;
    // points in the leftover strip give column or row 7 and fail the check below.
    if (w <= 0 || h <= 0 || p.y < g.top || p.x < g.left) return false;
    column = (p.x - g.left) / w;
    row = (p.y - g.top) / h;
    return column < 7 && row < 7;
}

void CalendarView::Navigate(int button) {
    static const CalendarKey keys[4] = {CalendarKey::CtrlPageUp, CalendarKey::PageUp, CalendarKey::PageDown,
                                        CalendarKey::CtrlPageDown};
    SetDate(MoveByKey(date_, keys[button]));
    // Paints at once rather than at a later WM_PAINT, so each repeat of a held auto-repeating
    // button is drawn as it happens.
    UpdateWindow(Handle());
}

bool CalendarView::Key(UINT vk, bool ctrl) {
    CalendarKey key = CalendarKey::None;
    switch (vk) {
        case VK_LEFT: case VK_SUBTRACT: key = CalendarKey::Left; break;
        case VK_RIGHT: case VK_ADD: key = CalendarKey::Right; break;
        case VK_UP: key = CalendarKey::Up; break;
        case VK_DOWN: key = CalendarKey::Down; break;
        case VK_PRIOR: key = ctrl ? CalendarKey::CtrlPageUp : CalendarKey::PageUp; break;
        case VK_NEXT: key = ctrl ? CalendarKey::CtrlPageDown : CalendarKey::PageDown; break;
        // Unknown keys report false so WM_KEYDOWN hands them to the base window.
        default: return false;
    }
    SetDate(MoveByKey(date_, key));
    return true;
}

bool CalendarView::Char(wchar_t c) {
    if (c != L'T' && c != L't') return false;
    SetDate(Today());
    return true;
}

void CalendarView::Paint(HDC dc) {
    RECT client;
    GetClientRect(Handle(), &client);
    // Everything is drawn into a memory bitmap and copied in one BitBlt; WM_ERASEBKGND goes
    // through the same painting, so no partly drawn state reaches the screen.
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP canvas = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ oldBitmap = SelectObject(mem, canvas);
    // font_ belongs to whoever sent WM_SETFONT and the stock font needs no freeing, so neither is
    // deleted here.
    HFONT font = font_ ? font_ : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ oldFont = SelectObject(mem, font);
    SetBkMode(mem, TRANSPARENT);

    RECT title{0, 0, client.right, TitleHeight()};
    FillRect(mem, &title, GetSysColorBrush(COLOR_BTNFACE));
    RECT grid = GridRect();
    FillRect(mem, &grid, GetSysColorBrush(COLOR_WINDOW));

    MonthGrid g = MonthGrid::Of(date_, startOfWeek_);
    std::wstring caption = fw::Widen(LongMonthName(g.month)) + L", " + std::to_wstring(g.year);
    // The caption fills the space between the previous-month and next-month buttons and ends in an
    // ellipsis when too narrow.
    RECT captionRect{ButtonRect(1).right, 0, ButtonRect(2).left, TitleHeight()};
    SetTextColor(mem, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(mem, caption.c_str(), -1, &captionRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);

    int y, m, selectedDay;
    DecodeDate(date_, y, m, selectedDay);
    int ty, tm, td;
    DecodeDate(Today(), ty, tm, td);
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column) {
            RECT cell = CellRect(column, row);
            std::wstring text;
            int day = g.DayAt(column, row);
            // Column c of the header shows weekday (c + startOfWeek_) % 7; with startOfWeek_ 1,
            // column 6 shows day 0.
            if (row == 0) text = fw::Widen(ShortDayName((column + startOfWeek_) % 7));
            else if (day) text = std::to_wstring(day);
            // The selection is matched by day number in the week rows only.
            bool selected = row > 0 && day == selectedDay;
            COLORREF colour = GetSysColor(COLOR_WINDOWTEXT);
            if (selected) {
                FillRect(mem, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
                colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
            } else if (IsWeekendColumn(column, startOfWeek_, weekends_)) {
                colour = weekendColor_;
            }
            SetTextColor(mem, colour);
            DrawTextW(mem, text.c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            // The frame is drawn only when the shown month and year are today's.
            if (day && g.year == ty && g.month == tm && day == td) {
                RECT f = cell;
                InflateRect(&f, -1, -1);
                // Dark pen on the left and top, light on the right and bottom gives the sunken
                // look; both pens are deleted after this cell.
                HPEN dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
                HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
                HGDIOBJ oldPen = SelectObject(mem, dark);
                // Right and bottom edges are exclusive, hence the -1 on those coordinates.
                MoveToEx(mem, f.left, f.bottom - 1, nullptr);
                LineTo(mem, f.left, f.top);
                LineTo(mem, f.right - 1, f.top);
                SelectObject(mem, light);
                LineTo(mem, f.right - 1, f.bottom - 1);
                LineTo(mem, f.left, f.bottom - 1);
                SelectObject(mem, oldPen);
                DeleteObject(dark);
                DeleteObject(light);
            }
        }
    // One-pixel separator just above row 1, under the weekday names.
    RECT line{0, CellRect(0, 1).top - 1, client.right, CellRect(0, 1).top};
    FillRect(mem, &line, GetSysColorBrush(COLOR_BTNSHADOW));

    BitBlt(dc, 0, 0, client.right, client.bottom, mem, 0, 0, SRCCOPY);
    // The old objects are put back before the canvas is deleted, because a bitmap still selected
    // into a DC cannot be deleted.
    SelectObject(mem, oldFont);
    SelectObject(mem, oldBitmap);
    DeleteObject(canvas);
    DeleteDC(mem);
}

LRESULT CalendarView::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: {
            date_ = Today();
            // The tooltip is owned by the calendar; its handle is kept as a window property for
            // SetButtonHint and WM_DESTROY.
            HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                                       0, Handle(), nullptr, ControlsModule(), nullptr);
            SetPropW(Handle(), L"QuonCalendarTip", tip);
            for (int i = 0; i < 4; ++i) {
                RECT r = ButtonRect(i);
                // The buttons get child ids 100 to 103; their WM_COMMAND notices are swallowed
                // below.
                buttons_[i] = SpeedButton::CreateChild(Handle(), 100 + i, r.left, r.top, r.right - r.left,
                                                       r.bottom - r.top);
                if (SpeedButton* b = SpeedButton::From(buttons_[i])) {
                    b->SetStyle(ButtonStyle::Win31);
                    b->SetAllowTimer(true);
                    b->SetGlyph(NavigationGlyph(i));
                    // i is captured by value so each button navigates by its own index.
                    b->onClick = [this, i] { Navigate(i); };
                }
                SetButtonHint(i, ResourceText(kHintIds[i]), true);
            }
            return 0;
        }
        case WM_DESTROY:
            if (HWND tip = reinterpret_cast<HWND>(RemovePropW(Handle(), L"QuonCalendarTip"))) DestroyWindow(tip);
            break;
        case WM_SIZE:
            // Cell sizes depend on the client size, so the whole window is invalidated after the
            // buttons move.
            for (int i = 0; i < 4; ++i) {
                RECT r = ButtonRect(i);
                SetWindowPos(buttons_[i], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            InvalidateRect(Handle(), nullptr, FALSE);
            return 0;
        case WM_SETFONT:
            font_ = reinterpret_cast<HFONT>(wp);
            // The low word of lParam is WM_SETFONT's redraw flag.
            if (LOWORD(lp)) InvalidateRect(Handle(), nullptr, FALSE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_COMMAND:
            return 0;  // the navigation buttons' notices
        case WM_PAINT:
        case WM_PRINTCLIENT:
        case WM_ERASEBKGND:
            return PaintMessage(msg, wp, [this](HDC dc) { Paint(dc); });
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: {
            if (takesFocus_ && msg == WM_LBUTTONDOWN) SetFocus(Handle());
            int column, row;
            POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            if (!CellAt(p, column, row)) return 0;
            int day = MonthGrid::Of(date_, startOfWeek_).DayAt(column, row);
            if (!day) return 0;  // the weekday row and the cells outside the month take no click
            // Both press and release select the day under the pointer, so the day where the button
            // is released wins; onDayClick fires only on a release without Shift or Ctrl.
            SetDate(WithDay(date_, day));
            if (msg == WM_LBUTTONUP && !(wp & (MK_SHIFT | MK_CONTROL)) && onDayClick) onDayClick();
            return 0;
        }
        case WM_LBUTTONDBLCLK: {
            POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            // A double-click anywhere in the title goes to today; clicks on the buttons go to the
            // child windows and never get here.
            if (p.y < TitleHeight()) {
                SetDate(Today());
                return 0;
            }
            int column, row;
            if (CellAt(p, column, row) && MonthGrid::Of(date_, startOfWeek_).DayAt(column, row) && onDayDoubleClick)
                onDayDoubleClick();
            return 0;
        }
        case WM_GETDLGCODE:
            // DLGC_WANTALLKEYS keeps the dialog from using Tab, Enter, Escape and the arrows,
            // which is why WM_KEYDOWN handles them itself.
            return takesFocus_ ? DLGC_WANTALLKEYS : 0;
        case WM_KEYDOWN: {
            bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
            if (wp == VK_RETURN || wp == VK_ESCAPE) {
                if (onDialogKey) onDialogKey(static_cast<UINT>(wp));
                return 0;
            }
            if (wp == VK_TAB) {
                bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
                // Tab moves a month forward and Shift+Tab back; with Ctrl held it always moves
                // forward.
                SetDate(ShiftMonth(date_, shift && !ctrl ? -1 : 1));
                return 0;
            }
            if (Key(static_cast<UINT>(wp), ctrl)) return 0;
            break;
        }
        case WM_CHAR:
            if (Char(static_cast<wchar_t>(wp))) return 0;
            return 0;
        default:
            break;
    }
    // Cases that break out of the switch, and every message not handled here, go to the base
    // window procedure.
    return CallBase(msg, wp, lp);
}

}  // namespace controls
