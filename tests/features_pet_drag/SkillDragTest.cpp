// Skill drag and drop: a list icon dropped on a slot places (or exchanges) the skill, a slot's
// skill dragged off it is removed, and the refused drops send nothing. The toolkit item is
// driven through the UI camera's own touches, so the copy and its return are the real ones.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../features_pet/PetPartsFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/mount/MountSkillControl.h"
#include "features/mount/Pad_MountData.h"
#include "features/mount/PetMoveIcon.h"
#include "features/mount/PetSkillBoxMoveIcon.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillContral.h"
#include "features/pet/PetSkillDescInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/mount.pb.h"
#include "protocol/proto/pet.pb.h"
#include "uikit/UICamera.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Type, skill, index of one skill request (pet or mount).
struct Req {
    int32_t type, skill, idx;
    bool operator==(const Req&) const = default;
};

class SkillDrag : public pettest::PetPartsFixture {
protected:
    void SetUp() override {
        PetPartsFixture::SetUp();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        saved_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            if (auto* p = dynamic_cast<const Com::Message::C_PET_SKILL_INFO*>(&m))
                pet.push_back({p->type(), p->skillid(), p->idx()});
            else if (auto* q = dynamic_cast<const Com::Message::C_MOUNT_SKILL_INFO*>(&m))
                mount.push_back({q->type(), q->skillbaseid(), q->idx()});
            ++count;
        };
        role.UseMountId = 77;
        UICamera::ResetInputState();
    }
    void TearDown() override {
        UICamera::ResetInputState();
        for (Ref<GameObject>& go : made)
            if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
        if (Pad_MountData* m = Pad_MountData::Get()) m->OnDropMountSkillReturn = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_;
        PetPartsFixture::TearDown();
    }

    Ref<GameObject> Obj(const std::string& name) {
        return made.emplace_back(GameObject::Create(name));
    }
    // A slot of the pet (or mount) slot list, shown by a box with the drop component.
    Ref<PetSkillBoxMoveIcon> Slot(PetSkillInfo& slots, int32_t index, int32_t skillId, int32_t baseId, bool locked,
                                  bool isMount) {
        auto rec = std::make_shared<PetSkillBox>();
        rec->Index = index;
        rec->SkillId = skillId;
        rec->BaseSkillId = baseId;
        rec->Islock = locked;
        slots.LeftSkillBox.push_back(rec);
        Ref<GameObject> go = Obj("Slot" + std::to_string(index));
        auto box = go->AddComponent<BoxItem>();
        box->PetSkillInfo = rec;
        auto drop = go->AddComponent<PetSkillBoxMoveIcon>();
        drop->Boxitem = box;
        drop->IsMount = isMount;
        return drop;
    }
    // A learned list skill of the given type on a list icon.
    Ref<PetMoveIcon> PetIcon(int32_t baseId, int32_t type = 2, bool active = true) {
        Ref<GameObject> go = Obj("PetIcon");
        auto entry = go->AddComponent<PetSkillContral>();
        entry->CurInfo = Info(baseId, type, active);
        auto icon = go->AddComponent<PetMoveIcon>();
        icon->Control = entry;
        return icon;
    }
    Ref<PetMoveIcon> MountIcon(int32_t baseId) {
        Ref<GameObject> go = Obj("MountIcon");
        auto entry = go->AddComponent<MountSkillControl>();
        entry->CurInfo = Info(baseId, 4, true);
        auto icon = go->AddComponent<PetMoveIcon>();
        icon->Control2 = entry;
        return icon;
    }
    static std::shared_ptr<PetSkillDescInfo> Info(int32_t baseId, int32_t type, bool active) {
        auto info = std::make_shared<PetSkillDescInfo>();
        info->BaseSkillId = baseId;
        info->SkillIsType = type;
        info->IsActive = active;
        info->SkillIcon = "icon";
        return info;
    }
    // A drag of the object's finger far past the threshold, coming up on `target` (none: nothing).
    // Returns whether a copy followed the finger during the drag.
    static bool DragOnto(Ref<GameObject> from, Ref<GameObject> target) {
        UICamera::TouchDownOn(from, 0);
        UICamera::TouchMove(0, {300, 300});
        UICamera::TouchMove(0, {400, 400});
        auto item = from->GetComponent<UIDragDropItem>();
        const bool copied = item && item->isDragging();
        UICamera::TouchUpOn(target, 0);
        return copied;
    }

    std::vector<Req> pet, mount;
    int count = 0;
    std::vector<Ref<GameObject>> made;

private:
    std::function<void(const google::protobuf::Message&)> saved_;
};

