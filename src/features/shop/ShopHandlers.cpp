/*
 * Handles the shop's purchase and exchange replies: a registry table maps message ids to handler
 * factories, and each handler's action passes its parsed message, or the refresh it calls for, to
 * the layer that reacts. A missing message ends an action without effect.
 */
#include "features/shop/ShopHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/shop/Pad_ExchangeData.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SShopBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShopBuyHandler__action_Void__Delegate", this);
    // ShopBought is a std::function that stays empty until it is assigned, and calling an empty
    // one throws, so it is tested together with the message.
    if (_msg && ShopLinks::ShopBought) ShopLinks::ShopBought(_msg->itemid(), _msg->newnum());
}

namespace {
// The panels a bought resource count refreshes: the forging page's cost cells, the tail and the
// wings (their event blocks live with those features, above this layer).
constexpr uint16_t kBuildEquipSetCurrnItemPosData = 39754, kTailUpdateData = 40263, kWingUpdateData = 40324;
constexpr int32_t kTailConstant = 11;
}  // namespace

void SBuyConstantHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyConstantHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // Type 11 posts 39754, 40263 and 40324; any other type, say 5, posts only 39754 and 40324.
    PostUi(kBuildEquipSetCurrnItemPosData);
    if (_msg->type() == kTailConstant) PostUi(kTailUpdateData);
    PostUi(kWingUpdateData);
}

void SShopExchangeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShopExchangeHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // Unlike a missing message, a missing data object is logged, because the result is then lost.
    if (Pad_ExchangeData* data = Pad_ExchangeData::Get()) data->ExChangeResult(*_msg);
    else engine::LogError("S_SHOP_EXCHANGE: no exchange data object");
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {7554, "SShopBuyHandler", &MakeHandler<SShopBuyHandler>},
    {7558, "SBuyConstantHandler", &MakeHandler<SBuyConstantHandler>},
    {8261, "SShopExchangeHandler", &MakeHandler<SShopExchangeHandler>},
};

}  // namespace

std::span<const HandlerEntry> ShopHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
