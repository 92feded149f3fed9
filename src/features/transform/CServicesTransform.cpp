/*
 * Builds the client requests about transformations and sends them through the network manager's
 * client handle. The methods are static, check no argument and change no local data: a level,
 * point count or equipped id changes in Pad_TransformData only when the server's reply reaches its
 * handler there. Callers therefore must not expect new values right after a send.
 */
#include "features/transform/CServicesTransform.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/transform.pb.h"

// The four arguments share one type, so swapping two of them at a call still compiles and sends a
// wrong request. Keep the order transformation, item, count, type.
void CServicesTransform::SendBianShenAdvance(int32_t BianshenID, int32_t ItemID, int32_t ItemNum, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesTransform__SendBianShenAdvance_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, BianshenID, ItemID, ItemNum, Type);
    Com::Message::C_BIANSHEN_ADVANCE msg;
    msg.set_bianshenid(BianshenID);
    msg.set_itemid(ItemID);
    msg.set_itemnum(ItemNum);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTransform::SendBianShenBuyTalent(int32_t BianshenId) {
    CORV_HOTFIX_HOOK(void, "__CServicesTransform__SendBianShenBuyTalent_Int32_Void__Delegate", nullptr, BianshenId);
    Com::Message::C_BIANSHEN_BUY_SKILLPOINT msg;
    msg.set_bianshenid(BianshenId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTransform::SendBianShenEquip(int32_t BianshenID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTransform__SendBianShenEquip_Int32_Void__Delegate", nullptr, BianshenID);
    Com::Message::C_BIANSHEN_EQUIPMENT msg;
    msg.set_bianshenid(BianshenID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTransform::SendBianshenShulianGetAwd(int32_t BianshenID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTransform__SendBianshenShulianGetAwd_Int32_Void__Delegate", nullptr, BianshenID);
    Com::Message::C_BIANSHEN_SHULIAN_GETAWD msg;
    msg.set_bianshenid(BianshenID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The reply is told apart by its own type field: Pad_TransformData takes 1 as an active skill and
// handles other values as a talent.
void CServicesTransform::SendBianShenSkillUpLvl(int32_t BianshenID, int32_t SkillId, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesTransform__SendBianShenSkillUpLvl_Int32_Int32_Int32_Void__Delegate", nullptr, BianshenID, SkillId, Type);
    Com::Message::C_BIANSHEN_SKILL_UPLEVEL msg;
    msg.set_bianshenid(BianshenID);
    msg.set_skillid(SkillId);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTransform::SendBianShenUpLevel(int32_t BianshenID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTransform__SendBianShenUpLevel_Int32_Void__Delegate", nullptr, BianshenID);
    Com::Message::C_BIANSHEN_UPLEVEL msg;
    msg.set_bianshenid(BianshenID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTransform::SendBianShenResetTalent(int32_t BianshenID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTransform__SendBianShenResetTalent_Int32_Void__Delegate", nullptr, BianshenID);
    Com::Message::C_RESET_SKILLPOINT msg;
    msg.set_bianshenid(BianshenID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Carries no id, as the reply is a list of proficiency values keyed by transformation.
void CServicesTransform::SendSynBianShenShulian() {
    CORV_HOTFIX_HOOK(void, "__CServicesTransform__SendSynBianShenShulian_Void__Delegate", nullptr);
    Com::Message::C_SYN_BIANSHEN_SHULIAN msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
