/*
 * Gets per-monitor scale functions from user32 at run time and falls back to the screen-wide
 * values when the system lacks them or they fail.
 */
#include "framework/display_scale.h"

#include "framework/library.h"

namespace fw {
namespace {

HMODULE User32() { return GetModuleHandleW(L"user32.dll"); }

}  // namespace

int WindowDpi(HWND window) {
    using GetDpiForWindowFn = UINT WINAPI(HWND);
    auto* const forWindow = Library::ProcOf<GetDpiForWindowFn>(User32(), "GetDpiForWindow");
    // A zero from GetDpiForWindow falls through to the screen's value.
    if (forWindow && window)
        if (const UINT dpi = forWindow(window)) return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    // 96 when the screen's value cannot be read either.
    return dpi > 0 ? dpi : 96;
}

RECT ScaleFrom96(const RECT& at96, int dpi) {
    return {ScaleFrom96(at96.left, dpi), ScaleFrom96(at96.top, dpi), ScaleFrom96(at96.right, dpi),
            ScaleFrom96(at96.bottom, dpi)};
}

RECT WindowRectForClient(SIZE client, DWORD style, DWORD exStyle, int dpi) {
    using AdjustForDpiFn = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
    auto* const adjustForDpi = Library::ProcOf<AdjustForDpiFn>(User32(), "AdjustWindowRectExForDpi");
    RECT r{0, 0, client.cx, client.cy};
    if (!adjustForDpi || !adjustForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    // Moves the rectangle so that left and top become 0; right and bottom are then the full window
    // width and height.
    OffsetRect(&r, -r.left, -r.top);
    return r;
}

}  // namespace fw
