/*
 * Runs the mount skill page: ShowPage reads the shared mount data and SetInfo splits it into the
 * slot side and the skill rows. InitGameObject must have gathered slots, cost cells and rows
 * before that, since the fills only switch these on and off. A tapped row stores its skill in
 * SelectContral and opens the upgrade panel, which works out CanUp and ErrTip; the upgrade button
 * then acts on those three. Taps on a locked slot end in OpenBox, which confirms the cost before a
 * request goes out.
 */
#include "features/mount/MountSkill.h"

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/MountSkillControl.h"
#include "features/mount/Pad_Mount.h"
#include "features/mount/Pad_MountData.h"
#include "features/mount/PetSkillBoxMoveIcon.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/pet/PetSkillInfo.h"
#include "features/pet/PetGrowParts.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "world/skills/ui/SkillBox.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using M = MountSkill;
// Fields and handlers are registered under string names. InitUiEvents binds the buttons by the
// same strings, so a renamed handler has to change in both places.
CORV_TYPE(MountSkill, PageBase, Field("Father", &M::Father), Field("RightListTransform", &M::RightListTransform),
          Field("Table", &M::Table), Field("SelectSp", &M::SelectSp), Field("UpGradeSkillBox", &M::UpGradeSkillBox),
          Field("LeftSkillTransfrom", &M::LeftSkillTransfrom), Field("CloseBtn", &M::CloseBtn),
          Field("GeryBtn", &M::GeryBtn), Field("LeftTogLab", &M::LeftTogLab), Field("SkillTitle", &M::SkillTitle),
          Field("UpGradeSkillPanel", &M::UpGradeSkillPanel), Field("UpGradeSkillTtile", &M::UpGradeSkillTtile),
          Field("UpGradeSkillName", &M::UpGradeSkillName), Field("UpGradeSkillLevel", &M::UpGradeSkillLevel),
          Field("UpGradeCurTip", &M::UpGradeCurTip), Field("UpGradeCurDesc", &M::UpGradeCurDesc),
          Field("UpGradeNextTip", &M::UpGradeNextTip), Field("UpGradeNextDesc", &M::UpGradeNextDesc),
          Field("UpGradeCostItem", &M::UpGradeCostItem), Field("UpGradeCostItemNames", &M::UpGradeCostItemNames),
          Field("UpGradeCostItemCounts", &M::UpGradeCostItemCounts), Field("UpGradeItemGrid", &M::UpGradeItemGrid),
          Field("UpGradeSkilBtn", &M::UpGradeSkilBtn), Field("CloseUpGradeBtn", &M::CloseUpGradeBtn),
          Field("CloseUpGradeBtn2", &M::CloseUpGradeBtn2), Field("_defaultOpenCount", &M::_defaultOpenCount),
          Method("OnClickUpGradeSkill", &M::OnClickUpGradeSkill),
          Method("OnClickCloseUpGradePanel", &M::OnClickCloseUpGradePanel), Method("OnClickClose", &M::OnClickClose));

namespace {
constexpr int32_t kLockSide = -99;
// Position of the slot widget's child that the last shown slot hides.
constexpr int32_t kLastSlotHiddenChild = 3;

std::string MountText(std::string_view key) { return common::GameTexts::Language("MountPanel", key); }
std::string PetText(std::string_view key) { return common::GameTexts::Language("Pet", key); }

void Bind(const engine::Ref<UIButton>& btn, MountSkill* page, const char* method) {
    if (btn) EventDelegate::Set(btn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(page), method));
}

// No slot row yet reads as no slot list.
const std::vector<std::shared_ptr<PetSkillBox>>* SlotList(const PetSkillInfo& info) {
    // Null makes SetLeftSkillBox draw its default row of locked slots, while an empty list would
    // hide every slot.
    return info.LeftSkillBox.empty() ? nullptr : &info.LeftSkillBox;
}

void Locked(BoxItem& box) { box.SetIcon(MountSkill::kLockSprite, MountSkill::kLockAtlas, true, kLockSide); }

