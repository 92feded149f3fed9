#include "world/skills/SkillHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SBdSkillEquipHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SBdSkillEquipHandler__action_Void__Delegate", this);
}

void SGetSkillDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetSkillDataHandler__action_Void__Delegate", this);
}

void SBDSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SBDSkillUpgrade__action_Void__Delegate", this);
}

void SBDSkillResetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SBDSkillResetHandler__action_Void__Delegate", this);
}

void SZDSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SZDSkillUpgrade__action_Void__Delegate", this);
}

void SFZSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SFZSkillUpgrade__action_Void__Delegate", this);
}

void SAmbitSkillUpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SAmbitSkillUpHandler__action_Void__Delegate", this);
}

void SSynSkillCdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SSynSkillCdHandler__action_Void__Delegate", this);
}

void SPutOffSkillPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SPutOffSkillPosHandler__action_Void__Delegate", this);
}

void SPutOnSkillPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SPutOnSkillPosHandler__action_Void__Delegate", this);
}

void SGetSkillPosDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetSkillPosDataHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {6235, "SBdSkillEquipHandler", &MakeHandler<SBdSkillEquipHandler>},
    {6302, "SGetSkillDataHandler", &MakeHandler<SGetSkillDataHandler>},
    {6304, "SBDSkillUpgrade", &MakeHandler<SBDSkillUpgrade>},
    {6306, "SBDSkillResetHandler", &MakeHandler<SBDSkillResetHandler>},
    {6308, "SZDSkillUpgrade", &MakeHandler<SZDSkillUpgrade>},
    {6312, "SFZSkillUpgrade", &MakeHandler<SFZSkillUpgrade>},
    {6318, "SAmbitSkillUpHandler", &MakeHandler<SAmbitSkillUpHandler>},
    {6319, "SSynSkillCdHandler", &MakeHandler<SSynSkillCdHandler>},
    {6321, "SPutOffSkillPosHandler", &MakeHandler<SPutOffSkillPosHandler>},
    {6323, "SPutOnSkillPosHandler", &MakeHandler<SPutOnSkillPosHandler>},
    {6326, "SGetSkillPosDataHandler", &MakeHandler<SGetSkillPosDataHandler>},
};

}  // namespace

std::span<const HandlerEntry> SkillHandlerEntries() { return kEntries; }

}  // namespace NetSocket::Handler
