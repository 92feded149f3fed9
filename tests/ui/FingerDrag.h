#pragma once
// A finger pressed where a player aims at an object, dragged up in five steps and lifted: what
// the finger met there, and whether a list moved while it was held.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "uikit/UICamera.h"

namespace uitest {

struct FingerDrag {
    std::string hit;  // path of what took the finger; empty when nothing did
    bool moved = false;
};

inline FingerDrag DragUpOn(const engine::Ref<engine::GameObject>& target, const engine::Transform& list,
                           engine::testing::RuntimeFixture& rt) {
    FingerDrag out;
    const engine::Vector2 at = UICamera::AimPointOf(target);
    if (engine::Ref<engine::GameObject> hit = UICamera::ObjectAt(at)) out.hit = hit->transformRef().GetPath();
    const engine::Vector3 before = list.localPosition();
    UICamera::TouchDown(at);
    for (int i = 1; i <= 5; ++i) {
        UICamera::TouchMove(at + engine::Vector2(0, 12.f * float(i)));
        rt.Frames(1, 0.02f);
    }
    out.moved = !(list.localPosition() == before);
    UICamera::TouchUp(at + engine::Vector2(0, 60));
    rt.Frames(30, 0.05f);
    return out;
}

}  // namespace uitest
