/*
 * Maps the template's cells to equipment slots and draws the worn pieces, the bag, the score, the
 * attribute sums and the chosen suit from the shared bag packs and the config tables.
 * InitGameObject has to run first, because it builds the slot maps that ShowPad, OnPutOnEquipment
 * and SetItemRed look up. The suit-list methods hand the page itself to SuitListSteps, which works
 * on its fields, with _curnSuitId as the chosen suit. The three attribute blocks share two text
 * buffers and a few sum maps, so they are cleared and filled strictly one after another.
 */
#include "features/holysuit/panel/ShengZhuang.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/TableReader.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/equip/BuildEquipLeftRed.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/TempProArr.h"
#include "features/fashion/CServicesFashion.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/ShengZhuangStrengthen.h"
#include "features/holysuit/panel/SuitPageSteps.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "features/holysuit/panel/SzToggleContainer.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "uikit/UITweener.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;

// The template refers to fields and button handlers by these strings, so a string changed here has
// to change in the template too.
CORV_TYPE(ShengZhuang, PageBase, Field("MainEquip", &ShengZhuang::MainEquip), Field("EquipShow", &ShengZhuang::EquipShow),
          Field("Strengthen", &ShengZhuang::Strengthen), Field("HelpObj", &ShengZhuang::HelpObj),
          Field("StrengthenRedObj", &ShengZhuang::StrengthenRedObj),
          Field("TaoZhuangRedObj", &ShengZhuang::TaoZhuangRedObj), Field("ZhanHunRedObj", &ShengZhuang::ZhanHunRedObj),
          Field("BagItemsTs", &ShengZhuang::BagItemsTs), Field("TempItem", &ShengZhuang::TempItem),
          Field("LeftEquip", &ShengZhuang::LeftEquip), Field("CentreEquip", &ShengZhuang::CentreEquip),
          Field("RightEquip", &ShengZhuang::RightEquip), Field("ZhanLiLab", &ShengZhuang::ZhanLiLab),
          Field("LeftShowEquip", &ShengZhuang::LeftShowEquip), Field("CentreShowEquip", &ShengZhuang::CentreShowEquip),
          Field("RightShowEquip", &ShengZhuang::RightShowEquip),
          Field("LeftToggleFather", &ShengZhuang::LeftToggleFather), Field("Container", &ShengZhuang::Container),
          Field("ShowSuitProTab", &ShengZhuang::ShowSuitProTab), Field("SuitProRows", &ShengZhuang::SuitProRows),
          Field("ShengHunObj", &ShengZhuang::ShengHunObj), Field("ShengHunBag", &ShengZhuang::ShengHunBag),
          Field("ShengHunState", &ShengZhuang::ShengHunState), Field("TextDes", &ShengZhuang::TextDes),
          Field("AllProTip", &ShengZhuang::AllProTip), Field("CloseAllProBg", &ShengZhuang::CloseAllProBg),
          Field("ProListParent", &ShengZhuang::ProListParent), Field("TempProItem", &ShengZhuang::TempProItem),
          Method("OnOpenSuitList", &ShengZhuang::OnOpenSuitList), Method("OnCloseSuitList", &ShengZhuang::OnCloseSuitList),
          Method("OnClickOpenStrengthen", &ShengZhuang::OnClickOpenStrengthen),
          Method("OnCloseStrengthen", &ShengZhuang::OnCloseStrengthen),
          Method("OnClickSortBag", &ShengZhuang::OnClickSortBag), Method("OnClickGetSuit", &ShengZhuang::OnClickGetSuit),
          Method("OnClickOpenFashion", &ShengZhuang::OnClickOpenFashion),
          Method("OnClickUpgrade", &ShengZhuang::OnClickUpgrade),
          Method("OnClickOpenAllProTip", &ShengZhuang::OnClickOpenAllProTip), Method("OnClose", &ShengZhuang::OnClose),
          Method("LeftItemToggleChanged", &ShengZhuang::LeftItemToggleChanged));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Goes to those shared suit-list steps that depend on the kind of suit; the suit type in the
// middle decides which suits this page deals with.
constexpr SuitListKind kSuitList{"holy-suit page", Pad_ShengZhuangData::SHENGZHUANG_SUIT_TYPE, true};

void ClickSound() { SuitListSteps::ClickSound(); }

void ButtonSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("onbuttonclick");
}

