#pragma once
// An item source list: the item's cell and name and up to as many source lines as the list
// holds (five on the template).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}

class ItemOrigion : public engine::Behaviour {
public:
    void SetData(const std::vector<std::string>* source, int32_t id);
    void _resetData();

    engine::Ref<engine::GameObject> BG;
    int32_t eachheigh = 42;
    engine::Ref<GuiBagItem> ShowItem;
    engine::Ref<engine::Transform> List;
    engine::Ref<UILabel> nameLab;
    int32_t BgHeigh = 200;
};
