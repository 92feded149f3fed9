/*
 * Runs the bag screen: it gathers the grid cells, filters and sorts the items held by BagPacks,
 * and routes taps on cells to a tooltip, a move into the storehouse or the box for opening more
 * cells. InitGameObject must run before InitLanguage and InitUiEvents, which walk the tab map it
 * builds. ShowPage and a tab change both end in RefreshAllItem, which rebuilds baglist and redraws
 * the cells. While scrolling, OnUpdateItem fills cells from that same baglist and records each
 * cell's row in bagIndexDic, which the next SetBagItems reads so that a redraw keeps the scroll
 * position.
 */
#include "features/bag/BagPage.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bag_open.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/bag/UIToolWareHouse.h"
#include "features/bag/template_bag_sale_item.h"
#include "features/equip/EquipConst.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/MultiRowWrapContent.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

// Each string is the name under which a member is registered, so renaming a member here does not
// rename its key. The static_cast spells out the no-argument signature of OnClickSaleType, which
// keeps the member pointer unambiguous if the name is overloaded.
CORV_TYPE(BagPage, PageBase, Field("Toggles", &BagPage::Toggles), Field("ComptTitle", &BagPage::ComptTitle),
          Field("LeftEquipPage", &BagPage::LeftEquipPage), Field("LeftStoreHousePage", &BagPage::LeftStoreHousePage),
          Field("LeftSalePage", &BagPage::LeftSalePage), Field("LeftBg", &BagPage::LeftBg),
          Field("BagitemParent", &BagPage::BagitemParent), Field("StorehouseBtn", &BagPage::StorehouseBtn),
          Field("OpenSaleBtn", &BagPage::OpenSaleBtn), Field("LeftRefreshBtn", &BagPage::LeftRefreshBtn),
          Field("RightRefreshBtn", &BagPage::RightRefreshBtn), Field("OnKeyTakeOutBtn", &BagPage::OnKeyTakeOutBtn),
          Field("SaleBtn", &BagPage::SaleBtn), Field("AutoPutButton", &BagPage::AutoPutButton),
          Field("CloseQualPanel", &BagPage::CloseQualPanel), Field("BagLeftCountLabel", &BagPage::BagLeftCountLabel),
          Field("LeftRefreshLabel", &BagPage::LeftRefreshLabel), Field("RightRefreshLabel", &BagPage::RightRefreshLabel),
          Field("RoleCombptLabel", &BagPage::RoleCombptLabel), Field("_wrapScript", &BagPage::_wrapScript),
          Field("QualObj", &BagPage::QualObj), Field("LeftEquipParent", &BagPage::LeftEquipParent),
          Field("BottomEquipParent", &BagPage::BottomEquipParent), Field("RightEquipParent", &BagPage::RightEquipParent),
          Field("TailActivePanel", &BagPage::TailActivePanel), Field("TailMask", &BagPage::TailMask),
          Field("TailActiveCost", &BagPage::TailActiveCost), Field("TailActiveTitle", &BagPage::TailActiveTitle),
          Field("TailActiveDes", &BagPage::TailActiveDes), Field("TailActiveBtnLab1", &BagPage::TailActiveBtnLab1),
          Field("TailActiveBtnLab2", &BagPage::TailActiveBtnLab2), Field("TailActiveLeftBtn", &BagPage::TailActiveLeftBtn),
          Field("TailActiveRightBtn", &BagPage::TailActiveRightBtn), Field("TailMaskBtn", &BagPage::TailMaskBtn),
          Field("LeftTitleLabel", &BagPage::LeftTitleLabel), Field("LeftCountLabel", &BagPage::LeftCountLabel),
          Field("emptybg", &BagPage::emptybg), Field("StoreHouseList", &BagPage::StoreHouseList),
          Field("QualTogs", &BagPage::QualTogs), Field("toggle_equip", &BagPage::toggle_equip),
          Field("toggle_diamond", &BagPage::toggle_diamond), Field("toggle_book", &BagPage::toggle_book),
          Field("toggle_other", &BagPage::toggle_other), Field("toggle_equip_bg", &BagPage::toggle_equip_bg),
          Field("toggle_diamond_bg", &BagPage::toggle_diamond_bg), Field("toggle_book_bg", &BagPage::toggle_book_bg),
          Field("toggle_other_bg", &BagPage::toggle_other_bg), Field("empty_text", &BagPage::empty_text), Field("sale_Item", &BagPage::sale_Item),
          Field("saleParent", &BagPage::saleParent), Field("saleprice", &BagPage::saleprice),
          Field("iconType", &BagPage::iconType), Field("tipsbg", &BagPage::tipsbg),
          Field("tips_text", &BagPage::tips_text), Field("LuckyWareBtn", &BagPage::LuckyWareBtn),
          Field("LuckyWareHouse", &BagPage::LuckyWareHouse),
          engine::Method("OnClickSaleType", static_cast<void (BagPage::*)()>(&BagPage::OnClickSaleType)),
          engine::Method("CheckSaleCheckValue", &BagPage::CheckSaleCheckValue));

