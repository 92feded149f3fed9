/*
 * Reduces parsed cost groups to pairs in their original order, leaving out groups too short to
 * hold both numbers.
 */
#include "config/FirstCostGroups.h"

#include "engine/Log.h"

namespace config {

std::vector<std::pair<int32_t, int32_t>> CostPairs(const std::vector<ConfigStringDataBase>* groups) {
    std::vector<std::pair<int32_t, int32_t>> out;
    if (!groups) return out;
    for (const ConfigStringDataBase& g : *groups) {
        if (g.data.size() < 2) {
            engine::LogErrorF("cost group {} holds {} number(s), not an item and a count; skipped", g.index,
                              g.data.size());
            continue;
        }
        // Numbers after the second are ignored: {101, 5, 9} gives (101, 5).
        out.emplace_back(g.data[0], g.data[1]);
    }
    return out;
}

}  // namespace config