// Gives 0 while there is no character info, and the requests then carry 0 as the mount id.
int32_t RiddenMount() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->UseMountId : 0;
}
}  // namespace

std::string MountSkill::LevelText(int32_t level) {
    CORV_HOTFIX_HOOK(std::string, "__MountSkill__LevelText_Int32_String__Delegate", nullptr, level);
    return common::StringFormat::Format("{0}{1}", level, common::GameTexts::Language("common", "level"));
}

void MountSkill::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // Only widgets whose own active flag is set are collected, which leaves out spare ones in the
    // template. The fills later change that same flag, so this has to run before the first fill:
    // run again afterwards, it would lose the rows and cells that happened to be hidden.
    _leftSkillObj.clear();
    if (!LeftSkillTransfrom) {
        engine::LogError("mount skill page: no slot holder");
        // Leaving here also skips the cost cells and the rows, so without a slot holder this pass
        // collects nothing for them.
        return;
    }
    // The template's shown slots, in hierarchy order.
    for (const engine::Ref<BoxItem>& box : LeftSkillTransfrom->gameObject()->GetComponentsInChildren<BoxItem>(true))
        if (box && box->gameObject()->activeSelf()) _leftSkillObj.push_back(box);
    _upGradeItems.clear();
    if (UpGradeItemGrid)
        for (const engine::Ref<GuiBagItem>& cell : UpGradeItemGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true))
            if (cell && cell->gameObject()->activeSelf()) _upGradeItems.push_back(cell);
    _controls.clear();
    if (RightListTransform)
        for (const engine::Ref<MountSkillControl>& row :
             RightListTransform->gameObject()->GetComponentsInChildren<MountSkillControl>(true))
            if (row && row->gameObject()->activeSelf()) _controls.push_back(row);
}

void MountSkill::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__InitLanguage_Void__Delegate", this);
    using pet::grow::SetText;
    SetText(SkillTitle, PetText("UpGradeSkill"));
    SetText(UpGradeSkillTtile, PetText("UpGradeSkill"));
    SetText(UpGradeCurTip, PetText("UpGradeCurEffect"));
    SetText(UpGradeNextTip, PetText("UpGradeNextEffect"));
    SetText(UpGradeCostItem, PetText("UpGradeCost"));
    SetText(LeftTogLab, MountText("RideBox"));
    // The caption is expected on the button's first child; the count is tested because GetChild(0)
    // needs one.
    if (UpGradeSkilBtn && UpGradeSkilBtn->transform()->childCount() > 0)
        SetText(UpGradeSkilBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>(), PetText("SkillUpGrade"));
}

void MountSkill::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__InitUiEvents_Void__Delegate", this);
    Bind(UpGradeSkilBtn, this, "OnClickUpGradeSkill");
    Bind(CloseUpGradeBtn, this, "OnClickCloseUpGradePanel");
    Bind(CloseUpGradeBtn2, this, "OnClickCloseUpGradePanel");
    Bind(CloseBtn, this, "OnClickClose");
    Bind(GeryBtn, this, "OnClickClose");
}

void MountSkill::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Hiding needs nothing more: the widgets keep their contents, and the next showing refills
    // them.
    if (!isShow) return;
    // Closed before the refill, so the page does not reopen with the panel of the skill selected
    // last time. SelectContral itself is kept.
    ShowUpGradePanel(false);
    // The reset flag makes the rows return to their starting fold, the first one open and the
    // others closed. Without mount data an empty info still gives a defined view: default locked
    // slots and no rows.
    if (Pad_MountData* data = Pad_MountData::Get()) SetInfo(data->MountSkills, true);
    else SetInfo(PetSkillInfo{}, true);
}

void MountSkill::SetInfo(const PetSkillInfo& info, bool reset) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__SetInfo_PetSkillInfo_Boolean_Void__Delegate", this, info, reset);
    SetLeftSkillBox(SlotList(info));
    SetRight(&info.SkillItems, reset);
}

