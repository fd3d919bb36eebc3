#include "config/pages/log/page_log.h"

#include "config/dialog/settings_dialog.h"
#include "config/pages/common/page_controls.h"

namespace quon::config {

void PageLog::OnInitDialog() {
    // The part takes the page's size at 96 dpi as its template gives it.
    const RECT area = LayoutOf(Handle()).At96(Handle());
    logs_.Create(Handle(), 0, 0, area.right - area.left, area.bottom - area.top);
    // The balances in the viewer follow the limits of the statistics page.
    logs_.receivedLimitSet = [this] { return form.tab_data.Parts().statistics.Editor().raw[sfMonthLimit - 1] != "0"; };
    logs_.sentLimitSet = [this] { return form.tab_data.Parts().statistics.Editor().raw[sfUpLimit - 1] != "0"; };
}

bool PageLog::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) {
    if (msg == WM_SHOWWINDOW && !wp) logs_.StopPlayback();  // another page was chosen
    return SettingsPage::HandleMessage(msg, wp, lp, result);
}

void PageLog::Fill(const SettingsValues& v) { logs_.Fill(v); }

void PageLog::Collect(SettingsValues& v) const { logs_.Collect(v); }

}  // namespace quon::config
