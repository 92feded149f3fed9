#include "features/mount/MountHandlers.h"

#include "features/mount/Pad_MountData.h"
#include "features/pet/PetData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetMountInitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMountInitHandler__action_Void__Delegate", this);
}

void SActiveMountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveMountHandler__action_Void__Delegate", this);
}

void SGetUpStarMountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetUpStarMountHandler__action_Void__Delegate", this);
}

void SGetMountTransformHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMountTransformHandler__action_Void__Delegate", this);
}

void SGetWashMountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWashMountHandler__action_Void__Delegate", this);
}

void SGetSkillInfoPutHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSkillInfoPutHandler__action_Void__Delegate", this);
}

void SEquipMountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipMountHandler__action_Void__Delegate", this);
}

void SPetSkillHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetSkillHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (PetData* pets = PetData::Get()) pets->UpPetSkillRes(_msg.get());
    if (Pad_MountData* mounts = Pad_MountData::Get()) mounts->UpMountSkillRes(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {11210, "SGetMountInitHandler", &MakeHandler<SGetMountInitHandler>},
    {11212, "SActiveMountHandler", &MakeHandler<SActiveMountHandler>},
    {11214, "SGetUpStarMountHandler", &MakeHandler<SGetUpStarMountHandler>},
    {11216, "SGetMountTransformHandler", &MakeHandler<SGetMountTransformHandler>},
    {11218, "SGetWashMountHandler", &MakeHandler<SGetWashMountHandler>},
    {11220, "SGetSkillInfoPutHandler", &MakeHandler<SGetSkillInfoPutHandler>},
    {11222, "SEquipMountHandler", &MakeHandler<SEquipMountHandler>},
    {11474, "SPetSkillHandler", &MakeHandler<SPetSkillHandler>},
};

}  // namespace

std::span<const HandlerEntry> MountHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
