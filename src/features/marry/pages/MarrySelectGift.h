#pragma once
// The couple gift choice at the end of the couple instance: three rewards in a random order,
// one pick (or none) within 30 seconds; the server answers with the outcome.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class Pad_GetMarryPanel;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

class MarrySelectGift : public PageBase {
public:
    // The couple's double reward (common rewards), its entries the three choices.
    static constexpr int32_t kDoubleReward = 1452;
    static constexpr int kChoices = 3;
    static constexpr int32_t kNoChoice = 1;
    static constexpr int32_t kChoiceSeconds = 30;
    static constexpr int32_t kDoubleEarned = 4;

    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;
    void Update() override;
    void OnDisable() override;

    void SetItem();
    void SetTm(int32_t endTm);
    void OnClickSelect(const engine::Ref<engine::GameObject>& go);
    void HideOtherBtn(const engine::Ref<engine::GameObject>& go);
    void ShowOtherBtn();
    void OnClickNoSelectRandom();
    void Test();
    void TestOpen();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> Title;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> Desc;
    std::vector<engine::Ref<GuiBagItem>> Items;
    std::vector<engine::Ref<engine::GameObject>> SelectBtns;
    std::vector<engine::Ref<UILabel>> SelectBtnLabs;
    engine::Ref<UILabel> LeftTm;
    std::vector<int32_t> cacheInts;
    int32_t _endTm = 0, _starTm = 0;
    bool first = true;
    float cacheTime = 0;
};
