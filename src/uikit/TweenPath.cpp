/*
 * Walks an object along straight segments at a pace set by length, not by the number of points.
 * Both ways to begin end in Play, which puts the object's present position before the given points
 * and restarts the tween. OnUpdate then turns each fraction into a position through PointAt.
 */
#include "uikit/TweenPath.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(TweenPath, UITweener);

float TweenPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Vector3::Distance(path[i - 1], path[i]);
    return length;
}

Vector3 TweenPath::PointAt(float f) const {
    if (path.empty()) return owner()->transformRef().position();
    const float length = Length();
    if (length <= 0 || f >= 1) return path.back();
    float left = Mathf::Clamp01(f) * length;
    for (size_t i = 1; i < path.size(); ++i) {
        const float step = Vector3::Distance(path[i - 1], path[i]);
        // With segments of 3 and 1 and f 0.875, left is 3.5: the first segment uses up 3 and the
        // second is walked to 0.5. The step > 0 test passes over repeated points, which would
        // divide by zero.
        if (left <= step && step > 0) return Vector3::LerpUnclamped(path[i - 1], path[i], left / step);
        left -= step;
    }
    return path.back();
}

void TweenPath::OnUpdate(float f, bool) { owner()->transformRef().SetPosition(PointAt(f)); }

Ref<TweenPath> TweenPath::Begin(Ref<GameObject> go, const std::vector<Vector3>& points, float speed, float time) {
    if (!go) return {};
    return Play(go->GetOrAddComponent<TweenPath>(), points, speed, time);
}

Ref<TweenPath> TweenPath::BeginAnother(Ref<GameObject> go, const std::vector<Vector3>& points, float speed,
                                       float time) {
    if (!go) return {};
    Ref<TweenPath> idle;
    for (const Ref<TweenPath>& t : go->GetComponents<TweenPath>())
        if (t && !t->enabled()) {
            idle = t;
            break;
        }
    return Play(idle ? idle : go->AddComponent<TweenPath>(), points, speed, time);
}

Ref<TweenPath> TweenPath::Play(Ref<TweenPath> t, const std::vector<Vector3>& points, float speed, float time) {
    if (!t) return t;
    t->method = Method::Linear;
    t->path.clear();
    t->path.push_back(t->owner()->transform()->position());
    t->path.insert(t->path.end(), points.begin(), points.end());
    // Measured only now, as the leg from the object to the first point counts too.
    const float length = t->Length();
    t->Restart(speed > 0 ? length / speed : time, 0);
    return t;
}
