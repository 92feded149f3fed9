#pragma once
// The boss-refresh attention tip; entering a map closes it. Partial: its feature completes it (the
// attention check and the countdown); the tips layer holds it.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class ToolBossAttention : public engine::Behaviour {
public:
    // The visible notice.
    engine::Ref<engine::GameObject> Bg;
    // Seconds left shown; the notice shows while it is 1 or more.
    int _leftTime = 0;
    // The boss shown, 0 when none.
    int _curAttendBoss = 0;

    void Update() override;
    // The notice hides on the next frame.
    void OnCLickCloseBtn();
};
