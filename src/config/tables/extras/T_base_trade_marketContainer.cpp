#include <algorithm>

#include "config/ConfigTextForms.h"
#include "config/tables/T_base_trade_market.h"

void T_base_trade_marketContainer::OnRow(const T_base_trade_market& row) { AddSubTypes(row.ITEM_SUBTYPE); }

void T_base_trade_marketContainer::AddSubTypes(const std::string& subtype) {
    // A handful of sub-types in all, so a linear presence test is cheapest.
    for (int32_t v : config::ConfigTextForms::IntList(subtype))
        if (std::find(AllSubtype.begin(), AllSubtype.end(), v) == AllSubtype.end()) AllSubtype.push_back(v);
}
