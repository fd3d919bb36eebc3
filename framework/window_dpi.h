#pragma once
// The display scale a window is shown at, as pixels per inch (96 is 100 %).
#include <windows.h>

namespace fw {

// WM_DPICHANGED: a per-monitor aware window moved to a monitor of another scale, or the scale changed
// (Windows 8.1 and later; the headers declare it only for newer targets). wParam: the new pixels per
// inch (x in the low word); lParam: the RECT the system suggests for the window at that scale.
constexpr UINT kWmDpiChanged = 0x02E0;

// The monitor's pixels per inch where the system scales per monitor (GetDpiForWindow, looked up at run
// time: Windows 10 1607 and later), else the system's.
int WindowDpi(HWND window);

}  // namespace fw
