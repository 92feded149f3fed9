#include "features/social/CServicesChat.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/social.pb.h"

void CServicesChat::SendUseBubble(int32_t bubbleid) {
    CORV_HOTFIX_HOOK(void, "__CServicesChat__SendUseBubble_Int32_Void__Delegate", nullptr, bubbleid);
    Com::Message::C_BUBBLE_WEAR msg;
    msg.set_prebubbleid(bubbleid);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesChat::SendChat(int32_t chatType, const std::string& content, int32_t isLink, int32_t wisperTargetId,
                            int32_t CostType, int32_t FrameID, int32_t ServerType) {
    Com::Message::C_SEND_CHAT msg;
    msg.set_chattype(chatType);
    msg.set_content(content);
    msg.set_receiveplayerid(wisperTargetId);
    msg.set_islink(isLink);
    msg.set_costtype(CostType);
    msg.set_chatid(FrameID);
    msg.set_crosschat(ServerType);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesChat::SendChatWithCheck(int32_t chatType, const std::string& content, int32_t isLink, int32_t wisperTargetId,
                                      int32_t CostType, int32_t FrameID, int32_t ServerType) {
    (void)chatType, (void)content, (void)isLink, (void)wisperTargetId, (void)CostType, (void)FrameID, (void)ServerType;
}

engine::Routine CServicesChat::CheckChat(std::string content, int32_t channel, int32_t wisperTargetId_, int32_t isLink_,
                                         int32_t CostType, int32_t ServerType, int32_t FrameID) {
    (void)content, (void)channel, (void)wisperTargetId_, (void)isLink_, (void)CostType, (void)ServerType, (void)FrameID;
    co_return;
}
