#include "items/BaseItemInfo.h"

#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<BaseItemInfo>>& Pool() {
    static std::vector<std::unique_ptr<BaseItemInfo>> pool;
    return pool;
}
}  // namespace

BaseItemInfo* BaseItemInfo::Allocate() {
    auto& pool = Pool();
    if (pool.empty()) return new BaseItemInfo();
    BaseItemInfo* info = pool.back().release();
    pool.pop_back();
    *info = BaseItemInfo();
    return info;
}

void BaseItemInfo::Release(BaseItemInfo* info) {
    if (!info) return;
    if (Pool().size() >= 256) {
        delete info;
        return;
    }
    Pool().emplace_back(info);
}
