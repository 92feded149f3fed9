/*
 * Builds the requests for the bag, the warehouse, the forge and the potion slots and hands them to
 * the network manager. Senders with values copy them into a protobuf message, and those without go
 * through SendEmpty. They keep no state and return nothing, so a caller learns the outcome only
 * from what the server answers. The type registered at the end opens some of them to scripts by
 * name.
 */
#include "features/bag/CServicesBackPack.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/MessageDumper.h"
#include "net/NetworkManager.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/forge.pb.h"

namespace {

using namespace Com::Message;

// Takes the base class of the generated messages, so one function serves every request type. The
// message is passed by reference and belongs to the sender, which destroys it on return.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

// For requests whose type alone says what is wanted. The temporary message lives until Send has
// returned.
template <class M>
void SendEmpty() {
    Send(M());
}

}  // namespace

void CServicesBackPack::SendGetBackPackList() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendGetBackPackList_Void__Delegate", nullptr);
    SendEmpty<C_GET_BACKPACK_LIST>();
}

// The type travels unchanged in the location field.
void CServicesBackPack::SendTidyBackPack(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendTidyBackPack_Int32_Void__Delegate", nullptr, type);
    C_TIDY_BACKPACK msg;
    msg.set_location(type);
    Send(msg);
}

// Sells several stacks, each pair going out as key and value. The pairs are first copied into a
// vector, in the map's order, so that they can be cut into batches by position.
void CServicesBackPack::SendSellBackPackItem(const common::OrderedMap<int32_t, int32_t>& itemList) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendSellBackPackItem_Dictionary_Void__Delegate", nullptr, itemList);
    std::vector<IntIntMapMsg> records;
    records.reserve(itemList.size());
    for (const auto& [id, value] : itemList) {
        IntIntMapMsg& r = records.emplace_back();
        r.set_key(id);
        r.set_value(value);
    }
    // One message carries at most kSellBatch records. If that were 50, then 120 records would go
    // out as 50, 50 and 20. An empty map sends nothing. The constant must stay above zero, or
    // start would never advance.
    for (size_t start = 0; start < records.size(); start += kSellBatch) {
        C_SELL_BACKPACK_ITEM msg;
        for (size_t i = start; i < records.size() && i < start + kSellBatch; ++i)
            *msg.add_playerbackpackmap() = records[i];
        Send(msg);
        engine::LogDebug("CheckSellmsg : " + NetSocket::MessageDumper::MessageToText(&msg));
    }
}

void CServicesBackPack::SendOpenBackPack(int32_t num_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendOpenBackPack_Int32_Void__Delegate", nullptr, num_);
    C_OPEN_BACKPACK_GRID msg;
    msg.set_opennum(num_);
    Send(msg);
}

// The last argument goes into the getexpcondition field, under a different name than here. All
// four are plain integers, so the compiler does not notice swapped arguments.
void CServicesBackPack::SendUseBackPackItem(int32_t playerBackpackId_, int32_t num_, int32_t index_, int32_t baohuSelect) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendUseBackPackItem_Int32_Int32_Int32_Int32_Void__Delegate", nullptr,
                     playerBackpackId_, num_, index_, baohuSelect);
    C_USE_BACKPACK_ITEM msg;
    msg.set_playerbackpackid(playerBackpackId_);
    msg.set_num(num_);
    msg.set_index(index_);
    msg.set_getexpcondition(baohuSelect);
    Send(msg);
}

// Names one stack by its bag id and says how many of it to take apart; both values are sent as
// given.
void CServicesBackPack::SendBackPackDecompose(int32_t playerBackpackID_, int32_t num_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendBackPackDecompose_Int32_Int32_Void__Delegate", nullptr,
                     playerBackpackID_, num_);
    C_BACKPACK_DECOMPOSE msg;
    msg.set_playerbackpackid(playerBackpackID_);
    msg.set_num(num_);
    Send(msg);
}

