#pragma once
// Moves its object along a path of world positions: from where the object stands to the first
// point, then through the others in order, at a constant pace along the straight segments and
// without turning the object. A speed above 0 sets the duration (path length / speed) and wins
// over the given time; otherwise the time is the duration. onFinished runs at the end.
#include <vector>

#include "engine/math/Vector3.h"
#include "uikit/UITweener.h"

class TweenPath : public UITweener {
public:
    // The walked path, the object's start first.
    std::vector<engine::Vector3> path;

    static engine::Ref<TweenPath> Begin(engine::Ref<engine::GameObject> go, const std::vector<engine::Vector3>& points,
                                        float speed, float time);
    // The same as a tween of its own: one still moving the object goes on to its own end and its
    // own finish (a finished one is reused).
    static engine::Ref<TweenPath> BeginAnother(engine::Ref<engine::GameObject> go,
                                               const std::vector<engine::Vector3>& points, float speed, float time);
    // The position at fraction f of the path's length.
    engine::Vector3 PointAt(float f) const;
    float Length() const;

protected:
    void OnUpdate(float f, bool isFinished) override;

private:
    static engine::Ref<TweenPath> Play(engine::Ref<TweenPath> t, const std::vector<engine::Vector3>& points, float speed,
                                       float time);
};
