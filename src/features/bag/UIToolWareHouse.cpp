#include "features/bag/UIToolWareHouse.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesLuckyTreasury.h"
#include "features/activity/LotteryData.h"
#include "hotfix/Hook.h"
#include "hotfix/PlainRecord.h"
#include "hotfix/ScriptDoor.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;

namespace {
// The scripts fill the cells of a window they open: they name the window by its object and hand
// the store's records as the bytes of a store-data reply.
void ScriptSetBagItem(engine::Ref<engine::GameObject> go, std::vector<std::uint8_t> bytes) {
    UIToolWareHouse* window = ILH::DoorTarget<UIToolWareHouse>(go);
    if (!window) return;
    Com::Message::S_GET_TREASURY_STORAGE_DATA msg;
    if (!msg.ParseFromArray(bytes.data(), int(bytes.size()))) {
        engine::LogError("UIToolWareHouse door: SetBagItem got bytes that are no " + msg.GetTypeName());
        return;
    }
    window->SetBagItem({msg.storagemsg().begin(), msg.storagemsg().end()});
}

// The list store's records as the scripts make and read them: the item record's own fields (the
// nested stone and attribute parts stay at their start values), the batch that fills the store
// and the sort pair. Registered here, with the one window of the client that takes them from a
// script.
template <class R>
std::vector<hotfix::PlainRecordField> ItemRecordFields() {
    using hotfix::RecordField;
    return {RecordField<R, uint32_t>("id", &R::id),         RecordField<R, uint32_t>("tpid", &R::tpid),
            RecordField<R, bool>("bnd", &R::bnd),           RecordField<R, uint32_t>("cnt", &R::cnt),
            RecordField<R, uint32_t>("expire", &R::expire), RecordField<R, bool>("pick", &R::pick),
            RecordField<R, uint32_t>("qual", &R::qual),     RecordField<R, int32_t>("index", &R::index)};
}
[[maybe_unused]] const hotfix::PlainRecordType* const kItemInfoRecord =
    hotfix::RegisterPlainRecord<ItemInfo>("ItemInfo", ItemRecordFields<ItemInfo>());
[[maybe_unused]] const hotfix::PlainRecordType* const kEquipInfoRecord =
    hotfix::RegisterPlainRecord<EquipInfo>("EquipInfo", ItemRecordFields<EquipInfo>());
}  // namespace

CORV_PLAIN_RECORD(itemInfo, hotfix::RecordField("maxi", &itemInfo::maxi), hotfix::RecordField("itm", &itemInfo::itm),
                  hotfix::RecordField("eqp", &itemInfo::eqp), hotfix::RecordField("total_cnt", &itemInfo::total_cnt),
                  hotfix::RecordField("begin_idx", &itemInfo::begin_idx));
CORV_PLAIN_RECORD(itmidx, hotfix::RecordField("itemid", &itmidx::itemid), hotfix::RecordField("itemidx", &itmidx::itemidx));

