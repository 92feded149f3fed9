/*
 * Computes refresh prices and purchase quantities for the guild shop and keeps no state between
 * calls. BuildRefreshPrices turns config constants into a table, which the caller hands back to
 * RefreshPrice; the quantity methods work on their arguments alone.
 */
#include "features/guild/panels/ClanShopRules.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace {

// Threshold and price constants, pair by pair.
constexpr std::pair<std::string_view, std::string_view> kRefreshPairs[] = {
    {"2301", "2306"}, {"2302", "2307"}, {"2303", "2308"}, {"2304", "2309"}, {"2305", "2310"}};

const T_base_common_constant* Constant(std::string_view id) {
    const auto& c = LoadConfigManager::CommonConstantContainer;
    return c ? c->dict.Get(std::string(id)) : nullptr;
}

}  // namespace

ClanShopRules::PriceTable ClanShopRules::BuildRefreshPrices() {
    CORV_HOTFIX_HOOK(PriceTable, "__ClanShopRules__BuildRefreshPrices_Dictionary__Delegate", nullptr);
    PriceTable table;
    table.reserve(std::size(kRefreshPairs));
    for (const auto& [thresholdId, priceId] : kRefreshPairs) {
        const T_base_common_constant* threshold = Constant(thresholdId);
        const T_base_common_constant* price = Constant(priceId);
        // While the constant container is null, each pair ends here, the table stays empty and
        // RefreshPrice answers 0.
        if (!threshold || !price) continue;
        const bool repeated = std::any_of(table.begin(), table.end(),
                                          [&](const auto& e) { return e.first == threshold->VALUE; });
        if (repeated) {
            engine::LogErrorF("guild shop: refresh threshold {} of constant {} repeats; the first price is kept",
                              threshold->VALUE, thresholdId);
            continue;
        }
        table.emplace_back(threshold->VALUE, price->VALUE);
    }
    return table;
}

int32_t ClanShopRules::RefreshPrice(const PriceTable& table, int32_t n) {
    CORV_HOTFIX_HOOK(int32_t, "__ClanShopRules__RefreshPrice_Int32_Int32__Delegate", nullptr, &table, n);
    int32_t price = 0;
    // Relies on thresholds rising in table order. With (1, 10), (3, 20), (5, 40), n = 1 looks for
    // 2 or more and stops at 3, price 20; n = 7 runs off the end and keeps 40.
    for (const auto& [threshold, p] : table) {
        price = p;
        // Widened to 64 bits so that the largest n does not overflow.
        if (threshold >= int64_t(n) + 1) break;
    }
    return price;
}

int32_t ClanShopRules::PlusQuantity(int32_t quantity, int32_t maxNum, int64_t currency, int32_t price) {
    CORV_HOTFIX_HOOK(int32_t, "__ClanShopRules__PlusQuantity_Int32_Int32__Delegate", nullptr, quantity, maxNum,
                     currency, price);
    int64_t cap = maxNum;
    if (price > 0) {
        const int64_t affordable = currency / price;
        // With 250 currency, price 50 and limit 10 the cap is 5; with 30 currency it is 1, not 0.
        // A limit of 0 stays 0.
        if (affordable < cap) cap = affordable == 0 ? 1 : affordable;
    }
    return int32_t(std::min<int64_t>(int64_t(quantity) + 1, cap));
}

int32_t ClanShopRules::ParseQuantity(std::string_view text) {
    CORV_HOTFIX_HOOK(int32_t, "__ClanShopRules__ParseQuantity_String_Int32__Delegate", nullptr, text);
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Empty text, "12a" and values beyond 32 bits end here.
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::LogInfo("guild shop: quantity \"" + std::string(text) + "\" is no number; 1 is taken");
        return 1;
    }
    return v;
}
