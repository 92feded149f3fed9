#pragma once
// The panel openers of "openui" links: one static operation per panel key. `UrlTrigger` inherits
// them, so callers name them as `UrlTrigger::OpenBag`.
#include <string>
#include <vector>

#include "ui/PadConst.h"

struct UrlTriggerOpeners {
    // Runs the opener of a panel key with the link's pieces (back-link marks removed); false
    // when no opener has that key.
    static bool OpenPanel(const std::string& key, PadConst::OpenUiType openType,
                          const std::vector<std::string>& pieces, bool needBack);
};
