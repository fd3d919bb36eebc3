// How fast the settings dialog opens on the default files, split into its parts: loading the library,
// creating the dialog with its pages and controls, reading the settings into them, the first paint;
// beside them the bare reads of the same keys through the INI layer, measured in the same run. Then 50
// openings of the real library with the handle, GDI, USER and heap figures before and after.
//
// Last, the event-log viewer on a log of 5 MB and of 50 MB, beside a bare read of the same file.
//
// Run: build/wine-run.sh build/bin/settings_bench.exe
//      build/wine-run.sh build/bin/settings_bench.exe --show <page> <ms>   (opens one page for a while)
//      build/wine-run.sh build/bin/settings_bench.exe --viewer             (the viewer's part alone)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/dialog/settings_dialog.h"
#include "config/pages/common/extended_edits.h"
#include "config/settings/read_settings.h"
#include "engine/product.h"
#include "engine/program_files.h"
#include "engine/settings_pages.h"
#include "framework/program_folder.h"
#include "bench/child_process.h"
#include "bench/event_log_sample.h"
#include "tests/resource_probe.h"
#include "tests/support/dialog_windows.h"

namespace {

using CallSettingsFn = bool(int page, int version, const char* state);

double Now() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

std::string LibraryPath() {
    const std::string bin = fw::ProgramFolder();  // ...\build\bin\ .
    const std::string build = bin.substr(0, bin.find_last_of('\\', bin.size() - 2) + 1);
    return build + "program\\" + quon::kSettingsLibrary;
}

// Closes this thread's settings dialog after a delay, as a user pressing Esc would.
UINT g_closeAfterMs = 0;
DWORD g_openedAt = 0;
void CALLBACK CloseDialog(HWND, UINT, UINT_PTR, DWORD) {
    if (GetTickCount() - g_openedAt < g_closeAfterMs) return;
    quon::test::CancelVisibleDialogsOfThisThread();
}

void OpenThroughLibrary(CallSettingsFn* call, int page, UINT closeAfterMs) {
    g_closeAfterMs = closeAfterMs;
    g_openedAt = GetTickCount();
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, &CloseDialog);
    call(page, quon::kInterfaceVersion, "0");
    KillTimer(nullptr, timer);
}

// The statics with a font in one dialog, as an opening makes it.
int LabelsPerDialog() {
    quon::config::ExtendedEdits edits(GetModuleHandleW(nullptr));
    quon::config::Tfrm_quons form(GetModuleHandleW(nullptr));
    form.Create();
    return probe::LabelsIn(form.Handle());
}

struct Parts {
    double load = 0, create = 0, read = 0, paint = 0, destroy = 0, bare = 0;
    double pages[5] = {};  // filling each page's fresh controls from values already read
};

// The whole file as a program reads it, nothing done with it.
double BareRead(const std::string& path) {
    const double start = Now();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(file);
    return Now() - start;
}

// The viewer loaded from data.log in the program folder, as the page's button does, on a dialog shown
// as an opening shows it; the fastest of `rounds`, with the file's bare read measured beside each round.
void TimeViewer(size_t megabytes, int rounds, double& viewer, double& bare, size_t& lines) {
    const std::string path = fw::ProgramFolder() + quon::kEventLogFile;
    const std::string log = bench::EventLogSample(megabytes * 1024 * 1024);
    lines = 0;
    for (char c : log) lines += c == '\n';
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, log.data(), static_cast<DWORD>(log.size()), &written, nullptr);
    CloseHandle(file);
    viewer = bare = 1e9;
    for (int round = 0; round < rounds; ++round) {
        quon::config::ExtendedEdits edits(GetModuleHandleW(nullptr));
        quon::config::Tfrm_quons form(GetModuleHandleW(nullptr));
        form.Create();
        form.FormShow();
        form.SelectPage(quon::pgLog);
        ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
        UpdateWindow(form.Handle());
        bare = std::min(bare, BareRead(path));
        const double start = Now();
        form.tab_log.Logs().LoadViewer();
        UpdateWindow(form.Handle());  // the first lines drawn
        viewer = std::min(viewer, Now() - start);
        form.Destroy();
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    DeleteFileA(path.c_str());
}

void ViewerTimings() {
    double small = 0, large = 0, smallBare = 0, largeBare = 0;
    size_t smallLines = 0, largeLines = 0;
    TimeViewer(5, 3, small, smallBare, smallLines);
    TimeViewer(50, 1, large, largeBare, largeLines);
    std::printf("event-log viewer, loaded and drawn (fastest of 3 and of 1 rounds):\n");
    std::printf("   5 MB (%zu lines): %8.1f ms, bare read %6.1f ms, %.1f times the read\n", smallLines, small * 1000,
                smallBare * 1000, small / smallBare);
    std::printf("  50 MB (%zu lines): %8.1f ms, bare read %6.1f ms, %.1f times the read\n", largeLines, large * 1000,
                largeBare * 1000, large / largeBare);
    std::printf("50 MB / 5 MB: %.1f (a cost that grows with the log alone gives 10); 50 MB within 10 s: %s\n",
                large / small, large <= 10 ? "met" : "NOT met");
}

}  // namespace

