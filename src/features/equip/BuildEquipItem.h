#pragma once
// The widgets and flags of one slot entry of a forging page, held together; a plain holder that
// the downloaded scripts may fill.
#include <cstdint>

#include "engine/object/Ref.h"

class GuiBagItem;
class UIEventListener;
class UILabel;
namespace engine {
class GameObject;
}

struct BuildEquipItem {
    int32_t keyIndex = 0;
    bool isCharacter = false;
    bool isEquip = false;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<engine::GameObject> EquipItem;
    engine::Ref<UIEventListener> EquipItemEvent;
    engine::Ref<UILabel> Details;
    engine::Ref<GuiBagItem> Equip;
    engine::Ref<engine::GameObject> Subscript;
    engine::Ref<UILabel> SubscriptName;
};
