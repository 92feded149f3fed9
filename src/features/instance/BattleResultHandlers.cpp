/*
 * Reacts to the server's battle result by choosing what the player sees next, according to the
 * battle type held in the player's RoleInfo. Control runs from action through BaseAction to
 * DoAction, which looks the type up in kBranches and calls the matching branch, or leaves the map
 * for an unlisted type. A typical branch closes the open panels, opens the end panel and posts a
 * page event carrying the result once that panel is ready. Branches that finish later capture a
 * shared copy of the message, because the handler does not live that long. Requests to other
 * features go through the InstanceLinks callbacks, which are tested before use.
 */
#include "features/instance/BattleResultHandlers.h"

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "features/boss/Pad_BossData.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/trial/CServicesJct.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

namespace {

namespace M = Com::Message;

// Events of the UI manager, the main screen, the end panel and the guide.
constexpr uint16_t kShowPadCopyGuide = 39052;
constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
constexpr auto kChangeTransferExpInstance = MainGuiEvents::ChangeTransferExpInstance;
constexpr uint16_t kShowJctResult = 39587, kShowSimplePanel = 39588, kShowGoddessEnd = 39589, kShowBaBieEnd = 39590,
                   kShowFundBossPanel = 39591, kShowCrossBossPanel = 39593, kShowYuanGuBossEnd = 39594,
                   kShowFengYingBossEnd = 39595, kShowHeroPanel = 39596, kShowMultiplayerPvpResult = 39598,
                   kShowShenjiResult = 39601;
constexpr uint16_t kSetPVP_1V1EndCountDown = 39657, kSetPVP_3V3EndCountDown = 39659, kPlayKillEffect = 39661,
                   kEndFuyinJindi = 39667, kStartShenjiTimeCount = 39722;
constexpr int32_t kZldtShenji = 13, kZldtFuyin = 12;
// Delays in milliseconds: 1.5 seconds before a won instance's page, 8 seconds before leaving an
// instance of row type 9, and 30 seconds before the Shenji result.
constexpr int kWinDelayMs = 1500, kQuitType9Ms = 8000, kShenjiDelayMs = 30000;

// Returns 0 when there is no character info. No row of kBranches has type 0, so the result is then
// handled by the default branch.
int32_t BattleType() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->PlayerBattleType : 0;
}

void QuitMap() {
    // The request goes through a callback set elsewhere; until it is set, no request is sent and
    // the error log is the only trace.
    if (InstanceLinks::quitMap) InstanceLinks::quitMap();
    else engine::LogError("battle result: no map quit request to send");
}

// An unset callback counts as "not a cut-scene map", so the callers go on to leave the map.
bool CutScene() { return InstanceLinks::isCutSceneMap && InstanceLinks::isCutSceneMap(); }

void ReviveIfDead() {
    // Sends the revival request for a dead player only; a missing callback makes this a silent
    // no-op.
    if (InstanceLinks::mainPlayerDead && InstanceLinks::mainPlayerDead() && InstanceLinks::sendPlayerRevival)
        InstanceLinks::sendPlayerRevival(2, 0);
}

void CloseGuide() { PostUi(kShowPadCopyGuide, false, false, std::function<void()>()); }

// Opens the end panel, then posts the page event once the panel is there (on its first use the
// panel loads a frame later; an event posted before would find no receiver).
void OpenEndPanel(std::function<void()> thenPost) {
    // The callback belongs to the panel opening: with no UI manager it is dropped and its page
    // event is not posted.
    if (GUIManager* ui = GUIManager::Instance()) ui->ShowPad_EndCopy(true, false, std::move(thenPost));
    else engine::LogError("battle result: no UI manager to open the end panel");
}

// The delayed steps keep the message alive until they fire (the handler is gone by then).
std::shared_ptr<M::S_BATTLE_RESULT> Kept(const M::S_BATTLE_RESULT& msg) {
    return std::make_shared<M::S_BATTLE_RESULT>(msg);
}

