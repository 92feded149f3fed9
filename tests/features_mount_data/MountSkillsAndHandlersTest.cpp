// The ridden mount's skills and slots, the mount red dots, and the mount reply handlers from
// their wire payloads.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "MountFixture.h"
#include "config/tables/T_base_item.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillDescInfo.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/skill.pb.h"

namespace mounttest {
namespace {

class MountSkills : public MountFixture {
protected:
    void SetUp() override {
        MountFixture::SetUp();
        MountRows();
        Store<T_base_mount_skill_grid>("MountSkillContainer",
                                       "SKILL_GRID_ID,COST_ITEM,SKILL_GRID_MAX,SKILL_GRID_INIT\n1,\"7009,1\",6,2\n");
        // Base 81 (type 3, every mount listed), base 82 (type 4, mount 1 by OTHER_ID).
        Store<T_base_other_skill>("PetSkillContainer",
                                  "SKILL_ID,BASE_SKILL_ID,SKILL_LEVEL,COST_ITEM,OTHER_ID,OTHER_TYPE,OTHER_NEED_PARAM\n"
                                  "8101,81,1,\"7010,1\",0,3,\"1,2,3\"\n"
                                  "8102,81,2,\"7010,2\",0,3,\"1,2,3\"\n"
                                  "8201,82,1,\"7011,1\",1,4,\n"
                                  "5001,50,1,,1,1,\n");
    }
    // Mount 1 ridden, slot record with one extra slot and base 81 in slot 1.
    void RideMountOne(bool learned) {
        role.UseMountId = 1;
        Com::Message::PlayerMountSkillMessage slots;
        slots.set_id(1);
        slots.set_mountid(1);
        slots.set_mountskillnum(1);
        auto* e = slots.add_mountskillmap();
        e->set_key(1);
        e->set_value(81);
        Init({Owned(1, 1), Owned(2, 1)}, {slots});
        Com::Message::S_GET_SKILL_DATA skills;
        if (learned) {
            auto* s = skills.add_otherskillmsg();
            s->set_skillid(8101);
            s->set_level(1);
        }
        Data().MountSkillRes(skills);
    }
    void Run(int32_t messageId, const google::protobuf::Message& msg) {
        const std::string bytes = msg.SerializeAsString();
        std::unique_ptr<NetSocket::IMessageHandler> h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), messageId);
        ASSERT_NE(h, nullptr) << messageId;
        h->action();
    }
};

TEST_F(MountSkills, SlotsOpenFromTheGridAndTheMountsExtraSlots) {
    RideMountOne(true);
    const auto& boxes = Data().MountSkills.LeftSkillBox;
    ASSERT_EQ(boxes.size(), 6u);
    const int32_t openIds[] = {-2, -1, 0, 1, 2, 3};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(boxes[i]->Index, int32_t(i + 1));
        EXPECT_EQ(boxes[i]->OpenId, openIds[i]) << i;
        EXPECT_EQ(boxes[i]->Islock, i >= 3) << i;
        EXPECT_EQ(boxes[i]->PetSkillIcon == "技能锁", i >= 3) << i;
        EXPECT_EQ(boxes[i]->CostItems.size(), i >= 3 ? 1u : 0u) << i;
    }
    EXPECT_EQ(boxes[0]->SkillId, 8101);
    EXPECT_EQ(boxes[0]->BaseSkillId, 81);
    // Only the mount skills of the ridden mount, one view per base skill.
    ASSERT_EQ(Data().MountSkills.SkillItems.size(), 2u);
    EXPECT_EQ(Data().MountSkills.SkillItems[0]->BaseSkillId, 81);
    EXPECT_TRUE(Data().MountSkills.SkillItems[0]->IsActive);
    EXPECT_EQ(Data().MountSkills.SkillItems[1]->BaseSkillId, 82);
    EXPECT_TRUE(sent.empty());  // slot 1 holds its skill: nothing automatic

    // Slot opened by its OpenId 1: slot 4 opens, the later ones keep their OpenId until rebuilt.
    Com::Message::S_MOUNT_SKILL_INFO open;
    open.set_type(3);
    open.set_idx(1);
    Data().ChangeSkillPosRes(open);
    EXPECT_EQ(Data().openCount, 4);
    EXPECT_EQ(Data().GetMountSk(1)->MountSkillNum, 2);
    EXPECT_FALSE(boxes[3]->Islock);
    EXPECT_EQ(boxes[4]->OpenId, 2);
    EXPECT_EQ(boxes[5]->OpenId, 3);
    Data().GetSkillLeftData();
    EXPECT_EQ(Data().MountSkills.LeftSkillBox[4]->OpenId, 1);
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40106}));
}

