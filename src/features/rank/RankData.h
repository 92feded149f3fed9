/*
 * Holds one set of members per ranking and pairs a Result method, which takes a reply, with an
 * Update method, which announces the stored state. Lists come in two shapes: RankMap keeps a page
 * for each key, RankList keeps a single page. Since the containers are handed out by address, the
 * object has to outlive the handling of its messages, and a container must not be replaced by a
 * differently typed one without changing its readers. The members are public, so other code can
 * read them without waiting for a message.
 */
#pragma once
// The ranking data object (registry field "_rankData"): the page of each ranking list received
// last, the player's own place and value in it and the page count of the last reply of any kind.
// Each reply's result operation refills its container (the same list object, so a holder of it
// sees the new rows) and posts the container itself to the ranking panel.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/proto/rank.pb.h"
#include "protocol/proto/rank_records.pb.h"
#include "ui/PadData_base.h"

class RankData : public PadData_base {
public:
    // One page's rows per career key; a key's list, once made, stays under it.
    template <class Row>
    using RankMap = std::map<int32_t, std::vector<Row>>;
    // For rankings without a key: a new reply replaces all the rows, whichever career or page was
    // asked for.
    template <class Row>
    using RankList = std::vector<Row>;

    // A float on purpose, so that dividing by it in PageCount keeps the fraction that ceil rounds
    // up. It has to equal the number of rows the server puts on a page, or allPage will not match
    // the pages that can be requested.
    static constexpr float pagMaxNum = 20.0f;

    // The two names are passed straight to PadData_base; this class does not read them itself.
    RankData(std::string padName, std::string padMemu);
    ~RankData() override;

    // The page count of a list of rankNum entries (20 rows a page).
    static int32_t PageCount(int32_t rankNum);

    // One method per reply type. Each changes only the members of its own ranking plus allPage, so
    // replies for different rankings may arrive in any order, but the page count then belongs to
    // the one handled last.
    void BattleRankResult(const Com::Message::S_GET_BATTLE_VALUE_RANK& msg);
    void LevelRankResult(const Com::Message::S_GET_PLAYER_LEVEL_RANK& msg);
    void ShengZhuangRankResult(const Com::Message::S_GET_SHENGZHUANG_RANK& msg);
    void PlayerCharmRankResult(const Com::Message::S_GET_CHARM_RANK& msg);
    void WuXunRankResult(const Com::Message::S_GET_REALM_RANK& msg);
    void JctRankResult(const Com::Message::S_GET_JCT_RANK& msg);
    void MarryRankResult(const Com::Message::S_GET_MARRY_RANK& msg);
    void EquipRankResult(const Com::Message::S_GET_EQUIP_RANK& msg);
    void MountRankResult(const Com::Message::S_GET_MOUNT_RANK& msg);
    void AchievementRankResult(const Com::Message::S_GET_ACHIEVEMENT_RANK& msg);
    void BattleSpeedRankResult(const Com::Message::S_GET_SPEED_RANK& msg);
    void HuoBanRankResult(const Com::Message::S_GET_PARTNER_RANK& msg);
    void UpgradeRankResult(const Com::Message::S_GET_JINJIE_RANK& msg);
    void FashionRankResult(const Com::Message::S_GET_FASHION_RANK& msg);
    void GuildActivityRankResult(const Com::Message::S_GET_GUILDVITALITY_RANK& msg);
    void GuildCombatRankResult(const Com::Message::S_GET_GUILDCOMBAT_RANK& msg);
    void GuildLevelRankResult(const Com::Message::S_GET_GUILDLEVEL_RANK& msg);
    void FishingRankResult(const Com::Message::S_GET_FISHING_RANK& msg);
    void FishPTRankResult(const Com::Message::S_GET_FISHPT_RANK& msg);
    void TailRankResult(const Com::Message::S_GET_TAIL_VALUE_RANK& msg);
    void HpRankResult(const Com::Message::S_GET_HP_RANK& msg);
    void AttackRankResult(const Com::Message::S_GET_ATTACK_RANK& msg);
    void DefRankResult(const Com::Message::S_GET_DEF_RANK& msg);
    void RedPacketRankResult(const Com::Message::S_GET_REDPACKET_RANK& msg);
    void RedStoneLevelRankResult(const Com::Message::S_GET_STONELEVEL_RANK& msg);
    void BianShenRankResult(const Com::Message::S_GET_BIANSHEN_RANK& msg);
    void PointRankResult(const Com::Message::S_GET_POINT_RANK& msg);
    void PetRankResult(const Com::Message::S_GET_PET_RANK& msg);

    // These read members and change none of them, so repeating a call is harmless. Most post one
    // PadRankEvents message; the HuoBan and guild activity ones run only their hook. The realm and
    // marriage lists have no counterpart here.
    void UpdateBattleRank();
    void UpdateLevelRank();
    void UpdateShengZhuangRank();
    void UpdateCharm();
    void UpdateJctRank();
    void UpdateEquipRank();
    void UpdateMountRank();
    void UpdateAchievementRank();
    void UpdateBattleSpeedRank();
    void UpdateHuoBanRank();
    void UpdateUpgradeRank();
    void UpdateFashionRank();
    void UpdateguildActivityRank();
    void UpdateguildCombatRank();
    void UpdateguildLevelRank();
    void UpdateFishingRank();
    void UpdateTailRank();
    void UpdateHpRank();
    void UpdateAttackRank();
    void UpdateDefRank();
    void UpdateRedPacketRank();
    void UpdateStoneLevelRank();
    void UpdateBianShenRank();
    void UpdatePointRank();
    void UpdatePetRank();

