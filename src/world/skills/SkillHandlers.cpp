#include "world/skills/SkillHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SBdSkillEquipHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBdSkillEquipHandler__action_Void__Delegate", this);
}

void SGetSkillDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSkillDataHandler__action_Void__Delegate", this);
}

void SBDSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBDSkillUpgrade__action_Void__Delegate", this);
}

void SBDSkillResetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBDSkillResetHandler__action_Void__Delegate", this);
}

void SZDSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SZDSkillUpgrade__action_Void__Delegate", this);
}

void SFZSkillUpgrade::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFZSkillUpgrade__action_Void__Delegate", this);
}

void SAmbitSkillUpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAmbitSkillUpHandler__action_Void__Delegate", this);
}

void SSynSkillCdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynSkillCdHandler__action_Void__Delegate", this);
    // Whole seconds only: 1999 ms shorten by 1 s.
    if (const auto& change = SkillHandlerLinks::changeSkillCd) change(_msg->skillid(), _msg->time() / 1000);
}

void SPutOffSkillPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPutOffSkillPosHandler__action_Void__Delegate", this);
}

void SPutOnSkillPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPutOnSkillPosHandler__action_Void__Delegate", this);
}

void SGetSkillPosDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSkillPosDataHandler__action_Void__Delegate", this);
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

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
