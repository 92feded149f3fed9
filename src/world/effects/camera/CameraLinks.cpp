// The hooks the camera effects provide: the level-up effect of the role record.
#include "world/effects/camera/CameraLinks.h"

#include "features/role/RoleLinks.h"
#include "world/effects/camera/CamerasManager.h"

void InstallCameraLinks() {
    RoleLinks::links().showUpGradeEffect = [] {
        if (CamerasManager* cameras = CamerasManager::Instance()) cameras->ShowUpGradeEffect();
    };
}
