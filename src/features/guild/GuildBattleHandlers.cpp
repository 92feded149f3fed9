#include "features/guild/GuildBattleHandlers.h"

#include <string>

#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/SingleMsg.h"
#include "common/StringFormat.h"
#include "features/guild/ClanData.h"
#include "features/guild/PadClanEvents.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

void SReqGuildBattleDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqGuildBattleDataHandler__action_Void__Delegate", this);
}

void SEnterGuidBattleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterGuidBattleHandler__action_Void__Delegate", this);
}

void SGuildBattleDoorOpenHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildBattleDoorOpenHandler__action_Void__Delegate", this);
}

void SReceiveGuildBattleRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveGuildBattleRewardHandler__action_Void__Delegate", this);
}

void SSignGuildFiefHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSignGuildFiefHandler__action_Void__Delegate", this);
}

void SGetGuildFiefRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildFiefRankHandler__action_Void__Delegate", this);
}

void SEnterGuildFiefHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterGuildFiefHandler__action_Void__Delegate", this);
}

void SFreshGuildFiefRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFreshGuildFiefRewardHandler__action_Void__Delegate", this);
}

namespace {
// The guild data of the session, null before the data objects exist.
ClanData* GuildData() {
    return DataRedCheckCommond::GameDataObject
               ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
               : nullptr;
}
}  // namespace

void SSynGuildTotalContributionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildTotalContributionHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildData()) clan->SynGuildTotalContribution(_msg->guildtotalcontribution());
}

void SSynGuildProtectGoddessStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildProtectGoddessStateHandler__action_Void__Delegate", this);
}

void SEnterGuildBossOneHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterGuildBossOneHandler__action_Void__Delegate", this);
}

void SOpenChallengeBossOneHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenChallengeBossOneHandler__action_Void__Delegate", this);
}

void SSynGuildFundHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildFundHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildData()) clan->myGuild.baseData->set_fund(_msg->fund());
    if (const int32_t change = _msg->thistimefund(); change != 0) {
        const std::string text = common::StringFormat::Format(
            common::GameTexts::Language("guildContribution", change > 0 ? "addjijing" : "downjijing"),
            change > 0 ? int64_t(change) : -int64_t(change));
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    }
    SingleMsg* m = SingleMsg::Allocate(uint16_t(PadClanEvents::Boss1SetButtonState));
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

void SSynGuildBossKillNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildBossKillNumHandler__action_Void__Delegate", this);
}

void SSynGuildBossStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildBossStateHandler__action_Void__Delegate", this);
}

void SEnterGuildBossTwoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterGuildBossTwoHandler__action_Void__Delegate", this);
}

void SReliveMonsterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReliveMonsterHandler__action_Void__Delegate", this);
}

void SSynGuildBossHpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildBossHpHandler__action_Void__Delegate", this);
}

void SGetGuildBossInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildBossInfoHandler__action_Void__Delegate", this);
}

void SGetGuildDropLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildDropLogHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3502, "SReqGuildBattleDataHandler", &MakeHandler<SReqGuildBattleDataHandler>},
    {3504, "SEnterGuidBattleHandler", &MakeHandler<SEnterGuidBattleHandler>},
    {3505, "SGuildBattleDoorOpenHandler", &MakeHandler<SGuildBattleDoorOpenHandler>},
    {3507, "SReceiveGuildBattleRewardHandler", &MakeHandler<SReceiveGuildBattleRewardHandler>},
    {3514, "SSignGuildFiefHandler", &MakeHandler<SSignGuildFiefHandler>},
    {3516, "SGetGuildFiefRankHandler", &MakeHandler<SGetGuildFiefRankHandler>},
    {3517, "SEnterGuildFiefHandler", &MakeHandler<SEnterGuildFiefHandler>},
    {3518, "SFreshGuildFiefRewardHandler", &MakeHandler<SFreshGuildFiefRewardHandler>},
    {3519, "SSynGuildTotalContributionHandler", &MakeHandler<SSynGuildTotalContributionHandler>},
    {3520, "SSynGuildProtectGoddessStateHandler", &MakeHandler<SSynGuildProtectGoddessStateHandler>},
    {3831, "SEnterGuildBossOneHandler", &MakeHandler<SEnterGuildBossOneHandler>},
    {3833, "SOpenChallengeBossOneHandler", &MakeHandler<SOpenChallengeBossOneHandler>},
    {3834, "SSynGuildFundHandler", &MakeHandler<SSynGuildFundHandler>},
    {3835, "SSynGuildBossKillNumHandler", &MakeHandler<SSynGuildBossKillNumHandler>},
    {3836, "SSynGuildBossStateHandler", &MakeHandler<SSynGuildBossStateHandler>},
    {3838, "SEnterGuildBossTwoHandler", &MakeHandler<SEnterGuildBossTwoHandler>},
    {3840, "SReliveMonsterHandler", &MakeHandler<SReliveMonsterHandler>},
    {3841, "SSynGuildBossHpHandler", &MakeHandler<SSynGuildBossHpHandler>},
    {3843, "SGetGuildBossInfoHandler", &MakeHandler<SGetGuildBossInfoHandler>},
    {3846, "SGetGuildDropLogHandler", &MakeHandler<SGetGuildDropLogHandler>},
};

}  // namespace

std::span<const HandlerEntry> GuildBattleHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
