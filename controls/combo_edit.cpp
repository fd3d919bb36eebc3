/*
 * An EDIT superclass with a SpeedButton child at its right end that opens and closes a popup
 * holding a value. HandleMessage sorts messages into frame, focus, key and control groups, each
 * handled by its own method, and sends the rest to the base EDIT. A press of the button or its
 * click key runs PressButton and ButtonClick, which call ShowPopup or HidePopup; HidePopup with
 * accept passes the popup's value through AcceptPopup and then AcceptValue. While the popup is
 * open, popupVisible_ changes how keys are handled, and a thread-wide mouse hook in file-level
 * state posts every press to the edit so presses elsewhere close it.
 */
#include "controls/combo_edit.h"

#include <commctrl.h>

#include "controls/popup_window.h"
#include "controls/speed_button.h"

namespace controls {
namespace {
// Child id of the button; its WM_COMMAND notices are swallowed in OnFrameMessage.
constexpr int kButtonId = 1;
// Posted rather than sent, so the edit handles the press after the hook has returned.
constexpr UINT kPressOutside = WM_APP + 0x52;  // lParam: the window the mouse was pressed on

bool Held(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// While a popup is open, every mouse press of the thread is told to its edit, which closes the popup
// when the press was outside it (on a label, a group, the page, another window of the program).
HHOOK pressHook = nullptr;
// Only one edit is watched at a time; WatchPresses from another edit takes the hook over.
HWND pressHookEdit = nullptr;

bool IsPress(WPARAM msg) {
    switch (msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN: case WM_NCRBUTTONDBLCLK: case WM_NCMBUTTONDOWN: case WM_NCMBUTTONDBLCLK:
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK TellPress(int code, WPARAM wp, LPARAM lp) {
    // The lParam passed on is the window that receives the press.
    if (code == HC_ACTION && pressHookEdit && IsPress(wp))
        PostMessageW(pressHookEdit, kPressOutside, 0,
                     reinterpret_cast<LPARAM>(reinterpret_cast<MOUSEHOOKSTRUCT*>(lp)->hwnd));
    // The press is always passed on, so it still reaches its own window.
    return CallNextHookEx(pressHook, code, wp, lp);
}

void WatchPresses(HWND edit) {
    // The hook is installed once for the current thread and reused while any popup is watched.
    if (!pressHook) pressHook = SetWindowsHookExW(WH_MOUSE, &TellPress, nullptr, GetCurrentThreadId());
    pressHookEdit = edit;
}

void StopWatchingPresses(HWND edit) {
    // An edit that is no longer the watched one leaves the hook alone, so it cannot remove a newer
    // edit's watch.
    if (pressHookEdit != edit) return;
    pressHookEdit = nullptr;
    if (pressHook) UnhookWindowsHookEx(pressHook);
    pressHook = nullptr;
}
}  // namespace

bool RegisterComboEditClass(HINSTANCE module) {
    return ControlClass<ComboEdit>::Register(module, kComboEditClass, L"EDIT");
}
void UnregisterComboEditClass() { ControlClass<ComboEdit>::Unregister(); }

// Stops the watch on destruction so the hook does not post to a window that is gone.
ComboEdit::~ComboEdit() { StopWatchingPresses(Handle()); }

// Null for windows that are not a ComboEdit.
ComboEdit* ComboEdit::From(HWND hwnd) { return dynamic_cast<ComboEdit*>(ControlWindowOf(hwnd)); }

void ComboEdit::SetButtonWidth(int width) {
    if (width < 0) width = 0;
    buttonWidth_ = width;
    PlaceButton();
}

void ComboEdit::SetReadOnly(bool on) { readOnly_ = on; }
void ComboEdit::SetDirectInput(bool on) { directInput_ = on; }

void ComboEdit::SetButtonGlyph(HBITMAP strip, int numGlyphs) {
    if (SpeedButton* b = SpeedButton::From(button_)) {
        b->SetGlyph(strip);
        b->SetNumGlyphs(numGlyphs);
    }
}

void ComboEdit::PlaceButton() {
    if (!button_) return;
    RECT client;
    GetClientRect(Handle(), &client);
    // The button fills the right end of the client area (inside the border).
    int w = buttonWidth_ > 1 ? buttonWidth_ : 0;
    SetWindowPos(button_, nullptr, client.right - w, 0, w, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(button_, w > 0 ? SW_SHOWNA : SW_HIDE);
    UpdateEditRect();
}

void ComboEdit::UpdateEditRect() {
    int w = buttonWidth_ > 1 ? buttonWidth_ : 0;
    // The right margin is the button width plus 2, so text stops short of the button; width 17
    // gives a margin of 19.
    CallBase(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, w + 2));
}

bool ComboEdit::IsClickKey(UINT vk) const {
    // With no click key or a zero-width button, no key counts.
    if (clickKey_ == 0 || buttonWidth_ <= 0) return false;
    BYTE mods = 0;
    if (Held(VK_SHIFT)) mods |= HOTKEYF_SHIFT;
    if (Held(VK_CONTROL)) mods |= HOTKEYF_CONTROL;
    if (Held(VK_MENU)) mods |= HOTKEYF_ALT;
    // The low byte holds the virtual key and the high byte the HOTKEYF modifiers, which must match
    // exactly: a click key of plain F4 does not fire with Alt held.
    return LOBYTE(clickKey_) == vk && HIBYTE(clickKey_) == mods;
}

void ComboEdit::Notify(UINT code) {
    NMHDR hdr{Handle(), static_cast<UINT_PTR>(GetDlgCtrlID(Handle())), code};
    SendMessageW(GetParent(Handle()), WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

void ComboEdit::SelectAllIfDirect() {
    if (directInput_) CallBase(EM_SETSEL, 0, -1);
}

void ComboEdit::PressButton() {
    // A read-only field ignores both the button and the click key.
    if (!readOnly_) ButtonClick();
}

void ComboEdit::ButtonClick() {
    // The parent is told of every click, whether or not there is a popup.
    Notify(CEN_BUTTONCLICK);
    if (!popup_) return;
    if (popupVisible_) HidePopup(true);
    else ShowPopup();
}

void ComboEdit::ShowPopup() {
    if (!popup_ || readOnly_ || popupVisible_) return;
    RECT r;
    GetWindowRect(Handle(), &r);
    SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    POINT at = PlacePopup(r, popup_->Size(), screen, popupAlign_);
    // The popup gets its value before it is shown.
    SetPopupValue();
    if (GetFocus() != Handle() && IsWindowEnabled(Handle())) SetFocus(Handle());
    popup_->ShowAt(at);
    popupVisible_ = true;
    WatchPresses(Handle());
    // No typing while the popup is open: the caret goes until it closes.
    caretHidden_ = GetFocus() == Handle() && HideCaret(Handle());
}

void ComboEdit::HidePopup(bool accept) {
    if (!popup_ || !popupVisible_) return;
    // popupVisible_ stays true through the hide and accept steps and is cleared on every way out
    // of the function.
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{popupVisible_};
    StopWatchingPresses(Handle());
    // Any window still holding mouse capture, such as the popup or button, is told to let it go.
    if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
    double value = popup_->Value();
    popup_->Hide();
    // refocus_ is false while focus is being lost, so closing then does not pull focus back.
    if (refocus_ && GetFocus() != Handle() && IsWindowEnabled(Handle()) && IsWindowVisible(Handle()))
        SetFocus(Handle());
    if (caretHidden_ && GetFocus() == Handle()) ShowCaret(Handle());
    caretHidden_ = false;
    InvalidateRect(Handle(), nullptr, TRUE);
    // The value is taken only when accept is asked for, the field is not read-only and AcceptPopup
    // agrees; the new text is then selected.
    if (accept && !readOnly_ && AcceptPopup(value)) {
        AcceptValue(value);
        if (GetFocus() == Handle()) CallBase(EM_SETSEL, 0, -1);
    }
}

bool ComboEdit::KeyDown(UINT vk) {
    if (IsClickKey(vk)) {
        PressButton();
        return true;
    }
    return false;
}

bool ComboEdit::KeyChar(wchar_t c) {
    // 27 is Escape: Enter closes and accepts, Escape closes and discards.
    if ((c == L'\r' || c == 27) && popupVisible_) {
        HidePopup(c == L'\r');
        return true;
    }
    return false;
}

LRESULT ComboEdit::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NCCREATE:
        case WM_CREATE:
        case WM_SIZE:
        case WM_SETFONT:
        case WM_ENABLE:
        case WM_COMMAND:
            return OnFrameMessage(msg, wp, lp);
        case WM_KILLFOCUS:
        case WM_LBUTTONDOWN:
        case kPressOutside:
            return OnFocusMessage(msg, wp, lp);
        case WM_GETDLGCODE:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_CHAR:
        case WM_SYSCHAR:
            return OnKeyMessage(msg, wp, lp);
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case WM_UNDO:
        case EM_UNDO:
            return Editable() ? CallBase(msg, wp, lp) : 0;
        case CB_GETDROPPEDSTATE:
        case CEM_SETBUTTONWIDTH:
        case CEM_SETCLICKKEY:
        case CEM_SETREADONLY:
        case CEM_ISPOPUPSHOWN:
            return OnControlMessage(msg, wp);
        default:
            return CallBase(msg, wp, lp);
    }
}

LRESULT ComboEdit::OnFrameMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NCCREATE: {
            auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
            // The edit is forced to one auto-scrolling line without ES_READONLY, since read-only
            // is kept in readOnly_; WS_CLIPCHILDREN keeps the edit's painting off the button.
            cs->style = (cs->style | WS_CLIPCHILDREN | ES_AUTOHSCROLL) & ~(ES_MULTILINE | ES_READONLY);
            if (cs->style & CES_NODIRECTINPUT) directInput_ = false;
            // The changed style is written back because the window already exists with the style
            // it was created with.
            SetWindowLongPtrW(Handle(), GWL_STYLE, static_cast<LONG_PTR>(cs->style));
            return CallBase(msg, wp, lp);
        }
        case WM_CREATE: {
            const LRESULT r = CallBase(msg, wp, lp);
            // -1 means creation failed, so no button is made.
            if (r == -1) return r;
            // The button exists before Created runs and is placed after it.
            CreateButton();
            Created();
            PlaceButton();
            return r;
        }
        case WM_SIZE: {
            const LRESULT r = CallBase(msg, wp, lp);
            PlaceButton();
            return r;
        }
        case WM_SETFONT: {
            const LRESULT r = CallBase(msg, wp, lp);
            UpdateEditRect();
            return r;
        }
        case WM_ENABLE:
            if (button_) EnableWindow(button_, wp != 0);
            return CallBase(msg, wp, lp);
        case WM_COMMAND:
            if (reinterpret_cast<HWND>(lp) == button_) return 0;  // the button's own notice stays here
            return CallBase(msg, wp, lp);
        default:
            return CallBase(msg, wp, lp);
    }
}

void ComboEdit::CreateButton() {
    // The starting size only lasts until PlaceButton gives the button its real place.
    button_ = SpeedButton::CreateChild(Handle(), kButtonId, 0, 0, buttonWidth_, 17);
    SpeedButton* b = SpeedButton::From(button_);
    if (!b) return;
    b->onClick = [this] {
        // The click that ends the same press which closed the popup is swallowed, so that press
        // does not open it again.
        if (swallowNextClick_) {
            swallowNextClick_ = false;
            return;
        }
        PressButton();
    };
    // Unless pressed, the button is set off from the text by a line down its left edge.
    b->onPainted = [b](HDC dc, const RECT& client, ButtonState state) {
        if (state == kStatePressed || state == kStateExclusive) return;
        RECT outer{0, 0, 1, client.bottom - 1}, inner{1, 1, 2, client.bottom - 2};
        FillRect(dc, &outer, GetSysColorBrush(b->NewStyle() ? COLOR_BTNFACE : COLOR_BTNSHADOW));
        FillRect(dc, &inner, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    };
    b->onMouseDown = [this] {
        swallowNextClick_ = popup_ && popupVisible_;
        if (popupVisible_) HidePopup(true);
        else if (GetFocus() != Handle() && IsWindowEnabled(Handle())) SetFocus(Handle());
    };
}

LRESULT ComboEdit::OnFocusMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_KILLFOCUS: {
            const LRESULT r = CallBase(msg, wp, lp);
            // The popup closes without accepting when focus leaves the edit.
            refocus_ = false;
            HidePopup(false);
            refocus_ = true;
            return r;
        }
        case WM_LBUTTONDOWN:
            if (popup_) {
                // If the edit cannot take focus, the click is dropped.
                if (GetFocus() != Handle()) SetFocus(Handle());
                if (GetFocus() != Handle()) return 0;
                // A click into the text closes the popup without accepting.
                if (popupVisible_) HidePopup(false);
            }
            return CallBase(msg, wp, lp);
        case kPressOutside: {
            const HWND target = reinterpret_cast<HWND>(lp);
            const HWND popup = popup_ ? popup_->Handle() : nullptr;
            // Presses on the edit, its button or the popup and their children leave the popup
            // open; a press on the button is dealt with by onMouseDown.
            const bool inside = target == Handle() || IsChild(Handle(), target) ||
                                (popup && (target == popup || IsChild(popup, target)));
            if (popupVisible_ && !inside) HidePopup(false);
            return 0;
        }
        default:
            return CallBase(msg, wp, lp);
    }
}

LRESULT ComboEdit::OnKeyMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_GETDLGCODE: {
            // The base edit's DLGC_WANTALLKEYS is removed so the dialog keeps Tab, Enter and
            // Escape; while the popup is open, Enter and Escape are asked for one message at a
            // time.
            LRESULT code = CallBase(msg, wp, lp) & ~DLGC_WANTALLKEYS;
            auto* m = reinterpret_cast<MSG*>(lp);
            if (popupVisible_ && m && (m->message == WM_KEYDOWN || m->message == WM_CHAR) &&
                (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
                code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            return KeyDownTaken(msg, static_cast<UINT>(wp)) ? 0 : CallBase(msg, wp, lp);
        case WM_CHAR:
            return CharTaken(static_cast<wchar_t>(wp)) ? 0 : CallBase(msg, wp, lp);
        case WM_SYSCHAR:
            // Alt shortcuts are ignored while the popup is open.
            return popupVisible_ ? 0 : CallBase(msg, wp, lp);
        default:
            return CallBase(msg, wp, lp);
    }
}

bool ComboEdit::KeyDownTaken(UINT msg, UINT vk) {
    // The edit pastes Shift+Insert and cuts Shift+Delete itself; as messages they meet the same rules as
    // Ctrl+V and Ctrl+X.
    if (msg == WM_KEYDOWN && vk == VK_INSERT && Held(VK_SHIFT)) {
        // Going through WM_PASTE means HandleMessage lets the paste happen only when Editable() is
        // true.
        SendMessageW(Handle(), WM_PASTE, 0, 0);
        return true;
    }
    if (msg == WM_KEYDOWN && vk == VK_DELETE && Held(VK_SHIFT) && !Held(VK_CONTROL)) {
        DWORD start = 0, end = 0;
        CallBase(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // Without a selection, Shift+Delete falls through to the later checks.
        if (start != end) {
            SendMessageW(Handle(), WM_CUT, 0, 0);
            return true;
        }
    }
    if (KeyDown(vk)) return true;
    // The edit itself would press the dialog's default or cancel button; the character closes the popup
    // instead.
    if (popupVisible_ && (vk == VK_RETURN || vk == VK_ESCAPE)) return true;
    // The Delete key does nothing in a field that cannot be edited.
    return msg == WM_KEYDOWN && !Editable() && vk == VK_DELETE;
}

bool ComboEdit::CharTaken(wchar_t c) {
    if (KeyChar(c)) return true;
    // Enter, Escape and line feed are never typed into the text.
    if (c == L'\r' || c == 27 || c == L'\n') return true;
    if (c == 3) return false;  // Ctrl+C copies even from a field the user cannot type into
    // Any other character reaches the edit only when it is editable.
    return !Editable();
}

LRESULT ComboEdit::OnControlMessage(UINT msg, WPARAM wp) {
    switch (msg) {
        case CB_GETDROPPEDSTATE:  // as a combo box answers it: the dialog keeps its keys off meanwhile
            return popupVisible_;
        case CEM_SETBUTTONWIDTH:
            SetButtonWidth(static_cast<int>(wp));
            return 0;
        case CEM_SETCLICKKEY:
            SetClickKey(static_cast<WORD>(wp));
            return 0;
        case CEM_SETREADONLY:
            SetReadOnly(wp != 0);
            return 0;
        case CEM_ISPOPUPSHOWN:
            return popupVisible_;
        default:
            return 0;
    }
}

}  // namespace controls
