/*
 * Applies server messages about teams, matching, robots and team instances to the running client.
 * Each action() reads an already parsed _msg, does nothing when it is null, and passes the content
 * to Pad_TeamData, to the tip manager or to function hooks on Pad_TeamData that move the player.
 * Those hooks are tested before each call, so an unset one skips its step. The table near the end
 * ties message ids to handler classes and their factories, and both the accessor and the static
 * list use that one array.
 */
#include "features/team/TeamMatchHandlers.h"

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "engine/Log.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamFollowMath.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"

namespace NetSocket::Handler {

// Updates the ready check with the player, the state and the count from the message. The cast
// yields null when there is no tip manager, when the tip is not set, or when its component does
// not implement EnterTeamTipCalls; the update is then dropped without a log.
void SAgreeJoinInstanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAgreeJoinInstanceHandler__action_Void__Delegate", this);
    if (!_msg) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (auto* tip = tips ? dynamic_cast<EnterTeamTipCalls*>(tips->ToolEnterTeamTip.get()) : nullptr)
        tip->UpdateTeamReadyState(_msg->playerid(), _msg->state(), _msg->num());
}

// Starts the ready check from the instance id and count in the message; without a tip manager the
// message has no effect.
void SOpenInstanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenInstanceHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowEnterTeamTip(_msg->instanceid(), _msg->num());
}

void SReqStartInstanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqStartInstanceHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().UpdateAskStarTip(*_msg);
}

void SMateMemberHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMateMemberHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().SetTeamMateState(_msg->matestate());
}

// Uses SetMateState, a different setter from the SetTeamMateState of SMateMemberHandler, so the
// two match states must not be swapped. The source id is stored after the state has been set.
void SMateToTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMateToTeamHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_TeamData& team = Pad_TeamData::Instance();
    team.SetMateState(_msg->matestate());
    team.PlayerAtouMuBiaoId = _msg->srcid();
}

void SGetAllTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAllTeamHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ResGetAllTeam(*_msg);
}

// Leaves the team locally only when succ is 1; with any other result the team data stays as it is.
void SDisbandTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDisbandTeamHandler__action_Void__Delegate", this);
    if (_msg && _msg->succ() == 1) Pad_TeamData::Instance().LeaveTeam(0);
}

void SClearApplylistHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SClearApplylistHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ClearApplyTeam(*_msg);
}

// Takes the follow state only when the message names the own player. Widening to 64 bits matters:
// as 32-bit values -1 and 4294967295 would compare equal, but here one stays -1 and the other
// stays 4294967295.
void SFollowSelfHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFollowSelfHandler__action_Void__Delegate", this);
    if (!_msg || !Pad_TeamData::OwnPlayerId) return;
    // Compared over both ranges: a negative id is never the player's.
    if (int64_t(_msg->followid()) == int64_t(uint32_t(Pad_TeamData::OwnPlayerId())))
        Pad_TeamData::Instance().SetFollowState(_msg->state());
}

// Follows the leader in one of two ways. On the same map the player walks to a point computed from
// both positions; on another map the walk is stopped and a transfer is requested, provided both
// maps are in the table and neither has TYPE 2 or 3. Messages that arrive while not following are
// ignored before anything is stopped.
void STeamleaderPositionInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STeamleaderPositionInfoHandler__action_Void__Delegate", this);
    if (!_msg || !Pad_TeamData::Instance().isFollowState()) return;
    if (Pad_TeamData::StopMainPlayerForTeam) Pad_TeamData::StopMainPlayerForTeam(true);
    // Without a map source the current map counts as 0, and that value is also what the table
    // lookup and the log below use.
    const int32_t here = Pad_TeamData::CurrentMapId ? Pad_TeamData::CurrentMapId() : 0;
    if (_msg->mapid() == here) {
        if (!Pad_TeamData::MainPlayerPosition || !Pad_TeamData::MoveMainPlayerTo) return;
        // An empty position ends the step here, after StopMainPlayerForTeam has already been
        // called.
        const std::optional<engine::Vector3> self = Pad_TeamData::MainPlayerPosition();
        if (!self) return;
        // The message gives two coordinates, and its posy is paired with the player's z, not with
        // the height y.
        Pad_TeamData::MoveMainPlayerTo(TeamFollowMath::FollowPoint(float(_msg->posx()), float(_msg->posy()), self->x, self->z));
        return;
    }
    // The old walk ends before the table checks, so it stays stopped even when no transfer
    // follows.
    if (Pad_TeamData::StopMainPlayerMove) Pad_TeamData::StopMainPlayerMove();
    const auto* maps = LoadConfigManager::MapContainer;
    const T_base_map* leaderMap = maps ? maps->dict.Get(_msg->mapid()) : nullptr;
    const T_base_map* ownMap = maps ? maps->dict.Get(here) : nullptr;
    // Both rows are needed because the TYPE of each is read next. A table that is not loaded gives
    // two null rows and ends here as well.
    if (!leaderMap || !ownMap) {
        engine::LogErrorF("S_TEAMLEADER_POSITION_INFO: map {} or {} missing from the map table; no transfer",
                          _msg->mapid(), here);
        return;
    }
    // Instance maps are entered as instances: following never crosses into or out of them.
    if (leaderMap->TYPE == 2 || ownMap->TYPE == 2 || leaderMap->TYPE == 3 || ownMap->TYPE == 3) return;
    if (Pad_TeamData::TransferToMap) Pad_TeamData::TransferToMap(_msg->mapid());
}

