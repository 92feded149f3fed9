/*
 * Connects the transformation data with the panel's list, pages and popups. Choosing a cell or
 * switching a tab ends in SelectItem, which keeps the cell in _selectObj and its config row in
 * CurSelectItem, then picks the page from ownership and the current tab index. Later refreshes
 * read those two members instead of being told the id. Data messages arrive in ProcessEvent, which
 * redraws the views tied to that message. Where a message touches the red dots, CheckThisRedPoint
 * runs before RefreshListRed, so the list is redrawn from flags that have just been rechecked.
 */
#include "features/transform/panel/Pad_Transform.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "config/tables/T_base_transform.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/PadTransformEvents.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/TransAttPanel.h"
#include "features/transform/panel/TransHasModelMasteryPanel.h"
#include "features/transform/panel/TransNoModelMasteryPanel.h"
#include "features/transform/panel/TransPanelTools.h"
#include "features/transform/panel/TransTalentBuyPanel.h"
#include "features/transform/panel/TransTalentListPanel.h"
#include "features/transform/panel/TransResetTalentPanel.h"
#include "features/transform/panel/TransZdSkillUpLevelPanel.h"
#include "features/transform/panel/TransfromModelUI.h"
#include "features/transform/panel/TransfromRightControl.h"
#include "features/transform/panel/TransfromUnAcive.h"
#include "features/transform/panel/TransfromUpGrade.h"
#include "features/transform/panel/TransfromUpStar.h"
#include "features/transform/panel/tempTransformItem.h"
#include "features/transform/panel/tempTransformZDSkill.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Ev = PadTransformEvents;
using namespace transpanel;

// InitUiEvents attaches the toggles through the text "OnChangeToggleValue", so the name registered
// here and the one used there have to stay equal.
CORV_TYPE(Pad_Transform, PadBase, Field("CloseBtn", &Pad_Transform::CloseBtn),
          Field("CloseTexture", &Pad_Transform::CloseTexture), Field("Bg", &Pad_Transform::Bg),
          Field("ModelUiControl", &Pad_Transform::ModelUiControl), Field("RightContrl", &Pad_Transform::RightContrl),
          Field("UnActivePage", &Pad_Transform::UnActivePage), Field("UpStarPage", &Pad_Transform::UpStarPage),
          Field("UpGradePage", &Pad_Transform::UpGradePage), Field("TaneltListPanel", &Pad_Transform::TaneltListPanel),
          Field("SecondObj", &Pad_Transform::SecondObj), Field("AttPanel", &Pad_Transform::AttPanel),
          Field("ZdSkillUpLvlPanel", &Pad_Transform::ZdSkillUpLvlPanel),
          Field("NoModelMasteryPanel", &Pad_Transform::NoModelMasteryPanel),
          Field("HasModelMasteryPanel", &Pad_Transform::HasModelMasteryPanel),
          Method("OnChangeToggleValue", &Pad_Transform::OnChangeToggleValue),
          Method("OnClickClose", &Pad_Transform::OnClickClose));

namespace {

// Tab index by the toggle's object name.
constexpr std::pair<std::string_view, int> kTabs[] = {{"UpStar", 0}, {"UpStep", 1}, {"Talent", 2}};
// Language key of each tab's text, by tab.
constexpr std::string_view kTabTexts[] = {"UpStar", "UpGrade", "Talent"};

// An empty reference counts as not visible. Being active in the hierarchy also requires active
// parents, so a popup left switched on under a hidden parent is treated as closed.
template <class T>
bool ActiveInHierarchy(const Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
}

template <class T>
void Hide(const Ref<T>& c) {
    if (c) c->gameObject()->SetActive(false);
}

Ref<UILabel> LabelOf(const Ref<engine::Transform>& t) {
    return t ? t->gameObject()->GetComponent<UILabel>() : Ref<UILabel>();
}

}  // namespace

bool Pad_Transform::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Transform__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// Returns to 0 as well when SelectItem is given an empty cell, because that clears CurSelectItem.
int32_t Pad_Transform::SelectedId() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Transform__SelectedId_Int32__Delegate", this);
    return CurSelectItem ? CurSelectItem->TRANSFORM_ID : 0;
}

void Pad_Transform::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_transform";
}

