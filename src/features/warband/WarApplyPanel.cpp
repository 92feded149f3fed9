/*
 * The panel lists the players applying to the war band, one warApplyTempItem row per application.
 * Show activates it and pulls the list from PvpData through UpdateApplyData, and
 * RefreshNearTeambyData fits the rows to that list, reusing those already built. The buttons of
 * rows and panel only send requests; the rows change when UpdateApplyData runs again.
 */
#include "features/warband/WarApplyPanel.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/login/HeadControl.h"
#include "features/pvp/PvpData.h"
#include "features/warband/WarbandTempItem.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITweener.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(warApplyTempItem, engine::Behaviour, engine::Field("headIcon", &warApplyTempItem::headIcon),
          engine::Field("carrSpr", &warApplyTempItem::carrSpr), engine::Field("playerName", &warApplyTempItem::playerName),
          engine::Field("comptLab", &warApplyTempItem::comptLab), engine::Field("lableLevel", &warApplyTempItem::lableLevel),
          engine::Field("YesBtnName", &warApplyTempItem::YesBtnName), engine::Field("NoBtnName", &warApplyTempItem::NoBtnName),
          engine::Field("YesBtn", &warApplyTempItem::YesBtn), engine::Field("NoBtn", &warApplyTempItem::NoBtn));

// The check box and clear handlers are registered by name here, while the close button is wired in
// Awake.
CORV_TYPE(WarApplyPanel, engine::Behaviour, engine::Field("closeBtn", &WarApplyPanel::closeBtn),
          engine::Field("listPos", &WarApplyPanel::listPos), engine::Field("listItem", &WarApplyPanel::listItem),
          engine::Field("noLabel", &WarApplyPanel::noLabel), engine::Field("CheckApplyBoxTween", &WarApplyPanel::CheckApplyBoxTween),
          engine::Field("applyitem", &WarApplyPanel::applyitem), engine::Field("lables", &WarApplyPanel::lables),
          engine::Method("OnClickApplyCheckBox", &WarApplyPanel::OnClickApplyCheckBox),
          engine::Method("OnClickClearApplyListBtn", &WarApplyPanel::OnClickClearApplyListBtn));

namespace {

using warband::ClickSound;
using warband::Lang;

template <class T>
void OnClick(engine::Ref<engine::GameObject> go, engine::Ref<T> self, void (T::*fn)()) {
    if (!go) return;
    // Assigning replaces any earlier handler on the button, so a repeated call doesn't make one
    // click count twice. The self test covers a click that arrives after the target is gone.
    UIEventListener::Get(go)->onClick = [self, fn](engine::Ref<engine::GameObject>) {
        if (self) (self.get()->*fn)();
    };
}

}  // namespace

void warApplyTempItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__warApplyTempItem__Awake_Void__Delegate", this);
    if (YesBtnName) YesBtnName->SetText(Lang("warApplyBtnYes"));
    if (NoBtnName) NoBtnName->SetText(Lang("warApplyBtnNo"));
    OnClick(YesBtn, engine::Ref<warApplyTempItem>(this), &warApplyTempItem::OnClickYeBtn);
    OnClick(NoBtn, engine::Ref<warApplyTempItem>(this), &warApplyTempItem::OnClickNoBtn);
}

void warApplyTempItem::SetData(const Com::Message::WarBandPlayerAppInvMsg& app) {
    CORV_HOTFIX_HOOK(void, "__warApplyTempItem__SetData_WarBandPlayerAppInvMsg_Void__Delegate", this, &app);
    // Both buttons answer for this id, so a reused row must take it over together with the new
    // player's texts.
    cid = app.playerid();
    if (headIcon)
        headIcon->SetIcon(&app);
    if (playerName) playerName->SetText(app.playername());
    if (comptLab)
        comptLab->SetText(common::StringFormat::Format(common::GameTexts::Language("common", "PowerNum"),
                                                       std::to_string(app.combat())));
    if (lableLevel) lableLevel->SetText("Lv." + std::to_string(app.playerlevel()));
    SetCarr(app.career());
}

void warApplyTempItem::SetCarr(int32_t career) {
    CORV_HOTFIX_HOOK(void, "__warApplyTempItem__SetCarr_Int32_Void__Delegate", this, career);
    if (carrSpr) carrSpr->SetSpriteName("Carr_" + std::to_string(career));
}

