#pragma once
// One item a guild shop page lists: the exchange-shop row's numbers and the item it gives.
#include <cstdint>

#include "items/BagItemPtr.h"

struct GuildShopItemConfig {
    int32_t shopId = 0;
    int32_t needLevel = 0;  // the guild level that opens the item
    int32_t maxNum = 0;     // purchases per member
    int32_t price = 0;
    BagItemPtr bagitem;
    int32_t clanlevel = 0;
    int32_t tag = 0;
};