    // Shared by all the rankings: after a battle reply of 45 entries it is 3, and a following pet
    // reply of 10 entries makes it 1. Read it for the ranking whose reply came last, not for one
    // loaded earlier.
    int32_t allPage = 0;

    // The usual trio of rows, own rank and own value. The zeros and the empty map stand until the
    // first reply, so a rank of 0 here can also mean that nothing has been received yet.
    RankMap<Com::Message::BattleValueRankMsg> battleRankList;
    int32_t PlayerBattleRank = 0;
    int32_t BattleValue = 0;
    RankMap<Com::Message::PlayerLevalRankMsg> levelRankList;
    int32_t levelPlayerRank = 0;
    int32_t levelRankValue = 0;
    // A map in type, but its rows are only ever stored under key 0; the HuoBan, upgrade and guild
    // activity maps are filled the same way.
    RankMap<Com::Message::ShengzhuangMsg> ShengZhuangRankList;
    int32_t ShengZhuangRank = 0;
    int32_t ShengZhuangRankValue = 0;
    int32_t charmPlayerRank = 0;
    int32_t charmRankValue = 0;
    RankMap<Com::Message::CharmRankMsg> charmlRankList;
    RankList<Com::Message::RealmRankMsg> realmRankList;
    RankList<Com::Message::JctRankMsg> jctRankList;
    int32_t JctPlayerRank = 0;
    // Holds the player's jctid, not a score.
    int32_t JctRankValue = 0;
    RankList<Com::Message::MarryRankMsg> marryRankList;
    // Shares its row type with FashionRankList, so the compiler will not catch a mix-up of the two
    // maps; the posted message id is what tells them apart.
    RankMap<Com::Message::FashionRankMsg> equipRankList;
    int32_t equipPlayerRank = 0;
    int32_t equipPlayerRankValue = 0;
    RankMap<Com::Message::mountMsg> MountRankList;
    int32_t MountPlayerRank = 0;
    int32_t MountPlayerRankValue = 0;
    // Keyed by the number the reply carries, although the request for this list sends only a page.
    RankMap<Com::Message::achievementRankMsg> AchievementRankList;
    int32_t AchievementPlayerRank = 0;
    int32_t AchievementPlayerRankValue = 0;
    RankMap<Com::Message::BattleValueRankMsg> BattleSpeedRankList;
    int32_t BattleSpeedtPlayerRank = 0;
    int32_t BattleSpeedPlayerRankValue = 0;
    // Has no own rank or value beside it, since its reply handler stores only rows.
    RankMap<Com::Message::PartnerRankMsg> huoBanRankList;
    RankMap<Com::Message::JinjieRankMsg> upgradeRankList;
    int32_t upgradePlayerRank = 0;
    int32_t upgradePlayerRankValue = 0;
    RankMap<Com::Message::FashionRankMsg> FashionRankList;
    int32_t FashionPlayerRank = 0;
    int32_t FashionPlayerRankValue = 0;
    RankMap<Com::Message::GuildVitalityRankMsg> guildActivityRankList;
    RankList<Com::Message::GuildCombatRankMsg> guildCombatRankList;
    // Place and total combat of the guild, not of the single player.
    int32_t guildCombatPlayerRank = 0;
    int32_t guildCombatPlayerRankValue = 0;
    RankList<Com::Message::GuildLevelRankMsg> guildLevelRankList;
    int32_t guildLevelPlayerRank = 0;
    int32_t guildLevelPlayerRankValue = 0;
    RankList<Com::Message::FishingRankMsg> fishingRankList;
    RankList<Com::Message::FishPtRankMsg> fishPTRankList;
    int32_t fishPTPlayerRank = 0;
    int32_t fishPTPlayerRankValue = 0;
    RankList<Com::Message::TailValueRankMsg> tailRankList;
    int32_t tailPlayerRank = 0;
    int32_t tailPlayerRankValue = 0;
    // The HP, attack and defence maps have the same type, so each must be posted with its own
    // message id for the panel to know which attribute it shows.
    RankMap<Com::Message::playerAttrMsg> hpRankList;
    int32_t hpPlayerRank = 0;
    int32_t hpPlayerRankValue = 0;
    RankMap<Com::Message::playerAttrMsg> attackRankList;
    int32_t attackPlayerRank = 0;
    int32_t attackPlayerRankValue = 0;
    RankMap<Com::Message::playerAttrMsg> defRankList;
    int32_t defPlayerRank = 0;
    int32_t defPlayerRankValue = 0;
    RankList<Com::Message::redPacketRankMsg> RedPacketRankList;
    int32_t RedPacketPlayerRank = 0;
    int32_t RedPacketPlayerRankValue = 0;
    RankMap<Com::Message::stoneLevelMsg> StoneLevelRankList;
    int32_t StoneLevelPlayerRank = 0;
    int32_t StoneLevelPlayerRankValue = 0;
    RankMap<Com::Message::bianshenMsg> BianShenRankList;
    int32_t BianShenPlayerRank = 0;
    int32_t BianShenPlayerRankValue = 0;
    RankList<Com::Message::pointRankMsg> PointRankList;
    int32_t PointPlayerRank = 0;
    int32_t PointPlayerRankValue = 0;
    // Flat although the request names a career: it holds the rows of the last pet reply only.
    RankList<Com::Message::battleMsg> petRankList;
    int32_t petPlayerRank = 0;
    int32_t petPlayerRankValue = 0;
};
