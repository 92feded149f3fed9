/*
 * Keeps the lucky treasury's state in step with the server's replies and opens it to the scripts.
 * Full replies replace the store, a draw appends to it, and a receipt removes one slot or all of
 * them. Each of these paths brings storageIdDic up to date before StorageChanged is called, so a
 * listener sees slots and index in agreement. The logs change without a notification. The second
 * half registers record layouts and a static-call type through which scripts read copies of this
 * data.
 */
#include "features/activity/LotteryData.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "config/LoadConfigManager.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/PlainRecord.h"

// The pointer refers to the cached member, so it is valid only while this object lives and the
// cache is not reassigned. Types 1 and 2 have a cache; type 3, for example, gives null.
const std::vector<T_base_lucky_treasury_show>* LotteryData::GetLuckyConfig(int type) {
    CORV_HOTFIX_HOOK(const std::vector<T_base_lucky_treasury_show>*,
                     "__LotteryData__GetLuckyConfig_Int32_List__Delegate", this, type);
    std::optional<std::vector<T_base_lucky_treasury_show>>* cached =
        type == 1 ? &type1Config : type == 2 ? &type2Config : nullptr;
    if (!cached) return nullptr;
    // The optional tells a list not built yet from one built empty, so the table is scanned once
    // per type. The result is kept, so the config table must be loaded before the first call.
    if (!*cached) *cached = SetConfig(type);
    return &**cached;
}

std::vector<T_base_lucky_treasury_show> LotteryData::SetConfig(int type) {
    // A static method has no instance, hence nullptr in the place where the other hooks pass this.
    CORV_HOTFIX_HOOK(std::vector<T_base_lucky_treasury_show>, "__LotteryData__SetConfig_Int32_List__Delegate", nullptr,
                     type);
    std::vector<T_base_lucky_treasury_show> out;
    // A null table gives an empty list; rows that match keep the table's order.
    if (const auto* table = LoadConfigManager::LuckyTreasuryShowContainer)
        for (const T_base_lucky_treasury_show& row : table->list)
            if (row.TYPE == type) out.push_back(row);
    return out;
}

// Rebuilds the whole index, because removing a slot can make a later one the first for its item.
// With item 100 in slots 5 and 9 the entry is 5, as emplace ignores the second; once slot 5 is
// gone, a rebuild gives 9.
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
    // The index must follow the new slots before the notification, or a listener would look up ids
    // of the old store.
    SetIdDic();
    NotifyStorageChanged();
    // Listeners have been told by now, so an emptied store still reaches them. The return only
    // guards front(), which is undefined on an empty vector.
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

// Replaces both logs: logmsg1 is the log of all players and logmsg2 the player's own.
void LotteryData::StorageLogResult(const Com::Message::S_GET_LUCKY_TREASURY_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__LotteryData__StorageLogResult_S_GET_LUCKY_TREASURY_LOG_Void__Delegate", this, &msg);
    allServerLog.assign(msg.logmsg1().begin(), msg.logmsg1().end());
    selfLog.assign(msg.logmsg2().begin(), msg.logmsg2().end());
}

// A draw brings only what is new, so its entries are appended, unlike the full replies. Its log
// lines go to selfLog alone; allServerLog waits for the next log reply. Either part may be empty,
// and without slots there is no reindex and no notification.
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
    // Storage id 0 stands for the whole store, so no single slot can be removed under that id.
    if (msg.storageid() == 0) {
        storageData.clear();
        storageIdDic.clear();
        NotifyStorageChanged();
        return;
    }
    const auto it = std::find_if(storageData.begin(), storageData.end(),
                                 [&](const auto& slot) { return slot.storageid() == msg.storageid(); });
    // With slots 3, 7 and 9, a message for 7 leaves 3 and 9 in order. An unknown id removes
    // nothing, yet the index is still rebuilt and listeners are still called.
    if (it != storageData.end()) storageData.erase(it);
    SetIdDic();
    NotifyStorageChanged();
}

void LotteryData::NotifyStorageChanged() {
    CORV_HOTFIX_HOOK(void, "__LotteryData__NotifyStorageChanged_Void__Delegate", this);
    // The callback is static, shared by all instances, and may be unset; calling an empty
    // std::function would throw.
    if (StorageChanged) StorageChanged();
}

