/*
 * Adds the one-against-one parts to the common mode page: the refreshing overrides run the
 * PvpPadBase version first and then set their own labels and buttons from PvpData. The page itself
 * keeps little state beyond the chosen log tab, so a change in the data shows only after the
 * matching update runs again. Fight logs take two ways: UpdateData fills the two notice lines, to
 * which AddNotice later adds single entries, while the log panel reads its whole list again on
 * opening and on a tab change.
 */
#include "features/pvp/panel/PVP_1V1.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/arena/HornNotice.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PVP_1V1, pvppanel::PvpPadBase, Field("ShopPanel", &PVP_1V1::ShopPanel), Field("LogPanel", &PVP_1V1::LogPanel),
          Field("LogSv", &PVP_1V1::LogSv), Field("LogCont", &PVP_1V1::LogCont), Field("Rabbit", &PVP_1V1::Rabbit),
          Field("ReceiveBtn", &PVP_1V1::ReceiveBtn), Field("SignUpBtn", &PVP_1V1::SignUpBtn),
          Field("CurStageReward", &PVP_1V1::CurStageReward), Field("ReceiveRed", &PVP_1V1::ReceiveRed),
          Field("RankTitle", &PVP_1V1::RankTitle), Field("RankBtnLab", &PVP_1V1::RankBtnLab),
          Field("LogBtnLab", &PVP_1V1::LogBtnLab), Field("HelpBtnLab", &PVP_1V1::HelpBtnLab),
          Field("ShopBtnLab", &PVP_1V1::ShopBtnLab), Field("StageRewardLab", &PVP_1V1::StageRewardLab),
          Field("ReceiveBtnLab", &PVP_1V1::ReceiveBtnLab), Field("SignUpBtnLab", &PVP_1V1::SignUpBtnLab),
          Field("LogTitleLab", &PVP_1V1::LogTitleLab), Field("LogTog1", &PVP_1V1::LogTog1),
          Field("LogTog2", &PVP_1V1::LogTog2), Field("LogTip", &PVP_1V1::LogTip), Field("ShopBtn", &PVP_1V1::ShopBtn),
          Field("LogBtn", &PVP_1V1::LogBtn), Field("LogCloseBtn", &PVP_1V1::LogCloseBtn),
          Field("LogTogs", &PVP_1V1::LogTogs), Field("Notice1", &PVP_1V1::Notice1),
          Field("Notice2", &PVP_1V1::Notice2), engine::Method("OnClickCloseLog", &PVP_1V1::OnClickCloseLog));

namespace {

void Style(const Ref<UILabel>& lab, const char* style) {
    if (lab) UIUtility::ChangeFontStyle(*lab, style);
}

}  // namespace

void PVP_1V1::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__InitLanguage_Void__Delegate", this);
    PvpPadBase::InitLanguage();
    // The receive caption set here is only a starting text: UpdateStageInfo sets it again
    // according to whether the merit was received.
    SetFieldTexts("pvp_1v1", {{"RankTitle", RankTitle},
                              {"RankBtnLab", RankBtnLab},
                              {"LogBtnLab", LogBtnLab},
                              {"HelpBtnLab", HelpBtnLab},
                              {"ShopBtnLab", ShopBtnLab},
                              {"StageRewardLab", StageRewardLab},
                              {"ReceiveBtnLab", ReceiveBtnLab},
                              {"SignUpBtnLab", SignUpBtnLab},
                              {"LogTitleLab", LogTitleLab},
                              {"LogTog1", LogTog1},
                              {"LogTog2", LogTog2},
                              {"LogTip", LogTip}});
}

