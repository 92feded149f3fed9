#pragma once
// Shows the objects of `activate` while a toggle is on and those of `deactivate` while it is off:
// a tab's on caption and its plain caption, one at a time. The toggle's value is read each frame,
// so a value set silently shows too.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class UIToggle;

class UIToggledObjects : public engine::Behaviour {
public:
    engine::Ref<UIToggle> toggle;  // none: the toggle on this object
    std::vector<engine::Ref<engine::GameObject>> activate;
    std::vector<engine::Ref<engine::GameObject>> deactivate;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool on);
    int shown_ = -1;  // the value last applied; -1 before the first
};