void MountSkill::SetRight(const std::vector<std::shared_ptr<PetSkillDescInfo>>* detailInfos, bool reset) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__SetRight_List_Boolean_Void__Delegate", this, detailInfos, reset);
    // All rows go dark first, so a null or empty list leaves none showing.
    for (const engine::Ref<MountSkillControl>& row : _controls)
        if (row) row->gameObject()->SetActive(false);
    const size_t count = detailInfos ? detailInfos->size() : 0;
    // Rows come from the template and are not created here, so surplus skills are reported and
    // left out: with 10 skills and 8 rows, skills 8 and 9 do not appear.
    if (count > _controls.size())
        engine::LogErrorF("mount skill page: {} skills, {} rows; the rest are not shown", count, _controls.size());
    // Row i shows skill i. With 3 skills and 8 rows, rows 0 to 2 are filled and 3 to 7 stay
    // hidden; with no skills the loop does not run.
    for (size_t i = 0; count > 0 && i < _controls.size(); ++i) {
        const engine::Ref<MountSkillControl>& row = _controls[i];
        if (!row) continue;
        row->gameObject()->SetName(std::to_string(i));
        row->gameObject()->SetActive(i < count);
        if (i < count) row->SetSkillInfo((*detailInfos)[i], int(i), reset);
    }
    // The rows just changed their active state and text, so the table is placed again some frames
    // later instead of from the sizes of this moment.
    LayOutLater(kRefillLayoutFrames);
}

void MountSkill::LayOutLater(int frames) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__LayOutLater_Int32_Void__Delegate", this, frames);
    if (!Table) return;
    // The delayed action captures a reference to the table, not the page, and tests it again when
    // it runs because the table may be gone by then.
    engine::Ref<UITable> table = Table;
    auto layOut = [table] {
        if (table) table->Reposition();
    };
    // Without the panel (a page on its own) the table is laid out at once.
    if (Father) Father->DelayAction(frames, layOut);
    else layOut();
}

void MountSkill::ResetTable() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__ResetTable_Void__Delegate", this);
    LayOutLater(kResetLayoutFrames);
}

// The tapped row is left out because its header's tween already moves it; folding it here as well
// would work against that tween.
void MountSkill::CloseOtherTween(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__CloseOtherTween_GameObject_Void__Delegate", this, go);
    for (const engine::Ref<MountSkillControl>& row : _controls)
        if (row && row->gameObject() != go && row->gameObject()->activeSelf()) row->CloseSelfTweenPlay();
}

void MountSkill::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__RefreshGoldAndItem_Void__Delegate", this);
    Pad_MountData* data = Pad_MountData::Get();
    // Passing false for reset keeps each row folded or open as the player left it while its texts
    // and checks are redone.
    SetRight(data ? &data->MountSkills.SkillItems : nullptr, false);
    // The cost cells matter only while the panel is open on a selected skill; opening it later
    // computes them anyway.
    if (!UpGradeSkillPanel || !UpGradeSkillPanel->activeSelf() || !SelectContral) return;
    const PetSkillDescInfo& s = *SelectContral;
    SetUpGradeCostName(s.UpGradeCostItems ? &*s.UpGradeCostItems : nullptr, s.Money);
    // A skill that is not yet active is checked against its activation item, an active one against
    // its upgrade costs.
    CanUp = CanUpSkill(s, !s.IsActive, ErrTip);
}

void MountSkill::ShowUpGradePanel(bool show) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__ShowUpGradePanel_Boolean_Void__Delegate", this, show);
    if (UpGradeSkillPanel) UpGradeSkillPanel->SetActive(show);
    // The selection must be set before the panel is shown. With none, the panel object still opens
    // but keeps its former texts and its former CanUp.
    if (!show || !SelectContral) return;
    using pet::grow::SetText;
    const PetSkillDescInfo& s = *SelectContral;
    if (UpGradeSkillBox) UpGradeSkillBox->SetSkillBox(SkillBoxSize::NORMAL, std::to_string(s.BaseSkillId));
    SetText(UpGradeSkillName, s.SkillName);
    SetText(UpGradeSkillLevel, LevelText(s.SkillLevel));
    SetText(UpGradeCurDesc, s.CurSkillDesc);
    SetText(UpGradeNextDesc, s.NextSkillDesc);
    SetUpGradeCostName(s.UpGradeCostItems ? &*s.UpGradeCostItems : nullptr, s.Money);
    // Replaces whatever CanUp and ErrTip the row handed over with the page's own check, so the
    // button and its message follow this result.
    CanUp = CanUpSkill(s, !s.IsActive, ErrTip);
}

