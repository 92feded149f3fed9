/*
 * Skill entry: unlike an entry with a single link, it can open several pages on one press. The
 * caption names one finding, while Links gathers a page for each set flag and LinkFun follows them
 * in turn.
 */
#include "features/stronger/StrongSkill.h"
#include "hotfix/Hook.h"

bool StrongSkill::IsWork() {
    CORV_HOTFIX_HOOK(bool, "__StrongSkill__IsWork_Boolean__Delegate", this);
    return LimitAllows(kSortIndex);
}

std::string StrongSkill::CaptionKey() const {
    CORV_HOTFIX_HOOK(std::string, "__StrongSkill__CaptionKey_String__Delegate", this);
    // This priority matches the order of kLinks, so the caption belongs to the first page opened.
    // With XINFA_SKILL and TALENT_SKILL set the caption is "0_2" and the links are
    // "openui_skill_1", then "openui_skill_4".
    if (Get(StrongEnum::NORMAL_SKILL)) return "0";
    if (Get(StrongEnum::XINFA_SKILL)) return "0_2";
    if (Get(StrongEnum::TALENT_SKILL)) return "0_1";
    return "0";
}

std::string StrongSkill::GetBtnName() {
    CORV_HOTFIX_HOOK(std::string, "__StrongSkill__GetBtnName_String__Delegate", this);
    return Caption(CaptionKey());
}

std::vector<std::string> StrongSkill::Links() const {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__StrongSkill__Links_List__Delegate", this);
    // One press opens every page with something to do, in this order.
    static constexpr struct {
        StrongEnum flag;
        const char* link;
    } kLinks[] = {
        {StrongEnum::NORMAL_SKILL, "openui_skill"},
        {StrongEnum::XINFA_SKILL, "openui_skill_1"},
        {StrongEnum::TALENT_SKILL, "openui_skill_4"},
    };
    std::vector<std::string> links;
    for (const auto& l : kLinks)
        if (Get(l.flag)) links.emplace_back(l.link);
    return links;
}

void StrongSkill::LinkFun() {
    CORV_HOTFIX_HOOK(void, "__StrongSkill__LinkFun_Void__Delegate", this);
    // The list is complete before the first link is followed, so flags that change during the loop
    // do not affect this press.
    for (const std::string& link : Links()) Follow(link);
}
