#include "items/BagItem.h"

#include <memory>
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "hotfix/Hook.h"

namespace {

constexpr size_t kPoolCap = 256;

std::vector<std::unique_ptr<BagItem>>& Pool() {
    static std::vector<std::unique_ptr<BagItem>> pool;
    return pool;
}

}  // namespace

BagItem* BagItem::Create(BagItemType itType, int32_t itemid) {
    auto& pool = Pool();
    std::unique_ptr<BagItem> item;
    if (!pool.empty()) {
        item = std::move(pool.back());
        pool.pop_back();
        *item = BagItem();
    } else {
        item = std::make_unique<BagItem>();
    }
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
    BagItem* copy = Create(type, ItemId);
    *copy = *this;
    return copy;
}

void BagItemEntity::Release(BagItem* item) {
    if (!item) return;
    auto& pool = Pool();
    if (pool.size() >= kPoolCap) {
        delete item;
        return;
    }
    pool.emplace_back(item);
}

size_t BagItemEntity::PooledCount() { return Pool().size(); }
