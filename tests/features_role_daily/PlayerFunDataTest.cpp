// The player-function data: offline beds on the bed points, a player seen online losing its
// beds and bed figures, the shops' purchases left and the divination red dot.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/T_base_bed_point.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/prestige/BedInfo.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadHost.h"
#include "world/entity/PlayerManager.h"

using namespace Com::Message;

namespace {

// Runs the player-function data against small stored tables and static hooks in place of the scene
// and the menu. SetBedData buffers beds in BedInfos and hands them to PlaceBeds, where the fixture
// copies them into placed for comparison. The other tests fill the data directly and then ask for
// bed removal, purchases left, boss killers or the red dot. The hooks outlive a test, so they must
// be cleared before the objects they capture are gone.
class FunData : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // Each hand-over replaces the previous result, and the buffer is emptied here so that the
        // next call does not place the same beds again.
        PlayerFunData::PlaceBeds = [this] {
            placed.clear();
            for (const auto& b : fun.BedInfos) placed.push_back({b->Bed.playerid(), b->PosId, b->Bed.bedid()});
            fun.BedInfos.clear();
        };
    }
    // PlaceBeds captures this fixture, and the red dot test leaves pointers to its own locals in
    // the other two statics.
    void TearDown() override {
        PlayerFunData::PlaceBeds = nullptr;
        PadHost::CheckOpenCondition = nullptr;
        PlayerManager::characterInfo = nullptr;
        StoredTables::TearDown();
    }
    // Row i gets id 10 + i, so with four rows the last bed point is 13 and the first is 10.
    static void BedPoints(int rows) {
        std::string csv = "id,x,y\n";
        for (int i = 0; i < rows; ++i) csv += std::to_string(10 + i) + ",1,1\n";
        config_tables_test::Store<T_base_bed_point>("BedPointContainer", csv);
    }
    struct Placed {
        int32_t player, point, bed;
        bool operator==(const Placed&) const = default;
    };
    engine::testing::RuntimeFixture rt;
    PlayerFunData fun;
    std::vector<Placed> placed;
};

// The offline times are deliberately out of order, so the result shows whether the beds were
// sorted. Player 2 has bed id 0 to reach the default bed.
S_OFFLINE_BED FiveBeds() {
    S_OFFLINE_BED msg;
    // player, offline time, bed
    const int64_t beds[][3] = {{1, 500, 7}, {2, 100, 0}, {3, 900, 8}, {4, 300, 9}, {5, 700, 6}};
    for (const auto& b : beds) {
        auto* e = msg.add_offlinebedmsg();
        e->set_playerid(int32_t(b[0]));
        e->set_offlineguajitime(b[1]);
        e->set_bedid(int32_t(b[2]));
    }
    return msg;
}

// Sorted by offline time the players are 2, 4, 1, 5, 3. With four rows the first three take points
// 13, 12 and 11. Row 0 is left unused, so n rows place at most n - 1 beds and a single row places
// none.
TEST_F(FunData, OfflineBedsTakeTheBedPointsFromTheLastRowBack) {
    struct Case {
        const char* what;
        int rows;
        std::vector<Placed> placed;
    };
    const Case cases[] = {
        // The three shortest offline times on rows 3, 2, 1; a bed without its id gets 200038.
        {"five beds, four rows", 4, {{2, 13, 200038}, {4, 12, 9}, {1, 11, 7}}},
        {"one row places none", 1, {}},
        {"two rows place one", 2, {{2, 11, 200038}}},
    };
    const S_OFFLINE_BED msg = FiveBeds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BedPoints(c.rows);
        // The same fun serves all cases, which works because the hook leaves BedInfos empty after
        // each call.
        fun.SetBedData(&msg);
        EXPECT_EQ(placed, c.placed);
    }
    // A null message only hands over what is buffered.
    BedPoints(4);
    fun.BedInfos.push_back(std::make_shared<BedInfo>());
    // The buffered bed comes out as all zeros, so without a message the missing bed id is not
    // replaced by 200038.
    fun.SetBedData(nullptr);
    EXPECT_EQ(placed, (std::vector<Placed>{{0, 0, 0}}));
}

