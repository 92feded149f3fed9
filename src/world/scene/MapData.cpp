/*
 * Prepares the NPC and boss lists of a map from the config tables. SetBossInfoDic groups the boss
 * rows by map and has to run before SetCurrentBossList, which picks from those groups. The lists
 * hold pointers to table rows, not copies, so the tables must outlive them and stay unmoved.
 */
#include "world/scene/MapData.h"

#include <algorithm>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
// Registers the type during static initialisation; Get must use the same name.
const PadDataManager::Registration<MapData> kRegistration("PadMapData");
}

MapData::MapData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

MapData* MapData::Get() {
    CORV_HOTFIX_HOOK(MapData*, "__MapData__Get_MapData__Delegate", nullptr);
    return PadDataManager::Get<MapData>("PadMapData");
}

void MapData::SetCurrentNpcDic(int32_t mapID) {
    CORV_HOTFIX_HOOK(void, "__MapData__SetCurrentNpcDic_Int32_Void__Delegate", this, mapID);
    // Cleared first, so a map without NPC rows ends with an empty list instead of the previous
    // map's.
    _currentNpcDic.clear();
    const auto* npcs = LoadConfigManager::NpcContainer;
    const auto* rows = npcs ? npcs->GetCurrentMapNPC(mapID) : nullptr;
    if (!rows) return;
    for (const T_base_npc* row : *rows)
        if (row && (row->TYPE == 1 || row->TYPE == 13)) _currentNpcDic.push_back(row);
}

void MapData::SetBossInfoDic() {
    CORV_HOTFIX_HOOK(void, "__MapData__SetBossInfoDic_Void__Delegate", this);
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    // Built once: a filled index is kept. If the table isn't loaded yet, nothing is stored and a
    // later call can try again.
    if (!_bossDic.empty() || !monsters) return;
    const auto* zldt = LoadConfigManager::ZldtContainer;
    for (const T_base_scene_monster& row : monsters->list) {
        const int32_t t = row.MONSTER_TYPE;
        if (t != 5 && t != 6 && t != 8 && t != 10) continue;
        int32_t map = 0;
        if (row.SCENE_TYPE == 1) {
            map = row.SCENE_ID;
        } else if (row.SCENE_TYPE == 3) {
            // Here SCENE_ID is a key into another table, whose keys are strings: 12 is looked up
            // as "12", and the row found supplies the map.
            const auto* z = zldt ? zldt->dict.Get(std::to_string(row.SCENE_ID)) : nullptr;
            if (!z) continue;
            map = z->MAP_ID;
        } else {
            continue;
        }
        _bossDic.GetOrAdd(map).push_back(&row);
    }
}

void MapData::SetCurrentBossList(int32_t mapId) {
    CORV_HOTFIX_HOOK(void, "__MapData__SetCurrentBossList_Int32_Void__Delegate", this, mapId);
    _currentBossDic.clear();
    if (const auto* rows = _bossDic.Find(mapId))
        for (const T_base_scene_monster* row : *rows)
            if (row->MONSTER_TYPE == 5 || row->MONSTER_TYPE == 6 || (row->TYPE == 2 && row->MONSTER_TYPE == 10))
                _currentBossDic.push_back(row);
    // Ascending by level, with table order kept among equals: levels 30, 10, 30 become 10, 30, 30
    // with the first 30 still ahead.
    std::stable_sort(_currentBossDic.begin(), _currentBossDic.end(),
                     [](const T_base_scene_monster* a, const T_base_scene_monster* b) {
                         return a->WORLD_LEVEL < b->WORLD_LEVEL;
                     });
}