TEST_F(SkillDrag, ListIconDroppedOnPetSlotPlacesExchangesOrRefuses) {
    struct Case {
        const char* what;
        int32_t slotSkill, slotBase;
        bool locked;
        int32_t dragged;
        std::vector<Req> expected;
    };
    const Case cases[] = {
        {"empty slot 3", 0, 0, false, 9001, {{1, 9001, 3}}},
        {"slot holding another skill", 8002, 8000, false, 9001, {{2, 8002, 3}, {1, 9001, 3}}},
        {"locked slot", 0, 0, true, 9001, {}},
        {"slot whose skill id is the dragged base id", 9001, 9001, false, 9001, {}},
        {"skill already in another slot", 0, 0, false, 7000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->PetSkills = {};
        Slot(data->PetSkills, 1, 7005, 7000, false, false);
        auto slot = Slot(data->PetSkills, 3, c.slotSkill, c.slotBase, c.locked, true);
        pet.clear();
        EXPECT_TRUE(DragOnto(PetIcon(c.dragged)->gameObject(), slot->gameObject()));
        EXPECT_EQ(pet, c.expected);
        EXPECT_FALSE(slot->IsMount);  // a pet icon's drop makes the slot a pet slot
    }
}

TEST_F(SkillDrag, RefusedStartsAndDropsOnNothingSendNothingAndLeaveNoCopy) {
    auto slot = Slot(data->PetSkills, 2, 0, 0, false, false);
    // Not learned, and a learned skill of type 1: no drag starts.
    EXPECT_FALSE(DragOnto(PetIcon(9001, 2, false)->gameObject(), slot->gameObject()));
    EXPECT_FALSE(DragOnto(PetIcon(9002, 1, true)->gameObject(), slot->gameObject()));
    // A dragged icon let go over nothing, or over an object without a slot.
    auto icon = PetIcon(9003);
    EXPECT_TRUE(DragOnto(icon->gameObject(), {}));
    EXPECT_TRUE(DragOnto(icon->gameObject(), Obj("Plain")));
    EXPECT_FALSE(icon->isDragging());  // the copy came back each time
    // An empty slot gives nothing to drag.
    EXPECT_FALSE(DragOnto(slot->gameObject(), {}));
    EXPECT_EQ(count, 0);
}

TEST_F(SkillDrag, SlotSkillDraggedOffIsRemovedButNotOnItsOwnSlot) {
    auto two = Slot(data->PetSkills, 2, 8002, 8000, false, false);
    auto three = Slot(data->PetSkills, 3, 0, 0, false, false);
    EXPECT_TRUE(DragOnto(two->gameObject(), two->gameObject()));
    EXPECT_TRUE(pet.empty());
    // Onto another slot: slot 2's skill comes off, nothing goes into slot 3.
    EXPECT_TRUE(DragOnto(two->gameObject(), three->gameObject()));
    EXPECT_EQ(pet, (std::vector<Req>{{2, 8002, 2}}));
    pet.clear();
    EXPECT_TRUE(DragOnto(two->gameObject(), {}));
    EXPECT_EQ(pet, (std::vector<Req>{{2, 8002, 2}}));
}

TEST_F(SkillDrag, MountSlotExchangeWaitsForTheRemoveReplyAndSlotOneKeepsItsSkill) {
    Pad_MountData* mounts = Pad_MountData::Get();
    ASSERT_NE(mounts, nullptr);
    mounts->MountSkills = {};
    auto one = Slot(mounts->MountSkills, 1, 5101, 5100, false, true);
    auto two = Slot(mounts->MountSkills, 2, 5201, 5200, false, true);
    auto three = Slot(mounts->MountSkills, 3, 0, 0, false, true);

    EXPECT_TRUE(DragOnto(MountIcon(5300)->gameObject(), two->gameObject()));
    EXPECT_EQ(mount, (std::vector<Req>{{2, 5200, 2}}));
    ASSERT_TRUE(mounts->OnDropMountSkillReturn);
    mounts->OnDropMountSkillReturn();  // what the take-off reply runs
    EXPECT_EQ(mount, (std::vector<Req>{{2, 5200, 2}, {1, 5300, 2}}));

    mount.clear();
    EXPECT_TRUE(DragOnto(MountIcon(5300)->gameObject(), three->gameObject()));
    EXPECT_EQ(mount, (std::vector<Req>{{1, 5300, 3}}));
    // A skill of slot 2 is already placed: nothing.
    mount.clear();
    EXPECT_TRUE(DragOnto(MountIcon(5200)->gameObject(), three->gameObject()));
    // Slot 1 refuses exchange and removal.
    EXPECT_TRUE(DragOnto(MountIcon(5400)->gameObject(), one->gameObject()));
    EXPECT_TRUE(DragOnto(one->gameObject(), {}));
    EXPECT_TRUE(mount.empty());
    EXPECT_EQ(count, 3);
}

}  // namespace
