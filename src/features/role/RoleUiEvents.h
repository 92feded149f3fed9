#pragma once
// The UI message ids the role record and its syncs post (each panel's own event enumeration
// holds the same numbers; these are the ones the role names).
#include <cstdint>

namespace RoleUiEvents {
// Main screen.
inline constexpr uint16_t UpdateTransformBtn = 39123;
inline constexpr uint16_t CheckLevelOrMission = 39134;
inline constexpr uint16_t SetCharacterInfo = 39154;
inline constexpr uint16_t UpdateExp = 39155;
inline constexpr uint16_t SetFightValue = 39156;  // string payload
inline constexpr uint16_t CheckWarLetter = 39195;
inline constexpr uint16_t UpDataReserveHp = 39199;
inline constexpr uint16_t ShowTreatureTip = 39202;  // bool payload
inline constexpr uint16_t SendCheckRedMsg = 39206;
inline constexpr uint16_t RefreshOnlineExpInfo = 39227;  // long payload
// Other panels.
inline constexpr uint16_t UpdateVipInfo = 39432;          // shop, bool payload
inline constexpr uint16_t RefreshSkillPoint = 39470;      // new skills
inline constexpr uint16_t RefreshXinSkillPoint = 39475;   // new skills
inline constexpr uint16_t UpdateDigongBossInfo = 39692;   // copy guide, int payload
inline constexpr uint16_t SetStoneUpLevelData = 39756;    // equipment building
inline constexpr uint16_t UpDateDailyReward = 39824;      // activities
inline constexpr uint16_t RefreshShopHonor = 39868;       // pvp, int payload
inline constexpr uint16_t UpdateKillBossNum = 39909;      // boss
inline constexpr uint16_t handleCheckChangeJob = 39920;   // job change
inline constexpr uint16_t handleChangeJobOver = 39921;    // job change
inline constexpr uint16_t RefreshPrice = 39937;           // bag
inline constexpr uint16_t AddQuestPopMsg = 39960;         // question, string payload
inline constexpr uint16_t ShowLevelUp = 39972;            // effects
inline constexpr uint16_t UpdateCoin = 40113;             // silver coin
inline constexpr uint16_t RefreshCion = 40229;            // marry
inline constexpr uint16_t CheckTransfer = 40284;
inline constexpr uint16_t OnTransferLevelMsgReturn = 40285;
inline constexpr uint16_t OnTransferOver = 40290;
inline constexpr uint16_t UpdateBallUpgrade = 40318;      // wing
}  // namespace RoleUiEvents