// A part the template left unset is skipped, so callers can switch optional objects without
// testing them first.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Looked up again at each use instead of being kept, and null when the data is not there; callers
// in this page fall back to 0, false or an empty list.
Pad_ShengZhuangData* SuitData() { return PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData"); }

const T_base_item* Row(const BagItemPtr& item) { return item ? item->ItemConfig : nullptr; }

// The slot comes from the item's sub type, not from its key in the worn pack. A missing row gives
// 0, which is not one of the slots 40 to 49 that have a picture.
int32_t SlotOf(const T_base_item* row) { return row ? EquipConst::GetSuitEquipSvrPosBySubType(row->SUB_TYPE) : 0; }

// Null both when the suit table is not loaded and when the id has no row, so callers need a single
// test.
const T_base_suit* Suit(int32_t suitId) {
    const auto* suits = LoadConfigManager::SuitContainer;
    return suits ? suits->dict.Get(suitId) : nullptr;
}

// The property table is not keyed by a plain int; DecKey turns the attribute id into its key type.
// Null covers a missing table as well as a missing row.
const T_base_fighter_property* Prop(int32_t att) {
    const auto* props = LoadConfigManager::FighterPropertyContainer;
    return props ? props->dict.Get(config::DecKey(att)) : nullptr;
}

// The cells on objects that are themselves active (the view above them may still be hidden).
std::vector<engine::Ref<GuiBagItem>> ActiveCells(const engine::Ref<engine::GameObject>& group) {
    if (!group) return {};
    // The search has to take in inactive objects, or a hidden view would yield no cells at all.
    // The filter below then drops the cells that are switched off themselves, so that index i in
    // the result can be paired with entry i of a slot layout.
    std::vector<engine::Ref<GuiBagItem>> out = group->GetComponentsInChildren<GuiBagItem>(true);
    std::erase_if(out, [](const engine::Ref<GuiBagItem>& c) { return !c || !c->gameObject()->activeSelf(); });
    return out;
}

// Tenths as a decimal with one place at most and no trailing zero: 50 gives "5", 125 "12.5".
std::string TenthsText(int32_t tenths) {
    // Widened to 64 bits before the sign is dropped, as negating the smallest 32-bit value would
    // overflow. The sign is written separately because the whole part can be 0: -5 gives whole 0
    // and part 5, so "-0.5".
    const int64_t t = tenths;
    const int64_t whole = (t < 0 ? -t : t) / 10, part = (t < 0 ? -t : t) % 10;
    std::string s = (t < 0 ? "-" : "") + std::to_string(whole);
    if (part != 0) s += "." + std::to_string(part);
    return s;
}

}  // namespace

int32_t ShengZhuang::getChangPos(int32_t pos) {
    // Slots 40 to 49 are the ones this page knows. The numbers follow no formula, so a new slot
    // needs its own case here or it gets the picture "pos_0".
    CORV_HOTFIX_HOOK(int32_t, "__ShengZhuang__getChangPos_Int32_Int32__Delegate", nullptr, pos);
    switch (pos) {
        case 40: return 1;
        case 41: return 17;
        case 42: return 2;
        case 43: return 4;
        case 44: return 5;
        case 45: return 11;
        case 46: return 9;
        case 47: return 13;
        case 48: return 14;
        case 49: return 3;
        default: return 0;
    }
}

int32_t ShengZhuang::GrowCells(int32_t d) {
    CORV_HOTFIX_HOOK(int32_t, "__ShengZhuang__GrowCells_Int32_Int32__Delegate", nullptr, d);
    // Rounds to the page's own row length, so that the bag grid grows by full rows and does not
    // end in a ragged one.
    return SuitPageSteps::GrowCells(d, kRowCells);
}

// ---- building ----

void ShengZhuang::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // The click handlers hold a Ref instead of a bare this and test it at each click, so a click
    // does nothing once the Ref is empty.
    engine::Ref<ShengZhuang> self(this);
    if (HelpObj) UIEventListener::Get(HelpObj)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickHelp();
    };
    if (CloseAllProBg) UIEventListener::Get(CloseAllProBg)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnCloseAllProTip();
    };
    // The enum values double as indexes into the flag array in CheckThisRedPoint, so a new entry
    // here needs a flag at the same position there.
    _redObjs = {{ForgeEnum::Strengthen, StrengthenRedObj},
                {ForgeEnum::TaoZhuang, TaoZhuangRedObj},
                {ForgeEnum::ZhanHun, ZhanHunRedObj}};
    // Cleared before InitEquipItem, which skips slots that are already in the map; otherwise a
    // second build would keep the old cells.
    _equipBagitems.Clear();
    InitEquipItem();
    InitSuitData();
}

void ShengZhuang::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__InitLanguage_Void__Delegate", this);
    // The label's place in the template list is its text key: the third label reads "txtDes_2". An
    // unset label still uses up its number, so reordering the list changes the texts.
    for (size_t i = 0; i < TextDes.size(); ++i)
        if (TextDes[i]) TextDes[i]->SetText(Text("ShengZhuang", "txtDes_" + std::to_string(i)));
}

void ShengZhuang::EmptySlot(GuiBagItem& cell, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__EmptySlot_GuiBagItem_Int32_Void__Delegate", this, &cell, pos);
    // Used for worn slots as well as for the suit list's cells. The item is taken out first, then
    // the slot's own picture is set: slot 43 maps to 4 and shows "pos_4".
    cell.SetValue(GuiBagItem::Value{}, false);
    cell.SetBg("pos_" + std::to_string(getChangPos(pos)), std::string());
}

