/*
 * Builds one protocol message per mount request and hands it to the shared network client. The
 * calls keep no state, return nothing and check none of their arguments, so conditions such as
 * owning the mount are for the caller to test first. The hook gets a null instance because the
 * methods are static.
 */
#include "features/mount/CServicesMount.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/mount.pb.h"

void CServicesMount::SendActiveMountMsg(int32_t MountID) {
    CORV_HOTFIX_HOOK(void, "__CServicesMount__SendActiveMountMsg_Int32_Void__Delegate", nullptr, MountID);
    Com::Message::C_MOUNT_ACTIVATE msg;
    msg.set_mountid(MountID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message has no fields set; its type alone is the request.
void CServicesMount::SendInitMountMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesMount__SendInitMountMsg_Void__Delegate", nullptr);
    Com::Message::C_MOUNT_INIT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesMount::SendWashMountMsg(int32_t Type, int32_t ID, const std::vector<Com::Message::recProValue>& LockIdx) {
    CORV_HOTFIX_HOOK(void, "__CServicesMount__SendWashMountMsg_Int32_Int32_List_Void__Delegate", nullptr, Type, ID, LockIdx);
    Com::Message::C_MOUNT_RECOMBINE msg;
    msg.set_type(Type);
    msg.set_id(ID);
    // Each entry is copied into an element the message owns, in list order and with duplicates
    // kept. An empty list adds no entries.
    for (const auto& v : LockIdx) *msg.add_lockidx() = v;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Four plain integers in a row: swapped arguments still compile and go out under the wrong fields.
void CServicesMount::SendPutMountSkillMsg(int32_t Type, int32_t SkillBaseID, int32_t Idx, int32_t MountID) {
    CORV_HOTFIX_HOOK(void, "__CServicesMount__SendPutMountSkillMsg_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, Type, SkillBaseID, Idx, MountID);
    Com::Message::C_MOUNT_SKILL_INFO msg;
    msg.set_type(Type);
    msg.set_skillbaseid(SkillBaseID);
    msg.set_idx(Idx);
    msg.set_mountid(MountID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesMount::SendTransferMountMsg(int32_t Type, int32_t MountID, int32_t ChangeID) {
    CORV_HOTFIX_HOOK(void, "__CServicesMount__SendTransferMountMsg_Int32_Int32_Int32_Void__Delegate", nullptr, Type, MountID, ChangeID);
    Com::Message::C_MOUNT_TRANSFORMATION msg;
    msg.set_type(Type);
    msg.set_mountid(MountID);
    msg.set_changeid(ChangeID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The local record is not touched, so a box goes on showing the star level its MountInfo holds.
void CServicesMount::SendUpStarMountMsg(int32_t MountID) {
    CORV_HOTFIX_HOOK(void, "__CServicesMount__SendUpStarMountMsg_Int32_Void__Delegate", nullptr, MountID);
    Com::Message::C_MOUNT_UPGRADE_STAR msg;
    msg.set_mountid(MountID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// MountBoxInfo takes its equipped mark from the role's UseMountId, which this call leaves as it
// is.
void CServicesMount::SendEquipMount(int32_t MountID) {
    CORV_HOTFIX_HOOK(void, "__CServicesMount__SendEquipMount_Int32_Void__Delegate", nullptr, MountID);
    Com::Message::C_MOUNT_USED msg;
    msg.set_mountid(MountID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Unlike the other requests here, this one uses a message outside the C_MOUNT_ group.
void CServicesMount::SendMountSkillUp(int32_t Type, int32_t ID, int32_t SkillID) {
    CORV_HOTFIX_HOOK(void, "__CServicesMount__SendMountSkillUp_Int32_Int32_Int32_Void__Delegate", nullptr, Type, ID, SkillID);
    Com::Message::C_OTHER_SKILL_UPGRADE msg;
    msg.set_type(Type);
    msg.set_id(ID);
    msg.set_skillid(SkillID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
