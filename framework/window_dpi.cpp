#include "framework/window_dpi.h"

#include "framework/library.h"

namespace fw {

int WindowDpi(HWND window) {
    // Looked up at each call, which is rare: a function-level static would need a guard, whose lock a
    // library that is loaded and freed again (the settings library) would leave behind each time.
    using DpiForWindow = UINT WINAPI(HWND);
    DpiForWindow* const forWindow = Library::ProcOf<DpiForWindow>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    if (forWindow && window)
        if (const UINT dpi = forWindow(window)) return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace fw
