/*
 * Turns each tail action into one protobuf request and passes it to the client connection held by
 * NetworkManager. The methods share no state and check nothing, so an id or cost type goes out
 * exactly as the caller gave it. Nothing is returned either: results come back as separate S_TAIL
 * messages, which Pad_TailData's handlers store before they refresh the panel.
 */
#include "features/tail/CServicesTail.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/tail.pb.h"

void CServicesTail::SendTailAddWXPoint(int32_t Id) {
    CORV_HOTFIX_HOOK(void, "__CServicesTail__SendTailAddWXPoint_Int32_Void__Delegate", nullptr, Id);
    Com::Message::C_TAIL_ADD_WX_POINT msg;
    msg.set_id(Id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTail::SendTailBless(int32_t Id) {
    CORV_HOTFIX_HOOK(void, "__CServicesTail__SendTailBless_Int32_Void__Delegate", nullptr, Id);
    Com::Message::C_TAIL_BLESS msg;
    msg.set_id(Id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTail::SendTailBuyPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesTail__SendTailBuyPoint_Void__Delegate", nullptr);
    Com::Message::C_TAIL_BUY_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTail::SendTailFumo() {
    CORV_HOTFIX_HOOK(void, "__CServicesTail__SendTailFumo_Void__Delegate", nullptr);
    Com::Message::C_TAIL_FUMO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTail::SendTailSkillXilian() {
    CORV_HOTFIX_HOOK(void, "__CServicesTail__SendTailSkillXilian_Void__Delegate", nullptr);
    Com::Message::C_TAIL_SKILL_XILIAN msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The request carries no skill list, only the act of confirming. The reply brings the saved list,
// which Pad_TailData puts in CurSkills after it empties NewSkills.
void CServicesTail::SendTailSkillXilianConfirm() {
    CORV_HOTFIX_HOOK(void, "__CServicesTail__SendTailSkillXilianConfirm_Void__Delegate", nullptr);
    Com::Message::C_TAIL_SKILL_XILIAN_CONFIRM msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTail::SendTailUpgrade(int32_t CostType) {
    CORV_HOTFIX_HOOK(void, "__CServicesTail__SendTailUpgrade_Int32_Void__Delegate", nullptr, CostType);
    Com::Message::C_TAIL_UPGRADE msg;
    msg.set_costtype(CostType);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
