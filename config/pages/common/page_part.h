#pragma once
// A part of a settings page: a child window holding a group of controls made in code, which talks to
// the dialog only through PageHost (see settings_page.h for which pieces are parts and why). Its window
// class is registered for the part's lifetime only, since the library is loaded afresh for every
// opening of the dialog and a class left behind would point into a library that is gone.
#include <windows.h>

#include <string>

#include "config/pages/common/page_controls.h"
#include "framework/wnd.h"

namespace quon::config {

class PagePart : public fw::Wnd {
public:
    ~PagePart() override {
        if (Handle()) DestroyWindow(Handle());
        if (!className_.empty()) UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr));
    }

protected:
    // The part's place in `parent` as it is at 96 dpi; the layout puts it at its scale.
    bool CreatePart(const wchar_t* className, HWND parent, int x, int y, int w, int h) {
        className_ = className;
        fw::ScaledLayout& layout = LayoutOf(parent);
        const RECT at96{x, y, x + w, y + h}, shown = layout.InParent(parent, at96);
        if (!Create(className, WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE, shown.left, shown.top,
                    shown.right - shown.left, shown.bottom - shown.top, parent))
            return false;
        layout.Record(Handle(), at96);
        return true;
    }

private:
    std::wstring className_;
};

}  // namespace quon::config
