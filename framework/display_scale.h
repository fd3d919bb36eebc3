#pragma once
// The display's scale. Windows and their contents are drawn at 96 pixels per inch (100 %) and shown at
// the pixels per inch of the monitor they are on: every length times (pixels per inch)/96.
#include <windows.h>

// Sent by Windows 8.1 and later when a window moves to a monitor of another scale; the program is built
// for Vista, whose headers leave it out.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace fw {

// The pixels per inch of the monitor `window` is on: GetDpiForWindow where the system has it (Windows 10
// 1607 and later, looked up at run time since the program also runs on older systems), else the screen's,
// which is then the one scale of every monitor.
int WindowDpi(HWND window);

// A length drawn at 96 dpi, at `dpi`, to the nearest pixel.
inline int ScaleFrom96(int length, int dpi) { return MulDiv(length, dpi, 96); }
// A rectangle drawn at 96 dpi, at `dpi`: each edge is scaled, so that rectangles that meet at 96 dpi
// still meet at any scale.
RECT ScaleFrom96(const RECT& at96, int dpi);

// The window rectangle (from 0, 0) around a client area of `client` at `dpi`: the frame as the system
// draws it at that scale where it can say (AdjustWindowRectExForDpi), else at the screen's.
RECT WindowRectForClient(SIZE client, DWORD style, DWORD exStyle, int dpi);

}  // namespace fw