void PostResult(uint16_t page, const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    // The event carries a bare pointer, and the shared copy may go away with the callback that
    // holds it. A receiver that needs the result later has to copy it.
    PostUi<const M::S_BATTLE_RESULT*>(page, msg.get());
}

void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The steps most branches share: close the panels and the guide, open the end panel, fade the
// main screen, post the page with the result.
void EndPageSequence(uint16_t page, const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    // Must come before the end panel opens, since closing every open panel afterwards would take
    // the end panel down as well.
    SBattleResultHandler::DisableOtherPanel();
    CloseGuide();
    // Capturing the shared pointer by value keeps the copied message alive while the panel is
    // still loading.
    OpenEndPanel([page, msg] { PostResult(page, msg); });
    PostUi<bool>(kChangeAlpha, false);
}

const T_base_instance* InstanceRow(int32_t id) {
    // Table keys are the ids as decimal text, so id 205 is looked up as "205". Null means there is
    // no row to use or the table is not loaded, and callers must test for it.
    const auto* table = LoadConfigManager::InstanceContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// A lost (or delayed won) instance: the end page at once.
void OpenInstanceEnd(uint16_t page, const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    // Read when this runs, not when the result arrived. For a won instance that is 1.5 seconds
    // later, and the player may have left or changed instance by then.
    const CopyMapData& copy = CopyMapData::Instance();
    const bool marry = copy.InMarryInstance;
    auto post = [page, msg] { PostResult(page, msg); };
    if (copy.CurrentInstanceID > 0) {
        // In the couple instance the other panels and the guide are left as they are; the end
        // panel still opens.
        if (!marry) SBattleResultHandler::DisableOtherPanel();
        OpenEndPanel(post);
        PostUi<bool>(kChangeAlpha, false);
        if (!marry) CloseGuide();
        return;
    }
    // No current instance: the end panel is not opened and the main screen is not faded, just the
    // page event is posted.
    if (!marry) CloseGuide();
    post();
}

void Pvp3v3Of(const M::S_BATTLE_RESULT& msg, const char* group) {
    const M::BattleResultMsg& r = msg.resultmsg();
    SBattleResultHandler::DisableOtherPanel();
    // Posted before the role is looked up, so the countdown starts even when there is no character
    // info to match.
    PostUi<const M::BattleResultMsg*>(kSetPVP_3V3EndCountDown, &r);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    for (const M::WarBandResultMsg& entry : r.warbandresult()) {
        // Compares the remainder after division by CrossNum, so an id with a higher part still
        // matches its player. With a divisor of 1000, for instance, entry 5000123 would match
        // player 123.
        if (entry.playerid() % PvpData::CrossNum != role->playerid) continue;
        // The player's own entry updates the stored points and shows the points of this match,
        // then ends the search. If no entry matches, neither happens.
        PvpData::Instance().UpdatePvpPoint(2, entry.warbandpoint(), false);
        MidTip(common::StringFormat::Format(common::GameTexts::Language(group, "result"), entry.thispoint()));
        return;
    }
}

// One row of the dispatch table. The two actions are independent: DoAction first leaves the map if
// quitAtOnce is set, then calls the branch if there is one.
struct BranchRow {
    int32_t battleType;
    void (SBattleResultHandler::*branch)();  // none: the type changes nothing but the tooltips
    bool quitAtOnce = false;                 // the guild feast leaves the map, even on a cut-scene map
};

// Battle type to branch; a type not listed takes the default (leave the map).
constexpr BranchRow kBranches[] = {
    {2, &SBattleResultHandler::DoMultIns},      {14, &SBattleResultHandler::DoMultIns},
    {3, &SBattleResultHandler::DoZLDT},         {4, &SBattleResultHandler::DoJct},
    {9, nullptr},                               {24, nullptr},
    {15, &SBattleResultHandler::DoFeif},        {19, &SBattleResultHandler::DoHeoTest},
    {21, &SBattleResultHandler::Pvp1v1},        {22, &SBattleResultHandler::Pvp3v3},
    {23, &SBattleResultHandler::Pvp3v3Trans},   {26, &SBattleResultHandler::DoYuaGuBoss},
    {27, &SBattleResultHandler::DoGoddess},     {28, nullptr, true},
    {30, &SBattleResultHandler::DoCrossBoss},
};

}  // namespace

void SBattleResultHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__action_Void__Delegate", this);
    BaseAction();
}

void SBattleResultHandler::BaseAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__BaseAction_Void__Delegate", this);
    DoAction();
    // Runs after the branch whatever it did, including when DoAction returned early for lack of a
    // message.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

void SBattleResultHandler::DoAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoAction_Void__Delegate", this);
    const int32_t type = BattleType();
    engine::LogDebug("SBattleResultHandler: type = " + std::to_string(type));
    // Stands before the lookup so that the branches and the default are not reached without a
    // message; in that case the map is not left either.
    if (!_msg) return;
    // Battle types are unique in the table, so the first match is the only one. Type 14 runs
    // DoMultIns, type 28 leaves the map and does nothing more, type 9 does nothing, and type 5,
    // which is not listed, ends in DoDefailt.
    for (const BranchRow& row : kBranches) {
        if (row.battleType != type) continue;
        if (row.quitAtOnce) QuitMap();
        if (row.branch) (this->*row.branch)();
        // Returns even when the row has no branch. This is what separates a listed type without a
        // branch from an unlisted one, which would leave the map.
        return;
    }
    DoDefailt();
}

void SBattleResultHandler::DisableOtherPanel() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DisableOtherPanel_Void__Delegate", nullptr);
    PadBase::CloseAllPanel(true);
}

void SBattleResultHandler::DoMultIns() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoMultIns_Void__Delegate", this);
    if (!_msg) return;
    // Without a result body there is nothing to show, so the player leaves the map at once unless
    // a cut-scene map is running.
    if (!_msg->has_resultmsg()) {
        if (!CutScene()) QuitMap();
        return;
    }
    CopyMapData& copy = CopyMapData::Instance();
    if (copy.CurrentInstanceID == 0) return;
    const T_base_instance* row = InstanceRow(copy.CurrentInstanceID);
    if (row) {
        // Row type 9 has no end page, won or lost: after the delay the map is left and the main
        // screen faded back in.
        if (row->TYPE == 9) {
            // One shared action for every such quit.
            static const std::function<void()> quitLater = [] {
                QuitMap();
                PostUi<bool>(kChangeAlpha, true);
            };
            Tavik::Util::FrameTimerHeap::AddTimer(kQuitType9Ms, 0, quitLater);
            return;
        }
        // The transfer instance gets its own event, then leaves through the next test like the
        // other experience instances, without an end page.
        if (row->TYPE == CopyMapConst::ExperienceCopyMapType && row->INSTANCE_ID == CopyMapConst::TransferInstanceID())
            PostUi<bool>(kChangeTransferExpInstance, false);
    }
    // A missing row shares this exit with the test and experience instances, so the row can be
    // dereferenced freely below.
    if (!row || row->TYPE == CopyMapData::TEST_INSTANCE_TYPE || row->TYPE == CopyMapConst::ExperienceCopyMapType) return;
    // The sealing tower and the BBT instances have pages of their own; the remaining types share
    // the simple panel.
    const uint16_t page = row->TYPE == CopyMapData::FENG_YIN_ZHI_TA_TYPE ? kShowFengYingBossEnd
                          : row->TYPE == CopyMapData::BBT_INSTANCE_TYPE  ? kShowBaBieEnd
                                                                         : kShowSimplePanel;
    // Copied once here because both the end panel's callback and the win timer can outlive the
    // handler.
    const auto msg = Kept(*_msg);
    // Only the value 1 is a win; anything else is treated as lost and skips the win delay.
    if (msg->resultmsg().iswin() != 1) {
        OpenInstanceEnd(page, msg);
        return;
    }
    // A won couple instance opens no page here. The result is handed to KeepMarryResult and this
    // branch ends without starting the win timer. A lost one has already gone through
    // OpenInstanceEnd above.
    if (copy.InMarryInstance) {
        CloseGuide();
        if (KeepMarryResult) KeepMarryResult(*msg);
        else engine::LogWarning("battle result: the couple instance's result has no keeper");
        return;
    }
    // Timers of the result flow are never cancelled: leaving before it fires still shows the page.
    Tavik::Util::FrameTimerHeap::AddTimer(kWinDelayMs, 0, [page, msg] { OpenInstanceEnd(page, msg); });
}

