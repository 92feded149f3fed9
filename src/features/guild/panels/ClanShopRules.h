#pragma once
// The numbers both guild shop pages compute: the refresh price table and its look-up, and the
// quantity the plus button allows. Kept apart from the pages so they read no widgets.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class ClanShopRules {
public:
    // Refresh count threshold to price, in the order of the constant pairs.
    using PriceTable = std::vector<std::pair<int32_t, int32_t>>;

    // The table from the common constant pairs ("2301", "2306") ... ("2305", "2310"); a pair
    // with a missing row is left out, a repeated threshold keeps its first price.
    static PriceTable BuildRefreshPrices();
    // The price of the next refresh after n: the first entry whose threshold is n + 1 or more,
    // else the last entry, else 0.
    static int32_t RefreshPrice(const PriceTable& table, int32_t n);
    // The plus button's new quantity: one more, capped by the limit and by what the currency
    // buys (at least 1); a price of 0 puts no currency cap.
    static int32_t PlusQuantity(int32_t quantity, int32_t maxNum, int64_t currency, int32_t price);
    // A typed quantity; text that is not a number counts as 1.
    static int32_t ParseQuantity(std::string_view text);
};
