#include "world/player/PlayController.h"

#include <string>

#include "engine/Log.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(PlayController, MovCharacterController);

bool PlayController::SendSynPos(bool force, int movetype, double realTime) {
    if (!force && realTime < nextSendTime_) return false;
    if (isChangingMap && isChangingMap()) {
        engine::LogDebug("SendSynPos: map change under way");
        return false;
    }
    nextSendTime_ = realTime + kSynPosInterval;
    const int32_t px = CServicesMap::ToMapUnit(x);
    const int32_t py = CServicesMap::ToMapUnit(z);
    const int32_t dir = static_cast<int32_t>(yaw);
    if (px == lastX_ && py == lastY_ && dir == lastDir_) return false;
    // Remembered even while reports are held back, so a held-back position is not sent later.
    lastX_ = px;
    lastY_ = py;
    lastDir_ = dir;
    if (!CanSendSynPos) {
        engine::LogDebug(std::string("0__CanSendSynPos ==") + (CanSendSynPos ? "True" : "False"));
        return false;
    }
    CServicesMap::SendSynPos(dir, px, py, movetype, mapId);
    return true;
}

void PlayController::DragPos(int32_t targetMapId, int32_t posX, int32_t posY, bool /*isServer*/) {
    MapManager* maps = MapManager::Instance();
    if (!maps) return;
    if (targetMapId == maps->currentId) {
        x = static_cast<float>(posX) / CServicesMap::kScale;
        z = static_cast<float>(posY) / CServicesMap::kScale;
        return;
    }
    if (maps->processMapChange(targetMapId)) mapId = targetMapId;
}
