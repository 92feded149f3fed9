#include "features/stronger/StrongWing.h"

bool StrongWing::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongWing::GetBtnName() { return Caption(std::to_string(kSortIndex)); }

std::string StrongWing::Link() const {
    if (Get(StrongEnum::UPLEVEL_WING)) return "openui_wing_0";
    if (Get(StrongEnum::BLESSING_WING)) return "openui_wing_1";
    return "openui_wing";
}

void StrongWing::LinkFun() { Follow(Link()); }
