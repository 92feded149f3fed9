#pragma once
// A decoration ball that rolls once along its path of points (the roulette's and the word
// panel's balls): a linear path tween of its own object, started from where it stands.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class EggBall : public engine::Behaviour {
public:
    // One roll; a roll under way starts again from where the ball is.
    void MoveOnce();
    void OnComplete();

    // Set by the template: the path's points, in order.
    std::vector<engine::Ref<engine::Transform>> paths;
    float Speed = 1;
    float Time = 1;
    // Run when a roll has finished (owners and scripts may set it).
    std::function<void()> MoveOnceDone;
};
