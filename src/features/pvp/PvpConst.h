#pragma once
// The numbers the whole PvP feature shares: the three matched modes, the matching window's
// states, the PvP panel's tabs and mode constants, the named constants of the pages and the
// UI message ids of the PvP panel.
#include <array>
#include <cstdint>

#include "ui/MainGuiEvents.h"

namespace PvpPadBase {
// The matched modes, numbered alike in every operation, message family and season slot.
enum class PvpType : int32_t { PVP_1V1 = 1, PVP_3V3 = 2, PVP_3V3_Trans = 3 };
}  // namespace PvpPadBase

namespace ToolPvpMateTypes {
// The matching window's state ("Mathing" spelled as the game spells it).
enum class MatchType : int32_t { None = 0, Mathing = 1, MatchSuc = 2 };
}  // namespace ToolPvpMateTypes

namespace Pad_PvpConst {
// The tabs of the PvP panel.
enum class PvpOpenEnum : int32_t {
    SINGLEPVP = 0,
    MULTIPLAYER = 1,
    MultipplayerChange = 2,
    GUILD = 3,
    CrossServerBoss = 4,
    CrossSingle = 5,
    PVP_1V1 = 6,
    PVP_3V3 = 7,
    PVP_3V3_TRANS = 8,
};
inline constexpr uint16_t TYPE_2V2 = 1, TYPE_4V4 = 2, TYPE_4V4_CHANGE = 3, TYPE_4V4V4 = 4;
}  // namespace Pad_PvpConst

struct PvpConst {
    static constexpr int32_t MONSTER_ID = 50000;
    static constexpr const char* WIN_TEXTURE = "pvp_win";
    static constexpr const char* LOSE_TEXTURE = "pvp_lose";
    static constexpr const char* WIN_BG = "底条浅（宽）";
    static constexpr const char* LOSE_BG = "底条深（宽）";
    static constexpr const char* WIN_BG2 = "底条浅（细）";
    static constexpr const char* LOSE_BG2 = "底条深（细）";
    static constexpr const char* WIN_DETAIL_BG = "胜利底板";
    static constexpr const char* LOSE_DETAIL_BG = "失败底板";
    static constexpr const char* INDEX_ONE = "1";
    static constexpr const char* INDEX_TWO = "2";
    static constexpr const char* INDEX_THREE = "3";
    static constexpr const char* IS_GET = "got";
    static constexpr const char* NOTACIVE = "notreach";
    static constexpr const char* SCORE1 = "score1";
    static constexpr const char* SCORE2 = "score2";
    static constexpr const char* SCORE3 = "score3";
    static constexpr const char* SCORE4 = "score4";
    static constexpr const char* PVP_TAP = "PvpPrefs";
    static constexpr const char* PVP_TIP1 = "pvp_num3";
    static constexpr const char* PVP_TIP2 = "pvp_num2";
    static constexpr const char* PVP_TIP3 = "pvp_num1";
    static constexpr const char* PVP_TIP4 = "pvp_star";
    static constexpr const char* PVP_TIP5 = "ready_for_fight";
    static constexpr const char* PVP_ARROW_SPRITE_NAME = "上升箭头";
    static constexpr int32_t REALITY_INSTANCE_TYPE_200 = 200, REALITY_INSTANCE_TYPE_16 = 16;
    static constexpr int32_t VIRTUAL_INSTANCE_TYPE_999 = 999, VIRTUAL_INSTANCE_TYPE_998 = 998,
                             VIRTUAL_INSTANCE_TYPE_997 = 997, VIRTUAL_INSTANCE_TYPE_996 = 996,
                             VIRTUAL_INSTANCE_TYPE_995 = 995, VIRTUAL_INSTANCE_TYPE_994 = 994,
                             VIRTUAL_INSTANCE_TYPE_993 = 993, VIRTUAL_INSTANCE_TYPE_992 = 992,
                             VIRTUAL_INSTANCE_TYPE_991 = 991;
    // 991 is left out, as the game leaves it out.
    static constexpr std::array<int32_t, 8> VIRTUAL_INSTANCE_TYPES{999, 998, 997, 996, 995, 994, 993, 992};
};

