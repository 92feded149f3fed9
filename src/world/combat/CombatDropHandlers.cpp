/*
 * Applies server messages about death, revival, drops and gathering to the client. Most handlers
 * pass their message, or a few of its fields, through Route to a callback in the shared
 * CombatDrops links, which keeps this code free of direct calls into the managers behind them. The
 * links must therefore be filled before such messages are acted on. Gather starts and monster
 * death times go straight to their data objects, while revival and gather counts also drive the
 * tooltips. The table at the end ties message ids to handler factories.
 */
#include "world/combat/CombatDropHandlers.h"

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster.h"
#include "engine/Log.h"
#include "features/boss/Pad_BossData.h"
#include "features/task/MissionData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/combat/UIToolDeathTip.h"
#include "world/combat/UIToolMultiplayerDeathTip.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/entity/controller/BaseController.h"

namespace NetSocket::Handler {

// The one Links object is created on first use, so start-up code can fill it whatever the order of
// static initialization. The reference is mutable and shared: a later assignment replaces the
// callback for all handlers that use it.
CombatDrops::Links& CombatDrops::links() {
    CORV_HOTFIX_HOOK(CombatDrops::Links&, "__NetSocket_Handler_CombatDrops__links_Object__Delegate", nullptr);
    static Links l;
    return l;
}

namespace {
// Calls the link if it is set; otherwise the message is dropped with a warning that starts with
// its name. The arguments are forwarded on one branch only, so nothing is moved from when the link
// is empty.
template <class F, class... A>
void Route(const F& f, const char* what, A&&... args) {
    if (f)
        f(std::forward<A>(args)...);
    else
        engine::LogWarning(std::string(what) + ": nothing handles it yet");
}
}  // namespace

void SMonsterReliveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMonsterReliveHandler__action_Void__Delegate", this);
    Route(CombatDrops::links().monsterRelive, "S_MONSTER_RELIVE", *_msg);
}

void SMonsterDeadHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMonsterDeadHandler__action_Void__Delegate", this);
    // The boss report goes first, so it is made before the monsterDead link processes the death.
    // Both links are tested separately, so one being unset doesn't stop the other.
    UserDot_fightBoss(*_msg);
    Route(CombatDrops::links().monsterDead, "S_MONSTER_DEAD", *_msg);
}

// No killer or boss test is made here: each death message goes to the link. Its warning uses the
// same name as the monsterDead one, so the log doesn't tell which of the two is unset.
void SMonsterDeadHandler::UserDot_fightBoss(const Com::Message::S_MONSTER_DEAD& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMonsterDeadHandler__UserDot_fightBoss_S_MONSTER_DEAD_Void__Delegate",
                     this, msg);
    Route(CombatDrops::links().fightBossReport, "S_MONSTER_DEAD", msg);
}

void SGetMonsterDeadTimeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMonsterDeadTimeHandler__action_Void__Delegate", this);
    // This result bypasses the links; without a message the refresh times stay as they are.
    if (_msg) Pad_BossData::Instance().UpdateRefreshTime(*_msg);
}

void SKillMonsterDropHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SKillMonsterDropHandler__action_Void__Delegate", this);
    Route(CombatDrops::links().killDrop, "S_KILL_MONS_DROP", *_msg);
}

void SFetchKillMonsRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFetchKillMonsRewardHandler__action_Void__Delegate", this);
    Route(CombatDrops::links().fetchReward, "S_FETCH_KILL_MONS_REWARD", *_msg);
}

void SRemoveDropHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRemoveDropHandler__action_Void__Delegate", this);
    // Only the drop's id is passed on, which is all the removeDrop link takes.
    Route(CombatDrops::links().removeDrop, "S_REMOVE_DROP", _msg->dropid());
}

void SPlayerDeadHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPlayerDeadHandler__action_Void__Delegate", this);
    Route(CombatDrops::links().playerDead, "S_PLAYER_DEAD", *_msg);
}

void SPlayerRevivalHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPlayerRevivalHandler__action_Void__Delegate", this);
    // The relive link and the revival count come first, then the death tips are closed, and
    // leaving the map is requested last.
    DoAction();
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        // The cast gives null when the tip doesn't exist or is of another class, so a tip that was
        // never created is skipped.
        if (auto* death = dynamic_cast<UIToolDeathTip*>(tips->ToolDeathTip.get())) death->Show(false, 0, "");
        if (auto* multi = dynamic_cast<UIToolMultiplayerDeathTip*>(tips->ToolMultiplayerDeathTip.get()))
            multi->Show(false, 0);
        tips->SetToolTipsHide();
    }
    // Leaving the map depends on the flag alone, so it is requested even when there is no tooltip
    // manager.
    if (_msg->flag() == 1) {
        engine::LogDebug("SPlayerRevivalHandler + SendQuitMap");
        CServicesMap::SendQuitMap();
    }
}

