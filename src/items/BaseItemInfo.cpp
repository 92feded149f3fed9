/*
 * Hands out plain cost and reward records from one shared free list and takes them back reset.
 * Allocate and Release both reach the list through Pool, which fills it at first use; between the
 * two calls the record belongs to the caller.
 */
#include "items/BaseItemInfo.h"

#include <memory>
#include <vector>

#include "hotfix/Hook.h"

namespace {

constexpr size_t kPoolStart = 50;
constexpr size_t kPoolGrowth = 50;

struct InfoPool {
    std::vector<std::unique_ptr<BaseItemInfo>> free;
    bool made = false;

    void Grow(size_t n) {
        CORV_HOTFIX_HOOK(void, "__InfoPool__Grow_Int32_Void__Delegate", this, n);
        for (size_t i = 0; i < n; ++i) free.push_back(std::make_unique<BaseItemInfo>());
    }
};

InfoPool& Pool() {
    static InfoPool pool;
    if (!pool.made) {
        pool.made = true;
        pool.Grow(kPoolStart);
    }
    return pool;
}

}  // namespace

BaseItemInfo* BaseItemInfo::Allocate() {
    CORV_HOTFIX_HOOK(BaseItemInfo*, "__BaseItemInfo__Allocate_BaseItemInfo__Delegate", nullptr);
    InfoPool& pool = Pool();
    // With none returned, the 51st request finds the list empty and adds 50 records, leaving 49.
    if (pool.free.empty()) pool.Grow(kPoolGrowth);
    // release() must come first: pop_back on a slot that still owns the record would delete it.
    BaseItemInfo* info = pool.free.back().release();
    pool.free.pop_back();
    return info;
}

void BaseItemInfo::Release(BaseItemInfo* info) {
    CORV_HOTFIX_HOOK(void, "__BaseItemInfo__Release_BaseItemInfo_Void__Delegate", nullptr, info);
    if (!info) return;
    info->id = info->tpid = info->expire = info->qual = 0;
    info->index = 0;
    info->bnd = info->pick = false;
    info->cnt = 1;
    // Only plain records go back: a derived record carries more than the reset covers.
    if (typeid(*info) != typeid(BaseItemInfo)) {
        delete info;
        return;
    }
    // The pool owns the record again and may hand it out next, so the caller must drop its
    // pointer.
    Pool().free.emplace_back(info);
}

void BaseItemInfo::Release(std::vector<BaseItemInfo*>* list) {
    CORV_HOTFIX_HOOK(void, "__BaseItemInfo__Release_List_Void__Delegate", nullptr, list);
    if (!list) return;
    // The vector itself is not emptied.
    for (BaseItemInfo* info : *list) Release(info);
}

size_t BaseItemInfo::PooledCount() {
    CORV_HOTFIX_HOOK(size_t, "__BaseItemInfo__PooledCount_Int32__Delegate", nullptr);
    return Pool().free.size();
}

EquipInfo EquipInfo::Clone() const {
    CORV_HOTFIX_HOOK(EquipInfo, "__EquipInfo__Clone_EquipInfo__Delegate", this);
    EquipInfo copy = *this;
    copy.pick = false;
    copy.qual = 0;
    copy.index = 0;
    copy.add_att = false;
    return copy;
}
