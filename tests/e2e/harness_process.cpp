// The rig's processes and windows: starting the program, finding its window and message boxes, ending it.
#include <windows.h>

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/support/dialog_windows.h"

namespace rig {
namespace {

// Calls act for every process whose program file begins with prefix (compared without letter case),
// with a handle that may terminate it and wait for it.
void ForEachProcessIn(const std::wstring& prefix, const std::function<void(HANDLE, DWORD pid, const wchar_t*)>& act) {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return;
    PROCESSENTRY32W pe{};
    pe.dwSize = sizeof pe;
    for (BOOL more = Process32FirstW(snap, &pe); more; more = Process32NextW(snap, &pe)) {
        HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE,
                               pe.th32ProcessID);
        if (!h) continue;
        wchar_t image[MAX_PATH * 4] = {};
        DWORD size = static_cast<DWORD>(std::size(image));
        if (QueryFullProcessImageNameW(h, 0, image, &size) && _wcsnicmp(image, prefix.c_str(), prefix.size()) == 0)
            act(h, pe.th32ProcessID, image);
        CloseHandle(h);
    }
    CloseHandle(snap);
}

// This process's environment block with the given NAME=value settings in place of what it holds of them.
std::wstring EnvironmentWith(const std::vector<std::wstring>& settings) {
    std::wstring block;
    wchar_t* own = GetEnvironmentStringsW();
    for (const wchar_t* v = own; *v; v += wcslen(v) + 1) {
        const std::wstring variable(v);
        const bool replaced = std::any_of(settings.begin(), settings.end(), [&](const std::wstring& s) {
            const size_t name = s.find(L'=') + 1;
            return _wcsnicmp(variable.c_str(), s.c_str(), name) == 0;
        });
        if (!replaced) block += variable + L'\0';
    }
    FreeEnvironmentStringsW(own);
    for (const std::wstring& s : settings) block += s + L'\0';
    return block + L'\0';
}

}  // namespace

void EndProcessesIn(const std::wstring& folder) {
    ForEachProcessIn(folder, [](HANDLE h, DWORD, const wchar_t*) {
        TerminateProcess(h, 99);
        WaitForSingleObject(h, 5000);
    });
}

std::vector<DWORD> ProcessesOf(const std::wstring& exe) {
    std::vector<DWORD> pids;
    ForEachProcessIn(exe, [&](HANDLE, DWORD pid, const wchar_t* image) {
        if (_wcsicmp(image, exe.c_str()) == 0) pids.push_back(pid);
    });
    return pids;
}

TestFolder::~TestFolder() { EndProcessesIn(path_); }

WindowState ReadWindow(HWND window) {
    WindowState s;
    if (!window || !IsWindow(window)) return s;
    s.exists = true;
    GetWindowRect(window, &s.rect);
    s.visible = IsWindowVisible(window) != FALSE;
    s.exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    return s;
}

Program::Program(const TestFolder& folder, const std::wstring& arguments, const std::wstring& exeName) {
    const std::wstring exe = folder.Path() + exeName;
    std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    PreferNativeRas(exeName);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // Wine now and then refuses a process start with ERROR_INTERNAL_ERROR while many seats start programs
    // at once; that is the emulator's hiccup, not the program's, so such a start is tried again.
    BOOL started = FALSE;
    DWORD error = 0;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt > 0) Sleep(300);
        started = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 folder.Path().c_str(), &si, &pi);
        error = started ? 0 : GetLastError();
        if (!started && error != ERROR_INTERNAL_ERROR) break;
    }
    if (!started) {
        ADD_FAILURE() << "CreateProcessW failed: " << error;
        return;
    }
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
}

Program::Program(const TestFolder& folder, WallClockMoved moved) {
    const std::wstring exe = folder.Path() + L"quonmain.exe";
    PreferNativeRas(L"quonmain.exe");
    // Wine runs a Unix program named to CreateProcessW as it is, with the given environment block as its
    // environment: the wrapper joins this seat and preloads libfaketime for the meter alone. Such a start
    // gives no handle of the Wine process it leads to, so the meter is found by its program file.
    const std::vector<DWORD> before = ProcessesOf(exe);
    const std::wstring wrapper = BuildFolder() + L"wine-run.sh";
    std::wstring commandLine = L"\"" + wrapper + L"\" \"" + exe + L"\"";
    std::wstring environment = EnvironmentWith(
        {L"QUON_WINE_SEAT=inherit", L"QUON_WINE_CLOCK=" + std::wstring(moved.seconds < 0 ? L"" : L"+") +
                                        std::to_wstring(moved.seconds) + L"s"});
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(wrapper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        environment.data(), folder.Path().c_str(), &si, &pi)) {
        ADD_FAILURE() << "the wrapper did not start: " << GetLastError();
        return;
    }
    if (pi.hThread) CloseHandle(pi.hThread);
    if (pi.hProcess) CloseHandle(pi.hProcess);
    WaitUntil(
        [&] {
            for (DWORD pid : ProcessesOf(exe)) {
                if (std::find(before.begin(), before.end(), pid) != before.end()) continue;
                process_ = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
                if (process_) pid_ = pid;
                return process_ != nullptr;
            }
            return false;
        },
        20000);
    if (!process_) ADD_FAILURE() << "the meter with its clock moved did not start";
}

Program::~Program() {
    Terminate();
    if (process_) CloseHandle(process_);
}

bool Program::Running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

void Program::Terminate() {
    if (!Running()) return;
    TerminateProcess(process_, 99);
    WaitForSingleObject(process_, 5000);
}

HWND Program::MainWindow() const {
    for (HWND w = FindWindowExW(nullptr, nullptr, L"Tfrm_quonm", nullptr); w;
         w = FindWindowExW(nullptr, w, L"Tfrm_quonm", nullptr))
        if (quon::test::WindowProcess(w) == pid_) return w;
    return nullptr;
}

HWND Program::WaitForWindow(DWORD timeoutMs) const {
    HWND found = nullptr;
    WaitUntil([&] { return (found = MainWindow()) != nullptr || !Running(); }, timeoutMs);
    return found;
}

std::vector<quon::test::MessageBoxInfo> Program::MessageBoxes() const { return quon::test::MessageBoxesOf(pid_); }

std::optional<quon::test::MessageBoxInfo> Program::WaitForBox(DWORD timeoutMs, const std::string& needle) const {
    std::optional<quon::test::MessageBoxInfo> found;
    WaitUntil(
        [&] {
            for (const quon::test::MessageBoxInfo& b : MessageBoxes())
                if (!b.text.empty() && b.text.find(needle) != std::string::npos) {
                    found = b;
                    return true;
                }
            return !Running();
        },
        timeoutMs);
    return found;
}

std::optional<DWORD> Program::WaitForExit(DWORD timeoutMs) const {
    if (!process_) return std::nullopt;
    bool ended = WaitUntil([&] { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }, timeoutMs);
    if (!ended) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

}  // namespace rig
