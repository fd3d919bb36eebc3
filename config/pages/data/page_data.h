#pragma once
// Page 3 (tab_data): the statistics with their lock, the accounting period, the plug-in list.
#include <array>
#include <string>
#include <vector>

#include "config/pages/data/data_parts.h"
#include "config/pages/data/page_data_ids.h"
#include "config/pages/common/settings_page.h"

namespace quon::config {

class PageData : public SettingsPage {
public:
    using SettingsPage::SettingsPage;
    void Fill(const SettingsValues& values) override;
    void Collect(SettingsValues& values) const override;

    // The statistics refresh: the counters in the chosen unit.
    void lst_unitsChange() { parts_.statistics.Refresh(); }
    // The lock texts of the statistics group for the lock (visible when it is not 0).
    void ShowLockTexts(int lock) { parts_.statistics.ShowLockTexts(lock); }
    // After a save the counters as written become those the next save compares with.
    void CountersSaved();
    // Before a save: a next-period date the user changed into one that names no day is refused. While it
    // is not saveable the save must not run; the dialog brings the page forward and RefuseNextDate unfolds
    // the date, puts it in focus and has a box say why.
    bool NextDateSaveable() const { return parts_.period.NextDateSaveable(); }
    void RefuseNextDate();
    // Whether a statistics field (sfMonthLimit, sfUpLimit) holds a limit as edited now.
    bool LimitSet(int field) const;
    std::vector<HWND> LinkWindows() const override;

    DataParts& Parts() { return parts_; }
    const DataParts& Parts() const { return parts_; }

private:
    void OnInitDialog() override;
    DataParts parts_{host};
    std::array<std::string, kCounterFields> countersAtOpening_;
};

}  // namespace quon::config