namespace {

using Tog = BagPage::MaterialTogEnum;

// Ties a filter value to its toggle. InitGameObject pairs rows with toggles by position, while
// ItemTypeTogValueChange finds the row again by object name, so both have to agree with the page
// layout.
struct TypeTab {
    Tog tog;
    std::string_view name;     // toggle object name
    std::string_view caption;  // key of group "character"
};
// The row order must follow the order of Toggles: Toggles[0] becomes All_ITEM_TYPE, Toggles[1]
// EQUIP_TYPE and so on. Toggles beyond the fourth are ignored.
constexpr TypeTab kTypeTabs[] = {
    {Tog::All_ITEM_TYPE, "AllTog", "whole"},
    {Tog::EQUIP_TYPE, "Equip", "equipment"},
    {Tog::MATERIAL_TYPE, "Material", "Material"},
    {Tog::OTHER_MATERIAL_TYPE, "Other", "Other"},
};

// A cell counts as filled only when its item also has an ItemConfig. The callers read fields such
// as TYPE and SUB_TYPE through that pointer, so an item without a config is treated like an empty
// cell.
bool HasRow(const GuiBagItem& cell) { return cell.bagItem() && cell.bagItem()->ItemConfig; }

// A panel that is switched on but sits under a hidden parent counts as not shown, so tap handling
// does not follow a panel the player cannot see.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf() && go->activeInHierarchy(); }

void SetLabel(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The caption label of a button: its first label child.
void SetButtonCaption(const engine::Ref<UIButton>& btn, const std::string& text) {
    if (!btn) return;
    // The page builds its texts while still hidden: inactive labels count.
    if (auto lab = btn->gameObject()->GetComponentInChildren<UILabel>(true)) lab->SetText(text);
}

// PlayUISound is a replaceable slot; while nothing is assigned to it, clicks are simply silent.
void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void NamedSound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

bool TypeIn(const std::vector<int32_t>& list, int32_t type) { return std::find(list.begin(), list.end(), type) != list.end(); }

// Stamps the whole pack, not just the items with a visible cell. OnEnable marks the items as Bag
// and OnDisable puts them back to None, so the two calls have to stay paired.
void SetPlaces(PositionType place) {
    for (auto& [id, item] : BagPacks::Instance().BagItemPackIndexs)
        if (item) item->posType = place;
}

}  // namespace

BagPage::BagPage() = default;

// Every list is cleared before it is filled, so a second call rebuilds the page's references
// instead of doubling them.
void BagPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__BagPage__InitGameObject_Void__Delegate", this);
    _itemTypeToggles.clear();
    // The loop stops at the shorter of the two lists, and an unset toggle gets no map entry, so
    // later code has to look tabs up rather than assume all four exist.
    for (size_t i = 0; i < std::size(kTypeTabs) && i < Toggles.size(); ++i)
        if (Toggles[i]) _itemTypeToggles[kTypeTabs[i].tog] = Toggles[i];
    InitEquipSlots();
    _gbisBagItems.clear();
    // The position in _gbisBagItems follows child order and is later used as the wrap index into
    // bagIndexDic. The two agree only while each child carries a GuiBagItem, since a child without
    // one is skipped and shifts the cells after it.
    if (BagitemParent)
        for (int i = 0; i < BagitemParent->childCount(); ++i)
            if (auto cell = BagitemParent->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) _gbisBagItems.push_back(cell);
    _leftBagItems.clear();
    if (StoreHouseList) {
        engine::Ref<engine::Transform> t = StoreHouseList->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (auto cell = t->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) _leftBagItems.push_back(cell);
    }
}

void BagPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__BagPage__InitLanguage_Void__Delegate", this);
    for (const TypeTab& tab : kTypeTabs) {
        auto it = _itemTypeToggles.find(tab.tog);
        if (it == _itemTypeToggles.end() || !it->second) continue;
        const std::string text = UIUtility::GetBagPadStr(tab.caption);
        engine::Ref<engine::Transform> t = it->second->transform();
        // Up to two children of a tab carry a label of their own, and both get the same caption,
        // so the text stays the same whichever of them is visible.
        for (int c = 0; c < 2 && c < t->childCount(); ++c)
            if (auto lab = t->GetChild(c)->gameObject()->GetComponentInChildren<UILabel>(true)) lab->SetText(text);
    }
    SetButtonCaption(StorehouseBtn, UIUtility::GetBagPadStr("Storehouse"));
    SetButtonCaption(OpenSaleBtn, UIUtility::GetBagPadStr("Sell"));
    SetButtonCaption(OnKeyTakeOutBtn, UIUtility::GetBagPadStr("Takeoutall"));
    auto page = [](std::string_view key) { return common::GameTexts::Language("bagpage", key); };
    SetButtonCaption(SaleBtn, page("sale"));
    SetButtonCaption(AutoPutButton, page("select"));
    SetLabel(LeftRefreshLabel, page("refresh"));
    SetLabel(RightRefreshLabel, page("refresh"));
    SetLabel(TailActiveTitle, page("TailActiveTitle"));
    SetLabel(TailActiveDes, page("TailActiveDes"));
    SetLabel(TailActiveBtnLab1, page("TailActiveBtnLab1"));
    SetLabel(TailActiveBtnLab2, page("TailActiveBtnLab2"));
    // The table holds pointers to the label members, so a label that is not set stays null and
    // SetLabel skips it. Each toggle label shares its key with its _bg partner to keep the pair
    // reading alike.
    const std::pair<const engine::Ref<UILabel>*, const char*> sale[] = {
        {&toggle_equip, "equip"},  {&toggle_equip_bg, "equip"},  {&toggle_diamond, "gem"},  {&toggle_diamond_bg, "gem"},
        {&toggle_book, "Secret"},  {&toggle_book_bg, "Secret"},  {&toggle_other, "others"}, {&toggle_other_bg, "others"},
        {&empty_text, "empty"}};
    for (const auto& [label, key] : sale) SetLabel(*label, page(key));
    // The quality tabs, green to red: each name in its quality's colour.
    constexpr std::string_view kQualColours[] = {UIConst::Font_C13, UIConst::Font_C3, UIConst::Font_C23, UIConst::Font_C18,
                                                 UIConst::Font_C17};
    // Quality numbers start at 2 here: QualTogs[0] asks for the name of quality 2 and QualTogs[4]
    // for quality 6. The colour code goes in front of the name, so it tints the whole label.
    for (size_t i = 0; i < QualTogs.size() && i < std::size(kQualColours); ++i)
        if (QualTogs[i])
            if (auto lab = QualTogs[i]->gameObject()->GetComponentInChildren<UILabel>(true))
                lab->SetText(std::string(kQualColours[i]) + UIUtility::GetQualWhole(int32_t(i) + 2));
}

void BagPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__BagPage__InitUiEvents_Void__Delegate", this);
    // The callbacks hold a reference to the page and test it before use, because a grid or button
    // can still fire once the page object is gone.
    engine::Ref<BagPage> self(this);
    if (_wrapScript)
        _wrapScript->onInitializeItem = [self](engine::Ref<engine::GameObject> go, int wrapIndex, int realIndex) {
            if (self) self->OnUpdateItem(go, wrapIndex, realIndex);
        };
    for (auto& [tog, toggle] : _itemTypeToggles)
        if (toggle) EventDelegate::Set(toggle->onChange, EventDelegate([self] { if (self) self->ItemTypeTogValueChange(); }, this));
    // Binds a button to a member function. Set replaces the handlers already on the button, so
    // binding again does not make one tap act twice. A missing button is passed over, which lets a
    // layout leave some out.
    auto bind = [this](const engine::Ref<UIButton>& btn, void (BagPage::*act)()) {
        if (!btn) return;
        engine::Ref<BagPage> me(this);
        EventDelegate::Set(btn->onClick, EventDelegate([me, act] { if (me) ((*me).*act)(); }, this));
    };
    if (StoreHouseList)
        StoreHouseList->onInitializeItem = [self](engine::Ref<engine::GameObject> go, int wrapIndex, int realIndex) {
            if (self) self->OnUpdateStoreHouseItem(go, wrapIndex, realIndex);
        };
    // Add keeps the handlers already attached to a quality toggle, unlike Set, which is used for
    // the type tabs and the buttons.
    for (const auto& tog : QualTogs)
        if (tog) EventDelegate::Add(tog->onChange, EventDelegate([self] { if (self) self->SelectQualTogValueChange(); }, this));
    // The grid consults onCustomSort only in Custom mode, so both assignments are needed for
    // CustomSort to decide the order of the sale items.
    if (saleParent) {
        saleParent->sorting = UIGrid::Sorting::Custom;
        saleParent->onCustomSort = &BagPage::CustomSort;
    }
    bind(StorehouseBtn, &BagPage::OnClickOpenStorehouse);
    bind(LuckyWareBtn, &BagPage::OnClickOpenLuckyWareHouse);
    bind(OpenSaleBtn, &BagPage::OnClickOpenSale);
    bind(LeftRefreshBtn, &BagPage::OnClickLeftRefresh);
    bind(OnKeyTakeOutBtn, &BagPage::OnClickOneKeyTake);
    bind(SaleBtn, &BagPage::OnClickSale);
    bind(AutoPutButton, &BagPage::OnClickSaleChoseAll);
    bind(RightRefreshBtn, &BagPage::OnClickRightRefresh);
    bind(CloseQualPanel, &BagPage::OnClickSaleCloseSelectPanel);
    bind(TailActiveLeftBtn, &BagPage::OnClickActiveLeftBtn);
    bind(TailActiveRightBtn, &BagPage::OnClickActiveRightBtn);
    bind(TailMaskBtn, &BagPage::OnClickTailMask);
}

// The base class goes first, then the parts that may have changed while the page was off are
// brought up to date. Without character info the combat label keeps its previous text.
void BagPage::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnEnable_Void__Delegate", this);
    PageBase::OnEnable();
    UpdateTailItem();
    UpdateGloveItem();
    UpdateWingItem();
    OnClickSaleCloseSelectPanel();
    if (const RoleInfo* role = PlayerManager::characterInfo)
        SetLabel(RoleCombptLabel, UIUtility::GetHeadWord(role->combpt, "sq"));
    SetPlaces(PositionType::Bag);
}

void BagPage::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnDisable_Void__Delegate", this);
    PageBase::OnDisable();
    SetPlaces(PositionType::None);
}