// Fills the fixed cost cells in two steps: the items by position, then the money in the cell after
// them. A null list counts as no items.
void MountSkill::SetUpGradeCostName(const std::vector<std::unique_ptr<BaseItemInfo>>* items, int32_t money) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__SetUpGradeCostName_BaseItemInfo_arr__Int32_Void__Delegate", this, items, money);
    const size_t count = items ? items->size() : 0;
    // One index addresses the cell and both label lists. The label lists may be shorter than the
    // cells, hence their bounds tests; the cell itself must have been checked for null by the
    // caller.
    auto fill = [this](size_t i, int32_t id, const std::string& countText, bool lacking) {
        const engine::Ref<GuiBagItem>& cell = _upGradeItems[i];
        cell->gameObject()->SetActive(true);
        cell->SetIntValue(id);
        cell->SetClickEffect(lacking);
        if (i < UpGradeCostItemNames.size())
            pet::grow::SetText(UpGradeCostItemNames[i], common::GameTexts::Language("ItemName", std::to_string(id)));
        if (i < UpGradeCostItemCounts.size()) pet::grow::SetText(UpGradeCostItemCounts[i], countText);
    };
    size_t shown = 0;
    for (size_t i = 0; i < _upGradeItems.size(); ++i) {
        if (!_upGradeItems[i]) continue;
        const BaseItemInfo* item = i < count ? (*items)[i].get() : nullptr;
        // Each cell is hidden before it is considered, so cells left over from a skill with more
        // costs do not stay visible.
        _upGradeItems[i]->gameObject()->SetActive(false);
        if (!item) continue;
        const int32_t id = int32_t(item->tpid);
        fill(i, id, UIUtility::GetOwnItemStr(id, int32_t(item->cnt), "/"),
             !UIUtility::HasEngouchItem(id, int64_t(item->cnt)));
        ++shown;
    }
    // Money takes the first cell after the items: with 2 items, 4 cells and a price of 500, cells
    // 0 and 1 hold the items and cell 2 the coins. It is left out when the skill lists no cost
    // items, when the price is 0 or when no cell remains.
    if (count > 0 && money > 0 && shown < _upGradeItems.size() && _upGradeItems[shown]) {
        const int32_t coin = ExtensionMethods::GetSpecialId("1");
        fill(shown, coin, UIUtility::GetOwnItemStr(coin, money, ""), false);
    }
    if (UpGradeItemGrid) UpGradeItemGrid->Reposition();
}

// Checks run from the most specific message to the general one: no selection, a lacking item by
// name, then the stored CanUp and ErrTip.
void MountSkill::OnClickUpGradeSkill() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__OnClickUpGradeSkill_Void__Delegate", this);
    using pet::grow::MiddleMessage;
    if (!SelectContral) {
        MiddleMessage(PetText("CanNotUpGradeSkill"));
        return;
    }
    // The item helper takes raw pointers; the skill keeps ownership and the list lives only for
    // this click.
    std::vector<BaseItemInfo*> costs;
    if (SelectContral->UpGradeCostItems)
        for (const auto& c : *SelectContral->UpGradeCostItems) costs.push_back(c.get());
    int32_t missing = 0;
    // Items are counted again at the click, as the bag may have changed since the panel was
    // filled. A missing id of 0 gives no item to name, so that case goes on to the stored result.
    if (!UIUtility::HasEngouchItem(&costs, &missing) && missing != 0) {
        MiddleMessage(common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                                   UIUtility::GetItemNameByItemId(missing)));
        return;
    }
    if (CanUp) {
        // The selection and the panel are left as they are after sending; nothing here assumes
        // that the upgrade succeeded.
        CServicesMount::SendMountSkillUp(MountSkillControl::UpgradeRequestType(SelectContral->SkillIsType),
                                         RiddenMount(), SelectContral->SkillId);
        return;
    }
    // The reason is recognised by comparing texts, so this key must stay the one CheckSkill uses
    // for money. Money is the last check there and overwrites earlier reasons, so a player short
    // of both level and gold is offered the gold dialog too.
    if (ErrTip == PetText("SkillNoMoney"))
        if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolBuyGold)
            if (auto* tool = dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get())) tool->Show(true);
    MiddleMessage(ErrTip);
}

