/*
 * Declares the guild requests as static members of a class used purely as a scope, so callers need
 * no instance and there is no set-up order between them. The one piece of data is the time stamp
 * that limits how often the application list is requested. Being static inline, it can be defined
 * here and is still a single variable for the whole program. Results do not come back through
 * these calls, as each returns void.
 */
#pragma once
// Requests of CServicesGuild: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

// The time stamp is public and is read and written without a lock, so calls that touch it must not
// overlap on different threads. Raising it from outside holds back the next application-list
// request, and lowering it lets one through early.
class CServicesGuild {
public:
    // Real time since start-up (seconds) of the last apply-list request sent.
    static inline float applyGap = 0;
    static void SendGetWelfare();
    static void SendGetWelfareBox(int32_t boxId);
    static void SendQuestion();
    // Sends nothing: the guild question's answer goes through the question senders.
    static void SendAnswer(int32_t questionID, int32_t answerID);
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
    // Five integers in a row: check the order at the call, since the types cannot reveal a mix-up.
    static void SendStartYaBiao(int32_t pathID, int32_t label, int32_t npcID, int32_t biaocheID, int32_t yabiaoSafety);
    static void SendSubmitProtectGoddessPoint();
    static void SendYaBiaoBenison();
    static void SendGuildGetInfo();
    static void SendGuildGetGuildList(int32_t page, int32_t para);
    // Has an effect besides the request: the name is also stored in ClanData::ClanNameUp.
    static void SendGuildCreate(const std::string& guildName, const std::string& logo, const std::string& notice);
    static void SendGuildJoin(int32_t guildID);
    // The type reaches the hook but not the message, so it does not filter the list that is
    // requested.
    static void SendGuildGetMemberList(int32_t page, int32_t type);
    static void SendGuildDealAppList(int32_t playerID, int32_t flag);
    // May send nothing: calls no more than one second after the previous send are discarded,
    // whatever page they ask for.
    static void SendGuildGetAppList(int32_t page);
    static void SendGuildChangePosition(int32_t playerID, int32_t position);
    static void SendGuildChangeChairmen(int32_t playerID);
    static void SendGuildSetAutoAgree();
    static void SendGuildDeleteMember(int32_t playerID);
    static void SendGuildQuit();
    static void SendGuildUpdateNotice(const std::string& notice);
    static void SendGuildDeleteGuild();
    static void SendGuildImpeachment();
    static void SendGuildDonate(int32_t type, int32_t num);
    static void SendGuildUplevel();
    static void SendGuildReceiveSalary();
    static void SendGuildLog(int32_t page);
    static void SendGuildSkill();
    static void SendGuildSkillUplevel(int32_t type);
    static void SendDonationInfo();
    static void SendGetInviteList();
    static void SendInvite(int32_t playerID);
    static void SendGetBuildInfo();
    static void SendUpgradeBuild(int32_t type);
    static void SendTempleInfo(int32_t floor);
    static void SendShareGuildTask(int32_t playerTaskID);
    // Does nothing while the role is not loaded or its clanid is 0.
    static void SendGuildTaskGetList();
    static void SendGuildTaskAccept(int32_t playerTaskID, int32_t type, int32_t shareID);
    static void SendGuildTaskSubmit(int32_t playerTaskID, int32_t type);
    static void SendGuildTaskRefresh(int32_t type);
    static void SendGetMyCarrySelect();
    static void SendSubmitOne(int32_t idx, int32_t toPlayerID, int32_t costBackpackID);
    static void SendGetHelpOtherCarrySelect(int32_t thePlayerID);
    static void SendWaitHelp(int32_t idx);
    static void SendSubmitAll();
    static void SendRoll();
    static void SendAcceptExp();
    static void SendChuanGongFinish();
    // The flag field is filled with 1 by the method itself and is therefore not a parameter.
    static void SendAskGuildHelp(int32_t itemID, int32_t itemNum);
    static void SendGuildHelpMember(int32_t id);
    static void SendShowGuildHelp();
    static void SendAskList();
    static void SendResetTask();
    static void SendClanBossInfo();
    static void SendGuildDonationRank();
};
