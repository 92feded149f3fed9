/*
 * Transformation entry: the star-up and advance flags choose the page to open, and the caption
 * shows whether either of them is set.
 */
#include "features/stronger/StrongTrasnform.h"
#include "hotfix/Hook.h"

bool StrongTrasnform::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongTrasnform__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongTrasnform::CaptionKey() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongTrasnform__CaptionKey_String__Delegate", this);
    // The || binds before the ?:, so either flag gives "3" and "3_0" is left for the case with
    // neither set.
    return Get(StrongEnum::UPSTAR_TRANSFROM) || Get(StrongEnum::UPGRADE_TRANSFROM) ? "3" : "3_0";
}

std::string StrongTrasnform::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongTrasnform__GetBtnName_String__Delegate", this);
    return Caption(CaptionKey());
}

std::string StrongTrasnform::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongTrasnform__Link_String__Delegate", this);
    // Star-up is tested first: with both flags set the button opens page 0, and page 1 needs the
    // advance flag alone.
    if (Get(StrongEnum::UPSTAR_TRANSFROM)) return "openui_transform_0";
    if (Get(StrongEnum::UPGRADE_TRANSFROM)) return "openui_transform_1";
    return "openui_transform";
}

void StrongTrasnform::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongTrasnform__LinkFun_Void__Delegate", this);
    Follow(Link());
}