void MountSkill::OnClickCloseUpGradePanel() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__OnClickCloseUpGradePanel_Void__Delegate", this);
    ShowUpGradePanel(false);
}

void MountSkill::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__MountSkill__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    // The pages sit in the panel's second-level holder, which closes with them.
    if (engine::Ref<engine::Transform> holder = transform()->parent()) holder->gameObject()->SetActive(false);
}

void MountSkill::SetLeftSkillBox(const std::vector<std::shared_ptr<PetSkillBox>>* boxs) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__SetLeftSkillBox_List_Void__Delegate", this, boxs);
    if (!boxs) {
        // A negative count is treated as 0, since a direct conversion to size_t would give a huge
        // number. With 6 slots and a count of 4, slots 0 to 3 show the lock and 4 and 5 are
        // hidden.
        const size_t shown = size_t(std::max(_defaultOpenCount, 0));
        for (size_t i = 0; i < _leftSkillObj.size(); ++i) {
            const engine::Ref<BoxItem>& box = _leftSkillObj[i];
            if (!box) continue;
            box->gameObject()->SetActive(i < shown);
            if (i >= shown) continue;
            if (_first) box->Init(BoxItem::ShapeEnum::CIRCLE);
            Locked(*box);
        }
        _first = false;
        return;
    }
    const size_t n = boxs->size();
    // The test for n > 0 comes first because n - 1 would wrap round for an empty list. With 5
    // records the slot at index 4 is the one adjusted, provided the template has that many.
    if (n > 0 && _leftSkillObj.size() >= n && _leftSkillObj[n - 1]) {
        engine::Ref<engine::Transform> last = _leftSkillObj[n - 1]->transform();
        // Index 3 exists only when there are at least 4 children, which is what the comparison
        // ensures.
        if (last->childCount() > kLastSlotHiddenChild) last->GetChild(kLastSlotHiddenChild)->gameObject()->SetActive(false);
    }
    engine::Ref<MountSkill> self(this);
    for (size_t i = 0; i < _leftSkillObj.size(); ++i) {
        const engine::Ref<BoxItem>& box = _leftSkillObj[i];
        if (!box) continue;
        box->gameObject()->SetActive(i < n);
        // Placed skills are not dragged out on this page.
        if (box->Bg)
            if (auto drag = box->Bg->gameObject()->GetComponent<PetSkillBoxMoveIcon>()) drag->SetEnabled(false);
        if (i >= n) continue;
        if (_first) box->Init(BoxItem::ShapeEnum::CIRCLE);
        const std::shared_ptr<PetSkillBox>& slot = (*boxs)[i];
        if (!slot) {
            engine::LogErrorF("mount skill page: slot {} has no record", i);
            continue;
        }
        if (slot->Islock) {
            // The record is stored on the widget before the click handlers are attached, because
            // OpenBox reads the lock state and the cost from there.
            box->PetSkillInfo = slot;
            if (box->CirBg) box->CirBg->gameObject()->SetActive(true);
            Locked(*box);
            if (box->Bg)
                UIEventListener::Get(box->Bg->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
                    if (self) self->OpenBox2(go);
                };
            // A tap can arrive through the widget itself or through its background. Both routes
            // end in OpenBox, the second by way of OpenBox2. Each handler is assigned, not added,
            // so refilling the page does not send a tap twice.
            box->OnClickAciton = [self](engine::Ref<BoxItem> item) {
                if (self) self->OpenBox(item);
            };
        } else {
            // An open slot is drawn by the widget from its record; only the backing used for the
            // locked look is switched off here.
            box->SetPetSkill(slot);
            if (box->CirBg) box->CirBg->gameObject()->SetActive(false);
        }
    }
    _first = false;
}

