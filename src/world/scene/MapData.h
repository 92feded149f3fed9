#pragma once
// The map panels' data: the NPCs and bosses listed for the map the panel shows.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

struct T_base_npc;
struct T_base_scene_monster;

class MapData : public PadData_base {
public:
    MapData(std::string padName, std::string padMemu);
    // The registry's object (PadDataManager "PadMapData").
    static MapData* Get();

    std::vector<const T_base_npc*> _currentNpcDic;
    common::OrderedMap<int32_t, std::vector<const T_base_scene_monster*>> _bossDic;
    std::vector<const T_base_scene_monster*> _currentBossDic;

    // NPCs of TYPE 1 or 13 of the map, in table order.
    void SetCurrentNpcDic(int32_t mapID);
    const std::vector<const T_base_npc*>& GetCurrentNpcDic() const {
        CORV_HOTFIX_HOOK(const std::vector<const T_base_npc*>&, "__MapData__GetCurrentNpcDic_List__Delegate", this);
        return _currentNpcDic;
    }
    // The bosses of every map, built once.
    void SetBossInfoDic();
    void SetCurrentBossList(int32_t mapId);
    const std::vector<const T_base_scene_monster*>& GetCurrentBossList() const {
        CORV_HOTFIX_HOOK(const std::vector<const T_base_scene_monster*>&,
                         "__MapData__GetCurrentBossList_List__Delegate", this);
        return _currentBossDic;
    }
};
