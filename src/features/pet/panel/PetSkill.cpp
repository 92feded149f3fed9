/*
 * Draws the pet skill page from the pet data and runs its upgrade panel. ShowPage and RefreshSkill
 * both hand PetData's PetSkills to SetInfo, which fills the slot boxes on the left and the skill
 * entries on the right. OpenUpGrade stores the chosen skill, the verdict on whether it can go up
 * and the refusal text; the upgrade button reads those three later, at the tap. InitGameObject has
 * to collect the boxes, entries and cost cells before a draw, since the drawing loops run over
 * those lists and do nothing while they are empty.
 */
#include "features/pet/panel/PetSkill.h"

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/BoxItem.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillContral.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/pet/PetSkillInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// The two Method names are the strings InitUiEvents passes to Bind, so a rename has to be made in
// both places. The lists collected by InitGameObject and the _first and _ready flags are left out
// because they are built while the page runs.
CORV_TYPE(PetSkill, PageBase, Field("LeftSkillTransfrom", &PetSkill::LeftSkillTransfrom),
          Field("RightListTransform", &PetSkill::RightListTransform),
          Field("LearnSkillPanel", &PetSkill::LearnSkillPanel), Field("Table", &PetSkill::Table),
          Field("UpGradeSkillPanel", &PetSkill::UpGradeSkillPanel),
          Field("UpGradeSkillTtile", &PetSkill::UpGradeSkillTtile),
          Field("UpGradeSkillIcon", &PetSkill::UpGradeSkillIcon), Field("UpGradeSkillName", &PetSkill::UpGradeSkillName),
          Field("UpGradeSkillLevel", &PetSkill::UpGradeSkillLevel), Field("UpGradeCurTip", &PetSkill::UpGradeCurTip),
          Field("UpGradeCurDesc", &PetSkill::UpGradeCurDesc), Field("UpGradeNextTip", &PetSkill::UpGradeNextTip),
          Field("UpGradeNextDesc", &PetSkill::UpGradeNextDesc), Field("UpGradeCostItem", &PetSkill::UpGradeCostItem),
          Field("UpGradeCostItemNames", &PetSkill::UpGradeCostItemNames),
          Field("UpGradeCostItemCounts", &PetSkill::UpGradeCostItemCounts),
          Field("UpGradeItemGrid", &PetSkill::UpGradeItemGrid), Field("UpGradeSkilBtn", &PetSkill::UpGradeSkilBtn),
          Field("CloseUpGradeBtn", &PetSkill::CloseUpGradeBtn), Field("CloseUpGradeBtn2", &PetSkill::CloseUpGradeBtn2),
          Field("_defaultOpenCount", &PetSkill::_defaultOpenCount),
          Method("OnClickUpGradeSkill", &PetSkill::OnClickUpGradeSkill),
          Method("OnClickCloseUpGradePanel", &PetSkill::OnClickCloseUpGradePanel));

namespace {

constexpr const char* kIconAtlas = "AllIcon_Atlas2";
constexpr const char* kLockSprite = "技能锁";
constexpr const char* kLockAtlas = "Common_Atlas";
// Sent as the first argument of SendPetSkillUp, so the value is part of the request and not a
// local choice.
constexpr int32_t kUpgrade = 3;

std::string Text(std::string_view key) { return common::GameTexts::Language("Pet", key); }

void SetLab(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// Without a tooltip manager the message is dropped and the caller carries on.
void Pop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Gives 0 without a role; the upgrade request is then still sent, with 0 as its pet.
int32_t PetUseId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->PetUseId : 0;
}

std::string LevelText(int32_t level) {
    return std::to_string(level) + common::GameTexts::Language("common", "level");
}

// The handler is found by its name, so method must be one of those registered in CORV_TYPE above.
void Bind(const engine::Ref<UIButton>& btn, PetSkill* page, const char* method) {
    if (btn) EventDelegate::Set(btn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(page), method));
}

}  // namespace

void PetSkill::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__PetSkill__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // The true argument also finds inactive children, which matters because the drawing code
    // switches boxes off. The position in each of the three lists is the index into the data drawn
    // there, so the order of the children decides which box shows which slot.
    _leftSkillObj = LeftSkillTransfrom ? LeftSkillTransfrom->gameObject()->GetComponentsInChildren<BoxItem>(true)
                                       : std::vector<engine::Ref<BoxItem>>{};
    _controls = RightListTransform
                    ? RightListTransform->gameObject()->GetComponentsInChildren<PetSkillContral>(true)
                    : std::vector<engine::Ref<PetSkillContral>>{};
    _upGradeItems = UpGradeItemGrid ? UpGradeItemGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true)
                                    : std::vector<engine::Ref<GuiBagItem>>{};
    // Set last, once the lists are filled; ShowPage reads it to decide whether InitPage still has
    // to run.
    _ready = true;
}

