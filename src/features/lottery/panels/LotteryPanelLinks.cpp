#include "features/lottery/panels/LotteryPanelLinks.h"

#include "features/lottery/Pad_TanBaoShopData.h"
#include "features/shop/ShopHandlers.h"

void InstallLotteryPanelLinks() {
    // The exchange data routes the replies of the hunt shop's rows (type 6) here.
    NetSocket::Handler::ShopLinks::TreasureExchange = [](const Com::Message::S_SHOP_EXCHANGE& msg) {
        if (Pad_TanBaoShopData* shop = Pad_TanBaoShopData::Get()) shop->HandleBuyTanBaoItem(msg);
    };
}
