#pragma once
// Keeps a UI object over a world transform: after each frame's updates the target is projected
// through the world camera and the object placed there in the UI. Out of view (behind the
// camera, outside the viewport, or an inactive target) the object is parked, and the change of
// visibility is told to onChange.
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
    // While set every follower parks its object: the head texts' switch, which the NPC dialog
    // sets while open through HeadTextEffectManager::HideAll (a reference to this value: the
    // head-text manager sits in a layer above this one).
    static inline bool HideAllFollowers = false;
    // Where unset cameras come from (the world manager's, set at start-up); none leaves them unset.
    static inline std::function<void(engine::Ref<engine::Camera>&, engine::Ref<UICamera>&)> DefaultCameras;

    UIFollowTarget();

    bool isVisible() const { return mIsVisible == 1; }
    // With a target: takes the cameras when unset and runs one follow step at once. Without one
    // the object is destroyed when told to go with its target, else the follower disables itself.
    void Inital();
    void LateUpdate() override;
    // One follow step.
    void Follow();
    // Places the object now; false when the target is out of view.
    bool Place();

    std::function<void(bool)> onChange;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<UICamera> uiCamera;
    bool disableIfInvisible = true;
    bool destroyWithTarget = false;
    engine::Ref<engine::Transform> mTrans;
    int mIsVisible = -1;
};