namespace {
// The draw screen is the scripts': they read the show rows, the fill and the logs through a
// static-call door of the data's name, as records (a storage slot and a log line by the fields
// the screen shows; their extra-data maps are not read).
class LotteryDataDoor : public engine::Object {};

// Returns a borrowed pointer or null, logging which operation failed, so each caller below needs
// its own fallback value.
LotteryData* LotteryForScript(const char* op) {
    LotteryData* data = GameDataManager::lotteryData.get();
    if (!data) engine::LogError(std::string("LotteryData door: no lottery data for ") + op);
    return data;
}

std::any ScriptGetLuckyConfig(int type) {
    LotteryData* data = LotteryForScript("GetLuckyConfig");
    const std::vector<T_base_lucky_treasury_show>* rows = data ? data->GetLuckyConfig(type) : nullptr;
    // An empty any means no data object or an unknown type, while a known type without rows gives
    // an empty vector. The rows are copied, so a script cannot alter the cache.
    return rows ? std::any(*rows) : std::any();
}
int ScriptStorageCount() {
    LotteryData* data = LotteryForScript("get_StorageCount");
    return data ? data->StorageCount() : 0;
}
// A constant, so it answers even when there is no lottery data.
int ScriptMaxStorage() { return LotteryData::MAXSTORAGENUM; }
std::vector<Com::Message::LuckyTreasuryLogMsg> ScriptAllServerLog() {
    LotteryData* data = LotteryForScript("allServerLog");
    return data ? data->allServerLog : std::vector<Com::Message::LuckyTreasuryLogMsg>();
}
std::vector<Com::Message::LuckyTreasuryLogMsg> ScriptSelfLog() {
    LotteryData* data = LotteryForScript("selfLog");
    return data ? data->selfLog : std::vector<Com::Message::LuckyTreasuryLogMsg>();
}
std::vector<Com::Message::LuckyTreasuryStorageMsg> ScriptStorageData() {
    LotteryData* data = LotteryForScript("storageData");
    return data ? data->storageData : std::vector<Com::Message::LuckyTreasuryStorageMsg>();
}

// A message field as a record field, through the message's accessors.
template <class M, class V, class Get, class Set>
hotfix::PlainRecordField MessageField(std::string name, Get get, Set set) {
    // Protobuf fields are reached through accessor functions, not public members, so the field is
    // built from a getter and a setter instead of a member pointer.
    hotfix::PlainRecordField f;
    f.name = std::move(name);
    f.typeName = [] { return hotfix::RecordCodec<V>::TypeName(); };
    // The untyped pointer is cast without a check; r must point to an M.
    f.get = [get](const void* r) { return hotfix::RecordCodec<V>::Get(V(get(*static_cast<const M*>(r)))); };
    f.set = [set](void* r, const hotfix::RecordValue& v, std::string& why) {
        V value{};
        // The value is converted into a local first, so a failed conversion returns false with the
        // message unchanged.
        if (!hotfix::RecordCodec<V>::Set(value, v, why)) return false;
        set(*static_cast<M*>(r), value);
        return true;
    };
    return f;
}

using StorageSlot = Com::Message::LuckyTreasuryStorageMsg;
using LogLine = Com::Message::LuckyTreasuryLogMsg;
// Only the registration done by the initializer matters, hence maybe_unused. The quoted names are
// the record's field names and are independent of the C++ accessors.
[[maybe_unused]] const hotfix::PlainRecordType* const kStorageSlotRecord = hotfix::RegisterPlainRecord<StorageSlot>(
    "LuckyTreasuryStorageMsg",
    {MessageField<StorageSlot, int32_t>(
         "StorageID", [](const StorageSlot& m) { return m.storageid(); },
         [](StorageSlot& m, int32_t v) { m.set_storageid(v); }),
     MessageField<StorageSlot, int32_t>(
         "ItemID", [](const StorageSlot& m) { return m.itemid(); }, [](StorageSlot& m, int32_t v) { m.set_itemid(v); }),
     MessageField<StorageSlot, int32_t>(
         "Num", [](const StorageSlot& m) { return m.num(); }, [](StorageSlot& m, int32_t v) { m.set_num(v); }),
     MessageField<StorageSlot, int32_t>(
         "ItemIndex", [](const StorageSlot& m) { return m.itemindex(); },
         [](StorageSlot& m, int32_t v) { m.set_itemindex(v); })});
// Exposes two fields only; a script that needs another one from the log line needs a MessageField
// here.
[[maybe_unused]] const hotfix::PlainRecordType* const kLogLineRecord = hotfix::RegisterPlainRecord<LogLine>(
    "LuckyTreasuryLogMsg",
    {MessageField<LogLine, std::string>(
         "PlayerName", [](const LogLine& m) { return m.playername(); },
         [](LogLine& m, const std::string& v) { m.set_playername(v); }),
     MessageField<LogLine, int32_t>(
         "ItemID", [](const LogLine& m) { return m.itemid(); }, [](LogLine& m, int32_t v) { m.set_itemid(v); })});
}  // namespace

using hotfix::RecordField;
// Table rows have plain members, so member pointers are enough. This layout describes the rows
// that ScriptGetLuckyConfig returns.
CORV_PLAIN_RECORD(T_base_lucky_treasury_show,
                  RecordField("LUCKY_TREASURY_ID", &T_base_lucky_treasury_show::LUCKY_TREASURY_ID),
                  RecordField("TYPE", &T_base_lucky_treasury_show::TYPE),
                  RecordField("ITEM_INFO", &T_base_lucky_treasury_show::ITEM_INFO),
                  RecordField("POSITION", &T_base_lucky_treasury_show::POSITION));

// The door is registered as "LotteryData", not under its C++ name. The constant and the data
// members are offered as static methods too, so scripts call them and receive a fresh copy each
// time.
CORV_TYPE_NAMED(LotteryDataDoor, engine::Object, "LotteryData", engine::StaticMethod("GetLuckyConfig", &ScriptGetLuckyConfig),
                engine::StaticMethod("get_StorageCount", &ScriptStorageCount),
                engine::StaticMethod("MAXSTORAGENUM", &ScriptMaxStorage),
                engine::StaticMethod("allServerLog", &ScriptAllServerLog),
                engine::StaticMethod("selfLog", &ScriptSelfLog),
                engine::StaticMethod("storageData", &ScriptStorageData));
