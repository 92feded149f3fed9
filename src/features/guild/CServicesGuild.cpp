#include "features/guild/CServicesGuild.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/guild_welfare.pb.h"

void CServicesGuild::SendGetWelfare() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetWelfare_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_FULI msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetWelfareBox(int32_t boxId) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetWelfareBox_Int32_Void__Delegate", nullptr, boxId);
    Com::Message::C_GET_GUILD_FULI_BOX msg;
    msg.set_boxid(boxId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendQuestion() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendQuestion_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_QUESTION msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildShopPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildShopPoint_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_SHOP_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildShopPointLog() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildShopPointLog_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_SHOP_POINT_LOG msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::RefreshGuildShop(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__RefreshGuildShop_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_RESET_SHOP_GUILDCONTRIBUTION msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::RefreshGuildJieBiaoShop(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__RefreshGuildJieBiaoShop_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_RESET_SHOP_SHANGJIN msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendShowWelfare() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendShowWelfare_Void__Delegate", nullptr);
    Com::Message::C_SHOW_GUILD_FULI msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendEnterGuildFief() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEnterGuildFief_Void__Delegate", nullptr);
    Com::Message::C_ENTER_GUILDFIEF msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendEnterGuildBossOne() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEnterGuildBossOne_Void__Delegate", nullptr);
    Com::Message::C_ENTER_GUILD_BOSS_ONE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendEnterGuildBossTwo(int32_t yzID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEnterGuildBossTwo_Int32_Void__Delegate", nullptr, yzID);
    Com::Message::C_ENTER_GUILD_BOSS_TWO msg;
    msg.set_yzid(yzID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendSingleBossNext(int32_t instanceID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendSingleBossNext_Int32_Void__Delegate", nullptr, instanceID);
    Com::Message::C_ENTER_GUILD_INSTANCE_NEXT msg;
    msg.set_instanceid(instanceID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildBossInfoTwo() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildBossInfoTwo_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_BOSS_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildDropLog() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildDropLog_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_DROP_LOG msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetGuildFiefRank() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetGuildFiefRank_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_FIEF_RANK msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendOpenChallengeGuildBossOne() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendOpenChallengeGuildBossOne_Void__Delegate", nullptr);
    Com::Message::C_OPEN_CHALLENGE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendReliveMonster(int32_t yzID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendReliveMonster_Int32_Void__Delegate", nullptr, yzID);
    Com::Message::C_RELIVE_MONSTER msg;
    msg.set_yzid(yzID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendSignGuildFief() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendSignGuildFief_Void__Delegate", nullptr);
    Com::Message::C_SIGN_GUILD_FIEF msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendActivateBiaoCheRank(int32_t biaocheID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendActivateBiaoCheRank_Int32_Void__Delegate", nullptr, biaocheID);
    Com::Message::C_ACTIVATE_BIAOCHE msg;
    msg.set_biaocheid(biaocheID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendBuyProtectGoddessPoint(int32_t buyID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendBuyProtectGoddessPoint_Int32_Void__Delegate", nullptr, buyID);
    Com::Message::C_BUY_PROTECT_GODDESS_POINT msg;
    msg.set_buyid(buyID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendEnterProtectGoddess() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEnterProtectGoddess_Void__Delegate", nullptr);
    Com::Message::C_ENTER_PROTECT_GODDESS msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendEndYaBiao(int32_t npcID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendEndYaBiao_Int32_Void__Delegate", nullptr, npcID);
    Com::Message::C_FINISH_YABIAO msg;
    msg.set_npcid(npcID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetAskHelpInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetAskHelpInfo_Void__Delegate", nullptr);
    Com::Message::C_GET_ASK_HELP_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetBenisonRank() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetBenisonRank_Void__Delegate", nullptr);
    Com::Message::C_GET_BENISON_RANK msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetOwnBiaoCheRank() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetOwnBiaoCheRank_Void__Delegate", nullptr);
    Com::Message::C_GET_OWN_BIAOCHE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetRewardYaBiao() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetRewardYaBiao_Void__Delegate", nullptr);
    Com::Message::C_GET_REWARD_YABIAO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGetYaBiaoPos() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGetYaBiaoPos_Void__Delegate", nullptr);
    Com::Message::C_GET_YABIAO_POS msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGiveupJieBiao() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGiveupJieBiao_Void__Delegate", nullptr);
    Com::Message::C_GIVEUP_JIEBIAO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendGiveupYaBiao() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendGiveupYaBiao_Void__Delegate", nullptr);
    Com::Message::C_GIVEUP_YABIAO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendInterceptBiaoChe() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendInterceptBiaoChe_Void__Delegate", nullptr);
    Com::Message::C_INTERCEPT_BIAOCHE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendResetYaBiaoReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendResetYaBiaoReward_Void__Delegate", nullptr);
    Com::Message::C_RESET_YABIAO_REWARD msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendStartYaBiao(int32_t pathID, int32_t label, int32_t npcID, int32_t biaocheID, int32_t yabiaoSafety) {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendStartYaBiao_Int32_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, pathID, label, npcID, biaocheID, yabiaoSafety);
    Com::Message::C_START_YABIAO msg;
    msg.set_pathid(pathID);
    msg.set_label(label);
    msg.set_npcid(npcID);
    msg.set_biaocheid(biaocheID);
    msg.set_yabiaosafety(yabiaoSafety);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendSubmitProtectGoddessPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendSubmitProtectGoddessPoint_Void__Delegate", nullptr);
    Com::Message::C_SUBMIT_PROTECT_GODDESS_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuild::SendYaBiaoBenison() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuild__SendYaBiaoBenison_Void__Delegate", nullptr);
    Com::Message::C_YABIAO_BENISON msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
