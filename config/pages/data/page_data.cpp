#include "config/pages/data/page_data.h"

#include "config/dialog/settings_dialog.h"
#include "engine/settings_pages.h"

namespace quon::config {

void PageData::OnInitDialog() {
    RECT area;
    GetClientRect(Handle(), &area);
    parts_.Create(Handle(), 0, 0, area.right, area.bottom);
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
