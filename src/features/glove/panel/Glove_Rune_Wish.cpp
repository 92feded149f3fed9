/*
 * Lets the player pick runes for a synthesis, previews what the recipe may give and sends the
 * request. OnEnable copies the bag runes into _showBagItems and empties the choices. A click on a
 * bag cell moves one unit into _showCostItems, a click on a cost cell moves it back, and both end
 * in Refresh, which redraws the bag, the cost cells and the results. A stack and its chosen units
 * share one BagItem object, so the lists are matched by pointer, not by item id. ComposeFinish
 * starts over from the data's runes.
 */
#include "features/glove/panel/Glove_Rune_Wish.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "common/ExtensionMethods.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao_hc.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/glove/CServicesGlove.h"
#include "features/glove/Pad_GloveData.h"
#include "features/glove/panel/GlovePageKit.h"
#include "features/glove/panel/GlovePageTools.h"
#include "features/glove/panel/Glove_Rune.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITools.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Kit = GlovePageKit;
using GW = Glove_Rune_Wish;

CORV_TYPE(Glove_Rune_Wish, engine::Behaviour, Field("Parent", &GW::Parent), Field("UpGrid", &GW::UpGrid),
          Field("ExtCost", &GW::ExtCost), Field("DownGrid", &GW::DownGrid), Field("ExtCostLab", &GW::ExtCostLab),
          Field("ResLab", &GW::ResLab), Field("ResTipsLab", &GW::ResTipsLab), Field("WishLab", &GW::WishLab),
          Method("OnClickCompose", &GW::OnClickCompose));

namespace {


std::string Text(std::string_view key) { return Kit::Text("glove_rune", key); }

// An item without a config counts as 0 and so adds nothing to the recipe key.
int32_t EffectValue(const BagItem& item) { return item.ItemConfig ? item.ItemConfig->EFFECT_VALUE : 0; }

}  // namespace

void Glove_Rune_Wish::Awake() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__Awake_Void__Delegate", this);
    const std::pair<Ref<UILabel>, const char*> captions[] = {
        {ExtCostLab, "ExtCostLab"}, {ResLab, "ResLab"}, {ResTipsLab, "ResTipsLab"}, {WishLab, "WishLab"}};
    for (const auto& [lab, key] : captions) Kit::SetText(lab, Text(key));
}

// The choices are dropped along with the old copies they point to, so each opening starts with a
// full bag list and empty cost cells.
void Glove_Rune_Wish::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__OnEnable_Void__Delegate", this);
    InitBagData();
    _showCostItems.clear();
    _showResItems.clear();
    Refresh();
}

void Glove_Rune_Wish::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__OnDisable_Void__Delegate", this);
    // Hidden now, so the bag's own runes come back with their item tips.
    if (Parent) Parent->UpdateBagItems(nullptr);
}

// Asking for the state the page already has does nothing, so an open page keeps its choices.
void Glove_Rune_Wish::Show(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__Show_Boolean_Void__Delegate", this, isshow);
    if (gameObject()->activeSelf() != isshow) gameObject()->SetActive(isshow);
}

namespace {

// The copy has its own Num, which the page can lower and raise freely. PlayerBackpackID has to
// come along because OnClickCompose sends it, and ItemConfig because the effect value is read from
// it.
BagItemPtr WorkingCopy(const BagItem& rune) {
    BagItemPtr copy = BagItem::Create(BagItemType::Generic, rune.ItemId);
    copy->ItemId = rune.ItemId;
    copy->Num = rune.Num;
    copy->ItemConfig = rune.ItemConfig;
    copy->PlayerBackpackID = rune.PlayerBackpackID;
    return copy;
}

// One of the bag's own items (a data refresh of the rune page lists those), not a working copy.
bool IsBagsOwn(const BagItemPtr& item) {
    Pad_GloveData* data = Kit::Data();
    if (!data || !item) return false;
    const auto& runes = data->GetBagRunes();
    return std::find(runes.begin(), runes.end(), item) != runes.end();
}

}  // namespace

