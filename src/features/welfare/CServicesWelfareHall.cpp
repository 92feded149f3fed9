/*
 * Turns each welfare request into one protobuf message and hands it to the network client. A
 * sender runs its hotfix hook first, then builds the message from its arguments and passes it to
 * the file's Send helper, which returns nothing, so callers learn the outcome from elsewhere. No
 * state is kept between calls, and arguments are not checked here apart from two optional fields
 * that are left out unless positive. The type registration at the end opens a chosen subset of the
 * senders to scripts under the class's own name.
 */
#include "features/welfare/CServicesWelfareHall.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace {

// Single exit to the network for the senders of this file. The argument is either a local of the
// sender or a temporary such as C_ACTIVE_INFO(), so it lives only until this call returns; work
// that outlasts the call must not hold on to the reference.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesWelfareHall::SendActCodeUse(const std::string& code_) {
    // The slot key spells out class, method, parameter types and return type, here String and
    // Void; an int appears as Int32 and a bool as Boolean. When a signature changes, key and
    // argument list have to change with it. The hook stands ahead of the message so that nothing
    // is built or sent before it has run.
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendActCodeUse_String_Void__Delegate", nullptr, code_);
    Com::Message::C_ACT_CODE_USE msg;
    msg.set_code(code_);
    Send(msg);
}

void CServicesWelfareHall::SendActiveEarnedBox(int activeID) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendActiveEarnedBox_Int32_Void__Delegate", nullptr, activeID);
    Com::Message::C_ACTIVE_REWARDBOX msg;
    msg.set_activeid(activeID);
    Send(msg);
}

// Also called by SGetRedPointHandler::action, so a red point message from the server leads to a
// fresh request here.
void CServicesWelfareHall::SendActiveInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendActiveInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_ACTIVE_INFO());
}

// Takes a box id, while SendActiveEarnedBox takes an activity id. Both are plain ints, so the
// compiler will not notice if a caller mixes them up.
void CServicesWelfareHall::SendActiveReceive(int boxid) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendActiveReceive_Int32_Void__Delegate", nullptr, boxid);
    Com::Message::C_ACTIVE_RECEIVE msg;
    msg.set_boxid(boxid);
    Send(msg);
}

void CServicesWelfareHall::SendDiscountPackageBuy(int rewardID_) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendDiscountPackageBuy_Int32_Void__Delegate", nullptr, rewardID_);
    Com::Message::C_DISCOUNT_PACKAGE_BUY msg;
    msg.set_rewardid(rewardID_);
    Send(msg);
}

void CServicesWelfareHall::SendDiscountPackageInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendDiscountPackageInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_DISCOUNT_PACKAGE_INFO());
}

void CServicesWelfareHall::SendGetLoginRewardInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendGetLoginRewardInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_LOGIN_AWARDED());
}

void CServicesWelfareHall::SendGetOfflineBedMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendGetOfflineBedMsg_Void__Delegate", nullptr);
    Send(Com::Message::C_OFFLINE_BED());
}

void CServicesWelfareHall::SendGetReceiveFcLevel() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendGetReceiveFcLevel_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_RECEIVED_FC_LEVEL());
}

void CServicesWelfareHall::SendGetReceivedDownAPP() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendGetReceivedDownAPP_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_RECEIVED_DOWNAPP());
}

void CServicesWelfareHall::SendReceiveDailyTicket() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendReceiveDailyTicket_Void__Delegate", nullptr);
    Send(Com::Message::C_RECEIVE_DAILY_TICKET());
}

void CServicesWelfareHall::SendReceiveDownAPPReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendReceiveDownAPPReward_Void__Delegate", nullptr);
    Send(Com::Message::C_RECEIVE_DOWNAPP_REWARD());
}

void CServicesWelfareHall::SendReceiveFcLevelReward(int rewardId_) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendReceiveFcLevelReward_Int32_Void__Delegate", nullptr, rewardId_);
    Com::Message::C_RECEIVE_FC_LEVEL_REWARD msg;
    msg.set_rewardid(rewardId_);
    Send(msg);
}

// Sends the same message type as SendWelfareHallOfflineGetback but leaves multi unset, so the
// receiver sees a request without a multiple. A change to that message affects both senders.
void CServicesWelfareHall::SendReceiveOfflineReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendReceiveOfflineReward_Void__Delegate", nullptr);
    Send(Com::Message::C_WELFARE_HALL_OFFLINE_GETBACK());
}

// Names one reward by id, unlike SendReceiveOnlineStateReward, which sends a different message
// with no fields set.
void CServicesWelfareHall::SendReceiveOnlineReward(int rewardId_) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendReceiveOnlineReward_Int32_Void__Delegate", nullptr, rewardId_);
    Com::Message::C_RECEIVE_ONLINE_TIME_REWARD msg;
    msg.set_rewardid(rewardId_);
    Send(msg);
}

void CServicesWelfareHall::SendReceiveOnlineStateReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendReceiveOnlineStateReward_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_RECEIVED_ONLINE_TIME());
}