void ShengZhuang::InitEquipItem() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__InitEquipItem_Void__Delegate", this);
    // The cell lists are gathered once and kept; a list is searched for again only while it is
    // still empty.
    if (leftEqps.empty()) leftEqps = ActiveCells(LeftEquip);
    if (centreEqps.empty()) centreEqps = ActiveCells(CentreEquip);
    if (rightEqps.empty()) rightEqps = ActiveCells(RightEquip);
    auto map = [this](const engine::Ref<engine::GameObject>& group, const std::vector<engine::Ref<GuiBagItem>>& cells,
                      const auto& layout) {
        // Cell i of a group belongs to slot layout[i]. The shorter of the two ends the loop, so
        // surplus cells stay unmapped and surplus slots get no cell.
        for (size_t i = 0; i < cells.size() && i < layout.size(); ++i) {
            const int32_t pos = layout[i];
            // The first cell mapped to a slot wins; a slot named a second time is passed over.
            if (_equipBagitems.Find(pos)) continue;
            // The star bar is the first child of the slot's object under its group.
            engine::Ref<UISprite> star;
            if (group && int(i) < group->transform()->childCount()) {
                engine::Ref<engine::Transform> slot = group->transform()->GetChild(int(i));
                if (slot && slot->childCount() > 0) star = slot->GetChild(0)->gameObject()->GetComponent<UISprite>();
            }
            // Stored even when no star sprite was found; SetStar tests for the empty Ref and then
            // leaves the slot without a bar.
            _equipBagitemsStar.TryAdd(pos, star);
            _equipBagitems.TryAdd(pos, cells[i]);
        }
    };
    map(LeftEquip, leftEqps, Pad_ShengZhuangData::LeftEqpsPos);
    map(CentreEquip, centreEqps, Pad_ShengZhuangData::CnterEqpsPos);
    map(RightEquip, rightEqps, Pad_ShengZhuangData::RightEqpsPos);
    // Every mapped slot starts out empty: slot picture, star bar at height 0 and a click that
    // opens the dialog for this slot. Drawing a worn piece later replaces all three.
    for (const auto& [pos, cell] : _equipBagitems) {
        if (!cell) continue;
        EmptySlot(*cell, pos);
        SetStar(pos, nullptr);
        const int32_t p = pos;
        cell->SetOnClickAction([p](GuiBagItem&) { SuitPageSteps::EmptySlotDialog(p); }, true);
    }
}

void ShengZhuang::SetStar(int32_t pos, const BagItemPtr& eqp) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetStar_Int32_BagItem_Void__Delegate", this, pos, eqp);
    // Two tests, because the slot may be missing from the map or may be mapped without a star
    // sprite.
    const engine::Ref<UISprite>* star = _equipBagitemsStar.Find(pos);
    if (!star || !*star) return;
    // The stars belong to the suit, not to the piece, so the way leads from the item's row through
    // SUIT_ID to the suit row. With a height of 20 per star, a suit with 3 stars gives a bar of
    // 60; a null item, or one without a suit row, gives 0 and hides the bar.
    const T_base_item* row = Row(eqp);
    const T_base_suit* suit = row ? Suit(row->SUIT_ID) : nullptr;
    (*star)->SetHeight(suit ? kStarHeight * suit->STARS : 0);
}

// ---- main view ----

void ShengZhuang::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__ShowPad_Boolean_Void__Delegate", this, isShow);
    ShowPage(isShow);
    // Hiding needs no redraw. On showing, the bag and the worn slots are both drawn afresh, since
    // either may have changed while the page was hidden.
    if (!isShow) return;
    UpdateBagItems();
    UpdateEquipMentData();
}

engine::Ref<GuiBagItem> ShengZhuang::CreateItem(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__ShengZhuang__CreateItem_Transform_GuiBagItem__Delegate", this, parent);
    // An empty Ref tells the caller that no cell was made; the log names the cause, as the grid
    // would otherwise just stay short.
    if (!TempItem || !parent) {
        engine::LogError("holy-suit page: no bag cell template or grid, no cell made");
        return {};
    }
    engine::Ref<engine::GameObject> go = engine::Instantiate(TempItem, parent);
    if (!go) return {};
    // Position and scale are reset so that the new cell does not carry over the template's own;
    // the grid places it when UpdateBagItems asks for a new layout.
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalScale(engine::Vector3::one());
    return go->GetComponent<GuiBagItem>();
}

