#include "world/scene/SceneHandlers.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/boss/Pad_BossData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapHandlers.h"
#include "world/scene/MapManager.h"
#include "net/MessageHandler.h"
#include "world/scene/CServicesMap.h"

namespace NetSocket::Handler {

void SQuitMapHandler::action() {
    engine::LogInfo("Server Msg, Quit Map Msg , MapID Is" + std::to_string(_msg->mapid()));
    MapManager::CanSendSynPos = true;
    CServicesMap::SendEnterMap(_msg->mapid());
    if (auto ac = std::move(QuitMapAc)) {
        QuitMapAc = nullptr;
        ac();
    }
}

namespace {

constexpr uint16_t kLeaveWorldBossBtnState = 39186, kAppExpand = 39194, kSetLoginGiftShow = 39209,
                   kUpdateTransferCD = 39907, kShowPadCopyGuide = 39052, kOnEnterPvpMultiplayer = 39703;

}  // namespace

int SMapTransferHandler::GetTypeObjIDTransferType(int type) {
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
    DoAct1();
    DoSwitch();
    Do2v2Pvp();
}

void SMapTransferHandler::DoAct1() {
    PostUi<bool>(kLeaveWorldBossBtnState, false);
    const int kind = GetTypeObjIDTransferType(_msg->type());
    const Pad_BossData& boss = Pad_BossData::Instance();
    const bool digong = kind == 0 && boss.DigongBossMapIds.count(_msg->objid()) != 0;
    if (kind != 0 || digong) {
        if (digong || (kind != 0 && boss.DigongBossMapIds.count(MapManager::ServerCurrentMapID) != 0)) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
        } else {
            PostUi<bool>(kAppExpand, true);
            PostUi<bool>(kSetLoginGiftShow, true);
        }
    } else {
        // The instance guide and the main screen's restore steps come with their panels.
        SEnterMap::DoAct4();
        SEnterMap::DoAct5();
    }
}

void SMapTransferHandler::DoType0() {
    if (Pad_BossData::Instance().IsSameMap) CServicesMap::SendReqAroundData();
}

void SMapTransferHandler::DoType1() {
    const int id = _msg->objid();
    if (id != 4026 && id != 4027 && id != 4028) return;
    PostUi<bool>(kLeaveWorldBossBtnState, true);
    TimerManager::Main().doOnce(10000, common::Action([] { PostUi<bool>(kAppExpand, false); }));
    PostUi<bool>(kSetLoginGiftShow, false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
}

void SMapTransferHandler::DoSwitch() {
    switch (_msg->type()) {
        case 0:
        case 7:
        case 9:
            DoType0();
            break;
        case 1:
            DoType1();
            break;
        case 6:
            CServicesMap::SendReqAroundData();
            break;
        case 8:
            DoType0();
            if (_msg->transfertype() == 2) {
                Pad_BossData::Instance().NextBossTransferTime = _msg->transfertime();
                PostUi<int32_t>(kUpdateTransferCD, _msg->transfertime());
            }
            break;
        default:
            break;
    }
}

void SMapTransferHandler::Do2v2Pvp() {
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role || role->PlayerBattleType != 21) return;
    std::function<void()> cb = [] { PostUi<int16_t>(kOnEnterPvpMultiplayer, 1); };
    PostUi(kShowPadCopyGuide, true, false, cb);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {2018, "SMapTransferHandler", &MakeHandler<SMapTransferHandler>},
    {2016, "SQuitMapHandler", &MakeHandler<SQuitMapHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
