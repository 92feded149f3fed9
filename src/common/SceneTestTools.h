#pragma once
// Developer aid: two debug GUI buttons that hide and show the main panels at once (the main
// GUI panel, the heads display, the head-text effects, the tip manager and the exit control).
// Those live in layers above this one; start-up installs what lists them, in that order, each
// only when it exists.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

class SceneTestTools : public engine::Behaviour {
public:
    using Targets = std::function<std::vector<engine::Ref<engine::GameObject>>()>;
    static void SetTargets(Targets f);

    void OnGUI() override;
    // Shows or hides every target that exists.
    static void ShowAll(bool show);
};