// The UI messages of the PvP panel: it is their only receiver, while it is shown.
namespace PadPvpEvents {
inline constexpr uint16_t Initial = 39854;
inline constexpr uint16_t SetToggle = 39855;
inline constexpr uint16_t UpdatePvpData = 39856;
inline constexpr uint16_t UpdatePvpRank = 39857;
inline constexpr uint16_t ShowWarBanInfo = 39858;
inline constexpr uint16_t UpdateSmallPvpRank = 39859;
inline constexpr uint16_t UpdateMatch = 39860;
inline constexpr uint16_t OnClickMatch = 39861;
inline constexpr uint16_t RefreshChallengeCnt = 39862;
inline constexpr uint16_t RefreshBuyCnt = 39863;
inline constexpr uint16_t RefreshLog = 39864;
inline constexpr uint16_t RefreshRank = 39865;
inline constexpr uint16_t RefreshAwd = 39866;
inline constexpr uint16_t RefreshShopItem = 39867;
inline constexpr uint16_t RefreshShopHonor = 39868;
inline constexpr uint16_t RefreshShopItemRes = 39869;
inline constexpr uint16_t SetGuildBattleInfo = 39870;
inline constexpr uint16_t SavePvpMultiplayerChange = 39871;
inline constexpr uint16_t SetPlayerMsg = 39872;
inline constexpr uint16_t UpdateCrossRoomNum = 39873;
inline constexpr uint16_t UpdateCrossSingle = 39874;
inline constexpr uint16_t RefreshRed = 39875;
inline constexpr uint16_t UpdateBoxReward = 39876;
inline constexpr uint16_t UpdatePvpRed = 39877;
inline constexpr uint16_t UpdatePvp1v1Gongxun = 39878;
inline constexpr uint16_t UpdateWarBandList = 39879;
inline constexpr uint16_t UpdateMyWarBand = 39880;
inline constexpr uint16_t UpdateApplyListData = 39881;
inline constexpr uint16_t UpdateApplyingData = 39882;
inline constexpr uint16_t ShowPvpModelEffect = 39883;
inline constexpr uint16_t AddFightLog = 39884;
inline constexpr uint16_t UpdateMultipplayerMate = 39885;
inline constexpr uint16_t MaxValue = 39895;
// Every id of the enumeration, in order: the panel listens for all of them.
inline constexpr std::array<uint16_t, 33> kAll{Initial, SetToggle, UpdatePvpData, UpdatePvpRank, ShowWarBanInfo, UpdateSmallPvpRank, UpdateMatch, OnClickMatch, RefreshChallengeCnt, RefreshBuyCnt, RefreshLog, RefreshRank, RefreshAwd, RefreshShopItem, RefreshShopHonor, RefreshShopItemRes, SetGuildBattleInfo, SavePvpMultiplayerChange, SetPlayerMsg, UpdateCrossRoomNum, UpdateCrossSingle, RefreshRed, UpdateBoxReward, UpdatePvpRed, UpdatePvp1v1Gongxun, UpdateWarBandList, UpdateMyWarBand, UpdateApplyListData, UpdateApplyingData, ShowPvpModelEffect, AddFightLog, UpdateMultipplayerMate, MaxValue};
}  // namespace PadPvpEvents

// The UI messages of other panels that the PvP data posts (the end and guide panels, the main
// screen, the cross shop).
namespace PvpOtherUi {
inline constexpr uint16_t ShowPadEndCopy = 39045, ShowPadCopyGuide = 39052, ShowPvpResult = 39597;
inline constexpr auto StopAutoGame = MainGuiEvents::StopAutoGame;
inline constexpr auto ShowAllAPP = MainGuiEvents::ShowAllAPP;
inline constexpr auto AppExpand = MainGuiEvents::AppExpand;
inline constexpr uint16_t ShowPVP_1V1 = 39653, InitPVP_1V1 = 39654, InitPVP_3V3 = 39655, SetPVP_1V1StartCountDown = 39656,
                          SetPVP_3V3StartCountDown = 39658, ShowPVP_3V3 = 39660, ShowCrossBoss = 39663,
                          UpdateCrossBoss = 39664, ShowCrossSingle = 39671, UpdateCrossSinglePoint = 39672,
                          UpdateCrossSinglePlayer = 39673, UpdateCrossSingleRank = 39674;
inline constexpr uint16_t UpdateShopLimit = 40379;
}  // namespace PvpOtherUi
