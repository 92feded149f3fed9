// The settings data's automatic potion use, the potion and shop choices and the head-show lists.
#include <gtest/gtest.h>

#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_headshow.h"
#include "config/tables/T_base_item.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/bag/CServicesBackPack.h"
#include "net/NetworkManager.h"
#include "protocol/proto/bag.pb.h"
#include "platform/settings/Pad_SystemSetData.h"

namespace {

using config_tables_test::Store;
using Links = Pad_SystemSetData::Links;

// Runs the automatic behaviours of one Pad_SystemSetData with the game around it replaced by plain
// members. SetUp points the shared links at role, stacks and owned5001, so a test changes a member
// or a link, calls d and checks the returned value, the ids in used or the messages sent. Config
// tables and the server clock are filled or moved before the call that reads them. Links and
// tables outlive a test, so TearDown puts the old links back and resets the tables.
class AutoBehaviours : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        // Three HP potions of sub type 7004 with levels 1, 10 and 90, and one MP potion of 7005.
        // With the role at level 20, item 9 is the best one it may use.
        Store<T_base_item>("ItemContainer",
                           "ITEM_ID,TYPE,SUB_TYPE,LEVEL,QUALITY\n"
                           "7,7000,7004,1,1\n"
                           "9,7000,7004,10,1\n"
                           "11,7000,7004,90,1\n"
                           "12,7000,7005,1,1\n");
        // A copy, taken before the assignments below change the shared object through l. The
        // lambdas capture this fixture, so they must not stay installed after it is gone.
        saved_ = Pad_SystemSetData::links();
        auto& l = Pad_SystemSetData::links();
        l.bag = [this](Pad_SystemSetData::BagView& v) {
            v.ready = true;
            v.openSlots = 50;
            v.stacks = stacks;
        };
        l.role = [this] { return role; };
        l.useItem = [this](int32_t id) { used.push_back(id); };
        l.itemCount = [this](int32_t id) { return id == 5001 ? owned5001 : 0; };
        role.present = true;
        role.mainPlayer = true;
        role.level = 20;
        role.hp = 10;
        role.maxHp = 100;
        d.AutoHp = true;
        d.AutoHpValue = 0.5f;
    }
    void TearDown() override {
        Pad_SystemSetData::links() = saved_;
        LoadConfigManager::ResetTables();
    }
    // Server time in milliseconds since a fixed start.
    void At(int64_t ms) { TimerManager::Main().SetServerTime(kStart + ms); }

    static constexpr int64_t kStart = 1'700'000'000'000;
    engine::testing::RuntimeFixture fx_;
    Links saved_;
    Pad_SystemSetData d{"", "systemSet"};
    Pad_SystemSetData::RoleView role;
    // Pairs of bag entry id and item id. Potions are chosen by the second number and used by the
    // first, so drinking item 9 puts 102 into used.
    std::vector<std::pair<int32_t, int32_t>> stacks{{101, 7}, {102, 9}, {103, 11}, {104, 12}};
    std::vector<int32_t> used;
    int64_t owned5001 = 0;
};

TEST_F(AutoBehaviours, PotionChecksAtMostOncePerThirteenWholeSeconds) {
    // Start far from the zero ticks of a fresh object, so the first call checks.
    At(0);
    d.AutoUsePotion();
    ASSERT_EQ(used, (std::vector<int32_t>{102})) << "the highest usable HP potion: item 9, not 11 above the level";
    struct Step {
        int64_t ms;
        size_t uses;
    };
    // Each check also needs LimitTime since the last HP potion, which the check interval gives.
    for (const Step& s : {Step{5000, 1}, Step{12900, 1}, Step{13000, 2}, Step{20000, 2}, Step{26000, 3}}) {
        At(s.ms);
        // The use link only records the id and leaves role.hp at 10, so time alone decides. After
        // the check at 0 ms, 12900 is 100 ms short and 13000 is due; the next wait starts there,
        // so 20000 is 7 s in and 26000 is due again.
        d.AutoUsePotion();
        EXPECT_EQ(used.size(), s.uses) << s.ms << " ms";
    }
}

TEST_F(AutoBehaviours, NoPotionAtTheThresholdWhenDeadOrWithoutTheBag) {
    struct Case {
        const char* what;
        int hp;
        bool dead, ready;
        bool drinks;
    };
    // With maxHp 100 and a threshold of 0.5, 49 gives 0.49 and drinks while 50 gives exactly 0.5
    // and does not. The last two rows have low HP, so it is death or the missing bag list that
    // stops them.
    const Case cases[] = {
        {"below", 49, false, true, true},
        {"exactly at the threshold", 50, false, true, false},
        {"dead", 10, true, true, false},
        {"no bag list yet", 10, false, false, false},
    };
    int64_t t = 0;
    for (const Case& c : cases) {
        // A new object has no earlier check time that could hold the potion back and pass for the
        // expected refusal.
        Pad_SystemSetData fresh("", "systemSet");
        fresh.AutoHp = true;
        fresh.AutoHpValue = 0.5f;
        role.hp = c.hp;
        role.dead = c.dead;
        const bool ready = c.ready;
        Pad_SystemSetData::links().bag = [this, ready](Pad_SystemSetData::BagView& v) {
            v.ready = ready;
            v.stacks = stacks;
        };
        used.clear();
        At(t += 100000);
        fresh.AutoUsePotion();
        EXPECT_EQ(!used.empty(), c.drinks) << c.what;
    }
}

