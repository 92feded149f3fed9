/*
 * Turns drops on a skill slot, and drags away from it, into place and remove requests to the
 * server. IsMount decides between the pet and the mount services, and the slot's state is read
 * from Boxitem's PetSkillInfo. Putting a skill on a filled mount slot takes two steps: the remove
 * request goes out first, and a callback left in Pad_MountData sends the place request after the
 * reply.
 */
#include "features/mount/PetSkillBoxMoveIcon.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/mount/CServicesMount.h"
#include "features/mount/Pad_MountData.h"
#include "features/pet/BoxItem.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PetSkillBox.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(PetSkillBoxMoveIcon, UIDragDropItem, Field("IsMount", &PetSkillBoxMoveIcon::IsMount),
          Field("Boxitem", &PetSkillBoxMoveIcon::Boxitem));

namespace {
constexpr int32_t kPlace = 1;
constexpr int32_t kRemove = 2;

int32_t UseMountId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->UseMountId : 0;
}

// The first mount slot keeps its skill.
void ShowCannotPutOff() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("MountPanel", "CannotPutOffSkill"),
                                PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Runs after the mount's take-off reply: the dropped skill goes into the emptied slot.
struct PutMountSkillAfterRemove {
    // Held by value, because the take-off reply replaces the slot's view object before this runs.
    int32_t baseSkillId;
    int32_t index;
    int32_t mountId;
    void operator()() const { CServicesMount::SendPutMountSkillMsg(kPlace, baseSkillId, index, mountId); }
};
}  // namespace

void PetSkillBoxMoveIcon::OnDragStart() {
    CORV_HOTFIX_HOOK(void, "__PetSkillBoxMoveIcon__OnDragStart_Void__Delegate", this);
    if (Boxitem && Boxitem->PetSkillInfo && Boxitem->PetSkillInfo->CanDrage()) StartDragging();
}

void PetSkillBoxMoveIcon::OnDragDropRelease(engine::Ref<engine::GameObject> surface) {
    CORV_HOTFIX_HOOK(void, "__PetSkillBoxMoveIcon__OnDragDropRelease_GameObject_Void__Delegate", this, surface);
    // A release over nothing counts as dragging the skill off, just like a release over another
    // object.
    if (!surface || !(surface == gameObject())) RemvoeSkill();
    UIDragDropItem::OnDragDropRelease(surface);
}

// Ignores the drop if the slot is locked or the skill already sits in a slot of the same kind, so
// one skill cannot be asked into two slots.
void PetSkillBoxMoveIcon::SetSkill(int32_t baseSkillId, const std::string& iconName) {
    CORV_HOTFIX_HOOK(void, "__PetSkillBoxMoveIcon__SetSkill_Int32_String_Void__Delegate", this, baseSkillId, iconName);
    if (!Boxitem) return;
    const std::shared_ptr<PetSkillBox> slot = Boxitem->PetSkillInfo;
    if (!slot || slot->Islock || slot->SkillId == baseSkillId || IsEqpSkill(baseSkillId)) return;
    if (slot->SkillId > 0) {
        if (!IsMount) {
            // The pet requests go out directly one after the other, without waiting for a reply.
            // The remove names the worn skill by SkillId, while the mount's remove uses
            // BaseSkillId.
            CServicesPet::SendChangePetSkill(kRemove, slot->SkillId, slot->Index);
            CServicesPet::SendChangePetSkill(kPlace, baseSkillId, slot->Index);
        } else if (slot->Index == 1) {
            ShowCannotPutOff();
        } else {
            const int32_t mountId = UseMountId();
            CServicesMount::SendPutMountSkillMsg(kRemove, slot->BaseSkillId, slot->Index, mountId);
            // Pad_MountData has a single field for this, so a later exchange replaces a waiting
            // one. ChangeSkillPosRes runs it once, at the next take-off reply.
            if (Pad_MountData* mounts = Pad_MountData::Get())
                mounts->OnDropMountSkillReturn = PutMountSkillAfterRemove{baseSkillId, slot->Index, mountId};
        }
        return;
    }
    if (!IsMount)
        CServicesPet::SendChangePetSkill(kPlace, baseSkillId, slot->Index);
    else
        CServicesMount::SendPutMountSkillMsg(kPlace, baseSkillId, slot->Index, UseMountId());
}

// Sends only the request; the slot keeps its look until the reply. An empty or locked slot sends
// nothing, and mount slot 1 shows the message instead.
void PetSkillBoxMoveIcon::RemvoeSkill() {
    CORV_HOTFIX_HOOK(void, "__PetSkillBoxMoveIcon__RemvoeSkill_Void__Delegate", this);
    if (!Boxitem) return;
    const std::shared_ptr<PetSkillBox> slot = Boxitem->PetSkillInfo;
    if (!slot || slot->Islock || slot->SkillId <= 0) return;
    if (!IsMount)
        CServicesPet::SendChangePetSkill(kRemove, slot->SkillId, slot->Index);
    else if (slot->Index == 1)
        ShowCannotPutOff();
    else
        CServicesMount::SendPutMountSkillMsg(kRemove, slot->BaseSkillId, slot->Index, UseMountId());
}

// Looks through the list IsMount selects, so the flag must be right before the call. Without the
// pet or mount data the answer is false.
bool PetSkillBoxMoveIcon::IsEqpSkill(int32_t baseSkillId) const {
    CORV_HOTFIX_HOOK(bool, "__PetSkillBoxMoveIcon__IsEqpSkill_Int32_Boolean__Delegate", this, baseSkillId);
    const PetSkillInfo* info = nullptr;
    if (IsMount) {
        if (const Pad_MountData* mounts = Pad_MountData::Get()) info = &mounts->MountSkills;
    } else if (const PetData* pets = PetData::Get()) {
        info = &pets->PetSkills;
    }
    if (!info) return false;
    for (const auto& box : info->LeftSkillBox)
        if (box && box->BaseSkillId == baseSkillId) return true;
    return false;
}