// Without data the list is left empty, not stale. Null runes are skipped, so code walking
// _showBagItems can dereference its entries.
void Glove_Rune_Wish::InitBagData() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__InitBagData_Void__Delegate", this);
    _showBagItems.clear();
    Pad_GloveData* data = Kit::Data();
    if (!data) return;
    for (const BagItemPtr& rune : data->GetBagRunes())
        if (rune) _showBagItems.push_back(WorkingCopy(*rune));
}

void Glove_Rune_Wish::Refresh() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__Refresh_Void__Delegate", this);
    if (Parent) Parent->UpdateBagItems(&_showBagItems);
    UpdateUpCost();
    UpdateDownRes();
}

// Moves one unit from the bag list to the choices. Items that are null or lack a config are turned
// away here, which is why UpdateDownRes and OnClickCompose can dereference every chosen entry. The
// limit is tested first, so with six chosen any click gives the max6 tip.
void Glove_Rune_Wish::OnClickBagItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__OnClickBagItem_GuiBagItem_Void__Delegate", this, &cell);
    if (_showCostItems.size() >= kMaxChosen) {
        glovepage::Tip(Text("max6"));
        return;
    }
    BagItemPtr item = cell.bagItem();
    if (!item || item->ItemId == 0 || !item->ItemConfig) return;
    if (EffectValue(*item) < 1) {
        glovepage::Tip(Text("cantcompose"));
        return;
    }
    // A cell of the bag's own runes (listed by a data refresh) is chosen without taking a unit.
    const auto it = std::find(_showBagItems.begin(), _showBagItems.end(), item);
    if (it != _showBagItems.end()) {
        // A stack of 2 first drops to 1 and stays listed; the second choice removes it with Num
        // still 1. The local pointer keeps the item alive after the erase.
        if (item->Num > 1) --item->Num;
        else _showBagItems.erase(it);
    }
    _showCostItems.push_back(std::move(item));
    Refresh();
}

// Reverses one choice. If the stack is still listed, its Num goes up by one; if its last unit was
// taken, it returns with the Num of 1 it left with. For a stack of 2 chosen twice, the first
// return lists it again with 1 and the second makes it 2.
void Glove_Rune_Wish::OnClickUpCost(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__OnClickUpCost_GuiBagItem_Void__Delegate", this, &cell);
    BagItemPtr item = cell.bagItem();
    const auto chosen = std::find(_showCostItems.begin(), _showCostItems.end(), item);
    if (!item || chosen == _showCostItems.end()) return;
    if (std::find(_showBagItems.begin(), _showBagItems.end(), item) != _showBagItems.end()) ++item->Num;
    // The bag's own item goes back as a working copy: a later choice takes its unit from the
    // copy, and the count the bag shows stays the server's.
    else _showBagItems.push_back(IsBagsOwn(item) ? WorkingCopy(*item) : item);
    // Just one entry is erased, as a stack chosen several times has an equal pointer for each
    // unit. The iterator is still valid because the branches above touch the bag list alone.
    _showCostItems.erase(chosen);
    Refresh();
}

void Glove_Rune_Wish::GrowCells(std::vector<Ref<GuiBagItem>>& cells, const Ref<UIGrid>& grid) {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__GrowCells_List_Object_Void__Delegate", this, cells, grid);
    const Ref<GuiBagItem> temp = Parent ? Parent->tempBagitem : Ref<GuiBagItem>();
    while (cells.size() < kMaxChosen && temp && grid) {
        Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), temp->gameObject());
        Ref<GuiBagItem> cell = go ? go->GetComponent<GuiBagItem>() : Ref<GuiBagItem>();
        // Without this exit a template lacking a GuiBagItem would keep the loop adding children
        // forever, since cells would never grow.
        if (!cell) break;
        go->SetActive(true);
        cells.push_back(cell);
    }
}

