#pragma once
// What a settings page and its parts need from the dialog that holds them: the hint panel, Apply and OK,
// the loading flag, the statistics lock, the caller's interface version, the dialog's message boxes, the
// commands to the main window, the shell, the help and the owner of the file dialogs. The dialog is the
// one host; a test puts a page in a window of its own with a host that records what the page asks.
#include <windows.h>

#include <string>

namespace quon::config {

class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void ShowHint(bool show, int kind, const std::string& text) = 0;
    virtual void EnableApply() = 0;
    // OK and Apply off while a statistics field holds an uncommitted value, on again after it.
    virtual void EnableOkApply(bool on) = 0;
    virtual bool Loading() const = 0;
    virtual int StatisticsLock() const = 0;
    virtual int MainVersion() const = 0;
    // A top-most message box without owner and with an empty caption; returns the button pressed.
    virtual int Box(const std::string& text, unsigned flags) = 0;
    // One WM_COPYDATA command to the main window (the previews of its place and opacity).
    virtual void SendToMainWindow(int code, const std::string& message) = 0;
    // Opens an address (a web page, a mail form) with the shell.
    virtual void OpenAddress(const std::string& address) = 0;
    // Opens a topic of the help file; without the file its download is offered.
    virtual void ShowHelp(int context) = 0;
    // The window that owns the open and save dialogs of a page.
    virtual HWND FileDialogOwner() const = 0;
};

}  // namespace quon::config
