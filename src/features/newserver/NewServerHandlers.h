#pragma once
// Handlers of the new-server activities' replies and pushes. Each parses its message and
// hands it to the new-server data object; the seven-day target replies stay script slots.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/rank.pb.h"
#include "protocol/proto/rebate_hall.pb.h"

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
// Every ranking reply reaches the new-server charge ranking, whatever its type.
class SGetRankHandler : public MessageHandlerOf<Com::Message::S_GET_RANK> { public: void action() override; };
class SRebateHallTHLBFlagHandler : public MessageHandlerOf<Com::Message::S_REBATE_HALL_THLB_FLAG> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> NewServerHandlerEntries();

}  // namespace NetSocket::Handler