void PVP_1V1::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__InitUiEvents_Void__Delegate", this);
    PvpPadBase::InitUiEvents();
    BindClick<PVP_1V1>(SignUpBtn, &PVP_1V1::OnClickSignUp);
    BindClick<PVP_1V1>(ReceiveBtn, &PVP_1V1::OnClickReceiveBtn);
    BindClick<PVP_1V1>(ShopBtn, &PVP_1V1::OnClickShop);
    BindClick<PVP_1V1>(LogBtn, &PVP_1V1::OnClickFightLog);
    BindClick<PVP_1V1>(LogCloseBtn, &PVP_1V1::OnClickCloseLog);
    // The callback holds a Ref and tests it on each change, so it does not depend on a bare
    // pointer to the page.
    Ref<PVP_1V1> self(this);
    // The tabs share one handler, which finds out for itself which toggle changed. Unset entries
    // of the list are skipped.
    for (const Ref<UIToggle>& tog : LogTogs)
        if (tog)
            EventDelegate::Add(tog->onChange, EventDelegate(
                                                  [self] {
                                                      if (self) self->OnChangeLogTog();
                                                  },
                                                  this));
}

void PVP_1V1::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__UpdateData_Void__Delegate", this);
    PvpPadBase::UpdateData();
    UpdateSignBtn();
    // Both notice lines are set up anew on each data update, not just on the first.
    InitHornNotice();
}

void PVP_1V1::UpdateStageInfo(const T_base_rank_show* data) {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__UpdateStageInfo_T_base_rank_show_Void__Delegate", this, data);
    PvpPadBase::UpdateStageInfo(data);
    const PvpData& pvp = PvpData::Instance();
    // The merit amount is the stage of the points before this season's total was added.
    const int32_t points = pvp.GetPvpPoint(Type()) - pvp.TotalPvpPoint;
    // The row is looked up here and not taken from data, which belongs to the current points. With
    // 1200 points and a TotalPvpPoint of 200, the merit comes from the stage of 1000 points. If no
    // row fits, the label keeps its earlier text.
    if (const T_base_rank_show* row = pvp.GetStageData(Type(), points))
        SetLabel(CurStageReward, std::to_string(row->REWARD));
    else
        engine::LogWarning(fmt::format("1v1 merit: {} points fall in no stage; the merit label is left", points));
    const bool received = pvp.HaveReceiveGongxunNum;
    // The grey is for the eye only: a tap still arrives, and OnClickReceiveBtn tests the same flag
    // to answer it.
    ExtensionMethods::SetGray(ReceiveBtn, received);
    SetLabel(ReceiveBtnLab, received ? Text("common", "havereceive") : Text("pvp_1v1", "ReceiveBtnLab"));
    Style(ReceiveBtnLab, received ? "grey" : "yellowbtn");
}

void PVP_1V1::ResetTime() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__ResetTime_Void__Delegate", this);
    PvpPadBase::ResetTime();
    // Whether sign-up is open depends on the time window, so the button's look must be worked out
    // again along with the times.
    UpdateSignBtn();
}

void PVP_1V1::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__UpdateRed_Void__Delegate", this);
    PvpPadBase::UpdateRed();
    // The dot is set both on and off from the data. Tapping the receive button does not touch it,
    // so it changes at the next call of this method.
    SetVisible(ReceiveRed, PvpData::Instance().CheckPvpRed(1, 1));
}

void PVP_1V1::UpdateSignBtn() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__UpdateSignBtn_Void__Delegate", this);
    // A greyed button still reacts: its click ends in the closed-window message.
    const bool closed = IsActivityEnd();
    ExtensionMethods::SetGray(SignUpBtn, closed);
    Style(SignUpBtnLab, closed ? "grey" : "yellowbtn");
}

void PVP_1V1::InitHornNotice() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__InitHornNotice_Void__Delegate", this);
    // This test stands before the first GetPvpLog call: if either line is missing, neither is
    // filled and no log is fetched.
    if (!Notice1 || !Notice2) {
        engine::LogWarning("1v1 page: a notice line is missing, the fight logs stay queued in the PvP data");
        return;
    }
    Notice1->Init();
    Notice2->Init();
    PvpData& pvp = PvpData::Instance();
    // The data hands out one shared list: the first copy is taken before the second call refills it.
    const std::vector<PvpData::PVPLog> own = pvp.GetPvpLog(true, false);
    Notice1->AddNotice(own);
    // The shared list can be passed on directly here, as this method makes no further call that
    // would refill it.
    Notice2->AddNotice(pvp.GetPvpLog(false, false));
}

