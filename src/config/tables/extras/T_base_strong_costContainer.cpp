/*
 * Indexes rows by type and strong level, keeping the first of a repeated pair, and also passes
 * every row to StrongConstData.
 */
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/extras/StrongConstData.h"

std::shared_ptr<StrongConstData> T_base_strong_costContainer::NewSplitData() { return std::make_shared<StrongConstData>(); }

void T_base_strong_costContainer::OnRow(const T_base_strong_cost& row) {
    dictType.GetOrAdd(row.TYPE).TryAdd(row.STRONG_LEVEL, &row);
    SplitData->SetData(row);
}
