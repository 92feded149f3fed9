/*
 * Gives the feature layers' message handlers their map rules by filling function links during
 * static initialisation. The room handlers keep the room number in the map manager's homeId,
 * choose a PK request from the step number, and post the message on to the interface. The corps
 * battle only requests a PK mode, and the boss revival only asks the server for fresh data. Each
 * function looks up the map manager when it runs, since there may be none yet.
 */
#include "world/scene/MapLinks.h"

#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/activity/TimedInstanceHandlers.h"
#include "features/instance/InstanceHandlers.h"
#include "features/pvp/CorpsBattleHandlers.h"
#include "features/instance/CServicesInstance.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

namespace {

using namespace Com::Message;

void EnterMszc(const S_ENTER_MSZC& msg) {
    MapManager* maps = MapManager::Instance();
    if (!maps) {
        engine::LogError("S_ENTER_MSZC without a map manager, ignored");
        return;
    }
    // The old room's exits go before the new room's appear.
    maps->RemoveHomeEntry(maps->homeId);
    // Overwritten only after the removal above, which needs the old id to find the exits.
    maps->homeId = msg.roomid();
    // Without role data the current mode is passed as 0.
    const uint32_t mode = PlayerManager::characterInfo ? PlayerManager::characterInfo->pk_state : 0u;
    // Step 4 requests mode 0 and shows the room's exits, steps 2 and 3 request mode 3, and steps 1
    // and 8 request mode 0.
    switch (msg.step()) {
        case 4:
            CServicesMap::SendChangePkMode(0, mode);
            maps->AddHomeEntry(maps->homeId);
            break;
        case 2:
        case 3:
            CServicesMap::SendChangePkMode(3, mode);
            break;
        case 1:
        case 8:
            CServicesMap::SendChangePkMode(0, mode);
            break;
        // Other steps request no mode, yet the event below is still posted.
        default:
            break;
    }
    PostUi(39698, msg);
}

void SynMszcStep(const S_SYN_MSZC_STEP& msg) {
    MapManager* maps = MapManager::Instance();
    if (!maps) {
        engine::LogError("S_SYN_MSZC_STEP without a map manager, ignored");
        return;
    }
    maps->homeId = msg.roomid();
    // Here only steps 2, 4 and 8 act. A repeated step 4 for the same room does not double its
    // exits, because AddHomeEntry builds a room's list once.
    if (msg.step() == 4) {
        CServicesMap::SendChangePkMode(0);
        maps->AddHomeEntry(maps->homeId);
    } else if (msg.step() == 2) {
        CServicesMap::SendChangePkMode(3);
    } else if (msg.step() == 8) {
        CServicesMap::SendChangePkMode(0);
    }
    PostUi(39699, msg);
}

void EnterMszcWaitRoom(const S_ENTER_MSZC_WAIT_ROOM& msg) {
    // Without a manager the room id is dropped, but the guide still opens.
    if (MapManager* maps = MapManager::Instance()) maps->homeId = msg.roomid();
    std::function<void()> onShown = [] {
        PostUi(39697);
        // The tip manager is looked up when the callback runs, not when it is built.
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
    };
    PostUi(39052, true, false, onShown);
}

void TransferCorpsBattle(const S_TRANSFER_CORPS_BATTLE&) {
    // The corps battle is fought in the guild's PK mode.
    CServicesMap::SendChangePkMode(3);
}

void ReliveBoss(const S_RELIVE_BOSS&) {
    if (MapLinks::sendGetMonsterDeadTime) MapLinks::sendGetMonsterDeadTime();
    const MapManager* maps = MapManager::Instance();
    // Map id 0 is sent when there is no map manager.
    CServicesInstance::SendReqWorldBossData(maps ? maps->currentId : 0);
    CServicesInstance::SendReqZldtData(13);
}

// Set before main: the handlers of the feature layers call the map rules through these.
const bool kInstalled = [] {
    TimedInstanceLinks::enterMszc = &EnterMszc;
    TimedInstanceLinks::synMszcStep = &SynMszcStep;
    TimedInstanceLinks::enterMszcWaitRoom = &EnterMszcWaitRoom;
    // A lambda fixes the call to the mode alone, leaving the sender's other argument at its
    // default.
    TimedInstanceLinks::changePkMode = [](int pkMode) { CServicesMap::SendChangePkMode(pkMode); };
    CorpsBattleLinks::transferCorpsBattle = &TransferCorpsBattle;
    InstanceLinks::reliveBoss = &ReliveBoss;
    InstanceLinks::gridScale = [] { return Astar::Scale; };
    return true;
}();

}  // namespace
