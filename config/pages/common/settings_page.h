#pragma once
// The base of the dialog's pages: a child dialog of the form with its controls found by id. Each page
// fills its controls from the values read and collects them again for a save; its handlers reach the
// hint panel, the loading flag, the Apply button and the rest of the dialog only through its PageHost.
//
// The dialog's pages come in two kinds of pieces. Every page is a SettingsPage: the notebook switches
// between these child dialogs, and a page whose controls fit a template (general options, appearance,
// information, the ignored entries of the events page) keeps them there. Groups whose controls are made
// in code (the events page's sounds, the data page's statistics, period and plug-ins, the whole log page:
// owner-drawn strips and lines, a group that folds, lists built from the files) are PageParts
// (page_part.h) placed on their page's empty or partial template. Pages and parts alike know the dialog
// only as their PageHost and never another page, so a test puts either in a window of its own with a
// recording host.
#include <windows.h>

#include <vector>

#include "config/pages/common/page_host.h"
#include "config/settings/settings_values.h"
#include "framework/dialog.h"

namespace quon::config {

class SettingsPage : public fw::Dialog {
public:
    explicit SettingsPage(PageHost& host) : host(host) {}
    virtual void Fill(const SettingsValues& values) = 0;
    virtual void Collect(SettingsValues& values) const = 0;
    // The page's link labels and panels, over which the dialog shows its hand cursor.
    virtual std::vector<HWND> LinkWindows() const { return {}; }

protected:
    PageHost& host;
    void OnHandlerFault() override {}
};

}  // namespace quon::config
