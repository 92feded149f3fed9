#pragma once
// A small reward tip: a description, the rewards and an optional action button, placed under
// a given parent at a given height.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class UIGrid;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ItemTipPanel : public engine::Behaviour {
public:
    void Start() override;
    void OnDisable() override;

    // rewards: the items shown (none: an empty grid), each kind as it is, currencies included.
    void Show(bool isshow, const std::vector<BagItemPtr>* rewards, const std::string& des, engine::Ref<engine::Transform> parent,
              float offsetY, const std::string& btnlab, std::function<void()> action);
    void OnClickFunBtn();

    engine::Ref<UILabel> Des, RewardTitle, FunBtnLab;
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> tempBagItem;
    std::function<void()> action;
};
