/*
 * Applies two server messages, the quit from an instance and the answer to a transfer. Each
 * action() goes through BaseAction, which calls small steps in a fixed order; they post messages
 * to the main screen, send follow-up requests to the server and set state on shared objects such
 * as Pad_BossData. The quit steps also run one-shot actions that other code left in the static
 * slots. In the transfer handler one pooled message holder travels from DoAct1 through DoSwitch to
 * DoType1, changed and posted again on the way. The table at the end ties both classes to their
 * message numbers.
 */
#include "world/scene/SceneHandlers.h"

#include <string>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "common/eGameEventTypes.h"
#include "engine/Log.h"
#include "features/boss/Pad_BossData.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleLinks.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapHandlers.h"
#include "world/scene/MapManager.h"
#include "world/scene/MapWorldLinks.h"
#include "net/MessageHandler.h"
#include "world/scene/CServicesMap.h"

namespace NetSocket::Handler {

namespace {
// The main screen's messages a map quit restores, and the in-instance guide's.
constexpr uint16_t kShowPadCopyGuideQuit = 39052;
// With auto the ids keep the type MainGuiEvents gives them, so the places that need a plain
// message number convert with uint16_t.
constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
constexpr auto kAppExpandQuit = MainGuiEvents::AppExpand;
constexpr auto kSetLoginGiftShowQuit = MainGuiEvents::SetLoginGiftShow;
constexpr auto kShowUpAppObj = MainGuiEvents::ShowUpAppObj;
constexpr auto kSetLeftAllInfo = MainGuiEvents::SetLeftAllInfo;
constexpr auto kHideAllexceptBase = MainGuiEvents::HideAllexceptBase;
constexpr auto kSetPlayerCamera = MainGuiEvents::SetPlayerCamera;
constexpr auto kSetLeftBackInfoShowIndex = MainGuiEvents::SetLeftBackInfoShowIndex;
constexpr auto kSetLeftBackInfoShow = MainGuiEvents::SetLeftBackInfoShow;
constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
constexpr auto kShowAllAPP = MainGuiEvents::ShowAllAPP;
constexpr auto kSetTaskData = MainGuiEvents::SetTaskData;
constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;

// A one-shot action is moved out before it runs, so that one it arms again stays for next time.
void RunOnce(std::function<void()>& slot) {
    if (auto ac = std::move(slot)) {
        // Moving from a std::function leaves it valid but with unspecified content, so the slot is
        // emptied explicitly; otherwise the old action might still be there at the next quit.
        slot = nullptr;
        ac();
    }
}
}  // namespace

void SQuitMapHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitMapHandler__action_Void__Delegate", this);
    BaseAction();
}

// The order matters to the armed actions: LeaveCampWarAc runs in step 2 and QuitMapAc in step 5,
// both ahead of ClearInstanceData, so the instance's data has not been cleared yet when they run.
// Step 6 comes after the clearing.
void SQuitMapHandler::BaseAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitMapHandler__BaseAction_Void__Delegate", this);
    DoAct1();
    DoAct2();
    DoAct3();
    DoAct4();
    DoAct5();
    CopyMapData::Instance().ClearInstanceData();
    DoAct6();
}

void SQuitMapHandler::DoAct1() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitMapHandler__DoAct1_Void__Delegate", this);
    engine::LogInfo("Server Msg, Quit Map Msg , MapID Is" + std::to_string(_msg->mapid()));
    // This link is optional and is tested before the call; it gets true before the enter request
    // for the new map is sent.
    if (MapWorldLinks::MainPlayerCanSendSynPos) MapWorldLinks::MainPlayerCanSendSynPos(true);
    CServicesMap::SendEnterMap(_msg->mapid());
    Pad_BossData::Instance().SetCurrentZldtId(0);
    // Calling an empty std::function throws std::bad_function_call, so the step is passed over
    // until something has set the slot.
    if (StopMainAI) StopMainAI();
}

void SQuitMapHandler::DoAct2() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitMapHandler__DoAct2_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
    RunOnce(LeaveCampWarAc);
}

void SQuitMapHandler::DoAct3() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitMapHandler__DoAct3_Void__Delegate", this);
    PostUi(kStopAutoGame);
    // The message carries an action as its last value. The empty std::function fills that place
    // with the same type that Do2v2Pvp sends when it opens the guide under the same id.
    PostUi(kShowPadCopyGuideQuit, false, false, std::function<void()>());
}

void SQuitMapHandler::DoAct4() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitMapHandler__DoAct4_Void__Delegate", this);
    PostUi(kChangeAlpha, true);
    PostUi(kAppExpandQuit, true);
    PostUi(kSetLoginGiftShowQuit, true);
    PostUi(kShowUpAppObj, true);
    // One bool, as the enter-map restore posts it (the main screen also takes a position form).
    PostUi<bool>(uint16_t(kSetLeftAllInfo), true);
    PostUi(kHideAllexceptBase, true);
    PostUi(kSetPlayerCamera, false);
}