// Without a window manager (a bare X display), Wine waits up to 2 s for each hidden or destroyed captioned
// window to be withdrawn; the benchmark asks Wine not to hand its windows to a manager, which takes effect
// when a process starts, and starts again. Elsewhere the key is not read.
bool UnmanagedWindowsAsked() {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\AppDefaults\\settings_bench.exe\\X11 Driver", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return true;
    const bool present = RegQueryValueExW(key, L"Managed", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    if (!present) RegSetValueExW(key, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"N"), 2 * sizeof(wchar_t));
    RegCloseKey(key);
    return present;
}

int RunAgain() {
    return RunAndWait(nullptr, GetCommandLineW(), FALSE);
}

int main(int argc, char** argv) {
    if (!UnmanagedWindowsAsked()) return RunAgain();
    const std::string folder = fw::ProgramFolder();
    DeleteFileA((folder + quon::kSettingsFile).c_str());
    DeleteFileA((folder + quon::kPluginListFile).c_str());
    HMODULE library = LoadLibraryA(LibraryPath().c_str());
    auto* call = library ? reinterpret_cast<CallSettingsFn*>(reinterpret_cast<void*>(GetProcAddress(library, "_callSettings")))
                         : nullptr;
    if (!call) {
        std::printf("%s has no _callSettings\n", LibraryPath().c_str());
        return 2;
    }
    if (argc == 4 && std::string(argv[1]) == "--show") {
        OpenThroughLibrary(call, std::atoi(argv[2]), static_cast<UINT>(std::atoi(argv[3])));
        FreeLibrary(library);
        return 0;
    }
    FreeLibrary(library);
    if (argc == 2 && std::string(argv[1]) == "--viewer") {
        ViewerTimings();
        return 0;
    }
    // The main program keeps rasapi32 loaded while it runs (it polls through it), so the list of
    // connections the dialog asks it for costs no load here either.
    LoadLibraryA("rasapi32");

    // The parts, from the library's code linked into this program (its templates are resources here).
    // Half the rounds time ReadSettings whole and, beside it on the same fresh dialog, the bare reads
    // through the very function ReadSettings reads with (first one, then the other, alternately, so that
    // neither has the other's warm caches to itself); the other half times the pages' fills.
    const int kRounds = 40;
    Parts sum;  // the fastest round of each part: the least disturbed by other work on the machine
    for (double* part : {&sum.load, &sum.create, &sum.read, &sum.paint, &sum.destroy, &sum.bare, &sum.pages[0],
                         &sum.pages[1], &sum.pages[2], &sum.pages[3], &sum.pages[4]})
        *part = 1e9;
    auto keep = [](double& best, double t) { best = t < best ? t : best; };
    for (int round = 0; round < kRounds; ++round) {
        double t = Now();
        HMODULE loaded = LoadLibraryA(LibraryPath().c_str());
        FreeLibrary(loaded);
        keep(sum.load, Now() - t);

        t = Now();
        quon::config::ExtendedEdits edits(GetModuleHandleW(nullptr));  // the fields' classes, as an opening does
        quon::config::Tfrm_quons form(GetModuleHandleW(nullptr));
        form.Create();
        keep(sum.create, Now() - t);
        form.isLoading = true;
        auto bareReads = [&] {
            const double start = Now();
            (void)quon::config::ReadProgramFolderSettings();
            keep(sum.bare, Now() - start);
        };
        if (round % 2 == 0) {
            if (round % 4 == 0) bareReads();
            t = Now();
            form.ReadSettings();
            keep(sum.read, Now() - t);
            if (round % 4 == 2) bareReads();
        } else {  // what ReadSettings does after the reads, page by page, into the fresh controls
            const quon::config::SettingsValues values = quon::config::ReadProgramFolderSettings();
            quon::config::SettingsPage* pages[5] = {&form.tab_options, &form.tab_interface, &form.tab_events,
                                                     &form.tab_data, &form.tab_log};
            for (int p = 0; p < 5; ++p) {
                t = Now();
                pages[p]->Fill(values);
                keep(sum.pages[p], Now() - t);
            }
        }
        form.isLoading = false;
        t = Now();
        ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        keep(sum.paint, Now() - t);
        t = Now();
        form.Destroy();
        MSG msg;  // what the closed dialog left in the queue
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        keep(sum.destroy, Now() - t);
    }
    auto ms = [&](double s) { return s * 1000; };
    std::printf("opening on the default files, fastest of %d rounds (ReadSettings, the bare reads and the fills: "
                "of %d each):\n", kRounds, kRounds / 2);
    std::printf("  load + free config.dll       %7.2f ms\n", ms(sum.load));
    std::printf("  create dialog and controls   %7.2f ms\n", ms(sum.create));
    std::printf("  ReadSettings                 %7.2f ms\n", ms(sum.read));
    std::printf("  first paint                  %7.2f ms\n", ms(sum.paint));
    std::printf("  (of which filling the pages: options %.2f, appearance %.2f, events %.2f, data %.2f, log %.2f ms)\n",
                ms(sum.pages[0]), ms(sum.pages[1]), ms(sum.pages[2]), ms(sum.pages[3]), ms(sum.pages[4]));
    std::printf("  whole opening                %7.2f ms\n", ms(sum.load + sum.create + sum.read + sum.paint));
    std::printf("  bare reads of the same keys  %7.2f ms\n", ms(sum.bare));
    std::printf("  once closed: destroy dialog  %7.2f ms\n", ms(sum.destroy));
    std::printf("ReadSettings / bare reads: %.2f (goal <= 2: %s)\n", sum.read / sum.bare,
                sum.read <= 2 * sum.bare ? "met" : "NOT met");

    // Growth over 50 openings of the real library, each loaded, opened, closed and freed.
    for (int i = 0; i < 8; ++i) {  // a first opening of each page settles what the process keeps once
        HMODULE warm = LoadLibraryA(LibraryPath().c_str());
        OpenThroughLibrary(reinterpret_cast<CallSettingsFn*>(reinterpret_cast<void*>(GetProcAddress(warm, "_callSettings"))), i, 0);
        FreeLibrary(warm);
    }
    const long long keptPerLabel = probe::BytesKeptPerLabel();
    const int labels = LabelsPerDialog();
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    std::printf("the system's static control keeps %lld bytes per label destroyed; a dialog has %d labels\n",
                keptPerLabel, labels);
    // `dialogs`: how many dialogs were made and destroyed, whose labels the system keeps a block of.
    auto report = [&](const char* what, const probe::Resources& before, const probe::Resources& after, int dialogs) {
        const long long keptBySystem = keptPerLabel * labels * dialogs;
        std::printf("%-34s kernel handles %lld -> %lld, GDI objects %lld -> %lld, USER objects %lld -> %lld, "
                    "heap in use %lld -> %lld (of it the system's labels %lld)\n",
                    what, before.handlesInUse, after.handlesInUse, before.gdiInUse, after.gdiInUse, before.userInUse,
                    after.userInUse, before.heapBytes, after.heapBytes, keptBySystem);
        return after.handlesInUse > before.handlesInUse || after.gdiInUse > before.gdiInUse ||
               after.userInUse > before.userInUse || after.heapBytes - keptBySystem > before.heapBytes + 64 * 1024;
    };
    // The library's own load and unload, without opening the dialog.
    probe::Resources before = probe::Measure();
    for (int i = 0; i < 50; ++i) FreeLibrary(LoadLibraryA(LibraryPath().c_str()));
    const bool loadGrew = report("50 loads and frees:", before, probe::Measure(), 0);
    // Both: the library loaded, opened, closed and freed, as the main program does.
    std::vector<double> openings;  // each from the load to the free
    openings.reserve(50);
    before = probe::Measure();
    for (int i = 0; i < 50; ++i) {
        const double start = Now();
        HMODULE lib = LoadLibraryA(LibraryPath().c_str());
        OpenThroughLibrary(reinterpret_cast<CallSettingsFn*>(reinterpret_cast<void*>(GetProcAddress(lib, "_callSettings"))), i % 8, 0);
        FreeLibrary(lib);
        openings.push_back(Now() - start);
    }
    const bool openingsGrew = report("50 openings of the library:", before, probe::Measure(), 50);
    // The dialog's code in this program, without loading the library.
    before = probe::Measure();
    for (int i = 0; i < 50; ++i) {
        {
            quon::config::ExtendedEdits edits(GetModuleHandleW(nullptr));  // the fields' classes, as an opening does
            quon::config::Tfrm_quons form(GetModuleHandleW(nullptr));
            form.Create();
            form.FormShow();
        }
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    report("50 dialogs without the library:", before, probe::Measure(), 50);  // windows never shown: for comparison
    // The mean is what 50 clicks cost; the fastest compares with the parts above, each the fastest of its rounds.
    double total = 0;
    for (double t : openings) total += t;
    std::sort(openings.begin(), openings.end());
    std::printf("one opening, open to closed: %.1f ms (median %.1f, fastest %.1f; the parts' fastest, loaded to "
                "destroyed: %.1f)\n",
                ms(total / static_cast<double>(openings.size())), ms(openings[openings.size() / 2]), ms(openings.front()),
                ms(sum.load + sum.create + sum.read + sum.paint + sum.destroy));
    std::printf("growth beyond the system's labels: loads %s, openings %s\n", loadGrew ? "FOUND" : "none",
                openingsGrew ? "FOUND" : "none");
    ViewerTimings();
    return 0;
}
