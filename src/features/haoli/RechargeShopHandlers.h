#pragma once
// Handlers of the recharge shops and gifts replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/recharge_shop.pb.h"

namespace NetSocket::Handler {

class SMorePayInfoHandler : public MessageHandlerOf<Com::Message::S_MORE_PAY_INFO> { public: void action() override; };
class SGetMorePayRewardHandler : public MessageHandlerOf<Com::Message::S_GET_MORE_PAY_REWARD> { public: void action() override; };
class SPayShopInfoHandler : public MessageHandlerOf<Com::Message::S_PAY_SHOP_INFO> { public: void action() override; };
class SBuyPayShopItemHandler : public MessageHandlerOf<Com::Message::S_BUY_PAY_SHOP_ITEM> { public: void action() override; };
class SBuyLoginShopItemHandler : public MessageHandlerOf<Com::Message::S_BUY_LOGIN_SHOP_ITEM> { public: void action() override; };
class SGetLoginShopInfoHandler : public MessageHandlerOf<Com::Message::S_GET_LOGIN_SHOP_INFO> { public: void action() override; };
class SGetSevenPackageInfoHandler : public MessageHandlerOf<Com::Message::S_GET_SEVEN_PACKAGE_INFO> { public: void action() override; };
class SGetSevenPackageRewardHandler : public MessageHandlerOf<Com::Message::S_GET_SEVEN_PACKAGE_REWARD> { public: void action() override; };
class SGetNiudanInfoHandler : public MessageHandlerOf<Com::Message::S_GET_NIUDAN_INFO> { public: void action() override; };
class SGetNiudanRewardHandler : public MessageHandlerOf<Com::Message::S_GET_NIUDAN_REWARD> { public: void action() override; };
class SGetLeiChongInfoHandler : public MessageHandlerOf<Com::Message::S_GET_LEICHONG_INFO> { public: void action() override; };
class SGetLeiChongRewardHandler : public MessageHandlerOf<Com::Message::S_GET_LEICHONG_REWARD> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> RechargeShopHandlerEntries();

}  // namespace NetSocket::Handler
