#include "config/tables/T_base_npc.h"

void T_base_npcContainer::OnRow(const T_base_npc&) {}

const std::vector<const T_base_npc*>* T_base_npcContainer::GetCurrentMapNPC(int32_t mapID) const {
    if (_npcDic.empty())
        for (const T_base_npc& row : list) _npcDic.GetOrAdd(row.MAP_ID).push_back(&row);
    return _npcDic.Find(mapID);
}
