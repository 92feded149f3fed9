/*
 * Runs the compose page: page toggles on one side, a grid of reusable recipe rows, the selected
 * target and a popup for choosing a count. ShowPage settles which page id is valid, SetItem fills
 * the rows from the table, and SelectDefault picks a row whose click comes back through
 * SelectItem. SelectItem stores selectCompose, canComposeNum and errTxt, and the buttons act on
 * those cached values until a refresh method recounts them. The page only checks and sends; the
 * request goes out through CServicesBlackSmith.
 */
#include "features/bag/compose/ComposePage.h"

#include <algorithm>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "core/data/GameConst.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/compose/ComposeCells.h"
#include "features/bag/compose/ComposeData.h"
#include "features/bag/compose/ComposeItem.h"
#include "features/bag/compose/ComposeTarget.h"
#include "features/bag/compose/Pad_Compose.h"
#include "features/equip/CServicesBlackSmith.h"
#include "protocol/proto/map_records.pb.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/SpringPanel.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

// Event wiring finds methods by these strings, so a renamed handler must be changed here and in
// InitUiEvents together.
CORV_TYPE(ComposePage, PageBase, Field("Father", &ComposePage::Father), Field("templateItems", &ComposePage::templateItems),
          Field("RightGrid", &ComposePage::RightGrid), Field("ScrollView", &ComposePage::ScrollView),
          Field("TogTemp", &ComposePage::TogTemp), Field("RightListTogGrid", &ComposePage::RightListTogGrid),
          Field("ChildScale", &ComposePage::ChildScale), Field("PopShowLab", &ComposePage::PopShowLab),
          Field("PopCloseBtn", &ComposePage::PopCloseBtn), Field("SelectTsm", &ComposePage::SelectTsm),
          Field("ShowOtherEquipToggle", &ComposePage::ShowOtherEquipToggle),
          Field("ShowOtherEquipTip", &ComposePage::ShowOtherEquipTip), Field("Target", &ComposePage::Target),
          Field("SecondUse", &ComposePage::SecondUse), Field("SelectTitle", &ComposePage::SelectTitle),
          Field("SelectNum", &ComposePage::SelectNum), Field("PlusBtn", &ComposePage::PlusBtn),
          Field("MlusBtn", &ComposePage::MlusBtn), Field("MaxBtn", &ComposePage::MaxBtn),
          Field("MaxLabel", &ComposePage::MaxLabel), Field("cancelBtn", &ComposePage::cancelBtn),
          Field("cancelBtnLab", &ComposePage::cancelBtnLab), Field("SureBtn", &ComposePage::SureBtn),
          Field("SureBtnLab", &ComposePage::SureBtnLab), Field("GreyBtn", &ComposePage::GreyBtn),
          Method("OnChangeToggle", &ComposePage::OnChangeToggle), Method("OnClickClosePop", &ComposePage::OnClickClosePop),
          Method("OnClickUse", &ComposePage::OnClickUse), Method("OnClickCancel", &ComposePage::OnClickCancel),
          Method("OnClickPlus", &ComposePage::OnClickPlus), Method("OnClickMinus", &ComposePage::OnClickMinus),
          Method("OnClickMax", &ComposePage::OnClickMax),
          Method("RightTogValueChange", &ComposePage::RightTogValueChange),
          Method("OnClickAudio", &ComposePage::OnClickAudio));

