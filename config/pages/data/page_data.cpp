#include "config/pages/data/page_data.h"

#include "config/dialog/settings_dialog.h"
#include "config/pages/common/page_controls.h"
#include "engine/settings_pages.h"

namespace quon::config {

void PageData::OnInitDialog() {
    // The parts take the page's size at 96 dpi as its template gives it.
    const RECT area = LayoutOf(Handle()).At96(Handle());
    parts_.Create(Handle(), 0, 0, area.right - area.left, area.bottom - area.top);
}

void PageData::Fill(const SettingsValues& v) {
    countersAtOpening_ = v.countersAtOpening;
    parts_.Fill(v);
}

void PageData::Collect(SettingsValues& v) const {
    parts_.Collect(v);
    v.countersAtOpening = countersAtOpening_;
}

bool PageData::RefusesNextDate() {
    if (parts_.period.NextDateSaveable()) return false;
    form.SelectPage(pgData);
    if (!parts_.Expanded()) parts_.ToggleExpanded();
    parts_.period.RefuseNextDate();
    return true;
}

void PageData::CountersSaved() {
    SettingsValues saved;
    parts_.statistics.Collect(saved);
    countersAtOpening_ = saved.counters;
}

}  // namespace quon::config
