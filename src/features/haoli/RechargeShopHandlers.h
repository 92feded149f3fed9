#pragma once
// Handlers of the recharge-welfare hub's replies and pushes: cards, red card, money box, the two
// shops, seven-day packages, lucky egg, charge tiers, continuous and daily charge, and the role's
// charge totals; the first-recharge and super-VIP answers. Each parses its message and hands it to
// the hub's data object, the first-recharge data or the role.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/recharge_shop.pb.h"
#include "protocol/proto/vip.pb.h"

namespace NetSocket::Handler {

class SGetPlayerWealthExtHandler : public MessageHandlerOf<Com::Message::S_GET_PLAYER_WEALTH_EXT> { public: void action() override; };
class SWeekCardBuyHandler : public MessageHandlerOf<Com::Message::S_WEEKCARD_BUY> { public: void action() override; };
class SMonthCardBuyHandler : public MessageHandlerOf<Com::Message::S_MONTHCARD_BUY> { public: void action() override; };
class SGetCardRewardHandler : public MessageHandlerOf<Com::Message::S_GET_CARD_REWARD> { public: void action() override; };
class SCardInfoHandler : public MessageHandlerOf<Com::Message::S_CARD_INFO> { public: void action() override; };
class SHongliVipBuyHandler : public MessageHandlerOf<Com::Message::S_HONGLIVIP_BUY> { public: void action() override; };
class SGetHongliRewardHandler : public MessageHandlerOf<Com::Message::S_GET_HONGLI_REWARD> { public: void action() override; };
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
class SReceiveSevenPayRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_SEVEN_PAY_REWARD> { public: void action() override; };
class SDayReceiveCommonRewardHandler : public MessageHandlerOf<Com::Message::S_DAY_RECEIVE_COMMON_REWARD> { public: void action() override; };
// The first-VIP gift, super VIP and first-recharge answers: they write the role and the
// first-recharge data.
class SVipReceiveFirstHandler : public MessageHandlerOf<Com::Message::S_VIP_RECEIVE_FIRST> { public: void action() override; };
class SSupervipBuy : public MessageHandlerOf<Com::Message::S_SUPERVIP_BUY> { public: void action() override; };
class SReceiveFirstPay : public MessageHandlerOf<Com::Message::S_RECEIVE_FIRST_PAY> { public: void action() override; };
class SReceiveSupervipDiamondHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_SUPERVIP_DIAMOND> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> RechargeShopHandlerEntries();

}  // namespace NetSocket::Handler
