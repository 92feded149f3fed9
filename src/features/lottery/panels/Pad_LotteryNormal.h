#pragma once
// The server lottery panel: the wheel of 22 slots, one draw (free when offered, else for the
// price shown by three digit sprites) or ten, the count rewards below the wheel, the time left
// of the event counted from the role's creation day, and the skip-animation toggle kept in the
// settings store ("skipLotteryAnimi"). The shop and rank pages open on SecondPanel.
#include <cstdint>

#include "features/lottery/panels/LotteryWheelPanel.h"

class Pad_LotteryNormal : public LotteryWheelPanel {
public:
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

    void OnClickLotteryOne() override;
    void OnClickLotteryTen() override;
    void OnClickHelp() override;
    void LotteryFinish() override;

    void Init();
    void SetCost();
    void SetMyLotteryCnt(int32_t cnt);
    void SetBtn();
    void SetRed() override;
    void SetCntAwdState() override;
    void SetLotteryRes(const LuckDrawList& results) override;
    void InitActiveTime();
    void SetActEndTime();

    int64_t endSpan = 0;  // seconds left

protected:
    int32_t DrawCnt() const override;
    void SendDraw(int type) override;
    bool CanConfirm() const override;
};
