#include "config/pages/log/page_log.h"

#include "config/pages/common/page_controls.h"

namespace quon::config {

void PageLog::OnInitDialog() {
    // The part takes the page's size at 96 dpi as its template gives it.
    const RECT area = LayoutOf(Handle()).At96(Handle());
    logs_.Create(Handle(), 0, 0, area.right - area.left, area.bottom - area.top);
}

bool PageLog::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) {
    if (msg == WM_SHOWWINDOW && !wp) logs_.StopPlayback();  // another page was chosen
    return SettingsPage::HandleMessage(msg, wp, lp, result);
}

void PageLog::Fill(const SettingsValues& v) { logs_.Fill(v); }

void PageLog::Collect(SettingsValues& v) const { logs_.Collect(v); }

}  // namespace quon::config
