// The demo mount rows of assets/config, loaded from the package as the client loads them: the
// stand-in's mounts make complete view models, lock costs, skills and slots.
#include <cstdint>
#include <optional>
#include <string>

#include "MountFixture.h"
#include "config_tables/PackagedTables.h"
#include "config/LoadConfigManager.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillDescInfo.h"
#include "peers/gameserver/GrowthSession.h"
#include "protocol/proto/skill.pb.h"

namespace mounttest {
namespace {

// Holds the packaged tables in an optional so that they load after the base set-up and are
// released after the base tear-down. The tests here do not call MountRows, so the small
// hand-written rows of the base fixture play no part.
class MountDemoTables : public MountFixture {
protected:
    void SetUp() override {
        MountFixture::SetUp();
        tables_.emplace("mount_demo");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tables that did not
        // load are reported here and not as a series of failed view checks.
        ASSERT_TRUE(tables_->Loaded());
    }
    void TearDown() override {
        MountFixture::TearDown();
        // Comes after the base tear-down, so the tables are still there while DisposAll drops the
        // mount data that was built over them.
        tables_.reset();
    }
    std::optional<config_tables_test::PackagedTables> tables_;
};

TEST_F(MountDemoTables, TheStandInsMountsMakeCompleteViewModels) {
    using peers::GrowthSession;
    Com::Message::S_MOUNT_INIT init;
    for (const GrowthSession::Mount& m : GrowthSession::kMounts) {
        auto* mount = init.add_playermountlist();
        mount->set_id(m.id);
        mount->set_mountid(m.mountId);
        mount->set_starlevel(m.starLevel);
        mount->set_reclevel(m.recLevel);
        // Only a positive activeChange becomes an entry, with state 1; a mount without one goes
        // out with an empty transformation list.
        if (m.activeChange > 0) {
            auto* change = mount->add_mountchangeid();
            change->set_key(m.activeChange);
            change->set_value(1);
        }
    }
    Data().InitSelfMountInfo(init);
    ASSERT_EQ(Data().GetShowData().size(), 3u);
    EXPECT_EQ(Data().LockStone.size(), 3u);
    EXPECT_EQ(Data().LockCostBndYb, (std::array<int32_t, 4>{10, 20, 30, 40}));
    for (const auto& shown : Data().GetShowData()) {
        const int32_t id = shown->GetMountId();
        EXPECT_GE(Pad_MountData::GetUpStarMaxLevel(id), 2) << id;
        EXPECT_NE(shown->GetAciveBaseItems(), nullptr) << id;
        const auto trans = shown->GetTransfromInfo(MountInfo::EN_InitBaseItemInfo);
        ASSERT_TRUE(trans && trans->TransInfos) << id;
    }
    const auto one = Data().GetNowMountInfo(GrowthSession::kRiddenMount);
    ASSERT_NE(one, nullptr);
    const MountStarInfo star = one->GetStarInfo(MountInfo::EN_InitBaseItemInfo);
    EXPECT_EQ(star.StarLevel, 1);
    ASSERT_TRUE(star.NextAtts2);
    // The mount stands at star level 1 and NextAtts2 holds the values of the step after it, 100
    // for attribute 1. The ASSERT before this line has to stay, as the value is dereferenced here.
    EXPECT_FLOAT_EQ(star.NextAtts2->GetOr(1), 100.0f);
    EXPECT_EQ(star.CostMoney, 200);
    const auto wash = one->GetMountWashInfo(MountInfo::EN_InitBaseItemInfo);
    ASSERT_NE(wash, nullptr);
    EXPECT_EQ(wash->WashAtts.size(), 3u);
    EXPECT_EQ(wash->WashMaxExp, 200);
    ASSERT_NE(wash->baseItemInfos, nullptr);
    EXPECT_EQ(wash->baseItemInfos->size(), 1u);

    // Riding mount 1 with its first skill learned: six slots, two open, skills of types 3 and 4.
    role.UseMountId = GrowthSession::kRiddenMount;
    Com::Message::S_GET_SKILL_DATA skills;
    auto* learned = skills.add_otherskillmsg();
    learned->set_skillid(910101);
    learned->set_level(1);
    // Fills the slots and the skill list for the mount ridden now, so UseMountId has to be set
    // first. It also sends the request checked at the end, where skill 910101 appears under its
    // base id 9101.
    Data().MountSkillRes(skills);
    ASSERT_EQ(Data().MountSkills.LeftSkillBox.size(), 6u);
    EXPECT_EQ(Data().openCount, 2);
    ASSERT_EQ(Data().MountSkills.SkillItems.size(), 2u);
    EXPECT_EQ(Data().MountSkills.SkillItems[0]->SkillIsType, 3);
    EXPECT_EQ(Data().MountSkills.SkillItems[1]->SkillIsType, 4);
    // Slot 1 is empty in this init: the learned first skill goes into it.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_MOUNT_SKILL_INFO Type: 1 SkillBaseID: 9101 Idx: 1 MountID: 1"}));
}

}  // namespace
}  // namespace mounttest
