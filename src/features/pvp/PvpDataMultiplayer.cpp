// The matched modes' matching and entry, the transformation line-up and buffs, the multi-player
// wait.
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Passed as it stands to the changePkMode link on entering each of the three modes.
constexpr int32_t kPvpPkMode = 4;

using Players = std::vector<Com::Message::BasePlayerMsg1>;

// Runs later, as the guide panel's callback, so it takes its own copy of the players and never
// touches the message. The panel is shown first, then the countdown, then one InitPVP_1V1 event
// goes out per player. An empty list still shows the panel and the countdown.
void Enter1v1(int32_t endTime, const Players& players) {
    PostUi<int32_t>(PvpOtherUi::ShowPVP_1V1, endTime);
    PostUi(PvpOtherUi::SetPVP_1V1StartCountDown);
    for (const auto& p : players) {
        PostUi<int32_t, std::string, int32_t, int32_t, int32_t>(PvpOtherUi::InitPVP_1V1, p.playerid(), p.name(), p.hp(), p.maxhp(),
                                                                p.combat());
        engine::LogDebug(fmt::format("tpm.PlayerID: {}  tpm.Name: {}  tpm.Hp: {}  tpm.MaxHp: {}  tpm.Combat: {}",
                                     p.playerid(), p.name(), p.hp(), p.maxhp(), p.combat()));
    }
}

// Unlike the 1v1 entry, the whole player list goes out in a single event. The mode is 2 from
// HandleEnterHzjj and 3 from HandleEnterRyjj, the same numbers those modes pass to UpdatePvpMatch.
void Enter3v3(int32_t endTime, int32_t opt, int32_t mode, const Players& players) {
    PostUi<int32_t, int32_t, int32_t>(PvpOtherUi::ShowPVP_3V3, endTime, opt, mode);
    PostUi(PvpOtherUi::SetPVP_3V3StartCountDown);
    PostUi<Players>(PvpOtherUi::InitPVP_3V3, players);
}

}  // namespace

// Opens the in-instance guide panel, which runs act once it is ready, then folds the main screen.
void PvpData::PostEntry(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PvpData__PostEntry_Action_Void__Delegate", this, act);
    // act is moved only here, after the hook line has had it; moved earlier, the hook would be
    // given an unspecified function.
    PostUi<bool, bool, std::function<void()>>(PvpOtherUi::ShowPadCopyGuide, true, false, std::move(act));
}

void PvpData::HandleHundunMate(const Com::Message::S_HUNDUN_MATE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleHundunMate_S_HUNDUN_MATE_Void__Delegate", this, &msg);
    // The first argument picks the mode: 1 for hundun, 2 for hzjj, 3 for ryjj. No opponent is
    // known while matching, so the competitor pointer is null. The last argument is false when
    // matching starts and true when it is cleared or succeeds.
    UpdatePvpMatch(1, ToolPvpMateTypes::MatchType::Mathing, nullptr, false);
}

void PvpData::HandleHundunClearMate(const Com::Message::S_HUNDUN_CLEAR_MATE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleHundunClearMate_S_HUNDUN_CLEAR_MATE_Void__Delegate", this, &msg);
    UpdatePvpMatch(1, ToolPvpMateTypes::MatchType::None, nullptr, true);
}

void PvpData::HandleHzjjMate(const Com::Message::S_HZJJ_MATE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleHzjjMate_S_HZJJ_MATE_Void__Delegate", this, &msg);
    UpdatePvpMatch(2, ToolPvpMateTypes::MatchType::Mathing, nullptr, false);
}

void PvpData::HandleHzjjClearMate(const Com::Message::S_HZJJ_CLEAR_MATE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleHzjjClearMate_S_HZJJ_CLEAR_MATE_Void__Delegate", this, &msg);
    UpdatePvpMatch(2, ToolPvpMateTypes::MatchType::None, nullptr, true);
}

void PvpData::HandleRyjjMate(const Com::Message::S_RYJJ_MATE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleRyjjMate_S_RYJJ_MATE_Void__Delegate", this, &msg);
    // Both transformation containers are emptied when a new search starts, so that nothing from
    // the last ryjj match carries over into the next one.
    Pvp3v3TransData.clear();
    Pvp3v3TransDeadData.clear();
    UpdatePvpMatch(3, ToolPvpMateTypes::MatchType::Mathing, nullptr, false);
}

void PvpData::HandleRyjjClearMate(const Com::Message::S_RYJJ_CLEAR_MATE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleRyjjClearMate_S_RYJJ_CLEAR_MATE_Void__Delegate", this, &msg);
    UpdatePvpMatch(3, ToolPvpMateTypes::MatchType::None, nullptr, true);
}

void PvpData::HandleSynMateSuccess(const Com::Message::S_SYN_MATE_SUCCESS& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleSynMateSuccess_S_SYN_MATE_SUCCESS_Void__Delegate", this, &msg);
    // Without a main player the option and the room number are lost, but the match state below is
    // still updated and the events still go out.
    if (RoleInfo* role = PlayerManager::characterInfo) {
        role->opt = msg.opt();
        role->pvproomid = msg.roomid();
    } else {
        engine::LogError("pvp match made without a main player; its room is not kept");
    }
    // The mode comes from the message here, so this one handler serves all the matched modes. The
    // competitor is passed as a pointer into msg and is good only while this handler runs.
    UpdatePvpMatch(msg.type(), ToolPvpMateTypes::MatchType::MatchSuc, &msg.competitor(), true);
    PostUi(PvpOtherUi::StopAutoGame);
}

