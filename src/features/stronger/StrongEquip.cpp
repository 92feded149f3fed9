/*
 * Equipment entry: the flags gathered by StrongBase pick the forging page its button opens, and
 * the limit check and caption both use the entry id.
 */
#include "features/stronger/StrongEquip.h"
#include "hotfix/Hook.h"

bool StrongEquip::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongEquip__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongEquip::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongEquip__GetBtnName_String__Delegate", this);
    return Caption(std::to_string(kSortIndex));
}

std::string StrongEquip::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongEquip__Link_String__Delegate", this);
    // The first set flag wins, so with STRENGTN_EQUIP and INLAY_EQUIP both set the button opens
    // page 1. Without a set flag the link names no page.
    if (Get(StrongEnum::UPLEVEL_EQUIP)) return "openui_buildequip_0";
    if (Get(StrongEnum::STRENGTN_EQUIP)) return "openui_buildequip_1";
    if (Get(StrongEnum::INLAY_EQUIP)) return "openui_buildequip_2";
    if (Get(StrongEnum::LIANHUA_EQUIP)) return "openui_buildequip_3";
    return "openui_buildequip";
}

void StrongEquip::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongEquip__LinkFun_Void__Delegate", this);
    Follow(Link());
}
