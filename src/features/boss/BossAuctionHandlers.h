#pragma once
// Server-message handlers of boss auctions and wild bosses: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/boss_auction.pb.h"

namespace NetSocket::Handler {

class SGetBossAuctionIDListHandler : public MessageHandlerOf<Com::Message::S_BOSS_AUCTIONID_LIST> {
public:
    void action() override;
    // A new batch: the boss data forgets the last one and asks for the first auction.
    void DoAction();
};

class SGetAuctionHandler : public MessageHandlerOf<Com::Message::S_GET_AUCTION> {
public:
    void action() override;
};

class SAuctionBidHandler : public MessageHandlerOf<Com::Message::S_AUCTION_BID> {
public:
    void action() override;
};

class SAuctionStateHandler : public MessageHandlerOf<Com::Message::S_AUCTION_STATE> {
public:
    void action() override;
};

class SAuctionGetLast15Handler : public MessageHandlerOf<Com::Message::S_AUCTION_GET_LAST15> {
public:
    void action() override;
};

class SGetLuckBossHandler : public MessageHandlerOf<Com::Message::S_GET_LUCK_BOSS> {
public:
    void action() override;
};

class SKillBossPlayerHandler : public MessageHandlerOf<Com::Message::S_KILL_BOSS_PLAYERS> {
public:
    void action() override;
};

class SGetBossInfoHandler : public MessageHandlerOf<Com::Message::S_REFRESH_HUANGYE_BOSS> {
public:
    void action() override;
};

class SGetShowBossInfoHandler : public MessageHandlerOf<Com::Message::S_SHOW_HUANGYE_BOSS> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> BossAuctionHandlerEntries();

}  // namespace NetSocket::Handler
