#pragma once
// The hub's circus-shop page (tab 7): the circus shop's offers with their purchases left and
// the shop's time left.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class UIGrid;
class UILabel;
class tempCircusItem;

class Haoli_maxituan : public PageBase {
public:
    void LoadResource(std::function<void()> act) override;
    void OnEnable() override;
    void Update() override;

    void UpdateCircus();

    engine::Ref<UIGrid> CircusGrid;
    engine::Ref<tempCircusItem> tempcircusItem;
    std::vector<engine::Ref<tempCircusItem>> CircusItemList;
    engine::Ref<UILabel> CircusLeftTime;
    float _time = 0;
};