TEST_F(AutoBehaviours, MpPotionsAndShopChoices) {
    // Type 2 asks for MP potions: item 12 lies in bag entry 104, and the entry id comes back. Type
    // 3 finds nothing and gives 0.
    EXPECT_EQ(d.getBagPotionId(2), 104);
    EXPECT_EQ(d.getBagPotionId(3), 0);
    Store<T_base_exchange_shop>("ExchangeShopContainer",
                                "SHOP_ID,TYPE,COST_CURRENCY,GET_ITEM_INFO\n"
                                "301,1,100,\"1,9,1\"\n"
                                "302,1,100,\"1,9,5\"\n"
                                "303,2,2147483647,\"1,7,1\"\n");
    d.PotionListInit();
    ASSERT_TRUE(d.PotionList.has_value());
    EXPECT_EQ(d.PotionList->size(), 4u);
    EXPECT_EQ(d.getShopPotionId(1), 302) << "the last row selling item 9";
    role.gold = 300;
    // The price is 100, so 3 cost exactly the 300 gold held and pass, while 4 cost 400. Shop id
    // 999 has no row and is refused.
    EXPECT_TRUE(d.CheckMoney(1, 301, 3));
    EXPECT_FALSE(d.CheckMoney(1, 301, 4));
    EXPECT_FALSE(d.CheckMoney(1, 999, 1));
    // 2147483647 * 2 is 4294967294, which is -2 in 32 bits, and a balance of zero or more covers
    // that.
    EXPECT_TRUE(d.CheckMoney(2, 303, 2)) << "the 32-bit price wraps negative, as the game's does";
}

TEST_F(AutoBehaviours, HeadShowListsOwnershipAndRedPoint) {
    // Cost 5001,3 means three of item 5001. TYPE 0 rows go to HeadFrame and TYPE 1 rows to
    // HeadIcons; row 6 with TYPE 2 lands in neither. CAREER 0 and SEX 2 fit a role of whatever
    // career or sex.
    Store<T_base_headshow>("HeadShowContainer",
                           "headshow_ID,TYPE,ICON,COST_ITEM,CAREER,SEX,POS,PRO\n"
                           "1,0,f1,,0,2,,\n"
                           "2,0,f2,\"5001,3\",0,2,,\n"
                           "3,1,i3,,3,2,,\n"
                           "4,1,i4,,1,1,,\n"
                           "5,1,i5,,0,2,,\n"
                           "6,2,x,,0,2,,\n");
    role.career = 1;
    role.sex = 0;
    d.InitHead();
    ASSERT_EQ(d.HeadFrame.size(), 2u);
    ASSERT_EQ(d.HeadIcons.size(), 1u) << "a career-3 row and a sex-1 row are not the role's";
    EXPECT_EQ(d.HeadIcons[0]->headshow_ID, 5);
    EXPECT_TRUE(d.CheckOwnHead(1)) << "no cost: owned without any server list";
    EXPECT_FALSE(d.CheckOwnHead(2));
    EXPECT_FALSE(d.CheckOwnHead(77));
    EXPECT_FALSE(d.CheckHeadRedPoint());
    // Exactly the three that row 2 costs, so the red point shows. Once the server list names 2 as
    // owned, the point goes out although the items are still held.
    owned5001 = 3;
    EXPECT_TRUE(d.CheckHeadRedPoint());
    EXPECT_TRUE(d.CheckSingleRed());
    d.UpdateOwnHeads({2});
    EXPECT_TRUE(d.CheckOwnHead(2));
    EXPECT_FALSE(d.CheckHeadRedPoint());
}

