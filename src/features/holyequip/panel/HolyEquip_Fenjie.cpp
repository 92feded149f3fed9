/*
 * Lets the player tick pieces of the holy-equipment bag, totals what the ticked ones give and
 * sends their bag ids to the server. Awake prepares the reward rows; Show then calls UpdateData,
 * which puts the bag into pooled cells, clears the ticks and ends in UpdateRewardItem. A changed
 * tick comes back through OnChangeTog to that same total, and OnClickFunBtn reads the ticks
 * straight from the cells. The tip runs beside this: OnPressCell sets or clears _showItem and
 * _holdTime, and Update counts the hold.
 */
#include "features/holyequip/panel/HolyEquip_Fenjie.h"

#include "common/Extensions.h"
#include "config/ConfigTextForms.h"
#include "config/GeneralValues.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/holyequip/panel/HolyEquip.h"
#include "features/holyequip/panel/PopupCommon.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using engine::GameObject;
using namespace holyequip_popup;

// The names are given as text beside the members. OnPressCell is not listed, since UpdateData
// attaches it to each cell in code.
CORV_TYPE(HolyEquip_Fenjie, engine::Behaviour, Field("Parent", &HolyEquip_Fenjie::Parent),
          Field("Grid", &HolyEquip_Fenjie::Grid), Field("tempItem", &HolyEquip_Fenjie::tempItem),
          Field("RewardGrid", &HolyEquip_Fenjie::RewardGrid), Field("tempRewardItem", &HolyEquip_Fenjie::tempRewardItem),
          Field("Title", &HolyEquip_Fenjie::Title), Field("Des", &HolyEquip_Fenjie::Des),
          Field("FunBtnLab", &HolyEquip_Fenjie::FunBtnLab), Method("OnChangeTog", &HolyEquip_Fenjie::OnChangeTog),
          Method("OnClickFunBtn", &HolyEquip_Fenjie::OnClickFunBtn), Method("Close", &HolyEquip_Fenjie::Close));

namespace {
constexpr const char* kGroup = "HolyEquip_Fenjie";

// The check box sits on the cell's own object. The result may be null, so callers test it before
// reading or setting the tick.
Ref<UIToggle> CheckBox(const GuiBagItem& cell) { return cell.gameObject()->GetComponent<UIToggle>(); }

// An emptied cell keeps an item of id 0.
bool HoldsItem(const GuiBagItem& cell) { return cell.bagItem() && cell.bagItem()->ItemId != 0; }

// True means both the manager and its tip item exist, which OnPressCell relies on when it goes
// through them without further tests.
bool TipShown() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    return tips && tips->ToolTipItem && tips->ToolTipItem->gameObject()->activeInHierarchy();
}
}  // namespace

// The parts are found by child name. A missing "item" child leaves Item null, and SetInfo then
// fills no cell.
HolyEquip_Fenjie::RewardItem::RewardItem(Ref<GameObject> go) : Go(go) {
    if (Ref<GameObject> item = Extensions::FindChildByName(go, "item")) Item = item->GetComponent<GuiBagItem>();
    if (Ref<GameObject> label = Extensions::FindChildByName(go, "Label")) Des = label->GetComponent<UILabel>();
}

void HolyEquip_Fenjie::RewardItem::SetInfo(int32_t itemid) {
    // Kept even without a cell, because UpdateRewardItem finds the row's total by this id.
    ItemId = itemid;
    if (Item) Item->SetIntValue(itemid);
}

void HolyEquip_Fenjie::RewardItem::UpdateDes(int32_t num) { SetText(Des, "+" + std::to_string(num)); }

int32_t HolyEquip_Fenjie::CellCount(int32_t items, int32_t perLine) {
    CORV_HOTFIX_HOOK(int32_t, "__HolyEquip_Fenjie__CellCount_Int32_Int32_Int32__Delegate", nullptr, items, perLine);
    if (perLine < 1) perLine = 1;
    // With 4 cells a line the minimum is 4 * 5 = 20, so a bag of 18 gets 20 cells.
    const int32_t least = perLine * kMinLines;
    if (items < least) return least;
    // Integer division rounds up to a full line: 21 items at 4 a line give (21 + 3) / 4 * 4 = 24
    // cells.
    return (items + perLine - 1) / perLine * perLine;
}

