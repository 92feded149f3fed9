/*
 * Keeps the client's copy of the player's warehouse. A list from the server replaces the copy
 * whole and is then handed to the bag panel, while single items are added, looked up and removed
 * by bag id in between. Those single-item calls touch only the vector and do not redraw anything.
 */
#include "features/bag/ItemData.h"

#include <algorithm>

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameDataManager.h"
#include "features/bag/BagPacks.h"
#include "features/bag/Pad_Bag.h"
#include "ui/GUIManager.h"
#include "hotfix/Hook.h"
#include "protocol/proto/item_records.pb.h"

ItemData& ItemData::Instance() {
    CORV_HOTFIX_HOOK(ItemData&, "__ItemData__get_Instance_ItemData__Delegate", nullptr);
    auto& data = GameDataManager::itemData;
    if (!data) data = std::make_shared<ItemData>();
    return *data;
}

void ItemData::OnStorageGetBackPackList(const google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__ItemData__OnStorageGetBackPackList_IList_Void__Delegate", this, list);
    // The old records are dropped, not pooled: a warehouse cell may still show one.
    storageList.clear();
    for (const auto& r : list) {
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(config::DecKey(r.itemid()));
        if (!row) continue;
        // Exactly these three TYPE values make an equipment item; a row with 6150, say, becomes
        // Generic.
        const bool equip = row->TYPE == 6000 || row->TYPE == 6100 || row->TYPE == 6200;
        BagItemPtr item = BagItem::Create(equip ? BagItemType::Equement : BagItemType::Generic, r.itemid());
        BagPacks::FillBagItem(*item, r);
        // Set after the fill, so the item ends up marked as a warehouse one whatever the fill left
        // there.
        item->posType = PositionType::StoreHouse;
        item->GetBaseEquipScore();
        storageList.push_back(std::move(item));
    }
    // Counts the entries kept, not the records received: 30 records, 2 of them without a row, give
    // 28.
    WareHouseCurNum = int32_t(storageList.size());
    // The bag panel's bag page shows the new list when the panel exists.
    GUIManager* gui = GUIManager::Instance();
    auto* pad = gui ? dynamic_cast<Pad_Bag*>(gui->pad_Bag.get()) : nullptr;
    if (pad) pad->SetStoreHouseTileList(storageList);
}

bool ItemData::AddToWareHouse(BagItemPtr item) {
    CORV_HOTFIX_HOOK(bool, "__ItemData__AddToWareHouse_BagItem_Boolean__Delegate", this, item);
    // The lookup has to come before the move below, which leaves item empty.
    if (!item || GetWareHouseItem(item->PlayerBackpackID)) return false;
    storageList.push_back(std::move(item));
    return true;
}

BagItemPtr ItemData::GetWareHouseItem(int32_t playerBackpackID) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__ItemData__GetWareHouseItem_Int32_BagItem__Delegate", this, playerBackpackID);
    for (const BagItemPtr& item : storageList)
        if (item && item->PlayerBackpackID == playerBackpackID) return item;
    return nullptr;
}

void ItemData::RemoveWareHouse(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__ItemData__RemoveWareHouse_BagItem_Void__Delegate", this, item);
    if (!item) return;
    auto it = std::find_if(storageList.begin(), storageList.end(), [&](const BagItemPtr& e) {
        // Entries are compared by their ids and not by pointer, so another object that describes
        // the same entry also removes it.
        return e && e->ItemId == item->ItemId && e->PlayerBackpackID == item->PlayerBackpackID;
    });
    if (it != storageList.end()) storageList.erase(it);
}