void ShengZhuang::UpdateBagItems() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__UpdateBagItems_Void__Delegate", this);
    // Fetched before the grid is tested, so _bagItems is current even on a page without a grid.
    _bagItems = SuitPageSteps::RankedBag(BagPacks::Instance().SuitBagItemPackIndexs);
    if (!BagItemsTs) return;
    std::vector<engine::Ref<GuiBagItem>> cells;
    // Taken in child order, so the n-th cell on screen belongs to the n-th ranked item. The list
    // is rebuilt on each call because earlier calls may have added cells.
    for (int i = 0; i < BagItemsTs->childCount(); ++i)
        cells.push_back(BagItemsTs->GetChild(i)->gameObject()->GetComponent<GuiBagItem>());
    // FillBag gets the three things it cannot do on its own as callbacks: make a cell under this
    // grid, put an item into a cell, and empty a cell. The pair of numbers holds the row length
    // and the index from which empty cells may hide.
    SuitPageSteps::FillBag(
        *this, cells, _bagItems, {kRowCells, kShownCells}, [this] { return CreateItem(BagItemsTs); },
        [](GuiBagItem& cell, const BagItemPtr& item) { cell.SetValue(GuiBagItem::Value(item), false); },
        [](GuiBagItem& cell) { cell.SetValue(GuiBagItem::Value{}, false); });
    // Asked for last, after cells may have been added or hidden, so that the layout counts the
    // final set.
    if (engine::Ref<UIGrid> grid = BagItemsTs->gameObject()->GetComponent<UIGrid>()) grid->SetRepositionNow(true);
}

void ShengZhuang::UpdateEquipMentData() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__UpdateEquipMentData_Void__Delegate", this);
    const BagPacks::EquipPack& worn = BagPacks::Instance().SuitEquipmentPackIndexs;
    // Walks the slots and looks for the piece that fits each, comparing the slot derived from the
    // item's sub type. Entries without an item are passed over.
    for (const auto& [pos, cell] : _equipBagitems) {
        if (!cell) continue;
        for (const auto& [bagId, eqp] : worn) {
            if (!eqp || SlotOf(eqp->ItemConfig) != pos) continue;
            cell->SetValue(GuiBagItem::Value(BagItemPtr(eqp)), false);
            // Removes the empty-slot dialog that InitEquipItem installed, which must not open on a
            // slot that now holds a piece.
            cell->SetOnClickAction(nullptr, true);
            SetStar(pos, eqp);
        }
    }
    // The score covers all worn pieces, so it is written once after the loop instead of per slot.
    SetComptData();
}

void ShengZhuang::OnPutOnEquipment(const BagItemPtr& eqp, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnPutOnEquipment_BagItem_Int32_Void__Delegate", this, eqp, pos);
    // Draws a single slot without walking the worn pack. If pos has no cell, the score and the bag
    // below are still refreshed.
    if (const engine::Ref<GuiBagItem>* found = _equipBagitems.Find(pos); found && *found) {
        (*found)->SetValue(GuiBagItem::Value(eqp), false);
        (*found)->SetOnClickAction(nullptr, true);
        (*found)->SetBnd(false, false);
        SetStar(pos, eqp);
    }
    SetComptData();
    // Putting a piece on changes the bag too, so the grid is ranked and filled again.
    UpdateBagItems();
}

void ShengZhuang::OnClickItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickItem_GuiBagItem_Void__Delegate", this, &gbi);
    // The worn slots are passed along with the clicked bag cell, so the shared step can relate the
    // two.
    SuitPageSteps::OnClickItem(_equipBagitems, gbi);
}

void ShengZhuang::OnClickSortBag() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickSortBag_Void__Delegate", this);
    SortBag();
}

void ShengZhuang::SortBag() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SortBag_Void__Delegate", this);
    ButtonSound();
    // Sends the request and redraws nothing; the grid keeps its old order until UpdateBagItems
    // runs again.
    CServicesBackPack::SendTidyBackPack(BagPacks::BAG_LOCATION_SUIT);
}

void ShengZhuang::OnClickGetSuit() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickGetSuit_Void__Delegate", this);
    ButtonSound();
    // The dispatcher is installed from outside and may not be set yet, hence the test before the
    // call.
    if (PadHost::Linkfun)
        PadHost::Linkfun("openui_pvp_3", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else
        engine::LogError("holy-suit page: no link dispatcher, get-suits link not run");
}

void ShengZhuang::OnClickOpenFashion() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickOpenFashion_Void__Delegate", this);
    SuitPageSteps::OpenFashionLink(kFashionLink, "holy-suit page");
}

void ShengZhuang::OnClickUpgrade() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickUpgrade_Void__Delegate", this);
}

void ShengZhuang::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickHelp_Object_Void__Delegate", this);
    // Read at each click, not once at build time, and kept in a member of the page.
    helpTip = Text("helptips", "shengZhuangHelp");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, false, engine::Vector3::zero());
    ClickSound();
}

void ShengZhuang::OnClose() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClose_Void__Delegate", this);
    ShowPad(false);
}

// ---- strengthen view ----

void ShengZhuang::OnClickOpenStrengthen() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickOpenStrengthen_Void__Delegate", this);
    // With nothing worn there is nothing to strengthen: a message appears and the main view stays
    // open. Otherwise the main view is hidden before the strengthen view is shown, so the two do
    // not overlap.
    if (BagPacks::Instance().SuitEquipmentPackIndexs.Count() == 0) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(Text("ShengZhuangStrengthen", "noequiptips"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                    UIToolTipManager::TYPE_NONE, 0);
    } else {
        SetActive(MainEquip, false);
        if (Strengthen) Strengthen->ShowPad(true);
    }
    ClickSound();
}

