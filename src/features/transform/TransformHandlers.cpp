#include "features/transform/TransformHandlers.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/transform.pb.h"

namespace NetSocket::Handler {

namespace {
// The main screen's message that redraws the skill pad's transformation button.
constexpr uint16_t kUpdateTransformBtn = 39123;
}  // namespace

void SSynArmorCollection::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynArmorCollection__action_Void__Delegate", this);
}

void SMsRefitGetInfoListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMsRefitGetInfoListHandler__action_Void__Delegate", this);
}

void SMsRefitUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMsRefitUpgradeHandler__action_Void__Delegate", this);
}

void SBianShenUpLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenUpLevelHandler__action_Void__Delegate", this);
}

void SBianShenEquipHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenEquipHandler__action_Void__Delegate", this);
}

void SBianShenAdvanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenAdvanceHandler__action_Void__Delegate", this);
}

void SBianShenSkillUpLvlHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenSkillUpLvlHandler__action_Void__Delegate", this);
}

void SBianShenBuySkillPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenBuySkillPointHandler__action_Void__Delegate", this);
}

void SResetSkillPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SResetSkillPointHandler__action_Void__Delegate", this);
}

void SSynBianShenShulianHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynBianShenShulianHandler__action_Void__Delegate", this);
    const auto* m = message();
    Pad_TransformData* data = Pad_TransformData::Get();
    if (!m || !data) return;
    data->UpdateProficiency(m->shulianmsg());
    // The skill pad redraws its transformation button (forwarded by the main screen).
    CorvEventFrame::MsgBase redraw(kUpdateTransformBtn);
    CorvEventFrame::UIBase::SendMsg(redraw);
}

void SBianShenShulianGetAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenShulianGetAwdHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3032, "SSynArmorCollection", &MakeHandler<SSynArmorCollection>},
    {11044, "SMsRefitGetInfoListHandler", &MakeHandler<SMsRefitGetInfoListHandler>},
    {11046, "SMsRefitUpgradeHandler", &MakeHandler<SMsRefitUpgradeHandler>},
    {11051, "SBianShenUpLevelHandler", &MakeHandler<SBianShenUpLevelHandler>},
    {11053, "SBianShenEquipHandler", &MakeHandler<SBianShenEquipHandler>},
    {11055, "SBianShenAdvanceHandler", &MakeHandler<SBianShenAdvanceHandler>},
    {11057, "SBianShenSkillUpLvlHandler", &MakeHandler<SBianShenSkillUpLvlHandler>},
    {11059, "SBianShenBuySkillPointHandler", &MakeHandler<SBianShenBuySkillPointHandler>},
    {11061, "SResetSkillPointHandler", &MakeHandler<SResetSkillPointHandler>},
    {11063, "SSynBianShenShulianHandler", &MakeHandler<SSynBianShenShulianHandler>},
    {11065, "SBianShenShulianGetAwdHandler", &MakeHandler<SBianShenShulianGetAwdHandler>},
};

}  // namespace

std::span<const HandlerEntry> TransformHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
