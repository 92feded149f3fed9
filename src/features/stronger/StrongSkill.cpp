#include "features/stronger/StrongSkill.h"

bool StrongSkill::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongSkill::CaptionKey() const {
    if (Get(StrongEnum::NORMAL_SKILL)) return "0";
    if (Get(StrongEnum::XINFA_SKILL)) return "0_2";
    if (Get(StrongEnum::TALENT_SKILL)) return "0_1";
    return "0";
}

std::string StrongSkill::GetBtnName() { return Caption(CaptionKey()); }

std::vector<std::string> StrongSkill::Links() const {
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
    for (const std::string& link : Links()) Follow(link);
}
