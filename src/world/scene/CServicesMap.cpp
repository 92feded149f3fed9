/*
 * Builds the client's map messages and hands them to the network handle: entering, changing and
 * leaving maps, transfers, position and path syncs, safe areas and PK mode. Senders return without
 * waiting for an answer, so a return means only that the message was handed over. Longer flows
 * read shared state first, such as the map manager, the character info and the config tables, and
 * tolerate its absence. A requested transfer goes through TransferAfterLoad, which runs Transfer
 * either at once or from an action posted to the main screen.
 */
#include "world/scene/CServicesMap.h"

#include "hotfix/Hook.h"

#include "common/CorvEventFrame/PostUi.h"
#include "session/GameErrorWatch.h"
#include "engine/Log.h"
#include "net/NetworkManager.h"
#include "protocol/proto/scene.pb.h"
#include "ui/MainGuiEvents.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/MapManager.h"
#include "ui/GUIManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "features/boss/Pad_BossData.h"
#include "core/data/GameDataManager.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"
#include <optional>

namespace {

using namespace Com::Message;

// Takes the protobuf base type so that one helper serves every message here. It gives no result,
// so callers cannot tell whether the message left.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

// Returns a reference to the one stored id, so callers can assign through it as well as read it.
// It is empty until someone writes it, and both SendSynPath overloads put its current value into
// their message.
std::string& CServicesMap::MainFighterID() {
    CORV_HOTFIX_HOOK(std::string&, "__CServicesMap__MainFighterID_String__Delegate", nullptr);
    static std::string id;
    return id;
}

void CServicesMap::SendEnterMap(int mapId) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendEnterMap_Int32_Void__Delegate", nullptr, mapId);

    // The answer to a new map is watched; a re-entry of the current map is not.
    const MapManager* maps = MapManager::Instance();
    // A missing map manager counts as a new map. With currentId 5, asking for map 5 registers
    // nothing while asking for 6 does. Registration comes before the send, so the watch is in
    // place when the request goes out.
    if (!maps || maps->currentId != mapId)
        if (GameErrorWatch* watch = GameErrorWatch::Instance())
            watch->RegisterGameErrorEvent(GameEoorrEnum::EntryMap, "SceneLoadTitle", "SceneLoadDesc", 10.0f, true);
    engine::LogInfo("Client Msg, Entry Map Msg , MapID Is" + std::to_string(mapId));
    C_ENTER_MAP msg;
    msg.set_mapid(mapId);
    Send(msg);
}

// The type is passed on unchanged. Unlike SendEnterMap, this registers no error watch.
void CServicesMap::SendChangeMap(int mapId, int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendChangeMap_Int32_Int32_Void__Delegate", nullptr, mapId, type);

    C_CHANGE_MAP msg;
    msg.set_mapid(mapId);
    msg.set_type(type);
    Send(msg);
}

void CServicesMap::SendChangeLine(int line) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendChangeLine_Int32_Void__Delegate", nullptr, line);

    C_CHANGE_LINE msg;
    msg.set_line(line);
    Send(msg);
}

// Local effects come before the message: auto play is stopped if asked for, following is ended,
// and the same-map flag is set. The first two need an existing player; the message goes out either
// way.
void CServicesMap::Transfer(int objId, int type, int transferType, int posx, int posy, bool isleavedelay) {
    const bool player = MapWorldLinks::PlayerExists();
    if (isleavedelay && player && MapManager::StopAutoPlay) MapManager::StopAutoPlay();
    if (player && MapWorldLinks::PlayerFollowing()) CServicesTeam::SendFollowSelf(0);
    const RoleInfo* role = PlayerManager::characterInfo;
    // -1 stands for no character info, so a target with a non-negative map id then compares as a
    // different map.
    const int64_t roleMap = role ? int64_t(role->map_id) : -1;
    std::optional<int64_t> target;
    // How objId is read depends on type: an NPC row for 0 and 9, a scene monster row for 7, the
    // map id itself for 8. The monster table is keyed by text, so 1203 is looked up as "1203".
    // Other types, an absent table or an unknown id leave target empty.
    if (type == 0 || type == 9) {
        const auto* npcs = LoadConfigManager::NpcContainer;
        if (const T_base_npc* npc = npcs ? npcs->dict.Get(objId) : nullptr) target = npc->MAP_ID;
    } else if (type == 7) {
        const auto* monsters = LoadConfigManager::SceneMonsterContainer;
        if (const auto* m = monsters ? monsters->dict.Get(std::to_string(objId)) : nullptr) target = m->SCENE_ID;
    } else if (type == 8) {
        target = objId;
    }
    // Written only when a target map was found; otherwise the flag keeps its earlier value. For
    // example, type 8 with objId 30 sets it to true when the role is on map 30.
    if (target) Pad_BossData::Instance().IsSameMap = *target == roleMap;
    C_MAP_TRANSFER msg;
    msg.set_objid(objId);
    msg.set_type(type);
    msg.set_transfertype(transferType);
    msg.set_posx(posx);
    msg.set_posy(posy);
    Send(msg);
}