namespace {

// Sizes of the first fill. The rows can grow past 40 in SetItem, but toggles are created only
// once, so pages beyond the number of toggles get none.
constexpr size_t kPageToggles = 6, kRows = 40;
// Toggle group of the page list; RightTogValueChange ignores toggles of other groups.
constexpr int kPageGroup = 44;
// Zero-based index of the first row that SelectDefault scrolls to; rows 0 to 7 are shown with the
// list at its start.
constexpr int32_t kFirstScrolledRow = 8;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
void SetLab(const engine::Ref<UILabel>& lab, std::string text) {
    if (lab) lab->SetText(std::move(text));
}
void Click() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
void Wire(const engine::Ref<UIButton>& btn, engine::Ref<engine::Behaviour> self, const char* method) {
    if (btn) EventDelegate::Set(btn->onClick, EventDelegate(self, method));
}
// Returns a reference, so the empty fallback is static: it must outlive the call. An absent list
// and absent constants both read as no pages.
const std::vector<int32_t>& Pages(bool higher) {
    static const std::vector<int32_t> none;
    const ::GameConst* consts = GameServices::GameConst;
    if (!consts) return none;
    const auto& list = higher ? consts->ComposeHigherPages() : consts->ComposeNormalPages();
    return list ? *list : none;
}
bool Holds(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

void ComposePage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    if (ScrollView) rightPanel = ScrollView->gameObject()->GetComponent<UIPanel>();
    // InitUiEvents wires only what rightTogs holds, so the toggles have to exist before it runs.
    compose_ui::GrowCells(rightTogs, TogTemp, RightListTogGrid, kPageToggles);
    if (Target) Target->Init();
    InitComposeItem(kRows);
    // Toggle and flag must start out equal, because OnChangeToggle inverts the flag instead of
    // reading the toggle.
    if (ShowOtherEquipToggle) ShowOtherEquipToggle->Set(true, false);
    showOtherEquip = true;
}

void ComposePage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__InitLanguage_Void__Delegate", this);
    SetLab(ShowOtherEquipTip, "[E74444]" + Text("PadCompose", "ShowOtherEquipTip"));
    SetLab(SelectTitle, "[2E5B90]" + Text("PadCompose", "SelectTitle"));
    SetLab(cancelBtnLab, Text("common", "cancel"));
    SetLab(SureBtnLab, Text("common", "confirm"));
}

void ComposePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__InitUiEvents_Void__Delegate", this);
    // The delegates carry this page as the target on which the named method is looked up.
    engine::Ref<engine::Behaviour> self(this);
    if (ShowOtherEquipToggle) EventDelegate::Set(ShowOtherEquipToggle->onChange, EventDelegate(self, "OnChangeToggle"));
    Wire(PopCloseBtn, self, "OnClickClosePop");
    Wire(SureBtn, self, "OnClickUse");
    Wire(cancelBtn, self, "OnClickCancel");
    Wire(GreyBtn, self, "OnClickCancel");
    Wire(PlusBtn, self, "OnClickPlus");
    Wire(MlusBtn, self, "OnClickMinus");
    Wire(MaxBtn, self, "OnClickMax");
    for (auto& tog : rightTogs)
        if (tog) EventDelegate::Set(tog->onChange, EventDelegate(self, "RightTogValueChange"));
}

void ComposePage::InitComposeItem(size_t count) {
    CORV_HOTFIX_HOOK(void, "__ComposePage__InitComposeItem_Int32_Void__Delegate", this, int32_t(count));
    compose_ui::GrowCells(composeItems, templateItems, RightGrid, count);
    // Growing replaces the whole list with what the grid holds, so Father is set on every row
    // again. A row without Father would ignore the selection part of its click.
    for (auto& row : composeItems)
        if (row) row->Father = engine::Ref<ComposePage>(this);
}

// The order matters. InitBigType may replace ShowPageId and writes the page ids into the toggle
// names; SetItem needs the final id, SetRed needs the names, and HasCarryPage must be asked about
// the page really shown.
void ComposePage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ComposePage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    if (first) {
        first = false;
        InitPage();
    }
    if (Target) Target->ChangeType();
    InitBigType();
    SetItem();
    if (Target) Target->SetInfo();
    SetRed();
    const ComposeData* data = ComposeData::Instance();
    SetTogState(data && data->HasCarryPage(ShowPageId));
    SetLab(PopShowLab, Text("PadCompose", "ComposeList"));
}

void ComposePage::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnDisable_Void__Delegate", this);
    PageBase::OnDisable();
    // Forgets the page and item that were asked for, so the next showing starts from page 1 and
    // the first row unless new values are set before it.
    ShowPageId = 1;
    ShowTpid = 0;
}

