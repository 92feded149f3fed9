#pragma once
// The word collection panel: the egg page (the egg box with its lever and balls, the shakes left
// today, the shake button) and the word page (the word tiles, the chosen word's cost items with
// the counts held and its rewards, hand-in, find-team and bag buttons), a help panel, a bag view
// of the word items and the time left until the end of the day.
#include <cstdint>
#include <optional>
#include <vector>

#include "common/TimeData.h"
#include "engine/object/Ref.h"
#include "features/lottery/Pad_CollectWordData.h"
#include "ui/PadBase.h"

class EggBall;
class GuiBagItem;
class TempCollectWord;
class TweenRotation;
class UIButton;
class UIGrid;
class UILabel;

class Pad_CollectWord : public PadBase {
public:
    static constexpr int32_t kFindTeamLink = 439;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void InitLanguage() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;
    void Update() override;

    void OpenEggPanel();
    void UpDateEggTime();
    void UpdateEggRed();
    void UpdateWord(bool needfirst);
    void UpdateCollectWord(const Pad_CollectWordData::Word& word);
    void UpdateCollectWord();
    void FinishPlaySwitchEffect();
    // Every egg ball rolls once along its path.
    void AllMoveOnce();
    void FinishShake();

    void OnClickEggBtn();
    void OnClickSubmitBtn();
    void OnClickFindTeamBtn();
    void OnClickBagBtn();
    void OnClickTipBtn();

    // Set by the template.
    engine::Ref<TempCollectWord> tempWord;
    engine::Ref<UIGrid> WordGrid, CostGrid, RewardGrid, BagGrid;
    engine::Ref<engine::GameObject> WordSelectBg, EggPanel, WordPanel, EggBtnRed, EggRed, BagPanel, BagPanelMask, TipPanel,
        TipMask;
    engine::Ref<UIButton> EggBtn;
    engine::Ref<UILabel> EggTime, TimeLab, CostLab, RewardLab, FunBtnLab, YaoziBtnLab, SubmitBtnLab, FindTeamBtnLab,
        BagPanelTitle, BagLab, TipLab, EggTitle, RewardDetail;
    engine::Ref<TweenRotation> SwitchEffect, EggBox;
    std::vector<engine::Ref<EggBall>> EggBalls;
    engine::Ref<GuiBagItem> tempItem;

    std::vector<engine::Ref<TempCollectWord>> WordList;
    std::vector<engine::Ref<GuiBagItem>> CostList, RewardList, BagItemList;
    int32_t _selectWordID = 1;
    std::optional<TimeData> _leftTime;
    float _time = 0;
    bool _lockEggBox = false;
    float shaketime = 2;
    float _BoxEffextTime = 0;

private:
    void StyleEggBtn(bool left);
    // Item cells under grid, made from the cell template as needed; the first count shown.
    void TopUp(std::vector<engine::Ref<GuiBagItem>>& cells, const engine::Ref<UIGrid>& grid, size_t count);
};