void SQuitMapHandler::DoAct5() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitMapHandler__DoAct5_Void__Delegate", this);
    PostUi(kSetLeftBackInfoShowIndex, std::vector<int32_t>());
    PostUi<int32_t>(kSetLeftBackInfoShow, 0);
    // The template arguments are spelled out because a bare nullptr would be deduced as
    // std::nullptr_t and not as a pointer to a list.
    PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, true, nullptr);
    PostUi<bool>(kShowAllAPP, true);
    PostUi<bool>(kSetTaskData, false);
    CServicesMap::SendChangePkMode(0);
    RunOnce(QuitMapAc);
}

void SQuitMapHandler::DoAct6() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuitMapHandler__DoAct6_Void__Delegate", this);
    // Without a role there are no flags to reset, but the remaining steps still run.
    if (RoleInfo* role = PlayerManager::characterInfo) {
        role->IsInCrossBossCopy = false;
        role->IsInCrossSingleCopy = false;
        role->IsInFuyinJindiCopy = false;
    }
    engine::LogDebug("PlayerManager.characterInfo.IsInCrossSingleCopy = false;");
    if (RoleLinks::links().redrawMainHeadDisplay) RoleLinks::links().redrawMainHeadDisplay();
    if (Pad_TeamData::Instance().SelfHasTeam()) CServicesTeam::SendReqTeamData();
    Pad_BossData::Instance().CurFuyinMapID = 0;
    if (PlayerManager* players = PlayerManager::Instance()) players->RefreshHead(Pad_SystemSetData::Instance().HideTitle, 0);
}

namespace {

constexpr uint16_t kUpdateTransferCD = 39907, kShowPadCopyGuide = 39052, kOnEnterPvpMultiplayer = 39703;
// The instance guide's underground-boss page (bool show, int map id).
constexpr uint16_t kGuideDigongBattle = 39679;
constexpr auto kLeaveWorldBossBtnState = MainGuiEvents::LeaveWorldBossBtnState;
constexpr auto kAppExpand = MainGuiEvents::AppExpand;
constexpr auto kSetLoginGiftShow = MainGuiEvents::SetLoginGiftShow;
constexpr auto kSetMissionTransferIconState = MainGuiEvents::SetMissionTransferIconState;

}  // namespace

// Sorts a transfer type by its destination: 0 for a map, 1 for an NPC, 2 for a scene monster.
// Types 0 and 4 give 1, type 7 gives 2, and 1, 3, 6 and 8 give 0. A type in none of the lists,
// such as 9, also gives 0, so DoAct1 treats its object id as a map id. The lists share no value,
// so the order of the loops does not affect the result.
int SMapTransferHandler::GetTypeObjIDTransferType(int type) {
    CORV_HOTFIX_HOOK(int, "__NetSocket_Handler_SMapTransferHandler__GetTypeObjIDTransferType_Int32_Int32__Delegate",
                     nullptr, type);
    for (int t : TypeMapIdList)
        if (t == type) return 0;
    for (int t : TypeNpcIdList)
        if (t == type) return 1;
    for (int t : TypeSceneMonsterIdList)
        if (t == type) return 2;
    return 0;
}

void SMapTransferHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__action_Void__Delegate", this);
    BaseAction();
}

void SMapTransferHandler::BaseAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__BaseAction_Void__Delegate", this);
    // DoAct1 has to finish first: it posts the state common to all transfers and returns the
    // holder that DoType1 changes. Do2v2Pvp runs last and depends on the role's battle type, not
    // on the message.
    DoSwitch(DoAct1());
    Do2v2Pvp();
}

// Posts the message as it now holds (its id and value) to the UI.
static void SendTemp(const SMapTransferHandler::TempMsg& tempMsg) {
    if (tempMsg) CorvEventFrame::UIBase::SendMsg(*tempMsg);
}

