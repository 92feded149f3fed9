#include "world/skills/CServicesSkill.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/skill.pb.h"

void CServicesSkill::SendRecommendPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendRecommendPoint_Void__Delegate", nullptr);
    Com::Message::C_RECOMMEND_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesSkill::SendSaveRecommendPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendSaveRecommendPoint_Void__Delegate", nullptr);
    Com::Message::C_SAVE_RECOMMEND_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesSkill::SendAddTalentSkill(int32_t SkillID, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendAddTalentSkill_Int32_Int32_Void__Delegate", nullptr, SkillID, Type);
    Com::Message::C_ZZ_BD_SKILL_UPGRADE msg;
    msg.set_skillid(SkillID);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
