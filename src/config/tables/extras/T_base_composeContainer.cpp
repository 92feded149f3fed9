#include <fmt/format.h>

#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/RoleCaches.h"
#include "config/tables/T_base_compose.h"
#include "engine/Log.h"

namespace {
constexpr int32_t kLastPage = 98;
}

void T_base_composeContainer::OnRow(const T_base_compose& row) {
    if (row.PAGE <= kLastPage) allPageDic.GetOrAdd(row.PAGE).push_back(&row);
}

const T_base_composeContainer::PageMap& T_base_composeContainer::GetSelfDic() const {
    if (selflPageDic && selfGeneration_ == config::RoleCaches::Generation()) return *selflPageDic;
    int32_t career = LoadConfigManager::currentPlayer ? LoadConfigManager::currentPlayer().career : 0;
    PageMap pages;
    for (const T_base_compose& row : list)
        if (row.PAGE <= kLastPage && (row.CAREER == 0 || row.CAREER == career)) pages.GetOrAdd(row.PAGE).push_back(&row);
    selflPageDic = std::move(pages);
    selfGeneration_ = config::RoleCaches::Generation();
    return *selflPageDic;
}

const T_base_composeContainer::CostMap& T_base_composeContainer::GetCostItemStrList() const {
    if (!costItemStrList.empty()) return costItemStrList;
    CostMap built;
    for (const T_base_compose& row : list) {
        // dic let the repeat through; the first recipe's materials stay and the repeat is logged.
        if (!built.TryAdd(row.COMPOSE_ID, config::ConfigTextForms::TextForm(row.COST_ITEM)))
            engine::LogError(fmt::format("t_base_compose: COMPOSE_ID {} repeated; its first materials kept", row.COMPOSE_ID));
    }
    costItemStrList = std::move(built);
    return costItemStrList;
}
