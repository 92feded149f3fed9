#include "features/stronger/StrongEquip.h"

bool StrongEquip::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongEquip::GetBtnName() { return Caption(std::to_string(kSortIndex)); }

std::string StrongEquip::Link() const {
    if (Get(StrongEnum::UPLEVEL_EQUIP)) return "openui_buildequip_0";
    if (Get(StrongEnum::STRENGTN_EQUIP)) return "openui_buildequip_1";
    if (Get(StrongEnum::INLAY_EQUIP)) return "openui_buildequip_2";
    if (Get(StrongEnum::LIANHUA_EQUIP)) return "openui_buildequip_3";
    return "openui_buildequip";
}

void StrongEquip::LinkFun() { Follow(Link()); }
