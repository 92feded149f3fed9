/*
 * Handles the guild battle, territory and guild boss messages. kEntries ties each message number
 * to a handler's factory, and a static object registers the table at program start. A handler's
 * action checks its message and then either passes it to ClanData, which stores it and posts the
 * event, or posts UI events itself. Some boss handlers also send requests and guild chat lines
 * back to the server. The guild data is looked up on each call and may be missing.
 */
#include "features/guild/GuildBattleHandlers.h"

#include <functional>
#include <memory>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_yuanzheng.h"
#include "engine/Log.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildHandlerData.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/guild/PadClanEvents.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/guild_battle.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

// Apart from the hotfix hook the body is empty, so this message changes nothing here. The three
// handlers below are the same.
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

// The pattern for the plain forwarding handlers: a missing message or missing guild data ends the
// call silently, and storing and announcing are left to ClanData.
void SSignGuildFiefHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSignGuildFiefHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor()) clan->HandleSignGuildFief(*_msg);
}

void SGetGuildFiefRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildFiefRankHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor()) clan->HandleGetGuildFiefRank(*_msg);
}

void SEnterGuildFiefHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterGuildFiefHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // ClanData also opens the instance guide for the feast, so nothing is posted here, unlike in
    // the boss handlers below.
    if (ClanData* clan = GuildDataFor()) clan->HandleEnterGuildFief(*_msg);
}

void SFreshGuildFiefRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFreshGuildFiefRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor()) clan->HandleFreshGuildFiefReward(*_msg);
}

namespace {

// The guide's number 39052 is also defined with the territory code; both must name the same event.
constexpr uint16_t kShowPadCopyGuide = 39052, kShowFundBoss = 39651, kShowYuanGuBoss = 39680, kUpdateFundMonstNum = 39690;
constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;
constexpr auto kShowFundBossTip = MainGuiEvents::ShowFundBossTip;
constexpr int32_t kClanChannel = 2;

// Shown when the fund boss is opened, hidden on entering it and on each boss state message.
void FundBossTip(bool show) { PostUi(kShowFundBossTip, show); }

// The instance guide opens; once it is ready it runs `ready`.
void OpenCopyGuide(std::function<void()> ready) {
    // ready runs after this call has returned, so it must own whatever it uses and must not refer
    // to the handler.
    PostUi(kShowPadCopyGuide, true, false, std::move(ready));
}

// A line on the guild channel, sent to the server.
void ClanChat(const std::string& text) {
    // The third argument is 0 here, so the line isn't marked as a link. Without a chat layer the
    // text goes to the log as a warning, so it isn't lost without a trace.
    if (auto& send = GuildTasks::links().sendChat)
        send(kClanChannel, text, 0, 0, 0, 0, 0);
    else
        engine::LogWarning("guild chat line without a chat layer: " + text);
}
}  // namespace

void SSynGuildTotalContributionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildTotalContributionHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor()) clan->SynGuildTotalContribution(_msg->guildtotalcontribution());
}

void SSynGuildProtectGoddessStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildProtectGoddessStateHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor()) clan->SynGuildProtectGoddessState(*_msg);
}

void SEnterGuildBossOneHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterGuildBossOneHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // The guide runs the lambda later, when the handler and its message may be gone. The shared
    // copy keeps the message alive until then, and copies of the function share it instead of
    // duplicating it.
    auto shown = std::make_shared<const Com::Message::S_ENTER_GUILD_BOSS_ONE>(*_msg);
    OpenCopyGuide([shown] { PostUi(kShowFundBoss, shown); });
    FundBossTip(false);
}

void SOpenChallengeBossOneHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenChallengeBossOneHandler__action_Void__Delegate", this);
    if (!_msg) return;
    ClanData* clan = GuildDataFor();
    // Unlike in the other boss handlers, missing guild data ends everything here, including the
    // tip at the end, because the leader check needs it.
    if (!clan) return;
    // Stored before the event, which carries no data, so the button is set from the new fund and
    // result.
    clan->UpDataBoss1Info(_msg->fund(), _msg->guildbossweeknum(), _msg->result());
    PostUi(uint16_t(PadClanEvents::Boss1SetButtonState));
    // Only the leader's client writes the chat line and asks to enter the boss. Other members get
    // the button update and the tip.
    if (clan->selfIsClanLeader()) {
        ClanChat(common::GameTexts::Language("chatmsgclan", "openfundboss"));
        CServicesGuild::SendEnterGuildBossOne();
    }
    FundBossTip(true);
}

void SSynGuildFundHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildFundHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // A push before the guild's own record (or without a guild) has no record to update.
    if (ClanData* clan = GuildDataFor(); clan && clan->myGuild.baseData) clan->myGuild.baseData->set_fund(_msg->fund());
    // A change of 0 shows no tip, but the button event at the end is still posted, since the fund
    // itself may differ from the stored one.
    if (const int32_t change = _msg->thistimefund(); change != 0) {
        // The text tells gain from loss and the number is always positive: -250 picks "downjijing"
        // and shows 250. Widening to int64_t before negating matters for the lowest int32_t, whose
        // positive value doesn't fit in 32 bits.
        const std::string text = common::StringFormat::Format(
            common::GameTexts::Language("guildContribution", change > 0 ? "addjijing" : "downjijing"),
            change > 0 ? int64_t(change) : -int64_t(change));
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    }
    PostUi(uint16_t(PadClanEvents::Boss1SetButtonState));
}

void SSynGuildBossKillNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildBossKillNumHandler__action_Void__Delegate", this);
    // The event takes a shared copy, so a listener may keep it after the handler is gone.
    if (_msg) PostUi(kUpdateFundMonstNum, std::make_shared<const Com::Message::S_SYN_GUILD_BOSS_KILL_NUM>(*_msg));
}

void SSynGuildBossStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildBossStateHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor()) {
        // The state may arrive before the guild's own record, so an empty one is made to hold it,
        // whereas the fund handler skips the update. Its guild id is still 0, which
        // SynGuildProtectGoddessState reads as no guild.
        if (!clan->myGuild.baseData) clan->myGuild.baseData = std::make_shared<Com::Message::GuildMsg>();
        clan->myGuild.baseData->set_guildbossstate(_msg->state());
    }
    FundBossTip(false);
}

void SEnterGuildBossTwoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterGuildBossTwoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // Automatic play is stopped before the guide opens. The fund boss handler above doesn't do
    // this.
    PostUi(kStopAutoGame);
    auto shown = std::make_shared<const Com::Message::S_ENTER_GUILD_BOSS_TWO>(*_msg);
    OpenCopyGuide([shown] { PostUi(kShowYuanGuBoss, shown); });
}

void SReliveMonsterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReliveMonsterHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // Sent before the table lookup, so the boss info is asked for even when the row is missing and
    // no chat line can be written.
    CServicesGuild::SendGetGuildBossInfoTwo();
    const auto* table = LoadConfigManager::YuanZhengContainer;
    // Null for a table that isn't loaded as well as for an unknown id; both end the handler below.
    const T_base_yuanzheng* row = table ? table->dict.Get(_msg->yzid()) : nullptr;
    if (!row) return;
    // The text key is built from the row: MODE 2 gives "mode2" in the guild group. The resulting
    // name is then filled into the chat line.
    const std::string mode = common::GameTexts::Language("guild", "mode" + std::to_string(row->MODE));
    ClanChat(common::StringFormat::Format(common::GameTexts::Language("guildboss2", "systemtips"), mode));
}

// Does nothing but the hook; boss health reaches ClanData through the info handler below.
void SSynGuildBossHpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynGuildBossHpHandler__action_Void__Delegate", this);
}

void SGetGuildBossInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildBossInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor()) clan->UpdateDataBossHp(*_msg);
}

void SGetGuildDropLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildDropLogHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor()) clan->UpdateGuildDropItemLog(*_msg);
}

namespace {

// Each row holds the message number, the handler's name and the function that creates it. A new
// handler needs a row here, or this table will not register it. Number and class must match,
// because the compiler can't notice a swapped pair.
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

// The span only views the static array, so it stays valid for the whole run and callers need not
// copy it.
std::span<const HandlerEntry> GuildBattleHandlerEntries() { return kEntries; }

namespace {
// Its constructor does the registering during static initialisation, which is why the object looks
// unused. kEntries is constexpr and therefore ready before it.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
