#pragma once
// The server lottery panel: the wheel of 22 slots, one draw (free when offered, else for the
// price shown by three digit sprites) or ten, the count rewards below the wheel, the time left
// of the event counted from the role's creation day, and the skip-animation toggle kept in the
// settings store ("skipLotteryAnimi"). The shop and rank pages open on SecondPanel.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/lottery/PadLotteryNormalEvents.h"
#include "features/lottery/panels/LotteryWheelPanel.h"
#include "items/BagItemPtr.h"

class LotteryNormalCntRank;
class LotteryNormalShop;
class PageBase;
class UILabel;
class UISprite;
class UISpriteAnimation;
class UIToggle;

class Pad_LotteryNormal : public LotteryWheelPanel {
public:
    static constexpr const char* kSkipKey = "skipLotteryAnimi";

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

    void OnClickLotteryOne();
    void OnClickLotteryTen();
    void OnClickOpenShop();
    void OnClickOpenRank();
    void OnClickClose();
    void OnClickHelp();
    void OnChangeCloseAnimi();

    void Init();
    void SetAwdItems();
    void SetCntAwdItems();
    void SetCost();
    void SetMyLotteryCnt(int32_t cnt);
    void SetBtn();
    void SetRed();
    void SetCntAwdState();
    void SetLotteryRes(const LuckDrawList& results);
    void LotteryFinish();
    void InitActiveTime();
    void SetActEndTime();
    int CheckRepeatItem(int32_t id) const;
    bool SkipAnimation() const;

    // The digit sprite names of a price, first sprite first (the first holds any hundreds above 9).
    static std::vector<std::string> CostDigits(int32_t cost);

    // Set by the template.
    engine::Ref<engine::GameObject> EffextFather;
    engine::Ref<UIGrid> RankGrid;
    engine::Ref<engine::GameObject> RankItem;
    engine::Ref<UILabel> RankCnt, RankAwd, HasLottyCnt;
    engine::Ref<UISprite> CostTypeSp, CostHundredSp, CostDecadeSp, CostNumSp;
    engine::Ref<UIToggle> CloseAnimiTog;
    engine::Ref<UILabel> CloseAnimiLab;
    engine::Ref<engine::GameObject> LotteryOneBtn, LotteryTenBtn, ShopBtn, OpenRankPanelBtn, CloseBtn, helpBtn;
    engine::Ref<UILabel> LotteryOneBtnLab, LotteryTenBtnLab, ShopBtnLab, OpenRankPanelBtnLab, actEndTime;
    engine::Ref<engine::GameObject> SecondPanel;
    engine::Ref<LotteryNormalShop> ShopPanel;
    engine::Ref<PageBase> RankPanel;
    engine::Ref<engine::GameObject> Red;

    std::vector<engine::Ref<UISpriteAnimation>> Effects;
    std::vector<engine::Ref<LotteryNormalCntRank>> RankObjs;
    bool _first = true;
    int32_t _cost = 0;
    std::vector<BagItemPtr> lotteryItems;
    int64_t endSpan = 0;  // seconds left
    float _t = 0;

private:
    void Draw(int type, float time, bool more);
    void ConfirmPaid(int type, float time, bool more);
};
