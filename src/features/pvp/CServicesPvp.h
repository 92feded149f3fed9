/*
 * Static senders for arena and shop requests, none of which returns a result to the caller.
 */
#pragma once
// Requests of the ladder arena and of the arena and PvP shops.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Com::Message {
// A forward declaration is enough because the lists are passed by reference. Code that builds such
// a list needs the full type from the generated arena header.
class IntIntMapMsg;
}  // namespace Com::Message

class CServicesPvp {
public:
    static void SendPlayerPvpInfoMsg(int type, int cnt);
    static void SendGetPvpLog(int type);
    static void SendPvpPtAwd(int type, int id);
    static void SendGetPvpRank(int page);
    static void SendEnterArena(int idx, int type);
    static void SendGiveUpArena(int idx, const std::string& fightId);
    static void RefreshBuyPvpShop(int type);
    static void RefreshMuiltipPvpShop(int type);
    static void SendGetArenaAndPvpShopInfo();
    static void SendPvpPetMsg(int32_t type, int32_t combpt, const std::vector<Com::Message::IntIntMapMsg>& AtkpetIds, int32_t hideId, int32_t defCombpt, const std::vector<Com::Message::IntIntMapMsg>& defPetIds);
};
