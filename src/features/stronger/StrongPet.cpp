/*
 * Pet entry: the set flags choose the page its button opens, while the caption stays the same for
 * all of them.
 */
#include "features/stronger/StrongPet.h"
#include "hotfix/Hook.h"

bool StrongPet::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongPet__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongPet::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongPet__GetBtnName_String__Delegate", this);
    return Caption(std::to_string(kSortIndex));
}

std::string StrongPet::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongPet__Link_String__Delegate", this);
    // Feeding comes before levelling and levelling before stars. With no flag set the link falls
    // back to page 0, the feeding page.
    if (Get(StrongEnum::FEED_PET)) return "openui_pet_0";
    if (Get(StrongEnum::UPLEVEL_PET)) return "openui_pet_1";
    if (Get(StrongEnum::UPSTAR_PET)) return "openui_pet_2";
    return "openui_pet_0";
}

void StrongPet::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongPet__LinkFun_Void__Delegate", this);
    Follow(Link());
}
