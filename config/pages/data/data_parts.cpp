/*
 * Stacks the statistics, period and plug-in parts on the data page, with the plug-in part taking
 * whatever height is left. Create builds all three and starts the period folded. It also connects
 * the period's expander and the plug-ins' restore button to ToggleExpanded, and the plug-ins
 * option to the expander's enabled state. Place moves the two lower parts for a given period
 * height; ToggleExpanded calls it frame by frame to animate folding and unfolding. Fill and
 * Collect pass through to the three parts in order.
 */
#include "config/pages/data/data_parts.h"

#include "config/pages/common/page_controls.h"

namespace quon::config {
namespace {

// All heights are at 96 dpi: the period part is 35 folded and 95 unfolded, which is its group
// box's full height.
constexpr int kStatisticsHeight = 180, kGap = 2, kFolded = 35, kUnfolded = 95;

}  // namespace

bool DataParts::Create(HWND parent, int x, int y, int w, int h) {
    x_ = x, y_ = y, w_ = w, h_ = h;
    const int periodTop = y + kStatisticsHeight + kGap;
    // The period part is created tall enough to hold its whole group, and the plug-ins start below
    // the folded height. For example, with h=400 the plug-ins start at y+219 and are
    // 400-180-35-4=181 high, ending at y+400.
    if (!statistics.Create(parent, x, y, w, kStatisticsHeight) || !period.Create(parent, x, periodTop, w, kUnfolded) ||
        !plugins.Create(parent, x, periodTop + kFolded + kGap, w, h - kStatisticsHeight - kFolded - 2 * kGap))
        return false;
    // Starts folded, and stretches the plug-ins down to y_+h_.
    Place(kFolded);
    period.onExpanderClick = [this] { ToggleExpanded(); };
    plugins.onRestore = [this] { ToggleExpanded(); };
    // The expander can be used only while the plug-ins option is on.
    plugins.onPluginsOption = [this](bool on) { period.EnableExpander(on); };
    return true;
}

void DataParts::Place(int periodHeight) {
    const int periodTop = y_ + kStatisticsHeight + kGap;
    const int pluginsTop = periodTop + periodHeight + kGap;
    fw::ScaledLayout& layout = LayoutOf(period.Handle());
    layout.Place(period.Handle(), {x_, periodTop, x_ + w_, periodTop + periodHeight});
    layout.Place(plugins.Handle(), {x_, pluginsTop, x_ + w_, y_ + h_});
    // RDW_UPDATENOW paints both parts at once, so each frame is visible before the Sleep that
    // follows.
    RedrawWindow(period.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RedrawWindow(plugins.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void DataParts::ToggleExpanded() {
    HWND button = period.Expander();
    // The button is blanked and disabled while the frames run, so a second click cannot start
    // another toggle in the middle.
    SetWindowTextW(button, L"");
    EnableWindow(button, FALSE);
    if (expanded_) {
        // When folding, the inner controls are hidden first, so they are not clipped as the part
        // shrinks.
        period.SetExpanded(false);
        plugins.ShowList(false);
        ShowWindow(GetDlgItem(plugins.Handle(), PluginsPart::idRestore), SW_HIDE);
        // Heights 95, 90, ..., 35 give 13 frames of about 10 ms each; unfolding runs the same 13
        // in reverse.
        for (int h = kUnfolded; h >= kFolded; h -= 5) {
            Place(h);
            Sleep(10);
        }
        plugins.ShowList(true);
    } else {
        plugins.ShowList(false);
        ShowWindow(GetDlgItem(plugins.Handle(), PluginsPart::idRestore), SW_HIDE);
        for (int h = kFolded; h <= kUnfolded; h += 5) {
            Place(h);
            Sleep(10);
        }
        // Once unfolded, the plug-in list stays hidden and only the restore button shows in the
        // plug-in part.
        ShowWindow(GetDlgItem(plugins.Handle(), PluginsPart::idRestore), SW_SHOW);
    }
    expanded_ = !expanded_;
    // SetExpanded also restores the expander's caption that was blanked above.
    period.SetExpanded(expanded_);
    EnableWindow(button, plugins.PluginsOn());
}

void DataParts::Fill(const SettingsValues& v) {
    statistics.Fill(v);
    period.Fill(v);
    plugins.Fill(v);
}

void DataParts::Collect(SettingsValues& v) const {
    statistics.Collect(v);
    period.Collect(v);
    plugins.Collect(v);
}

}  // namespace quon::config
