/*
 * Turns each glove action into one protobuf message and sends it at once over the client
 * connection. The methods are static, keep no state and check no argument, so callers decide
 * whether a request makes sense. Nothing changes locally either: Pad_GloveData updates its maps
 * when the matching reply reaches its Handle methods.
 */
#include "features/glove/CServicesGlove.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/glove.pb.h"

// While GloveForgeAuto is set, HandleQuantaoForge calls this again after a reply, so one first
// call can start a chain of requests.
void CServicesGlove::SendQuantaoForge(int32_t Idx) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoForge_Int32_Void__Delegate", nullptr, Idx);
    Com::Message::C_QUANTAO_FORGE msg;
    msg.set_idx(Idx);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The bag id comes before the position in the arguments, and all three are plain integers, so a
// swapped pair still compiles. A call with (2, 900, 7) sends idx 2, pos 7 and backpackid 900.
void CServicesGlove::SendQuantaoInlay(int32_t id, int32_t bagid, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoInlay_Int32_Int32_Int32_Void__Delegate", nullptr, id, bagid, pos);
    Com::Message::C_QUANTAO_INLAY msg;
    msg.set_idx(id);
    msg.set_pos(pos);
    msg.set_backpackid(bagid);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGlove::SendQuantaoOpenPage(int32_t Idx) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoOpenPage_Int32_Void__Delegate", nullptr, Idx);
    Com::Message::C_QUANTAO_OPEN_PAGE msg;
    msg.set_idx(Idx);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGlove::SendQuantaoPutOn(int32_t Idx) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoPutOn_Int32_Void__Delegate", nullptr, Idx);
    Com::Message::C_QUANTAO_PUTON msg;
    msg.set_idx(Idx);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The page comes before the suit here. A call with (1, 2, 5) asks for suit 5 on page 2 of glove 1.
void CServicesGlove::SendQuantaoSuitChange(int32_t id, int32_t page, int32_t suit) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoSuitChange_Int32_Int32_Int32_Void__Delegate", nullptr, id, page, suit);
    Com::Message::C_QUANTAO_SUIT_CHANGE msg;
    msg.set_idx(id);
    msg.set_suitid(suit);
    msg.set_page(page);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGlove::SendQuantaoSuitUpgrade(int32_t Idx, int32_t Page) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoSuitUpgrade_Int32_Int32_Void__Delegate", nullptr, Idx, Page);
    Com::Message::C_QUANTAO_SUIT_UPGRADE msg;
    msg.set_idx(Idx);
    msg.set_page(Page);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGlove::SendQuantaoSynThetize(const std::vector<int32_t>& BackpackIDList) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoSynThetize_List_Void__Delegate", nullptr, BackpackIDList);
    Com::Message::C_QUANTAO_SYNTHETIZE msg;
    // Adds the ids in list order and keeps duplicates; an empty list still sends a message, with
    // no ids in it.
    for (const auto& v : BackpackIDList) msg.add_backpackidlist(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGlove::SendQuantaoUnInlay(int32_t Idx, int32_t Pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoUnInlay_Int32_Int32_Void__Delegate", nullptr, Idx, Pos);
    Com::Message::C_QUANTAO_UNINLAY msg;
    msg.set_idx(Idx);
    msg.set_pos(Pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGlove::SendQuantaoUpgrade(int32_t Idx, int32_t ItemIdx) {
    CORV_HOTFIX_HOOK(void, "__CServicesGlove__SendQuantaoUpgrade_Int32_Int32_Void__Delegate", nullptr, Idx, ItemIdx);
    Com::Message::C_QUANTAO_UPGRADE msg;
    msg.set_idx(Idx);
    msg.set_itemidx(ItemIdx);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
