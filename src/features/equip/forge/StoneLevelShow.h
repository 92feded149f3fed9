#pragma once
// The widgets of one gem-compose level entry. A plain holder of the gem feature.
#include <cstdint>

#include "config/tables/T_base_compose.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

struct StoneLevelShow {
    int32_t type = 0;
    engine::Ref<UIButton> CurrentBtn;
    T_base_compose info;
    engine::Ref<UILabel> Name;
    engine::Ref<GuiBagItem> item;
    engine::Ref<engine::GameObject> Red;
};
