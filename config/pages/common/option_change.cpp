/*
 * Enables Apply after any option change, then shows the hint's text or clears the panel when the
 * text is empty.
 */
#include "config/pages/common/option_change.h"

#include <string>

namespace quon::config {

void OptionChanged(PageHost& host, const OptionHint& hint) {
    host.EnableApply();
    // A negative kind leaves the hint panel as it is.
    if (hint.kind < 0) return;
    const std::string text = hint.text;
    host.ShowHint(!text.empty(), hint.kind, text);
}

}  // namespace quon::config
