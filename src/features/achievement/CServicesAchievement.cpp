/*
 * Builds the two achievement requests and sends them through the network client handle. Nothing is
 * returned to the caller: the answers arrive later as messages that Pad_AchievementData applies
 * and announces to the panel.
 */
#include "features/achievement/CServicesAchievement.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/achievement.pb.h"

void CServicesAchievement::GetAchievementData() {
    CORV_HOTFIX_HOOK(void, "__CServicesAchievement__GetAchievementData_Void__Delegate", nullptr);
    Com::Message::C_GET_ACHIEVEMENT_DATA msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesAchievement::GetAchievementAward(int32_t AimID) {
    CORV_HOTFIX_HOOK(void, "__CServicesAchievement__GetAchievementAward_Int32_Void__Delegate", nullptr, AimID);
    Com::Message::C_RECEIVE_ACHIEVEMENT_REWARD msg;
    msg.set_aimid(AimID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