void Pad_Transform::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    if (ModelUiControl) ModelUiControl->InitPage();
    if (UpStarPage) UpStarPage->InitPage();
    if (UnActivePage) UnActivePage->InitPage();
    if (UpGradePage) UpGradePage->InitPage();
    // Emptied first so that a second call cannot keep dots from an earlier LeftReds.
    _redObjs.clear();
    const TransfromEnum tabs[] = {TransfromEnum::UPSTAR, TransfromEnum::UPGRADE, TransfromEnum::TALENT};
    // Dots and tabs pair up by position: LeftReds[0] belongs to the star tab, [1] to grade and [2]
    // to talent. With two entries in LeftReds the talent tab gets no map entry, and
    // CheckThisRedPoint passes over it.
    for (size_t i = 0; i < 3 && i < LeftReds.size(); ++i) _redObjs[tabs[i]] = LeftReds[i];
}

void Pad_Transform::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    Ref<Pad_Transform> self(this);
    // Set replaces the callbacks already on the toggle instead of adding one, so repeating this
    // setup does not make the handler run twice per change.
    for (const Ref<UIToggle>& tog : Toggles)
        if (tog) EventDelegate::Set(tog->onChange, EventDelegate(self.as<engine::Behaviour>(), "OnChangeToggleValue"));
    Bind(CloseBtn, self, &Pad_Transform::OnClickClose);
}

void Pad_Transform::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (const Ref<UIToggle>& tog : Toggles) {
        if (!tog) continue;
        Ref<engine::Transform> t = tog->gameObject()->transform();
        int tab = -1;
        for (const auto& [name, index] : kTabs)
            if (tog->gameObject()->name() == name) tab = index;
        // A toggle whose object name is not in kTabs keeps its own text.
        if (tab < 0) continue;
        // Object name and language key are separate tables joined by the index: a toggle named
        // "UpStep" gives 1, and kTabTexts[1] is the key "UpGrade". Reordering one table means
        // reordering the other.
        const std::string text = Trans(kTabTexts[tab]);
        // The caption exists twice in a toggle, on its first child and on the first child of its
        // second child. Both are written so they agree, and the childCount tests keep GetChild
        // within range.
        if (t->childCount() > 0) SetText(LabelOf(t->GetChild(0)), text);
        if (t->childCount() > 1 && t->GetChild(1)->childCount() > 0) SetText(LabelOf(t->GetChild(1)->GetChild(0)), text);
    }
}

void Pad_Transform::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__Start_Void__Delegate", this);
    PadBase::Start();
    if (Bg) {
        std::vector<Ref<UIWidget>> bgs{Bg.as<UIWidget>()};
        UIUtility::AdjustBg(Ref<UIRoot>(), &bgs);
    }
}

void Pad_Transform::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadTransformEvents>();
    // Child objects keep their own active flag while the panel is off. Without this reset, a
    // talent list or dark layer left open last time would be there again when the panel comes
    // back.
    if (TaneltListPanel) {
        TaneltListPanel->ReSet();
        Hide(TaneltListPanel);
    }
    Show(SecondObj, false);
    // Fresh proficiency values for the model view's bar.
    CServicesTransform::SendSynBianShenShulian();
}

void Pad_Transform::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    // The red checks run before the list is filled, so SetInfo receives data whose flags are
    // current. Hiding the panel has already returned above and refreshes nothing.
    CheckThisRedPoint();
    Pad_TransformData* data = Data();
    if (data && RightContrl) RightContrl->SetInfo(data->GetAllTransformData());
}

void Pad_Transform::OnChangeToggleValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__OnChangeToggleValue_Void__Delegate", this);
    // UIToggle::current is the toggle whose change is being reported. In a group the toggle going
    // off reports too, with value() false, so the value test lets just the newly chosen tab set
    // the index.
    UIToggle* tog = UIToggle::current;
    if (tog && tog->value() && tog->group == kTabGroup)
        for (const auto& [name, index] : kTabs)
            if (tog->gameObject()->name() == name) CurrentToggleIndex = index;
    // Selecting the same cell again redraws it under the new tab. With nothing selected yet
    // SelectItem returns early, and the stored index takes effect at the first selection.
    SelectItem(_selectObj);
    Click();
}

