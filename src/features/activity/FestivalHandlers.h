#pragma once
// Handlers of the festival rewards replies and pushes. Each parses its message;
// the activity data object applies it on the main thread.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/festival.pb.h"

namespace NetSocket::Handler {

class SGetLoginAwdInfoHandler : public MessageHandlerOf<Com::Message::S_GET_LOGIN_AWD_INFO> { public: void action() override; };
class SGetLoginAwdHandler : public MessageHandlerOf<Com::Message::S_GET_LOGIN_AWD> { public: void action() override; };
class SGetContinuousRechargeInfoHandler : public MessageHandlerOf<Com::Message::S_GET_CONTINUOUS_RECHARGE_INFO> { public: void action() override; };
class SGetContinuousRechargeAwdHandler : public MessageHandlerOf<Com::Message::S_GET_CONTINUOUS_RECHARGE_AWD> { public: void action() override; };
class SFestivalListenerHandler : public MessageHandlerOf<Com::Message::S_FESTIVAL_LISTENER> { public: void action() override; };
class SGetTotalRechargeInfoHandler : public MessageHandlerOf<Com::Message::S_GET_TOTAL_RECHARGE_INFO> { public: void action() override; };
class SGetTotalRechargeAwdHandler : public MessageHandlerOf<Com::Message::S_GET_TOTAL_RECHARGE_AWD> { public: void action() override; };
class SGetCommonCostInfoHandler : public MessageHandlerOf<Com::Message::S_GET_COMMON_COST_INFO> { public: void action() override; };
class SGetCommonCostAwdHandler : public MessageHandlerOf<Com::Message::S_GET_COMMON_COST_AWD> { public: void action() override; };
class SGetCommonComposeInfoHandler : public MessageHandlerOf<Com::Message::S_GET_COMMON_COMPOSE_INFO> { public: void action() override; };
class SDoCommonComposeHandle : public MessageHandlerOf<Com::Message::S_DO_COMMON_COMPOSE> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> FestivalHandlerEntries();

}  // namespace NetSocket::Handler
