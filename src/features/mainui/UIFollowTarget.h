#pragma once
// Keeps a UI object over a world transform: each frame after all updates the target is
// projected through the world camera and the object placed there in the UI; out of view (behind
// the camera, outside the viewport, or an inactive target) it stays where it was.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class UICamera;

class UIFollowTarget : public engine::Behaviour {
public:
    // While set every follower parks its object (the head texts' switch for full-screen dialogs).
    static inline bool HideAllFollowers = false;
    // Where unset cameras come from (the world manager's, set at start-up); none leaves them unset.
    static inline std::function<void(engine::Ref<engine::Camera>&, engine::Ref<UICamera>&)> DefaultCameras;

    // With a target: takes the cameras when unset and places the object at once. Without one the
    // object is destroyed when told to go with its target, else the follower disables itself.
    void Inital();
    void LateUpdate() override;
    // Places the object now; false when the target is out of view.
    bool Place();

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<UICamera> uiCamera;
    bool destroyWithTarget = false;

private:
    bool parked_ = false;
};
