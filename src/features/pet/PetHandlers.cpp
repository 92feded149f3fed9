#include "features/pet/PetHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetPetInitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPetInitHandler__action_Void__Delegate", this);
}

void SPetUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetUpgradeHandler__action_Void__Delegate", this);
}

void SPetPutTonHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetPutTonHandler__action_Void__Delegate", this);
}

void SPetUpGradeLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetUpGradeLevelHandler__action_Void__Delegate", this);
}

void SPetUpGradeZzHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetUpGradeZzHandler__action_Void__Delegate", this);
}

void SPetUpGradeStarHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetUpGradeStarHandler__action_Void__Delegate", this);
}

void SPetTransformHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetTransformHandler__action_Void__Delegate", this);
}

void SPetActiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetActiveHandler__action_Void__Delegate", this);
}

void SPetWashHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetWashHandler__action_Void__Delegate", this);
}

void SPetSkillChangeRes::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetSkillChangeRes__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {11451, "SGetPetInitHandler", &MakeHandler<SGetPetInitHandler>},
    {11453, "SPetUpgradeHandler", &MakeHandler<SPetUpgradeHandler>},
    {11455, "SPetPutTonHandler", &MakeHandler<SPetPutTonHandler>},
    {11457, "SPetUpGradeLevelHandler", &MakeHandler<SPetUpGradeLevelHandler>},
    {11459, "SPetUpGradeZzHandler", &MakeHandler<SPetUpGradeZzHandler>},
    {11461, "SPetUpGradeStarHandler", &MakeHandler<SPetUpGradeStarHandler>},
    {11463, "SPetTransformHandler", &MakeHandler<SPetTransformHandler>},
    {11468, "SPetActiveHandler", &MakeHandler<SPetActiveHandler>},
    {11472, "SPetWashHandler", &MakeHandler<SPetWashHandler>},
    {11476, "SPetSkillChangeRes", &MakeHandler<SPetSkillChangeRes>},
};

}  // namespace

std::span<const HandlerEntry> PetHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
