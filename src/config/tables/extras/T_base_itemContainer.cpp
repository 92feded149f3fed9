#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "config/tables/extras/ItemQuality.h"

void T_base_itemContainer::OnRow(const T_base_item&) {}

const T_base_item* T_base_itemContainer::GetItemData(int32_t tpid) const { return dict.Get(config::DecKey(tpid)); }

std::string T_base_itemContainer::GetItemQualColor(int32_t tpid) const {
    const T_base_item* row = GetItemData(tpid);
    return row ? ItemQuality::Colour(row->QUALITY, ItemQuality::Colours::Tips) : std::string("[ffffff]");
}

bool T_base_itemContainer::IsEquip(int32_t tpid) const {
    const T_base_item* row = GetItemData(tpid);
    return row && row->TYPE == 6000;
}

std::string T_base_itemContainer::GetItemQualName(int32_t tpid) const {
    const T_base_item* row = GetItemData(tpid);
    return row ? ItemQuality::Label(row->QUALITY) : std::string();
}

int32_t T_base_itemContainer::GetItemLevel(int32_t tpid) const {
    const T_base_item* row = GetItemData(tpid);
    return row ? row->LEVEL : 0;
}