// Hiding needs nothing beyond the base class. Showing puts the panels back to their default layout
// first, then selects the All tab, and draws the cells last.
void BagPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BagPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    ResetPage();
    // The tab filter _curMaterialTog is not assigned here; it changes in ItemTypeTogValueChange,
    // the handler bound to these toggles.
    for (auto& [tog, toggle] : _itemTypeToggles)
        if (toggle) toggle->Set(tog == Tog::All_ITEM_TYPE, true);
    SetEquipmentBg();
    SetEquipment();
    RefreshAllItem();
}

// Returns to the equipment view. With the storehouse panel off, a tap in OnClickItem opens a
// tooltip instead of moving the item, and with the sale panel off IsSaleSelect marks nothing.
void BagPage::ResetPage() {
    CORV_HOTFIX_HOOK(void, "__BagPage__ResetPage_Void__Delegate", this);
    if (ComptTitle) ComptTitle->SetActive(true);
    if (LeftEquipPage) LeftEquipPage->SetActive(true);
    if (LeftStoreHousePage) LeftStoreHousePage->SetActive(false);
    if (LeftSalePage) LeftSalePage->SetActive(false);
    if (LeftBg) LeftBg->SetActive(false);
}

// The order matters: InitBag may empty every cell, so running it after SetBagItems would wipe the
// items just drawn.
void BagPage::RefreshAllItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__RefreshAllItem_Void__Delegate", this);
    InitBag();
    SetBagItems();
    RefreshCapCount();
}

// Changes the lock and the tap handler together, so a locked cell leads to the unlock box and an
// open one to its item. It has to run on each redraw, because a recycled cell may move from an
// open row to a locked one.
void BagPage::SetCellOpen(GuiBagItem& cell, bool open) {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetCellOpen_GuiBagItem_Boolean_Void__Delegate", this, &cell, open);
    engine::Ref<BagPage> self(this);
    cell.SetLock(!open);
    if (open)
        cell.SetOnClickAction([self](GuiBagItem& g) { if (self) self->OnClickItem(g); }, true);
    else
        cell.SetOnClickAction([self](GuiBagItem& g) { if (self) self->OnClickUnLock(g); }, true);
}

// Does its work only when BagPacks asks for it through needInitBag, and clears that flag at the
// end so later refreshes skip the reset. The lock state set here goes by cell position;
// SetBagItems then sets it again by the row the cell really shows.
void BagPage::InitBag() {
    CORV_HOTFIX_HOOK(void, "__BagPage__InitBag_Void__Delegate", this);
    BagPacks& packs = BagPacks::Instance();
    if (!packs.needInitBag) return;
    const int32_t open = packs.bagOpenCount();
    for (size_t i = 0; i < _gbisBagItems.size(); ++i) {
        if (!_gbisBagItems[i]) continue;
        _gbisBagItems[i]->ResetBagItem(false);
        SetCellOpen(*_gbisBagItems[i], int32_t(i) < open);
    }
    packs.needInitBag = false;
}

