/*
 * Wraps a dialog made from a template resource. Proc links the Dialog object to its window through
 * DWLP_USER at WM_INITDIALOG, learns the child controls and passes each message to Route. Route
 * looks up handlers registered per control id and event code and falls back to the virtual
 * HandleMessage. Proc catches exceptions from handlers and reports them through OnHandlerFault.
 * RunModal runs its own message loop with the thread's other windows disabled, until EndModal sets
 * the ended flag or the window is gone.
 */
#include "framework/dialog.h"

#include <vector>

#include "framework/scaled_layout.h"

namespace fw {

// Destroy unlinks the object before the window goes, so the window's last messages reach no
// virtual method of an object that is being destroyed.
Dialog::~Dialog() { Destroy(); }

bool Dialog::CreateChild(HINSTANCE module, int templateId, HWND parent) {
    module_ = module;
    templateId_ = templateId;
    // The object pointer travels as the init parameter and arrives as lp of WM_INITDIALOG, where
    // Proc stores it; false when the template could not be made into a window.
    return CreateDialogParamW(module, MAKEINTRESOURCEW(templateId), parent, &Dialog::Proc,
                              reinterpret_cast<LPARAM>(this)) != nullptr;
}

bool Dialog::CreateTopLevel(HINSTANCE module, int templateId) { return CreateChild(module, templateId, nullptr); }

void Dialog::Destroy() {
    if (!hwnd_) return;
    HWND h = hwnd_;
    // The link is cleared before DestroyWindow, so WM_DESTROY and WM_NCDESTROY find no object in
    // Proc and return FALSE.
    SetWindowLongPtrW(h, DWLP_USER, 0);
    hwnd_ = nullptr;
    items_.clear();
    DestroyWindow(h);
}

namespace {

struct Disabled {
    HWND self;
    std::vector<HWND> windows;
};

// Records and disables each visible, enabled window of the thread except the dialog; returning
// TRUE keeps the enumeration going. Windows that were already disabled are not recorded, so
// RunModal leaves them disabled afterwards.
BOOL CALLBACK DisableOther(HWND w, LPARAM p) {
    auto* d = reinterpret_cast<Disabled*>(p);
    if (w != d->self && IsWindowVisible(w) && IsWindowEnabled(w)) {
        d->windows.push_back(w);
        EnableWindow(w, FALSE);
    }
    return TRUE;
}

// A control with its list open takes the keys itself: a dropped combo box (or the edit inside one), or a
// control that answers CB_GETDROPPEDSTATE as a combo box does (an edit with its popup open).
bool FocusHasListOpen() {
    HWND focus = GetFocus();
    if (!focus) return false;
    if (SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0)) return true;
    HWND parent = GetParent(focus);
    wchar_t name[16] = {};
    return parent && GetClassNameW(parent, name, 16) && lstrcmpiW(name, L"ComboBox") == 0 &&
           SendMessageW(parent, CB_GETDROPPEDSTATE, 0, 0);
}

bool IsKeyMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }

}  // namespace

