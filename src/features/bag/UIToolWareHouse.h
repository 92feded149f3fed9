#pragma once
// The temporary store window: 240 item cells showing the won items of the lucky treasury hunt
// waiting to be collected, taken one by one or all at once into the bag, and tidied; and a list
// interface for a temporary store of item records whose drawing the hot-fix scripts provide.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"

class GuiBagItem;
class UILabel;
namespace engine {
class Transform;
}
namespace Com::Message {
class LuckyTreasuryStorageMsg;
}

class UIToolWareHouse : public engine::Behaviour {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 48;
    static constexpr int kCells = kColumns * kRows;
    static constexpr float kCellSize = 75;

    engine::Ref<engine::Transform> ItemList;
    std::vector<engine::Ref<GuiBagItem>> Items;
    engine::Ref<UILabel> numLab;
    std::vector<ItemInfo> _showTempWarehouseItems;
    bool hasTempWarehouseItems = false;
    uint32_t _tempWarehouseItemsCountMax = 0;
    int32_t num = 0;

    const std::vector<ItemInfo>& showTempWarehouseItems() const {
        CORV_HOTFIX_HOOK(const std::vector<ItemInfo>&, "__UIToolWareHouse__showTempWarehouseItems_List__Delegate",
                         this);
        return _showTempWarehouseItems;
    }
    uint32_t tempWarehouseItemsCountMax() const {
        CORV_HOTFIX_HOOK(uint32_t, "__UIToolWareHouse__tempWarehouseItemsCountMax_UInt32__Delegate", this);
        return _tempWarehouseItemsCountMax;
    }

    void InitItem();
    // The bag page's way in: the cells made on the first opening, the store as last received,
    // then a fresh request whose answer refills the shown window. Elsewhere only a downloaded
    // script opens the store; without one a player could never collect the won items.
    void ShowStore();
    // Refills the shown window from the lucky treasury's store; nothing while hidden.
    void RefreshStore();
    void SetBagItem(const std::vector<Com::Message::LuckyTreasuryStorageMsg>& data);
    void GetOneItem(GuiBagItem& item);
    void RemoveAlltoBagItem();
    void sortTempWarehouse();
    void Open(bool IsShow);
    void close();
    void OnClickBackground();
    bool getWareHouseShow() const;
    bool shouldSetTempWarehouseInfo() const;

    void temp_set_items(const itemInfo& items);
    void temp_add_items(const std::vector<EquipInfo>& items);
    void temp_mod_item_data(uint32_t id, uint32_t cnt);
    void temp_mod_item_data(uint32_t item_id, const ItemInfo& item);
    std::vector<BagItemPtr> RemoveBagItem(const std::vector<uint32_t>& ids);
    void SortWarehouseItem(const std::vector<itmidx>& sort);
    int32_t GetEmptyGrid() const;
    void WareItemNumber();
    void SetTileList();
    void setTempWarehouseInfo();
    void setTempWarehouseTileList();
};
