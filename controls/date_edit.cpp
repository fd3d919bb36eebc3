/*
 * Keeps a date edit's text inside its date mask and moves dates between that text, the drop-down
 * calendar and the modal date dialog. UpdateFormat derives locale_, format_ and mask_ from fixed_
 * and yearDigits_, and Date and SetDate convert through all three, so a format change reads the
 * date first and writes it back afterwards. Typing, erasing, pasting, cutting and undo all go
 * through the mask and land in ApplyMasked. The popup hooks and the dialog path both pass a picked
 * date through AcceptDate, which asks the parent with DEN_ACCEPTDATE. A failed check on exit is
 * posted to the edit itself and then reported in a message box.
 */
#include "controls/date_edit.h"

#include "controls/date_dialog.h"
#include "controls/filename_edit.h"
#include "controls/pasted_date.h"
#include "controls/popup_calendar.h"
#include "controls/system_locale.h"
#include "controls/window_util.h"
#include "framework/message_box.h"
#include "framework/text.h"

namespace controls {
namespace {
// Posted rather than handled inside WM_KILLFOCUS, so the focus change finishes before the message
// box opens; the text is checked again when the message arrives.
constexpr UINT kCheckFailed = WM_APP + 0x51;
// Tests the high bit of GetKeyState, which is set while the key is down as of the message being
// handled.
bool Held(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }
bool AnyModifier() { return Held(VK_SHIFT) || Held(VK_CONTROL) || Held(VK_MENU); }

// The check on exit runs when the focus goes on to another field of the same window: not when the window
// loses it (to a message box, to another program), and not for a push button, whose action decides
// about the text (a dialog's OK checks what it saves, its Cancel drops it), so the user can always cancel.
bool LeavesForAnotherField(HWND edit, HWND to) {
    // No target, or a target under another top-level window such as a message box, means the focus
    // is leaving the window, so there is no check.
    if (!to || GetAncestor(to, GA_ROOT) != GetAncestor(edit, GA_ROOT)) return false;
    wchar_t name[16] = {};
    // Only push buttons are exempt; check boxes and radio buttons, which share the Button class,
    // count as fields.
    if (GetClassNameW(to, name, 16) && lstrcmpiW(name, L"Button") == 0) {
        const LONG_PTR type = GetWindowLongPtrW(to, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return false;
    }
    return true;
}
}  // namespace

bool RegisterDateEditClass(HINSTANCE module) {
    return ControlClass<DateEdit>::Register(module, kDateEditClass, L"EDIT");
}
void UnregisterDateEditClass() { ControlClass<DateEdit>::Unregister(); }

DateEdit* DateEdit::From(HWND hwnd) { return dynamic_cast<DateEdit*>(ControlWindowOf(hwnd)); }

void DateEdit::Created() {
    SetButtonGlyph(SharedEditGlyph(true), 2);
    // The style bit is read once at creation; DEM_SETFIXEDDMY changes the format later.
    fixed_ = (GetWindowLongPtrW(Handle(), GWL_STYLE) & DES_FIXEDDMY) != 0;
    UpdateFormat();
    // With the popup style, the calendar is made here, because SetDialogStyle needs a window
    // handle to create it.
    if (!dialogStyle_) SetDialogStyle(false);
}

void DateEdit::UpdateFormat() {
    if (fixed_) {
        locale_ = DateLocale{};
        locale_.separator = '.';
        locale_.shortFormat = "dd.MM.yy";
        for (int m = 1; m <= 12; ++m) locale_.longMonthNames[m - 1] = LongMonthName(m);
        format_ = "DD/MM/YY";
    } else {
        locale_ = SystemDateLocale();
        bool four = yearDigits_ == YearDigits::Four ||
                    (yearDigits_ == YearDigits::Default && LocaleUsesFourDigitYears());
        format_ = DefaultDateFormatText(DateOrderOfFormat(locale_.shortFormat), four);
    }
    // A format longer than eight characters is taken as having a four-digit year; the fixed
    // "DD/MM/YY" is exactly eight, so it gets two.
    const bool fourDigits = format_.size() > 8;
    mask_ = EditMask(DefaultDateMask(' ', DateOrderOfFormat(format_), fourDigits), locale_.separator);
    // Limits typing to the format's length; this is skipped before the window exists.
    if (Handle()) CallBase(EM_LIMITTEXT, format_.size(), 0);
}

void DateEdit::SetFixedDayMonthYear(bool on) {
    // The date is read under the old format, before it changes, so the same day is written back in
    // the new one.
    DateValue d = Date();
    fixed_ = on;
    UpdateFormat();
    SetDate(d);
}

void DateEdit::SetYearDigits(YearDigits digits) {
    DateValue d = Date();
    yearDigits_ = digits;
    UpdateFormat();
    SetDate(d);
}

// Text made only of blanks, separators and nulls counts as no date: with '.' the mask "  .  .  "
// is empty.
bool DateEdit::IsEmptyText(const std::string& text) const {
    for (char c : text)
        if (c != '\0' && c != ' ' && c != locale_.separator) return false;
    return true;
}

bool DateEdit::TextIsDate() const {
    const std::string text = WindowText(Handle());
    DateValue d;
    return IsEmptyText(text) || TryTextToDate(format_, text, locale_, CurrentYear(), d);
}

DateValue DateEdit::Date() const {
    std::string text = WindowText(Handle());
    // Empty text and text that does not parse both give today or the null date, as defaultToday_
    // chooses.
    DateValue fallback = defaultToday_ ? Today() : kNullDate;
    if (IsEmptyText(text)) return fallback;
    return TextToDateOrDefault(format_, text, locale_, CurrentYear(), fallback);
}

void DateEdit::SetDate(DateValue date) {
    if (date == kNullDate || !ValidDateValue(date)) date = defaultToday_ ? Today() : kNullDate;
    std::string text = mask_.Conform(FormatDateText(date, format_, locale_.separator));
    // Comparing first means that setting the current date again sends no EN_CHANGE.
    if (text != WindowText(Handle())) SetWindowText1251(Handle(), text);  // the edit sends one EN_CHANGE
}

void DateEdit::SetDateAndSelect(DateValue date) {
    SetDate(date);
    SelectAllIfDirect();
}

void DateEdit::SetDialogStyle(bool on) {
    dialogStyle_ = on;
    // The popup is closed without accepting and detached from the base before it is destroyed, so
    // the base keeps no pointer to a destroyed window.
    if (on && calendar_) {
        HidePopup(false);
        SetPopup(nullptr);
        calendar_->Destroy();
        calendar_ = nullptr;
    } else if (!on && !calendar_ && Handle()) {
        calendar_ = PopupCalendar::CreateFor(Handle());
        // The lambda holds this; WM_DESTROY destroys the calendar before the edit goes.
        if (calendar_) calendar_->onCloseUp = [this](bool accept) { HidePopup(accept); };
        SetPopup(calendar_);
        UpdatePopup();
    }
}

void DateEdit::SetCalendar(int startOfWeek, uint8_t weekends, COLORREF weekendColor) {
    startOfWeek_ = startOfWeek;
    weekends_ = weekends;
    weekendColor_ = weekendColor;
    UpdatePopup();
}

void DateEdit::SetCalendarHints(const std::string hints[4]) {
    for (int i = 0; i < 4; ++i) hints_[i] = hints[i];
    UpdatePopup();
}

void DateEdit::UpdatePopup() {
    if (calendar_) calendar_->Configure(startOfWeek_, weekends_, weekendColor_, hints_);
}

void DateEdit::SetPopupValue() {
    // Text that does not parse opens the calendar on today.
    if (calendar_)
        calendar_->SetValue(TextToDateOrDefault(format_, WindowText(Handle()), locale_, CurrentYear(), Today()));
}

bool DateEdit::AcceptDate(DateValue& date) {
    // action starts true; the date is overwritten only when the parent leaves it accepted.
    DateAcceptNotify n{{Handle(), static_cast<UINT_PTR>(GetDlgCtrlID(Handle())), DEN_ACCEPTDATE}, date, true};
    SendMessageW(GetParent(Handle()), WM_NOTIFY, n.hdr.idFrom, reinterpret_cast<LPARAM>(&n));
    if (n.action) date = n.date;
    return n.action;
}

bool DateEdit::AcceptPopup(double& value) { return AcceptDate(value); }

void DateEdit::AcceptValue(double value) { SetDate(value); }

void DateEdit::ButtonClick() {
    // The base's notice goes out first; in popup style nothing more happens here.
    ComboEdit::ButtonClick();
    if (!dialogStyle_) return;
    DateValue d = Date();
    DateDialogOptions options;
    options.title = dialogTitle_;
    options.startOfWeek = startOfWeek_;
    options.weekends = weekends_;
    options.weekendColor = weekendColor_;
    for (int i = 0; i < 4; ++i) options.hints[i] = hints_[i];
    bool ok = SelectDate(GetAncestor(Handle(), GA_ROOT), d, options);
    // The modal dialog took the focus; it is given back only to an enabled edit.
    if (IsWindowEnabled(Handle())) SetFocus(Handle());
    if (ok && AcceptDate(d)) {
        SetDate(d);
        if (GetFocus() == Handle()) SelectAllIfDirect();
    }
}

bool DateEdit::KeyDown(UINT vk) {
    bool calendarKey = vk == VK_PRIOR || vk == VK_NEXT || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP ||
                       vk == VK_DOWN || vk == VK_ADD || vk == VK_SUBTRACT;
    // While the calendar is open, these keys move through it instead of the caret, with Ctrl
    // passed along.
    if (calendarKey && PopupShown() && calendar_) {
        calendar_->KeyDown(vk, Held(VK_CONTROL));
        return true;
    }
    if (vk == VK_DELETE && Editable()) {
        // Shift+Delete (a selection is cut before this) erases the digit before the caret, Ctrl+Delete
        // blanks to the end, both together do nothing, as in a plain edit.
        const bool shift = Held(VK_SHIFT), ctrl = Held(VK_CONTROL);
        // A selection is already cut by this point, as the comment above says, so only the caret
        // decides what is erased.
        if (!(shift && ctrl)) EraseMasked(shift, ctrl);
        return true;
    }
    // Keypad plus and minus step one day: an empty field with plus gives tomorrow. When read-only,
    // the key is still swallowed but the date stays.
    if ((vk == VK_ADD || vk == VK_SUBTRACT) && !AnyModifier() && DirectInput()) {
        if (!ReadOnly()) {
            DateValue d = Date();
            if (d == kNullDate) d = Today();
            SetDateAndSelect(d + (vk == VK_ADD ? 1 : -1));
        }
        return true;
    }
    return ComboEdit::KeyDown(vk);
}

bool DateEdit::KeyChar(wchar_t c) {
    if (c == L'+' || c == L'-' || c == L'T' || c == L't') {
        if (PopupShown() && calendar_) {
            calendar_->KeyChar(c);
            return true;
        }
        if (DirectInput()) {
            // T sets today; plus and minus are swallowed here and change nothing.
            if ((c == L'T' || c == L't') && !ReadOnly()) SetDateAndSelect(Today());
            return true;
        }
    }
    if (ComboEdit::KeyChar(c)) return true;
    if (!Editable()) return false;  // the combo edit refuses it
    if (c == L'\b') {
        EraseMasked(true, false);
        return true;
    }
    // Every other character goes through the mask, which takes digits and the separator only; control
    // characters (copy, paste, cut, undo) pass to the edit, which sends their messages.
    if (c >= 32) {
        // Characters outside one byte are consumed without effect, since the mask works on narrow
        // text.
        if (c < 256) TypeMasked(static_cast<char>(c));
        return true;
    }
    return false;
}

void DateEdit::SelectionOf(size_t& start, size_t& end) {
    DWORD s = 0, e = 0;
    CallBase(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = s;
    end = e;
}

// Undo keeps one level: the text from before the last masked change. The caret is placed even when
// the text stays the same.
void DateEdit::ApplyMasked(const EditMask::Result& r) {
    if (r.changed) {
        undoText_ = WindowText(Handle());
        canUndo_ = true;
        const std::wstring wide = fw::Widen(r.text);
        CallBase(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));  // one EN_CHANGE
    }
    CallBase(EM_SETSEL, r.caret, r.caret);
}

void DateEdit::TypeMasked(char c) {
    size_t start, end;
    SelectionOf(start, end);
    ApplyMasked(mask_.Type(WindowText(Handle()), start, end, c));
}

void DateEdit::EraseMasked(bool backward, bool toEnd) {
    size_t start, end;
    SelectionOf(start, end);
    const std::string text = WindowText(Handle());
    // Ctrl+Delete blanks from the selection's start to the end of the text and ignores the
    // selection's end.
    ApplyMasked(toEnd ? mask_.Blank(text, start, text.size()) : mask_.Erase(text, start, end, backward));
}

void DateEdit::BlankSelection() {
    size_t start, end;
    SelectionOf(start, end);
    ApplyMasked(mask_.Blank(WindowText(Handle()), start, end));
}

void DateEdit::PasteMasked() {
    std::string pasted;
    // An unavailable clipboard or one without Unicode text leaves pasted empty, and ReadPastedDate
    // judges that as well.
    if (OpenClipboard(Handle())) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
                pasted = fw::Narrow(wide);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    size_t start, end;
    SelectionOf(start, end);
    const std::string text = WindowText(Handle());
    // A whole date takes the whole field; a piece of one goes in at the selection through the mask.
    const PastedDate read = ReadPastedDate(pasted, format_, locale_, CurrentYear());
    // The result starts as the unchanged text with the caret at the selection's start, which is
    // what a kind other than Day, Piece or Refused applies.
    EditMask::Result r{text, start, false, read.kind == PastedDate::Refused};
    if (read.kind == PastedDate::Day) {
        r.text = mask_.Conform(FormatDateText(read.date, format_, locale_.separator));
        // A whole date replaces the field and leaves the caret at its end.
        r.caret = r.text.size();
        r.changed = r.text != text;
    } else if (read.kind == PastedDate::Piece) {
        r = mask_.Paste(text, start, end, pasted);
    }
    if (r.refused) {
        MessageBeep(MB_OK);  // the text stays as it was
        return;
    }
    ApplyMasked(r);
}

LRESULT DateEdit::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_DESTROY:
            if (calendar_) {
                SetPopup(nullptr);
                calendar_->Destroy();
                calendar_ = nullptr;
            }
            break;
        case WM_KILLFOCUS: {
            // The parent hears of the exit first (EN_KILLFOCUS) and may repair the text; what is left is checked.
            LRESULT r = ComboEdit::HandleMessage(msg, wp, lp);
            // wp is the window gaining the focus; the check runs only when checkOnExit_ is set.
            if (checkOnExit_ && LeavesForAnotherField(Handle(), reinterpret_cast<HWND>(wp)) && !TextIsDate())
                PostMessageW(Handle(), kCheckFailed, 0, 0);
            return r;
        }
        case kCheckFailed:
            // The text may have been repaired after the post, so it is checked again before any
            // warning.
            if (TextIsDate()) return 0;
            if (IsWindowEnabled(Handle())) SetFocus(Handle());
            CallBase(EM_SETSEL, 0, -1);  // ready to be typed over
            fw::ShowBox(InvalidDateMessage(WindowText(Handle()), invalidDatePattern_),
                        MB_OK | MB_ICONWARNING | MB_TOPMOST);
            return 0;
        case WM_SETTEXT: {
            // Whatever text is given is put into the mask as if typed.
            const std::string given = lp ? fw::Narrow(reinterpret_cast<const wchar_t*>(lp)) : std::string();
            // Conforming a text that already fits the mask leaves it unchanged, so the base gets
            // the caller's own buffer.
            const std::string text = mask_.Conform(given);
            // Text set from outside ends the undo history.
            canUndo_ = false;
            if (text == given) break;
            const std::wstring wide = fw::Widen(text);
            return CallBase(msg, wp, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        case WM_PASTE:
            if (Editable()) PasteMasked();
            return 0;
        case WM_CUT:
            if (Editable()) {
                // Copies through the base, then blanks the selection instead of deleting it, so
                // the separators stay in place.
                CallBase(WM_COPY, 0, 0);
                BlankSelection();
            }
            return 0;
        case WM_CLEAR:
            if (Editable()) BlankSelection();
            return 0;
        case WM_UNDO:
        case EM_UNDO:
            if (Editable() && canUndo_) {
                const std::string now = WindowText(Handle());
                const std::wstring wide = fw::Widen(undoText_);
                // Swapping the two texts means a second undo restores the text that was undone.
                CallBase(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
                undoText_ = now;
                return TRUE;
            }
            return FALSE;
        case EM_CANUNDO:
            return canUndo_;
        case DEM_SETFIXEDDMY:
            SetFixedDayMonthYear(wp != 0);
            return 0;
        case DEM_GETDATE:
            // A null lParam is ignored by both date messages.
            if (lp) *reinterpret_cast<DateValue*>(lp) = Date();
            return 0;
        case DEM_SETDATE:
            if (lp) SetDate(*reinterpret_cast<const DateValue*>(lp));
            return 0;
        default:
            break;
    }
    return ComboEdit::HandleMessage(msg, wp, lp);
}

}  // namespace controls
