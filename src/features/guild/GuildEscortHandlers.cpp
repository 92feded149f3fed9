/*
 * Applies the guild escort and goddess messages to the game's data and UI. An action() takes its
 * parsed message from _msg and goes one of three ways: to ClanData through GuildDataFor(), to the
 * player's RoleInfo followed by UI events, or, for the goddess messages, to Pad_CopyBattleData or
 * straight to the UI through PostUi. The kEntries table at the end ties each message id to a
 * factory for its handler, and both GuildEscortHandlerEntries() and the static kRegistered read
 * that one table.
 */
#include "features/guild/GuildEscortHandlers.h"

#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildHandlerData.h"
#include "features/guild/PadClanEvents.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_escort.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

namespace {
// Event ids are 16 bits wide here, the same width the PadClanEvents values are cast to before they
// are posted.
constexpr uint16_t kLoadShowEffect = 39979;
constexpr auto kUpdateBiaoCheWuZi = MainGuiEvents::UpdateBiaoCheWuZi;
constexpr auto kUpdateBiaoCheHp = MainGuiEvents::UpdateBiaoCheHp;
// The two values of yabiaoandjiebiao that SSynJieBiaoResultHandler acts on; with a third value its
// action() would do nothing after the hook.
constexpr int32_t kOwnCartRobbed = 1, kRobbedACart = 2;


// Returns the player's record or null, logging the missing one under the message's name. Callers
// must test the result. The name must not be null, since a std::string is built from it.
RoleInfo* Role(const char* message) {
    RoleInfo* role = PlayerManager::characterInfo;
    if (!role) engine::LogWarning(std::string(message) + ": no role record to apply it to");
    return role;
}

// Shows the text as a middle-of-screen system message. With no tooltip manager the text is dropped
// without a log line.
void MiddleTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
}  // namespace

// This shape recurs below. The hook comes first, ahead of the null test. A null _msg then
// short-circuits to a null clan, so GuildDataFor() is not called and no warning is logged; with a
// message but no guild data, the warning names the message and the message is dropped.
void SYaBiaoBenisonHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SYaBiaoBenisonHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_YABIAO_BENISON") : nullptr) clan->SetYaBiaoBenisonData(*_msg);
}

void SGetBenisonRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBenisonRankHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_BENISON_RANK") : nullptr) clan->SetBenisonRankData(*_msg);
}

void SGetOwnBiaoCheHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOwnBiaoCheHandler__action_Void__Delegate", this);
    // The braces build the argument from the whole range of the repeated field. An empty field
    // still makes the call, with an empty range.
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_OWN_BIAOCHE") : nullptr) clan->SetOwnBiaoCheData({_msg->ownbiaoche().begin(), _msg->ownbiaoche().end()});
}

// Ends in the same setter as SGetOwnBiaoCheHandler, so a change to SetOwnBiaoCheData() affects
// both replies.
void SActivateBiaoCheHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActivateBiaoCheHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_ACTIVATE_BIAOCHE") : nullptr) clan->SetOwnBiaoCheData({_msg->ownbiaoche().begin(), _msg->ownbiaoche().end()});
}

void SGetAskHelpInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAskHelpInfoHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_ASK_HELP_INFO") : nullptr) clan->getClanHelpLogMsg(*_msg);
}

// The role's fields are written before the event is posted, so a listener that reads the role
// finds the new count and state. Without a role the handler stops early: no event and no tip.
void SInterceptBiaoCheHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInterceptBiaoCheHandler__action_Void__Delegate", this);
    if (!_msg) return;
    RoleInfo* role = Role("S_INTERCEPT_BIAOCHE");
    if (!role) return;
    role->jieBiaoNum = _msg->jiebiaonum();
    role->jieBiaoState = _msg->jiebiaostate();
    PostUi(uint16_t(PadClanEvents::UpdataJieBiaoState));
    MiddleTip(common::GameTexts::Language("guild", "jiebiaostate"));
}

// Only the state is updated here; jieBiaoNum keeps its value, and no tip is shown.
void SGiveupJieBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveupJieBiaoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    RoleInfo* role = Role("S_GIVEUP_JIEBIAO");
    if (!role) return;
    role->jieBiaoState = _msg->jiebiaostate();
    PostUi(uint16_t(PadClanEvents::UpdataJieBiaoState));
}

void SSynJieBiaoResultHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynJieBiaoResultHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (_msg->yabiaoandjiebiao() == kOwnCartRobbed) {
        // A missing role skips just this count. The two events below do not depend on it and are
        // still posted.
        if (RoleInfo* role = Role("S_SYN_JIEBIAO_RESULT")) role->biaoCheDeadNum = _msg->biaochedeadnum();
        // The robbed cart's bar shows full again.
        PostUi(kUpdateBiaoCheHp, 1, 1);
        PostUi(kUpdateBiaoCheWuZi);
    } else if (_msg->yabiaoandjiebiao() == kRobbedACart) {
        // The sum shown to the player comes from the common constant "2361", not from the message.
        // It is widened to int64_t before being formatted into the text.
        const int32_t amount = LoadConfigManager::GetCommonConstant("2361");
        MiddleTip(common::StringFormat::Format(common::GameTexts::Language("guildyabiao", "money"), int64_t(amount)));
        PostUi(kLoadShowEffect, std::string("ui_renwuwancheng"));
    }
}

namespace {
// The in-instance guide's goddess messages.
constexpr uint16_t kShowPadCopyGuide = 39052, kShowGodess = 39681, kUpdataGodessKillNum = 39685, kUpdataGodessHp = 39686,
                   kUpdataRefreshMonsSeq = 39689;
}  // namespace

// The callback captures a copy of the message, not a pointer to this handler's _msg, because it
// may run after action() has returned. The address it posts is that of the copy held inside the
// closure.
void SEnterProtectGoddessHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterProtectGoddessHandler__action_Void__Delegate", this);
    // The guide panel is shown first, so the goddess page exists when the data arrives.
    std::function<void()> onShown = [msg = *_msg] {
        PostUi<const Com::Message::S_ENTER_PROTECT_GODDESS*>(kShowGodess, &msg);
    };
    PostUi(kShowPadCopyGuide, true, false, onShown);
}

// Goddess ranking and point messages go to the Pad_CopyBattleData singleton instead of ClanData,
// so GuildDataFor() plays no part in them.
void SRefreshProtectGoddessDmgRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshProtectGoddessDmgRankHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().RefreshProtectGoddessDmgRank(*_msg);
}

// The template argument is written out so that the payload is typed as a pointer to const,
// whatever type _msg.get() would otherwise deduce.
void SSynProtectGoddessKillMonsNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynProtectGoddessKillMonsNumHandler__action_Void__Delegate", this);
    PostUi<const Com::Message::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM*>(kUpdataGodessKillNum, _msg.get());
}

void SSynProtectGoddessHpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynProtectGoddessHpHandler__action_Void__Delegate", this);
    PostUi<const Com::Message::S_SYN_PROTECT_GODDESS_HP*>(kUpdataGodessHp, _msg.get());
}

void SSysProtectGoddessPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSysProtectGoddessPointHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().UpdataGoddessPoint(*_msg);
}

void SSubmitProtectGoddessPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSubmitProtectGoddessPointHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().UpdataAllGoddessPoint(*_msg);
}

void SBuyProtectGoddessPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyProtectGoddessPointHandler__action_Void__Delegate", this);
    Pad_CopyBattleData::Instance().UpdataBuyProtectGoddessPoint(*_msg);
}

void SSynRefreshMonsSeqHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynRefreshMonsSeqHandler__action_Void__Delegate", this);
    PostUi<const Com::Message::S_SYN_REFRESH_MONS_SEQ*>(kUpdataRefreshMonsSeq, _msg.get());
}

void SGetGuildRewardYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildRewardYaBiaoHandler__action_Void__Delegate", this);
    // CopyOffers() turns the message's field into the form the update takes. It runs only when the
    // guild data was found.
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_REWARD_YABIAO") : nullptr) clan->UpdateGuildRewardYaBiao(ClanData::CopyOffers(_msg->yabiaorewardmsg()));
}

void SStartYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartYaBiaoHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_START_YABIAO") : nullptr) clan->SetStartYaBiaoData(*_msg);
}

void SResetYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SResetYaBiaoHandler__action_Void__Delegate", this);
    // Works on the offers too, but passes the whole message on, where SGetGuildRewardYaBiaoHandler
    // passes converted offers.
    if (ClanData* clan = _msg ? GuildDataFor("S_RESET_YABIAO_REWARD") : nullptr) clan->ResetGuildRewardYaBiao(*_msg);
}

void SFinishYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFinishYaBiaoHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_FINISH_YABIAO") : nullptr) clan->SetFinishYaBiaoData(*_msg);
}

void SGetYaBiaoPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetYaBiaoPosHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_YABIAO_POS") : nullptr) clan->SetYaBiaoPosData(*_msg);
}

void SGiveupYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveupYaBiaoHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GIVEUP_YABIAO") : nullptr) clan->SetGiveupYaBiaoData(*_msg);
}

namespace {

// A row holds the message id, the class name as text and the factory. The compiler checks the
// class given to MakeHandler but not the text or the id, so keep the three in step by hand. Ids
// have gaps, for example 2878 is followed by 2880, so a row's position cannot be worked out from
// its id. A new handler needs a row here as well as its class.
constexpr HandlerEntry kEntries[] = {
    {2859, "SYaBiaoBenisonHandler", &MakeHandler<SYaBiaoBenisonHandler>},
    {2861, "SGetBenisonRankHandler", &MakeHandler<SGetBenisonRankHandler>},
    {2863, "SGetOwnBiaoCheHandler", &MakeHandler<SGetOwnBiaoCheHandler>},
    {2865, "SActivateBiaoCheHandler", &MakeHandler<SActivateBiaoCheHandler>},
    {2867, "SGetAskHelpInfoHandler", &MakeHandler<SGetAskHelpInfoHandler>},
    {2869, "SInterceptBiaoCheHandler", &MakeHandler<SInterceptBiaoCheHandler>},
    {2871, "SGiveupJieBiaoHandler", &MakeHandler<SGiveupJieBiaoHandler>},
    {2872, "SSynJieBiaoResultHandler", &MakeHandler<SSynJieBiaoResultHandler>},
    {2874, "SEnterProtectGoddessHandler", &MakeHandler<SEnterProtectGoddessHandler>},
    {2875, "SRefreshProtectGoddessDmgRankHandler", &MakeHandler<SRefreshProtectGoddessDmgRankHandler>},
    {2876, "SSynProtectGoddessKillMonsNumHandler", &MakeHandler<SSynProtectGoddessKillMonsNumHandler>},
    {2877, "SSynProtectGoddessHpHandler", &MakeHandler<SSynProtectGoddessHpHandler>},
    {2878, "SSysProtectGoddessPointHandler", &MakeHandler<SSysProtectGoddessPointHandler>},
    {2880, "SSubmitProtectGoddessPointHandler", &MakeHandler<SSubmitProtectGoddessPointHandler>},
    {2882, "SBuyProtectGoddessPointHandler", &MakeHandler<SBuyProtectGoddessPointHandler>},
    {2883, "SSynRefreshMonsSeqHandler", &MakeHandler<SSynRefreshMonsSeqHandler>},
    {3848, "SGetGuildRewardYaBiaoHandler", &MakeHandler<SGetGuildRewardYaBiaoHandler>},
    {3850, "SStartYaBiaoHandler", &MakeHandler<SStartYaBiaoHandler>},
    {3852, "SResetYaBiaoHandler", &MakeHandler<SResetYaBiaoHandler>},
    {3854, "SFinishYaBiaoHandler", &MakeHandler<SFinishYaBiaoHandler>},
    {3856, "SGetYaBiaoPosHandler", &MakeHandler<SGetYaBiaoPosHandler>},
    {3858, "SGiveupYaBiaoHandler", &MakeHandler<SGiveupYaBiaoHandler>},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run of the program.
std::span<const HandlerEntry> GuildEscortHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialization, with no call from this code. The rows are constexpr
// and therefore ready before any dynamic initializer runs, whatever the order between source
// files.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
