/*
 * Turns each activity request into its protobuf message and passes it to the network manager's
 * client handle. The senders keep no state and return nothing, so a caller gets no result from the
 * call itself. Two of them are also registered under a type name, so that scripts can reach them
 * by string.
 */
#include "features/welfare/CServicesOpenActivity.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "protocol/proto/new_server.pb.h"

namespace {

// Taking the protobuf base class lets one helper serve every request type, including the
// temporaries below, which live only until the call returns.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesOpenActivity::SendGetDivineAwd() {
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendGetDivineAwd_Void__Delegate", nullptr);
    // This request has no fields to fill: the message type alone says what is wanted.
    Send(Com::Message::C_GET_DIVINATION_AWD());
}

void CServicesOpenActivity::SendGetOpenActData() {
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendGetOpenActData_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_OPEN_ACT_DATA());
}

void CServicesOpenActivity::SendGetOpenActRankData() {
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendGetOpenActRankData_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_OPEN_ACT_RANK_DATA());
}

void CServicesOpenActivity::SendGetSevenDayAimData() {
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendGetSevenDayAimData_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_SEVENDAY_AIM_DATA());
}

void CServicesOpenActivity::SendGetSevenDayRewardBox(int day) {
    // The key spells out the method name, its parameter types and its return type, here Int32 and
    // Void. The nullptr stands where instance methods pass this.
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendGetSevenDayRewardBox_Int32_Void__Delegate", nullptr, day);
    Com::Message::C_GET_SEVENDAY_REWARDBOX msg;
    msg.set_day(day);
    Send(msg);
}

void CServicesOpenActivity::SendGetUpLevel() {
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendGetUpLevel_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_UP_LEVEL());
}

void CServicesOpenActivity::SendReceiveGift(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendReceiveGift_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_RECEIVE_GIFT msg;
    msg.set_type(type);
    Send(msg);
}

// Both parameters are ints, so swapped arguments would still compile: (2, 5) sends type 2 and
// rewardid 5.
void CServicesOpenActivity::SendReceiveOpenActReward(int type, int rewardId) {
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendReceiveOpenActReward_Int32_Int32_Void__Delegate", nullptr, type, rewardId);
    Com::Message::C_RECEIVE_OPEN_ACT_REWARD msg;
    msg.set_type(type);
    msg.set_rewardid(rewardId);
    Send(msg);
}

void CServicesOpenActivity::SendReceiveSevenDayAimReward(int aimid) {
    CORV_HOTFIX_HOOK(void, "__CServicesOpenActivity__SendReceiveSevenDayAimReward_Int32_Void__Delegate", nullptr, aimid);
    Com::Message::C_RECEIVE_SEVENDAY_AIM_REWARD msg;
    msg.set_aimid(aimid);
    Send(msg);
}

namespace {
// The seven-day aims' claim and reward-box requests have no compiled caller: the downloaded
// scripts, which handle their answers, send them through a static-call door of the senders' name.
class CServicesOpenActivityDoor : public engine::Object {};
}  // namespace

// Scripts look up these quoted names, so renaming a sender in C++ must leave them unchanged. The
// entries point at the real senders, so a script's call runs the same hook and send as a compiled
// one.
CORV_TYPE_NAMED(CServicesOpenActivityDoor, engine::Object, "CServicesOpenActivity",
                engine::StaticMethod("SendReceiveSevenDayAimReward", &CServicesOpenActivity::SendReceiveSevenDayAimReward),
                engine::StaticMethod("SendGetSevenDayRewardBox", &CServicesOpenActivity::SendGetSevenDayRewardBox));