// RevivalTime is written after the link has run, so code inside the link still sees the previous
// count. The count is stored even when the relive link is unset.
void SPlayerRevivalHandler::DoAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPlayerRevivalHandler__DoAction_Void__Delegate", this);
    Route(CombatDrops::links().relive, "S_PLAYER_REVIVAL", *_msg);
    if (RoleInfo* role = PlayerManager::characterInfo) role->RevivalTime = _msg->revivaltimes();
}

void SSomebodyRevivalHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomebodyRevivalHandler__action_Void__Delegate", this);
    Route(CombatDrops::links().somebodyRevival, "S_SOMEBODY_REVIVAL", *_msg);
}

void SStartGatherHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartGatherHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().StartGather(*_msg);
}

void SFinishGatherHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFinishGatherHandler__action_Void__Delegate", this);
}

void SPartnerDeadHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerDeadHandler__action_Void__Delegate", this);
    Route(CombatDrops::links().partnerDead, "S_PARTNER_DEAD", _msg->figherid());
}

void SGetGatherRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGatherRewardHandler__action_Void__Delegate", this);
    // One tip per gathered monster whose row counts its gathers: name, count and the row's count.
    UIToolTipManager* tips = UIToolTipManager::Instance();
    const auto* monsters = LoadConfigManager::MonsterContainer;
    for (const auto& entry : _msg->gathercntmap()) {
        // The map key is numeric, but the monster table and the MonsterName texts are looked up by
        // string, so one converted id serves both.
        const std::string id = std::to_string(entry.key());
        const T_base_monster* row = monsters ? monsters->dict.Get(id) : nullptr;
        // Unknown monsters and those with a GATHER_CNT of 0 get no tip. If the table isn't loaded,
        // row is null for each entry and nothing is shown.
        if (!row || row->GATHER_CNT == 0) continue;
        // For an entry with value 3 and a row with GATHER_CNT 10, the text receives the monster's
        // name, "3" and "10", in that order.
        const std::string text = DebugTrace::Printf(common::GameTexts::Language("common", "FreeCollect"),
                                                    common::GameTexts::Language("MonsterName", id),
                                                    std::to_string(entry.value()), std::to_string(row->GATHER_CNT));
        if (tips) tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    }
}

// The attacker's name goes along with the summon's id, unlike the partner's death, which passes
// the id alone.
void SummonDeadHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SummonDeadHandler__action_Void__Delegate", this);
    Route(CombatDrops::links().summonDead, "S_SUMMON_MONSTER_DEAD", _msg->figherid(), _msg->atkname());
}

// The link takes finished text, not the message, so the kill line is formatted here first. The
// link is tested by hand because its warning differs from the one Route writes.
void SPlayerKillHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPlayerKillHandler__action_Void__Delegate", this);
    const std::string text =
        common::StringFormat::Format(common::GameTexts::Language("chatmsgsystem", "kill"), _msg->killatkname());
    if (const auto& line = CombatDrops::links().systemChatLine)
        line(text);
    else
        engine::LogWarning("S_PLAYER_KILL: no chat to take the kill line");
}

namespace {

// Each row pairs a message id with a handler's name and factory; the template argument must match
// the name, or the id would create the wrong handler. Ids are ascending and none repeats. A new
// handler needs a row here to be part of this family.
constexpr HandlerEntry kEntries[] = {
    {3001, "SMonsterReliveHandler", &MakeHandler<SMonsterReliveHandler>},
    {3006, "SMonsterDeadHandler", &MakeHandler<SMonsterDeadHandler>},
    {3009, "SGetMonsterDeadTimeHandler", &MakeHandler<SGetMonsterDeadTimeHandler>},
    {3010, "SKillMonsterDropHandler", &MakeHandler<SKillMonsterDropHandler>},
    {3012, "SFetchKillMonsRewardHandler", &MakeHandler<SFetchKillMonsRewardHandler>},
    {3014, "SRemoveDropHandler", &MakeHandler<SRemoveDropHandler>},
    {3019, "SPlayerDeadHandler", &MakeHandler<SPlayerDeadHandler>},
    {3021, "SPlayerRevivalHandler", &MakeHandler<SPlayerRevivalHandler>},
    {3022, "SSomebodyRevivalHandler", &MakeHandler<SSomebodyRevivalHandler>},
    {3025, "SStartGatherHandler", &MakeHandler<SStartGatherHandler>},
    {3028, "SFinishGatherHandler", &MakeHandler<SFinishGatherHandler>},
    {3029, "SPartnerDeadHandler", &MakeHandler<SPartnerDeadHandler>},
    {3036, "SGetGatherRewardHandler", &MakeHandler<SGetGatherRewardHandler>},
    {3059, "SummonDeadHandler", &MakeHandler<SummonDeadHandler>},
    {3072, "SPlayerKillHandler", &MakeHandler<SPlayerKillHandler>},
};

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it.
std::span<const HandlerEntry> CombatDropHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization from the same array that the function above returns, so a new
// row reaches both. The array is a compile-time constant and is ready before this object is
// constructed.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
