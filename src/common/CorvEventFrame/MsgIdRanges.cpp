/*
 * Holds a constant table of named message id blocks and finds a row by name, or by its first and
 * maximum id together. Members expands a row into the ids it stands for. The lookups return
 * pointers into the table, which stay valid for the whole run, or null when nothing matches.
 */
#include "common/CorvEventFrame/MsgIdRanges.h"

#include <array>

namespace CorvEventFrame {

namespace {

// Rows are ordered by first id, and a block normally starts right after the previous maximum:
// 39108 is followed by 39109. Two places differ. PadBaBieTaEvents and PadChapterShowEvents have
// the same three numbers, and PadFireworkEvents (40359 to 40362) lies inside PadShengZhuangEvents
// (40359 to 40377), so an id alone does not always identify one row. All ids lie between 39000 and
// 41999, the block that MsgCenter delivers; a row beyond it would name messages that are dropped.
constexpr MsgIdRange kRanges[] = {
    {"GuiManagerEvents", 39001, 39098, 39108},
    {"PadMainGuiEvents", 39109, 39229, 39239},
    {"PadTeamEvents", 39240, 39256, 39266},
    {"PadTaskEvents", 39267, 39272, 39282},
    {"PadNPCEvents", 39283, 39291, 39301},
    {"PadSocialEvents", 39302, 39316, 39326},
    {"PadMapEvents", 39327, 39329, 39339},
    {"PadChatEvents", 39340, 39348, 39358},
    {"PadFishEvents", 39359, 39361, 39371},
    {"PadRedPacketEvents", 39372, 39380, 39389},
    {"PadRankEvents", 39390, 39415, 39425},
    {"PadShopEvents", 39426, 39432, 39442},
    {"PadMarketEvents", 39443, 39454, 39464},
    {"PadNewSkillEvents", 39465, 39478, 39488},
    {"PadClanEvents", 39489, 39530, 39540},
    {"PadCopyMapEvents", 39541, 39550, 39559},
    {"PadLookInfoEvents", 39560, 39562, 39572},
    {"PadChallengeEvents", 39573, 39575, 39585},
    {"PadEndCopyEvents", 39586, 39604, 39614},
    {"PadLoginGiftEvents", 39615, 39617, 39627},
    {"PadTransformEvents", 39628, 39639, 39649},
    {"PadCopyGuideEvents", 39650, 39724, 39734},
    {"PadPrestigeEvents", 39735, 39742, 39752},
    {"PadBuildEquipEvents", 39753, 39764, 39774},
    {"PadGhuaEvents", 39775, 39779, 39789},
    {"PadPetEvents", 39790, 39806, 39815},
    {"PadPetFeedEvents", 39816, 39818, 39821},
    {"PadActiveEvents", 39822, 39825, 39835},
    {"PadFashionEvents", 39836, 39843, 39853},
    {"PadPvpEvents", 39854, 39885, 39895},
    {"PadBossEvents", 39896, 39909, 39918},
    {"PadChangeJobEvents", 39919, 39922, 39930},
    {"PadBagEvents", 39931, 39943, 39953},
    {"PadQuestionEvents", 39954, 39960, 39970},
    {"PadEffectEvents", 39971, 39980, 39990},
    {"PadHaoliEvents", 39991, 40008, 40018},
    {"PadNewWellFareEvents", 40019, 40038, 40048},
    {"PadWarLetterEvents", 40049, 40050, 40051},
    {"PadDriftingBottleEvents", 40052, 40054, 40059},
    {"PadTreesEvents", 40060, 40063, 40066},
    {"PadTanBaoShopEvents", 40067, 40068, 40070},
    {"PadTanBaoEvents", 40071, 40075, 40078},
    {"PadTreasureEvents", 40079, 40082, 40087},
    {"PadCollectWordEvents", 40088, 40091, 40096},
    {"PadMountEvents", 40097, 40106, 40111},
    {"PadSilverCoinEvents", 40112, 40113, 40118},
    {"PadNewServerEvents", 40119, 40126, 40131},
    {"PadSystemEvents", 40132, 40143, 40153},
    {"PadAchievementEvents", 40154, 40156, 40166},
    {"PadFirstChargeEvents", 40167, 40168, 40171},
    {"PadHeroTestEvents", 40172, 40179, 40184},
    {"PadLuckyBagEvents", 40185, 40187, 40192},
    {"PadGiveFlowers", 40193, 40197, 40202},
    {"PadFishActivityEvents", 40203, 40204, 40209},
    {"PadExchangEvents", 40210, 40212, 40217},
    {"PadMarryEvents", 40218, 40229, 40234},
    {"PadChapterEvents", 40235, 40236, 40241},
    {"PadShenQiEvents", 40242, 40246, 40251},
    {"PadCardEvents", 40252, 40256, 40261},
    {"PadTailEvents", 40262, 40267, 40272},
    {"PadComposeEvents", 40273, 40277, 40282},
    {"PadTransferEvents", 40283, 40290, 40295},
    {"PadGloveEvents", 40296, 40303, 40308},
    {"PadLoadResEvents", 40309, 40311, 40316},
    {"PadWingEvents", 40317, 40324, 40329},
    {"PadOfflineEvents", 40330, 40331, 40332},
    {"PadLotteryEvents", 40333, 40336, 40337},
    {"PadStrongerEvents", 40338, 40339, 40340},
    {"PadRichmanEvents", 40341, 40343, 40344},
    {"PadBaBieTaEvents", 40345, 40346, 40347},
    {"PadChapterShowEvents", 40345, 40346, 40347},
    {"PadLuckyEggEvents", 40348, 40357, 40358},
    {"PadFireworkEvents", 40359, 40361, 40362},
    {"PadShengZhuangEvents", 40359, 40376, 40377},
    {"PadCrossShopEvents", 40378, 40379, 40380},
    {"PadNoticeEvents", 40381, 40382, 40383},
    {"PadFestivalEvents", 40384, 40392, 40393},
    {"PadHolyEquipEvents", 40394, 40398, 40399},
    {"PadDailyChargeEvents", 40400, 40401, 40402},
    {"PadFeaturesEvents", 40403, 40404, 40405},
    {"PadFlashSaleEvents", 40406, 40407, 40408},
    {"PadLotteryNormalEvents", 40409, 40412, 40413},
    {"PadPlayCrapsEvents", 40414, 40417, 40418},
};

}  // namespace

// Lists the consecutive ids up to lastNamed, then the maximum, leaving out the gap between them.
// For GuiManagerEvents that is 39001 to 39098 and then 39108, 99 ids in all; 39099 to 39107 do not
// appear.
std::vector<uint16_t> MsgIdRange::Members() const {
    std::vector<uint16_t> ids;
    // The counter is wider than the ids: a 16-bit one would wrap from 65535 to 0 and never pass a
    // lastNamed of 65535.
    for (uint32_t id = initial; id <= lastNamed; ++id) ids.push_back(uint16_t(id));
    // Keeps the maximum from being listed twice when it is also the last named id.
    if (maxValue != lastNamed) ids.push_back(maxValue);
    return ids;
}

std::span<const MsgIdRange> MsgIdRanges() { return kRanges; }

// The whole name has to match, including case.
const MsgIdRange* FindMsgIdRange(std::string_view enumName) {
    for (const auto& r : kRanges)
        if (r.name == enumName) return &r;
    return nullptr;
}

// Both ends are needed because first ids repeat: 40359 with 40362 gives PadFireworkEvents, with
// 40377 PadShengZhuangEvents. For 40345 with 40347 two rows match and the earlier one,
// PadBaBieTaEvents, is returned; PadChapterShowEvents is found by name.
const MsgIdRange* FindMsgIdRange(uint16_t initial, uint16_t maxValue) {
    for (const auto& r : kRanges)
        if (r.initial == initial && r.maxValue == maxValue) return &r;
    return nullptr;
}

}  // namespace CorvEventFrame
