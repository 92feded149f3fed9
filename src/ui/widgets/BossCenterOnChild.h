#pragma once
// Springs the scroll view above it so that one child of its content object lies at the centre
// of the view's clip region: the child nearest the centre (allowing for momentum), or, after a
// drag longer than nextPageThreshold, the previous or next one.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"

class UIScrollView;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BossCenterOnChild : public engine::Behaviour {
public:
    using OnCenterCallback = std::function<void(engine::Ref<engine::GameObject> centeredObject)>;

    void Start() override {
        CORV_HOTFIX_HOOK(void, "__BossCenterOnChild__Start_Void__Delegate", this);
        Recenter();
    }
    void OnEnable() override;
    void Recenter();
    void CenterOn(engine::Ref<engine::Transform> target);
    void CenterOn(engine::Ref<engine::Transform> target, engine::Vector3 panelCenter);
    void OnDragFinished();
    engine::Ref<engine::GameObject> centeredObject() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__BossCenterOnChild__centeredObject_GameObject__Delegate",
                         this);
        return mCenteredObject;
    }

    float springStrength = 8;
    float nextPageThreshold = 0;
    std::function<void()> onFinished;
    OnCenterCallback onCenter;

private:
    engine::Ref<UIScrollView> mScrollView;
    engine::Ref<engine::GameObject> mCenteredObject;
};
