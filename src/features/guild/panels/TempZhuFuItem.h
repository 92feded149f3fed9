#pragma once
// One row of the escort page's blessing ranking: its band, the rank (a medal for the first three),
// the career icon, the name, the guild position and the blessings given.
#include <cstddef>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
namespace Com::Message {
class BenisonRankMsg;
}

class TempZhuFuItem : public engine::Behaviour {
public:
    void SetData(const Com::Message::BenisonRankMsg* info, int index);
    void SetBg(int index);
    void SetRank(int rank);
    void SetCarrIcon(int career);
    void SetPlayerName(const std::string& name);
    void SetZhiWu(int position);
    void SetCiShu(int count);

    // Set by the row template.
    engine::Ref<UISprite> Bg, RankIcon, CarrIcon;
    engine::Ref<UILabel> RankLab, PlayerName, ZhiWuLab, CiShuLab;
};
