#pragma once
// The lucky treasury of the current role: its storage of prizes (240 slots, the server's order)
// with the first slot of each item, the prize logs of all players and of the player, and the
// show rows of the table by type. Filled by the treasury's replies; views read it when shown.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "config/tables/T_base_lucky_treasury_show.h"
#include "hotfix/Hook.h"
#include "protocol/proto/lucky_treasury.pb.h"

class LotteryData {
public:
    static constexpr int32_t MAXSTORAGENUM = 240;

    // Called after each change of the store, so a shown store window can redraw; set by the
    // window's home.
    static inline std::function<void()> StorageChanged;

    // The lucky-treasury store's first slot id by item id.
    std::map<int32_t, int32_t> storageIdDic;
    std::optional<std::vector<T_base_lucky_treasury_show>> type1Config, type2Config;
    std::vector<Com::Message::LuckyTreasuryStorageMsg> storageData;
    std::vector<Com::Message::LuckyTreasuryLogMsg> allServerLog, selfLog;

    // The show rows of type 1 or 2, made on the first call; none for another type.
    const std::vector<T_base_lucky_treasury_show>* GetLuckyConfig(int type);
    static std::vector<T_base_lucky_treasury_show> SetConfig(int type);
    void SetIdDic();
    int32_t StorageCount() const {
        CORV_HOTFIX_HOOK(int32_t, "__LotteryData__StorageCount_Int32__Delegate", this);
        return int32_t(storageData.size());
    }

    void StorageDataResult(const Com::Message::S_GET_TREASURY_STORAGE_DATA& msg);
    void StorageLogResult(const Com::Message::S_GET_LUCKY_TREASURY_LOG& msg);
    void LotteryResult(const Com::Message::S_LUCKY_TREASURY_LOTTERY& msg);
    void TidyStorageResult(const Com::Message::S_TIDY_LT_STORAGE& msg);
    void GetStorageItemResult(const Com::Message::S_RECEIVE_LT_STORAGE_ITEM& msg);

private:
    void NotifyStorageChanged();
    void ReplaceStorage(const google::protobuf::RepeatedPtrField<Com::Message::LuckyTreasuryStorageMsg>& slots);
};