void ShengZhuang::OnCloseStrengthen() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnCloseStrengthen_Void__Delegate", this);
    // Mirrors OnClickOpenStrengthen: the strengthen view goes away first, then the main view
    // returns.
    if (Strengthen) Strengthen->ShowPad(false);
    SetActive(MainEquip, true);
    ClickSound();
}

void ShengZhuang::OpenStrengthen(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OpenStrengthen_Int32_Void__Delegate", this, pos);
    // The view is opened before a slot is chosen in it, so the choice acts on a view that is
    // already showing.
    OnClickOpenStrengthen();
    if (Strengthen) Strengthen->SelectEquip(pos);
}

void ShengZhuang::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__RefreshGoldAndItem_Void__Delegate", this);
    // Tests the whole hierarchy, so the refresh is also skipped when the strengthen view is
    // switched on but something above it is hidden.
    if (Strengthen && Strengthen->gameObject()->activeInHierarchy()) Strengthen->RefreshGoldAndItem();
}

// ---- suit list ----

void ShengZhuang::InitSuitData() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__InitSuitData_Void__Delegate", this);
    SuitListSteps::InitSuitData(*this, kSuitList);
}

void ShengZhuang::crateContainer(int32_t type, const std::vector<const T_base_suit*>& rows) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__crateContainer_Int32_List_Void__Delegate", this, type, rows);
    SuitListSteps::crateContainer(*this, kSuitList, type, rows);
}

void ShengZhuang::InitShowEquipItem() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__InitShowEquipItem_Void__Delegate", this);
    // Gathered once, like the worn cells, but into separate lists and a separate map, so drawing a
    // suit's pieces never touches the worn slots.
    if (showLeftEqps.empty()) showLeftEqps = ActiveCells(LeftShowEquip);
    if (showCentreEqps.empty()) showCentreEqps = ActiveCells(CentreShowEquip);
    if (showRightEqps.empty()) showRightEqps = ActiveCells(RightShowEquip);
    // Uses the same three slot layouts as the worn groups, so a piece appears at the same place in
    // both views.
    SuitListSteps::MapCells(_showBagitems, showLeftEqps, Pad_ShengZhuangData::LeftEqpsPos);
    SuitListSteps::MapCells(_showBagitems, showCentreEqps, Pad_ShengZhuangData::CnterEqpsPos);
    SuitListSteps::MapCells(_showBagitems, showRightEqps, Pad_ShengZhuangData::RightEqpsPos);
    for (const auto& [pos, cell] : _showBagitems)
        if (cell) EmptySlot(*cell, pos);
}

void ShengZhuang::OnOpenSuitList() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnOpenSuitList_Void__Delegate", this);
    SuitListSteps::OnOpenSuitList(*this);
}

void ShengZhuang::OnCloseSuitList() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnCloseSuitList_Void__Delegate", this);
    SuitListSteps::OnCloseSuitList(*this);
}

void ShengZhuang::SetSelectFirstSuit() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetSelectFirstSuit_Void__Delegate", this);
    SuitListSteps::SetSelectFirstSuit(*this, kSuitList);
}

void ShengZhuang::LeftOptionValueChanged(engine::Ref<SzToggleContainer> toggle, engine::Ref<UITweener> tw) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__LeftOptionValueChanged_SzToggleContainer_TweenScale_Void__Delegate", this,
                     toggle, tw);
    SuitListSteps::LeftOptionValueChanged(*this, kSuitList, toggle, tw);
}

void ShengZhuang::OnClickLeft(engine::Ref<SzToggleContainer> toggle, engine::Ref<UITweener> tw) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickLeft_SzToggleContainer_TweenScale_Void__Delegate", this, toggle, tw);
    SuitListSteps::OnClickLeft(toggle, tw);
}

void ShengZhuang::LeftItemToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__LeftItemToggleChanged_Void__Delegate", this);
    SuitListSteps::LeftItemToggleChanged(*this, kSuitList);
}

void ShengZhuang::SetCurnSelectToggle(engine::Ref<UIToggle> toggle) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetCurnSelectToggle_UIToggle_Void__Delegate", this, toggle);
    SuitListSteps::SetCurnSelectToggle(*this, toggle);
}

void ShengZhuang::SetFirstSuit(engine::Ref<UIToggle> toggle) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetFirstSuit_UIToggle_Void__Delegate", this, toggle);
    SuitListSteps::SetFirstSuit(*this, toggle);
}

void ShengZhuang::UpdateCurnSuitData() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__UpdateCurnSuitData_Void__Delegate", this);
    SuitListSteps::UpdateCurnSuitData(*this);
}

// A found piece only shows its item; a slot the suit has no piece for shows its slot picture.
void ShengZhuang::SetCurnShowEquipData(int32_t suitId) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetCurnShowEquipData_Int32_Void__Delegate", this, suitId);
    // Called with the piece for the slot, or with null where the suit has none. The cell is given
    // an item id, not a bag item, because the suit may not be owned.
    SuitListSteps::ShowPieces(_showBagitems, suitId, [this](GuiBagItem& cell, int32_t pos, const T_base_item* piece) {
        if (piece) {
            cell.SetValue(GuiBagItem::Value(int32_t(piece->ITEM_ID)), false);
            return;
        }
        EmptySlot(cell, pos);
        cell.SetLable(false, "", -1);
    });
}