// Rebuilds baglist from the pack for the current tab and redraws each cell at the row it stands
// for now.
void BagPage::SetBagItems() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetBagItems_Void__Delegate", this);
    BagPacks& packs = BagPacks::Instance();
    const GameConst* gc = GameServices::GameConst;
    static const std::vector<int32_t> kNone;
    // A null list means no filter, which is the All tab. An empty list means that nothing matches,
    // so a filtered tab shows no items while GameConst is not loaded.
    const std::vector<int32_t>* types = nullptr;
    switch (_curMaterialTog) {
        case Tog::EQUIP_TYPE: types = gc ? &gc->BagEquipTogType() : &kNone; break;
        case Tog::MATERIAL_TYPE: types = gc ? &gc->BagMaterialTogType() : &kNone; break;
        case Tog::OTHER_MATERIAL_TYPE: types = gc ? &gc->BagOtherTogType() : &kNone; break;
        default: break;
    }
    baglist.clear();
    for (const auto& [id, item] : packs.BagItemPackIndexs) {
        if (!item) continue;
        // Under a filter, an item without a config has no type to test and is dropped; the All tab
        // keeps it.
        if (types && (!item->ItemConfig || !TypeIn(*types, item->ItemConfig->TYPE))) continue;
        baglist.push_back(item);
    }
    // The stable sort leaves items with equal RankIndex in the pack's own order, so they do not
    // swap places between refreshes.
    std::stable_sort(baglist.begin(), baglist.end(),
                     [](const BagItemPtr& a, const BagItemPtr& b) { return a->RankIndex < b->RankIndex; });
    const int32_t open = packs.bagOpenCount();
    for (size_t k = 0; k < _gbisBagItems.size(); ++k) {
        GuiBagItem* cell = _gbisBagItems[k].get();
        if (!cell) continue;
        // A cell may have been recycled to another row. If cell 3 was last placed at row 23, the
        // map yields 23 and the cell gets baglist[23]. Until the grid has reported a cell, its own
        // index serves as the row.
        auto it = bagIndexDic.find(int32_t(k));
        const int32_t r = it != bagIndexDic.end() ? it->second : int32_t(k);
        if (r >= 0 && size_t(r) < baglist.size())
            cell->SetBagItemValue(baglist[size_t(r)]);
        else if (HasRow(*cell))
            cell->ResetBagItem(false);
        // The lock depends on the row, not on the cell: with 40 cells open, row 39 is open and row
        // 40 is locked, whichever cell shows them.
        SetCellOpen(*cell, r < open);
    }
}

// Called by the wrapping grid when it assigns a cell to a row. It reads baglist as the last
// SetBagItems left it, so a change in the pack shows up only after a refresh.
void BagPage::OnUpdateItem(engine::Ref<engine::GameObject> go, int wrapIndex, int realIndex) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnUpdateItem_GameObject_Int32_Int32_Void__Delegate", this, go, wrapIndex, realIndex);
    if (!go) return;
    const int r = std::abs(realIndex);
    // The name is more than a label: OnClickUnLock parses it back into a row number, and
    // GetBagItemName returns it to callers.
    go->SetName(std::to_string(r));
    bagIndexDic[wrapIndex] = realIndex;
    engine::Ref<GuiBagItem> cell = go->GetComponent<GuiBagItem>();
    if (!cell) return;
    if (size_t(r) < baglist.size())
        cell->SetBagItemValue(baglist[size_t(r)]);
    else if (HasRow(*cell))
        cell->ResetBagItem(false);
    SetCellOpen(*cell, realIndex < BagPacks::Instance().bagOpenCount());
}

// Counts the whole pack whatever tab is chosen: with 12 entries and 40 open cells the label reads
// 12/40, even if the filter leaves three items on screen.
void BagPage::RefreshCapCount() {
    CORV_HOTFIX_HOOK(void, "__BagPage__RefreshCapCount_Void__Delegate", this);
    const BagPacks& packs = BagPacks::Instance();
    SetLabel(BagLeftCountLabel,
             std::to_string(packs.BagItemPackIndexs.size()) + "/" + std::to_string(packs.bagOpenCount()));
}

void BagPage::ItemTypeTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__BagPage__ItemTypeTogValueChange_Void__Delegate", this);
    // UIToggle::current is the toggle whose event is being delivered. A tab change fires for the
    // toggle going off as well as the one coming on, so the value test keeps the refresh to one
    // per change, and the group test rejects toggles that are not type tabs.
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != kTypeGroup) return;
    const std::string& name = t->gameObject()->name();
    // A name that matches no row leaves the previous filter in force.
    for (const TypeTab& tab : kTypeTabs)
        if (name == tab.name) _curMaterialTog = tab.tog;
    RefreshAllItem();
    OnClickSaleCloseSelectPanel();
    // Back to the grid's start. Its scroll view sits on the clipping panel that holds the grid.
    // The wrapping grid's cells stand only for the rows in view, so their bounds name no start (a
    // drag amount of 0 would align the first row in view): the start is the clip offset the grid
    // opened with, 0; the cells wrap back to the first rows as the clip moves.
    if (BagitemParent)
        if (auto scroll = BagitemParent->gameObject()->GetComponentInParent<UIScrollView>())
            if (auto panel = scroll->panel()) {
                // MoveRelative shifts the content and takes the same amount off the clip offset,
                // so passing the offset itself brings it to zero: at y = -300 the move is -300,
                // and -300 - (-300) = 0.
                const engine::Vector2 offset = panel->clipOffset();
                scroll->MoveRelative(engine::Vector3(offset.x, offset.y, 0));
            }
    ClickSound();
}

