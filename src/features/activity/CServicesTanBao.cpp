/*
 * Sends the treasure hunt's requests, from the shop to the hunt itself, as protobuf messages. Each
 * sender runs its hook, copies its arguments into the message as given and hands it to the local
 * Send. The steps of a hunt are independent calls: nothing here remembers a started task or an
 * opened shop, so the caller supplies the npc, task or item id each time. One sender is also
 * registered for the scripts.
 */
#include "features/activity/CServicesTanBao.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/treasure_hunt.pb.h"

namespace {

// The unnamed namespace gives this helper internal linkage, so other sender files can define a
// Send with the same signature without a clash at link time.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesTanBao::SendBuyTanBaoItem(int npcid, int shopid) {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendBuyTanBaoItem_Int32_Int32_Void__Delegate", nullptr, npcid, shopid);
    Com::Message::C_BUY_TANBAO_ITEM msg;
    msg.set_npcid(npcid);
    msg.set_shopid(shopid);
    Send(msg);
}

void CServicesTanBao::SendGetTanBaoBox(int taskid) {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendGetTanBaoBox_Int32_Void__Delegate", nullptr, taskid);
    Com::Message::C_GET_TANBAO_BOX msg;
    msg.set_taskid(taskid);
    Send(msg);
}

void CServicesTanBao::SendGiveUpTanBao(int taskid) {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendGiveUpTanBao_Int32_Void__Delegate", nullptr, taskid);
    Com::Message::C_GIVE_UP_TANBAO msg;
    msg.set_taskid(taskid);
    Send(msg);
}

void CServicesTanBao::SendReadyTanBao(int itemid) {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendReadyTanBao_Int32_Void__Delegate", nullptr, itemid);
    Com::Message::C_READY_TANBAO msg;
    msg.set_itemid(itemid);
    Send(msg);
}

void CServicesTanBao::SendRefreshTanBaoItem(int npcid) {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendRefreshTanBaoItem_Int32_Void__Delegate", nullptr, npcid);
    Com::Message::C_REFRESH_TANBAO_ITEM msg;
    msg.set_npcid(npcid);
    Send(msg);
}

void CServicesTanBao::SendSDTanBao() {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendSDTanBao_Void__Delegate", nullptr);
    // The temporary message lives until the end of the full expression, so the reference Send
    // receives stays valid for the whole call.
    Send(Com::Message::C_SD_TANBAO());
}

void CServicesTanBao::SendShowTanBaoShop() {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendShowTanBaoShop_Void__Delegate", nullptr);
    Send(Com::Message::C_SHOW_TANBAO_SHOP());
}

void CServicesTanBao::SendStartTanBao() {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendStartTanBao_Void__Delegate", nullptr);
    Send(Com::Message::C_START_TANBAO());
}

// item is sent as itemid, the field name SendReadyTanBao also uses, but in a different message and
// with a type beside it.
void CServicesTanBao::SendMountTanBao(int item, int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesTanBao__SendMountTanBao_Int32_Int32_Void__Delegate", nullptr, item, type);
    Com::Message::C_MOUNT_TANBAO msg;
    msg.set_itemid(item);
    msg.set_type(type);
    Send(msg);
}

namespace {
// The shop's buy request has no caller in the client: the downloaded scripts send it, through the
// static-call door of a type of the senders' name.
class CServicesTanBaoDoor : public engine::Object {};
}  // namespace

// The registered name is that of the sender class, not of the door, so scripts and C++ callers use
// the same name.
CORV_TYPE_NAMED(CServicesTanBaoDoor, engine::Object, "CServicesTanBao",
                engine::StaticMethod("SendBuyTanBaoItem", &CServicesTanBao::SendBuyTanBaoItem));