void Dialog::RunModal(HACCEL accelerators) {
    Disabled disabled{hwnd_, {}};
    EnumThreadWindows(GetCurrentThreadId(), &DisableOther, reinterpret_cast<LPARAM>(&disabled));

    // Both flags are reset first, so an EndModal left over from an earlier run does not end this
    // loop at once.
    modalEnded_ = false;
    inModalLoop_ = true;
    ShowWindow(hwnd_, SW_SHOW);
    MSG msg{};
    bool quit = false;
    // hwnd_ turns null when the dialog is destroyed (Destroy, or WM_NCDESTROY in Proc), which also
    // ends the loop.
    while (!modalEnded_ && hwnd_) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW gives 0 for WM_QUIT and -1 on error; only WM_QUIT is posted again
        // afterwards, with its exit code from wParam.
        if (got <= 0) {
            quit = got == 0;
            break;
        }
        // While a list or popup is open, Esc, Enter and the shortcuts are its keys, not the dialog's.
        const bool listKeys = IsKeyMessage(msg.message) && FocusHasListOpen();
        // hwnd_ is checked again because a message dispatched earlier in this turn may have
        // destroyed the dialog.
        if (accelerators && hwnd_ && !listKeys && TranslateAcceleratorW(hwnd_, accelerators, &msg)) continue;
        if (hwnd_ && IsDialogMessageW(hwnd_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    inModalLoop_ = false;
    // A recorded window may have been destroyed while the loop ran, hence IsWindow.
    for (HWND w : disabled.windows)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    // Posted only after the windows are enabled again, so the caller's loop ends with the same
    // exit code.
    if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
}

// The first child with an id is the one GetDlgItem finds.
void Dialog::LearnItems() {
    items_.clear();
    // Only direct children are listed, as GetDlgItem also searches only direct children.
    for (HWND c = GetWindow(hwnd_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        items_.try_emplace(GetDlgCtrlID(c), c);
}

HWND Dialog::Item(int id) const {
    auto it = items_.find(id);
    // A cached handle counts only while it is still a window with the same id, because a handle
    // can be reused by another window after its control is destroyed.
    if (it != items_.end() && IsWindow(it->second) && GetDlgCtrlID(it->second) == id) return it->second;
    HWND control = GetDlgItem(hwnd_, id);
    // A control found again replaces the cache entry; when none is found, a stale entry is erased
    // and null is returned.
    if (control) items_[id] = control;
    else if (it != items_.end()) items_.erase(it);
    return control;
}

int Dialog::Tag(int id) const {
    auto it = tags_.find(id);
    return it == tags_.end() ? 0 : it->second;
}

std::string Dialog::Hint(int id) const {
    auto it = hints_.find(id);
    return it == hints_.end() ? std::string() : it->second;
}

// Registering the same id and code again replaces the earlier handler.
void Dialog::OnCommand(int id, UINT code, std::function<void()> handler) {
    commands_[{id, code}] = std::move(handler);
}

void Dialog::OnNotify(int id, UINT code, std::function<LRESULT(NMHDR&)> handler) {
    notifications_[{id, code}] = std::move(handler);
}

void Dialog::OnScroll(int id, std::function<void()> handler) { scrolls_[id] = std::move(handler); }

// Only the handler for this exact id and code runs, and nothing runs when none is registered; no
// message is sent, so HandleMessage never sees it.
void Dialog::Fire(int id, UINT code) {
    auto it = commands_.find({id, code});
    if (it != commands_.end()) it->second();
}

bool Dialog::HandleMessage(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

INT_PTR Dialog::Route(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
    // Every case that finds no handler breaks out to HandleMessage, which then decides handled.
    handled = true;
    switch (msg) {
        case WM_INITDIALOG:
            // The layout scales the template's controls before OnInitDialog, so the handler
            // already sees their final places; TRUE lets the system set the default focus.
            if (ScaledLayout* layout = ScaledLayout::Of(hwnd_)) layout->AddTemplate(hwnd_, module_, templateId_);
            OnInitDialog();
            return TRUE;
        case WM_COMMAND: {
            auto it = commands_.find({LOWORD(wp), HIWORD(wp)});
            if (it == commands_.end()) break;
            // A handler that replaced its own entry would otherwise destroy the function while it
            // is running.
            auto handler = it->second;  // a handler may register others
            handler();
            return TRUE;
        }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lp);
            auto it = notifications_.find({static_cast<int>(header->idFrom), header->code});
            if (it == notifications_.end()) break;
            auto handler = it->second;
            // A dialog procedure returns a notification's result through DWLP_MSGRESULT; its
            // return value only says that the message was handled.
            SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, handler(*header));
            return TRUE;
        }
        case WM_HSCROLL:
        case WM_VSCROLL: {
            // A null lp means the window's own scroll bar rather than a control; that goes to
            // HandleMessage.
            if (!lp) break;
            auto it = scrolls_.find(GetDlgCtrlID(reinterpret_cast<HWND>(lp)));
            if (it == scrolls_.end()) break;
            auto handler = it->second;
            handler();
            return TRUE;
        }
    }
    INT_PTR result = FALSE;
    handled = HandleMessage(msg, wp, lp, result);
    return result;
}

INT_PTR CALLBACK Dialog::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // Messages that come before WM_INITDIALOG find DWLP_USER still zero and return FALSE.
    if (msg == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Dialog*>(lp);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, DWLP_USER, lp);
        self->LearnItems();
    }
    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (!self) return FALSE;
    try {
        bool handled = false;
        INT_PTR r = self->Route(msg, wp, lp, handled);
        // WM_NCDESTROY is the window's last message, so the link is dropped only after it has been
        // routed.
        if (msg == WM_NCDESTROY) {
            SetWindowLongPtrW(hwnd, DWLP_USER, 0);
            self->hwnd_ = nullptr;
            self->items_.clear();
        }
        // FALSE passes the message on to the default dialog processing.
        return handled ? r : FALSE;
    } catch (...) {
        // No exception may cross the system callback, not even one thrown by OnHandlerFault
        // itself.
        try { self->OnHandlerFault(); } catch (...) {}
        return FALSE;
    }
}

}  // namespace fw