SMapTransferHandler::TempMsg SMapTransferHandler::DoAct1() {
    CORV_HOTFIX_HOOK(TempMsg, "__NetSocket_Handler_SMapTransferHandler__DoAct1_MsgOneParam__Delegate", this);
    // A pooled holder, given back when the last of its users lets it go.
    TempMsg tempMsg(MsgOneParam<bool>::Allocate(uint16_t(kLeaveWorldBossBtnState), false),
                    [](MsgOneParam<bool>* m) { MsgOneParam<bool>::Release(m); });
    // The leave button's message goes out with false for every transfer; DoType1 may post it again
    // with true, which holds only because it runs later.
    SendTemp(tempMsg);
    const int kind = GetTypeObjIDTransferType(_msg->type());
    const Pad_BossData& boss = Pad_BossData::Instance();
    // The object id is looked up as a map id only for kind 0; for the other kinds it names
    // something else and must not match a boss map by chance.
    const bool digong = kind == 0 && boss.DigongBossMapIds.ContainsKey(_msg->objid());
    if (kind != 0 || digong) {
        // Going to an underground boss map, or to an NPC or monster while bDigongMap() is true,
        // shows only the tip panel. For example, type 6 with a listed map id lands here, and so
        // does type 7 when bDigongMap() holds; type 7 otherwise takes the else branch and posts
        // two messages.
        if (digong || (kind != 0 && boss.bDigongMap())) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
        } else {
            // The step-1 message is changed and posted again, so the switch gets it as it ends.
            tempMsg->ChangeMsg(uint16_t(kAppExpand), true);
            SendTemp(tempMsg);
            tempMsg->ChangeMsg(uint16_t(kSetLoginGiftShow), true);
            SendTemp(tempMsg);
        }
    } else if (GUIManager* ui = GUIManager::Instance(); ui && ui->_pad_CopyGuide) {
        // A map destination outside the underground bosses while the instance guide exists: its
        // underground page goes and the main screen's restore steps run.
        PostUi(kGuideDigongBattle, false, _msg->objid());
        SEnterMap::DoAct4();
        SEnterMap::DoAct5();
    }
    // The task track's transfer icon goes; the player is no longer near a walk target.
    PostUi(kSetMissionTransferIconState, false, static_cast<const PlayerTaskData*>(nullptr),
           static_cast<const T_base_game_task*>(nullptr), static_cast<const T_base_daily_task*>(nullptr));
    GameEvents::TriggerCheckEvent<bool, engine::Vector3, int>(eGameEventTypes::MainPlayerUpdateIsInRange, false,
                                                              engine::Vector3{}, 0);
    return tempMsg;
}

// Asks for the surroundings only if Pad_BossData has IsSameMap set; types 7, 8 and 9 share this
// check, while type 6 asks without it.
void SMapTransferHandler::DoType0() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__DoType0_Void__Delegate", this);
    if (Pad_BossData::Instance().IsSameMap) CServicesMap::SendReqAroundData();
}

void SMapTransferHandler::DoType1(TempMsg tempMsg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__DoType1_MsgOneParam_Void__Delegate", this,
                     tempMsg);
    const int id = _msg->objid();
    // Other type 1 transfers stop here and keep the state DoAct1 posted.
    if (id != 4026 && id != 4027 && id != 4028) return;
    if (!tempMsg) {
        engine::LogError("map transfer to boss map " + std::to_string(id) + " without its message, skipped");
        return;
    }
    tempMsg->ChangeMsg(uint16_t(kLeaveWorldBossBtnState), true);
    SendTemp(tempMsg);
    // The lambda copies the shared pointer, so the pooled holder is not released before the timer
    // lets go of it. Until then the holder is reused below for another id; that does no harm,
    // because ChangeMsg sets both the id and the value right before the delayed post.
    TimerManager::Main().doOnce(10000, common::Action([tempMsg] {
        tempMsg->ChangeMsg(uint16_t(kAppExpand), false);
        SendTemp(tempMsg);
    }));
    tempMsg->ChangeMsg(uint16_t(kSetLoginGiftShow), false);
    SendTemp(tempMsg);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
}

void SMapTransferHandler::DoSwitch(TempMsg tempMsg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__DoSwitch_MsgOneParam_Void__Delegate", this,
                     tempMsg);
    // A type without a case, such as 4, gets only the common steps around this switch.
    switch (_msg->type()) {
        case 0: DoType0(); break;
        case 1: DoType1(std::move(tempMsg)); break;
        case 6: DoType236(); break;
        case 7: DoType7(); break;
        case 8: DoType8(); break;
        case 9: DoType9(); break;
        default: break;
    }
}

void SMapTransferHandler::DoType236() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__DoType236_Void__Delegate", this);
    CServicesMap::SendReqAroundData();
}

void SMapTransferHandler::DoType7() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__DoType7_Void__Delegate", this);
    DoType0();
}

void SMapTransferHandler::DoType8() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__DoType8_Void__Delegate", this);
    DoType0();
    // The transfer time counts only for transfer type 2; otherwise the stored cool-down stays as
    // it was.
    if (_msg->transfertype() != 2) return;
    Pad_BossData::Instance().NextBossTransferTime = _msg->transfertime();
    PostUi<int32_t>(kUpdateTransferCD, _msg->transfertime());
}

void SMapTransferHandler::DoType9() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__DoType9_Void__Delegate", this);
    DoType0();
}

void SMapTransferHandler::Do2v2Pvp() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMapTransferHandler__Do2v2Pvp_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role || role->PlayerBattleType != 21) return;
    // The guide message carries this action along, so the multiplayer message is posted only when
    // the receiver calls it.
    std::function<void()> cb = [] { PostUi<int16_t>(kOnEnterPvpMultiplayer, 1); };
    PostUi(kShowPadCopyGuide, true, false, cb);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {2018, "SMapTransferHandler", &MakeHandler<SMapTransferHandler>},
    {2016, "SQuitMapHandler", &MakeHandler<SQuitMapHandler>},
};

// The table is constexpr and so complete before any run-time initialisation, even if this object
// is constructed while the program's statics are still being set up.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