void ComposePage::InitBigType() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__InitBigType_Void__Delegate", this);
    const std::vector<int32_t>& pages = Pages(Higher == 1);
    if (Higher == 1) {
        // The higher list replaces ids 1 to 5 by its first page. If that list starts with 7, the
        // default id 1 becomes 7, while an id of 6 or more is kept.
        if (ShowPageId >= 1 && ShowPageId <= 5 && !pages.empty()) ShowPageId = pages.front();
    }
    for (size_t i = 0; i < rightTogs.size(); ++i) {
        const engine::Ref<UIToggle>& tog = rightTogs[i];
        if (!tog) continue;
        const bool active = i < pages.size();
        tog->gameObject()->SetActive(active);
        if (!active) continue;
        // The object's name carries the page id; RightTogValueChange and SetRed parse it back into
        // a number, so it must stay purely numeric.
        tog->gameObject()->SetName(std::to_string(pages[i]));
        const std::string caption = Text("PadCompose", "page" + std::to_string(pages[i]));
        engine::Ref<engine::Transform> t = tog->transform();
        // The caption is written to the first two children, each with its label on its own first
        // child. A child without children is skipped, as GetChild(0) needs one.
        for (int c = 0; c < 2 && c < t->childCount(); ++c) {
            engine::Ref<engine::Transform> child = t->GetChild(c);
            if (child->childCount() == 0) continue;
            if (auto lab = child->GetChild(0)->gameObject()->GetComponent<UILabel>()) lab->SetText(caption);
        }
    }
    // Outside the higher mode ids 1 to 6 stand, and any other, such as one left from the higher
    // list, falls back to the first normal page.
    if (Higher != 1 && !(ShowPageId >= 1 && ShowPageId <= 6) && !pages.empty()) ShowPageId = pages.front();
    if (RightListTogGrid) RightListTogGrid->Reposition();
}

void ComposePage::SetItem() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__SetItem_Void__Delegate", this);
    const auto* table = LoadConfigManager::ComposeContainer;
    // Points into the table rather than copying it, so it is chosen anew on each call and is null
    // without a table.
    selfDic = table ? (showOtherEquip ? &table->GetAllDic() : &table->GetSelfDic()) : nullptr;
    if (selfDic) {
        const std::vector<int32_t>& normal = Pages(false);
        const std::vector<int32_t>& higher = Pages(true);
        for (size_t i = 0; i < rightTogs.size(); ++i) {
            const bool named = (i < normal.size() && normal[i] == ShowPageId) || (i < higher.size() && higher[i] == ShowPageId);
            // Switching the toggle on can lead through RightTogValueChange and OnChangePop back
            // into this method. That handler acts only on a toggle whose value is already on, so
            // the nested call finds value() true and does not set it again.
            if (named && rightTogs[i] && !rightTogs[i]->value()) rightTogs[i]->Set(true, true);
        }
        if (const auto* rows = selfDic->Find(ShowPageId)) {
            // Grows the grid only when needed: 45 recipes raise 40 rows to 45, while 12 recipes
            // leave rows 12 to 39 to be hidden below. A page missing from the table changes no
            // row.
            InitComposeItem(rows->size());
            for (size_t i = 0; i < composeItems.size(); ++i) {
                if (!composeItems[i]) continue;
                const bool shown = i < rows->size();
                composeItems[i]->gameObject()->SetActive(shown);
                if (shown) composeItems[i]->SetInfo((*rows)[i]);
            }
        }
    }
    // Comes last because it searches by the ItemId that SetInfo has just written to the rows.
    SelectDefault(ShowTpid);
}

void ComposePage::SelectDefault(int32_t tpid) {
    CORV_HOTFIX_HOOK(void, "__ComposePage__SelectDefault_Int32_Void__Delegate", this, tpid);
    if (composeItems.empty()) return;
    auto toStart = [this] {
        if (ScrollView) ScrollView->ResetPosition();
    };
    // No particular item was asked for: the first row is selected, or nothing if that row has no
    // item yet.
    if (tpid < 1) {
        toStart();
        if (!composeItems[0] || composeItems[0]->ItemId < 1)
            SelectItem(nullptr);
        else
            composeItems[0]->OnClickSelf();
        return;
    }
    for (size_t i = 0; i < composeItems.size(); ++i) {
        const engine::Ref<ComposeItem>& row = composeItems[i];
        // Hidden rows keep the ItemId of an earlier page, so without the activeSelf test one of
        // them could match.
        if (!row || !row->gameObject()->activeSelf() || row->ItemId != tpid) continue;
        row->OnClickSelf();
        if (int32_t(i) < kFirstScrolledRow || !rightPanel) {
            toStart();
        } else {
            engine::Vector3 p = rightPanel->transform()->InverseTransformPoint(row->transform()->position());
            // The panel moves opposite to the row's offset: a row at y -900 in panel space needs
            // the panel at y 900. An axis that cannot scroll keeps the panel's present coordinate,
            // so the list does not drift sideways.
            engine::Vector3 target{-p.x, -p.y, -p.z};
            const engine::Vector3 own = rightPanel->transform()->localPosition();
            if (ScrollView && !ScrollView->canMoveHorizontally()) target.x = own.x;
            if (ScrollView && !ScrollView->canMoveVertically()) target.y = own.y;
            SpringPanel::Begin(rightPanel->gameObject(), target, 6.0f);
        }
        return;
    }
    // The item is not on this page, so the first row is taken instead.
    if (composeItems[0]) composeItems[0]->OnClickSelf();
    toStart();
}

