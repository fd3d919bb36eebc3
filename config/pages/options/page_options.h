#pragma once
// Page 0 (tab_options): the general options, the autostart choice, the window's place and the levels.
#include <functional>
#include <utility>

#include "config/pages/options/autostart_entry.h"
#include "config/pages/options/page_options_ids.h"
#include "config/pages/common/settings_page.h"

namespace quon::config {

class PageOptions : public SettingsPage {
public:
    explicit PageOptions(PageHost& owner);
    void Fill(const SettingsValues& values) override;
    void Collect(SettingsValues& values) const override;

    // Writes the autostart entry for the ticked box and the chosen place at once, and removes the
    // other places; the place choices and box_reinit follow the box.
    void box_autostartClick();
    void edt_xChange();
    void edt_eChange();
    void edt_aKeyDown(int editId, unsigned virtualKey);
    void img_languageClick();

    // The Startup folders' shortcuts of the autostart choice, read as the dialog is made; a folder the
    // system does not name is no place (an empty path).
    const StartupLinks& Links() const { return links_; }
    void SetLinks(StartupLinks links) { links_ = std::move(links); }
    // Ticks the box and the place where the program is set to start with the system (the later
    // finding wins); the box stays unticked when it is nowhere.
    void ShowAutostart();
    // A second copy of the program leaves the autostart choice alone: the box and the places close.
    void LockAutostart();

    // The autostart entry on the system; tests that are not about it put something else here.
    std::function<AutostartResult(bool on, AutostartPlace chosen, const StartupLinks& links)> applyAutostart;

private:
    void OnInitDialog() override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) override;
    void DrawItem(const DRAWITEMSTRUCT& item);
    void box_disconnectClick();
    void edt_hideChange();
    void box_unitsChange();

    StartupLinks links_;
};

}  // namespace quon::config
