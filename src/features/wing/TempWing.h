#pragma once
// One entry of the wing-look list: worn, locked below its wing level, or available.
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
class UIToggle;
struct T_base_wing_show;
namespace engine {
class GameObject;
}

class TempWing {
public:
    // The entry's toggle, the sprite of its descendant "icon", its descendant "mask" and the
    // labels of "name" and "state".
    explicit TempWing(engine::Ref<engine::GameObject> entry);
    void SetInfo(const T_base_wing_show* data);
    void UpdateData();

    engine::Ref<UISprite> Icon;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> State;
    engine::Ref<UIToggle> Tog;
    engine::Ref<engine::GameObject> Go;
    const T_base_wing_show* Config = nullptr;
};
