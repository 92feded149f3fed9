#include "features/social/CServicesChat.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/social.pb.h"

void CServicesChat::SendUseBubble(int32_t preBubbleID) {
    CORV_HOTFIX_HOOK(void, "__CServicesChat__SendUseBubble_Int32_Void__Delegate", nullptr, preBubbleID);
    Com::Message::C_BUBBLE_WEAR msg;
    msg.set_prebubbleid(preBubbleID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesChat::SendChat(int32_t chatType, const std::string& content, int32_t receivePlayerID, int32_t isLink, int32_t costType, int32_t chatID, int32_t crossChat) {
    CORV_HOTFIX_HOOK(void, "__CServicesChat__SendChat_Int32_String_Int32_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, chatType, content, receivePlayerID, isLink, costType, chatID, crossChat);
    Com::Message::C_SEND_CHAT msg;
    msg.set_chattype(chatType);
    msg.set_content(content);
    msg.set_receiveplayerid(receivePlayerID);
    msg.set_islink(isLink);
    msg.set_costtype(costType);
    msg.set_chatid(chatID);
    msg.set_crosschat(crossChat);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