// Carries the bag id alone, with no count, unlike SendBackPackDecompose. The spelling of the
// message type is the protocol's and has to match the generated header.
void CServicesBackPack::SendBackPackDestroy(int32_t playerBackpackID_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendBackPackDestroy_Int32_Void__Delegate", nullptr, playerBackpackID_);
    C_BACKPACK_DESTORY msg;
    msg.set_playerbackpackid(playerBackpackID_);
    Send(msg);
}

void CServicesBackPack::SendBuySoldItem(int32_t playerBackpackID_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendBuySoldItem_Int32_Void__Delegate", nullptr, playerBackpackID_);
    C_BUY_SOLD_ITEM msg;
    msg.set_playerbackpackid(playerBackpackID_);
    Send(msg);
}

void CServicesBackPack::SendSoldItemInfo(int32_t playerBackpackID_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendSoldItemInfo_Int32_Void__Delegate", nullptr, playerBackpackID_);
    SendEmpty<C_SOLD_ITEM_INFO>();
}

// The player comes first and the item second, both as int32_t, so a swapped call still compiles.
// SSelectItemInfoHandler shows the item that an S_SELECT_ITEM_INFO answer brings.
void CServicesBackPack::SendSelectItemInfo(int32_t playerID_, int32_t playerBackpackID_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendSelectItemInfo_Int32_Int32_Void__Delegate", nullptr, playerID_,
                     playerBackpackID_);
    C_SELECT_ITEM_INFO msg;
    msg.set_playerbackpackid(playerBackpackID_);
    msg.set_playerid(playerID_);
    Send(msg);
}

void CServicesBackPack::SendGetPartnerInfo(int32_t playerID_, int32_t playerBackpackID_, int32_t fightnum_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendGetPartnerInfo_Int32_Int32_Int32_Void__Delegate", nullptr,
                     playerID_, playerBackpackID_, fightnum_);
    // Without a script there is no request for another player's partner.
    engine::LogF(engine::LogLevel::Debug, "SendGetPartnerInfo({}, {}, {}): no request without a script", playerID_,
                 playerBackpackID_, fightnum_);
}

// The warehouse page calls this through MoveItemToStore. The request names no target cell, so the
// caller cannot choose one.
void CServicesBackPack::SendMoveItemBagToStorage(int32_t playerBackPackID_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendMoveItemBagToStorage_Int32_Void__Delegate", nullptr,
                     playerBackPackID_);
    C_MOVE_ITEM_BAG_TO_STORAGE msg;
    msg.set_playerbackpackid(playerBackPackID_);
    Send(msg);
}

// The opposite of SendMoveItemBagToStorage, again with the id alone and no target cell.
void CServicesBackPack::SendMoveItemStorageToBag(int32_t playerBackpackID_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendMoveItemStorageToBag_Int32_Void__Delegate", nullptr,
                     playerBackpackID_);
    C_MOVE_ITEM_STORAGE_TO_BAG msg;
    msg.set_playerbackpackid(playerBackpackID_);
    Send(msg);
}

// Has no location to pass, unlike SendTidyBackPack.
void CServicesBackPack::SendTidyStorage() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendTidyStorage_Void__Delegate", nullptr);
    SendEmpty<C_TIDY_STORAGE>();
}

// The bag page sends this on each click on its warehouse button, when it closes the warehouse as
// well as when it opens it.
void CServicesBackPack::SendStorageGetBackPackList() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendStorageGetBackPackList_Void__Delegate", nullptr);
    SendEmpty<C_STORAGE_GET_BACKPACK_LIST>();
}

void CServicesBackPack::SendStorageOpen() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendStorageOpen_Void__Delegate", nullptr);
    SendEmpty<C_STORAGE_OPEN>();
}

// Only the number is sent; neither a price nor the current size goes with it.
void CServicesBackPack::SendStorageBuy(int32_t gridNum_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendStorageBuy_Int32_Void__Delegate", nullptr, gridNum_);
    C_STORAGE_BUY msg;
    msg.set_gridnum(gridNum_);
    Send(msg);
}

// Like the four forge requests after it, this one is empty: no level or other forge state known to
// the client travels along.
void CServicesBackPack::SendForgeUpLevel() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendForgeUpLevel_Void__Delegate", nullptr);
    SendEmpty<C_FORGE_UPLEVEL>();
}

