#include "features/stronger/StrongWing.h"

#include "ui/PadHost.h"

std::string StrongWing::Link() const {
    if (Get(StrongEnum::UPLEVEL_WING)) return "openui_wing_0";
    if (Get(StrongEnum::BLESSING_WING)) return "openui_wing_1";
    return "openui_wing";
}

void StrongWing::LinkFun() {
    if (PadHost::Linkfun) PadHost::Linkfun(Link(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
