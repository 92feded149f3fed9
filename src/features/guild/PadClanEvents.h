#pragma once
// The UI message ids of the guild panel's block; the guild data object and the guild handlers
// post them, the guild panel routes them to its pages.
#include <cstdint>

enum class PadClanEvents : uint16_t {
    Initial = 39489,
    handleClanList = 39490,
    UpdateHasClanPanle = 39491,
    handleClanInfo = 39492,
    handleClanNotice = 39493,
    handleMemberlist = 39494,
    handleClanSkill = 39495,
    handleClanSkillShow = 39496,
    handleClanTaskList = 39497,
    UpateSendTaskOverMsg = 39498,
    UpdataJieBiaoState = 39499,
    handleClanLogList = 39500,
    handleClanRankShow = 39501,
    handleClanUpgradeShow = 39502,
    handleClanApplyListShow = 39503,
    handleClanApplyList = 39504,
    handleClanBossList = 39505,
    handleClanHelpList = 39506,
    handleClanHelpUpdate = 39507,
    handleClanAutoAgree = 39508,
    handleClanShopShow = 39509,
    handleClanShopLog = 39510,         // bool: true from the shop reset
    handleClanJieBiaoShopLog = 39511,  // bool: true from the shop reset
    handleClanWelfareShow = 39512,
    handleClanWelfareInfo = 39513,
    handleClanActivityShow = 39514,
    handleClanAskList = 39515,
    ShowClanChild = 39516,             // int, int, int: tab, entry, sub-tab
    UpdataShareState = 39517,          // the shared task
    UpdateRewardTask = 39518,
    Boss1SetButtonState = 39519,
    Boss1DropLogItem = 39520,
    UpDateBossCardData = 39521,
    UpdateBossShopCount = 39522,
    GuildShopPointLog = 39523,
    UpdateYaBiaoData = 39524,
    UpdateZhuFuData = 39525,
    UpdateBenisonRankData = 39526,
    UpdateOwnBiaoCheData = 39527,
    UpDateGoddessState = 39528,
    handleClanHelpLogList = 39529,     // the help log entries
    handleClanDonationInfo = 39530,
    MaxValue = 39540,
};