void HolyEquip_Fenjie::Awake() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__Awake_Void__Delegate", this);
    SetText(Title, Text(kGroup, "Title"));
    SetText(Des, Text(kGroup, "Des"));
    SetText(FunBtnLab, Text(kGroup, "FunBtnLab"));
    if (tempItem) tempItem->gameObject()->SetActive(false);
    SetShown(tempRewardItem, false);
    if (!config::GeneralValues::HasCommonConstantExt(kRewardKey))
        engine::LogErrorF("holy-equipment breakdown: constant-ext {} missing, no reward rows", kRewardKey);
    const std::vector<int32_t> ids = config::GeneralValues::GetCommonConstantExtIntList(kRewardKey);
    // Rows are added only up to the number of ids, so rows that already exist are used again.
    if (tempRewardItem && RewardGrid)
        while (_rwdItems.size() < ids.size()) {
            Ref<GameObject> go = UITools::AddChild(RewardGrid->gameObject(), tempRewardItem);
            // Without a new row the list would not grow and the loop would not end.
            if (!go) break;
            _rwdItems.push_back(std::make_unique<RewardItem>(go));
        }
    // Rows beyond the id list are hidden, and UpdateRewardItem passes over rows that are not
    // active.
    for (size_t i = 0; i < _rwdItems.size(); ++i) {
        const bool shown = i < ids.size();
        SetShown(_rwdItems[i]->Go, shown);
        if (shown) _rwdItems[i]->SetInfo(ids[i]);
    }
    if (RewardGrid) RewardGrid->Reposition();
}

void HolyEquip_Fenjie::Show() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__Show_Void__Delegate", this);
    gameObject()->SetActive(true);
    UpdateData();
}

void HolyEquip_Fenjie::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__UpdateData_Void__Delegate", this);
    const auto& bag = Pad_HolyEquipData::Instance()->HolyEquipBagItems;
    const int32_t perLine = Grid ? Grid->maxPerLine : 1;
    if (perLine < 1) engine::LogWarningF("holy-equipment breakdown: {} cells a line, counted as 1", perLine);
    const size_t cells = size_t(CellCount(int32_t(bag.size()), perLine));
    // The callbacks below outlive this call, so they hold a Ref and test it before calling back.
    Ref<HolyEquip_Fenjie> self(this);
    // The pool grows but does not shrink: when the bag gets smaller, the spare cells are emptied
    // further down instead of being removed.
    if (tempItem && Grid)
        while (_itemList.size() < cells) {
            Ref<GameObject> go = UITools::AddChild(Grid->gameObject(), tempItem->gameObject());
            if (!go) break;
            // The template was hidden in Awake, so the copy is switched on here.
            go->SetActive(true);
            Ref<GuiBagItem> cell = go->GetComponent<GuiBagItem>();
            if (!cell) break;
            if (Ref<UIToggle> box = CheckBox(*cell)) {
                // Group 0 leaves the boxes independent, so several cells can be ticked at once.
                // OnChangeTog also tests for this value.
                box->group = 0;
                // Handlers that came with the copied template are dropped, leaving the one added
                // next.
                box->onChange.clear();
                box->onChange.emplace_back([self] {
                    if (self) self->OnChangeTog();
                });
            }
            _itemList.push_back(cell);
        }
    // Cells take the items in the bag's own order; once the bag runs out, the remaining cells get
    // an empty value.
    auto next = bag.begin();
    for (const Ref<GuiBagItem>& cell : _itemList) {
        if (!cell) continue;
        // A tap only flips the check box.
        cell->SetOnClickAction([](GuiBagItem&) {}, true);
        UIEventListener::Get(cell->gameObject())->onPress = [self](Ref<GameObject> go, bool pressed) {
            if (self) self->OnPressCell(go, pressed);
        };
        Ref<UIToggle> box = CheckBox(*cell);
        // A reused cell may now get another item, so its old tick must not carry over to it.
        if (box) box->Set(false, true);
        if (next != bag.end()) {
            cell->SetValue(GuiBagItem::Value(next->second), true);
            ++next;
        } else {
            cell->SetValue(GuiBagItem::Value(), true);
        }
        // This has to follow SetValue, because HoldsItem reads the item just set. Empty cells
        // cannot be ticked.
        if (box) box->SetEnabled(HoldsItem(*cell));
    }
    if (Grid) Grid->Reposition();
    // The ticks were just cleared, so this brings the shown reward rows back to "+0".
    UpdateRewardItem();
}