void ShengZhuang::UpdateFasionState() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__UpdateFasionState_Void__Delegate", this);
    // An unknown suit, such as the initial id 0 if it has no row, leaves the display as it was.
    const T_base_suit* suit = Suit(_curnSuitId);
    if (!suit) return;
    // The cell takes its item before SetFasionState adds the effect and the click action. A
    // SHENG_HUN of 0 hides the whole group.
    if (ShengHunBag) ShengHunBag->SetValue(GuiBagItem::Value(int32_t(suit->SHENG_HUN)), false);
    SetActive(ShengHunObj, suit->SHENG_HUN > 0);
    SetFasionState(_curnSuitId, suit->SHENG_HUN);
}

void ShengZhuang::SetFasionState(int32_t suitId, int32_t fasionId) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetFasionState_Int32_Int32_Void__Delegate", this, suitId, fasionId);
    const Pad_ShengZhuangData* data = SuitData();
    const int32_t state = data ? data->GetFasionState(suitId) : 0;
    // State 1 can still be activated, state 2 counts as earned but has nothing left to send; any
    // other value is treated as not earned.
    const bool earned = state == 1 || state == 2;
    if (ShengHunBag) {
        ShengHunBag->SetEffect(earned ? kFashionEffect : "", std::string(), 0);
        // Only state 1 sends the activation. The other states get a handler that does nothing,
        // which also replaces a sending handler left from a suit shown before.
        if (state == 1)
            ShengHunBag->SetOnClickAction([fasionId](GuiBagItem&) { CServicesFashion::SendFashionActivate(fasionId); },
                                          true);
        else
            ShengHunBag->SetOnClickAction([](GuiBagItem&) {}, true);
    }
    if (ShengHunState) {
        // States outside 1 and 2 are folded into 0, so a state of 7 still reads the existing key
        // "fasionState0". Earned text is green, the rest red.
        ShengHunState->SetText(Text("ShengZhuang", "fasionState" + std::to_string(earned ? state : 0)));
        ShengHunState->SetColor(earned ? engine::Color(40 / 255.0f, 144 / 255.0f, 43 / 255.0f, 1.0f)
                                       : engine::Color(212 / 255.0f, 43 / 255.0f, 9 / 255.0f, 1.0f));
    }
}

// ---- red dots ----

void ShengZhuang::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__CheckThisRedPoint_Void__Delegate", this);
    Pad_ShengZhuangData* data = SuitData();
    // The order must follow ForgeEnum, since the loop below indexes by its value: 0 Strengthen, 1
    // TaoZhuang, 2 ZhanHun. The second flag covers suits in general, the third just the chosen
    // one, so it has to be worked out again when _curnSuitId changes.
    const bool flags[] = {data && data->checkEqpStrengthen, data && data->checkZhanHun,
                          data && data->CheckZhanHunById(_curnSuitId)};
    for (const auto& [key, obj] : _redObjs) SetActive(obj, flags[size_t(key)]);
    SuitListSteps::UpdateRed(_ContainerToggles);
}

void ShengZhuang::SetItemRed(const BuildEquipLeftRed* leftReds, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetItemRed_BuildEquipLeftRed_Int32_Void__Delegate", this, leftReds, pos);
    // Without red-dot data the cell keeps its dot. With data but no entry for this slot, the dot
    // is cleared.
    if (!leftReds) return;
    const engine::Ref<GuiBagItem>* cell = _equipBagitems.Find(pos);
    if (!cell || !*cell) return;
    const auto* red = leftReds->Items.Find(pos);
    (*cell)->ShowRedPoint(red && red->CanRed());
}

// ---- attribute panels ----

void ShengZhuang::SetComptData() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetComptData_Void__Delegate", this);
    if (ZhanLiLab) ZhanLiLab->SetText(Text("common", "Power") + std::to_string(SuitData() ? SuitData()->GetAllEqpScore() : 0));
}

void ShengZhuang::SetCurnShowEquipPro(int32_t suitId) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetCurnShowEquipPro_Int32_Void__Delegate", this, suitId);
    const Pad_ShengZhuangData* data = SuitData();
    // The piece count decides how the bonuses are shown; without page data it counts as 0.
    SuitListSteps::SetCurnShowEquipPro(*this, kSuitList, suitId, data ? data->GetAllSuitNum(suitId) : 0);
    // Works on _curnSuitId, not on the suitId passed in, so the chosen suit must be stored before
    // this method is called.
    UpdateFasionState();
}

void ShengZhuang::OnClickOpenAllProTip() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnClickOpenAllProTip_Void__Delegate", this);
    ButtonSound();
    // The tip is switched on before it is filled, and the table is laid out last, because filling
    // can hide blocks or change their height.
    SetActive(AllProTip, true);
    InitProPanle();
    if (ProListParent) ProListParent->SetRepositionNow(true);
}

