#include "features/lottery/panels/LotteryPanelLinks.h"

#include <utility>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/haoli/HaoliLinks.h"
#include "features/lottery/EggBall.h"
#include "features/lottery/Pad_TanBaoShopData.h"
#include "features/shop/ShopHandlers.h"

void InstallLotteryPanelLinks() {
    // The exchange data routes the replies of the hunt shop's rows (type 6) here.
    NetSocket::Handler::ShopLinks::TreasureExchange = [](const Com::Message::S_SHOP_EXCHANGE& msg) {
        if (Pad_TanBaoShopData* shop = Pad_TanBaoShopData::Get()) shop->HandleBuyTanBaoItem(msg);
    };
    // The roulette rolls its balls: each ball object carries its path.
    HaoliLinks::links().eggBallMoveOnce = [](const engine::Ref<engine::GameObject>& ball) {
        if (!ball) return;
        if (engine::Ref<EggBall> egg = ball->GetComponent<EggBall>()) return egg->MoveOnce();
        // A ball its template gives no path stays put (said once, not at every roll).
        static bool told = false;
        if (!std::exchange(told, true)) engine::LogWarning("roulette ball " + ball->name() + " has no path to roll along");
    };
}