// Builds the totals anew from the ticked cells instead of adding or subtracting one change, so it
// can run at any time. For example, a stack of 3 giving 10 of a reward and a single piece giving 5
// of it add up to 10 * 3 + 5 * 1 = 35.
void HolyEquip_Fenjie::UpdateRewardItem() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__UpdateRewardItem_Void__Delegate", this);
    _itemNum.clear();
    for (const Ref<GuiBagItem>& cell : _itemList) {
        if (!cell || !HoldsItem(*cell)) continue;
        Ref<UIToggle> box = CheckBox(*cell);
        const BagItemPtr& item = cell->bagItem();
        if (!box || !box->value() || !item->ItemConfig) continue;
        for (const auto& e : config::ConfigTextForms::TextForm(item->ItemConfig->EFFECT_VALUE2)) {
            // Field 1 is the reward id and field 2 the amount for one piece, so an entry needs at
            // least three fields.
            if (e.dataStr.size() < 3) continue;
            _itemNum[IntOf(e.dataStr[1])] += IntOf(e.dataStr[2]) * item->Num;
        }
    }
    for (const auto& row : _rwdItems) {
        if (!row->Go || !row->Go->activeSelf()) continue;
        const auto it = _itemNum.find(row->ItemId);
        // A reward that no ticked piece gives still has its row, shown as "+0". An id without a
        // row is summed but not displayed.
        row->UpdateDes(it == _itemNum.end() ? 0 : it->second);
    }
}

void HolyEquip_Fenjie::OnChangeTog() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__OnChangeTog_Void__Delegate", this);
    // UIToggle::current is the toggle whose change is being reported; it is read here because the
    // callback passes no argument.
    UIToggle* t = UIToggle::current;
    if (t && t->group == 0) UpdateRewardItem();
}

void HolyEquip_Fenjie::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__OnClickFunBtn_Void__Delegate", this);
    // The list is a member kept between clicks, so ids from an earlier click must go first.
    _tempList.clear();
    for (const Ref<GuiBagItem>& cell : _itemList) {
        if (!cell || !HoldsItem(*cell)) continue;
        Ref<UIToggle> box = CheckBox(*cell);
        if (box && box->value()) _tempList.push_back(cell->bagItem()->PlayerBackpackID);
    }
    // With nothing ticked no request is sent. Sending does not touch the cells; they change when
    // UpdateData runs again.
    if (!_tempList.empty()) CServicesPlayer::SendShengqiFenjie(_tempList);
}

void HolyEquip_Fenjie::Close() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
    // The page's FenjieRed object stays on as long as the bag still holds something to break down.
    if (HolyEquip* page = Parent.get())
        SetShown(page->FenjieRed, !Pad_HolyEquipData::Instance()->HolyEquipBagItems.empty());
}

void HolyEquip_Fenjie::OnPressCell(Ref<GameObject> go, bool pressed) {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__OnPressCell_GameObject_Boolean_Void__Delegate", this, go, pressed);
    Ref<GuiBagItem> cell = go ? go->GetComponent<GuiBagItem>() : Ref<GuiBagItem>();
    if (!cell || !HoldsItem(*cell) || !cell->bagItem()->ItemConfig) return;
    if (pressed) {
        // Each press starts from zero, so time from an earlier hold does not count towards this
        // one.
        _holdTime = 0;
        _showItem = cell->bagItem();
        return;
    }
    // TipShown has already proved that the manager and its tip item are there.
    if (TipShown()) UIToolTipManager::Instance()->ToolTipItem->gameObject()->SetActive(false);
    // A null item is what stops Update from counting.
    _showItem = nullptr;
}

// Counts the hold in unscaled time, so a changed game speed does not alter the delay. With frames
// of 0.125 s the sum goes 0.125, 0.25, 0.375, and the tip opens on the third frame.
void HolyEquip_Fenjie::Update() {
    CORV_HOTFIX_HOOK(void, "__HolyEquip_Fenjie__Update_Void__Delegate", this);
    if (!_showItem) return;
    _holdTime += engine::Time().unscaledDeltaTime();
    // The TipShown test keeps ShowTip from being called again on every frame while the finger
    // stays down.
    if (_holdTime > kHoldSeconds && !TipShown())
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(_showItem, true);
}
