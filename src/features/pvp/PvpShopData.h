#pragma once
// One entry of an exchange shop's list: its exchange-shop row and how often the member bought it.
#include <cstdint>

#include "common/OrderedMap.h"

struct T_base_exchange_shop;

struct PvpShopData {
    const T_base_exchange_shop* ShopData = nullptr;
    int32_t BuyCnt = 0;

    // Whether purchases are left (an entry without its table row always has some).
    bool CheckCanBuy() const;
};

// A shop's entries by shop id, in the order they were listed.
using PvpShopList = common::OrderedMap<int32_t, PvpShopData>;
