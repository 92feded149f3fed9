#pragma once
// One row of a boss damage ranking: the rank (a medal for the first three), the player's name
// and damage, coloured by rank.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/world_boss.pb.h"

class UILabel;
class UISprite;

class BangItem : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UISprite> indexSpr;
    engine::Ref<UILabel> Index, Name, Dmg;

    int32_t index = 0, dmg = 0;
    std::string nam;

    // The damage in ten-thousands.
    void SetInfo(const Com::Message::BossDmgRankMsg& data);
    // The damage as a share of the boss's maximum hp.
    void SetInfo(const Com::Message::BossDmgRankMsg& data, int32_t BossMaxHp);
    void OnClickBox();
    static engine::Color GetColor(int32_t index);

private:
    void Fill(const Com::Message::BossDmgRankMsg& data, const std::string& dmgText);
};
