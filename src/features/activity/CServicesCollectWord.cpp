/*
 * Sends the two word collection requests through the shared network client, one without fields and
 * one carrying the id as collectid. Both run their hotfix hook first and return without waiting
 * for a reply.
 */
#include "features/activity/CServicesCollectWord.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/red_packet.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesCollectWord::SendYaoWord() {
    CORV_HOTFIX_HOOK(void, "__CServicesCollectWord__SendYaoWord_Void__Delegate", nullptr);
    Send(Com::Message::C_YAOWORD());
}

void CServicesCollectWord::SendCollectWord(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesCollectWord__SendCollectWord_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_COLLECT_WORD msg;
    msg.set_collectid(id);
    Send(msg);
}
