/*
 * Runs the two popups around an egg smash. For the confirmation, a caller sets the cost text and
 * an action and shows the dialog; confirming runs the stored actions and then hides it, and hiding
 * drops whatever is still stored. For the rewards, SetItem builds the cells and the line of names,
 * ShowPage starts the countdown and FixedUpdate runs it down to the close. Both dialogs do their
 * one-time set-up from the first ShowPage(true).
 */
#include "features/lottery/panels/LuckyEggDialogs.h"

#include <utility>

#include "common/DateTime.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "session/LoginSession.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;
using CD = LuckyEggConfirmDialog;
using RD = LuckyEggReceiveDialog;

// Lists the members that the header marks as set by the template. sureAction and _first are
// runtime state and stay out.
CORV_TYPE(LuckyEggConfirmDialog, PageBase, Field("father", &CD::father), Field("closeBtn", &CD::closeBtn),
          Field("content", &CD::content), Field("notShowAgain", &CD::notShowAgain),
          Field("notShowAgainLab", &CD::notShowAgainLab), Field("cancelBtn", &CD::cancelBtn),
          Field("sureBtn", &CD::sureBtn), Field("cancelLab", &CD::cancelLab), Field("sureLab", &CD::sureLab));
// items is filled by the template too, but SetItem later replaces it with the cells found under
// the grid. The countdown fields are runtime state and are not listed.
CORV_TYPE(LuckyEggReceiveDialog, PageBase, Field("father", &RD::father), Field("closeBtn", &RD::closeBtn),
          Field("grid", &RD::grid), Field("items", &RD::items), Field("itemName", &RD::itemName),
          Field("autoCloseTime", &RD::autoCloseTime));

namespace {

std::string EggText(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

}  // namespace

// Called on every show, so _first limits the base set-up to one run. The flag drops before the
// base call, so a nested call made during set-up returns at once.
void LuckyEggConfirmDialog::InitPage() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__InitPage_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

void LuckyEggConfirmDialog::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    if (notShowAgainLab) notShowAgainLab->SetText(EggText("LuckyEgg", "notShowAgain"));
    if (cancelLab) cancelLab->SetText(EggText("common", "cancel"));
    if (sureLab) sureLab->SetText(EggText("common", "confirm"));
}

void LuckyEggConfirmDialog::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    // Close and cancel share one handler: both hide the dialog and drop the actions, and neither
    // looks at the notShowAgain tick.
    lotteryclicks::OnTap(closeBtn, this, &CD::OnClickClose);
    lotteryclicks::OnTap(cancelBtn, this, &CD::OnClickClose);
    lotteryclicks::OnTap(sureBtn, this, &CD::OnClickSure);
}

void LuckyEggConfirmDialog::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) {
        InitPage();
        if (father) father->SetActive(true);
        return;
    }
    if (father) father->SetActive(false);
    // Confirm, cancel and close all end here, so an action stored for one opening can't run in a
    // later one. A caller has to set its action again for each opening.
    sureAction.clear();
}

// The parts are joined with underscores: server 12, role 3456 on day 32 of the year gives
// "12_3456_32". With no role loaded the middle part is 0, giving "12_0_32".
std::string LuckyEggConfirmDialog::TodayValue() {
    CORV_HOTFIX_HOOK(std::string, "__LuckyEggConfirmDialog__TodayValue_String__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    return std::to_string(LoginSession::sid) + "_" + std::to_string(role ? int64_t(role->cid) : 0) + "_" +
           std::to_string(common::DateTime::LocalNow().DayOfYear());
}

// No expiry is stored. The saved text simply stops matching once the local day, the server or the
// role differs, and the dialog is wanted again. The key holds one value, the last one saved.
bool LuckyEggConfirmDialog::IsSkip() const {
    CORV_HOTFIX_HOOK(bool, "__LuckyEggConfirmDialog__get_IsSkip_Boolean__Delegate", this);
    return engine::Settings::GetString(kSkipKey) == TodayValue();
}

void LuckyEggConfirmDialog::SetIsSkip(bool value) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__set_IsSkip_Boolean_Void__Delegate", this, value);
    // Any value assigned skips the dialog for the rest of the day.
    (void)value;
    engine::Settings::SetString(kSkipKey, TodayValue());
}

void LuckyEggConfirmDialog::SetCostNum(int32_t type, int32_t cost) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__SetCostNum_Int32_Int32_Void__Delegate", this, type, cost);
    // Type 1 picks the "yb" name and every other value falls to "bndyb".
    const std::string currency = EggText("common", type == 1 ? "yb" : "bndyb");
    // The cost is passed first and the currency name second; a translation of ConfirmDesc has to
    // match that order of arguments.
    if (content) content->SetText(DebugTrace::Printf(EggText("LuckyEgg", "ConfirmDesc"), std::to_string(cost), currency));
}

