/*
 * Finds the festival running at a given time by scanning the rows.
 */
#include "config/tables/T_base_scenefestivalskin.h"

void T_base_scenefestivalskinContainer::OnRow(const T_base_scenefestivalskin&) {}

// The end is exclusive, so back-to-back festivals never overlap; the first match wins, and no
// match gives an empty name.
std::string T_base_scenefestivalskinContainer::GetFestivalName(int64_t nowSeconds) const {
    for (const T_base_scenefestivalskin& row : list)
        if (row.STARTTIME <= nowSeconds && nowSeconds < row.ENDTIME) return row.FESTIVALNAME;
    return {};
}
