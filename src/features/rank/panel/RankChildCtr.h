#pragma once
// One row of the ranking panel's list: the personal layout (camp, name, career, value, head with
// level and VIP digits) while the panel shows group 0, the guild layout (icon, guild name, two
// info texts) while it shows group 1. A press asks the server for the row's player.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/rank/RankType.h"
#include "protocol/proto/rank_records.pb.h"

class UILabel;
class HeadControl;
class UISprite;

class RankChildCtr : public engine::Behaviour {
public:
    void SetIndex(int index, RankType type);
    void SetBackBg(int index);
    void InitRankIndex(int rankIndex);
    void InitChildMessage(int playerID, int rankIndex, const std::string& name_, int camp_, int carr_,
                          const std::string& text, const std::string& claninfo1, const std::string& claninfo2);
    // Without data: no head, career icon 0 and level "0".
    void InitHeadIconMessage(bool isShow, const Com::Message::BaseRankMsg* data, bool isSelf);
    // The title the place earns (the charm value for the charm rankings): an icon or a name.
    void ShowRankTitle(int rankIndex, const std::string& text);

    void InitChildMessage(const Com::Message::BattleValueRankMsg& msg);
    void InitChildMessage(const Com::Message::PlayerLevalRankMsg& msg);
    void InitChildMessage(const Com::Message::FashionRankMsg& msg);
    void InitEquipChildMessage(const Com::Message::FashionRankMsg& msg);
    void InitChildMessage(const Com::Message::ShengzhuangMsg& msg);
    void InitChildMessage(const Com::Message::mountMsg& msg);
    void InitChildMessage(const Com::Message::bianshenMsg& msg);
    void InitChildMessage(const Com::Message::battleMsg& msg);
    void InitChildMessage(const Com::Message::stoneLevelMsg& msg);
    void InitChildMessage(const Com::Message::TailValueRankMsg& msg);
    void InitChildMessage(const Com::Message::achievementRankMsg& msg);
    void InitChildMessage(const Com::Message::redPacketRankMsg& msg);
    void InitChildMessage(const Com::Message::CharmRankMsg& msg);
    void InitChildMessage(const Com::Message::FishPtRankMsg& msg);
    void InitChildMessage(const Com::Message::pointRankMsg& msg);
    void InitChildMessage(const Com::Message::JinjieRankMsg& msg);
    void InitChildMessage(const Com::Message::JctRankMsg& msg);
    // type 0 life points, 1 attack, 2 defence.
    void InitChildMessage(const Com::Message::playerAttrMsg& msg, int type);
    void InitChildMessage(const Com::Message::GuildCombatRankMsg& msg);
    void InitChildMessage(const Com::Message::GuildLevelRankMsg& msg);
    // The fills of the lists no ranking reply brings (the scripts fill them).
    void InitChildMessage(const Com::Message::RealmRankMsg& msg);
    void InitChildMessageByMarry(const Com::Message::MarryRankMsg& msg);
    void InitChildMessage(const Com::Message::FishingRankMsg& msg);
    void InitChildMessage(const Com::Message::GuildVitalityRankMsg& msg);
    void InitHuoBanChildMessage(const Com::Message::PartnerRankMsg& msg);
    // A partner's row: the owner's id, the partner's level, power and pack id; layouts, name,
    // border and camp stay as the row's previous fill left them.
    void InitHuoBanChildMessage(int playerID, int rankIndex, const std::string& name_, int petLevel, int petid,
                                int petRank, int _playerbagpackId);

    void OperateFunction();
    void Hide();

    engine::Ref<engine::GameObject> PersonalInfo;
    engine::Ref<engine::GameObject> GuildInfo;
    engine::Ref<UISprite> ClanIcon;
    engine::Ref<UILabel> clanname;
    engine::Ref<UILabel> GuildPersonNum;
    engine::Ref<UILabel> GuildOtherInfo;
    engine::Ref<UILabel> nameLab;
    engine::Ref<UISprite> camp;
    engine::Ref<UILabel> job;
    engine::Ref<UISprite> jobSprite;
    engine::Ref<UILabel> other;
    engine::Ref<UISprite> TitleIcon;
    engine::Ref<UILabel> TitleLabel;
    engine::Ref<HeadControl> icon;
    engine::Ref<UILabel> level;
    engine::Ref<engine::GameObject> PlayerIconObj;
    engine::Ref<engine::GameObject> VipObj;
    std::vector<engine::Ref<UISprite>> VipSprite;
    engine::Ref<UISprite> backBg;
    engine::Ref<UISprite> medal;
    engine::Ref<engine::GameObject> rankTextObj;
    engine::Ref<UILabel> rank_text;
    engine::Ref<UISprite> border;
    engine::Ref<engine::Transform> SelectObj;

    // Signed: the guild-level rows carry -1 (no player).
    int32_t thisCid = 0;
    bool isHuoBan = false;
    int fightvalue = 0;
    int playerbagpackId = 0;
    bool isFirstShow = true;
    engine::Vector3 LeftPos{-248.0f, -2.0f, 0.0f};
    engine::Vector3 RightPos{14.0f, -2.0f, 0.0f};
    ::RankType RankType = ::RankType::ZHANLI;

private:
    template <class Msg>
    void FillBase(const Msg& msg, int place, const std::string& text, bool withGuild = true);
};
