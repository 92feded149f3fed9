/*
 * Draws one trial type at a time and turns held point items into exchange requests. _selectModel,
 * from 1 to 4, is the shared state: the rows, model, cost slots, progress bar, arrows and requests
 * are all looked up by it, so it has to be set before any of the update methods run. Show and
 * OnClickArrow change it and then redraw with a reset, while the UpdateData without arguments
 * redraws the same type in place. Clicks fill itemcache with bag slots and numbers and send it;
 * the bag itself is not changed here.
 */
#include "features/trial/views/TargetAchivement.h"

#include <algorithm>
#include <string>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_hero_achievement.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/instance/panels/tempAchivement.h"
#include "features/trial/CServicesJct.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/trial/views/Pad_HeroTest.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Fields and click methods are bound by these strings, so renaming a member here also means
// changing whatever refers to it by name.
CORV_TYPE(TargetAchivement, engine::Behaviour, Field("ModelParent", &TargetAchivement::ModelParent),
          Field("CostItems", &TargetAchivement::CostItems), Field("CostItemNums", &TargetAchivement::CostItemNums),
          Field("Progress", &TargetAchivement::Progress), Field("ProValue", &TargetAchivement::ProValue),
          Field("Parent", &TargetAchivement::Parent), Field("LeftArrow", &TargetAchivement::LeftArrow),
          Field("RightArrow", &TargetAchivement::RightArrow), Field("LeftArrowRed", &TargetAchivement::LeftArrowRed),
          Field("RightArrowRed", &TargetAchivement::RightArrowRed), Field("Grid", &TargetAchivement::Grid),
          Field("TempAchivement", &TargetAchivement::TempAchivement),
          Field("ScrollView", &TargetAchivement::ScrollView), Field("CostRed", &TargetAchivement::CostRed),
          Field("TitleLab", &TargetAchivement::TitleLab), Field("ProDesLab", &TargetAchivement::ProDesLab),
          Field("ReceiveBtnLab", &TargetAchivement::ReceiveBtnLab),
          Method("OnClickArrow", &TargetAchivement::OnClickArrow),
          Method("OnClickReceiveAllBtn", &TargetAchivement::OnClickReceiveAllBtn));

namespace {

Pad_HeroTestData* TaHero() { return Pad_HeroTestData::Get(); }

// The item table is keyed by the id as decimal text, so 1201 is looked up as "1201". Gives null
// while the table is not loaded, so callers must test the result.
const T_base_item* ItemRow(int32_t id) {
    const auto* items = LoadConfigManager::ItemContainer;
    return items ? items->dict.Get(std::to_string(id)) : nullptr;
}

// Every stack of an item in the bag, slot -> number, into the request list.
void AddStacks(BagPacks& bag, int32_t itemId, std::vector<std::pair<int32_t, int32_t>>& out) {
    for (int32_t slot : bag.GetPlayerBackPackIds(itemId)) out.emplace_back(slot, bag.GetItemNumByPlayerBagId(slot));
}

}  // namespace

void TargetAchivement::Show(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__Show_Action_Void__Delegate", this, action);
    gameObject()->SetActive(true);
    InitData();
    // The parent's toggles count from 0 and trial types from 1: toggle 2 opens type 3. Without a
    // parent the page opens on type 1.
    _selectModel = (Parent ? Parent->CurrentToggleIndex : 0) + 1;
    UpdateData(_selectModel, true);
    UpdateArrow();
}

void TargetAchivement::InitData() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__InitData_Void__Delegate", this);
    InitLanguage();
}

// Each label's text key is the name of its own game object, so renaming that object in the
// template changes which text is looked up.
void TargetAchivement::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__InitLanguage_Void__Delegate", this);
    for (auto* l : {&TitleLab, &ProDesLab, &ReceiveBtnLab})
        if (*l) (*l)->SetText(common::GameTexts::Language("targetachivement", (*l)->gameObject()->name()));
}

// Items may have been handed in while the page was open, so the parent recomputes its red dot as
// the page goes away.
void TargetAchivement::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__OnDisable_Void__Delegate", this);
    if (Parent) Parent->UpdateAchivementRed();
}

// Redraws after a data change without a reset, which leaves the player's scroll position alone.
void TargetAchivement::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__UpdateData_Void__Delegate", this);
    UpdateData(_selectModel, false);
}

