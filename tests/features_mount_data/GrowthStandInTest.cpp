// The growth stand-in answering the real client over loopback: the mount init fills the mount
// data, and the star-up, ride, transformation, wash and skill-learning answers reach it through
// the mount handlers; every mount request is recorded.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_change.h"
#include "config/tables/T_base_other_skill.h"
#include "config_tables/TableFixture.h"
#include "features/mount/Pad_MountData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GrowthSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "config/tables/T_base_bd_skill.h"
#include "features/mount/MountLinks.h"
#include "features/pet/BoxItem.h"
#include "world/objects/Mount.h"
#include "world/objects/RemotePlayerManager.h"
#include "features/card/Pad_CardData.h"
#include "protocol/proto/skill.pb.h"
#include "world/skills/SkillHandlers.h"
#include "protocol/proto/mount.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/skillsInfo.h"

namespace {

using config_tables_test::Store;
using peers::GrowthSession;

class GrowthStandIn : public Loopback {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        Loopback::SetUp();
        Store<T_base_mount>("MountContainer", "MOUNT_ID,MODLE_ID\n1,5001\n2,5002\n3,5003\n");
        Store<T_base_mount_change>("MountTransforContainer", "CHANGE_ID,MOUNT_ID,MODLE_ID\n1101,1,5101\n");
        Store<T_base_other_skill>("PetSkillContainer",
                                  "SKILL_ID,BASE_SKILL_ID,SKILL_LEVEL,OTHER_ID,OTHER_TYPE\n910101,9101,1,1,3\n");
        role.fighterId = peers::LoginSession::kFighterId;
        PlayerManager::characterInfo = &role;
        PadDataManager::DisposAll();
        record = GrowthSession::Install(server);
    }
    void TearDown() override {
        // characterInfo points at a member of this fixture and would dangle once the test object
        // is destroyed.
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        Loopback::TearDown();
        LoadConfigManager::ResetTables();
    }
    static void Send(const google::protobuf::Message& m) { NetSocket::NetworkManager::ClientHandle().Send(m); }
    Pad_MountData& Data() { return *Pad_MountData::Get(); }
    // Copies the ids out under the record's lock, in the order the requests were noted, so callers
    // compare a snapshot and hold no lock.
    std::vector<int32_t> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        std::vector<int32_t> ids;
        for (const auto& r : record->requests) ids.push_back(r.id);
        return ids;
    }

    RoleInfo role;
    std::shared_ptr<GrowthSession::Record> record;
};

// Each step waits for its effect before the next request goes out. That fixes the order of the
// recorded ids, and it lets later steps build on earlier ones, such as mount 1 being present
// before its star is raised.
TEST_F(GrowthStandIn, MountAnswersReachTheMountData) {
    Send(Com::Message::C_MOUNT_INIT());
    ASSERT_TRUE(Pump([&] { return Data().MountInfos.has_value(); }));
    ASSERT_NE(Data().GetMountInfo(1), nullptr);
    EXPECT_EQ(Data().GetMountInfo(1)->StarLevel, 1);
    EXPECT_NE(Data().GetMountInfo(2), nullptr);
    // Mount 3 has a config row but is not among the mounts of the init answer, so a row alone does
    // not make a mount owned.
    EXPECT_EQ(Data().GetMountInfo(3), nullptr);

    // Star 2 costs two of item 1001 and 200 gold, which the server's bag record holds.
    {
        auto held = peers::BagSession::Of(server);
        std::lock_guard<std::mutex> g(held->lock);
        // Exactly the two items the star needs are placed in the server's bag; the lock is
        // released at the end of the block, before the request is sent.
        held->byId[301] = {GrowthSession::kStarItem, 2, 0};
    }
    Com::Message::C_MOUNT_UPGRADE_STAR star;
    star.set_mountid(1);
    Send(star);
    ASSERT_TRUE(Pump([&] { return Data().GetMountInfo(1)->StarLevel == 2; }));

    Com::Message::C_MOUNT_USED ride;
    ride.set_mountid(GrowthSession::kRiddenMount);
    Send(ride);
    ASSERT_TRUE(Pump([&] { return role.UseMountId == GrowthSession::kRiddenMount; }));

    Com::Message::C_MOUNT_TRANSFORMATION use;
    use.set_type(2);
    use.set_mountid(1);
    use.set_changeid(1101);
    Send(use);
    ASSERT_TRUE(Pump([&] { return role.UseMountChangeId == 1101; }));
    // With transformation 1101 in use the model comes from its own row, 5101, and not from the
    // mount's row, 5001.
    EXPECT_EQ(Pad_MountData::GetMountModelId(1, true), 5101);

    Com::Message::C_MOUNT_RECOMBINE wash;
    wash.set_type(1);
    wash.set_id(1);
    Send(wash);
    // A wash of type 1 only fills the pending copy, so the wait looks at RecProCopy and not at the
    // saved attributes.
    ASSERT_TRUE(Pump([&] { return Data().GetMountInfo(1)->RecProCopy.has_value(); }));

    Com::Message::C_OTHER_SKILL_UPGRADE learn;
    learn.set_type(4);
    learn.set_id(1);
    learn.set_skillid(910101);
    Send(learn);
    // Learned skills are found by base id: skill 910101 has base 9101 in the stored row, and the
    // entry keeps the full id.
    ASSERT_TRUE(Pump([&] { return Data().GetLearnSkill(9101) != nullptr; }));
    EXPECT_EQ(Data().GetLearnSkill(9101)->SkId, 910101u);

    EXPECT_EQ(Recorded(), (std::vector<int32_t>{GrowthSession::kMountInit, GrowthSession::kMountUpStar,
                                                GrowthSession::kMountUsed, GrowthSession::kMountTransform,
                                                GrowthSession::kMountWash, GrowthSession::kOtherSkillUpgrade}));
}

// One skill reply feeds two places: the mount data gets skill 9101 through the installed link, and
// the card data gets 4101 under its base id 41, as the stored row maps it.
TEST_F(GrowthStandIn, SkillDataWithPassivesReachesTheMountAndCardData) {
    peers::SkillSession::Install(server, peers::SkillSession::Options{true});
    Store<T_base_bd_skill>("BdSkillContainer", "SKILL_ID,BASE_SKILL_ID,NEW_TYPE\n4101,41,4\n");
    // The mount home's installer sets the mount share of the reply; the rest it sets is put back.
    auto savedMounts = SkillHandlerLinks::mountSkillRes;
    auto savedModel = RemotePlayerManager::MountModelOf;
    auto savedBase = Mount::GetSendPutMountBaseID;
    auto savedPut = BoxItem::SendPutMountSkillMsg;
    InstallMountLinks();
    Send(Com::Message::C_GET_SKILL_DATA());
    // The result is kept and not asserted here, because a failed ASSERT would leave the test
    // before the four saved hooks are put back, and later tests would run with the mount links
    // installed.
    const bool reached = Pump([&] { return Data().GetLearnSkill(9101) != nullptr; });
    SkillHandlerLinks::mountSkillRes = savedMounts;
    RemotePlayerManager::MountModelOf = savedModel;
    Mount::GetSendPutMountBaseID = savedBase;
    BoxItem::SendPutMountSkillMsg = savedPut;
    ASSERT_TRUE(reached);
    auto* cards = PadDataManager::Get<Pad_CardData>("CardData");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->SkillData, (std::map<int32_t, int32_t>{{41, 4101}}));
}

}  // namespace
