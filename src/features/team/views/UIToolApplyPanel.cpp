/*
 * Draws the applicants to the own team as rows and switches the auto-agree and vibrate options.
 * Show and SetApplyData both end in RefreshNearTeambyData, which fills the rows from the panel's
 * own copy of the applicants in Pad_TeamData. The option states live in Pad_TeamData as well: the
 * click handlers flip them there, and the box tweens only mirror them.
 */
#include "features/team/views/UIToolApplyPanel.h"

#include <array>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/TeamTipRows.h"
#include "features/team/views/applyItem.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UITweener.h"

using engine::Field;
using engine::Method;

CORV_TYPE(UIToolApplyPanel, engine::Behaviour, Field("closeBtn", &UIToolApplyPanel::closeBtn),
          Field("listPos", &UIToolApplyPanel::listPos), Field("listItem", &UIToolApplyPanel::listItem),
          Field("noLabel", &UIToolApplyPanel::noLabel),
          Field("CheckApplyBoxTween", &UIToolApplyPanel::CheckApplyBoxTween),
          Field("CheckVibrateBoxTween", &UIToolApplyPanel::CheckVibrateBoxTween),
          Field("applyitem", &UIToolApplyPanel::applyitem), Field("lables", &UIToolApplyPanel::lables),
          Method("SetApplyData", &UIToolApplyPanel::SetApplyData),
          Method("OnClickClose", &UIToolApplyPanel::OnClickClose),
          Method("OnClickApplyCheckBox", &UIToolApplyPanel::OnClickApplyCheckBox),
          Method("OnClickVibrateCheckBox", &UIToolApplyPanel::OnClickVibrateCheckBox),
          Method("OnClickClearApplyListBtn", &UIToolApplyPanel::OnClickClearApplyListBtn));

using namespace teamtips;

namespace {

constexpr std::array<std::string_view, 5> kLabelKeys = {"teamtxt38", "invitetip7", "teamtxt39", "teamtxt40", "teamtxt41"};

// A box's tween plays backwards while its option is on.
void PlayBox(const engine::Ref<UITweener>& tween, bool on) {
    if (tween) tween->Play(!on);
}

}  // namespace

void UIToolApplyPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__Awake_Void__Delegate", this);
    // Labels and keys are paired by position, and the shorter of the two ends the loop: with three
    // entries in lables only the first three keys are used.
    for (size_t i = 0; i < kLabelKeys.size() && i < lables.size(); ++i) SetText(lables[i], TeamText(kLabelKeys[i]));
}

void UIToolApplyPanel::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__Show_Boolean_Void__Delegate", this, isShow);
    // The object must be active before SetApplyData runs, since that method returns at once while
    // _shouldSetTeamPanel finds the panel inactive.
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    SetApplyData();
    PlayBox(CheckApplyBoxTween, Pad_TeamData::Instance().CheckBoxInvStatus());
}

bool UIToolApplyPanel::_shouldSetTeamPanel() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolApplyPanel___shouldSetTeamPanel_Boolean__Delegate", this);
    return gameObject()->activeSelf();
}

void UIToolApplyPanel::SetApplyData() {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__SetApplyData_Void__Delegate", this);
    // A refresh that comes while the panel is hidden is dropped. Nothing is lost by it, because
    // the next Show reads the applicants afresh.
    if (!_shouldSetTeamPanel()) return;
    data = Pad_TeamData::Instance().ListApplyTeamdata();
    RefreshNearTeambyData(&data);
}

void UIToolApplyPanel::RefreshNearTeambyData(const std::vector<team_teammate>* list) {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__RefreshNearTeambyData_List_Void__Delegate", this, list);
    // A null list and an empty one look the same to the player, no rows and the noLabel object
    // shown; null is handled apart because ShowRows takes the list by reference.
    if (!list) {
        HideRows(items);
        SetShown(noLabel, true);
        return;
    }
    const bool any = ShowRows(items, *list, listPos, [this] { return CreatApplyItem(); },
                              [](applyItem& row, const team_teammate& e, size_t) { row.SetData(e); });
    SetShown(noLabel, !any);
}

engine::Ref<applyItem> UIToolApplyPanel::CreatApplyItem() {
    CORV_HOTFIX_HOOK(engine::Ref<applyItem>, "__UIToolApplyPanel__CreatApplyItem_applyItem__Delegate", this);
    engine::Ref<applyItem> row = MakeRow<applyItem>(applyitem, listPos);
    // The new row is recorded here, so the creator passed to ShowRows only has to return it. A row
    // that could not be made is not recorded and comes back as a null Ref.
    if (row) items.push_back(row);
    return row;
}

void UIToolApplyPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__OnClickClose_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

void UIToolApplyPanel::OnClickApplyCheckBox() {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__OnClickApplyCheckBox_Void__Delegate", this);
    Pad_TeamData& team = Pad_TeamData::Instance();
    // The stored option is inverted, saved, and then sent. Stored as off, it becomes on, the tween
    // plays backwards and 1 is sent; the next click turns it off, plays the tween forwards and
    // sends 2. The box changes at once, without waiting for an answer.
    const bool on = !team.CheckBoxInvStatus();
    team.SetCheckBoxInvStatus(on);
    PlayBox(CheckApplyBoxTween, on);
    // 1 agrees automatically, 2 asks.
    CServicesTeam::SendAutoAgreeJoinTeam(on ? 1 : 2);
    ClickSound();
}

void UIToolApplyPanel::OnClickVibrateCheckBox() {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__OnClickVibrateCheckBox_Void__Delegate", this);
    Pad_TeamData& team = Pad_TeamData::Instance();
    const bool on = !team.isCheckVibrate();
    // Unlike the auto-agree option, this one is only saved in Pad_TeamData; the handler sends
    // nothing to the server.
    team.SetisCheckVibrate(on);
    PlayBox(CheckVibrateBoxTween, on);
    ClickSound();
}

void UIToolApplyPanel::OnClickClearApplyListBtn() {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__OnClickClearApplyListBtn_Void__Delegate", this);
    // This only sends the request. The rows and data stay as they are until SetApplyData runs
    // again.
    CServicesTeam::SendClearApplylist(Pad_TeamData::Instance().TeamId);
}
