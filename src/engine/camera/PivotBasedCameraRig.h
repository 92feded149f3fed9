#pragma once
// A camera rig of three levels: the rig (follows the target), the pivot (turns to tilt) and
// the camera under it. Found when the rig comes alive: the first camera among the rig's
// children, its transform, and the pivot (the camera transform's parent).
#include "engine/camera/AbstractTargetFollower.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

class PivotBasedCameraRig : public AbstractTargetFollower {
public:
    Ref<Transform> m_Cam;
    Ref<Transform> m_Pivot;
    Vector3 m_LastTargetPosition;

    Ref<Camera> camera() const { return camera_; }

    void Awake() override;

private:
    Ref<Camera> camera_;
};

}  // namespace engine
