#pragma once
// A mall item as the shop's script layer sorts and compares it: the item record with the
// shop's sale fields and its shop row. The client's own shop code neither fills nor reads it.
#include <cstdint>
#include <string>

#include "config/tables/T_base_shop.h"
#include "items/BaseItemInfo.h"

class ShopItmsInfo : public ItemInfo {
public:
    uint32_t cntleft = 0;
    uint32_t stm = 0;
    uint32_t estm = 0;
    uint32_t dstm = 0;
    uint32_t destm = 0;
    uint32_t sl_stm = 0;
    uint32_t sl_estm = 0;
    uint32_t yb = 0;
    uint32_t pcnt = 0;
    uint32_t item_id = 0;
    uint32_t broadcast = 0;
    uint32_t idx = 0;
    uint32_t showeff = 0;
    uint32_t daycanbuy = 0;
    uint32_t weekcanbuy = 0;
    uint32_t discnt = 0;
    uint32_t page = 0;
    uint32_t bndyb = 0;
    std::string desc;
    uint32_t BIND_DIAMOND = 0;
    uint32_t DIAMOND = 0;
    T_base_shop BASE_SHOP;
};
