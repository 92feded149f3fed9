#pragma once
// Handlers of the welfare gifts replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/welfare_gift.pb.h"

namespace NetSocket::Handler {

class SGetReceivedDownAPPHandler : public MessageHandlerOf<Com::Message::S_GET_RECEIVED_DOWNAPP> { public: void action() override; };
class SGetLevelUpGiftStateHandler : public MessageHandlerOf<Com::Message::S_GET_RECEIVED_FC_LEVEL> { public: void action() override; };
class SGetLevelUpGiftHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_FC_LEVEL_REWARD> { public: void action() override; };
class SGetOnlineGiftHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_ONLINE_TIME_REWARD> { public: void action() override; };
class SGetOnlineGiftStateHandler : public MessageHandlerOf<Com::Message::S_GET_RECEIVED_ONLINE_TIME> { public: void action() override; };
class SReceiveDownAPPRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_DOWNAPP_REWARD> { public: void action() override; };
class SDiscountPackageInfoHandler : public MessageHandlerOf<Com::Message::S_DISCOUNT_PACKAGE_INFO> { public: void action() override; };
class SDiscountPackageBuyHandler : public MessageHandlerOf<Com::Message::S_DISCOUNT_PACKAGE_BUY> { public: void action() override; };
class SGetloginRewardInfoHandler : public MessageHandlerOf<Com::Message::S_GET_LOGIN_AWARDED> { public: void action() override; };
class SReceiveLoginRewardHandler : public MessageHandlerOf<Com::Message::S_GET_LOGIN_REWARD_BYID> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> WelfareGiftHandlerEntries();

}  // namespace NetSocket::Handler
