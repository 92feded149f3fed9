/*
 * Holy suit entry: the flags change the caption but not the link, so each press opens the same
 * panel.
 */
#include "features/stronger/StrongShengzhuang.h"
#include "hotfix/Hook.h"

bool StrongShengzhuang::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongShengzhuang__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongShengzhuang::CaptionKey() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongShengzhuang__CaptionKey_String__Delegate", this);
    // A better bag piece takes priority over strengthening. "12_1" is also the fallback, so it is
    // returned even when no flag is set.
    return Get(StrongEnum::SHENGZHUANG_REPLACE) ? "12_0" : "12_1";
}

std::string StrongShengzhuang::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongShengzhuang__GetBtnName_String__Delegate", this);
    return Caption(CaptionKey());
}

std::string StrongShengzhuang::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongShengzhuang__Link_String__Delegate", this);
    return "openui_shengzhuang";
}

void StrongShengzhuang::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongShengzhuang__LinkFun_Void__Delegate", this);
    Follow(Link());
}
