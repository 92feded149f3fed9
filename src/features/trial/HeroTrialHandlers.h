#pragma once
// Server-message handlers of the hero trial: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/hero_trial.pb.h"

namespace NetSocket::Handler {

class SInitHeroDataHandler : public MessageHandlerOf<Com::Message::S_INIT_HERO_DATA> {
public:
    void action() override;
};

class SGetHeroRankHandler : public MessageHandlerOf<Com::Message::S_GET_HERO_RANK> {
public:
    void action() override;
};

class SBuyHeroCntHandler : public MessageHandlerOf<Com::Message::S_BUY_HERO_CNT> {
public:
    void action() override;
};

class SSweepHeroHandler : public MessageHandlerOf<Com::Message::S_SWEEP_HERO> {
public:
    void action() override;
};

class SEnterHeroHandler : public MessageHandlerOf<Com::Message::S_ENTER_HERO> {
public:
    void action() override;
};

class SExchangeHeroAchivementHandler : public MessageHandlerOf<Com::Message::S_EXCHANGE_HERO_ACHIEVEMENT> {
public:
    void action() override;
};

class SGetHeroAchivementAwdHandler : public MessageHandlerOf<Com::Message::S_GET_HERO_ACHIEVEMENT_AWD> {
public:
    void action() override;
};

class SGetHeroCardRewardHandler : public MessageHandlerOf<Com::Message::S_GET_HERO_CARDREWARD> {
public:
    void action() override;
};

class SSynHeroMonsReqHandler : public MessageHandlerOf<Com::Message::S_SYN_HERO_MONS_SEQ> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> HeroTrialHandlerEntries();

}  // namespace NetSocket::Handler
