/*
 * Lays the data page's parts over the whole template area and keeps the counters as they were when
 * the page was filled. Collect writes those opening counters back alongside the edited values.
 * CountersSaved replaces them with the counters just written.
 */
#include "config/pages/data/page_data.h"

#include "config/pages/common/page_controls.h"

namespace quon::config {

void PageData::OnInitDialog() {
    // The parts take the page's size at 96 dpi as its template gives it.
    const RECT area = LayoutOf(Handle()).At96(Handle());
    // Gives the parts the page's full area at 96 dpi.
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

void PageData::RefuseNextDate() {
    // The date field sits in the folding period group, so the group is unfolded before the field
    // can take focus.
    if (!parts_.Expanded()) parts_.ToggleExpanded();
    parts_.period.RefuseNextDate();
}

// raw is indexed from 0 and fields from 1; any text other than "0" counts as a limit that is set.
bool PageData::LimitSet(int field) const { return parts_.statistics.Editor().raw[field - 1] != "0"; }

std::vector<HWND> PageData::LinkWindows() const {
    std::vector<HWND> links;
    const HWND statistics = parts_.statistics.Handle();
    for (int field = 1; field <= kStatFieldCount; ++field)
        links.push_back(GetDlgItem(statistics, StatisticsPart::PlusId(field)));
    return links;
}

void PageData::CountersSaved() {
    SettingsValues saved;
    parts_.statistics.Collect(saved);
    countersAtOpening_ = saved.counters;
}

}  // namespace quon::config
