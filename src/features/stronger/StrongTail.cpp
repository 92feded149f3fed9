/*
 * Tail entry: the id gives both the limit key and the caption key, and the button opens one fixed
 * panel.
 */
#include "features/stronger/StrongTail.h"
#include "hotfix/Hook.h"

bool StrongTail::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongTail__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongTail::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongTail__GetBtnName_String__Delegate", this);
    // The key is "8", with no variant per flag.
    return Caption(std::to_string(kSortIndex));
}

std::string StrongTail::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongTail__Link_String__Delegate", this);
    return "openui_tail";
}

void StrongTail::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongTail__LinkFun_Void__Delegate", this);
    Follow(Link());
}
