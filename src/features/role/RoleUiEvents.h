#pragma once
// The UI message ids the role record and its syncs post (each panel's own event enumeration
// holds the same numbers; these are the ones the role names).
#include <cstdint>

#include "ui/MainGuiEvents.h"

namespace RoleUiEvents {
// Main screen.
inline constexpr auto UpdateTransformBtn = MainGuiEvents::UpdateTransformBtn;
inline constexpr auto CheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;
inline constexpr auto SetCharacterInfo = MainGuiEvents::SetCharacterInfo;
inline constexpr auto UpdateExp = MainGuiEvents::UpdateExp;
inline constexpr auto SetFightValue = MainGuiEvents::SetFightValue;  // string payload
inline constexpr auto CheckWarLetter = MainGuiEvents::CheckWarLetter;
inline constexpr auto UpDataReserveHp = MainGuiEvents::UpDataReserveHp;
inline constexpr auto ShowTreatureTip = MainGuiEvents::ShowTreatureTip;  // bool payload
inline constexpr auto SendCheckRedMsg = MainGuiEvents::SendCheckRedMsg;
inline constexpr auto RefreshOnlineExpInfo = MainGuiEvents::RefreshOnlineExpInfo;  // long payload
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