void warApplyTempItem::OnClickYeBtn() {
    CORV_HOTFIX_HOOK(void, "__warApplyTempItem__OnClickYeBtn_Void__Delegate", this);
    // The first argument is the answer: 1 from the yes button, 2 from the no button. The row stays
    // as it is after sending.
    CservicesDailyActivity::SendWarBandDealApp(1, cid);
}

void warApplyTempItem::OnClickNoBtn() {
    CORV_HOTFIX_HOOK(void, "__warApplyTempItem__OnClickNoBtn_Void__Delegate", this);
    CservicesDailyActivity::SendWarBandDealApp(2, cid);
}

void WarApplyPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__WarApplyPanel__Awake_Void__Delegate", this);
    // The position in lables picks the text: entry 0 shows "WarApplyTextDes_0". Reordering the
    // list therefore swaps the texts, and an empty entry still uses up its number.
    for (size_t i = 0; i < lables.size(); ++i)
        if (lables[i]) lables[i]->SetText(Lang("WarApplyTextDes_" + std::to_string(i)));
    OnClick(closeBtn, engine::Ref<WarApplyPanel>(this), &WarApplyPanel::OnClickClose);
}

void WarApplyPanel::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WarApplyPanel__Show_Boolean_Void__Delegate", this, isShow);
    // Must come before UpdateApplyData, which returns at once while the object is inactive.
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    UpdateApplyData();
    // The tween gets the negated status, so a status of true plays it backwards, towards its
    // start.
    if (CheckApplyBoxTween) CheckApplyBoxTween->Play(!PvpData::Instance()._checkBoxInvStatus);
}

void WarApplyPanel::UpdateApplyData() {
    CORV_HOTFIX_HOOK(void, "__WarApplyPanel__UpdateApplyData_Void__Delegate", this);
    // A closed panel skips the refresh; Show fetches the list when it opens.
    if (!gameObject()->activeSelf()) return;
    data = PvpData::Instance().ApplyWarBandList();
    RefreshNearTeambyData(data);
}

void WarApplyPanel::RefreshNearTeambyData(const std::vector<Com::Message::WarBandPlayerAppInvMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__WarApplyPanel__RefreshNearTeambyData_List_Void__Delegate", this, &list);
    // Rows beyond the list are hidden, not destroyed: with 5 rows and 3 applications, rows 3 and 4
    // go dark and wait for reuse. If the list is longer than the rows, the loop does not run.
    for (size_t i = list.size(); i < rows_.size(); ++i)
        if (rows_[i]) rows_[i]->gameObject()->SetActive(false);
    // Builds only the shortfall: 5 rows and 7 applications add 2. Without a template or parent no
    // row is made, and the fill loop below stops at the rows that exist.
    while (rows_.size() < list.size() && applyitem && listPos) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(applyitem, listPos);
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        // Pushed even if the clone has no warApplyTempItem, since the loop ends only when rows_
        // grows; later loops skip such empty entries.
        rows_.push_back(go->GetComponent<warApplyTempItem>());
    }
    for (size_t i = 0; i < list.size() && i < rows_.size(); ++i) {
        if (!rows_[i]) continue;
        // A reused row may have been hidden by an earlier, shorter list.
        rows_[i]->gameObject()->SetActive(true);
        rows_[i]->SetData(list[i]);
    }
    if (listPos)
        if (engine::Ref<UIGrid> grid = listPos->GetComponent<UIGrid>()) {
            grid->SetEnabled(true);
            // Comes after the rows are shown and hidden, so the layout is worked out from the
            // final set.
            grid->Reposition();
        }
    if (noLabel) noLabel->SetActive(list.empty());
}

void WarApplyPanel::OnClickApplyCheckBox() {
    CORV_HOTFIX_HOOK(void, "__WarApplyPanel__OnClickApplyCheckBox_Void__Delegate", this);
    // The status itself follows the server's answer; only the look changes now.
    if (CheckApplyBoxTween) CheckApplyBoxTween->Play(PvpData::Instance()._checkBoxInvStatus);
    CservicesDailyActivity::SendAutoAgreeJoinWar();
    ClickSound();
}

void WarApplyPanel::OnClickClearApplyListBtn() {
    CORV_HOTFIX_HOOK(void, "__WarApplyPanel__OnClickClearApplyListBtn_Void__Delegate", this);
    // Only sends the request; the rows on screen stay until the next UpdateApplyData.
    CservicesDailyActivity::SendClearApplylist();
}

void WarApplyPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__WarApplyPanel__OnClickClose_Void__Delegate", this);
    Show(false);
}