// Only sends the tidy request; no cell is moved here, and the order on screen still comes from
// RankIndex at the next SetBagItems.
void BagPage::SortBag() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SortBag_Void__Delegate", this);
    CServicesBackPack::SendTidyBackPack(1);
}

void BagPage::OnClickRightRefresh() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickRightRefresh_Void__Delegate", this);
    SortBag();
    NamedSound("getprops");
}

void BagPage::OnClickLeftRefresh() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickLeftRefresh_Void__Delegate", this);
    SortStoreHouse();
    NamedSound("getprops");
}

// An empty cell ignores the tap. With the storehouse panel visible the item is moved there;
// otherwise a tooltip opens, as a comparison if something is worn in the matching slot.
void BagPage::OnClickItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickItem_GuiBagItem_Void__Delegate", this, &gbi);
    const BagItemPtr& item = gbi.bagItem();
    if (Shown(LeftStoreHousePage) && HasRow(gbi)) {
        MoveItemToStore(item->PlayerBackpackID);
        return;
    }
    if (!HasRow(gbi)) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The slot is found in two steps, from SUB_TYPE to the server's position and from there to the
    // page's slot number, which is the key of _equipBagitems.
    const int slot = EquipConst::GetEquipPosBySvrPos(EquipConst::GetEquipSvrPosBySubType(item->ItemConfig->SUB_TYPE));
    if (auto it = _equipBagitems.find(slot); it != _equipBagitems.end() && it->second && HasRow(*it->second)) {
        tips->ShowTip(item, it->second->bagItem());
        return;
    }
    tips->ShowPad(true, item, true);
}

void BagPage::OnClickUnLock(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickUnLock_GuiBagItem_Void__Delegate", this, &gbi);
    // The grid names each cell with its real index; a cell named by no number is no cell to open.
    const std::string& name = gbi.gameObject()->name();
    int r = 0;
    // The end check demands that the whole name is a number, so "12a" is refused although
    // from_chars would read 12 from it. An empty name fails with an error code.
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), r);
    if (ec != std::errc() || end != name.data() + name.size() || r < 0) {
        engine::LogWarning("BagPage: locked cell '" + name + "' carries no cell number, tap ignored");
        return;
    }
    // Rows count from 0 while the open count is a total, hence r + 1. With 40 cells open, a tap on
    // row 44 asks for 45 - 40 = 5 cells, so all those up to the tapped one are opened together. A
    // row that is already open needs no box.
    const int32_t open = BagPacks::Instance().bagOpenCount();
    if (open >= r + 1) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowOpenBox(true, r + 1 - open, kMaxBagCells - open, GetOpenBagBoxPirce(), true, false);
}

// One price stands for every cell: the loop returns on its first pass, so only the first row of
// the table is read. A missing or empty table, or a null row, gives kDefaultCellPrice.
int BagPage::GetOpenBagBoxPirce() {
    CORV_HOTFIX_HOOK(int, "__BagPage__GetOpenBagBoxPirce_Int32__Delegate", nullptr);
    const auto* cells = LoadConfigManager::BagOpenContainer;
    if (!cells || cells->dict.empty()) return kDefaultCellPrice;
    for (const auto& [key, row] : cells->dict) return row ? int(row->DIAMOND) : kDefaultCellPrice;
    return kDefaultCellPrice;
}

