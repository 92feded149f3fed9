#pragma once
// The death notice of multiplayer instances, where nobody can be revived: one of two layouts
// with the "no resurrection" text.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
namespace engine {
class GameObject;
}

class UIToolMultiplayerDeathTip : public engine::Behaviour {
public:
    // Layout 0 or 1 (another type shows neither), then the notice on or off.
    void Show(bool isShow, int type);
    void OnEnable() override;

    engine::Ref<UILabel> NoResurrectionDesc;
    engine::Ref<engine::GameObject> Type0, Type1;

private:
    bool textSet_ = false;
};
