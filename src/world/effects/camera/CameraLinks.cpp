// The hooks the cameras provide to the role record (its level-up effect), to combat (a skill's
// lens distortion and its screen flash) and to the map (its bloom and camera effects).
#include "world/effects/camera/CameraLinks.h"

#include "features/role/RoleLinks.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/effects/camera/CamerasManager.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/TerrainWorldManager.h"

void InstallCameraLinks() {
    RoleLinks::links().showUpGradeEffect = [] {
        if (CamerasManager* cameras = CamerasManager::Instance()) cameras->ShowUpGradeEffect();
    };
    // The map's bloom and camera effects.
    MapWorldLinks::HasBloom = [] {
        const CamerasManager* cams = CamerasManager::Instance();
        return cams && cams->Bloom;
    };
    MapWorldLinks::SetBloom = [](float threshold, float intensity) {
        if (CamerasManager* cams = CamerasManager::Instance()) cams->SetBloomParam(threshold, intensity);
    };
    MapWorldLinks::LoadSceneCameraEffect = [](eSceneCameraEffectType effect) {
        if (CamerasManager* cams = CamerasManager::Instance()) cams->LoadSceneCameraEffect(effect);
    };
    CombatWorldLinks::ShowCameraDistortion = [] {
        if (CamerasManager* cams = CamerasManager::Instance()) cams->ShowHideCameraDistortion(true);
    };
    CombatWorldLinks::ShowChongPingEff = [] {
        if (CamerasManager* cams = CamerasManager::Instance()) cams->ShowChongPingEff();
    };
}
