#pragma once
// One row of the bandit-suppression tip: a map, its bandits still alive, and a go button that
// sends the player to the first living bandit of that map.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/UIToolJiaoFeiTip.h"

class UILabel;
struct T_base_npc;

class tempJiaoFei : public engine::Behaviour, public JiaoFeiRowCalls {
public:
    engine::Ref<UILabel> numNpc, mapName;
    int mapid = 0;
    int _npcMaxNum = 0;

    void SetData(int mapid, const std::string& mapname, int maxNum, const std::string& link) override;
    void UpdateNpcNum() override;
    void OnClickGo();
    // The first bandit of the map, in table order, not recorded as dead; none when all are.
    const T_base_npc* FirstLivingBandit() const;
};