void SBattleResultHandler::DoZLDT() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoZLDT_Void__Delegate", this);
    const auto* table = LoadConfigManager::ZldtContainer;
    // The lookup uses the id currently held by Pad_BossData, not one from the message. With no
    // row, or a row of another type, nothing happens and the map is not left.
    const T_base_zldt* row = table ? table->dict.Get(std::to_string(Pad_BossData::Instance().CurrentZldtId())) : nullptr;
    if (!row) return;
    if (row->TYPE == kZldtShenji) DoShenjiBoss();
    else if (row->TYPE == kZldtFuyin) DoFuyinJindi();
}

void SBattleResultHandler::DoShenjiBoss() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoShenjiBoss_Void__Delegate", this);
    // Captures nothing: the Shenji page event carries no result, so no copy of the message is
    // needed for the 30 second wait.
    Tavik::Util::FrameTimerHeap::AddTimer(kShenjiDelayMs, 0, [] {
        DisableOtherPanel();
        OpenEndPanel([] { PostUi(kShowShenjiResult); });
        PostUi<bool>(kChangeAlpha, false);
        CloseGuide();
        ReviveIfDead();
    });
    // AddTimer returns immediately, so this event goes out at the start of the wait and the page
    // follows when the timer fires.
    PostUi(kStartShenjiTimeCount);
}

void SBattleResultHandler::DoFuyinJindi() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoFuyinJindi_Void__Delegate", this);
    // Passes the handler's own message without a copy, so the pointer is good only as long as the
    // handler keeps that message.
    if (_msg) PostUi<const M::S_BATTLE_RESULT*>(kEndFuyinJindi, _msg.get());
}

void SBattleResultHandler::DoJct() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoJct_Void__Delegate", this);
    if (!_msg) return;
    DisableOtherPanel();
    // The copy lives inside the callback. Unlike EndPageSequence, this branch neither closes the
    // guide nor fades the main screen.
    OpenEndPanel([msg = Kept(*_msg)] { PostResult(kShowJctResult, msg); });
    CServicesJct::SendReqJctData();
}

void SBattleResultHandler::DoHeoTest() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoHeoTest_Void__Delegate", this);
    if (!_msg) return;
    const bool won = _msg->resultmsg().iswin() == 1;
    DisableOtherPanel();
    OpenEndPanel([msg = Kept(*_msg)] { PostResult(kShowHeroPanel, msg); });
    PostUi<bool>(kChangeAlpha, false);
    CloseGuide();
    if (won) {
        // Both callbacks are needed, one to name the current hero and one to raise that hero's
        // floor. A loss skips the update altogether.
        if (InstanceLinks::updateLastFloor && InstanceLinks::curHeroId)
            InstanceLinks::updateLastFloor(InstanceLinks::curHeroId());
        else
            engine::LogDebug("battle result: no hero-trial data to raise the last floor");
    }
    // Applies to wins and losses alike, so a player who died is revived in either case.
    ReviveIfDead();
}

