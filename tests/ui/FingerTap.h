#pragma once
// A finger's tap on the screen a panel lies on: the UI root's camera turns a screen point into
// a touch of whatever lies on top there.
#include <string>

#include "engine/io/Device.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"

namespace uitest {

// Makes the UI root (uiRoot, with its camera object cameraObject) a screen for fingers.
inline void ScreenForFingers(const engine::Ref<engine::GameObject>& uiRoot,
                             const engine::Ref<engine::GameObject>& cameraObject) {
    engine::Device::Reset();
    UICamera::ResetInputState();
    uiRoot->AddComponent<UIRoot>();
    cameraObject->AddComponent<UICamera>();
}

// A finger's tap at a screen point, two frames given to what it does: the path of what took it
// ("" when nothing did).
inline std::string TapAt(engine::Vector2 at, engine::testing::RuntimeFixture& rt) {
    engine::Ref<engine::GameObject> hit = UICamera::ObjectAt(at);
    UICamera::Tap(at);
    rt.Frames(2, 0.02f);
    return hit ? hit->transform()->GetPath() : std::string();
}

// The same where a player aims at go.
inline std::string TapOn(const engine::Ref<engine::GameObject>& go, engine::testing::RuntimeFixture& rt) {
    return TapAt(UICamera::AimPointOf(go), rt);
}

}  // namespace uitest
