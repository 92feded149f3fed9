/*
 * Turns each marriage action into one protobuf message and hands it to the network client. Every
 * sender has the same shape: the hook, a fresh message filled from the arguments, then the local
 * Send helper. The class keeps no state between calls, so this code imposes no order on them.
 * Nothing is returned and no argument is checked, so callers must pass values that are already
 * valid.
 */
#include "features/marry/CServicesMarry.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/couple_instance.pb.h"
#include "protocol/proto/marry.pb.h"

namespace {

// The one place where this code touches the network. It takes the protobuf base class, so any
// generated message can be passed, including a temporary, which lives until the call returns.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesMarry::SendBuyMarryBoxMsg() {
    // The senders are static, so the hook gets nullptr where a member function would pass this.
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendBuyMarryBoxMsg_Void__Delegate", nullptr);
    // This request has no fields to fill; the message type alone says what is wanted. The next
    // four senders work the same way.
    Send(Com::Message::C_BUY_MARRY_BOX());
}

void CServicesMarry::SendGetMarryData() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendGetMarryData_Void__Delegate", nullptr);
    Send(Com::Message::C_MARRY_GET_INFO());
}

void CServicesMarry::SendGetMarrySchedule() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendGetMarrySchedule_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_MARRY_SCHEDULE());
}

void CServicesMarry::SendInviationMarryMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendInviationMarryMsg_Void__Delegate", nullptr);
    Send(Com::Message::C_INVITATION_MARRY());
}

void CServicesMarry::SendMarryChairCallMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendMarryChairCallMsg_Void__Delegate", nullptr);
    Send(Com::Message::C_MARRY_CHAIR_CALL());
}

// All three arguments are plain ints, so the compiler will not notice a swapped pair. The last one
// goes into the field betrothalgiftstype.
void CServicesMarry::SendGetRequest(int mateId, int type, int gifttype) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendGetRequest_Int32_Int32_Int32_Void__Delegate", nullptr, mateId, type,
                     gifttype);
    Com::Message::C_MARRY_REQUEST msg;
    msg.set_mateid(mateId);
    msg.set_type(type);
    msg.set_betrothalgiftstype(gifttype);
    Send(msg);
}

void CServicesMarry::SendGetAccpet(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendGetAccpet_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_MARRY_ACCEPT msg;
    msg.set_type(type);
    Send(msg);
}

// The order matters here too: type first, then useType, each going to the field of its own name.
void CServicesMarry::SendLockUpMsg(int type, int useType) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendLockUpMsg_Int32_Int32_Void__Delegate", nullptr, type, useType);
    Com::Message::C_MARRY_UP msg;
    msg.set_type(type);
    msg.set_usetype(useType);
    Send(msg);
}

// Sends C_MARRY_DIVORCER with a type. SendMarryDivorcerHandle differs by little in name but sends
// another message, which carries a flag.
void CServicesMarry::SendMarrydivorcerMsg(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendMarrydivorcerMsg_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_MARRY_DIVORCER msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesMarry::SendMarryDivorcerHandle(int flag) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendMarryDivorcerHandle_Int32_Void__Delegate", nullptr, flag);
    Com::Message::C_MARRY_DIVORCER_HANDLE msg;
    msg.set_flag(flag);
    Send(msg);
}

// Names one schedule by its id, whereas SendGetMarrySchedule asks without any argument.
void CServicesMarry::SendDoMarrySchedule(int marryScheduleID, int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendDoMarrySchedule_Int32_Int32_Void__Delegate", nullptr, marryScheduleID,
                     type);
    Com::Message::C_DO_MARRY_SCHEDULE msg;
    msg.set_marryscheduleid(marryScheduleID);
    msg.set_type(type);
    Send(msg);
}

void CServicesMarry::SendMarrySweetMsg(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendMarrySweetMsg_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_MARRY_SWEET msg;
    msg.set_type(type);
    Send(msg);
}

// Not interchangeable with SendMarrySweetMsg: that one fills a type, this one a flag, and the
// messages differ.
void CServicesMarry::SendDoMarrySweetMsg(int flag) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendDoMarrySweetMsg_Int32_Void__Delegate", nullptr, flag);
    Com::Message::C_DO_MARRY_SWEET msg;
    msg.set_flag(flag);
    Send(msg);
}

// Carries both a type and a chair type; SendMarryChairCallMsg is a separate request without
// fields.
void CServicesMarry::SendMarryChairMsg(int type, int chairType) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendMarryChairMsg_Int32_Int32_Void__Delegate", nullptr, type, chairType);
    Com::Message::C_MARRY_CHAIR msg;
    msg.set_type(type);
    msg.set_chairtype(chairType);
    Send(msg);
}

void CServicesMarry::SendGetMarryBoxMsg(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendGetMarryBoxMsg_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_MARRY_BOX msg;
    msg.set_type(type);
    Send(msg);
}

// The message is C_GET_MARRY_INSTANCE_SP_AWD, so search for that name rather than the method's
// when following this request.
void CServicesMarry::SendLoveSelect(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendLoveSelect_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_GET_MARRY_INSTANCE_SP_AWD msg;
    msg.set_id(id);
    Send(msg);
}

void CServicesMarry::SendBuyCntMsg(int type, int cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendBuyCntMsg_Int32_Int32_Void__Delegate", nullptr, type, cnt);
    Com::Message::C_MARRY_INS_BUY msg;
    msg.set_type(type);
    // The entries bought: 1 with type 1, 0 (absent) when asking the mate. The message's own
    // description gives a purchase as the four bytes 08 01 10 01, the count included, and the
    // server counts the entries by it.
    msg.set_cnt(cnt);
    Send(msg);
}

// The count is passed on unchanged, so a zero or negative one is not stopped here.
void CServicesMarry::BuyMarryItem(int32_t shopID, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__BuyMarryItem_Int32_Int32_Void__Delegate", nullptr, shopID, cnt);
    Com::Message::C_MARRY_SHOP msg;
    msg.set_shopid(shopID);
    msg.set_cnt(cnt);
    Send(msg);
}
