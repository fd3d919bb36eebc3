/*
 * Keeps a hidden tool window as the application's handle, with a global title and a termination
 * flag. Initialize must run before Handle gives a window. Run pumps messages until Terminate.
 */
#include "framework/application.h"

namespace fw {
namespace {
HWND g_handle = nullptr;
std::string g_title;
bool g_terminated = false;
}  // namespace

void Application::Initialize() {
    // A second call does nothing, so the class and window are created once.
    if (g_handle) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TQuonApplication";
    wc.hIcon = Icon(false);
    wc.hIconSm = Icon(true);
    RegisterClassExW(&wc);
    g_handle = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               wc.hInstance, nullptr);
}

HICON Application::Icon(bool small) {
    // LR_SHARED icons are system-managed and not destroyed here.
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"APPICON", IMAGE_ICON,
                                         GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON),
                                         GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON), LR_SHARED));
}

HWND Application::Handle() { return g_handle; }
const std::string& Application::Title() { return g_title; }
void Application::SetTitle(std::string title) { g_title = std::move(title); }

void Application::Terminate() {
    g_terminated = true;
    PostQuitMessage(0);
}

// After Terminate, this posts WM_QUIT again, so a loop running after the first one was taken also
// ends.
void Application::PassOnQuit() {
    if (g_terminated) PostQuitMessage(0);
}

int Application::Run() {
    MSG msg;
    // The loop stops on the flag, on WM_QUIT, or on a GetMessageW error, and Run still returns 0.
    while (!g_terminated && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace fw
