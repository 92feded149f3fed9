#pragma once
// The boss feature's data. Partial: the boss-transfer cool-down; the boss subsystem adds its
// boss lists, auctions and maps.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"

namespace Com::Message {
class S_BOSS_AUCTIONID_LIST;
class S_GET_AUCTION;
class S_RESET_TRANSFER_TIME;
}
struct T_base_scene_monster;
struct AuctionInfo;

class Pad_BossData {
public:
    static constexpr uint16_t kUpdateTransferCD = 39907;  // panel event with the new time

    static Pad_BossData& Instance();

    // Server second from which the next boss transfer is free.
    int32_t NextBossTransferTime = 0;
    // The last map transfer's target is on the player's map (the transfer sets it, its reply reads it).
    bool IsSameMap = false;
    // Underground-boss maps, by map id.
    std::map<int32_t, int32_t> DigongBossMapIds;

    void HandleResetTransferTime(const Com::Message::S_RESET_TRANSFER_TIME& msg);
    // Seconds until the boss of the row revives (never negative): bosses of show types 1, 3
    // and 5 at the day's refresh points ("hour,minute;hour,minute", server local time),
    // others RELIVE_TIME ms after their death (server seconds).
    static int32_t GetBossReviveTime(const T_base_scene_monster& mon, int64_t mondeadtime);

    // Boss kills the role has left in underground-boss maps, and the kills it made there.
    int32_t DigongBossKillLimitNum = 1;
    int32_t DigongKillCount = 0;
    // The boss hall row in force (0: none) and its kill limit.
    int32_t curZldtId = 0;
    int32_t curZldtKillMonsNum = 0;
    // The map the role is on (set by the map change).
    int32_t currentMapId = 0;
    // The boss damage ranking is open (the death dialog's cancel closes it).
    bool OpenBossHurtRank = false;
    // Attacking a boss it may no longer kill: the player is told, true.
    bool ShowBuyDigongNum();
    bool ShowShenjiBossLimit();

    // The boss-loot auctions of the current batch, by auction id, in the order they arrived.
    common::OrderedMap<int32_t, std::shared_ptr<AuctionInfo>> BossAuctionInfo;
    // A reconnection reports the auctions' states (auction id, state): the main screen's auction
    // entry closes, the states of known auctions are taken over, and the entry opens again
    // when there was a state and the batch is not empty.
    void ApplyReconnectAuctionStates(const std::vector<std::pair<int, int>>& states);
    // The batch as it arrived (cleared at a batch's start; the main screen keeps its own copy).
    std::vector<std::shared_ptr<AuctionInfo>> BossAuctionInfoList;
    // A batch starts: the last batch is forgotten and the first auction asked for (an empty
    // list asks for nothing).
    void StartAuctionBatch(const Com::Message::S_BOSS_AUCTIONID_LIST& msg);
    // One auction of the batch: kept under its id (numbered on), then the next one asked for,
    // or, after the last, the main screen's auction entry opens.
    void SetAuctionBidInfo(const Com::Message::S_GET_AUCTION& msg);
    // Numbers the auctions while the player stays logged in (not reset between batches).
    int32_t _tempIndex = 0;

    // The bosses of the scene-monster table by their show type (scene monster ids in table
    // order); the boss panel's lists (world, personal, wild, underground and the rest) are
    // read from it by their show types.
    std::map<int32_t, std::vector<int32_t>> BossListsByShowType;
    // Rebuilds the lists from the table (rows without a show type are no bosses).
    void InitBossData();
};
