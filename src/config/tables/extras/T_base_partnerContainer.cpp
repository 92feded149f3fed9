#include <fmt/format.h>

#include "config/ConfigTextForms.h"
#include "config/tables/T_base_partner.h"
#include "engine/Log.h"

void T_base_partnerContainer::OnRow(const T_base_partner& row) { AddCostItem(row); }

void T_base_partnerContainer::AddCostItem(const T_base_partner& data) {
    // dict refuses a repeated id while loading, so a repeat only reaches here from outside.
    if (!CostItem.TryAdd(data.PARTNER_ID, config::ConfigTextForms::TextForm(data.COST_ITEM)))
        engine::LogError(fmt::format("t_base_partner: PARTNER_ID {} repeated; its first cost list kept", data.PARTNER_ID));
}
