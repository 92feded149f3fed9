#pragma once
// Turns its object toward the world camera each frame: wholly, or about its vertical axis only.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

enum class LookAtMode : int32_t { AllLookAt = 0, LockExcepY = 1 };

class LookAtCamera : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartLookAt();
    void StartLookAt1() {
        CORV_HOTFIX_HOOK(void, "__LookAtCamera__StartLookAt1_Void__Delegate", this);
        StartLookAt();
    }
    // Drops the proxy and the component at once.
    void StoptLookAt();

    engine::Ref<engine::Camera> _camera;
    LookAtMode mode = LookAtMode::AllLookAt;
    engine::Ref<engine::GameObject> tempobject;

private:
    void DropProxy();
};
