#include "features/instance/CServicesInstance.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/world_boss.pb.h"

void CServicesInstance::SendInstanceSpawnMonster(int32_t InstanceID, int32_t ScenemonsterID, int32_t X, int32_t Y) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendInstanceSpawnMonster_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, InstanceID, ScenemonsterID, X, Y);
    Com::Message::C_INSTANCE_CALLMONSTER msg;
    msg.set_instanceid(InstanceID);
    msg.set_scenemonsterid(ScenemonsterID);
    msg.set_x(X);
    msg.set_y(Y);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesInstance::SendReqWorldBossData(int32_t MapID) {
    CORV_HOTFIX_HOOK(void, "__CServicesInstance__SendReqWorldBossData_Int32_Void__Delegate", nullptr, MapID);
    Com::Message::C_REQ_WORLD_BOSS_DATA msg;
    msg.set_mapid(MapID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
