#pragma once
// Records the path of the last tapped node inside its panel (a helper for guides and scripts).
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class QorxCheckRay : public engine::Behaviour {
public:
    static void SetPath(engine::Ref<engine::GameObject> go);
    void OpenBag();
    // Nothing to do each frame; a fix can fill its slot.
    void Update() override;

    bool helperEnabled = false;
    static inline engine::Ref<engine::GameObject> lastClick;
    static inline std::string lastClickPadBase;
    static inline std::string lastPath;
};
