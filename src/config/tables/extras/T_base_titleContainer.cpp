/*
 * Finds titles by id with a linear scan and collects the marriage titles on demand.
 */
#include "config/tables/T_base_title.h"

namespace {
constexpr int32_t kMarrySubType = 3;
}

void T_base_titleContainer::OnRow(const T_base_title&) {}

const T_base_title* T_base_titleContainer::GetTitle(int32_t titleid) const {
    for (const T_base_title& row : list)
        if (row.TITLE_ID == titleid) return &row;
    return nullptr;
}

const std::vector<const T_base_title*>& T_base_titleContainer::GetMarryList() const {
    // Gathered on the first call and reused; the pointers refer into list, so its rows must stay
    // in place.
    if (MarryTitlelist.empty())
        for (const T_base_title& row : list)
            if (row.SUB_TYPE == kMarrySubType) MarryTitlelist.push_back(&row);
    return MarryTitlelist;
}
