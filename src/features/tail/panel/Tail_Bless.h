#pragma once
// The tail panel's bless page: per bless the lit hearts of its total, the hearts of the chosen
// bless with their attributes, and for the chosen heart the bless bonus, whether the bless is
// active, the heart's cost and the light button.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BagItem;
class GuiBagItem;
class Pad_Tail;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
struct T_base_tail_bless;
namespace engine {
class Transform;
}

class Tail_Bless : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

    void UpDateData();
    void CheckRed();
    void OnClickBlessBtn();
    void OnClickBless(engine::Ref<engine::GameObject> button);
    void OnClickHeart(engine::Ref<engine::GameObject> heart);
    void UpdateBless();
    void UpdateHeart();
    void CheckHertRed();
    void UpdateRightData();
    void UpdateProData(const T_base_tail_bless& row);
    void UpdateUpProCost(const T_base_tail_bless& row);
    void InitLanguage();

    engine::Ref<Pad_Tail> Parent;
    std::vector<engine::Ref<UISprite>> Bless;
    std::vector<engine::Ref<UILabel>> BlessPro;
    std::vector<engine::Ref<UISprite>> Heart;
    std::vector<engine::Ref<UILabel>> HeartPro;
    std::vector<engine::Ref<UISprite>> BlessProgress;
    engine::Ref<UIScrollView> ProSv;
    engine::Ref<UIGrid> ProGrid;
    engine::Ref<UIGrid> CostGrid;
    engine::Ref<engine::GameObject> ActiveTex;
    engine::Ref<engine::GameObject> NotActiveTex;
    std::vector<engine::Ref<engine::GameObject>> BlessRed;
    std::vector<engine::Ref<engine::GameObject>> HeartRed;
    engine::Vector3 _blessPos{-2, 2, 0};
    int32_t _curSelectBless = 0;
    const T_base_tail_bless* _curSelect = nullptr;
    engine::Ref<UILabel> BlessFunBtnLab;
    engine::Ref<UIButton> BlessFunBtn;
    engine::Ref<engine::Transform> SelectBless;
    engine::Ref<engine::Transform> SelectHeart;
    std::vector<engine::Ref<UILabel>> _upProList;
    std::vector<std::shared_ptr<BagItem>> _costList;
    std::vector<engine::Ref<GuiBagItem>> _costItems;
    engine::Ref<UILabel> BlessProLab;
    engine::Ref<UILabel> BlessCostLab;
    engine::Ref<UILabel> BlessTip;

private:
    void SelectFirst();
};