TEST_F(MountSkills, FirstSkillIsLearnedAndTheNextLearningResultGoesIntoSlotOneOfTheRiddenMount) {
    RideMountOne(false);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_OTHER_SKILL_UPGRADE Type: 4 ID: 1 SkillID: 8101"}));
    EXPECT_TRUE(Data().AutoSetSkill);
    struct Case {
        int32_t rideBeforeReply;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {1, {"C_MOUNT_SKILL_INFO Type: 1 SkillBaseID: 81 Idx: 1 MountID: 1"}},
        // The role changed mounts meanwhile: the waiting put-on still goes into slot 1, of the
        // mount ridden now (the server decides).
        {2, {"C_MOUNT_SKILL_INFO Type: 1 SkillBaseID: 81 Idx: 1 MountID: 2"}},
    };
    for (const Case& c : cases) {
        Data().AutoSetSkill = true;
        // Slot 1 filled meanwhile: the automatic put-on still aims at it, the plain rule at slot 2.
        Data().MountSkills.LeftSkillBox[0]->SkillId = 8101;
        sent.clear();
        role.UseMountId = c.rideBeforeReply;
        Com::Message::S_OTHER_SKILL_UPGRADE reply;
        reply.set_type(4);
        reply.set_newskillid(8101);
        Data().UpMountSkillRes(reply);
        EXPECT_EQ(sent, c.requests) << c.rideBeforeReply;
        EXPECT_FALSE(Data().AutoSetSkill);
    }
    // Without a learning result the put-on waits: the next mount learning result of another
    // type (here a level-2 raise, which the plain rule would not slot) is put into slot 1.
    role.UseMountId = 1;
    Data().AutoSetSkill = true;
    sent.clear();
    Com::Message::S_OTHER_SKILL_UPGRADE other;
    other.set_type(5);
    other.set_newskillid(8102);
    Data().UpMountSkillRes(other);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_MOUNT_SKILL_INFO Type: 1 SkillBaseID: 81 Idx: 1 MountID: 1"}));
    EXPECT_FALSE(Data().AutoSetSkill);
    // A pet request's reply changes nothing here.
    sent.clear();
    Com::Message::S_OTHER_SKILL_UPGRADE pet;
    pet.set_type(2);
    pet.set_newskillid(8201);
    Data().UpMountSkillRes(pet);
    EXPECT_EQ(Data().AllLearnSkills.Find(82), nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MountSkills, TakeOffReplyRunsTheWaitingDropOnce) {
    RideMountOne(true);
    int runs = 0;
    Data().OnDropMountSkillReturn = [&runs] { ++runs; };
    Com::Message::S_MOUNT_SKILL_INFO off;
    off.set_type(2);
    off.set_idx(1);
    Data().ChangeSkillPosRes(off);
    Data().ChangeSkillPosRes(off);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Data().GetMountSk(1)->MountSkillMap.empty());
    EXPECT_EQ(Data().MountSkills.LeftSkillBox[0]->SkillId, 0);
}