void PVP_1V1::AddNotice(int which, const PvpData::PVPLog& log) {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__AddNotice_Int32_Object_Void__Delegate", this, which, &log);
    // Only 1 means the player's own line; any other number goes to the second one.
    const Ref<HornNotice>& notice = which == 1 ? Notice1 : Notice2;
    if (!notice) {
        engine::LogWarning(fmt::format("1v1 page: no notice line {} for the fight log: {}", which, log.Cont));
        return;
    }
    notice->AddNotice(log);
}

void PVP_1V1::OnClickSignUp() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__OnClickSignUp_Void__Delegate", this);
    // The order matters: when sign-up is not allowed, the question about leaving the team is not
    // asked. A true answer from AskLeaveTeam ends the tap here without starting a match.
    if (!SignUpAllowed() || AskLeaveTeam("pvp_1v1")) return;
    StartMatch();
}

void PVP_1V1::OnClickReceiveBtn() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__OnClickReceiveBtn_Void__Delegate", this);
    // A second tap after receiving is answered on the spot, without sending another request.
    if (PvpData::Instance().HaveReceiveGongxunNum) {
        Float(Text("common", "havereceive"));
        return;
    }
    // Only the request goes out here; the flag and the button stay as they are until the data
    // changes and UpdateStageInfo runs.
    CservicesDailyActivity::SendReceiveGongxunNum();
}

void PVP_1V1::OnClickShop() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__OnClickShop_Void__Delegate", this);
    // The page's own shop reference wins over the panel's, and Parent may be unset as well, which
    // ends in the logged error.
    Ref<PageBase> shop = ShopPanel ? ShopPanel : (Parent ? Parent->ShopPanel : Ref<PageBase>());
    if (!shop) {
        engine::LogError("1v1 page: the PvP panel has no shop page; left out");
        return;
    }
    shop->ShowPage(true, 1);
}

void PVP_1V1::OnClickFightLog() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__OnClickFightLog_Void__Delegate", this);
    SetVisible(LogPanel, true);
    // The panel opens on the tab chosen last, 0 being the player's own fights and 1 the others.
    // Reading the list again here brings in logs added since it was closed.
    UpdateLogCont(_logIndex == 0);
}

void PVP_1V1::OnClickCloseLog() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__OnClickCloseLog_Void__Delegate", this);
    SetVisible(LogPanel, false);
}

void PVP_1V1::OnChangeLogTog() {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__OnChangeLogTog_Void__Delegate", this);
    // UIToggle::current is set only while a toggle reports its change, so this method does nothing
    // useful when called from elsewhere.
    UIToggle* tog = UIToggle::current;
    // Switching tabs also reports the toggle that goes off. Without the value test that one would
    // fill the panel too, and the later of the two calls would decide which list is shown.
    if (!tog || !tog->value() || tog->group != kLogGroup) return;
    // The tab is told by its object's name, so renaming "self" or "other" in the layout would
    // leave that tab without effect.
    const std::string& name = tog->gameObject()->name();
    if (name == "self") {
        _logIndex = 0;
        UpdateLogCont(true);
    } else if (name == "other") {
        _logIndex = 1;
        UpdateLogCont(false);
    }
}

void PVP_1V1::UpdateLogCont(bool isself) {
    CORV_HOTFIX_HOOK(void, "__PVP_1V1__UpdateLogCont_Boolean_Void__Delegate", this, isself);
    // This is a reference to the list PvpData shares between calls, so no other GetPvpLog call may
    // come before its last use below.
    const std::vector<PvpData::PVPLog>& logs = PvpData::Instance().GetPvpLog(isself, true);
    std::string text;
    // The line break goes before every entry but the first, so two logs give one break and none
    // trails at the end.
    for (size_t i = 0; i < logs.size(); ++i) text += (i ? "\n" : "") + logs[i].Cont;
    // The bracketed code is the label's colour tag, not visible text; with no logs the label
    // therefore looks empty.
    SetLabel(LogCont, "[407FDC]" + text);
    // The label takes the size of its new text before the scroll view goes back to its start,
    // since that position depends on the size of the content.
    if (LogCont) LogCont->MakePixelPerfect();
    if (LogSv) LogSv->ResetPosition();
    SetVisible(Rabbit, logs.empty());
}
