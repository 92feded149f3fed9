#pragma once
// What the PvP panel and its pages call on the PvP shop page. The page's class belongs to the
// shop feature, whose panels sit above this layer: the template gives the panel the page as a
// plain page (`Pad_Pvp::ShopPanel`), and the shop's page implements this interface. Showing and
// hiding go through the page itself (`ShowPage(true, 0)` the arena shop, `(true, 1)` the holy shop).
#include "engine/object/Ref.h"

class PageBase;
struct PvpShopData;

struct PvpShopCalls {
    virtual ~PvpShopCalls() = default;
    // Lays out the rows of the shown kind again, with its refresh time and own currency.
    virtual void RefreshShopItem() = 0;
    // Writes the own-currency label.
    virtual void SetSelfGold(int selfGold) = 0;
    // Updates, while shown, the row cells whose shop id is the one of data.
    virtual void RefreshItem(const PvpShopData& data) = 0;
};

// The shop calls of page, or null with a logged error naming what wanted them when the template
// sets no shop page or its page is not the shop's (the panel then leaves the shop out).
PvpShopCalls* PvpShopOf(const engine::Ref<PageBase>& page, const char* wantedBy);
