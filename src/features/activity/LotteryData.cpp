#include "features/activity/LotteryData.h"

#include <algorithm>
#include <string>

#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

const std::vector<T_base_lucky_treasury_show>* LotteryData::GetLuckyConfig(int type) {
    CORV_HOTFIX_HOOK(const std::vector<T_base_lucky_treasury_show>*,
                     "__LotteryData__GetLuckyConfig_Int32_List__Delegate", this, type);
    std::optional<std::vector<T_base_lucky_treasury_show>>* cached =
        type == 1 ? &type1Config : type == 2 ? &type2Config : nullptr;
    if (!cached) return nullptr;
    if (!*cached) *cached = SetConfig(type);
    return &**cached;
}

std::vector<T_base_lucky_treasury_show> LotteryData::SetConfig(int type) {
    CORV_HOTFIX_HOOK(std::vector<T_base_lucky_treasury_show>, "__LotteryData__SetConfig_Int32_List__Delegate", nullptr,
                     type);
    std::vector<T_base_lucky_treasury_show> out;
    if (const auto* table = LoadConfigManager::LuckyTreasuryShowContainer)
        for (const T_base_lucky_treasury_show& row : table->list)
            if (row.TYPE == type) out.push_back(row);
    return out;
}

void LotteryData::SetIdDic() {
    CORV_HOTFIX_HOOK(void, "__LotteryData__SetIdDic_Void__Delegate", this);
    storageIdDic.clear();
    // An item in several slots names the first of them.
    for (const Com::Message::LuckyTreasuryStorageMsg& slot : storageData)
        storageIdDic.emplace(slot.itemid(), slot.storageid());
}

void LotteryData::ReplaceStorage(
    const google::protobuf::RepeatedPtrField<Com::Message::LuckyTreasuryStorageMsg>& slots) {
    CORV_HOTFIX_HOOK(void, "__LotteryData__ReplaceStorage_List_Void__Delegate", this, slots);
    storageData.assign(slots.begin(), slots.end());
    SetIdDic();
    NotifyStorageChanged();
    if (storageData.empty()) return;
    const Com::Message::LuckyTreasuryStorageMsg& first = storageData.front();
    engine::LogDebug("总个数--" + std::to_string(storageData.size()) + "--item ID-" + std::to_string(first.itemid()) +
                     "--num-" + std::to_string(first.num()) + "---index-" + std::to_string(first.itemindex()));
}

void LotteryData::StorageDataResult(const Com::Message::S_GET_TREASURY_STORAGE_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__LotteryData__StorageDataResult_S_GET_TREASURY_STORAGE_DATA_Void__Delegate", this, &msg);
    ReplaceStorage(msg.storagemsg());
}

void LotteryData::TidyStorageResult(const Com::Message::S_TIDY_LT_STORAGE& msg) {
    CORV_HOTFIX_HOOK(void, "__LotteryData__TidyStorageResult_S_TIDY_LT_STORAGE_Void__Delegate", this, &msg);
    ReplaceStorage(msg.storagemsg());
}

void LotteryData::StorageLogResult(const Com::Message::S_GET_LUCKY_TREASURY_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__LotteryData__StorageLogResult_S_GET_LUCKY_TREASURY_LOG_Void__Delegate", this, &msg);
    allServerLog.assign(msg.logmsg1().begin(), msg.logmsg1().end());
    selfLog.assign(msg.logmsg2().begin(), msg.logmsg2().end());
}

void LotteryData::LotteryResult(const Com::Message::S_LUCKY_TREASURY_LOTTERY& msg) {
    CORV_HOTFIX_HOOK(void, "__LotteryData__LotteryResult_S_LUCKY_TREASURY_LOTTERY_Void__Delegate", this, &msg);
    if (msg.logmsg_size() > 0) {
        engine::LogDebug("探索的日志个数--" + std::to_string(msg.logmsg_size()) + "---name-" + msg.logmsg(0).playername() +
                         "---id--" + std::to_string(msg.logmsg(0).itemid()));
        selfLog.insert(selfLog.end(), msg.logmsg().begin(), msg.logmsg().end());
    }
    if (msg.storagemsg_size() > 0) {
        engine::LogDebug("探索的仓库个数--" + std::to_string(msg.storagemsg_size()) + "---id-" +
                         std::to_string(msg.storagemsg(0).itemid()) + "---num--" + std::to_string(msg.storagemsg(0).num()));
        storageData.insert(storageData.end(), msg.storagemsg().begin(), msg.storagemsg().end());
        SetIdDic();
        NotifyStorageChanged();
    }
}

void LotteryData::GetStorageItemResult(const Com::Message::S_RECEIVE_LT_STORAGE_ITEM& msg) {
    CORV_HOTFIX_HOOK(void, "__LotteryData__GetStorageItemResult_S_RECEIVE_LT_STORAGE_ITEM_Void__Delegate", this, &msg);
    if (msg.storageid() == 0) {
        storageData.clear();
        storageIdDic.clear();
        NotifyStorageChanged();
        return;
    }
    const auto it = std::find_if(storageData.begin(), storageData.end(),
                                 [&](const auto& slot) { return slot.storageid() == msg.storageid(); });
    if (it != storageData.end()) storageData.erase(it);
    SetIdDic();
    NotifyStorageChanged();
}

void LotteryData::NotifyStorageChanged() {
    CORV_HOTFIX_HOOK(void, "__LotteryData__NotifyStorageChanged_Void__Delegate", this);
    if (StorageChanged) StorageChanged();
}
