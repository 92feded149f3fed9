#include <fmt/format.h>

#include "config/TableReader.h"
#include "config/tables/T_base_transform_point_cost.h"
#include "engine/Log.h"

void T_base_transform_point_costContainer::OnRow(const T_base_transform_point_cost& row) {
    std::string key = config::JoinKey("", row.TRANSFORM_ID, row.BUY_NUM);
    std::pair<int32_t, int32_t> pair{row.TRANSFORM_ID, row.BUY_NUM};
    const auto* first = keyPairs_.Find(key);
    if (!first) {
        keyPairs_.Set(key, pair);
    } else if (*first != pair) {
        // The key stays as the lookups build it; the later row wins as for any repeat.
        engine::LogError(fmt::format("t_base_transform_point_cost: key {} of ({}, {}) collides with ({}, {})", key,
                                     row.TRANSFORM_ID, row.BUY_NUM, first->first, first->second));
    }
}