void Pad_Transform::SelectItem(Ref<tempTransformItem> cell) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__SelectItem_tempTransformItem_Void__Delegate", this, cell);
    // The selection is stored before any page is updated, so code that asks SelectedId during the
    // update already gets the new id.
    _selectObj = cell;
    CurSelectItem = cell ? cell->Config : nullptr;
    // An empty cell, or one without a config row, ends here and leaves the pages as they were.
    if (!CurSelectItem) return;
    const int32_t id = CurSelectItem->TRANSFORM_ID;
    if (ModelUiControl) ModelUiControl->SetInfo();
    // For a transformation that is not owned the tab index is ignored and the activation page
    // replaces the three tab pages. The index itself is kept: with tab 2 chosen, going from an
    // unowned cell to an owned one leads straight to the talents.
    if (!cell->Data || !cell->Data->IsActive()) {
        Hide(UpStarPage);
        Hide(UpGradePage);
        Hide(TaneltListPanel);
        if (UnActivePage) {
            UnActivePage->gameObject()->SetActive(true);
            UnActivePage->SetInfo(id);
        }
        return;
    }
    // Each branch hides the other three pages before filling its own, so two pages never overlap.
    // A new page has to be added to the hide list of each branch, including the unowned one above.
    switch (CurrentToggleIndex) {
        case 0:
            Hide(UpGradePage);
            Hide(UnActivePage);
            Hide(TaneltListPanel);
            if (UpStarPage) {
                UpStarPage->gameObject()->SetActive(true);
                UpStarPage->UpdateUpStar(id);
            }
            break;
        case 1:
            Hide(UpStarPage);
            Hide(UnActivePage);
            Hide(TaneltListPanel);
            if (UpGradePage) {
                UpGradePage->gameObject()->SetActive(true);
                UpGradePage->UpdateUpStep(id);
            }
            break;
        case 2:
            Hide(UpGradePage);
            Hide(UnActivePage);
            Hide(UpStarPage);
            // Unlike the star and grade pages, the list's object is not activated in this branch;
            // it is just given the id.
            if (TaneltListPanel) TaneltListPanel->UpdateTalent(id);
            break;
        // An index outside 0 to 2 changes no page, although the model view has already been
        // refreshed by then.
        default: break;
    }
}

void Pad_Transform::OpenMasteryPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__OpenMasteryPanel_Void__Delegate", this);
    if (!CurSelectItem) return;
    const int32_t id = CurSelectItem->TRANSFORM_ID;
    Pad_TransformData* data = Data();
    // Ownership is asked of the data object and not of the selected cell. Without a data object
    // the popup for unowned transformations is used.
    if (data && data->CheckIsActive(id)) {
        if (HasModelMasteryPanel) HasModelMasteryPanel->UpdateSkillDetail(id);
    } else if (NoModelMasteryPanel) {
        NoModelMasteryPanel->UpdateSkillDetail(id);
    }
}

void Pad_Transform::SelectZdSkill(Ref<tempTransformZDSkill> cell) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__SelectZdSkill_tempTransformZDSkill_Void__Delegate", this, cell);
    // The clicked cell is passed once here; UpdateCostViews later redraws the same popup through
    // the overload that takes no cell.
    if (ZdSkillUpLvlPanel) ZdSkillUpLvlPanel->UpdateZdSkillUpLvlPanel(cell);
    Click();
}

// This is a plain switch, not a count: one popup passing false turns the layer off even if another
// popup had turned it on.
void Pad_Transform::ShowSecond(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__ShowSecond_Boolean_Void__Delegate", this, show);
    Show(SecondObj, show);
}

void Pad_Transform::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_Transform::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__CheckThisRedPoint_Void__Delegate", this);
    Pad_TransformData* data = Data();
    if (!data) return;
    // The flags in data->Red are copied into the table below, so this check has to come first;
    // otherwise the tabs would show the result of the previous check.
    data->CheckAllRedPoint();
    const std::pair<TransfromEnum, bool> tabs[] = {{TransfromEnum::UPSTAR, data->Red.CanUpStarRed()},
                                                   {TransfromEnum::UPGRADE, data->Red.CanpGradeRed()},
                                                   {TransfromEnum::TALENT, data->Red.CanTalentRed()}};
    // A lookup with find skips tabs that have no dot object, where operator[] would insert an
    // empty entry.
    for (const auto& [tab, red] : tabs)
        if (auto it = _redObjs.find(tab); it != _redObjs.end()) Show(it->second, red);
}

// Redraws the cells without rechecking anything, which is why callers in ProcessEvent run
// CheckThisRedPoint beforehand.
void Pad_Transform::RefreshListRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__RefreshListRed_Void__Delegate", this);
    Pad_TransformData* data = Data();
    if (data && RightContrl) RightContrl->RefreshInfoRed(data->GetAllTransformData());
}