TEST_F(MountSkills, RideReplyOfTheOwnFighterRebuildsTheSkillsOfAnUnknownOneNothing) {
    RideMountOne(true);
    ui.ids.clear();
    Com::Message::S_MOUNT_USED other;
    other.set_mountid(2);
    other.set_fighterid("F_unknown");
    Run(11222, other);
    EXPECT_EQ(role.UseMountId, 1);
    EXPECT_TRUE(ui.ids.empty());
    EXPECT_EQ(Data().MountSkills.LeftSkillBox[0]->SkillId, 8101);

    Com::Message::S_MOUNT_USED own;
    own.set_mountid(2);
    own.set_changeid(0);
    own.set_fighterid(role.fighterId);
    Run(11222, own);
    EXPECT_EQ(role.UseMountId, 2);
    EXPECT_EQ(role.UseMountChangeId, 0);
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{40098}));
    // Mount 2 has no slot record: its slot 1 is empty and lists only the shared skill.
    EXPECT_EQ(Data().MountSkills.LeftSkillBox[0]->SkillId, 0);
    ASSERT_EQ(Data().MountSkills.SkillItems.size(), 1u);
    EXPECT_EQ(Data().MountSkills.SkillItems[0]->BaseSkillId, 81);
    EXPECT_EQ(sent.back(), "C_MOUNT_SKILL_INFO Type: 1 SkillBaseID: 81 Idx: 1 MountID: 2");
}

TEST_F(MountSkills, TransformationReplyTakesOffOnlyTheOwnRiddenMount) {
    Store<T_base_mount_change>("MountTransforContainer", "CHANGE_ID,MOUNT_ID,MODLE_ID\n11,1,5101\n");
    role.UseMountId = 1;
    role.UseMountChangeId = 11;
    Init({Owned(1, 1, {{11, 2}})});
    struct Case {
        const char* fighter;
        int32_t changeIdAfter;
        std::vector<uint16_t> posts;
    };
    const Case cases[] = {{"F_other", 11, {}}, {"F9001", 0, {40104}}};
    for (const Case& c : cases) {
        ui.ids.clear();
        Com::Message::S_MOUNT_TRANSFORMATION msg;
        msg.set_type(2);
        msg.set_mountid(1);
        msg.set_changeid(0);
        msg.set_fighterid(c.fighter);
        Run(11216, msg);
        EXPECT_EQ(role.UseMountChangeId, c.changeIdAfter) << c.fighter;
        EXPECT_EQ(role.UseMountId, 1);
        EXPECT_EQ(ui.ids, c.posts) << c.fighter;
    }
    EXPECT_EQ(Data().GetMountInfo(1)->MountChangeId.at(0).Value, 1);
}

TEST_F(MountSkills, RedDotsOfTheSummaryAndTheFullPass) {
    Store<T_base_mount_recombine>("MountRecombineContainer", "REC_ID,MOUNT_ID,REC_LEVEL,COST_ITEM,REC_NUM_MAX\n"
                                                             "1,1,0,\"7008,1\",1\n2,2,0,\"7008,1\",1\n");
    Store<T_base_item>("ItemContainer", "ITEM_ID\n7001\n7002\n7008\n");
    RideMountOne(true);
    role.gold = 1000;
    // Nothing in the bag: no page has something to do, mount 3 cannot be activated.
    Data().CheckAllRedPoint();
    ASSERT_TRUE(Data().Red);
    EXPECT_FALSE(Data().Red->CanRed());
    EXPECT_FALSE(Data().CheckSingleRed());
    // The next star's items of mount 1 and the activation items of mount 3.
    PutInBag(7002, 2);
    PutInBag(7001, 3);
    Data().CheckAllRedPoint();
    const MountInfoRed* one = Data().Red->RightMountReds.Find(1);
    const MountInfoRed* three = Data().Red->RightMountReds.Find(3);
    ASSERT_TRUE(one && three);
    EXPECT_TRUE(one->BtnsReds.GetOr(0));
    EXPECT_TRUE(one->CanRed());
    EXPECT_TRUE(three->CanActive);
    EXPECT_FALSE(three->IsActive);
    EXPECT_TRUE(Data().CheckSingleRed());
}

}  // namespace
}  // namespace mounttest