// A null row list leaves the page exactly as it was. Otherwise the rows are drawn first, then the
// model, the cost slots and the progress.
void TargetAchivement::UpdateData(int32_t type, bool needreset) {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__UpdateData_Int32_Boolean_Void__Delegate", this, type, needreset);
    Pad_HeroTestData* hero = TaHero();
    const std::vector<const T_base_hero_achievement*>* rows = hero ? hero->GetAchivementData(type, needreset) : nullptr;
    if (!rows) return;
    // Row objects are reused and never destroyed: after a type with 5 rows, one with 3 keeps all 5
    // and hides the last two. A failed copy still adds an empty entry, which lets the loop end and
    // keeps list positions equal to row positions.
    while (AchivementList.size() < rows->size() && TempAchivement && Grid) {
        Ref<engine::GameObject> copy = engine::Instantiate(TempAchivement->gameObject(), Grid->transform());
        AchivementList.push_back(copy ? copy->GetComponent<tempAchivement>() : Ref<tempAchivement>());
    }
    for (size_t i = 0; i < AchivementList.size(); ++i) {
        if (!AchivementList[i]) continue;
        const bool shown = i < rows->size();
        AchivementList[i]->gameObject()->SetActive(shown);
        if (shown) AchivementList[i]->SetInfo((*rows)[i]);
    }
    // Runs after the rows are switched on or off, so the layout matches the new set of visible
    // rows.
    if (Grid) Grid->Reposition();
    if (needreset && Parent) {
        Ref<UIScrollView> sv = ScrollView;
        // The reset is put off until after the grid has been laid out again. The callback holds
        // its own reference to the scroll view instead of this page, and tests it again when it
        // runs.
        Parent->DelayAction(3, [sv] {
            if (sv) sv->ResetPosition();
        });
    }
    // The model comes from the first row, so front() below needs a list that is not empty.
    if (rows->empty()) return;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    if (const T_base_modelshow* model = shows ? shows->dic.Get(rows->front()->MODEL_ID) : nullptr; model && ModelParent)
        ModelParent->SpawnNuiModel(*model, 200, {});
    UpdateCostItem();
    UpdatePro();
}

// Types run from 1 to 4, so the left arrow hides at 1 and the right one at 4. The red dots ask
// about the neighbours even at the ends, with 0 or 5, so CheckAchivementRed has to accept those
// values.
void TargetAchivement::UpdateArrow() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__UpdateArrow_Void__Delegate", this);
    const Pad_HeroTestData* hero = TaHero();
    if (LeftArrow) LeftArrow->SetActive(_selectModel > 1);
    if (RightArrow) RightArrow->SetActive(_selectModel < 4);
    if (LeftArrowRed) LeftArrowRed->SetActive(hero && hero->CheckAchivementRed(_selectModel - 1));
    if (RightArrowRed) RightArrowRed->SetActive(hero && hero->CheckAchivementRed(_selectModel + 1));
}

void TargetAchivement::OnClickArrow() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__OnClickArrow_Void__Delegate", this);
    const UIButton* pressed = UIButton::current;
    const bool left = pressed && pressed->gameObject()->name() == "LeftArrow";
    // Any button not named LeftArrow counts as right. A left press at type 1 or a right press at
    // type 4 changes nothing and only redraws the arrows.
    if (left ? _selectModel < 2 : _selectModel > 3) {
        UpdateArrow();
        return;
    }
    _selectModel += left ? -1 : 1;
    UpdateData(_selectModel, true);
    UpdateArrow();
}