// The multiple is passed on unchecked and is set whatever its value; use SendReceiveOfflineReward
// to send the same message without it.
void CServicesWelfareHall::SendWelfareHallOfflineGetback(int multi) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendWelfareHallOfflineGetback_Int32_Void__Delegate", nullptr, multi);
    Com::Message::C_WELFARE_HALL_OFFLINE_GETBACK msg;
    msg.set_multi(multi);
    Send(msg);
}

void CServicesWelfareHall::SendWelfareHallResourceGetback(int activityType, int type, int instanceId) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendWelfareHallResourceGetback_Int32_Int32_Int32_Void__Delegate", nullptr, activityType, type, instanceId);
    Com::Message::C_WELFARE_HALL_RESOURCE_GETBACK msg;
    msg.set_activitytype(activityType);
    msg.set_type(type);
    // The instance id is optional: 7 is written into the message, while 0 or a negative value
    // leaves the field unset. Callers with no instance to name can therefore pass 0.
    if (instanceId > 0) msg.set_instanceid(instanceId);
    Send(msg);
}

void CServicesWelfareHall::SendWelfareHallResourceInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendWelfareHallResourceInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_WELFARE_HALL_RESOURCE_INFO());
}

// Carries only the type, with neither the activity type nor the instance id that
// SendWelfareHallResourceGetback takes to single out one entry.
void CServicesWelfareHall::SendWelfareHallResourceOneKey(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendWelfareHallResourceOneKey_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_WELFARE_HALL_RESOURCE_ONEKEY msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesWelfareHall::SendWelfareHallSign(int day) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendWelfareHallSign_Int32_Void__Delegate", nullptr, day);
    Com::Message::C_WELFARE_HALL_SIGN msg;
    msg.set_day(day);
    Send(msg);
}

void CServicesWelfareHall::SendWelfareHallSignInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendWelfareHallSignInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_WELFARE_HALL_SIGN_INFO());
}

void CServicesWelfareHall::SendWelfareHallSignReceive(int day, int allDay) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendWelfareHallSignReceive_Int32_Int32_Void__Delegate", nullptr, day, allDay);
    Com::Message::C_WELFARE_HALL_SIGN_RECEIVE msg;
    msg.set_day(day);
    // Same rule as the instance id above: day 3 with allDay 0 sends the day alone, and day 3 with
    // allDay 7 sends both fields. The day itself is set without a check.
    if (allDay > 0) msg.set_allday(allDay);
    Send(msg);
}

// Has the same argument as SendWelfareHallSign but its own message type, so the receiver tells the
// two apart by the message and not by a flag.
void CServicesWelfareHall::SendWelfareHallSignReplenish(int day) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendWelfareHallSignReplenish_Int32_Void__Delegate", nullptr, day);
    Com::Message::C_WELFARE_HALL_SIGN_REPLENISH msg;
    msg.set_day(day);
    Send(msg);
}

void CServicesWelfareHall::SendReceiveLoginReward(int rewardid) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendReceiveLoginReward_Int32_Void__Delegate", nullptr, rewardid);
    Com::Message::C_GET_LOGIN_REWARD_BYID msg;
    // The field's spelling comes from the generated protobuf class, so it can only be changed
    // together with the message definition.
    msg.set_commondrewardid(rewardid);
    Send(msg);
}

void CServicesWelfareHall::SendOffineMsg(int type, bool sellEqp) {
    CORV_HOTFIX_HOOK(void, "__CServicesWelfareHall__SendOffineMsg_Int32_Boolean_Void__Delegate", nullptr, type, sellEqp);
    Com::Message::C_OFFLINE_INFO msg;
    msg.set_type(type);
    // Set even when false, so the caller's choice is stated explicitly instead of being left out
    // as the optional ids are.
    msg.set_selleqp(sellEqp);
    Send(msg);
}

namespace {
// The app-download gift, the discount packages, the resource hall's one-key recovery and the
// offline experience recovery at a multiple are the downloaded scripts' features: only they send
// these requests, through the static-call door of a type of the senders' name.
class CServicesWelfareHallDoor : public engine::Object {};
}  // namespace

// The third argument is the name scripts look up; it differs from the C++ class because the real
// senders' class is not an engine::Object and cannot be registered this way itself. Only the six
// senders listed here can be reached through this door, and each method name is a string of its
// own: renaming a C++ function leaves the script name as it was, and a script-facing name must not
// be altered without the scripts.
CORV_TYPE_NAMED(CServicesWelfareHallDoor, engine::Object, "CServicesWelfareHall",
                engine::StaticMethod("SendDiscountPackageBuy", &CServicesWelfareHall::SendDiscountPackageBuy),
                engine::StaticMethod("SendDiscountPackageInfo", &CServicesWelfareHall::SendDiscountPackageInfo),
                engine::StaticMethod("SendGetReceivedDownAPP", &CServicesWelfareHall::SendGetReceivedDownAPP),
                engine::StaticMethod("SendReceiveDownAPPReward", &CServicesWelfareHall::SendReceiveDownAPPReward),
                engine::StaticMethod("SendWelfareHallResourceOneKey", &CServicesWelfareHall::SendWelfareHallResourceOneKey),
                engine::StaticMethod("SendWelfareHallOfflineGetback", &CServicesWelfareHall::SendWelfareHallOfflineGetback));
