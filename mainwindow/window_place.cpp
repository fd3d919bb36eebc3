// Placing the main window so that the whole face shows on the monitor it lands on.
#include "engine/window_on_screen.h"
#include "mainwindow/main_form.h"

namespace quon {

void Tfrm_quonm::PlaceWholeOnScreen(POINT topLeft) {
    const SIZE face = FaceSize();
    RECT landing{topLeft.x, topLeft.y, topLeft.x + face.cx, topLeft.y + face.cy};
    // The monitor's whole area, the taskbar's part included: a stored place may lie over the taskbar, as
    // the default place does at 100 %.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromRect(&landing, MONITOR_DEFAULTTONEAREST), &monitor))
        SetRect(&monitor.rcMonitor, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const RECT& m = monitor.rcMonitor;
    const ScreenPoint at = WholeOnMonitor(ScreenBox{m.left, m.top, m.right, m.bottom}, ScreenPoint{topLeft.x, topLeft.y},
                                          face.cx, face.cy);
    SetWindowPos(Handle(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quon