// Redraws the views that show costs by calling their usual update or click handlers again. The
// visibility tests are essential: without them a data update would run the click handlers of
// popups the player has not opened.
void Pad_Transform::UpdateCostViews() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__UpdateCostViews_Void__Delegate", this);
    if (TaneltListPanel && ActiveInHierarchy(TaneltListPanel->BuyTalentPointPanel)) TaneltListPanel->OnClickBuyPoint();
    if (ActiveInHierarchy(UpGradePage)) UpGradePage->UpdateUpStep(SelectedId());
    if (TaneltListPanel && ActiveInHierarchy(TaneltListPanel->TaneltResetPanel)) TaneltListPanel->OnClickRestPoint();
    if (ActiveInHierarchy(ZdSkillUpLvlPanel)) ZdSkillUpLvlPanel->UpdateZdSkillUpLvlPanel();
}

void Pad_Transform::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base class has already seen the message at this point, so a refusal skips just this
    // panel's own handling.
    if (!OnBeforeProcessEvent(msg)) return;
    switch (static_cast<Ev>(msg.msgId)) {
        case Ev::UpdateDetail:
            CheckThisRedPoint();
            if (ModelUiControl) ModelUiControl->SetInfo();
            RefreshListRed();
            break;
        case Ev::UpdateItems:
            CheckThisRedPoint();
            // The payload type is checked at run time. A message with this id but another payload
            // leaves the list row alone, while the red dots are still refreshed.
            if (auto* m = dynamic_cast<MsgOneParam<Pad_TransformData::TransData*>*>(&msg); m && RightContrl)
                RightContrl->Refresh(m->Data());
            RefreshListRed();
            break;
        case Ev::UpdateTalentUpLvl:
            CheckThisRedPoint();
            if (auto* m = dynamic_cast<MsgOneParam<const T_base_transform_skill*>*>(&msg); m && TaneltListPanel)
                TaneltListPanel->UpdateSkill(m->Data());
            RefreshListRed();
            break;
        case Ev::UpdateTalentBuy:
            CheckThisRedPoint();
            if (TaneltListPanel) {
                // RefrshTalent takes the id selected now, which is 0 without a selection. The buy
                // popup is redrawn last and just while it is visible, so a finished purchase does
                // not bring back a popup that was closed meanwhile.
                TaneltListPanel->RefrshTalent(SelectedId());
                RefreshListRed();
                if (ActiveInHierarchy(TaneltListPanel->BuyTalentPointPanel)) TaneltListPanel->OnClickBuyPoint();
            } else {
                RefreshListRed();
            }
            break;
        case Ev::UpdateTalentReset:
            CheckThisRedPoint();
            if (TaneltListPanel) TaneltListPanel->RefrshTalent(SelectedId());
            RefreshListRed();
            break;
        case Ev::UpdateZDSkillUpLvl:
            CheckThisRedPoint();
            // The message carries a plain int32_t, which is handed on to the model view unchanged.
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg); m && ModelUiControl)
                ModelUiControl->UpdateZDSkillUpLvl(m->Data());
            RefreshListRed();
            break;
        case Ev::UpdateProperty:
            CheckThisRedPoint();
            if (ModelUiControl) ModelUiControl->SetPropertySlider();
            RefreshListRed();
            break;
        case Ev::UpdateProcificy:
            CheckThisRedPoint();
            if (HasModelMasteryPanel) HasModelMasteryPanel->UpdateSkillDetail();
            RefreshListRed();
            break;
        case Ev::OpenChild:
            // Together with UpdateData this is the one handled message that skips the red check,
            // as it merely switches to the tab index it carries.
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) SetCurrentToggle(m->Data());
            break;
        case Ev::UpdateData: UpdateCostViews(); break;
        case Ev::UpdataEquip:
            CheckThisRedPoint();
            if (RightContrl) RightContrl->RefreshCur();
            RefreshListRed();
            break;
        default: break;
    }
}

void Pad_Transform::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Transform__RefreshCurPadGoldAndItem_Void__Delegate", this);
    // Both are needed: a stored cell can lack a config row, in which case there is nothing to
    // price.
    if (!_selectObj || !CurSelectItem) return;
    if (ModelUiControl) ModelUiControl->SetInfo();
    if (_selectObj->Data && _selectObj->Data->IsActive()) {
        // Among the tabs of an owned transformation just the star page is refreshed here. The
        // grade page gets its new costs from UpdateCostViews when an UpdateData message arrives.
        if (CurrentToggleIndex == 0 && ActiveInHierarchy(UpStarPage)) UpStarPage->RefreshGoldAndItem();
    } else if (ActiveInHierarchy(UnActivePage)) {
        UnActivePage->RefreshGoldAndItem();
    }
}