// Also serves as the recount after a change, called with the recipe already selected. The count
// and errTxt come from the same call and belong together; the buttons rely on that.
void ComposePage::SelectItem(const T_base_compose* composeData) {
    CORV_HOTFIX_HOOK(void, "__ComposePage__SelectItem_T_base_compose_Void__Delegate", this, composeData);
    selectCompose = composeData;
    if (Target) Target->SelectItem(composeData);
    if (!composeData) {
        canComposeNum = 0;
        return;
    }
    const ComposeData* data = ComposeData::Instance();
    // Without the data object the count is 0, which blocks sending.
    canComposeNum = data ? data->GetCanComposeNum(*composeData, errTxt) : 0;
}

// Only displays RedPage and does not compute it, so ComposeData::CheckAllRed has to run first for
// fresh marks. The third child of a toggle is its mark; a toggle with fewer children has none.
void ComposePage::SetRed() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__SetRed_Void__Delegate", this);
    const ComposeData* data = ComposeData::Instance();
    for (const auto& tog : rightTogs) {
        if (!tog) continue;
        engine::Ref<engine::Transform> t = tog->transform();
        if (t->childCount() < 3) continue;
        // Inactive toggles may still bear a page id from an earlier list, so they are left out.
        const bool red = tog->gameObject()->activeInHierarchy() && data &&
                         Holds(data->RedPage, ExtensionMethods::ToInt(tog->gameObject()->name()));
        t->GetChild(2)->gameObject()->SetActive(red);
    }
}

// Callers pass HasCarryPage: the switch between the full and the own list matters only where the
// two differ in size.
void ComposePage::SetTogState(bool show) {
    CORV_HOTFIX_HOOK(void, "__ComposePage__SetTogState_Boolean_Void__Delegate", this, show);
    if (ShowOtherEquipToggle) UtilityTools::MoveOutOrBack(ShowOtherEquipToggle->gameObject(), show);
}

void ComposePage::RightTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__RightTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A change of page also reports the toggle that goes off. Going from page 2 to 3, the event of
    // 2 has value false and is dropped, and only 3 reaches OnChangePop.
    if (!tog || !tog->value() || tog->group != kPageGroup) return;
    OnChangePop(ExtensionMethods::ToInt(tog->gameObject()->name()));
}

void ComposePage::OnChangePop(int32_t pageId) {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnChangePop_Int32_Void__Delegate", this, pageId);
    // Set before SetItem, which reads it. ShowTpid is kept, so an item asked for earlier is looked
    // up on the new page too, with the first row as fallback.
    ShowPageId = pageId;
    SetItem();
    OnClickClosePop();
    const ComposeData* data = ComposeData::Instance();
    SetTogState(data && data->HasCarryPage(ShowPageId));
}

void ComposePage::OnClickClosePop() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickClosePop_Void__Delegate", this);
    // Stops the tween, flattens the list to a hundredth of its height and hides it, so the next
    // opening starts from the folded state.
    if (ChildScale) {
        ChildScale->SetEnabled(false);
        ChildScale->transform()->SetLocalScale(engine::Vector3{1.0f, 0.01f, 1.0f});
        ChildScale->gameObject()->SetActive(false);
        ChildScale->ResetToBeginning();
    }
    Click();
}

void ComposePage::OnChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnChangeToggle_Void__Delegate", this);
    // The flag decides and the toggle follows; SetItem then takes the full or the own list by it.
    showOtherEquip = !showOtherEquip;
    if (ShowOtherEquipToggle) ShowOtherEquipToggle->Set(showOtherEquip, false);
    SetItem();
    Click();
}

