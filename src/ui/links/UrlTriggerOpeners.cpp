#include "ui/links/UrlTriggerOpeners.h"

bool UrlTriggerOpeners::OpenPanel(const std::string&, PadConst::OpenUiType, const std::vector<std::string>&, bool) {
    return false;
}