namespace {
// The list store's operations whose arguments or results a call by name on the window cannot
// carry, for a script that names the window by its object.

// Takes the item of the store cell the script names (a cell object of the window's list).
void ScriptGetOneItem(engine::Ref<engine::GameObject> go, engine::Ref<engine::GameObject> cellObject) {
    UIToolWareHouse* window = ILH::DoorTarget<UIToolWareHouse>(go);
    if (!window) return;
    GuiBagItem* cell = cellObject ? cellObject->GetComponent<GuiBagItem>().get() : nullptr;
    if (!cell) {
        engine::LogError("UIToolWareHouse door: GetOneItem needs an item cell, got none");
        return;
    }
    window->GetOneItem(*cell);
}

void ScriptModItemCount(engine::Ref<engine::GameObject> go, uint32_t id, uint32_t cnt) {
    if (UIToolWareHouse* window = ILH::DoorTarget<UIToolWareHouse>(go)) window->temp_mod_item_data(id, cnt);
}
void ScriptModItem(engine::Ref<engine::GameObject> go, uint32_t id, ItemInfo item) {
    if (UIToolWareHouse* window = ILH::DoorTarget<UIToolWareHouse>(go)) window->temp_mod_item_data(id, item);
}

// What was taken out goes back as the ids of the entries that left the list, in list order: one
// for each record made. The records themselves cannot cross, and the item id they are made for
// (the entry's id) mostly has no item row, so the record would not keep it.
std::vector<uint32_t> ScriptRemoveBagItem(engine::Ref<engine::GameObject> go, std::vector<uint32_t> ids) {
    std::vector<uint32_t> out;
    UIToolWareHouse* window = ILH::DoorTarget<UIToolWareHouse>(go);
    if (!window) return out;
    const std::vector<ItemInfo> before = window->showTempWarehouseItems();
    window->RemoveBagItem(ids);
    const std::vector<ItemInfo>& after = window->showTempWarehouseItems();
    for (const ItemInfo& e : before)
        if (std::none_of(after.begin(), after.end(), [&](const ItemInfo& x) { return x.id == e.id; }))
            out.push_back(e.id);
    return out;
}

int32_t ScriptGetEmptyGrid(engine::Ref<engine::GameObject> go) {
    UIToolWareHouse* window = ILH::DoorTarget<UIToolWareHouse>(go);
    return window ? window->GetEmptyGrid() : 0;
}

// The store's entries for a script's own drawing steps.
std::vector<ItemInfo> ScriptShowTempWarehouseItems(engine::Ref<engine::GameObject> go) {
    UIToolWareHouse* window = ILH::DoorTarget<UIToolWareHouse>(go);
    return window ? window->showTempWarehouseItems() : std::vector<ItemInfo>{};
}
}  // namespace

CORV_TYPE(UIToolWareHouse, engine::Behaviour, Field("ItemList", &UIToolWareHouse::ItemList),
          Field("numLab", &UIToolWareHouse::numLab),
          // The scripts open the window, make and fill its cells (called by name on the window).
          engine::Method("InitItem", &UIToolWareHouse::InitItem), engine::Method("Open", &UIToolWareHouse::Open),
          engine::Method("ShowStore", &UIToolWareHouse::ShowStore),
          engine::Method("RefreshStore", &UIToolWareHouse::RefreshStore),
          engine::Method("WareItemNumber", &UIToolWareHouse::WareItemNumber),
          engine::Method("SetTileList", &UIToolWareHouse::SetTileList),
          engine::StaticMethod("SetBagItem", &ScriptSetBagItem),
          engine::Method("RemoveAlltoBagItem", &UIToolWareHouse::RemoveAlltoBagItem),
          engine::Method("sortTempWarehouse", &UIToolWareHouse::sortTempWarehouse),
          engine::Method("close", &UIToolWareHouse::close),
          engine::Method("OnClickBackground", &UIToolWareHouse::OnClickBackground),
          // The list store: filled, added to and sorted by name on the window with the records the
          // script makes; the rest through doors naming the window by its object.
          engine::Method("temp_set_items", &UIToolWareHouse::temp_set_items),
          engine::Method("temp_add_items", &UIToolWareHouse::temp_add_items),
          engine::Method("SortWarehouseItem", &UIToolWareHouse::SortWarehouseItem),
          engine::StaticMethod("GetOneItem", &ScriptGetOneItem),
          engine::StaticMethod("temp_mod_item_data", &ScriptModItemCount),
          // The second form by the hot-fix naming of an overload: the name and its parameter types.
          engine::StaticMethod("temp_mod_item_data_UInt32_ItemInfo", &ScriptModItem),
          engine::StaticMethod("RemoveBagItem", &ScriptRemoveBagItem),
          engine::StaticMethod("GetEmptyGrid", &ScriptGetEmptyGrid),
          engine::StaticMethod("showTempWarehouseItems", &ScriptShowTempWarehouseItems));

namespace {

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

}  // namespace

void UIToolWareHouse::InitItem() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__InitItem_Void__Delegate", this);
    GuiBagItemTools* tools = GuiBagItemTools::instance();
    if (!tools || !ItemList) {
        engine::LogError("UIToolWareHouse: no cell factory or cell parent, no cells made");
        return;
    }
    Items = tools->CreateGuiBagItems(ItemList, kColumns, kCellSize, kRows, kCellSize);
    // Cells named by their place, so a tap or a look finds cell i.
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i]) Items[i]->gameObject()->SetName(std::to_string(i));
    // The cells are placed one by one, not by a grid, so they are given their list's drag here:
    // a finger's drag on any cell scrolls the store down to the cells past the first screen.
    UIDragScrollView::PassEntryDrags(*ItemList);
}

