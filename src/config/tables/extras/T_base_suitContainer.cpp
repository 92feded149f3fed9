/*
 * Splits each set's bonus text into groups keyed by the piece count that unlocks them, and
 * collects the set's equipment ids and the rows of each suit type. GetSuitProByOpenNum gathers the
 * unlocked groups into the shared tempData.
 */
#include <fmt/format.h>

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "config/ConfigTextForms.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"

namespace {
constexpr size_t kBonusValues = 4;  // piece count, attribute, value, percent flag
}

void T_base_suitContainer::OnRow(const T_base_suit& row) {
    BonusMap& bonuses = _dictPro.GetOrAdd(row.SUIT_ID);
    for (const std::string& part : config::SplitKeep(row.PRO, ';')) {
        // A set without bonuses (an empty PRO or a trailing ";") adds no group rather than
        // failing the table; a short group reads its missing values as 0.
        if (part.empty()) continue;
        auto values = config::SplitKeep(part, ',');
        if (values.size() < kBonusValues)
            engine::LogWarning(fmt::format("t_base_suit {}: bonus \"{}\" has fewer than four values", row.SUIT_ID, part));
        // Pads short groups so the four reads below stay in range; extra values are kept but not
        // read.
        values.resize(std::max(values.size(), kBonusValues));
        int32_t k = ExtensionMethods::ToInt(values[0]);
        ConfigStringDataBase g(k);
        g.data = {k, ExtensionMethods::ToInt(values[1]), ExtensionMethods::ToInt(values[2]), ExtensionMethods::ToInt(values[3])};
        bonuses.GetOrAdd(k).push_back(std::move(g));
    }
    // Rows sharing a SUIT_ID add to the same list, as their bonuses do.
    std::vector<int32_t>& ids = _listSuitEqpid.GetOrAdd(row.SUIT_ID);
    for (int32_t id : config::ConfigTextForms::IntList(row.UNIT_ID)) ids.push_back(id);
    dictType.GetOrAdd(row.SUIT_TYPE).push_back(&row);
}

// Bonuses add up: with groups at 2 and 4 pieces, 3 pieces yield only the first and 4 yield both.
// The result is overwritten by the next call; an unknown set gives null.
const std::vector<ConfigStringDataBase>* T_base_suitContainer::GetSuitProByOpenNum(int32_t suitId, int32_t suitNum) const {
    const BonusMap* bonuses = _dictPro.Find(suitId);
    if (!bonuses) return nullptr;
    tempData.clear();
    for (const auto& [count, groups] : *bonuses)
        if (count <= suitNum) tempData.insert(tempData.end(), groups.begin(), groups.end());
    return &tempData;
}
