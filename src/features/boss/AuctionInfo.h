#pragma once
// One boss-loot auction as the auction replies describe it (the history list reuses it).
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/proto/boss_auction.pb.h"

struct AuctionInfo {
    int32_t AuctionID = 0;
    std::vector<Com::Message::AuctionItemMessage> Items;
    std::string MonsterKiller;  // empty in history entries
    int32_t State = 0;          // 1 while bidding is open; history entries carry 2
    int32_t CurMostBid = 0;     // 0: no bid yet
    std::string MostBidPlayerName;
    int32_t MostBidPlayerCar = 0;  // -1 in history entries
    int32_t BidCountDown = 0;      // server second from which the bidding countdown runs
    int32_t MyBid = 0;
    int32_t NextAuctionID = 0;  // 0 after the batch's last
    int32_t Index = 0;
    int32_t BossID = 0;  // history entries: the consigner; live auctions: 0

    // The record on one error-log line (a debugging aid; items as their count).
    void DebugFormatString() const;
    std::string FormatString() const;
};