void UIToolWareHouse::ShowStore() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__ShowStore_Void__Delegate", this);
    if (Items.empty()) InitItem();
    Open(true);
    RefreshStore();
    CServicesLuckyTreasury::SendGetTreasuryStorageData();
}

void UIToolWareHouse::RefreshStore() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__RefreshStore_Void__Delegate", this);
    if (!getWareHouseShow()) return;
    static const std::vector<Com::Message::LuckyTreasuryStorageMsg> kNone;
    const auto& lottery = GameDataManager::lotteryData;
    SetBagItem(lottery ? lottery->storageData : kNone);
}

void UIToolWareHouse::SetBagItem(const std::vector<Com::Message::LuckyTreasuryStorageMsg>& data) {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__SetBagItem_List_Void__Delegate", this, &data);
    for (size_t i = 0; i < Items.size(); ++i) {
        GuiBagItem* cell = Items[i].get();
        if (!cell) continue;
        if (i < data.size()) {
            const auto& r = data[i];
            BagItemPtr item = BagItem::Create(BagItemType::Generic, r.itemid());
            item->ItemId = r.itemid();
            item->Num = r.num();
            // A filled cell stays a treasure-hunt store item: the item tip offers its take-out.
            item->posType = PositionType::XunBaoWareHouse;
            item->ItemConfig = LoadConfigManager::GetItemBaseConfig(config::DecKey(r.itemid()));
            cell->SetBagItemValue(item);
        } else {
            cell->ResetBagItem(false);
            if (cell->bagItem()) cell->bagItem()->posType = PositionType::TempWare;
        }
    }
    if (numLab) numLab->SetText(std::to_string(data.size()) + "/" + std::to_string(kCells));
}

void UIToolWareHouse::GetOneItem(GuiBagItem& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__GetOneItem_GuiBagItem_Void__Delegate", this, &item);
    const BagItemPtr& bi = item.bagItem();
    const auto& lottery = GameDataManager::lotteryData;
    if (!bi || !lottery) return;
    auto it = lottery->storageIdDic.find(bi->ItemId);
    if (it == lottery->storageIdDic.end()) {
        engine::LogWarningF("UIToolWareHouse: item {} has no store slot, nothing taken", bi->ItemId);
        return;
    }
    CServicesLuckyTreasury::SendLuckyTreasuryLottery(it->second);
    ClickSound();
}

void UIToolWareHouse::RemoveAlltoBagItem() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__RemoveAlltoBagItem_Void__Delegate", this);
    CServicesLuckyTreasury::SendLuckyTreasuryLottery(int32_t(0));
    ClickSound();
}

void UIToolWareHouse::sortTempWarehouse() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__sortTempWarehouse_Void__Delegate", this);
    CServicesLuckyTreasury::SendTidyLtStorage();
    ClickSound();
}

void UIToolWareHouse::Open(bool IsShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__Open_Boolean_Void__Delegate", this, IsShow);
    gameObject()->SetActive(IsShow);
}

void UIToolWareHouse::close() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__close_Void__Delegate", this);
    Open(false);
    ClickSound();
}

void UIToolWareHouse::OnClickBackground() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__OnClickBackground_Void__Delegate", this);
    gameObject()->SetActive(false);
}

bool UIToolWareHouse::getWareHouseShow() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolWareHouse__getWareHouseShow_Boolean__Delegate", this);
    return gameObject()->activeSelf();
}
bool UIToolWareHouse::shouldSetTempWarehouseInfo() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolWareHouse__shouldSetTempWarehouseInfo_Boolean__Delegate", this);
    return getWareHouseShow();
}

void UIToolWareHouse::temp_set_items(const itemInfo& items) {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__temp_set_items_itemInfo_Void__Delegate", this, &items);
    _showTempWarehouseItems = items.itm;
    hasTempWarehouseItems = true;
    _tempWarehouseItemsCountMax = items.maxi;
    setTempWarehouseInfo();
}

