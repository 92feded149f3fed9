/*
 * Artifact entry: the unsealing flag JF_SHENGQI outranks STRENGTH_SHENQI in both the caption and
 * the link, so the text matches the page opened.
 */
#include "features/stronger/StrongShengqi.h"
#include "hotfix/Hook.h"

bool StrongShengqi::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongShengqi__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongShengqi::CaptionKey() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongShengqi__CaptionKey_String__Delegate", this);
    if (Get(StrongEnum::JF_SHENGQI)) return "6_0";
    if (Get(StrongEnum::STRENGTH_SHENQI)) return "6_1";
    // The plain "6" covers the case without a set flag, where Link is empty.
    return "6";
}

std::string StrongShengqi::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongShengqi__GetBtnName_String__Delegate", this);
    return Caption(CaptionKey());
}

std::string StrongShengqi::Link() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongShengqi__Link_String__Delegate", this);
    // The && binds before the ?:, so an unset OwnsArtifact leads to the gift page just as a false
    // answer does.
    if (Get(StrongEnum::JF_SHENGQI)) return OwnsArtifact && OwnsArtifact() ? "openui_shenqi" : "openui_logingift";
    if (Get(StrongEnum::STRENGTH_SHENQI)) return "openui_shenqi";
    return {};
}

void StrongShengqi::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongShengqi__LinkFun_Void__Delegate", this);
    Follow(Link());
}
