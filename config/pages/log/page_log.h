#pragma once
// Page 4 (tab_log): the log options, the event-log viewer and the activity-log playback.
#include <functional>
#include <utility>

#include "config/pages/log/log_part.h"
#include "config/pages/log/page_log_ids.h"
#include "config/pages/common/settings_page.h"

namespace quon::config {

class PageLog : public SettingsPage {
public:
    using SettingsPage::SettingsPage;
    void Fill(const SettingsValues& values) override;
    void Collect(SettingsValues& values) const override;

    LogPart& Logs() { return logs_; }
    // The balances in the viewer follow the limits as another page holds them: whether the monthly and
    // the upload limits are set.
    void FollowLimits(std::function<bool()> receivedLimitSet, std::function<bool()> sentLimitSet) {
        logs_.receivedLimitSet = std::move(receivedLimitSet);
        logs_.sentLimitSet = std::move(sentLimitSet);
    }

private:
    void OnInitDialog() override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) override;
    LogPart logs_{host};
};

}  // namespace quon::config