// Searches the grid's cells, not the pack, so an item scrolled out of view or filtered away gives
// an empty string. If several cells hold the same item id, the first one wins.
std::string BagPage::GetBagItemName(int32_t itemid) const {
    CORV_HOTFIX_HOOK(std::string, "__BagPage__GetBagItemName_Int32_String__Delegate", this, itemid);
    for (const auto& cell : _gbisBagItems)
        if (cell && HasRow(*cell) && cell->bagItem()->ItemId == itemid) return cell->gameObject()->name();
    return {};
}

// Puts an item straight into the first free cell without a full refresh. The result is empty for a
// null item, for a type that does not belong to the current tab, or when no cell is free. baglist
// is not changed, so the next SetBagItems decides the placement afresh.
engine::Ref<GuiBagItem> BagPage::PutItemInCurrentPackage(const BagItemPtr& bi) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__BagPage__PutItemInCurrentPackage_BagItem_GuiBagItem__Delegate", this, bi);
    if (!bi) return {};
    // Type 0 stands for a missing config. It is in none of the three lists, so such an item is
    // accepted only on the All tab.
    const int32_t t = bi->ItemConfig ? bi->ItemConfig->TYPE : 0;
    static const std::vector<int32_t> kEquip = {6000, 6100, 6200, 8100};
    static const std::vector<int32_t> kMaterial = {12000, 13000, 14000, 16000, 21000, 8000, 9200};
    static const std::vector<int32_t> kOther = {1000, 2000, 3000, 4000, 5000, 5010, 7000, 9100, 9000, 15000, 17000};
    bool all = false;
    switch (_curMaterialTog) {
        case Tog::All_ITEM_TYPE: all = true; break;
        case Tog::EQUIP_TYPE: if (!TypeIn(kEquip, t)) return {}; break;
        case Tog::MATERIAL_TYPE: if (!TypeIn(kMaterial, t)) return {}; break;
        case Tog::OTHER_MATERIAL_TYPE: if (!TypeIn(kOther, t)) return {}; break;
    }
    for (const auto& cell : _gbisBagItems) {
        // HasRow already skips filled cells, so the comparison with bi matters only for an item
        // without a config, whose own cell would otherwise pass as free.
        if (!cell || HasRow(*cell) || (all && cell->bagItem() == bi)) continue;
        cell->SetBagItemValue(bi);
        bi->posType = PositionType::Bag;
        engine::Ref<BagPage> self(this);
        cell->SetOnClickAction([self](GuiBagItem& g) { if (self) self->OnClickItem(g); }, true);
        return cell;
    }
    return {};
}

// Puts the selection mark back on a cell whose item is already chosen for sale. The match is on
// PlayerBackpackID, not the item id, so two stacks of the same item are marked separately. When
// there is no match the cell's mark is left as it was.
void BagPage::IsSaleSelect(const BagItemPtr& item, GuiBagItem* guibagitem) {
    CORV_HOTFIX_HOOK(void, "__BagPage__IsSaleSelect_BagItem_GuiBagItem_Void__Delegate", this, item, guibagitem);
    if (!guibagitem || !item || !Shown(LeftSalePage)) return;
    for (const auto& s : selectedsaleItems)
        if (s && s->PlayerBackpackID == item->PlayerBackpackID) {
            guibagitem->SetSelect(true, "");
            return;
        }
}

void BagPage::OnClickSaleCloseSelectPanel() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickSaleCloseSelectPanel_Void__Delegate", this);
    if (QualObj) QualObj->SetActive(false);
}

// Kept for the script layer's slot: the compiled bag has no capacity check of its own here (the
// count shown comes from RefreshCapCount).
void BagPage::CheckCapLeft() { CORV_HOTFIX_HOOK(void, "__BagPage__CheckCapLeft_Void__Delegate", this); }
