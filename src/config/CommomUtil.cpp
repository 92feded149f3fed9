/*
 * Answers small questions about loaded config tables: a bit test, scans of the common price table,
 * and the level-up costs split into groups of integers. The price lookups walk the shared
 * container on each call and have a fallback result while it is not loaded. The level-up data is
 * parsed once per level by SetData and then handed out by pointer from GetSplitData.
 */
#include "config/CommomUtil.h"

#include "common/ExtensionMethods.h"
#include "config/CommonConstant.h"
#include "config/LevelupConstData.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_num_price.h"
#include "config/tables/T_base_levelup_cost.h"
#include "hotfix/Hook.h"

int32_t CommomUtil::GetValueByPosition(int32_t value, int32_t pos) {
    CORV_HOTFIX_HOOK(int32_t, "__CommomUtil__GetValueByPosition_Int32_Int32_Int32__Delegate", nullptr, value, pos);
    // Positions count from 1: pos 1 tests bit 0, and pos 0 wraps to bit 31. The unsigned
    // arithmetic keeps the wrap and the shift defined.
    uint32_t mask = 1u << ((static_cast<uint32_t>(pos) - 1u) & 31u);
    int32_t masked = static_cast<int32_t>(static_cast<uint32_t>(value) & mask);
    // Bit 31 alone is negative as int32_t, so positions 0 and 32 give 0 even when that bit is set.
    return masked > 0 ? 1 : 0;
}

int32_t CommomUtil::GetCommonNumPrice(int32_t category_, int32_t type_, int32_t num_) {
    CORV_HOTFIX_HOOK(int32_t, "__CommomUtil__GetCommonNumPrice_Int32_Int32_Int32_Int32__Delegate", nullptr, category_, type_, num_);
    if (!LoadConfigManager::CommonNumPriceContainer) return -1;
    for (const auto& r : LoadConfigManager::CommonNumPriceContainer->list)
        if (r.CATEGORY == category_ && r.TYPE == type_ && r.NUM == num_) return r.PRICE;
    return -1;
}

int32_t CommomUtil::GetCommonCopyNumTimes(int32_t type) {
    CORV_HOTFIX_HOOK(int32_t, "__CommomUtil__GetCommonCopyNumTimes_Int32_Int32__Delegate", nullptr, type);
    if (!LoadConfigManager::CommonNumPriceContainer) return 0;
    int32_t n = 0;
    for (const auto& r : LoadConfigManager::CommonNumPriceContainer->list)
        if (r.TYPE == type && r.CATEGORY == CommonConstant::CATEGORY_INSTANCE) ++n;
    return n;
}

void LevelupConstData::SetData(const T_base_levelup_cost& conf) {
    CORV_HOTFIX_HOOK(void, "__LevelupConstData__SetData_T_base_levelup_cost_Void__Delegate", this, conf);
    // The first row stored for a level wins, and an empty cost leaves the level without an entry.
    if (OpenValueDic.ContainsKey(conf.LEVEL) || conf.COST_ITEM.empty()) return;
    std::vector<ConfigStringDataBase> groups;
    int32_t i = 0;
    // "1,2;3,4" becomes group 0 with 1 and 2, and group 1 with 3 and 4.
    for (const std::string& group : config::SplitKeep(conf.COST_ITEM, ';')) {
        ConfigStringDataBase g(i++);
        for (const std::string& piece : config::SplitKeep(group, ',')) g.data.push_back(ExtensionMethods::ToInt(piece));
        groups.push_back(std::move(g));
    }
    OpenValueDic.Set(conf.LEVEL, std::move(groups));
}

const std::vector<ConfigStringDataBase>* LevelupConstData::GetSplitData(int32_t level) const {
    CORV_HOTFIX_HOOK(const std::vector<ConfigStringDataBase>*, "__LevelupConstData__GetSplitData_Int32_List__Delegate",
                     this, level);
    return OpenValueDic.Find(level);
}

const ConfigStringDataBase* LevelupConstData::GetSplitData(int32_t level, int32_t index) const {
    CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                     "__LevelupConstData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate", this, level, index);
    const auto* groups = OpenValueDic.Find(level);
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (!groups || index < 0 || static_cast<size_t>(index) >= groups->size()) return nullptr;
    return &(*groups)[index];
}
