// Creation of the main window: everything from reading the first options to the first tick's delay.
#include <windows.h>

#include <ras.h>
#include <raserror.h>

#include <vector>

#include "engine/event_log_format.h"
#include "engine/item_list.h"
#include "engine/plugin_list.h"
#include "engine/program_files.h"
#include "engine/ras_entry_names.h"
#include "engine/settings_file.h"
#include "framework/application.h"
#include "framework/library.h"
#include "framework/message_box.h"
#include "framework/program_folder.h"
#include "framework/text.h"
#include "mainwindow/main_form.h"

namespace quon {
namespace {

// Runs one step and swallows any exception it throws. A failed optional step, such as an
// unreadable settings file, then leaves the earlier values in place.
template <class F>
void Silently(F&& step) {
    try { step(); } catch (...) {}
}

// The check only loads user32 and looks up the function by name. The void() signature is used for
// nothing but the null test.
bool LayeredWindowsAvailable() {
    fw::Library user32("user32");
    return user32.Proc<void()>("SetLayeredWindowAttributes") != nullptr;
}

}  // namespace

void Tfrm_quonm::FormCreate() {
    // 1. Top-most unless the user wants the meter on the desktop level.
    Silently([&] {
        fw::IniFile ini(SettingsPath());
        // If the file cannot be read, topMost keeps the value it had before.
        if (keys::Read(ini, keys::kNotOnTop) != 0) topMost = false;
    });
    if (topMost) SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // 2. The window is drawn through the layered-window service.
    if (LayeredWindowsAvailable()) {
        // The tool-window style is added only for the top-most window, which keeps it off the
        // taskbar.
        LONG_PTR ex = GetWindowLongPtrW(Handle(), GWL_EXSTYLE) | WS_EX_LAYERED;
        if (topMost) ex |= WS_EX_TOOLWINDOW;
        SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ex);
    } else {
        fw::ShowBox("программе требуется интегрированная в систему прозрачность\nт.е. операционная система "
                    "Windows 2000, Windows XP и выше…",
                    0);
        fw::Application::Terminate();
    }

    // 3. Without its settings the meter does not start measuring.
    if (LoadSettings()) {
        // 4.
        WriteEventLog(elStart, "Start");
        // 5.
        SetTrayIcon(TraySlot::Offline);
        SetTrayHint(kProductName);
        {
            // 6. One file object for the start-of-day steps.
            fw::IniFile ini(SettingsPath());
            // 7. Auto-restart mode: started by the autostart entry with re-initialisation on.
            if (firstArg_ == "/auto" && keys::Read(ini, keys::kAutoRestart) != 0) {
                // Auto-restart mode stops the polling and first-tick timers and starts tmr_auto.
                // It also disables show, hide, hang-up, the popup menu and double-click, so
                // nothing the user does interferes before tmr_autoTimer restarts the program.
                tmr_get.SetEnabled(false);
                tmr_offset.SetEnabled(false);
                autoRestartMode = true;
                tmr_auto.SetEnabled(true);
                sub_show->enabled = false;
                sub_hide->enabled = false;
                sub_hangup->enabled = false;
                mnu_popup.autoPopup = false;
                doubleClickEnabled = false;
            }
            // 8.-12. Recovery, new day, new month, the stamp of this start.
            if (!autoRestartMode) RunStartOfDay(ini);
            // 13.
            if (keys::Read(ini, keys::kShowAtStart) != 0) sub_showClick(ShowRequest::OnItsOwn);
        }  // 14.
        // 15. The counters the start-of-day steps wrote are now read back.
        LoadSettings();
        // 16.
        tmr_offset.SetEnabled(true);
    }
    // 17.-22.
    DrawSkin(true);
    // The window is hidden even when the settings failed to load.
    fw::Application::HideWindow();
    RunPlugins(peStart);
    if (opt.pluginsOn) BuildPluginSettingsMenu();
    BuildDialUpMenu();
    // Connect is visible only when BuildDialUpMenu enabled it, which happens only when dial-up
    // entries were found.
    sub_connect->visible = sub_connect->enabled;
    sub_separator_6->visible = sub_connect->visible;
}

// Fires once, as the delay before the first tick. It then hands over to tmr_get and runs the first
// tick at once, without waiting a full get interval.
void Tfrm_quonm::tmr_offsetTimer() {
    tmr_get.SetEnabled(true);
    tmr_offset.SetEnabled(false);
    tmr_getTimer();
}

void Tfrm_quonm::tmr_autoTimer() {
    // One attempt: a restart that fails leaves the program running as it is.
    tmr_auto.SetEnabled(false);
    // The window is brought forward before the restart is attempted.
    SetForegroundWindow(Handle());
    BringWindowToTop(Handle());
    sub_restartClick();
}

void Tfrm_quonm::BuildPluginSettingsMenu() {
    Silently([&] {
        fw::IniFile list(fw::ProgramFolder() + kPluginListFile);
        // Entries are numbered from 1, and the loop stops at the first missing number.
        for (int64_t i = 1; ListHasEntry(list, keys::kPluginListSection, i); ++i) {
            const std::string key = ItemKey(i);
            // The list value becomes the menu caption, and the item's data keeps a copy of it.
            fw::MenuItem* item = sub_plugins->Add("", list.ReadString(keys::kPluginListSection, key, ""));
            item->data = item->caption;
            // The same value names the section that holds the plugin's enabled flag. A missing
            // entry falls back to kItemMissing, and the flag defaults to 1, which shows a check.
            const std::string section = list.ReadString(keys::kPluginListSection, key, keys::kItemMissing);
            item->imageIndex = list.ReadInteger(section.c_str(), keys::kPluginEnabled, 1) != 0 ? fw::kCheckImage
                                                                                      : fw::kUncheckImage;
            item->onClick = [this](fw::MenuItem& clicked) { sub_pluginsClick(clicked); };
            // The plugins submenu and its separator appear only once at least one entry exists.
            sub_plugins->visible = true;
            sub_separator_4->visible = true;
        }
    });
}

// Any failure, including a missing rasapi32 or a missing RasEnumEntriesA, lands in the catch and
// leaves connect disabled.
void Tfrm_quonm::BuildDialUpMenu() {
    try {
        fw::Library ras("rasapi32");
        auto enumEntries = ras.Proc<RasEnumEntriesFn>("RasEnumEntriesA");
        auto errorString = ras.Proc<decltype(RasGetErrorStringA)>("RasGetErrorStringA");
        if (!enumEntries) throw std::runtime_error("no RasEnumEntriesA");

        const RasEntryNames list = ListRasEntryNames(enumEntries);
        // An error is shown only when the enumeration's second call failed. The buffer is
        // terminated by hand, whether or not RasGetErrorStringA was found.
        if (list.result != 0 && list.secondCall) {
            char text[256] = {};
            if (errorString) errorString(list.result, text, sizeof text);
            text[sizeof text - 1] = '\0';
            fw::ShowMessage(text);
        }
        for (const std::string& entry : list.names) {
            fw::MenuItem* item = sub_connect->Add("", entry,
                                                  [this](fw::MenuItem& clicked) { sub_connectClick(clicked); });
            item->data = entry;
        }
        // Connect is enabled exactly when at least one entry name was listed.
        sub_connect->enabled = !list.names.empty();
    } catch (...) {
        sub_connect->enabled = false;
    }
}

}  // namespace quon