void CServicesMap::SendMapTransfer(int objId, int type, std::function<void()> callBack, int transferType, int posx,
                                   int posy) {
    TransferAfterLoad(objId, type, std::move(callBack), transferType, posx, posy);
}

void CServicesMap::TransferAfterLoad(int objId, int type, std::function<void()> callBack, int transferType, int posx,
                                     int posy) {
    // Captures by value because the action may run after this function has returned. callBack
    // follows the sending of the transfer, not the server's answer to it. The final false means
    // this route leaves auto play alone.
    std::function<void()> act = [=] {
        Transfer(objId, type, transferType, posx, posy, false);
        if (callBack) callBack();
    };
    constexpr auto kInitLoadObj = MainGuiEvents::InitLoadObj;
    // The main screen plays the teleport bar and then runs the action; without it the transfer
    // goes at once.
    const GUIManager* gui = GUIManager::Instance();
    // On this branch the message is sent and callBack has run before the function returns; on the
    // posted branch callers must not count on that.
    if (!gui || !gui->_MainGUIPanel) {
        act();
        return;
    }
    PostUi(kInitLoadObj, act);
}

void CServicesMap::SendJump(int jumpID) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendJump_Int32_Void__Delegate", nullptr, jumpID);

    C_JUMP msg;
    msg.set_jumpid(jumpID);
    Send(msg);
}

void CServicesMap::SendQuitMap() {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendQuitMap_Void__Delegate", nullptr);

    // Leaving a flying-drop map picks up what is still on the ground, except in the map of the
    // daily activity whose drops stay.
    constexpr int32_t kDropsStayActivity = 72;
    const MapManager* maps = MapManager::Instance();
    if (maps && maps->isFlyDropItemMap()) {
        const auto* acts = LoadConfigManager::DailyActivityContainer;
        const T_base_daily_activity* act = acts ? acts->dict.Get(kDropsStayActivity) : nullptr;
        // The pickup needs the activity row to compare with, so an absent table or row skips it
        // too. It comes ahead of the quit message, while the map is still the current one.
        if (act && act->MAP_ID != maps->currentId)
            if (MapManager::PickAllDrops) MapManager::PickAllDrops();
    }
    if (MapWorldLinks::MainPlayerCanSendSynPos) MapWorldLinks::MainPlayerCanSendSynPos(false);
    Send(C_QUIT_MAP());
    // Cleared at once, without waiting for the server to confirm the exit.
    if (PlayerFunData* fun = GameDataManager::playerFunData.get()) fun->InTower = false;
    engine::LogDebug("C_QUIT_MAP+C_QUIT_MAP+C_QUIT_MAP");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPetHelpTip(false, nullptr);
}

void CServicesMap::SendReqAroundData() {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendReqAroundData_Void__Delegate", nullptr);

    Send(C_REQ_AROUND_DATA());
}

// Sends the same message as SendReqAroundData; the two differ only in the hook name each one
// exposes.
void CServicesMap::SendAroundData() {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendAroundData_Void__Delegate", nullptr);

    Send(C_REQ_AROUND_DATA());
}

void CServicesMap::SendSynPos(int angle, int posx, int posy, int movetype) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendSynPos_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, angle, posx,
                     posy, movetype);

    const MapManager* maps = MapManager::Instance();
    C_SYN_POS msg;
    // The position is tagged with the current map, or with 0 when there is no map manager.
    // Coordinates go out as given, so callers convert them beforehand.
    msg.set_mapid(maps ? maps->currentId : 0);
    msg.set_posx(posx);
    msg.set_posy(posy);
    msg.set_direction(angle);
    msg.set_movetype(movetype);
    Send(msg);
    // The leader's followers walk after each of its position syncs.
    if (Pad_TeamData::Instance().IsLeader()) CServicesTeam::SendLeaaderInfo();
}

