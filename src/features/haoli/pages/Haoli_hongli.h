#pragma once
// The hub's red-card page (tab 8): the days left on the red card, its daily reward and its
// purchase with real money.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class Haoli_hongli : public PageBase {
public:
    static constexpr int kDailyReward = 1302;

    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;

    void InitHongli();
    void UpdateHongliFunBtnlab();
    void OnClickHongliFunBtn();
    void OnClickHongliBuyBtn();
    void BuyRedCard();

    engine::Ref<GuiBagItem> tempBagItem;
    engine::Ref<UIGrid> HongliGrid;
    engine::Ref<engine::GameObject> HongliBuyBtn;
    engine::Ref<UILabel> HongliBuyBtnLab;
    engine::Ref<UILabel> HongliFunBtnLab;
    engine::Ref<UIButton> HongliFunBtn;
    engine::Ref<UILabel> HongliLeftTime;
};
