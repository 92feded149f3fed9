/*
 * Sends the requests of the treasure search and its points as protobuf messages. Each sender runs
 * its hook, fills the message from its arguments and passes it to the local Send, with no result
 * for the caller and no state kept between calls. The table at the end makes the same functions
 * callable by name from the scripts, so both routes run the same hook and send the same message.
 */
#include "features/activity/CServicesXunBao.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/hunt_roll.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesXunBao::SendExchangePoint(int itemid) {
    CORV_HOTFIX_HOOK(void, "__CServicesXunBao__SendExchangePoint_Int32_Void__Delegate", nullptr, itemid);
    Com::Message::C_EXCHANGE_POINT msg;
    msg.set_itemid(itemid);
    Send(msg);
}

void CServicesXunBao::SendGetXunBaoReward(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesXunBao__SendGetXunBaoReward_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_XUNBAO_REWARD msg;
    msg.set_type(type);
    Send(msg);
}

// type comes before num, and both are plain ints, so the compiler cannot catch a swapped pair.
void CServicesXunBao::SendStartXunBao(int type, int num) {
    CORV_HOTFIX_HOOK(void, "__CServicesXunBao__SendStartXunBao_Int32_Int32_Void__Delegate", nullptr, type, num);
    Com::Message::C_START_XUNBAO msg;
    msg.set_type(type);
    msg.set_num(num);
    Send(msg);
}

void CServicesXunBao::SendSynJifen() {
    CORV_HOTFIX_HOOK(void, "__CServicesXunBao__SendSynJifen_Void__Delegate", nullptr);
    Send(Com::Message::C_SYN_JIFEN());
}

namespace {
// Only the downloaded scripts send the points hunt, whose page is the scripts': they get the
// static-call door of a type of the senders' name.
class CServicesXunBaoDoor : public engine::Object {};
}  // namespace

// The table lists the class's four senders one by one; a sender added later needs its own entry
// before scripts can reach it through this type.
CORV_TYPE_NAMED(CServicesXunBaoDoor, engine::Object, "CServicesXunBao",
                engine::StaticMethod("SendStartXunBao", &CServicesXunBao::SendStartXunBao),
                engine::StaticMethod("SendExchangePoint", &CServicesXunBao::SendExchangePoint),
                engine::StaticMethod("SendGetXunBaoReward", &CServicesXunBao::SendGetXunBaoReward),
                engine::StaticMethod("SendSynJifen", &CServicesXunBao::SendSynJifen));
