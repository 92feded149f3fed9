#pragma once
// Keyboard and controller navigation between controls: which control a direction key leads
// to from this one. The headless client has no navigation keys; the state is kept for the
// controls that switch it (a popup list suspends it while its column is open).
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIKeyNavigation : public engine::Behaviour {
public:
    enum class Constraint { None = 0, Vertical = 1, Horizontal = 2, Explicit = 3 };

    Constraint constraint = Constraint::None;
    engine::Ref<engine::GameObject> onUp;
    engine::Ref<engine::GameObject> onDown;
    engine::Ref<engine::GameObject> onLeft;
    engine::Ref<engine::GameObject> onRight;
    engine::Ref<engine::GameObject> onClick;
    bool startsSelected = false;

    // The enabled navigation components on active objects.
    static std::vector<engine::Ref<UIKeyNavigation>> list();

    void OnEnable() override;
    void OnDisable() override;
};
