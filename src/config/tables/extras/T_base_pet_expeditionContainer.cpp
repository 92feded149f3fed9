#include <fmt/format.h>

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "config/ConfigTextForms.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_pet_expedition.h"

namespace {

// Keeps the list sorted by the member as rows arrive, as a sort after the last row would.
template <class Field>
void InsertSorted(std::vector<const T_base_pet_expedition*>& rows, const T_base_pet_expedition* row, Field field) {
    auto at = std::upper_bound(rows.begin(), rows.end(), row,
                               [&](const auto* a, const auto* b) { return a->*field < b->*field; });
    rows.insert(at, row);
}

}  // namespace

void T_base_pet_expeditionContainer::OnRow(const T_base_pet_expedition& row) {
    InsertSorted(MapKeydict.GetOrAdd(row.MAP_ID), &row, &T_base_pet_expedition::EXPEDITION_TIME);
    InsertSorted(TimeKeydict.GetOrAdd(row.EXPEDITION_TIME), &row, &T_base_pet_expedition::MAP_ID);
    // dict already refused a repeated EXPEDITION_ID, so these adds cannot collide.
    _costItem.Set(row.EXPEDITION_ID, config::ConfigTextForms::TextForm(row.EXPEDITION_NEED_ITEM));
    _awdItem.Set(row.EXPEDITION_ID, config::ConfigTextForms::TextForm(row.EXPEDITION_AWD_ITEM));
    common::OrderedMap<int32_t, int32_t> days;
    for (const std::string& piece : config::SplitKeep(row.ADDEXP_PET_ID, ';')) {
        auto parts = config::SplitKeep(piece, ',');
        // An expedition without recommendations (empty text, trailing ";") has no pair there.
        if (parts.size() < 2) continue;
        int32_t day = ExtensionMethods::ToInt(parts[0]);
        if (!days.TryAdd(day, ExtensionMethods::ToInt(parts[1])))
            config::ThrowRowError(list.size(), fmt::format("ADDEXP_PET_ID repeats day {}", day).c_str());
    }
    _adExpPetId.Set(row.EXPEDITION_ID, std::move(days));
}