// Adds to the list instead of replacing it: two calls before a confirm make both actions run, in
// the order they were added. An empty function is dropped here because calling one would throw
// std::bad_function_call.
void LuckyEggConfirmDialog::SetSureAction(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__SetSureAction_Action_Void__Delegate", this, action);
    if (action) sureAction.push_back(std::move(action));
}

void LuckyEggConfirmDialog::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__OnClickSure_Void__Delegate", this);
    // The skip is saved before the actions run, so an action that asks IsSkip already gets the new
    // answer.
    if (notShowAgain && notShowAgain->value()) SetIsSkip(true);
    // Hiding empties the actions: run the ones held now.
    std::vector<std::function<void()>> actions = std::move(sureAction);
    // A moved-from vector is valid but its content is unspecified; clear makes it surely empty.
    // The loop below walks the local copy, so an action that calls SetSureAction can't invalidate
    // the iteration.
    sureAction.clear();
    for (auto& a : actions) a();
    // Hiding comes after the actions, so whatever an action does to reopen this dialog or store a
    // new action in it is undone here.
    ShowPage(false);
}

void LuckyEggConfirmDialog::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggConfirmDialog__OnClickClose_Void__Delegate", this);
    ShowPage(false);
}

void LuckyEggReceiveDialog::InitPage() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggReceiveDialog__InitPage_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

void LuckyEggReceiveDialog::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggReceiveDialog__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    lotteryclicks::OnTap(closeBtn, this, &RD::OnClickClose);
}

void LuckyEggReceiveDialog::SetItem(const std::vector<BagItemPtr>& data) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggReceiveDialog__SetItem_List_Void__Delegate", this, &data);
    if (grid && !items.empty() && items[0]) {
        // The first cell serves as the prefab for the others, which is why the block needs a grid
        // and a non-null items[0].
        UIUtility::GeneratePrefab(int32_t(data.size()), items[0]->gameObject(), grid->transform(), grid.get(), true);
        // Read back from the grid so that items covers the newly made cells as well; the fill and
        // the name loop below both work from this list.
        items = grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
    }
    UIUtility::SetItem(&data, items, grid.get(), nullptr, true, false);
    std::string names;
    // Bounded by both lists, so names are written for no more rewards than there are cells. The
    // comma goes in front of every entry but the first: two rewards give "A,B".
    for (size_t i = 0; i < data.size() && i < items.size(); ++i) {
        if (i) names += ",";
        if (data[i]) names += common::GameTexts::Language("ItemName", std::to_string(data[i]->ItemId));
    }
    if (itemName) itemName->SetText(names);
}

void LuckyEggReceiveDialog::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LuckyEggReceiveDialog__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // A hide ends here and leaves the root object as it is. OnClickClose is the method that
    // switches the root off as well.
    if (!isShow) return;
    InitPage();
    if (father) father->SetActive(true);
    // Each show starts again from 5, and the label is written right away because FixedUpdate first
    // touches it when a second has been counted.
    closeNeedTime = kCloseSeconds;
    if (autoCloseTime)
        autoCloseTime->SetText(DebugTrace::Printf(EggText("LuckyEgg", "AutoCloseTime"), std::to_string(closeNeedTime)));
}

void LuckyEggReceiveDialog::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggReceiveDialog__FixedUpdate_Void__Delegate", this);
    // While hidden, neither the time sum nor the countdown moves.
    if (!IsShow()) return;
    // Adds up the step times until they reach one second; with steps of 0.02 that is about 50
    // calls for each tick. The sum then restarts from 0, not from the remainder.
    _t += engine::Time().deltaTime();
    if (_t < 1.0f) return;
    _t = 0;
    --closeNeedTime;
    if (autoCloseTime)
        autoCloseTime->SetText(DebugTrace::Printf(EggText("LuckyEgg", "AutoCloseTime"), std::to_string(closeNeedTime)));
    // Starting from 5, the ticks show 4, 3, 2, 1 and 0, and the fifth one closes the dialog
    // through the same path as a tap on the close button.
    if (closeNeedTime < 1) OnClickClose();
}

void LuckyEggReceiveDialog::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__LuckyEggReceiveDialog__OnClickClose_Void__Delegate", this);
    if (father) father->SetActive(false);
    ShowPage(false);
}