void SBattleResultHandler::Pvp1v1() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__Pvp1v1_Void__Delegate", this);
    if (!_msg) return;
    const M::BattleResultMsg& r = _msg->resultmsg();
    DisableOtherPanel();
    // Points into the handler's message, which is not copied for this event.
    PostUi<const M::BattleResultMsg*>(kSetPVP_1V1EndCountDown, &r);
    if (r.iswin() == 1) PostUi<int32_t>(kPlayKillEffect, 1);
    // The text receives the point change, the win count and twice the win count. Going from 1200
    // to 1230 points with 5 wins passes 30, 5 and 10; after a loss of points the first number is
    // negative.
    MidTip(common::StringFormat::Format(common::GameTexts::Language("pvp_1v1", "result"),
                                        r.pvppoint() - r.beforepvppoint(), r.pvpwinnum(), 2 * r.pvpwinnum()));
}

void SBattleResultHandler::Pvp3v3() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__Pvp3v3_Void__Delegate", this);
    // The group name selects the text section for the tip; the rest of the 3v3 handling is shared
    // with Pvp3v3Trans.
    if (_msg) Pvp3v3Of(*_msg, "pvp_3v3");
}

void SBattleResultHandler::Pvp3v3Trans() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__Pvp3v3Trans_Void__Delegate", this);
    if (_msg) Pvp3v3Of(*_msg, "pvp_3v3trans");
}

void SBattleResultHandler::DoGoddess() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoGoddess_Void__Delegate", this);
    if (!_msg) return;
    EndPageSequence(kShowGoddessEnd, Kept(*_msg));
    // Passes an empty ranking to the battle data once the end page has been requested.
    Pad_CopyBattleData::Instance().GoddessDmgRank({});
}

void SBattleResultHandler::DoFeif() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoFeif_Void__Delegate", this);
    if (_msg) EndPageSequence(kShowFundBossPanel, Kept(*_msg));
}

void SBattleResultHandler::DoCrossBoss() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoCrossBoss_Void__Delegate", this);
    if (_msg) EndPageSequence(kShowCrossBossPanel, Kept(*_msg));
}

void SBattleResultHandler::DoYuaGuBoss() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoYuaGuBoss_Void__Delegate", this);
    if (_msg) EndPageSequence(kShowYuanGuBossEnd, Kept(*_msg));
}

void SBattleResultHandler::DoDefailt() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoDefailt_Void__Delegate", this);
    // On a cut-scene map the result is ignored and the player stays. The quitAtOnce row for type
    // 28 calls QuitMap directly and so bypasses this test.
    if (!CutScene()) QuitMap();
}

void SBattleResultHandler::DoPvp() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoPvp_Void__Delegate", this);
    if (!_msg) return;
    // The two numbers are taken out now and captured by value, so the callback needs no copy of
    // the whole message.
    const int32_t win = _msg->resultmsg().iswin(), gold = _msg->resultmsg().pvppoint();
    DisableOtherPanel();
    CloseGuide();
    OpenEndPanel([win, gold] { PostUi<int32_t, int32_t>(kShowMultiplayerPvpResult, win, gold); });
    PostUi<bool>(kChangeAlpha, false);
}

void SBattleResultHandler::DoFengYingBoss() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoFengYingBoss_Void__Delegate", this);
    // Posts the same page event that DoMultIns picks for the sealing tower, but at once, without
    // the win delay or the checks on the current instance.
    if (_msg) EndPageSequence(kShowFengYingBossEnd, Kept(*_msg));
}

namespace {

// Ties message id 3008 to the factory that creates its handler; a further handler of this family
// needs a row here.
constexpr HandlerEntry kEntries[] = {
    {3008, "SBattleResultHandler", &MakeHandler<SBattleResultHandler>},
};

}  // namespace

// The span refers to the constexpr array, which exists for the whole run, so callers may keep it.
std::span<const HandlerEntry> BattleResultHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation. The array is a compile-time constant, so it is complete
// before this object reads it, whatever order the source files are initialised in.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
