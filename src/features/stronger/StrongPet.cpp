#include "features/stronger/StrongPet.h"

#include "common/GameTexts.h"
#include "ui/PadHost.h"

std::string StrongPet::GetBtnName() { return common::GameTexts::Language("StrongBtnName", "4"); }

std::string StrongPet::Link() const {
    if (Get(StrongEnum::FEED_PET)) return "openui_pet_0";
    if (Get(StrongEnum::UPLEVEL_PET)) return "openui_pet_1";
    if (Get(StrongEnum::UPSTAR_PET)) return "openui_pet_2";
    return "openui_pet_0";
}

void StrongPet::LinkFun() {
    if (PadHost::Linkfun) PadHost::Linkfun(Link(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
