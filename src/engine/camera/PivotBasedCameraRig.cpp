/*
 * On waking, finds the camera below the rig and takes that camera's parent as the pivot; with no
 * camera it logs an error and leaves m_Cam and m_Pivot as they were.
 */
#include "engine/camera/PivotBasedCameraRig.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

CORV_TYPE(PivotBasedCameraRig, AbstractTargetFollower);

void PivotBasedCameraRig::Awake() {
    camera_ = owner()->GetComponentInChildren<Camera>(true);
    if (!camera_) {
        LogErrorF("camera rig {}: no camera among its children", owner()->name());
        return;
    }
    m_Cam = camera_->owner()->transform();
    m_Pivot = m_Cam->parent();
}

}  // namespace engine