void UIToolWareHouse::temp_add_items(const std::vector<EquipInfo>& items) {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__temp_add_items_List_Void__Delegate", this, &items);
    if (!hasTempWarehouseItems) return;
    // An id already listed takes the newer record in its place, and the rest of the call still
    // goes in: a repeated id must not drop the items after it.
    for (const EquipInfo& e : items) {
        auto listed = std::find_if(_showTempWarehouseItems.begin(), _showTempWarehouseItems.end(),
                                   [&](const ItemInfo& x) { return x.id == e.id; });
        if (listed != _showTempWarehouseItems.end()) *listed = e;
        else _showTempWarehouseItems.push_back(e);
    }
    SetTileList();
}

void UIToolWareHouse::temp_mod_item_data(uint32_t id, uint32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__temp_mod_item_data_UInt32_UInt32_Void__Delegate", this, id, cnt);
    for (ItemInfo& e : _showTempWarehouseItems) {
        if (e.id != id) continue;
        e.cnt = cnt;
        temp_mod_item_data(id, e);
        return;
    }
}

void UIToolWareHouse::temp_mod_item_data(uint32_t item_id, const ItemInfo& item) {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__temp_mod_item_data_UInt32_ItemInfo_Void__Delegate", this, item_id,
                     &item);
    const bool listed = std::any_of(_showTempWarehouseItems.begin(), _showTempWarehouseItems.end(),
                                    [&](const ItemInfo& x) { return x.id == item_id; });
    if (listed && getWareHouseShow()) setTempWarehouseInfo();
}

std::vector<BagItemPtr> UIToolWareHouse::RemoveBagItem(const std::vector<uint32_t>& ids) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__UIToolWareHouse__RemoveBagItem_List_List__Delegate", this, &ids);
    auto inIds = [&](int64_t v) { return std::find(ids.begin(), ids.end(), v) != ids.end(); };
    num = 0;
    for (const auto& cell : Items)
        if (cell && cell->bagItem() && cell->bagItem()->ItemConfig && !inIds(cell->bagItem()->PlayerBackpackID)) ++num;
    WareItemNumber();
    std::vector<BagItemPtr> out;
    std::vector<uint32_t> noted;
    for (const ItemInfo& e : _showTempWarehouseItems) {
        if (!inIds(e.id)) continue;
        noted.push_back(e.id);
        BagItemPtr item = BagItem::Create(BagItemType::Generic, int32_t(e.id));
        item->posType = PositionType::TempWare;
        out.push_back(std::move(item));
    }
    std::erase_if(_showTempWarehouseItems, [&](const ItemInfo& e) {
        return std::find(noted.begin(), noted.end(), e.id) != noted.end();
    });
    return out;
}

void UIToolWareHouse::SortWarehouseItem(const std::vector<itmidx>& sort) {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__SortWarehouseItem_List_Void__Delegate", this, &sort);
    for (const auto& cell : Items)
        if (cell) cell->ResetBagItem(false);
    for (ItemInfo& e : _showTempWarehouseItems)
        for (const itmidx& p : sort)
            if (p.itemid >= 0 && uint32_t(p.itemid) == e.tpid) e.index = p.itemidx;
    std::stable_sort(_showTempWarehouseItems.begin(), _showTempWarehouseItems.end(),
                     [](const ItemInfo& a, const ItemInfo& b) { return a.index < b.index; });
    setTempWarehouseTileList();
}

int32_t UIToolWareHouse::GetEmptyGrid() const {
    CORV_HOTFIX_HOOK(int32_t, "__UIToolWareHouse__GetEmptyGrid_Int32__Delegate", this);
    return int32_t(int64_t(_tempWarehouseItemsCountMax) - int64_t(_showTempWarehouseItems.size()));
}

void UIToolWareHouse::WareItemNumber() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__WareItemNumber_Void__Delegate", this);
    if (numLab) numLab->SetText(std::to_string(num) + "/" + std::to_string(kCells));
}

void UIToolWareHouse::SetTileList() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__SetTileList_Void__Delegate", this);
    if (getWareHouseShow()) setTempWarehouseTileList();
}

// Drawn by the hot-fix scripts only.
void UIToolWareHouse::setTempWarehouseInfo() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__setTempWarehouseInfo_Void__Delegate", this);
}

void UIToolWareHouse::setTempWarehouseTileList() {
    CORV_HOTFIX_HOOK(void, "__UIToolWareHouse__setTempWarehouseTileList_Void__Delegate", this);
}