// Being static, it can be called from the dialog's answer without holding on to the page.
void MountSkill::SendOpen(const PetSkillBox& slot) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__SendOpen_Object_Void__Delegate", nullptr, &slot);
    CServicesMount::SendPutMountSkillMsg(kOpenSlotRequest, 0, slot.OpenId, RiddenMount());
}

void MountSkill::OpenBox(engine::Ref<BoxItem> item) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__OpenBox_BoxItem_Void__Delegate", this, item);
    // The lock is tested at each tap because this page does not detach its handlers when a slot is
    // later shown as open.
    if (!item || !item->PetSkillInfo || !item->PetSkillInfo->Islock) return;
    // A shared copy keeps the record alive until the dialog is answered, even if the mount data
    // replaces its slot list meanwhile.
    std::shared_ptr<PetSkillBox> slot = item->PetSkillInfo;
    // A slot without a cost needs no confirmation, so the request goes out at once.
    if (slot->CostItems.empty()) {
        SendOpen(*slot);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    const BagItemPtr& first = slot->CostItems.front();
    // The dialog names only the first cost item, whereas the check after confirmation takes the
    // whole list. A null first entry is looked up as id 0.
    const std::string name =
        common::GameTexts::Language("ItemName", std::to_string(first ? first->ItemId : 0));
    tips->ShowDialogTip(DebugTrace::Printf(MountText("OpenMountSkillBoxCost"), name),
                        [slot] {
                            // Counted when the player confirms, not when the dialog opens, since
                            // the bag may change while it is up.
                            if (UIUtility::HasEngouchItem(&slot->CostItems)) SendOpen(*slot);
                            else pet::grow::MiddleMessage(MountText("CantUpStarStr"));
                        },
                        nullptr);
}

void MountSkill::OpenBox2(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__MountSkill__OpenBox2_GameObject_Void__Delegate", this, go);
    // A null object or one without a parent becomes a null item, which OpenBox ignores.
    engine::Ref<engine::Transform> parent = go ? go->transform()->parent() : engine::Ref<engine::Transform>();
    OpenBox(parent ? parent->gameObject()->GetComponent<BoxItem>() : engine::Ref<BoxItem>());
}

bool MountSkill::CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip) {
    CORV_HOTFIX_HOOK(bool, "__MountSkill__CanUpSkill_PetSkillDescInfo_Boolean_String_Boolean__Delegate", nullptr,
                     info, needActive, errTip);
    const BagPacks& bag = BagPacks::Instance();
    bool items = true;
    if (needActive) {
        // A skill with no activation item recorded cannot be activated: the missing record counts
        // as a lack, not as free.
        items = info.NeedActiveItems &&
                bag.GetItemCount(int32_t(info.NeedActiveItems->tpid)) >= int64_t(info.NeedActiveItems->cnt);
    } else if (info.UpGradeCostItems) {
        // An absent cost list passes, as do null entries. One short entry is enough to fail: 9 in
        // the bag against a need of 10 does.
        for (const auto& cost : *info.UpGradeCostItems)
            if (cost && bag.GetItemCount(int32_t(cost->tpid)) < int64_t(cost->cnt)) items = false;
    }
    // Only the item test differs from the rows' check; level, career, transfer level and money go
    // through the same rules, so those reasons read alike in both places.
    return MountSkillControl::CheckSkill(info, items, common::GameTexts::Language("Pet", "SkillNoItem"), errTip);
}
