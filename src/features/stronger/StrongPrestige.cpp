#include "features/stronger/StrongPrestige.h"

bool StrongPrestige::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongPrestige::CaptionKey() const {
    return !Get(StrongEnum::PRESTIGE) && Get(StrongEnum::PRESTIGE_BED) ? "11_1" : "11_0";
}

std::string StrongPrestige::GetBtnName() { return Caption(CaptionKey()); }

std::string StrongPrestige::Link() const {
    if (Get(StrongEnum::PRESTIGE)) return "openui_prestige";
    if (Get(StrongEnum::PRESTIGE_BED)) return "openui_prestige_1";
    return {};
}

void StrongPrestige::LinkFun() { Follow(Link()); }
