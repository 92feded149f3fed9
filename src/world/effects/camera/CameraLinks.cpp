// The hooks the cameras provide to combat: a skill's lens distortion and its screen flash.
#include "world/effects/camera/CameraLinks.h"

#include "world/combat/CombatWorldLinks.h"
#include "world/effects/camera/CamerasManager.h"

void InstallCameraLinks() {
    CombatWorldLinks::ShowCameraDistortion = [] {
        if (CamerasManager* cams = CamerasManager::Instance()) cams->ShowHideCameraDistortion(true);
    };
    CombatWorldLinks::ShowChongPingEff = [] {
        if (CamerasManager* cams = CamerasManager::Instance()) cams->ShowChongPingEff();
    };
}
