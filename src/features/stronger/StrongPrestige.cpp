/*
 * Prestige entry: both the caption and the link depend on the PRESTIGE and PRESTIGE_BED flags, and
 * PRESTIGE wins in both.
 */
#include "features/stronger/StrongPrestige.h"
#include "hotfix/Hook.h"

bool StrongPrestige::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongPrestige__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongPrestige::CaptionKey() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongPrestige__CaptionKey_String__Delegate", this);
    // "11_1" needs the bed flag alone; both flags, or neither, give "11_0". Keep this priority in
    // step with Link, or the button would name one page and open another.
    return !Get(StrongEnum::PRESTIGE) && Get(StrongEnum::PRESTIGE_BED) ? "11_1" : "11_0";
}

std::string StrongPrestige::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongPrestige__GetBtnName_String__Delegate", this);
    return Caption(CaptionKey());
}

std::string StrongPrestige::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongPrestige__Link_String__Delegate", this);
    if (Get(StrongEnum::PRESTIGE)) return "openui_prestige";
    if (Get(StrongEnum::PRESTIGE_BED)) return "openui_prestige_1";
    // Follow ignores an empty link, so a press does nothing here.
    return {};
}

void StrongPrestige::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongPrestige__LinkFun_Void__Delegate", this);
    Follow(Link());
}
