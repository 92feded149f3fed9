/*
 * Sends the player's own emoticon request to the server, and passes the server's emoticon message
 * on to the main screen as an event. It keeps no state: sending shows nothing by itself, the
 * display follows the server's message.
 */
#include "features/social/Pad_EmoticonData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/social.pb.h"

void Pad_EmoticonData::CSendEmoticon(int32_t id, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_EmoticonData__CSendEmoticon_Int32_Int32_Void__Delegate", nullptr, id, type);
    Com::Message::C_SEND_BIAOQING msg;
    msg.set_id(id);
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void Pad_EmoticonData::ReceiveEmoticonMsg(const Com::Message::S_SEND_BIAOQING& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_EmoticonData__ReceiveEmoticonMsg_S_SEND_BIAOQING_Void__Delegate", nullptr, &msg);
    // The main screen reads the message while it handles it, inside this call.
    PostUi(kShowemoticon, &msg);
}
