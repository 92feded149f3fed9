#include "features/pet/panel/PetWashChild.h"

#include "engine/object/TypeRegistry.h"
#include "features/pet/WashAttData.h"
#include "hotfix/Hook.h"

CORV_TYPE(PetWashChild, engine::Behaviour);

void PetWashChild::SetInfo(const WashAttData*) {}
void PetWashChild::Show(bool) {}
void PetWashChild::SetOpenLab(const std::string&) {}
void PetWashChild::InitEvent() {}
void PetWashChild::SetBg(int) {}
void PetWashChild::SetAtt(int, float, int) {}
void PetWashChild::SetNeedItem(const std::vector<BaseItemInfo>&) {}
void PetWashChild::ChangeCanActiveObj(bool) {}
void PetWashChild::ResetLockTog() {}
void PetWashChild::OnClickActive() {}
void PetWashChild::OnClickLock() {}
