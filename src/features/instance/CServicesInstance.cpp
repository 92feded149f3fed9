/*
 * Builds one protobuf request per method and hands it to the client socket of NetworkManager;
 * replies do not come back through these calls, which return nothing. The methods are static and
 * almost stateless: the one thing kept between calls is the time of the last instance-data
 * request, which limits how often it goes out. Entering an instance also touches the player's
 * role, after the request has been sent. At the end, the monster call is registered for scripts
 * under the class's own name.
 */
#include "features/instance/CServicesInstance.h"

#include "engine/Clock.h"
#include "features/role/RoleInfo.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/InstanceHandlers.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/babieta_tower.pb.h"
#include "protocol/proto/boss_hall.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "world/entity/PlayerManager.h"

namespace {
// Grid units per world unit: the path grid's own scale, read through the link the map layer
// sets; its starting value while nothing is linked (the feature layer's own tests).
constexpr float kGridScale = 25.0f;
// The link is read on every call and not cached, so a scale linked later takes effect with the
// next request. While the link is empty the constant above is used, which keeps this callable
// without a map.
float GridScale() { return InstanceLinks::gridScale ? InstanceLinks::gridScale() : kGridScale; }
}  // namespace

// The position is converted here, so callers must pass world units and must not scale beforehand.
void CServicesInstance::SendInstanceSpawnMonster(int32_t InstanceID, int32_t ScenemonsterID, float X, float Y) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendInstanceSpawnMonster_Int32_Int32_Single_Single_Void__Delegate",
                     nullptr, InstanceID, ScenemonsterID, X, Y);
    Com::Message::C_INSTANCE_CALLMONSTER msg;
    msg.set_instanceid(InstanceID);
    msg.set_scenemonsterid(ScenemonsterID);
    // World units to path-grid cells, truncated toward zero.
    const float scale = GridScale();
    // With a scale of 25, an X of 3.5 gives 87.5 and is sent as 87; an X of -0.5 gives -12.5 and
    // is sent as -12, since the cast drops the fraction on both sides of zero.
    msg.set_x(int32_t(X * scale));
    msg.set_y(int32_t(Y * scale));
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The map id goes out unchecked, and no limit on repeated calls applies here, unlike
// SendReqInstanceData.
void CServicesInstance::SendReqWorldBossData(int32_t MapID) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendReqWorldBossData_Int32_Void__Delegate", nullptr, MapID);
    Com::Message::C_REQ_WORLD_BOSS_DATA msg;
    msg.set_mapid(MapID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Callers may ask freely, for example each time a page opens. A call that comes too early is
// dropped, not queued, so it must not be relied on to bring a fresh reply.
void CServicesInstance::SendReqInstanceData() {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendReqInstanceData_Void__Delegate", nullptr);
    // One request per 2 s of real time at most; before the first send the last one counts as time 0.
    static float lastSend = 0;
    const float now = engine::Time().realtimeSinceStartup();
    // The limit itself still counts as too early: after a send at 10.0 s a call at 12.0 s is
    // dropped, and one at 12.5 s goes out. The time is stored after this test, so dropped calls do
    // not push the next allowed send further away.
    if (now - lastSend <= 2.0f) return;
    lastSend = now;
    Com::Message::C_REQ_INSTANCE_DATA msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The common end of both SendEnterInstance and InstanceTransfer. It makes no team or level check
// of its own; a caller that needs the team check and its tip has to go through InstanceTransfer.
void CServicesInstance::EnterInstance(int32_t instanceId, int32_t npcId) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__EnterInstance_Int32_Int32_Void__Delegate", nullptr, instanceId, npcId);
    Com::Message::C_ENTER_INSTANCE msg;
    msg.set_instanceid(instanceId);
    msg.set_npcid(npcId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
    // The role can be null, and the request has then already gone out; just the treasure map
    // switch is skipped.
    if (RoleInfo* role = PlayerManager::characterInfo) role->AutoUseTreasureMap(false);
}

// Forwards to EnterInstance, so the treasure map side effect applies here too. It keeps a hook key
// of its own, and a call passes through both hooks in turn.
void CServicesInstance::SendEnterInstance(int32_t instanceId, int32_t npcId) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendEnterInstance_Int32_Int32_Void__Delegate", nullptr, instanceId, npcId);
    EnterInstance(instanceId, npcId);
}

// The position is passed on as given, with no range check before it is sent.
void CServicesInstance::SendGetCardReward(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendGetCardReward_Int32_Void__Delegate", nullptr, pos);
    Com::Message::C_GET_INSTANCE_CARDREWARD msg;
    msg.set_pos(pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesInstance::SendEnterUnfinishInstance() {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendEnterUnfinishInstance_Void__Delegate", nullptr);
    Com::Message::C_ENTER_UNFINISHED_INSTANCE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The type is sent as it comes; nothing here reads or changes the local counters, which
// CopyMapData keeps from the server's records.
void CServicesInstance::SendBuyInsTimes(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendBuyInsTimes_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_BUY_INS_TIMES msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The result is taken in by CopyMapData::SetSaoDangData, which handles S_INSTANCE_SWEEP. None of
// the three values is checked or clamped here.
void CServicesInstance::SendInstanceSweep(int32_t instanceId, int32_t times, int32_t fanpai) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendInstanceSweep_Int32_Int32_Int32_Void__Delegate", nullptr, instanceId, times, fanpai);
    Com::Message::C_INSTANCE_SWEEP msg;
    msg.set_instanceid(instanceId);
    msg.set_times(times);
    msg.set_fanpai(fanpai);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesInstance::SendReliveBoss(int32_t bossId, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendReliveBoss_Int32_Int32_Void__Delegate", nullptr, bossId, type);
    Com::Message::C_RELIVE_BOSS msg;
    msg.set_bossid(bossId);
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesInstance::SendReqZldtData(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendReqZldtData_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_REQ_ZLDT_DATA msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesInstance::SendEnterZLDT(int32_t zldtid) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendEnterZLDT_Int32_Void__Delegate", nullptr, zldtid);
    Com::Message::C_ENTER_ZLDT msg;
    msg.set_zldtid(zldtid);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The flag travels as a plain integer, not a bool, so the caller's exact value reaches the
// message.
void CServicesInstance::SendEnterNextZLDT(int32_t diamondFlag) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendEnterNextZLDT_Int32_Void__Delegate", nullptr, diamondFlag);
    Com::Message::C_ENTER_NEXT_ZLDT msg;
    msg.set_diamondflag(diamondFlag);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The count lands in the message field named times; the parameter name differs from the field.
void CServicesInstance::SendZldtBuyTime(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendZldtBuyTime_Int32_Void__Delegate", nullptr, cnt);
    Com::Message::C_ZLDT_BUY_TIME msg;
    msg.set_times(cnt);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// An empty message: the request type alone carries the meaning, as in the two methods that follow.
void CServicesInstance::SendBbtInsInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendBbtInsInfo_Void__Delegate", nullptr);
    Com::Message::C_GET_BBT_INS_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesInstance::SendBbtInsSweep() {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendBbtInsSweep_Void__Delegate", nullptr);
    Com::Message::C_BBT_INS_SWEEP msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesInstance::SendBbtIntsOver() {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendBbtIntsOver_Void__Delegate", nullptr);
    Com::Message::C_BBT_INTS_OVER msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The argument fills the field instanceid, so it takes an instance id and not a floor number.
void CServicesInstance::SendReceiveInsFloor(int32_t insId) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendReceiveInsFloor_Int32_Void__Delegate", nullptr, insId);
    Com::Message::C_RECEIVE_INS_FLOOR msg;
    msg.set_instanceid(insId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// Only the downloaded scripts send the monster call of an instance, which no page of the client
// sends: they get the static-call door of a type of the senders' name.
class CServicesInstanceDoor : public engine::Object {};
}  // namespace

// The door class has no members; it carries the script-side name, while the method pointer leads
// to the real class. Renaming the string or the method name would break scripts that call it by
// these names.
CORV_TYPE_NAMED(CServicesInstanceDoor, engine::Object, "CServicesInstance",
                engine::StaticMethod("SendInstanceSpawnMonster", &CServicesInstance::SendInstanceSpawnMonster));
