#pragma once
// Requests of CServicesGuild: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesGuild {
public:
    static void SendGetWelfare();
    static void SendGetWelfareBox(int32_t boxId);
    static void SendQuestion();
    static void SendGetGuildShopPoint();
    static void SendGetGuildShopPointLog();
    static void RefreshGuildShop(int32_t type);
    static void RefreshGuildJieBiaoShop(int32_t type);
    static void SendShowWelfare();
    static void SendEnterGuildFief();
    static void SendEnterGuildBossOne();
    static void SendEnterGuildBossTwo(int32_t yzID);
    static void SendSingleBossNext(int32_t instanceID);
    static void SendGetGuildBossInfoTwo();
    static void SendGetGuildDropLog();
    static void SendGetGuildFiefRank();
    static void SendOpenChallengeGuildBossOne();
    static void SendReliveMonster(int32_t yzID);
    static void SendSignGuildFief();
    static void SendActivateBiaoCheRank(int32_t biaocheID);
    static void SendBuyProtectGoddessPoint(int32_t buyID);
    static void SendEnterProtectGoddess();
    static void SendEndYaBiao(int32_t npcID);
    static void SendGetAskHelpInfo();
    static void SendGetBenisonRank();
    static void SendGetOwnBiaoCheRank();
    static void SendGetRewardYaBiao();
    static void SendGetYaBiaoPos();
    static void SendGiveupJieBiao();
    static void SendGiveupYaBiao();
    static void SendInterceptBiaoChe();
    static void SendResetYaBiaoReward();
    static void SendStartYaBiao(int32_t pathID, int32_t label, int32_t npcID, int32_t biaocheID, int32_t yabiaoSafety);
    static void SendSubmitProtectGoddessPoint();
    static void SendYaBiaoBenison();
};
