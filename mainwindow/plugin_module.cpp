/*
 * Loads the module found under the plug-in folder of the given folder and, if it exports
 * _doExecute, calls that export with the interface version and the event inside a fault guard. The
 * result says whether the export was missing, faulted or ran; a module that cannot be loaded also
 * counts as having no entry.
 */
#include "mainwindow/plugin_module.h"

#include <windows.h>

#include "framework/application.h"
#include "framework/fault_guard.h"
#include "framework/library.h"
#include "framework/text.h"
#include "mainwindow/main_form.h"

namespace quon {

ModuleCall RunPluginModule(const std::string& folder, const std::string& file, int event, bool freeAfter) {
    const std::wstring path = fw::Widen(folder + kPluginFolder + file);
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) return ModuleCall::NoEntry;
    using DoExecute = void __cdecl(int version, int event);
    DoExecute* doExecute = fw::Library::ProcOf<DoExecute>(module, "_doExecute");
    ModuleCall result = ModuleCall::NoEntry;
    if (doExecute) {
        fw::FaultResult run = fw::RunGuarded([&] { doExecute(kInterfaceVersion, event); });
        result = run.faulted ? ModuleCall::Faulted : ModuleCall::Called;
    }
    // With freeAfter false the module stays loaded, and its handle is not handed back to the
    // caller.
    if (freeAfter) FreeLibrary(module);
    // A module's window may have taken the quit message of a quit chosen meanwhile.
    fw::Application::PassOnQuit();
    return result;
}

}  // namespace quon
