#pragma once
// Moves a scroll view's panel object towards a target like a spring (the clip offset moving
// back), then calls onFinished.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class SpringPanel : public engine::Behaviour {
public:
    static SpringPanel* current;
    engine::Vector3 target;
    float strength = 10;
    std::function<void()> onFinished;

    static engine::Ref<SpringPanel> Begin(engine::Ref<engine::GameObject> go, engine::Vector3 pos, float strength);
    void Update() override;
    // One step of dt seconds.
    void AdvanceTowardsPosition(float dt);
};
