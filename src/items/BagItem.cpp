#include "items/BagItem.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "config/LoadConfigManager.h"
#include "hotfix/Hook.h"

namespace {

constexpr size_t kPoolCap = 256;

// Equipment and the other kinds wait in pools of their own, so a taken item is of its kind.
std::vector<std::unique_ptr<BagItem>>& Pool(bool equipment) {
    static std::vector<std::unique_ptr<BagItem>> plain, equip;
    return equipment ? equip : plain;
}

template <class T>
std::unique_ptr<BagItem> Take() {
    auto& pool = Pool(std::is_same_v<T, EquipmentItem>);
    if (pool.empty()) return std::make_unique<T>();
    std::unique_ptr<BagItem> item = std::move(pool.back());
    pool.pop_back();
    *static_cast<T*>(item.get()) = T();
    return item;
}

}  // namespace

BagItem* BagItem::Create(BagItemType itType, int32_t itemid) {
    std::unique_ptr<BagItem> item = itType == BagItemType::Equement ? Take<EquipmentItem>() : Take<BagItem>();
    item->type = itType;
    item->SetBagitem(itemid, 0);
    return item.release();
}

BagItem* BagItem::Create(int32_t itType, int32_t itemid) {
    if (itType < 0 || itType > 5) itType = 1;
    return Create(static_cast<BagItemType>(itType), itemid);
}

void BagItem::SetBagitem(int32_t id, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__BagItem__SetBagitem_Int32_Int32_Void__Delegate", this, id, cnt);
    ItemId = id;
    Num = cnt;
    ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
}

BagItem* BagItem::Clone() const {
    BagItem* copy = Create(type, ItemId);  // the same kind, since the kind follows `type`
    *copy = *this;
    return copy;
}

void BagItemEntity::Release(BagItem* item) {
    if (!item) return;
    auto& pool = Pool(dynamic_cast<EquipmentItem*>(item) != nullptr);
    if (pool.size() >= kPoolCap) {
        delete item;
        return;
    }
    pool.emplace_back(item);
}

size_t BagItemEntity::PooledCount() { return Pool(false).size() + Pool(true).size(); }