void TargetAchivement::UpdateCostItem() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__UpdateCostItem_Void__Delegate", this);
    const Pad_HeroTestData* hero = TaHero();
    const std::vector<int32_t>* cost = hero ? hero->GetAchivementCost(_selectModel) : nullptr;
    // A missing cost list becomes an empty one, so the loop below hides every slot instead of
    // leaving another type's items on show.
    const std::vector<int32_t> ids = cost ? *cost : std::vector<int32_t>();
    BagPacks& bag = BagPacks::Instance();
    bool anyHeld = false;
    for (size_t i = 0; i < CostItems.size(); ++i) {
        const Ref<GuiBagItem>& slot = CostItems[i];
        if (!slot) continue;
        if (i >= ids.size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        slot->SetValue(GuiBagItem::Value(ids[i]), false);
        // The slot shows what one item is worth, not how many are held: an EFFECT_VALUE of 20
        // reads "+20". The number held goes to the separate label at the same index.
        if (const T_base_item* row = ItemRow(ids[i]))
            slot->SetSpecialNum("+" + std::to_string(row->EFFECT_VALUE), false, false, false);
        if (slot->CountLabel) UIUtility::ChangeFontStyle(*slot->CountLabel, "a1");
        const int32_t held = bag.GetItemNum(ids[i]);
        if (i < CostItemNums.size() && CostItemNums[i]) CostItemNums[i]->SetText(std::to_string(held));
        Ref<TargetAchivement> self(this);
        if (held >= 1) {
            anyHeld = true;
            slot->SetOnClickAction(
                [self](GuiBagItem& gbi) {
                    if (self) self->OnClickCostItem(gbi);
                },
                true);
        } else {
            // Slots are reused between types and refreshes, so the earlier click action must be
            // cleared or an item that has run out would still answer clicks.
            slot->SetOnClickAction({}, true);
        }
    }
    // One held item of any kind is enough to light the dot.
    if (CostRed) CostRed->SetActive(anyHeld);
}

void TargetAchivement::UpdatePro() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__UpdatePro_Void__Delegate", this);
    const Pad_HeroTestData* hero = TaHero();
    const int32_t target = hero ? hero->GetTotalHeroAM(_selectModel) : 0;
    const float points = float(hero ? hero->GetHeroAM(_selectModel) : 0);
    // The bar is capped at full: 30 of 120 gives 0.25, 150 of 120 gives 1. A target below 1 also
    // shows full, which avoids dividing by zero. The text beside it is not capped.
    if (Progress) Progress->SetValue(target < 1 || points / float(target) > 1 ? 1.0f : points / float(target));
    if (ProValue) ProValue->SetText(common::NumberFormat::ToString(points) + "/" + std::to_string(target));
}

// A click on a cost slot hands in a single item.
void TargetAchivement::OnClickCostItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__OnClickCostItem_GuiBagItem_Void__Delegate", this, &gbi);
    OnClickCostItem(gbi, false);
}

void TargetAchivement::OnClickCostItem(GuiBagItem& gbi, bool useall) {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__OnClickCostItem_GuiBagItem_Boolean_Void__Delegate", this, &gbi, useall);
    if (!gbi.bagItem()) return;
    const int32_t itemId = gbi.bagItem()->ItemId;
    BagPacks& bag = BagPacks::Instance();
    const int32_t slot = bag.GetPlayerBackPackId(itemId);
    if (!bag.GetHaveItem(slot)) return;
    // itemcache is shared with OnClickReceiveAllBtn, so it is emptied before each request;
    // otherwise the entries of the last one would be sent again.
    itemcache.clear();
    // With 10 of the item in slot 4 and 3 in slot 9, useall sends (4, 10) and (9, 3); without it,
    // one item goes from the slot found above, such as (4, 1).
    if (useall) AddStacks(bag, itemId, itemcache);
    else itemcache.emplace_back(slot, 1);
    CServicesJct::SendExchangeHeroAchivement(_selectModel, itemcache);
}

void TargetAchivement::OnClickReceiveAllBtn() {
    CORV_HOTFIX_HOOK(void, "__TargetAchivement__OnClickReceiveAllBtn_Void__Delegate", this);
    itemcache.clear();
    const Pad_HeroTestData* hero = TaHero();
    const std::vector<int32_t>* cost = hero ? hero->GetAchivementCost(_selectModel) : nullptr;
    BagPacks& bag = BagPacks::Instance();
    // Only what the slots show: a point item the page has no slot for is never handed in unseen.
    const size_t shown = cost ? std::min(cost->size(), CostItems.size()) : 0;
    // With three cost ids and two slots, only two are visited. The item id is read from the slot
    // itself, so what is sent matches what was last drawn there, and items no longer in the bag
    // are passed over.
    for (size_t i = 0; i < shown; ++i) {
        const Ref<GuiBagItem>& slot = CostItems[i];
        if (!slot || !slot->bagItem()) continue;
        const int32_t itemId = slot->bagItem()->ItemId;
        if (!bag.GetHaveItem(bag.GetPlayerBackPackId(itemId))) continue;
        AddStacks(bag, itemId, itemcache);
    }
    CServicesJct::SendExchangeHeroAchivement(_selectModel, itemcache);
}
