// The automatic HP potion reads the bag through the bag store's own link: before the server's
// bag list has come there is no bag to look in, and the check waits for it instead of spending
// its thirteen-second window on an empty bag.
#include <string>
#include <vector>

#include "BagFixture.h"
#include "common/TimerManager.h"
#include "features/bag/BagLinks.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/bag.pb.h"

namespace {

using namespace Com::Message;
using bagtest::BagFixture;

class BagPotionReady : public BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        config_tables_test::Store<T_base_item>("ItemContainer", std::string(bagtest::kItems) + "7001,1,7000,7004,,0,0,1,\n");
        saved_ = Pad_SystemSetData::links();
        InstallBagLinks();
        // The role as the potion check reads it: alive, at a tenth of its hit points.
        Pad_SystemSetData::links().role = [] {
            Pad_SystemSetData::RoleView r;
            r.present = true;
            r.mainPlayer = true;
            r.level = 20;
            r.hp = 10;
            r.maxHp = 100;
            return r;
        };
        d.AutoHp = true;
        d.AutoHpValue = 0.5f;
    }
    void TearDown() override {
        Pad_SystemSetData::links() = saved_;
        BagFixture::TearDown();
    }
    void At(int64_t ms) { TimerManager::Main().SetServerTime(kStart + ms); }

    static constexpr int64_t kStart = 1'700'000'000'000;
    Pad_SystemSetData::Links saved_;
    Pad_SystemSetData d{"", "systemSet"};
};

TEST_F(BagPotionReady, ThePotionCheckWaitsForTheBagListNotOnlyTheRole) {
    ASSERT_NE(PlayerManager::characterInfo, nullptr) << "the role record is there from the start";
    At(20'000);
    d.AutoUsePotion();
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(d.lastUsePotion, 0) << "no bag list yet: the check's window is not spent";

    // The list comes a second later with a potion: the next check drinks it.
    S_GET_BACKPACK_LIST list;
    list.set_backpacksize(60);
    *list.add_backpacklist() = Rec(5, 7001, 3, 1);
    Apply(6002, list);
    ClearAll();
    At(21'000);
    d.AutoUsePotion();
    const std::vector<std::string> sent = Sends();
    ASSERT_EQ(sent.size(), 1u) << "the potion was not drunk when the bag came";
    EXPECT_EQ(sent[0].rfind("send C_USE_BACKPACK_ITEM", 0), 0u) << sent[0];
    EXPECT_GT(d.lastUsePotion, 0);
}

}  // namespace
