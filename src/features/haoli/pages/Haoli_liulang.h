#pragma once
// The hub's rove-shop page (tab 6): the rove shop's goods with their purchases left and the
// shop's time left.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class UIGrid;
class UILabel;
class tempRoveItem;

class Haoli_liulang : public PageBase {
public:
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void OnEnable() override;
    void Update() override;

    void UpdateRove();

    engine::Ref<UILabel> RoveLeftTime;
    engine::Ref<UIGrid> RoveGrid;
    engine::Ref<tempRoveItem> temproveItem;
    std::vector<engine::Ref<tempRoveItem>> RoveItemList;
    engine::Ref<UILabel> RoveContent;
    float _time = 0;
};