// Player 7 has two beds and two figures, with player 8 in between, so a removal that stops at the
// first match or skips an entry after erasing would be noticed.
TEST_F(FunData, APlayerSeenOnlineLosesItsBedsAndBedFigures) {
    for (int32_t id : {7, 8, 7}) {
        auto b = std::make_shared<BedInfo>();
        b->Bed.set_playerid(id);
        fun.BedInfos.push_back(b);
    }
    auto holder = engine::GameObject::Create("PlayerManager");
    PlayerManager* players = holder->AddComponent<PlayerManager>().get();
    // RemoveBedData is given only the player id, so the figures' parent has to be reachable
    // through the static instance.
    PlayerManager::SetInstance(players);
    auto parent = engine::GameObject::Create("beds");
    players->bedParent = parent->transform();
    // A bed figure is found by its object name, which is the player id as text.
    for (const char* name : {"7", "8", "7"}) engine::GameObject::Create(name)->transform()->SetParent(parent->transform());
    // Its sleeping figure among the remote players goes with them.
    std::vector<int32_t> sleepers;
    PlayerFunData::RemoveBedPlayer = [&](int32_t cid) { sleepers.push_back(cid); };
    fun.RemoveBedData(7);
    // The hook refers to the local sleepers, so it is cleared right after the call.
    PlayerFunData::RemoveBedPlayer = nullptr;
    EXPECT_EQ(sleepers, std::vector<int32_t>{7});
    // One frame runs before the children are counted, so that a destroy that waits for the end of
    // the frame has taken effect.
    rt.Frames(1);
    ASSERT_EQ(fun.BedInfos.size(), 1u);
    EXPECT_EQ(fun.BedInfos[0]->Bed.playerid(), 8);
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject()->name(), "8");
    // The instance is cleared before its holder is destroyed, so the static does not point at a
    // dead component.
    PlayerManager::SetInstance(nullptr);
    engine::DestroyImmediate(parent);
    engine::DestroyImmediate(holder);
}

// A missing log, a missing shop and an item not listed in the shop all give 0 purchases left.
TEST_F(FunData, PurchasesLeftAndBossKillers) {
    EXPECT_EQ(fun.GetItemLeftCanBuyCnt(1001, true), 0) << "before any buy log";
    auto log = std::make_shared<item_can_buy>();
    log->sell = item_can_buy::SellMap{{1001, {1001, 3}}};
    fun._itemCanBuyData = log;
    EXPECT_EQ(fun.GetItemLeftCanBuyCnt(1001, true), 3);
    EXPECT_EQ(fun.GetItemLeftCanBuyCnt(1001, false), 0) << "no bound-ingot shop in the log";
    EXPECT_EQ(fun.GetItemLeftCanBuyCnt(1002, true), 0);
    // The diamond shop for true, the bound-ingot shop for false.
    log->bndsell = item_can_buy::SellMap{{1001, {1001, 5}}};
    // log and fun._itemCanBuyData share one object, so the shop added above is seen without
    // assigning the log again. The differing counts 3 and 5 show which shop was read.
    for (const auto& [diamond, left] : {std::pair{true, 3}, {false, 5}})
        EXPECT_EQ(fun.GetItemLeftCanBuyCnt(1001, diamond), left) << "diamond shop " << diamond;
    // A script written against the function's own signature finds its slot.
    EXPECT_NE(hotfix::ILHFieldDelegateName::Find("__PlayerFunData__GetItemLeftCanBuyCnt_Int32_Boolean_Int32__Delegate"),
              nullptr);
    // Before any killers are set the lookup gives null, so callers have to check the result.
    EXPECT_EQ(fun.GetBossKiller(5), nullptr);
    fun.SetBossKiller(std::make_shared<PlayerFunData::BossKillers>(PlayerFunData::BossKillers{{5, {5, 77, "甲"}}}));
    ASSERT_NE(fun.GetBossKiller(5), nullptr);
    EXPECT_EQ(fun.GetBossKiller(5)->cid, 77u);
}

// All three conditions must hold together. Each case that expects no dot breaks exactly one of
// them: level 14, the flag off, or a menu that opens at level 20.
TEST_F(FunData, DivinationRedDotNeedsTheOpenPanelLevelFifteenAndTheFlag) {
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    struct Case {
        int level;
        bool flag;
        int blockingLevel;  // the menu's open limit (-1: none)
        bool red;
    };
    const Case cases[] = {{14, true, -1, false}, {15, true, -1, true}, {15, false, -1, false}, {15, true, 20, false}};
    for (const Case& c : cases) {
        role.level = c.level;
        fun.CheckDivineRed = c.flag;
        std::string asked;
        // The hook is set again in each round because it captures that round's own case and asked.
        PadHost::CheckOpenCondition = [&](const std::string& menu) {
            asked = menu;
            return PadHost::OpenCondition{c.blockingLevel, -1};
        };
        EXPECT_EQ(fun.GetCheckDivineRed(), c.red) << c.level << " " << c.flag << " " << c.blockingLevel;
        // The menu name is checked from level 15 on. Below that the test leaves open whether the
        // menu is asked at all.
        if (c.level > 14) EXPECT_EQ(asked, "divine");
    }
}

}  // namespace