// Only the leader handles an application for the leadership; other members drop it.
void SApplyTeamLeaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SApplyTeamLeaderHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_TeamData& team = Pad_TeamData::Instance();
    if (!team.IsLeader()) return;
    // Set before the call, so the flag already reads true while ResApplyTeamLader runs.
    team.ApplyTeamLaderState = true;
    team.ResApplyTeamLader(*_msg);
}

// The counterpart for members who are not the leader: clears the application flag, then announces
// the player by name in a pop tip.
void SAgreeTeamLeaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAgreeTeamLeaderHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_TeamData& team = Pad_TeamData::Instance();
    if (team.IsLeader()) return;
    team.ApplyTeamLaderState = false;
    const std::string text = common::StringFormat::Format(common::GameTexts::Language("textmsg", "text32"),
                                                          team.GetApplyTeamLaderName(_msg->playerid()));
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // An empty text would give a blank message, so nothing is shown then. The flag above is
    // cleared in either case.
    if (tips && !text.empty())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void SGetRobotForTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRobotForTeamHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().UpdataRobotFoTeam(*_msg);
}

void SEmployRobotHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEmployRobotHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // The employ count is passed on before the robot data changes, so code run by
    // UpDataEmployRobot can already rely on it.
    if (Pad_TeamData::SetEmployCount) Pad_TeamData::SetEmployCount(_msg->employcount());
    Pad_TeamData::Instance().UpDataEmployRobot(*_msg);
}

void SEmployRemoveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEmployRemoveHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().RemoveEmploy(*_msg);
}

// The returned reference stays valid for the rest of the program because the function object is
// static. The link dispatcher is looked up when the dialog is confirmed, not when the object is
// made, so it may be set later.
const std::function<void()>& SCallTeamLeaderHandler::OpenInstanceTab() {
    CORV_HOTFIX_HOOK(const std::function<void()>&,
                     "__NetSocket_Handler_SCallTeamLeaderHandler__OpenInstanceTab_Action__Delegate", nullptr);
    static const std::function<void()> open = [] {
        if (PadHost::Linkfun)
            PadHost::Linkfun("openui_marry_4", PadConst::OpenUiType::OPENTYPE_DEFAULT);
        else
            engine::LogError("SCallTeamLeaderHandler: no link dispatcher; the marriage panel stays shut");
    };
    return open;
}

void SCallTeamLeaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCallTeamLeaderHandler__action_Void__Delegate", this);
    if (!_msg || _msg->type() != 1) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("SCallTeamLeaderHandler: no tip manager; the call is dropped");
        return;
    }
    // The label alignment of the toolkit: 2 centres the text.
    tips->ShowMarryDialogTip(common::GameTexts::Language("Marry", "CallLeaderToEnter2"), "", "", "",
                             OpenInstanceTab(), nullptr, false, 2);
}

void SSynMateCreateTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynMateCreateTeamHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().OnSynMateCreateTeam(*_msg);
}

namespace {

// One row per handler: message id, class name, factory. A new handler class must be added here to
// be part of the entries; the ids are not contiguous, so they cannot be derived from the position.
constexpr HandlerEntry kEntries[] = {
    {3206, "SAgreeJoinInstanceHandler", &MakeHandler<SAgreeJoinInstanceHandler>},
    {3208, "SOpenInstanceHandler", &MakeHandler<SOpenInstanceHandler>},
    {3345, "SReqStartInstanceHandler", &MakeHandler<SReqStartInstanceHandler>},
    {5241, "SMateMemberHandler", &MakeHandler<SMateMemberHandler>},
    {5243, "SMateToTeamHandler", &MakeHandler<SMateToTeamHandler>},
    {5247, "SGetAllTeamHandler", &MakeHandler<SGetAllTeamHandler>},
    {5249, "SDisbandTeamHandler", &MakeHandler<SDisbandTeamHandler>},
    {5251, "SClearApplylistHandler", &MakeHandler<SClearApplylistHandler>},
    {5253, "SFollowSelfHandler", &MakeHandler<SFollowSelfHandler>},
    {5255, "STeamleaderPositionInfoHandler", &MakeHandler<STeamleaderPositionInfoHandler>},
    {5257, "SApplyTeamLeaderHandler", &MakeHandler<SApplyTeamLeaderHandler>},
    {5259, "SAgreeTeamLeaderHandler", &MakeHandler<SAgreeTeamLeaderHandler>},
    {5263, "SGetRobotForTeamHandler", &MakeHandler<SGetRobotForTeamHandler>},
    {5265, "SEmployRobotHandler", &MakeHandler<SEmployRobotHandler>},
    {5272, "SEmployRemoveHandler", &MakeHandler<SEmployRemoveHandler>},
    {5274, "SCallTeamLeaderHandler", &MakeHandler<SCallTeamLeaderHandler>},
    {5275, "SSynMateCreateTeamHandler", &MakeHandler<SSynMateCreateTeamHandler>},
};

}  // namespace

// The span refers to the static array and copies nothing, so callers may keep it.
std::span<const HandlerEntry> TeamMatchHandlerEntries() { return kEntries; }

namespace {
// kEntries is a compile-time constant, so it is complete whenever this object is constructed
// during static initialisation.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
