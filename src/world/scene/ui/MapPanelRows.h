#pragma once
// The rows the map panels fill: an NPC or boss of the shown map (mapNpcMonsterInfo) and a line
// of the current map (template_choseline).
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

class UILabel;
class Pad_Map;
struct T_base_npc;
struct T_base_scene_monster;

class mapNpcMonsterInfo : public engine::Behaviour {
public:
    engine::Ref<UILabel> nameInfo;
    engine::Ref<Pad_Map> parnet;
    int32_t _npcID = 0;
    int32_t _monsterID = 0;
    engine::Vector2 pos;

    void SetNpcInfo(const T_base_npc& npc);
    void SetMonsterInfo(const T_base_scene_monster& boss);
    // The row itself: walk to the NPC (cross-map) or to the monster's spot, then close the map.
    void OnClick();
    // The row's transfer button: at once for VIP level 3 and up, else with a transfer item.
    void OnClickTransfer();
    void DoTransfer();
};

class template_choseline : public engine::Behaviour {
public:
    engine::Ref<UILabel> point;
    engine::Ref<UILabel> lineword;
    int32_t index = 0;
    uint32_t busy = 0;

    void UpdateState();
    void OnClickLine();
};
