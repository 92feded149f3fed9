#pragma once
// Springs a scroll view so that the child of its content nearest to the clip centre (allowing
// for the momentum still to come) sits at the centre; a drag longer than nextPageThreshold
// steps to the neighbouring child instead.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class UIScrollView;

class UICenterOnChild : public engine::Behaviour {
public:
    float springStrength = 8;
    float nextPageThreshold = 0;
    std::function<void()> onFinished;
    std::function<void(engine::Ref<engine::GameObject>)> onCenter;

    engine::Ref<engine::GameObject> centeredObject() const { return centered_; }

    void Recenter();
    void CenterOn(engine::Ref<engine::Transform> target);

    void Start() override;
    void OnEnable() override;

private:
    void CenterOn(engine::Transform* target, engine::Vector3 panelCenter);
    engine::Ref<UIScrollView> scrollView_;
    engine::Ref<engine::GameObject> centered_;
};