void ShengZhuang::OnCloseAllProTip() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__OnCloseAllProTip_Object_Void__Delegate", this);
    SetActive(AllProTip, false);
}

void ShengZhuang::InitProPanle() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__InitProPanle_Void__Delegate", this);
    // The blocks are made and collected once. The flag is set only when the parent exists, so a
    // missing parent is tried again at the next opening.
    if (!_proListMade && ProListParent) {
        _proListMade = true;
        engine::Ref<engine::Transform> parent = ProListParent->transform();
        // Tops the table up to four blocks: with 1 child the loop runs from 1 to 3 and adds three,
        // with 4 or more it adds none.
        if (parent->childCount() <= 3 && TempProItem)
            for (int i = parent->childCount(); i < 4; ++i) {
                engine::Ref<engine::GameObject> go = engine::Instantiate(TempProItem, parent);
                if (go) go->SetActive(true);
            }
        for (int i = 0; i < parent->childCount(); ++i)
            ProList.push_back(parent->GetChild(i)->gameObject()->GetComponent<TempProArr>());
    }
    // Position decides the role: block 0 base, block 1 strengthen, block 2 suit attributes. A
    // child without the component leaves an empty Ref at its index, so the first three are tested
    // one by one.
    if (ProList.size() < 3 || !ProList[0] || !ProList[1] || !ProList[2]) {
        engine::LogError("holy-suit page: fewer than three attribute blocks, nothing filled");
        return;
    }
    SetBasePro(*ProList[0]);
    SetStrengPro(*ProList[1]);
    SetSuitPro(*ProList[2]);
}

namespace {
// Names and numbers are two columns in separate strings, so both need a line break at the same
// places. An empty number still takes its line; two entries give "A\nB" beside "+1\n+2", with no
// break after the last.
void AddLine(std::string& names, std::string& nums, bool more, const std::string& name, const std::string& num) {
    names += name;
    nums += num;
    if (more) {
        names += "\n";
        nums += "\n";
    }
}

void FillBlock(TempProArr& item, const std::string& names, const std::string& nums, const char* titleKey) {
    // Switched on each time, because an earlier filling may have hidden the block when it had
    // nothing to show.
    item.gameObject()->SetActive(true);
    item.SetProData(names, nums);
    item.SetTitle(Text("SuitProTip", titleKey));
}
}  // namespace

void ShengZhuang::SetBasePro(TempProArr& item) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetBasePro_TempProArr_Void__Delegate", this, &item);
    // The map and both buffers survive from the last opening; without clearing, the sums would
    // grow each time the tip is opened.
    ProDic.Clear();
    ProNameBd.clear();
    ProNumBd.clear();
    const BagPacks::EquipPack& worn = BagPacks::Instance().SuitEquipmentPackIndexs;
    if (worn.Count() == 0) {
        item.gameObject()->SetActive(false);
        return;
    }
    for (const auto& [bagId, eqp] : worn) {
        const T_base_item* row = eqp ? eqp->ItemConfig : nullptr;
        if (!row || row->PRO.empty()) continue;
        // The base attributes are the part before the first '|'. Without a '|' the search gives
        // npos and substr takes the whole text.
        const std::string_view base = std::string_view(row->PRO).substr(0, row->PRO.find('|'));
        size_t start = 0;
        // Splits "att,value;att,value". For "1,100;2,50" (length 10) the first entry ends at 5 and
        // start becomes 6; the second ends at 10 and start becomes 11, which stops the loop. The
        // min turns a failed search into the end of the text.
        while (start <= base.size()) {
            const size_t end = std::min(base.find(';', start), base.size());
            const std::string_view entry = base.substr(start, end - start);
            const size_t comma = entry.find(',');
            // An entry without a comma is skipped, such as the empty one after a closing ';'. The
            // same attribute on several pieces adds up in one map entry.
            if (comma != std::string_view::npos)
                ProDic.GetOrAdd(ExtensionMethods::ToInt(std::string(entry.substr(0, comma)))) +=
                    ExtensionMethods::ToInt(std::string(entry.substr(comma + 1)));
            start = end + 1;
        }
    }
    size_t i = 0;
    for (const auto& [att, sum] : ProDic) {
        const T_base_fighter_property* prop = Prop(att);
        // The counter is raised before the comparison, so with 3 attributes it yields true, true,
        // false and the last line gets no break.
        AddLine(ProNameBd, ProNumBd, ++i < ProDic.Count(), Text("AttName", std::to_string(att)),
                prop ? "+" + UIUtility::GetAttStrByData(prop, float(sum), false) : std::string());
    }
    FillBlock(item, ProNameBd, ProNumBd, "BasePro");
}