// Sets only the fixed captions. The name, level and effect texts belong to the chosen skill and
// are written by ShowUpGradePanel.
void PetSkill::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PetSkill__InitLanguage_Void__Delegate", this);
    SetLab(UpGradeSkillTtile, Text("UpGradeSkill"));
    SetLab(UpGradeCurTip, Text("UpGradeCurEffect"));
    SetLab(UpGradeNextTip, Text("UpGradeNextEffect"));
    SetLab(UpGradeCostItem, Text("UpGradeCost"));
    if (UpGradeSkilBtn)
        SetLab(UpGradeSkilBtn->gameObject()->GetComponentInChildren<UILabel>(true), Text("SkillUpGrade"));
}

void PetSkill::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PetSkill__InitUiEvents_Void__Delegate", this);
    Bind(UpGradeSkilBtn, this, "OnClickUpGradeSkill");
    Bind(CloseUpGradeBtn, this, "OnClickCloseUpGradePanel");
    Bind(CloseUpGradeBtn2, this, "OnClickCloseUpGradePanel");
}

void PetSkill::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PetSkill__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // A holder that shows the page without its set-up gets it here once.
    if (!_ready) InitPage();
    // Only hides the panel: SelectContral keeps the last chosen skill until the next OpenUpGrade.
    ShowUpGradePanel(false);
    if (PetData* data = PetData::Get()) SetInfo(data->PetSkills, true);
}

// Does not run InitPage as ShowPage does: before the set-up the component lists are empty and the
// redraw passes over them.
void PetSkill::RefreshSkill() {
    CORV_HOTFIX_HOOK(void, "__PetSkill__RefreshSkill_Void__Delegate", this);
    ShowUpGradePanel(false);
    if (PetData* data = PetData::Get()) SetInfo(data->PetSkills, false);
}

void PetSkill::SetInfo(const PetSkillInfo& info, bool reset) {
    CORV_HOTFIX_HOOK(void, "__PetSkill__SetInfo_PetSkillInfo_Boolean_Void__Delegate", this, info, reset);
    // No slot row yet (before the skill data) reads as absent: the template's lock pictures.
    SetLeftSkillBox(info.LeftSkillBox.empty() ? nullptr : &info.LeftSkillBox);
    SetRight(&info.SkillItems, reset);
}

// Slot i is drawn in box i. With 8 boxes and 5 slots, boxes 0 to 4 are shown and 5 to 7 hidden;
// slots past the last box are not drawn. A null list shows _defaultOpenCount boxes, each with the
// lock picture.
void PetSkill::SetLeftSkillBox(const std::vector<std::shared_ptr<PetSkillBox>>* boxes) {
    CORV_HOTFIX_HOOK(void, "__PetSkill__SetLeftSkillBox_List_Void__Delegate", this, boxes);
    // The clamp to 0 comes before the cast: a negative count turned into size_t would become huge
    // and show every box.
    const size_t shown = boxes ? boxes->size() : size_t(std::max(_defaultOpenCount, 0));
    for (size_t i = 0; i < _leftSkillObj.size(); ++i) {
        const engine::Ref<BoxItem>& box = _leftSkillObj[i];
        if (!box) continue;
        const bool on = i < shown;
        box->gameObject()->SetActive(on);
        if (!on) continue;
        if (_first) box->Init(BoxItem::ShapeEnum::CIRCLE);
        // Here i is below shown, which is the size of the list when there is one, so the index
        // stays in range. A null list and a null entry both end up as a null slot.
        const std::shared_ptr<PetSkillBox> slot = boxes ? (*boxes)[i] : nullptr;
        if (!slot) {
            // No slot data: the lock picture only.
            box->SetIcon(kLockSprite, kLockAtlas, true, 0);
        } else if (slot->Islock) {
            // A locked slot is still given to the box as its data, but its picture is set here and
            // not through SetPetSkill. The round background is shown for a locked slot and hidden
            // for an open one.
            box->PetSkillInfo = slot;
            Show(box->CirBg, true);
            box->SetIcon(kLockSprite, kLockAtlas, true, 0);
        } else {
            box->SetPetSkill(slot);
            Show(box->CirBg, false);
        }
    }
    _first = false;
}

// A null or empty list returns before the loop, so the entries stay as they are. Otherwise entry i
// takes skill i and the entries past the list are hidden.
void PetSkill::SetRight(const std::vector<std::shared_ptr<PetSkillDescInfo>>* descs, bool reset) {
    CORV_HOTFIX_HOOK(void, "__PetSkill__SetRight_List_Boolean_Void__Delegate", this, descs, reset);
    if (!descs || descs->empty()) return;
    for (size_t i = 0; i < _controls.size(); ++i) {
        const engine::Ref<PetSkillContral>& entry = _controls[i];
        if (!entry) continue;
        entry->gameObject()->SetName(std::to_string(i));
        const bool on = i < descs->size();
        entry->gameObject()->SetActive(on);
        if (on) entry->SetSkillInfo((*descs)[i], int(i), reset);
    }
}

