#pragma once
// The UI messages of the ranking panel. The refreshes carry (own rank, own value, the live
// container of RankData); ShowRankType carries (left-hand group index, RankType).
#include <cstdint>

enum class PadRankEvents : uint16_t {
    Initial = 39390,
    RefreshBattleRankData = 39391,
    RefreshLevelRankData = 39392,
    RefreshFashionRankData = 39393,
    RefreshJctRankData = 39394,
    RefreshEquipRankData = 39395,
    RefreshGuidActivityRankData = 39396,
    RefreshGuidCombatRankData = 39397,
    RefreshGuidLevelRankData = 39398,
    RefreshFishingRankData = 39399,
    RefreshHpRankData = 39400,
    RefreshAttackRankData = 39401,
    RefreshDefRankData = 39402,
    RefreshRedPacketRankData = 39403,
    RefreshPetRankData = 39404,
    RefreshStoneLevelRankData = 39405,
    RefreshPointRankData = 39406,
    RefreshBianShenRankData = 39407,
    RefreshMountRankData = 39408,
    RefreshAchievementRankData = 39409,
    RefreshBattleSpeedRankData = 39410,
    RefreshJinJieRankData = 39411,
    RefreshTailRankData = 39412,
    RefreshShengZhuangRankData = 39413,
    ShowRankType = 39414,
    RefreshCharmData = 39415,
    MaxValue = 39425,
};