void CServicesBackPack::SendShowForgeInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendShowForgeInfo_Void__Delegate", nullptr);
    SendEmpty<C_SHOW_FORGE_INFO>();
}

void CServicesBackPack::SendResetForge() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendResetForge_Void__Delegate", nullptr);
    SendEmpty<C_RESET_FORGE>();
}

void CServicesBackPack::SendForgeFusion() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendForgeFusion_Void__Delegate", nullptr);
    SendEmpty<C_FORGE_FUSION>();
}

void CServicesBackPack::SendForgeStart() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendForgeStart_Void__Delegate", nullptr);
    SendEmpty<C_FORGE_START>();
}

// The item and its number are both int32_t, so keep the order in calls from scripts too, where the
// method is found by name.
void CServicesBackPack::SendForgeGetReward(int32_t itemId, int32_t itemNum) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendForgeGetReward_Int32_Int32_Void__Delegate", nullptr, itemId, itemNum);
    C_GET_FORGE_REWARD msg;
    msg.set_itemid(itemId);
    msg.set_itemnum(itemNum);
    Send(msg);
}

void CServicesBackPack::SendShowDrugInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendShowDrugInfo_Void__Delegate", nullptr);
    SendEmpty<C_SHOW_DRUG_INFO>();
}

// Copies the ids in their order, with zeros and repeats kept: 5, 0, 5 goes out as three entries.
// An empty span still sends a message, with an empty list. The span is only read during the call,
// so the caller's array may go away afterwards.
void CServicesBackPack::SendPutDrug(std::span<const int32_t> drugid) {
    CORV_HOTFIX_HOOK(void, "__CServicesBackPack__SendPutDrug_Int32_arr__Void__Delegate", nullptr, drugid);
    C_PUT_DRUG msg;
    for (int32_t id : drugid) msg.add_drugid(id);
    Send(msg);
}

namespace {

// The forge and potion-slot panels are the downloaded scripts', as are the destroy, warehouse-open
// and sold-item requests no page sends; they reach these senders through the static-call door of a
// type of the senders' name (no object of it is ever made).
class CServicesBackPackDoor : public engine::Object {};

// A span does not own its numbers. This wrapper takes them as a vector, which holds them until the
// send is done and converts to the span SendPutDrug expects.
void ScriptPutDrug(std::vector<int32_t> drugid) { CServicesBackPack::SendPutDrug(drugid); }

}  // namespace

// Scripts find the type and its methods by these strings, so changing a string breaks their calls,
// while a C++ rename does not as long as the string stays. SendPutDrug is the one entry that goes
// through a wrapper. Senders not listed, such as SendTidyStorage, cannot be reached through this
// type; a new one needs its own entry here.
CORV_TYPE_NAMED(CServicesBackPackDoor, engine::Object, "CServicesBackPack",
                engine::StaticMethod("SendForgeUpLevel", &CServicesBackPack::SendForgeUpLevel),
                engine::StaticMethod("SendShowForgeInfo", &CServicesBackPack::SendShowForgeInfo),
                engine::StaticMethod("SendResetForge", &CServicesBackPack::SendResetForge),
                engine::StaticMethod("SendForgeFusion", &CServicesBackPack::SendForgeFusion),
                engine::StaticMethod("SendForgeStart", &CServicesBackPack::SendForgeStart),
                engine::StaticMethod("SendForgeGetReward", &CServicesBackPack::SendForgeGetReward),
                engine::StaticMethod("SendShowDrugInfo", &CServicesBackPack::SendShowDrugInfo),
                engine::StaticMethod("SendPutDrug", &ScriptPutDrug),
                engine::StaticMethod("SendBackPackDestroy", &CServicesBackPack::SendBackPackDestroy),
                engine::StaticMethod("SendStorageOpen", &CServicesBackPack::SendStorageOpen),
                engine::StaticMethod("SendBuySoldItem", &CServicesBackPack::SendBuySoldItem),
                engine::StaticMethod("SendSoldItemInfo", &CServicesBackPack::SendSoldItemInfo));
