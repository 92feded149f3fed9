#pragma once
// Moves its object towards a target position like a spring, then calls its finished callbacks.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class SpringPosition : public engine::Behaviour {
public:
    engine::Vector3 target;
    float strength = 10;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    // Keeps the scroll view above in step (its scroll bars).
    bool updateScrollView = false;
    std::function<void()> onFinished;

    static SpringPosition* current;

    // Starts (or retargets) the spring on go.
    static engine::Ref<SpringPosition> Begin(engine::Ref<engine::GameObject> go, engine::Vector3 pos, float strength);

    void Start() override;
    void Update() override;

private:
    float threshold_ = 0;
};
