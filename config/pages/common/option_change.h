#pragma once
// What every option handler does after a change: Apply becomes possible and the hint panel explains
// the change (an empty text clears it; kind -1 leaves the panel as it is).
#include "config/pages/common/general_hints.h"
#include "config/pages/common/page_host.h"

namespace quon::config {

void OptionChanged(PageHost& host, const OptionHint& hint = {});

}  // namespace quon::config
