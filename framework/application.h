#pragma once
// The process-wide application object: its title, a hidden owner window (so no window of the program
// gets a taskbar button), the message loop and Terminate.
#include <windows.h>

#include <string>

namespace fw {

class Application {
public:
    static void Initialize();
    static HWND Handle();  // the hidden owner window
    static const std::string& Title();
    static void SetTitle(std::string title);
    // The loop ends at its next turn, also when a message loop of another module, run inside one of
    // this program's handlers, took the quit message: the loop looks at the ended state itself.
    static void Terminate();
    static int Run();  // the message loop; returns the exit code
    // After a call that may have run a message loop of its own: when the application ended meanwhile,
    // the quit message is posted again, so that the loops still running around the call end as well.
    static void PassOnQuit();
    static void HideWindow() { ShowWindow(Handle(), SW_HIDE); }
    // The program's own icon (resource "APPICON") at the large or the small system size, for window
    // classes; null in a module without it. Shared: never destroyed.
    static HICON Icon(bool small);
};

}  // namespace fw
