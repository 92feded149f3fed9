#pragma once
// The hub's lucky-egg page (tab 5): the draws left; a draw turns the switch, shakes the egg box
// while the egg balls roll along their paths, and only then asks the server for the prize; a
// detail panel lists every possible prize.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class TweenRotation;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class Haoli_lunpan : public PageBase {
public:
    // The common rewards whose entries the detail panel lists, in this order.
    static constexpr int kPrizeRewards[] = {1211, 1219};

    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void Update() override;

    void UpdateEgg();
    void OnClickEggBtn();
    void OnClickEggChargeBtn();
    void FinishPlaySwitchEffect();
    // Every egg ball rolls once along its path.
    void AllMoveOnce();
    // The shake has run out: the box stops and the prize is asked for.
    void FinishShakeEggBox();
    void CloseDetailPanle();
    void OpenDetailPanel();
    void CloseDetailPanel();

    engine::Ref<GuiBagItem> tempBagItem;
    engine::Ref<UIGrid> EggGrid;
    engine::Ref<engine::GameObject> SwitchBtn;
    engine::Ref<UILabel> EggLeftTime;
    engine::Ref<engine::GameObject> DetailBtn;
    engine::Ref<engine::GameObject> DetailPanel;
    engine::Ref<engine::GameObject> DetailMask;
    engine::Ref<UIButton> EggBtn;
    engine::Ref<TweenRotation> SwitchEffect;
    engine::Ref<TweenRotation> EggBox;
    engine::Ref<UILabel> EggDes;
    engine::Ref<UILabel> EggDetail;
    engine::Ref<UILabel> EggDetail2;
    engine::Ref<UILabel> EggPlayOnce;
    engine::Ref<UILabel> EggChargeBtnLab;
    std::vector<engine::Ref<GuiBagItem>> DetailItemList;
    bool _lockEggBox = false;
    float shaketime = 5;
    float _BoxEffextTime = 0;
    // The egg balls; each rolls once along its path per draw (the lottery's ball behaviour).
    std::vector<engine::Ref<engine::GameObject>> EggBalls;

private:
    void ResetBoxRotation();
};