// The three values are stored before the panel is shown because ShowUpGradePanel draws from
// SelectContral. The panel opens even when canUp is false; the refusal comes only at the tap on
// the upgrade button.
void PetSkill::OpenUpGrade(std::shared_ptr<PetSkillDescInfo> info, bool canUp, const std::string& errTip) {
    CORV_HOTFIX_HOOK(void, "__PetSkill__OpenUpGrade_Object_Boolean_String_Void__Delegate", this, info, canUp, errTip);
    SelectContral = std::move(info);
    CanUp = canUp;
    ErrTip = errTip;
    ShowUpGradePanel(true);
}

void PetSkill::ShowUpGradePanel(bool show) {
    CORV_HOTFIX_HOOK(void, "__PetSkill__ShowUpGradePanel_Boolean_Void__Delegate", this, show);
    if (UpGradeSkillPanel) UpGradeSkillPanel->SetActive(show);
    // Hiding needs no redraw, and without a chosen skill there is nothing to draw, so in both
    // cases only the panel's active state changes.
    if (!show || !SelectContral) return;
    const PetSkillDescInfo& s = *SelectContral;
    if (UpGradeSkillIcon) {
        // Without the manager only the sprite name is set, and the sprite keeps the atlas it
        // already has.
        if (GUIManager* ui = GUIManager::Instance())
            ui->LoadIconTexture(s.SkillIcon, UpGradeSkillIcon, false, kIconAtlas);
        else
            UpGradeSkillIcon->SetSpriteName(s.SkillIcon);
    }
    SetLab(UpGradeSkillName, s.SkillName);
    SetLab(UpGradeSkillLevel, LevelText(s.SkillLevel));
    SetLab(UpGradeCurDesc, s.CurSkillDesc);
    SetLab(UpGradeNextDesc, s.NextSkillDesc);
    SetUpGradeCostName(s.UpGradeCostItems);
}

// Cell i, name label i and count label i belong together and show cost item i. A null list counts
// as no items and hides the cells.
void PetSkill::SetUpGradeCostName(const pet::ItemList& items) {
    CORV_HOTFIX_HOOK(void, "__PetSkill__SetUpGradeCostName_BaseItemInfo_arr__Void__Delegate", this, items);
    const size_t count = items ? items->size() : 0;
    for (size_t i = 0; i < _upGradeItems.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = _upGradeItems[i];
        if (!cell) continue;
        // The bound is tested first, so a null list, whose count is 0, is never dereferenced. A
        // null entry inside the list hides its cell as well.
        const BaseItemInfo* item = i < count ? (*items)[i].get() : nullptr;
        cell->gameObject()->SetActive(item != nullptr);
        if (!item) continue;
        cell->SetIntValue(int32_t(item->tpid));
        // The label lists are assigned separately from the cells and may be shorter, so each gets
        // its own bound check.
        if (i < UpGradeCostItemNames.size())
            SetLab(UpGradeCostItemNames[i], common::GameTexts::Language("ItemName", std::to_string(item->tpid)));
        if (i < UpGradeCostItemCounts.size())
            SetLab(UpGradeCostItemCounts[i], UIUtility::GetOwnItemStr(int32_t(item->tpid), int32_t(item->cnt), "/"));
    }
    // Laid out after the loop, when the cells have their final active state.
    if (UpGradeItemGrid) UpGradeItemGrid->Reposition();
}

// Checks for a chosen skill before CanUp, because CanUp and ErrTip only mean something once
// OpenUpGrade has set them. Sending leaves the panel open; RefreshSkill closes it.
void PetSkill::OnClickUpGradeSkill() {
    CORV_HOTFIX_HOOK(void, "__PetSkill__OnClickUpGradeSkill_Void__Delegate", this);
    if (!SelectContral) {
        Pop(Text("CanNotUpGradeSkill"));
        return;
    }
    if (!CanUp) {
        Pop(ErrTip);
        return;
    }
    // The pet in use is read at the tap, not when the panel was opened.
    CServicesPet::SendPetSkillUp(kUpgrade, PetUseId(), SelectContral->SkillId);
}

void PetSkill::OnClickCloseUpGradePanel() {
    CORV_HOTFIX_HOOK(void, "__PetSkill__OnClickCloseUpGradePanel_Void__Delegate", this);
    ShowUpGradePanel(false);
}
