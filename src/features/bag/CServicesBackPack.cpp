#include "features/bag/CServicesBackPack.h"

#include <string>

#include "engine/Log.h"
#include "net/NetworkManager.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/forge.pb.h"

namespace {

using namespace Com::Message;

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesBackPack::SendGetBackPackList() { Send(C_GET_BACKPACK_LIST()); }

void CServicesBackPack::SendTidyBackPack(int location) {
    C_TIDY_BACKPACK msg;
    msg.set_location(location);
    Send(msg);
}

size_t CServicesBackPack::SendSellItems(std::span<const std::pair<int32_t, int32_t>> items) {
    size_t sent = 0;
    for (size_t start = 0; start < items.size(); start += kSellBatch) {
        C_SELL_BACKPACK_ITEM msg;
        std::string text = "CheckSellmsg : ";
        for (size_t i = start; i < items.size() && i < start + kSellBatch; ++i) {
            auto* e = msg.add_playerbackpackmap();
            e->set_key(items[i].first);
            e->set_value(items[i].second);
            text += std::to_string(items[i].first) + "," + std::to_string(items[i].second) + ";";
        }
        engine::LogDebug(text);
        Send(msg);
        ++sent;
    }
    return sent;
}

void CServicesBackPack::SendOpenBackPackGrid(int openNum) {
    C_OPEN_BACKPACK_GRID msg;
    msg.set_opennum(openNum);
    Send(msg);
}

void CServicesBackPack::SendUseItem(int playerBackpackID, int num, int index, int getExpCondition) {
    C_USE_BACKPACK_ITEM msg;
    msg.set_playerbackpackid(playerBackpackID);
    msg.set_num(num);
    msg.set_index(index);
    msg.set_getexpcondition(getExpCondition);
    Send(msg);
}

void CServicesBackPack::SendBackPackDecompose(int playerBackpackID, int num) {
    C_BACKPACK_DECOMPOSE msg;
    msg.set_playerbackpackid(playerBackpackID);
    msg.set_num(num);
    Send(msg);
}

void CServicesBackPack::SendBackPackDestroy(int playerBackpackID) {
    C_BACKPACK_DESTORY msg;
    msg.set_playerbackpackid(playerBackpackID);
    Send(msg);
}

void CServicesBackPack::SendBuySoldItem(int playerBackpackID) {
    C_BUY_SOLD_ITEM msg;
    msg.set_playerbackpackid(playerBackpackID);
    Send(msg);
}

void CServicesBackPack::SendSoldItemInfo(int) { Send(C_SOLD_ITEM_INFO()); }

void CServicesBackPack::SendSelectItemInfo(int playerID, int playerBackpackID) {
    C_SELECT_ITEM_INFO msg;
    msg.set_playerid(playerID);
    msg.set_playerbackpackid(playerBackpackID);
    Send(msg);
}

void CServicesBackPack::SendMoveItemBagToStorage(int playerBackpackID) {
    C_MOVE_ITEM_BAG_TO_STORAGE msg;
    msg.set_playerbackpackid(playerBackpackID);
    Send(msg);
}

void CServicesBackPack::SendMoveItemStorageToBag(int playerBackpackID) {
    C_MOVE_ITEM_STORAGE_TO_BAG msg;
    msg.set_playerbackpackid(playerBackpackID);
    Send(msg);
}

void CServicesBackPack::SendTidyStorage() { Send(C_TIDY_STORAGE()); }
void CServicesBackPack::SendStorageGetBackPackList() { Send(C_STORAGE_GET_BACKPACK_LIST()); }
void CServicesBackPack::SendStorageOpen() { Send(C_STORAGE_OPEN()); }

void CServicesBackPack::SendStorageBuy(int gridNum) {
    C_STORAGE_BUY msg;
    msg.set_gridnum(gridNum);
    Send(msg);
}

void CServicesBackPack::SendForgeUpLevel() { Send(C_FORGE_UPLEVEL()); }
void CServicesBackPack::SendShowForgeInfo() { Send(C_SHOW_FORGE_INFO()); }
void CServicesBackPack::SendResetForge() { Send(C_RESET_FORGE()); }
void CServicesBackPack::SendForgeFusion() { Send(C_FORGE_FUSION()); }
void CServicesBackPack::SendForgeStart() { Send(C_FORGE_START()); }

void CServicesBackPack::SendForgeGetReward(int itemId, int itemNum) {
    C_GET_FORGE_REWARD msg;
    msg.set_itemid(itemId);
    msg.set_itemnum(itemNum);
    Send(msg);
}

void CServicesBackPack::SendShowDrugInfo() { Send(C_SHOW_DRUG_INFO()); }

void CServicesBackPack::SendPutDrug(std::span<const int32_t> drugid) {
    C_PUT_DRUG msg;
    for (int32_t id : drugid) msg.add_drugid(id);
    Send(msg);
}
