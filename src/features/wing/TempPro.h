#pragma once
// One row of the wing attribute tip: the attribute's icon, name and value text, and the value
// in display units, which the panel sorts rows of equal name length by.
#include <cstdint>

#include "engine/object/Ref.h"

class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class TempPro {
public:
    // The row object's sprite and the labels of its descendants "name" and "value".
    explicit TempPro(engine::Ref<engine::GameObject> row);
    void SetInfo(int32_t key, int32_t value);

    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> Value;
    engine::Ref<engine::GameObject> Go;
    float ComValue = 0;
};
