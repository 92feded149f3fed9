#pragma once
// The popup layer of the transformation panel: it only carries the references of the layer's
// objects in the template.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIButton;
class UILabel;

class TransSecondControl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MiddleObj;
    engine::Ref<engine::GameObject> SmallObj;
    engine::Ref<engine::GameObject> ResetTalenObj;
    engine::Ref<engine::GameObject> HasMasteryObj;
    engine::Ref<UILabel> MiddleTtile;
    engine::Ref<UIButton> MiddleClose;
    engine::Ref<UILabel> SmallTtile;
    engine::Ref<UIButton> SmallClose;
};