namespace {

// Shared by the three entry handlers, each of which calls it after PostEntry has asked for the
// guide panel.
void FoldMainScreenForBattle() {
    PostUi<bool>(PvpOtherUi::AppExpand, false);
    // The link is supplied from outside and may be unset. Entry then goes on with the PK mode
    // unchanged and an error in the log.
    if (PvpData::links().changePkMode)
        PvpData::links().changePkMode(kPvpPkMode);
    else
        engine::LogError("pvp entry: no map to ask for the PK mode");
    PostUi<bool>(PvpOtherUi::ShowAllAPP, false);
}

}  // namespace

void PvpData::HandleEnterHundun(const Com::Message::S_ENTER_HUNDUN& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleEnterHundun_S_ENTER_HUNDUN_Void__Delegate", this, &msg);
    // The callback may run after the handler has returned and msg is gone, so the end time and the
    // players are copied into the closure. Capturing msg by reference would leave it dangling.
    PostEntry([end = msg.endtime(), players = Players(msg.playerlist().begin(), msg.playerlist().end())] {
        Enter1v1(end, players);
    });
    FoldMainScreenForBattle();
}

void PvpData::HandleEnterHzjj(const Com::Message::S_ENTER_HZJJ& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleEnterHzjj_S_ENTER_HZJJ_Void__Delegate", this, &msg);
    // Carries opt as well, which the 1v1 entry has no use for; the literal 2 below marks the hzjj
    // mode.
    PostEntry([end = msg.endtime(), opt = msg.opt(), players = Players(msg.playerlist().begin(), msg.playerlist().end())] {
        Enter3v3(end, opt, 2, players);
    });
    FoldMainScreenForBattle();
}

void PvpData::HandleEnterRyjj(const Com::Message::S_ENTER_RYJJ& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleEnterRyjj_S_ENTER_RYJJ_Void__Delegate", this, &msg);
    PostEntry([end = msg.endtime(), opt = msg.opt(), players = Players(msg.playerlist().begin(), msg.playerlist().end())] {
        Enter3v3(end, opt, 3, players);
    });
    FoldMainScreenForBattle();
}

void PvpData::UpDataBianShenData(std::vector<int32_t> ids) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpDataBianShenData_List_Void__Delegate", this, ids);
    // The order is stored before the events go out, so a listener that asks GetSetTransformNum or
    // CheckMultipplayerChangePvpRed gets the new line-up. After the move ids must not be read
    // again.
    MultiplayerPvpTransformOrder = std::move(ids);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("Pvp", "PvpMultipdes"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
    PostUi(PadPvpEvents::SavePvpMultiplayerChange);
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRed, 3);
}

void PvpData::UpdateRyjjBuff(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateRyjjBuff_List_Void__Delegate", this, ids);
    // Replaces the whole buff list; an empty list clears it.
    ryjjBuffs = ids;
}

// Zero marks an empty slot, so this counts the filled ones: {101, 0, 205} gives 2, and an empty
// order gives 0.
int32_t PvpData::GetSetTransformNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetSetTransformNum_Int32__Delegate", this);
    return int32_t(std::count_if(MultiplayerPvpTransformOrder.begin(), MultiplayerPvpTransformOrder.end(),
                                 [](int32_t id) { return id != 0; }));
}

// Tells whether the line-up still has a free place that an owned transformation could fill. With 2
// set and 5 owned it is true; with 2 set and 2 owned, or with 3 set, it is false.
bool PvpData::CheckMultipplayerChangePvpRed() const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__CheckMultipplayerChangePvpRed_Boolean__Delegate", this);
    const int32_t set = int32_t(std::count_if(MultiplayerPvpTransformOrder.begin(), MultiplayerPvpTransformOrder.end(),
                                              [](int32_t id) { return id > 0; }));
    int32_t owned = 0;
    // Without the transformation data owned stays 0 and the answer is false. A star of -1 keeps an
    // entry out of the owned count.
    if (Pad_TransformData* transforms = Pad_TransformData::Get())
        for (const auto& [id, data] : transforms->GetAllTransformData())
            if (data && data->GetCurStar() != -1) ++owned;
    return set < 3 && set < owned;
}

void PvpData::StartMultiplayerRes(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__PvpData__StartMultiplayerRes_Int32_Void__Delegate", this, type);
    // Server time, not the local clock, marks the start. All three fields are set before the
    // event, so its listeners see a complete state.
    _startTime = TimerManager::Main().GetServerSeconds();
    _startType = type;
    _startWait = true;
    PostUi(PadPvpEvents::UpdateMultipplayerMate);
}

// Overwrites the type and drops the waiting flag but leaves _startTime at the last start, so the
// time means something only while _startWait is true.
void PvpData::EndMultiplayerRes(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__PvpData__EndMultiplayerRes_Int32_Void__Delegate", this, type);
    _startType = type;
    _startWait = false;
    PostUi(PadPvpEvents::UpdateMultipplayerMate);
}

namespace {
// Which server message or script starts and ends a multi-player wait is not the client's: the
// two operations have no caller in it and stay for the hot-fix scripts, through the
// static-call door of the data's name.
class PvpDataDoor : public engine::Object {};
// A plain function, since a static method is registered without an object; it finds the instance
// itself at each call.
void ScriptStartMultiplayerRes(int32_t type) { PvpData::Instance().StartMultiplayerRes(type); }
void ScriptEndMultiplayerRes(int32_t type) { PvpData::Instance().EndMultiplayerRes(type); }
}  // namespace

// Scripts reach the door by these strings, so renaming the type or a method here breaks the
// scripts that call it.
CORV_TYPE_NAMED(PvpDataDoor, engine::Object, "PvpData",
                engine::StaticMethod("StartMultiplayerRes", &ScriptStartMultiplayerRes),
                engine::StaticMethod("EndMultiplayerRes", &ScriptEndMultiplayerRes));