TEST_F(AutoBehaviours, PickFilterFirstMatchWins) {
    Store<T_base_item>("ItemContainer",
                       "ITEM_ID,TYPE,SUB_TYPE,LEVEL,QUALITY\n"
                       "20,7000,7004,1,1\n"
                       "21,6000,0,1,3\n"
                       "22,6000,0,1,4\n"
                       "23,6100,0,1,1\n"
                       "24,12000,0,1,1\n"
                       "25,9000,9100,1,1\n"
                       "26,9000,9300,1,1\n"
                       "27,750,0,1,1\n");
    struct Case {
        const char* item;
        bool all, other, allEqp, stone, ext, mater;
        bool pick;
    };
    // Item 27 is known but of a type that no switch covers, so it is left even with AutoPickOther
    // on; that switch takes the item "0" here. Quality parts items 21 and 22: AutoPickExt takes 4
    // but not 3.
    const Case cases[] = {
        {"0", false, false, false, false, false, false, false},    // no record "0"
        {"0", false, true, false, false, false, false, true},      // anything else
        {"999", false, false, false, false, false, false, false},  // unknown item
        {"999", true, false, false, false, false, false, true},    // pick all
        {"20", false, false, false, false, false, false, true},    // always picked kinds
        {"21", false, false, true, false, false, false, true},
        {"21", false, false, false, false, true, false, false},    // quality 3 is no extra
        {"22", false, false, false, false, true, false, true},
        {"23", false, false, true, false, false, false, true},
        {"24", false, false, false, true, false, false, true},
        {"24", false, false, false, false, false, false, false},
        {"25", false, false, false, false, false, true, true},
        {"26", false, false, false, false, false, true, false},    // other materials
        {"27", false, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        // The cases share d, so all six switches are written again for a row; one left over would
        // leak into the next.
        d.AutoPickAll = c.all;
        d.AutoPickOther = c.other;
        d.AutoPickAllEqp = c.allEqp;
        d.AutoPickStone = c.stone;
        d.AutoPickExt = c.ext;
        d.AutoPickMater = c.mater;
        EXPECT_EQ(d.isPickItem(c.item), c.pick) << c.item << " all=" << c.all << " other=" << c.other;
    }
}

TEST_F(AutoBehaviours, SellingAFullBagGoesInMessagesOfTwenty) {
    Store<T_base_item>("ItemContainer",
                       "ITEM_ID,TYPE,SUB_TYPE,LEVEL,QUALITY\n"
                       "30,6000,0,1,3\n"
                       "31,750,0,1,1\n"
                       "32,6000,0,1,4\n");
    std::vector<size_t> batches;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto savedSend = h.OnClientSendRpcData;
    // Notes the entry count of sell messages and ignores other kinds. It refers to the local
    // batches, so the saved handler has to be back before the test ends.
    h.OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        if (auto* sell = dynamic_cast<const Com::Message::C_SELL_BACKPACK_ITEM*>(&m))
            batches.push_back(size_t(sell->playerbackpackmap_size()));
    };
    // Passes the chosen stacks to the real sender, which splits them into messages. The sale is
    // keyed by entry id, so the ids made below have to differ.
    Pad_SystemSetData::links().sellItems = [](const std::vector<std::pair<int32_t, int32_t>>& items) {
        common::OrderedMap<int32_t, int32_t> sale;
        for (const auto& [id, count] : items) sale.Set(id, count);
        CServicesBackPack::SendSellBackPackItem(sale);
    };
    struct Case {
        int qualifying, others, openSlots;
        std::vector<size_t> batches;
    };
    // 45 entries for sale go out as 20 + 20 + 5. With 45 + 4 = 49 the bag is below the limit of 50
    // and nothing is sold, though 45 entries would qualify.
    const Case cases[] = {
        {45, 5, 55, {20, 20, 5}},  // 50 entries: full at 55 - 5
        {45, 4, 55, {}},           // one short of full
        {0, 50, 55, {}},           // full, nothing to sell
    };
    for (const Case& c : cases) {
        batches.clear();
        stacks.clear();
        // Alternates items 31 and 30, so both kinds must sell to reach 45. Item 32 below differs
        // from 30 only in its quality 4 and is kept.
        for (int i = 0; i < c.qualifying; ++i) stacks.emplace_back(1000 + i, i % 2 ? 30 : 31);
        for (int i = 0; i < c.others; ++i) stacks.emplace_back(2000 + i, 32);
        Pad_SystemSetData::links().bag = [this, &c](Pad_SystemSetData::BagView& v) {
            v.ready = true;
            v.openSlots = c.openSlots;
            v.stacks = stacks;
        };
        d.CheckSell();
        EXPECT_EQ(batches, c.batches) << c.qualifying << "+" << c.others;
    }
    h.OnClientSendRpcData = savedSend;
}

TEST_F(AutoBehaviours, AngerSkillOnlyWhileAutoPlayRuns) {
    d.AutoUseAngerySkil = true;
    EXPECT_FALSE(d.AutoUseFenNuSkill(true)) << "no auto-play service";
    bool running = false;
    // Writes an id even when it returns false, so the result has to follow the return value and
    // not the id.
    Pad_SystemSetData::links().autoPlayAnger = [&](int32_t* id) {
        *id = 42;
        return running;
    };
    EXPECT_FALSE(d.AutoUseFenNuSkill(true));
    running = true;
    EXPECT_TRUE(d.AutoUseFenNuSkill(false));
    d.AutoUseAngerySkil = false;
    EXPECT_FALSE(d.AutoUseFenNuSkill(true));
}

}  // namespace
