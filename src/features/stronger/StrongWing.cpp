/*
 * Wing entry: its flags choose the page to open, while the caption depends on the entry id alone.
 */
#include "features/stronger/StrongWing.h"
#include "hotfix/Hook.h"

bool StrongWing::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongWing__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongWing::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongWing__GetBtnName_String__Delegate", this);
    return Caption(std::to_string(kSortIndex));
}

std::string StrongWing::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongWing__Link_String__Delegate", this);
    // Levelling outranks blessing, so both flags together open page 0; with neither, the link
    // names no page.
    if (Get(StrongEnum::UPLEVEL_WING)) return "openui_wing_0";
    if (Get(StrongEnum::BLESSING_WING)) return "openui_wing_1";
    return "openui_wing";
}

void StrongWing::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongWing__LinkFun_Void__Delegate", this);
    Follow(Link());
}
