#pragma once
// The player's warehouse as the server last listed it (GameDataManager.itemData). Partial: the
// copy and its lookups; the warehouse half of the bag page completes it.
#include <cstdint>
#include <memory>
#include <vector>

#include "hotfix/Hook.h"
#include "items/BagItem.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class PlayerBackpackMsg;
}

class ItemData {
public:
    // The object of the game data (made on first use when start-up made none).
    static ItemData& Instance();

    int32_t WareHouseCurNum = 0;
    const std::vector<BagItemPtr>& StorageList() const {
        CORV_HOTFIX_HOOK(const std::vector<BagItemPtr>&, "__ItemData__get_StorageList_List__Delegate", this);
        return storageList;
    }

    // The copy rebuilt from the server's list; records of items without a row are left out.
    void OnStorageGetBackPackList(const google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>& list);
    // Appended unless an entry of that bag id is listed.
    bool AddToWareHouse(BagItemPtr item);
    // The first entry of that bag id, or none.
    BagItemPtr GetWareHouseItem(int32_t playerBackpackID) const;
    // The first entry of the item's id and bag id goes.
    void RemoveWareHouse(const BagItemPtr& item);

private:
    std::vector<BagItemPtr> storageList;
};
