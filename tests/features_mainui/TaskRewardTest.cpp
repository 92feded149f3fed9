// A handed-in task's reward as the main screen's installer hands it to the role and the bag:
// the experience is added to what the role holds, the items go into the bag once, however
// often the same slots arrive again.
#include <gtest/gtest.h>

#include <cstdint>

#include "config/tables/T_base_item.h"
#include "config_tables/TableFixture.h"
#include "features/bag/BagPacks.h"
#include "features/mainui/screen/MainGUILinks.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "items/BagItem.h"
#include "protocol/proto/task.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

class TaskReward : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        BagPacks::Renew();
        config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,BACK_LOCATION\n7101,stone,1000,1\n");
        role.level = 12;
        role.exp = 100;
        role.max_exp_ = 9000;
        PlayerManager::characterInfo = &role;
        InstallMainGUILinks();
        ASSERT_TRUE(MissionLinks::ApplyReward);
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        BagPacks::Renew();
        StoredTables::TearDown();
    }
    static Com::Message::S_SUBMIT_TASK HandIn(int32_t exp, int32_t stones) {
        Com::Message::S_SUBMIT_TASK m;
        m.set_submittaskid(90011);
        m.set_submittasktype(2);
        m.mutable_reward()->set_exp(exp);
        if (stones > 0) {
            Com::Message::PlayerBackpackMsg* slot = m.mutable_reward()->add_itemlist();
            slot->set_playerbackpackid(501);
            slot->set_itemid(7101);
            slot->set_num(stones);
            slot->set_location(1);
        }
        return m;
    }
    RoleInfo role;
};

TEST_F(TaskReward, ExperienceIsAddedAndTheItemsReachTheBagOnce) {
    MissionLinks::ApplyReward(HandIn(100, 3).reward());
    EXPECT_EQ(role.exp, 200) << "the gain is added to the 100 held";
    const BagItemPtr* held = BagPacks::Instance().BagItemPackIndexs.Find(501);
    ASSERT_TRUE(held && *held);
    EXPECT_EQ((*held)->ItemId, 7101);
    EXPECT_EQ((*held)->Num, 3);
    EXPECT_EQ(BagPacks::Instance().GetItemCount(7101), 3);

    // The server's bag update of the same slot, and a second hand-in that brings it to 5.
    BagPacks::Instance().GetBagData(HandIn(0, 3).reward().itemlist(), false);
    EXPECT_EQ(BagPacks::Instance().GetItemCount(7101), 3);
    MissionLinks::ApplyReward(HandIn(100, 5).reward());
    EXPECT_EQ(role.exp, 300);
    EXPECT_EQ(BagPacks::Instance().GetItemCount(7101), 5);

    // Nothing in the reward changes nothing.
    MissionLinks::ApplyReward(HandIn(0, 0).reward());
    EXPECT_EQ(role.exp, 300);
    EXPECT_EQ(BagPacks::Instance().GetItemCount(7101), 5);
}

}  // namespace
