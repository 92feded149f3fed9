#pragma once
// The golden egg activity's panel (activity app 3): the row of eggs, smashing one (at random),
// all ordinary ones or a tapped one, for the activity's price per egg or once in a while for
// free; the lucky value against its maximum, the award previews, the time left, and the help,
// log, count-award and big-award pages with the confirmation and reward dialogs. Everything it
// shows is the activity data's (OperatorAppCalls); it keeps only its refresh count.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class GuiBagItem;
class LuckyEgg;
class LuckyEggBigAwdPage;
class LuckyEggConfirmDialog;
class LuckyEggHelpPage;
class LuckyEggLogPage;
class LuckyEggReceiveDialog;
class LuckyEggTotalAwdPage;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UIToggle;

class Pad_LuckyEgg : public PadBase {
public:
    static constexpr int kToggleGroup = 39;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void SetEggState();
    void SetEggsLucky();
    void SetShowRewardItem();
    void SetShowBigRewardItem();
    void SetActEndTime();
    void SetFreeEggTime();
    void CheckRed();
    void CheckCntAwdRed();
    void OnClickCloseToggles();
    void SmashEgg(int32_t type, const std::vector<int32_t>& indexs, int32_t cnt);
    void OnClickClose();
    void OnClickSmashOne();
    void OnClickSmashAll();
    void OnClickBigAwdBtn();
    void RightTogValueChange();

    // Set by the template.
    engine::Ref<engine::GameObject> CloseBtn, SmashOneBtn, SmashAllBtn, SmashFreeRed, BigAwdBtn, EggsCntAwdRed;
    engine::Ref<UILabel> SmashOneLab, SmashAllLab, SmashFreeTime, CostDiamond;
    engine::Ref<UISprite> CostDiamondSprite;
    engine::Ref<UIProgressBar> LuckySlider;
    engine::Ref<UILabel> LuckySliderLab, LuckyLab;
    engine::Ref<UIGrid> ShowRewardGrid;
    std::vector<engine::Ref<GuiBagItem>> ShowRewardItems;
    engine::Ref<GuiBagItem> ShowBigRewardItem;
    engine::Ref<UILabel> BigAwdLab, ActTimeLab, AwdTipLab, PreviewLab;
    engine::Ref<UIToggle> SkipAnim;
    engine::Ref<UILabel> SkipAnimLab;
    engine::Ref<engine::GameObject> PreviewBtn, SecondPanel;
    std::vector<engine::Ref<LuckyEgg>> LuckyEggs;
    engine::Ref<LuckyEggHelpPage> HelpPage;
    engine::Ref<LuckyEggLogPage> LogPage;
    engine::Ref<LuckyEggTotalAwdPage> TotalAwdPage;
    engine::Ref<LuckyEggBigAwdPage> BigAwdPage;
    engine::Ref<LuckyEggReceiveDialog> ReceiveDialog;
    engine::Ref<LuckyEggConfirmDialog> ConfirmDialog;

    float _t = 0;
};
