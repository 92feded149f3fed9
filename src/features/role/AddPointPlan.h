#pragma once
// One allocation plan in the plan chooser: its name, a lock marker and a selection marker.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
namespace engine {
class GameObject;
}

class AddPointPlan : public engine::Behaviour {
public:
    void SetPlan(const std::string& planName, bool isLock);

    engine::Ref<UILabel> PlanName;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<engine::GameObject> Selected;
    bool IsSelect = false;
    bool IsLocked = false;
    int32_t Index = 0;
};