// Sends a single target as a flat x, z pair converted by ToMapUnit; the height is dropped.
void CServicesMap::SendSynPath(const engine::Vector3& targetPos, int movetype) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendSynPath_Vector3_Int32_Void__Delegate", nullptr, targetPos, movetype);

    C_SYN_PATH msg;
    msg.set_fighterid(MainFighterID());
    msg.add_path(ToMapUnit(targetPos.x));
    msg.add_path(ToMapUnit(targetPos.z));
    msg.set_movetype(movetype);
    Send(msg);
}

// The values are sent in order and unconverted, so they must already be in map units, laid out as
// in the overload above. The span is only read during the call. An empty one still sends a
// message, with no points.
void CServicesMap::SendSynPath(std::span<const int32_t> path, int movetype) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendSynPath_List_Int32_Void__Delegate", nullptr, path, movetype);

    C_SYN_PATH msg;
    msg.set_fighterid(MainFighterID());
    for (int32_t v : path) msg.add_path(v);
    msg.set_movetype(movetype);
    Send(msg);
}

// The caller names the fighter here; MainFighterID is not used. The path holds one point, already
// converted.
void CServicesMap::SendPartnerSynPath(const std::string& fightID, int posx, int posy) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendPartnerSynPath_String_Int32_Int32_Void__Delegate",
                     nullptr, fightID, posx, posy);

    C_SYN_PARTNER_PATH msg;
    msg.set_fighterid(fightID);
    msg.add_path(posx);
    msg.add_path(posy);
    Send(msg);
}

void CServicesMap::SendSummonSynPath(const std::string& fightID, int posx, int posy) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendSummonSynPath_String_Int32_Int32_Void__Delegate",
                     nullptr, fightID, posx, posy);

    C_SYN_SUMMON_MONSTER_PATH msg;
    msg.set_fighterid(fightID);
    msg.add_path(posx);
    msg.add_path(posy);
    Send(msg);
}

void CServicesMap::SendSetMonsterPosition(const std::string& monfighterID, int x, int y) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendSetMonsterPosition_String_Int32_Int32_Void__Delegate",
                     nullptr, monfighterID, x, y);

    C_SET_MONSTER_POSITION msg;
    msg.set_monsterfighterid(monfighterID);
    msg.set_posx(x);
    msg.set_posy(y);
    Send(msg);
}

void CServicesMap::SendCheckPos() {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendCheckPos_Void__Delegate", nullptr);

    Send(C_CHECK_PLAYER_POS());
}

// Neither this nor SendLeaveSafeArea remembers what was sent last, so repeated calls send repeated
// messages.
void CServicesMap::SendEnterSafeArea() {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendEnterSafeArea_Void__Delegate", nullptr);

    Send(C_ENTER_SAFE_AREA());
}

void CServicesMap::SendLeaveSafeArea() {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendLeaveSafeArea_Void__Delegate", nullptr);

    Send(C_LEAVE_SAFE_AREA());
}

bool CServicesMap::SendChangePkMode(int pkMode) {
    CORV_HOTFIX_HOOK(bool, "__CServicesMap__SendChangePkMode_Int32_Boolean__Delegate", nullptr, pkMode);

    const RoleInfo* role = PlayerManager::characterInfo;
    // With no character info there is no current mode to compare with, so the request is sent
    // unconditionally.
    if (!role) {
        C_CHANGE_PK_MODE msg;
        msg.set_pkmode(pkMode);
        Send(msg);
        return true;
    }
    return SendChangePkMode(pkMode, role->pk_state);
}

bool CServicesMap::SendChangePkMode(int pkMode, uint32_t currentMode) {
    CORV_HOTFIX_HOOK(bool, "__CServicesMap__SendChangePkMode_Int32_UInt32_Boolean__Delegate", nullptr, pkMode,
                     currentMode);
    // Returns false without sending when the mode is already set, as with 2 against 2. The cast
    // turns -1 into 4294967295, which could equal currentMode; the sign test keeps a negative mode
    // from matching, so it is sent. True means sent, not accepted.
    if (static_cast<uint32_t>(pkMode) == currentMode && pkMode >= 0) return false;
    C_CHANGE_PK_MODE msg;
    msg.set_pkmode(pkMode);
    Send(msg);
    return true;
}

void CServicesMap::SendSleepMsg(bool flag) {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendSleepMsg_Boolean_Void__Delegate", nullptr, flag);

    C_SET_SLEEPING msg;
    msg.set_sleeping(flag);
    Send(msg);
}

void CServicesMap::SendResetTransferTime() {
    CORV_HOTFIX_HOOK(void, "__CServicesMap__SendResetTransferTime_Void__Delegate", nullptr);

    Send(C_RESET_TRANSFER_TIME());
}
