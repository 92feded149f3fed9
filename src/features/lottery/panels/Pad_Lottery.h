#pragma once
// The operator lottery panel (activity app 1): the same wheel, count rewards, shop and rank page
// as the server lottery's, over the activity data object's state; its draws go out as the
// activity's requests, its time left is the activity's end, and hiding it asks for the ranking.
#include <cstdint>

#include "features/lottery/panels/LotteryWheelPanel.h"

class OperatorLotteryCalls;

class Pad_Lottery : public LotteryWheelPanel {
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
    void SetCntAwdState() override;
    void SetRed() override;
    void SetBtn();
    void SetLotteryRes(const LuckDrawList& results) override;
    void SetActEndTime();

protected:
    int32_t DrawCnt() const override;
    void SendDraw(int type) override;
};
