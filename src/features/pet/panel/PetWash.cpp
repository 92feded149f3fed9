#include "features/pet/panel/PetWash.h"

#include "engine/object/TypeRegistry.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/PetWashInfo.h"
#include "hotfix/Hook.h"

CORV_TYPE(PetWash, PageBase);

void PetWash::InitGameObject() {}
void PetWash::InitLanguage() {}
void PetWash::InitUiEvents() {}
void PetWash::Enable() {}
void PetWash::Disable() {}
void PetWash::ShowPage(bool isShow) { PageBase::ShowPage(isShow); }
void PetWash::Refresh(std::shared_ptr<PlayerPetInfo>) {}
void PetWash::RefreshWash(std::shared_ptr<PlayerPetInfo>) {}
void PetWash::SetLeftPet(const std::vector<std::shared_ptr<PlayerPetInfo>>&) {}
void PetWash::OnClickSelectPet(engine::Ref<BoxItem>) {}
void PetWash::SetPetName(const std::string&) {}
void PetWash::SetWashLevel(int) {}
void PetWash::SetWashExp(int, int) {}
void PetWash::SetCombpt(int, engine::Ref<UILabel>) {}
void PetWash::SetCurAtt(const std::vector<WashAttData>*, int) {}
void PetWash::SetWashAtt(const std::vector<PetAtt>*, const std::vector<engine::Ref<UILabel>>&,
                         const std::vector<int32_t>&) {}
void PetWash::SetItem(const std::vector<BaseItemInfo>*) {}
void PetWash::SetWashBtn(bool) {}
void PetWash::SetLeftAttBg(int) {}
void PetWash::SetInfo(std::shared_ptr<PlayerPetInfo>) {}
PetWashInfo PetWash::GetPetWashInfo(const PlayerPetInfo&) { return {}; }
std::vector<Com::Message::recProValue> PetWash::GetLockList() const { return {}; }
void PetWash::OnClickWash() {}
void PetWash::OnClickSave() {}
void PetWash::Reselect(const std::shared_ptr<PlayerPetInfo>&) {}
void PetWash::SendWash() {}
