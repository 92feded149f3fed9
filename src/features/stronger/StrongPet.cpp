#include "features/stronger/StrongPet.h"

bool StrongPet::IsWork() { return LimitAllows(kSortIndex); }

std::string StrongPet::GetBtnName() { return Caption(std::to_string(kSortIndex)); }

std::string StrongPet::Link() const {
    if (Get(StrongEnum::FEED_PET)) return "openui_pet_0";
    if (Get(StrongEnum::UPLEVEL_PET)) return "openui_pet_1";
    if (Get(StrongEnum::UPSTAR_PET)) return "openui_pet_2";
    return "openui_pet_0";
}

void StrongPet::LinkFun() { Follow(Link()); }