void ShengZhuang::SaveStrengthenPro(const Com::Message::playerPosInfoMsg& posinfo, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SaveStrengthenPro_playerPosInfoMsg_Int32_Void__Delegate", this, &posinfo,
                     pos);
    Pad_BuildEquipData* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    if (!forge) return;
    // Writes this slot's attributes into member lists that are reused from slot to slot. They must
    // hold this slot alone when the call returns, or the sums below would count an earlier slot
    // again.
    forge->GetCurrnPosStrengthenPro(pos, posinfo.stronglevel(), _curnProList, _curnExternProList, &_curnAddProList);
    // Adds up across slots: the first list goes into the percent sums, the second into the flat
    // sums. The caller has to clear both sums before the first slot.
    for (const auto& [a, v] : _curnProList) _tempPrecentProList.GetOrAdd(a) += v;
    for (const auto& [a, v] : _curnExternProList) _tempValueProList.GetOrAdd(a) += v;
}

void ShengZhuang::SetStrengPro(TempProArr& item) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetStrengPro_TempProArr_Void__Delegate", this, &item);
    ProNameBd.clear();
    ProNumBd.clear();
    _tempValueProList.Clear();
    _tempPrecentProList.Clear();
    Pad_BuildEquipData* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    for (const auto& [bagId, eqp] : BagPacks::Instance().SuitEquipmentPackIndexs) {
        if (!eqp || !eqp->ItemConfig) continue;
        const int32_t pos = SlotOf(eqp->ItemConfig);
        Com::Message::playerPosInfoMsg rec;
        // Without forge data a bare record with just the slot is passed on; SaveStrengthenPro then
        // returns at once, the sums stay empty and the block is hidden.
        if (forge)
            rec = forge->GetPosInfo(pos);
        else
            rec.set_pos(pos);
        SaveStrengthenPro(rec, pos);
    }
    if (_tempValueProList.Count() == 0) {
        item.gameObject()->SetActive(false);
        return;
    }
    size_t i = 0;
    // Lines come from the flat sums; the percent sums are only looked up to extend a line. An
    // attribute marked as a rate is formatted as one. Otherwise a percent sum, if there is one,
    // comes before the flat value, so a flat 120 ends in " +120"; with no percent sum the line is
    // simply "+120".
    for (const auto& [att, v] : _tempValueProList) {
        const T_base_fighter_property* prop = Prop(att);
        std::string num;
        if (!prop) {
            // The line is kept with an empty number, so the two columns stay level.
            engine::LogWarningF("holy-suit page: strengthen attribute {} has no fighter-property row", att);
        } else if (prop->IS_RATE != 0) {
            num = "+" + UIUtility::GetAttStrByData(prop, float(v), false);
        } else if (const int32_t* p = _tempPrecentProList.Find(att)) {
            num = "+" + UIUtility::GetAttStrByData(prop, float(*p), true) + " +" + std::to_string(v);
        } else {
            num = "+" + std::to_string(v);
        }
        AddLine(ProNameBd, ProNumBd, ++i < _tempValueProList.Count(), Text("AttName", std::to_string(att)), num);
    }
    FillBlock(item, ProNameBd, ProNumBd, "StrengPro");
}

void ShengZhuang::SetSuitPro(TempProArr& item) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuang__SetSuitPro_TempProArr_Void__Delegate", this, &item);
    ProNameBd.clear();
    ProNumBd.clear();
    // The sum maps still hold the strengthen totals from SetStrengPro, which uses the same two
    // members.
    _tempValueProList.Clear();
    _tempPrecentProList.Clear();
    Pad_ShengZhuangData::ProSums values, rates;
    // Without page data both sums stay empty, and the block is hidden below.
    if (const Pad_ShengZhuangData* data = SuitData()) data->SaveHaveAllSuitPro(values, rates);
    for (const auto& [a, v] : values) _tempValueProList.GetOrAdd(a) += int32_t(v);
    for (const auto& [a, v] : rates) _tempPrecentProList.GetOrAdd(a) += int32_t(v);
    if (_tempValueProList.Count() == 0 && _tempPrecentProList.Count() == 0) {
        item.gameObject()->SetActive(false);
        return;
    }
    size_t i = 0;
    for (const auto& [att, v] : _tempValueProList) {
        const T_base_fighter_property* prop = Prop(att);
        AddLine(ProNameBd, ProNumBd, ++i < _tempValueProList.Count(), Text("AttName", std::to_string(att)),
                prop ? "+" + UIUtility::GetAttStrByData(prop, float(v), false) : std::string());
    }
    // The last flat line ended without a break, so one is added to both columns before the percent
    // lines begin.
    if (_tempPrecentProList.Count() > 0) {
        ProNameBd += "\n";
        ProNumBd += "\n";
        // Counting starts again, because the last-line test now compares with the size of the
        // percent map.
        i = 0;
        // These sums are in tenths of a percent: 125 becomes "+12.5%" and 50 becomes "+5%".
        for (const auto& [att, v] : _tempPrecentProList)
            AddLine(ProNameBd, ProNumBd, ++i < _tempPrecentProList.Count(), Text("AttName", std::to_string(att)),
                    "+" + TenthsText(v) + "%");
    }
    FillBlock(item, ProNameBd, ProNumBd, "SuitPro");
}
