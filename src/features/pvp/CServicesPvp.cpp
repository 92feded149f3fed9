/*
 * Builds the arena and shop requests and sends them through the client connection of
 * NetworkManager. Each method runs its hotfix hook, fills a message from its arguments and sends
 * it. Arguments go out without range checks, apart from the count in SendPlayerPvpInfoMsg. The
 * ranking request is the one that also changes client state, by storing its page in PvpData.
 */
#include "features/pvp/CServicesPvp.h"

#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/arena.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesPvp::SendPlayerPvpInfoMsg(int type, int cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__SendPlayerPvpInfoMsg_Int32_Int32_Void__Delegate", nullptr, type, cnt);
    Com::Message::C_PLAYER_ARENA_INFO msg;
    msg.set_type(type);
    // Only a count to buy goes out; none (or a stray negative one) leaves the field unset.
    if (cnt > 0) msg.set_cnt(cnt);
    Send(msg);
}

void CServicesPvp::SendGetPvpLog(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__SendGetPvpLog_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_PLAYER_ARENA_LOG msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesPvp::SendPvpPtAwd(int type, int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__SendPvpPtAwd_Int32_Int32_Void__Delegate", nullptr, type, id);
    Com::Message::C_PLAYER_ARENA_PTAWD msg;
    msg.set_type(type);
    msg.set_id(id);
    Send(msg);
}

// RankPage changes as soon as the request is sent, without waiting for a reply, so it holds the
// last page asked for and not the last one received. Asking for page 1 after page 4 sets it back
// to 1.
void CServicesPvp::SendGetPvpRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__SendGetPvpRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_PLAYER_ARENA_RANK msg;
    msg.set_page(page);
    Send(msg);
    // The ranking list asks for the page after the one it asked last.
    PvpData::Instance().RankPage = page;
}

void CServicesPvp::SendEnterArena(int idx, int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__SendEnterArena_Int32_Int32_Void__Delegate", nullptr, idx, type);
    Com::Message::C_PLAYER_ENTER_ARENA msg;
    msg.set_idx(idx);
    msg.set_type(type);
    Send(msg);
}

void CServicesPvp::SendGiveUpArena(int idx, const std::string& fightId) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__SendGiveUpArena_Int32_String_Void__Delegate", nullptr, idx, fightId);
    Com::Message::C_PLAYER_LOSE_ARENA msg;
    msg.set_idx(idx);
    msg.set_fighterid(fightId);
    Send(msg);
}

// Resets the arena shop, despite the Pvp in the method name; RefreshMuiltipPvpShop sends the PVP
// counterpart. Swapping the two compiles, since both take a single type.
void CServicesPvp::RefreshBuyPvpShop(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__RefreshBuyPvpShop_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_RESET_SHOP_ARENA msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesPvp::RefreshMuiltipPvpShop(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__RefreshMuiltipPvpShop_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_RESET_SHOP_PVP msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesPvp::SendGetArenaAndPvpShopInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__SendGetArenaAndPvpShopInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_ARENAANDPVP_SHOP_INFO());
}

// Sends the attack and defence line-ups together in one message, each with its own combat power.
// hideId sits between the two halves, and the neighbouring int32_t arguments can be swapped
// without a compile error, so check their order at each call.
void CServicesPvp::SendPvpPetMsg(int32_t type, int32_t combpt, const std::vector<Com::Message::IntIntMapMsg>& AtkpetIds, int32_t hideId, int32_t defCombpt, const std::vector<Com::Message::IntIntMapMsg>& defPetIds) {
    CORV_HOTFIX_HOOK(void, "__CServicesPvp__SendPvpPetMsg_Int32_Int32_List_Int32_Int32_List_Void__Delegate", nullptr, type, combpt, AtkpetIds, hideId, defCombpt, defPetIds);
    Com::Message::C_PLAYER_ARENA_PET msg;
    msg.set_type(type);
    msg.set_petcombatpower(combpt);
    // Each entry is copied into the message, so the caller's list stays untouched. Order and
    // duplicates are kept, and an empty list simply adds no entries.
    for (const auto& v : AtkpetIds) *msg.add_arenapetmap() = v;
    msg.set_arenapethide(hideId);
    msg.set_petcombatpowerdef(defCombpt);
    for (const auto& v : defPetIds) *msg.add_arenapetdefmap() = v;
    Send(msg);
}
