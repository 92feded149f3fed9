/*
 * Mount entry: one id serves as limit key and caption key, and the button opens the same panel
 * whichever flag is set.
 */
#include "features/stronger/StrongMount.h"
#include "hotfix/Hook.h"

bool StrongMount::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongMount__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongMount::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongMount__GetBtnName_String__Delegate", this);
    // The key is "2", the decimal form of kSortIndex; changing that index also changes the limit
    // looked up.
    return Caption(std::to_string(kSortIndex));
}

std::string StrongMount::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongMount__Link_String__Delegate", this);
    return "openui_mount";
}

void StrongMount::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongMount__LinkFun_Void__Delegate", this);
    Follow(Link());
}