void ComposePage::Refuse(const std::string& text) const {
    // Without a tooltip manager the refusal is silent.
    CORV_HOTFIX_HOOK(void, "__ComposePage__Refuse_String_Void__Delegate", this, text);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Sends a request for exactly one piece, judged by the cached count rather than a new one.
void ComposePage::OnClickCompose() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickCompose_Void__Delegate", this);
    if (canComposeNum < 1 || !selectCompose)
        Refuse(errTxt);
    else
        CServicesBlackSmith::SendBlacksmithCompose(selectCompose->COMPOSE_ID, 0, {}, 1, 0);
    Click();
}

void ComposePage::ShowCount() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__ShowCount_Void__Delegate", this);
    SetLab(SelectNum, std::to_string(curCnt));
}

void ComposePage::OnClickComposeAll() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickComposeAll_Void__Delegate", this);
    if (SecondUse) SecondUse->SetActive(true);
    SetLab(MaxLabel, DebugTrace::Printf(Text("PadCompose", "CanComposeNum"), {std::to_string(canComposeNum)}));
    // The popup starts at the largest possible count but not below 1. With canComposeNum 0 the
    // label says 0 and the count shows 1, which OnClickComposeCnt then refuses.
    curCnt = std::max(canComposeNum, 1);
    ShowCount();
    Click();
}

void ComposePage::OnClickComposeCnt(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickComposeCnt_Int32_Void__Delegate", this, cnt);
    if (canComposeNum < cnt || !selectCompose) {
        // An empty errTxt with a positive count means the limit fell below the chosen number: 5
        // was picked, then a refresh lowered canComposeNum to 3. No reason was recorded, so the
        // item text is used. The popup stays open for another choice.
        Refuse(errTxt.empty() && canComposeNum > 0 ? Text("PadCompose", "NoEnoughItem") : errTxt);
    } else {
        CServicesBlackSmith::SendBlacksmithCompose(selectCompose->COMPOSE_ID, 0, {}, cnt, 0);
        if (SecondUse) SecondUse->SetActive(false);
    }
    Click();
}

void ComposePage::OnClickPlus() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickPlus_Void__Delegate", this);
    // Stops at canComposeNum, so the count cannot be raised past what the last recount allowed.
    if (curCnt < canComposeNum) ++curCnt;
    ShowCount();
}

void ComposePage::OnClickMinus() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickMinus_Void__Delegate", this);
    // A request is for at least one piece, so 1 is the floor.
    if (curCnt > 1) --curCnt;
    ShowCount();
}

void ComposePage::OnClickMax() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickMax_Void__Delegate", this);
    // Only raises the count: with canComposeNum 0 it stays at 1 instead of dropping to 0.
    if (curCnt < canComposeNum) curCnt = canComposeNum;
    ShowCount();
}

void ComposePage::OnClickUse() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickUse_Void__Delegate", this);
    // Confirms the popup with the number it shows.
    OnClickComposeCnt(curCnt);
}

void ComposePage::OnClickAudio() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickAudio_Void__Delegate", this);
    Click();
}

void ComposePage::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__OnClickCancel_Void__Delegate", this);
    // Also runs for GreyBtn. The count is not reset here because OnClickComposeAll sets it at each
    // opening.
    if (SecondUse) SecondUse->SetActive(false);
}

// Renews the red marks of the rows only; the selection and its count need RefreshSelectItem or
// RefreshGoldAndItem.
void ComposePage::RefreshItem() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__RefreshItem_Void__Delegate", this);
    for (auto& row : composeItems)
        if (row) row->RefreshInfo();
}

void ComposePage::RefreshSelectItem() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__RefreshSelectItem_Void__Delegate", this);
    if (Target) Target->SetInfo();
    // Selecting the same recipe again recounts it and refills the target; with nothing selected it
    // sets the count to 0.
    SelectItem(selectCompose);
    SetRed();
}

// Lighter than RefreshSelectItem: it keeps the selection and recounts. curCnt is not lowered, so
// an open popup may show more than is now possible, and OnClickComposeCnt checks that again before
// sending.
void ComposePage::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__ComposePage__RefreshGoldAndItem_Void__Delegate", this);
    if (Target) Target->RefreshGoldAndItem();
    if (selectCompose) {
        const ComposeData* data = ComposeData::Instance();
        canComposeNum = data ? data->GetCanComposeNum(*selectCompose, errTxt) : 0;
    }
}
