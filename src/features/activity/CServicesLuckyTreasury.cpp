/*
 * Turns calls for the lucky treasury into protobuf messages and sends them through the network
 * manager's client handle. Each sender runs its hotfix hook first, then fills a message and passes
 * it to the local Send. Nothing is returned, so a caller learns no outcome here. No state is kept
 * and no order between the requests is enforced. At the end some of the senders are registered by
 * name for script calls.
 */
#include "features/activity/CServicesLuckyTreasury.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/lucky_treasury.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesLuckyTreasury::SendGetLuckyTreasuryLog(int type_) {
    CORV_HOTFIX_HOOK(void, "__CServicesLuckyTreasury__SendGetLuckyTreasuryLog_Int32_Void__Delegate", nullptr, type_);
    Com::Message::C_GET_LUCKY_TREASURY_LOG msg;
    msg.set_type(type_);
    Send(msg);
}

void CServicesLuckyTreasury::SendGetTreasuryStorageData() {
    CORV_HOTFIX_HOOK(void, "__CServicesLuckyTreasury__SendGetTreasuryStorageData_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_TREASURY_STORAGE_DATA());
}

void CServicesLuckyTreasury::SendTidyLtStorage() {
    CORV_HOTFIX_HOOK(void, "__CServicesLuckyTreasury__SendTidyLtStorage_Void__Delegate", nullptr);
    Send(Com::Message::C_TIDY_LT_STORAGE());
}

void CServicesLuckyTreasury::SendLuckyTreasuryLottery(int32_t times_, int32_t type_) {
    CORV_HOTFIX_HOOK(void, "__CServicesLuckyTreasury__SendLuckyTreasuryLottery_Int32_Int32_Void__Delegate", nullptr, times_, type_);
    Com::Message::C_LUCKY_TREASURY_LOTTERY msg;
    msg.set_times(times_);
    msg.set_type(type_);
    Send(msg);
}

// Shares its name with the draw but is another request: it sends C_RECEIVE_LT_STORAGE_ITEM, so
// dropping an argument at a call site changes what the server is asked for.
void CServicesLuckyTreasury::SendLuckyTreasuryLottery(int32_t storageID_) {
    // The key spells out the parameter types, _Int32_Void here against _Int32_Int32_Void above,
    // which keeps the two overloads' hooks apart.
    CORV_HOTFIX_HOOK(void, "__CServicesLuckyTreasury__SendLuckyTreasuryLottery_Int32_Void__Delegate", nullptr, storageID_);
    Com::Message::C_RECEIVE_LT_STORAGE_ITEM msg;
    msg.set_storageid(storageID_);
    Send(msg);
}

namespace {
// Only the downloaded scripts send the lucky treasury's prize logs, storage request and draw: they
// get the static-call door of a type of the senders' name.
class CServicesLuckyTreasuryDoor : public engine::Object {};
}  // namespace

// The cast picks the two-argument overload, because the bare address of an overloaded function is
// ambiguous. The one-argument overload and SendTidyLtStorage are not in this table.
CORV_TYPE_NAMED(CServicesLuckyTreasuryDoor, engine::Object, "CServicesLuckyTreasury",
                engine::StaticMethod("SendGetLuckyTreasuryLog", &CServicesLuckyTreasury::SendGetLuckyTreasuryLog),
                engine::StaticMethod("SendGetTreasuryStorageData", &CServicesLuckyTreasury::SendGetTreasuryStorageData),
                engine::StaticMethod("SendLuckyTreasuryLottery", static_cast<void (*)(int32_t, int32_t)>(&CServicesLuckyTreasury::SendLuckyTreasuryLottery)));
