// A plug-in module for the tests: records its settings calls; QUON_STUB_PLUGIN "fault" faults inside,
// "window" keeps a settings window (class TStubPluginSettings) open until it is closed, in a loop of its
// own that takes a quit message of the host and ends, as the modal forms of other frameworks do.
#include "../common/stub_record.h"

STUB_DLLMAIN

extern "C" __declspec(dllexport) void _getSettings(int version, const char* caller) {
    stub::Record("settings|" + std::to_string(version) + "|" + (caller ? caller : "(null)"));
    const std::string mode = stub::Mode("QUON_STUB_PLUGIN");
    if (mode == "fault") stub::Fault();
    if (mode == "window") {
        stub::RunWindowUntilClosed(L"TStubPluginSettings", DefWindowProcW, stub::QuitMessage::Taken);
        stub::Record("closed");
    }
}