void Glove_Rune_Wish::UpdateUpCost() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__UpdateUpCost_Void__Delegate", this);
    GrowCells(_costitems, UpGrid);
    Ref<Glove_Rune_Wish> self(this);
    for (size_t i = 0; i < _costitems.size(); ++i) {
        const Ref<GuiBagItem>& cell = _costitems[i];
        if (!cell) continue;
        if (i < _showCostItems.size()) {
            cell->SetBagItemValue(_showCostItems[i]);
            // The number is blanked because the item's Num is shared with the bag list: it tells
            // what is left of the stack, not how many units were chosen.
            cell->SetSpecialNum("", false, true, false);
            cell->SetOnClickAction([self](GuiBagItem& c) {
                if (self) self->OnClickUpCost(c);
            }, true);
        } else {
            cell->ResetBagItem(false);
        }
    }
    if (UpGrid) UpGrid->Reposition();
    if (!ExtCost) return;
    // "item id,count"; a missing or short row leaves the extra-cost cell empty.
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(glovepage::RequiredExt(kExtCostRow), ",");
    const int32_t id = parts.size() >= 2 ? ExtensionMethods::ToInt(parts[0]) : 0;
    const int32_t count = parts.size() >= 2 ? ExtensionMethods::ToInt(parts[1]) : 0;
    if (id <= 0) {
        ExtCost->ResetBagItem(true);
        return;
    }
    const int64_t owned = glovepage::OwnedCount(id);
    ExtCost->SetIntValue(id);
    ExtCost->SetDownName(Kit::Text("ItemName", std::to_string(id)), "", true);
    // Owning 3 of 5 shows 3/5 in Font_C17; owning 5 or more switches to Font_C7.
    ExtCost->SetHaveNum(std::string(owned < count ? UIConst::Font_C17 : UIConst::Font_C7) + std::to_string(owned) + "/" +
                            std::to_string(count),
                        true);
}

// The effect values of the chosen units are summed and the sum is the recipe key: 2, 2 and 3 look
// up row 7, and a sum without a row gives no results. Fewer than three choices show nothing even
// if their sum has a row.
void Glove_Rune_Wish::UpdateDownRes() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__UpdateDownRes_Void__Delegate", this);
    int32_t key = 0;
    for (const BagItemPtr& item : _showCostItems) key += EffectValue(*item);
    const auto* recipes = LoadConfigManager::GloveHCContainer;
    const T_base_quantao_hc* row = recipes ? recipes->dict.Get(key) : nullptr;
    const std::string text = row ? row->TARGET_INFO : std::string();
    _showResItems.clear();
    if (!text.empty() && _showCostItems.size() >= kMinChosen) {
        for (const std::string& entry : ExtensionMethods::StringSplit(text, ";")) {
            if (entry.empty()) continue;
            const std::vector<std::string> fields = ExtensionMethods::StringSplit(entry, ",");
            // Just the first field of an entry is used, as the item id, and the amount is set to
            // 1. A text of 101,4;102,1 gives items 101 and 102, one each.
            BagItemPtr res = BagItem::Create(BagItemType::Generic, ExtensionMethods::ToInt(fields.front()));
            res->Num = 1;
            _showResItems.push_back(std::move(res));
        }
    }
    GrowCells(_resitems, DownGrid);
    for (size_t i = 0; i < _resitems.size(); ++i) {
        if (!_resitems[i]) continue;
        if (i < _showResItems.size() && i < kMaxResults) _resitems[i]->SetBagItemValue(_showResItems[i]);
        else _resitems[i]->ResetBagItem(false);
    }
    if (DownGrid) DownGrid->Reposition();
}

// The lower limit is tested here, while the upper one is kept by OnClickBagItem. A stack chosen
// twice puts its backpack id in the request twice. The choices stay until ComposeFinish clears
// them.
void Glove_Rune_Wish::OnClickCompose() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__OnClickCompose_Void__Delegate", this);
    Kit::PlayClick();
    if (_showCostItems.size() < kMinChosen) {
        glovepage::Tip(Text("min3"));
        return;
    }
    _tempIds.clear();
    for (const BagItemPtr& item : _showCostItems) _tempIds.push_back(item->PlayerBackpackID);
    CServicesGlove::SendQuantaoSynThetize(_tempIds);
}

// The data's bag runes must already be up to date when this runs, because InitBagData copies them
// at once. The choices are cleared before the redraw so that no cell keeps a spent rune, and the
// extra cost is counted again on the way.
void Glove_Rune_Wish::ComposeFinish() {
    CORV_HOTFIX_HOOK(void, "__Glove_Rune_Wish__ComposeFinish_Void__Delegate", this);
    _showCostItems.clear();
    _showResItems.clear();
    UpdateUpCost();
    UpdateDownRes();
    InitBagData();
    if (Parent) Parent->UpdateBagItems(&_showBagItems);
}
