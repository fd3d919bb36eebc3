// FormShow: what the dialog does as it appears, the reading of every setting into the controls among it.
#include <windows.h>

#include "config/settings/read_settings.h"
#include "config/dialog/settings_dialog.h"

namespace quon::config {

void Tfrm_quons::ReadSettings() {
    const SettingsValues values = ReadProgramFolderSettings();
    fillingPages_ = true;
    try {
        tab_options.Fill(values);
        tab_interface.Fill(values);
        tab_events.Fill(values);
        tab_data.Fill(values);
        tab_log.Fill(values);
    } catch (...) {
        fillingPages_ = false;
        throw;
    }
    fillingPages_ = false;
    Enable(IDC_BTN_APPLY, false);
}

void Tfrm_quons::FormShow() {
    SetText(IDC_TXT_MODULE, std::string("ID:") + kModuleVersion);
    tab_info.ShowVersion(mainVersion);

    tab_options.ShowAutostart();  // ticking sends no click: nothing runs before the loading flag is up
    isLoading = true;
    try {
        ReadSettings();
    } catch (...) {
        isLoading = false;
        throw;
    }
    isLoading = false;

    if (firstArgument() == "/instance") {
        tab_options.LockAutostart();
    } else {
        try {
            tab_options.box_autostartClick();
        } catch (...) {
        }
    }
    tab_data.ShowLockTexts(StatisticsLock());
}

}  // namespace quon::config
