#pragma once
// Handlers of the new-server activities replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/new_server.pb.h"

namespace NetSocket::Handler {

class SGetOpenActDataHandler : public MessageHandlerOf<Com::Message::S_GET_OPEN_ACT_DATA> { public: void action() override; };
class SReceiveOpenActRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_OPEN_ACT_REWARD> { public: void action() override; };
class SGetOpenActRankDataHandler : public MessageHandlerOf<Com::Message::S_GET_OPEN_ACT_RANK_DATA> { public: void action() override; };
class SOpenActKillNumHandler : public MessageHandlerOf<Com::Message::S_OPEN_ACT_KILL_NUM> { public: void action() override; };
class SGetSevenDayAimDataHandler : public MessageHandlerOf<Com::Message::S_GET_SEVENDAY_AIM_DATA> { public: void action() override; };
class SReceiveSevenDayAimRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_SEVENDAY_AIM_REWARD> { public: void action() override; };
class SGetSevenDayRewardBoxHandler : public MessageHandlerOf<Com::Message::S_GET_SEVENDAY_REWARDBOX> { public: void action() override; };
class SReceiveGiftHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_GIFT> { public: void action() override; };
class SGetUpLevelHandler : public MessageHandlerOf<Com::Message::S_GET_UP_LEVEL> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> NewServerHandlerEntries();

}  // namespace NetSocket::Handler
