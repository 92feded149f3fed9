#pragma once
// The one-versus-one page of the PvP panel: the mode page with its single sign-up (greyed while
// no open window runs), today's merit amount of the stage and its receive button, the fight-log
// panel with its two tabs, the two scrolling notice lines and the shop button.
#include <string>
#include <vector>

#include "features/pvp/panel/PvpPadBase.h"

class HornNotice;
class UIScrollView;
class UIToggle;

class PVP_1V1 : public pvppanel::PvpPadBase {
public:
    static constexpr int kLogGroup = 33;

    // The PvP shop page (the shop feature's); the panel's own when unset.
    engine::Ref<PageBase> ShopPanel;
    engine::Ref<engine::GameObject> LogPanel;
    engine::Ref<UIScrollView> LogSv;
    engine::Ref<UILabel> LogCont;
    int _logIndex = 0;
    engine::Ref<engine::GameObject> Rabbit;
    engine::Ref<UIButton> ReceiveBtn, SignUpBtn;
    engine::Ref<UILabel> CurStageReward;
    engine::Ref<engine::GameObject> ReceiveRed;
    engine::Ref<UILabel> RankTitle, RankBtnLab, LogBtnLab, HelpBtnLab, ShopBtnLab, StageRewardLab, ReceiveBtnLab,
        SignUpBtnLab, LogTitleLab, LogTog1, LogTog2, LogTip;
    engine::Ref<UIButton> ShopBtn, LogBtn, LogCloseBtn;
    std::vector<engine::Ref<UIToggle>> LogTogs;
    // The two scrolling lines: the player's own fights, and everybody's.
    engine::Ref<HornNotice> Notice1, Notice2;

    void InitLanguage() override;
    void InitUiEvents() override;
    void UpdateData() override;
    void UpdateStageInfo(const T_base_rank_show* data) override;
    void ResetTime() override;
    void UpdateRed() override;
    void OnClickSignUp() override;
    void AddNotice(int which, const PvpData::PVPLog& log) override;

    void UpdateSignBtn();
    void InitHornNotice();
    void UpdateLogCont(bool isself);
    void OnClickShop();
    void OnClickFightLog();
    void OnChangeLogTog();
    void OnClickReceiveBtn();
    void OnClickCloseLog();
};
