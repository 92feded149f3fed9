#pragma once
// One podium card of the ranking panel (places 1 to 3): the player or creature it stands for and
// what the card shows of it.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/rank/RankType.h"

class UILabel;
class UISprite;

class rank_card : public engine::Behaviour {
public:
    // _playerid 0 empties the card ("暂无", no name, no flag).
    void UpdateData(int _playerid, int camp, const std::string& playername, const std::string& data, int carr,
                    RankType type, int sex, int _PartnerID, int _fightvalue, int _bagpackid);

    engine::Ref<UISprite> flag;
    engine::Ref<UILabel> nameLab;
    engine::Ref<UILabel> rank;
    engine::Ref<UISprite> head;
    engine::Ref<UISprite> headicon_par;
    int playerid = 0;
    // Below 1: the card stands for the player, not a pet or partner.
    int PartnerID = 0;
    int bagpackid = 0;
    int fightvalue = 0;
};
