#pragma once
// The wheel both lottery panels turn: 22 slot cells around the border, a pointer that runs from
// cell to cell at a speed read off one of the template's curves, sends the draw half-way through
// the free spin and then lands on each queued result in turn (fast at 0.06 s a step for ten
// draws, else slowing from 0.25 s to 0.8 s a step), with a 0.8 s highlight on each landing.
// Hiding the panel ends the spin without its finish; queued slots and the pointer's slot stay.
// The two panels share the widgets and the steps around the wheel too; they differ in the
// lottery state they read and the request a draw sends.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "features/lottery/PadLotteryNormalEvents.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PadBase.h"

class LotteryCntRank;
class LotteryShop;
class PageBase;
class UIGrid;
class UILabel;
class UISprite;
class UISpriteAnimation;
class UIToggle;

class LotteryWheelPanel : public PadBase {
public:
    static constexpr int kMaxItemCnt = 22;
    static constexpr const char* kSkipKey = "skipLotteryAnimi";
    // The free spin's step gauge: a step when it reaches kStepGauge; it gains v * kGaugeRate per frame.
    static constexpr float kStepGauge = 2.0f, kGaugeRate = 0.3f;
    static constexpr float kLandPause = 0.2f, kFastStep = 0.06f, kSlowFirst = 0.25f, kSlowLast = 0.8f,
                           kHighlight = 0.8f;
    static constexpr float kTenSpinTime = 2.0f;

    // Steps from slot cur to slot target going round: a full turn when they are the same.
    static int LandingSteps(int cur, int target);
    // The wait after step i (from 0) of n steps of a landing.
    static float StepWait(int i, int n, bool more);
    // The digit sprite names of a price, first sprite first (the first holds any hundreds above 9).
    static std::vector<std::string> CostDigits(int32_t cost);
    // A single draw spins 4 to 7 whole seconds, each equally likely.
    static float SingleSpinTime();

    // Runs the spin on this panel: act once at the first step at or after half of time, finish at
    // the end. Refused (logged) while the panel is hidden.
    void StartSpin(float time, std::function<void()> act, std::function<void()> finishAction, bool more);
    static engine::Routine SpinMoreWheel(engine::Ref<LotteryWheelPanel> self, float time, std::function<void()> act,
                                         std::function<void()> finishAction, bool more);
    void MoveToPos(int index);
    // Numbers the cells of the four side grids, in child order: up, right, down, left.
    void BuildAwds();

    virtual void OnClickLotteryOne() = 0;
    virtual void OnClickLotteryTen() = 0;
    virtual void OnClickHelp() = 0;
    virtual void LotteryFinish() = 0;
    virtual void SetLotteryRes(const LuckDrawList& results) = 0;
    virtual void SetCntAwdState() = 0;
    virtual void SetRed() = 0;
    void OnClickOpenShop();
    void OnClickOpenRank();
    void OnClickClose();
    void OnChangeCloseAnimi();
    int CheckRepeatItem(int32_t id) const;
    bool SkipAnimation() const;

    // Set by the template.
    engine::Ref<UIGrid> UpGrid, RightGrid, DownGrid, LeftGrid;
    engine::Ref<engine::GameObject> Select, SelectEffect, TogCollider;
    std::vector<engine::AnimationCurve> AnimationCurves;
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
    engine::Ref<LotteryShop> ShopPanel;
    engine::Ref<PageBase> RankPanel;
    engine::Ref<engine::GameObject> Red;

    std::vector<engine::Ref<engine::GameObject>> Awds;
    std::vector<engine::Ref<UISpriteAnimation>> Effects;
    std::vector<engine::Ref<LotteryCntRank>> RankObjs;
    int _maxItemCnt = kMaxItemCnt;
    bool _spinning = false;
    int _curIndex = 0;
    std::deque<int> _purposeList;
    bool _first = true;
    int32_t _cost = 0;
    std::vector<BagItemPtr> lotteryItems;
    float _t = 0;

protected:
    using CntAwdData = std::vector<std::pair<int32_t, BagItemPtr>>;
    using CntAwdState = std::map<int32_t, bool>;

    // The player's draws so far.
    virtual int32_t DrawCnt() const = 0;
    // Sends the draw of type (6 free, 1 one, 2 ten).
    virtual void SendDraw(int type) = 0;
    // A confirmed paid draw may go ahead (the server lottery's panel must still be loaded).
    virtual bool CanConfirm() const {
        CORV_HOTFIX_HOOK(bool, "__LotteryWheelPanel__CanConfirm_Boolean__Delegate", this);
        return true;
    }

    // The draw result, exchange and count-reward messages, by the ids of the panel's enumeration.
    void ProcessWheelEvent(CorvEventFrame::MsgBase& msg, uint16_t lotteryRes, uint16_t exchangeRes,
                           uint16_t cntAwdRes);
    void CollectEffects();
    void SetWheelTexts();
    void BindWheelButtons();
    // The first show's build: slot cells, prizes, highlights, count-reward rows, skip toggle.
    void BuildWheel(const std::map<int32_t, BagItemPtr>& awds, const std::map<int32_t, int32_t>* pos,
                    const CntAwdData& rewards);
    void ShowCost(int32_t type);
    void ShowDrawCnt(int32_t cnt);
    void ShowOneBtn(bool free);
    void ShowRed(bool free, const CntAwdState& states, int32_t cnt);
    void ShowCntStates(const CntAwdState& states, int32_t cnt);
    // The time label: the ended text when ended, else secondsLeft as time left (each wheel says
    // when its activity counts as ended).
    void ShowEndTime(bool ended, int64_t secondsLeft);
    // A draw result: the prizes for the pop-up, then the pop-up at once with the skip toggle on
    // (true), else the landings queued for the running spin (false).
    bool TakeResults(const LuckDrawList& results, const char* who);
    void FinishSpin(int32_t cnt, bool free, const CntAwdState& states);
    // The one-draw and ten-draw taps: price check against the balance of the currency shown.
    void DrawOne(bool free, int32_t costType);
    void DrawTen(int32_t costType);
    // The fixed-step count towards the next one-second refresh: true when it is due.
    bool SecondTick();

private:
    void Draw(int type, float time, bool more);
    void ConfirmPaid(int type, float time, bool more);
};
