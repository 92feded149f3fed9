// The hooks the cameras provide to the role record (its level-up effect), to combat (a skill's
// lens distortion and its screen flash) and to the map (its bloom and camera effects).
#include "world/effects/camera/CameraLinks.h"

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "features/role/RoleLinks.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/effects/camera/CamerasManager.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

// The cameras' timed screen effects while they show (the level-up glow, the blue screen, the
// charge flash).
void WriteCameraEffects(engine::DumpWriter& w) {
    const CamerasManager* cams = CamerasManager::Instance();
    if (!cams) return;
    const std::pair<const char*, const engine::Ref<engine::GameObject>*> effects[] = {
        {"level-up", &cams->UpGradeEffect}, {"blue screen", &cams->LanseScreenEffct}, {"charge flash", &cams->ChongPingEff}};
    for (const auto& [what, go] : effects)
        if (*go && (*go)->activeInHierarchy()) w.Line(std::string("camera effect ") + what + " " + (*go)->name());
}

}  // namespace

void InstallCameraLinks() {
    static const bool dumped = (engine::DumpHooks::AddSection("camera", 0, &WriteCameraEffects), true);
    (void)dumped;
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
