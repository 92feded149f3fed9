// The counts and refusal texts of compose and decompose, decomposing everything, the red dots,
// the four answers, the requests' bytes and the red-dot command.
#include <gtest/gtest.h>

#include "common/CorvEventFrame/MsgParams.h"
#include "core/system/SystemManager.h"
#include "features/equip/CServicesBlackSmith.h"
#include "features_bagcompose/ComposeFixture.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/PadHost.h"
#include "ui/CheckRedCommand.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

using composetest::ComposeFixture;

// Six recipes on three pages share one bag of fourteen 1001 and five 1007, so a changed stack,
// price or level here moves the expected counts and red pages of several tests below. Level 10 and
// a million gold come from the base fixture unless a test sets its own.
class ComposeCounts : public ComposeFixture {
protected:
    void SetUp() override {
        ComposeFixture::SetUp();
        Constants({{1814, 100}});
        // 1001 and 1007 are materials; 1002 a weapon.
        Recipes("1,1,1,0,\"1001,2\",0,\"1005,1\",5,0,1\n"     // 7 sets of 2 from 14
                "2,1,1,0,\"1001,2;1007,1\",40,\"1005,1\",5,300,5\n"  // energy 2, items 5, gold 3
                "3,2,1,0,\"1001,2\",0,\"1005,1\",5,100,20\n"     // level 20 needed
                "4,2,99,0,\"1001,1\",0,\"1005,1\",5,0,1\n"       // TYPE 99: never red
                "5,3,1,0,\"1001;,3\",0,\"1005,1\",5,0,1\n"        // malformed costs only
                "6,3,1,2,\"1007,1\",0,\"1005,1\",5,0,1\n");      // another career's recipe
        Items({{101, 1001, 14}, {102, 1007, 5}});
    }
    struct Count {
        int32_t n;
        std::string err;
    };
    // Runs both overloads on the same recipe, so a rule added to only one of them shows up here.
    // The error text starts as "stale" because a successful count has to overwrite it with an
    // empty string.
    Count Of(int32_t id) {
        std::string err = "stale";
        const int32_t n = Data().GetCanComposeNum(Recipe(id), err);
        EXPECT_EQ(n, Data().GetCanComposeNum(Recipe(id))) << "both forms give one count";
        return {n, err};
    }
};

// The count is the smallest of what items, energy and gold allow, and a failed check leaves its
// text in err. Recipe 3 at level 10 with 50 gold fails both level 20 and price 100; the gold text
// is expected, so the later check overwrites the earlier one.
TEST_F(ComposeCounts, BoundsAndTheLastFailingCheckName) {
    role.gold = 900;  // 3 compositions at 300
    struct Case {
        int32_t id;
        int32_t level;
        int64_t gold;
        int32_t n;
        const char* err;
    };
    // Recipe 3 at level 20 with 900 gold could be paid 9 times (900/100), but fourteen 1001 at two
    // per set give 7, so the items decide. Recipe 5 yields no usable cost entry and must count as
    // 0 with the item text, not as free.
    const Case cases[] = {
        {1, 10, 900, 7, ""},
        {2, 10, 900, 2, ""},  // energy 100/40 = 2, items 5, gold 3
        {3, 10, 900, 0, "PadCompose.NoEnoughLevel:{0}"},
        {3, 10, 50, 0, "PadCompose.NoEnoughGold:{0}"},
        {3, 20, 900, 7, ""},
        {5, 10, 900, 0, "PadCompose.NoEnoughItem:{0}"},
        // A rich player's gold beyond 32 bits still pays.
        {3, 20, 5'000'000'000LL, 7, ""},
        {2, 10, 5'000'000'000LL, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        role.composeLevel = c.level;
        role.gold = c.gold;
        const Count got = Of(c.id);
        EXPECT_EQ(got.n, c.n);
        EXPECT_EQ(got.err, c.err);
    }
}

// Level, gold and items would allow recipe 2, so energy is the one check that can fail. The count
// is only required to be below 1, which leaves room for zero or a negative result from -10 over
// 40; callers must therefore not test for exactly 0.
TEST_F(ComposeCounts, SpentEnergyAboveTheAllowanceRefusesWithEnergy) {
    role.ComposeEnergyBuy = 20;
    Data().ComposeEnergyFree = 130;  // 100 + 20 - 130 = -10
    EXPECT_EQ(ComposeData::AvailableEnergy(), -10);
    const Count got = Of(2);
    EXPECT_LT(got.n, 1);
    EXPECT_EQ(got.err, "PadCompose.NoEnoughEnergy:{0}");
    EXPECT_EQ(Of(1).n, 7) << "a recipe without energy cost is not limited by energy";
}

// CheckSingleRed answers at once, while CheckAllRed stores its result in RedPage and Red. Page 3
// is lit by recipe 6, since recipe 5 counts 0; recipe 3 stays out because the level is 10.
TEST_F(ComposeCounts, RedDotsSkipType99AndCollectPages) {
    EXPECT_TRUE(Data().CheckSingleRed());
    Data().CheckAllRed();
    EXPECT_EQ(Data().RedPage, (std::vector<int32_t>{1, 3}));  // page 2 has only recipe 4 (TYPE 99) and 3
    EXPECT_TRUE(Data().Red);
    Bag().BagItemPackIndexs.Clear();
    // The second run has to rebuild RedPage from nothing. If it only appended, pages 1 and 3 would
    // survive the emptied bag.
    Data().CheckAllRed();
    EXPECT_TRUE(Data().RedPage.empty());
    EXPECT_FALSE(Data().Red);
    EXPECT_FALSE(Data().CheckSingleRed());
    // Only recipe 4 composable: TYPE 99 lights nothing.
    Items({{101, 1001, 1}});
    // One 1001 is too few for recipes 1, 2 and 3, which take two, and the 1007 for recipe 6 is
    // gone. Recipe 4 needs just one, so its TYPE is what keeps the dot off.
    EXPECT_FALSE(Data().CheckSingleRed());
}

// Page 3 mixes recipe 5 with CAREER 0 and recipe 6 with CAREER 2, and the player here is 1. CAREER
// 0 does not count as another career, so page 1 is no carry page, and a page without recipes is
// none either.
TEST_F(ComposeCounts, CarryPagesAreThoseWithOtherCareersRecipes) {
    LoadConfigManager::currentPlayer = [] { return LoadConfigManager::PlayerFilter{1, 0, 0}; };
    EXPECT_TRUE(Data().HasCarryPage(3));
    EXPECT_FALSE(Data().HasCarryPage(1));
    EXPECT_FALSE(Data().HasCarryPage(42));
    // The hook is static and would otherwise stay in place for the tests that run later in this
    // process.
    LoadConfigManager::currentPlayer = nullptr;
}

// Excute does not evaluate the rule itself: it posts the app type together with a callable, and
// the receiver asks the callable later. The test keeps that callable and calls it at two levels.
TEST_F(ComposeCounts, TheRedCommandAsksTheDataObjectsLevelGatedRule) {
    auto cmd = CheckCommandFactory::CreateCommand(AppType::Compose);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->CheckCondition(AppType::Compose));
    EXPECT_FALSE(cmd->CheckCondition(AppType::Bag));
    struct Screen : CorvEventFrame::KrellBase {
        std::vector<std::pair<AppType, std::function<bool()>>> got;
        void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
            // The cast is to a reference, so a message with other parameter types throws and fails
            // the test instead of being skipped.
            auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
            got.emplace_back(m.Data(), m.DataTwo());
        }
    } screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    cmd->Excute();
    // The screen is a local object registered by address, so it has to be taken off before it goes
    // out of scope.
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0].first, AppType::Compose);
    const PadHost::PlayerFacts saved = PadHost::Player;
    auto savedRead = PadHost::ReadPlayer;
    PadHost::ReadPlayer = nullptr;
    PadHost::Player.level = 14;
    // The bag can pay recipe 1 throughout, so only the level differs between the two calls. The
    // same callable turns from false at 14 to true at 15, which shows that the level is read when
    // asked and not when the command ran.
    EXPECT_FALSE(screen.got[0].second());
    PadHost::Player.level = 15;
    EXPECT_TRUE(screen.got[0].second());
    PadHost::Player = saved;
    PadHost::ReadPlayer = savedRead;
}

// The three decomposable stacks differ in price and size so that bag order, the gold left and the
// stack number can be told apart. Row 304 takes item 1008, which is not in the bag.
class Decompose : public ComposeFixture {
protected:
    void SetUp() override {
        ComposeFixture::SetUp();
        Constants({{1814, 100}});
        Decomposes("301,\"1002,1\",10,\"1001,3;1007,2\",400,1\n"
                   "302,\"1003,1\",10,\"1001,1\",400,1\n"
                   "303,\"1004,1\",10,\"1001,1\",10,1\n"
                   "304,\"1008,1\",60,\"1001,1\",0,30\n");
        // Map order: 1002, 1003, 1004 (cheap), 1001 (not decomposable).
        Items({{201, 1002, 1}, {202, 1003, 3}, {203, 1004, 1}, {204, 1001, 5}});
    }
};

// Gold is spent along the bag order and the walk ends at the first entry it cannot pay. With 810
// gold the costs 400 + 400 + 10 fit exactly, and the stack of three 1003 is charged once. With 10
// gold the first entry already stops it, although the third would cost just 10.
TEST_F(Decompose, EverythingTakesBagOrderWhileGoldLasts) {
    role.gold = 750;  // one at 400; the second's 400 stops it, the cheaper third is not picked out
    EXPECT_EQ(Data().GetDecommposeItem().size(), 3u);
    EXPECT_TRUE(Data().IsDecomposeItem(1004));
    EXPECT_FALSE(Data().IsDecomposeItem(1001));
    const auto all = Data().GetAllCanDeComposeItemDic();
    EXPECT_EQ(all, (ComposeData::DecomposeRequest{{201, 301}}));
    role.gold = 810;  // two at 400 and the third at 10: each entry once, whatever its stack
    EXPECT_EQ(Data().GetAllCanDeComposeItemDic(), (ComposeData::DecomposeRequest{{201, 301}, {202, 302}, {203, 303}}));
    role.gold = 10;
    EXPECT_TRUE(Data().GetAllCanDeComposeItemDic().empty());
}

// The count comes from gold and energy, not from the stack: one 1002 is in the bag, yet row 301
// gives min(1200/400, 100/10) = 3. Row 304 gives 100/60 = 1 without its item being owned.
TEST_F(Decompose, CountsAndRefusals) {
    struct Case {
        int32_t id;
        int32_t level;
        int64_t gold;
        int32_t free;
        int32_t n;
        const char* err;
    };
    const Case cases[] = {
        {301, 10, 1200, 0, 3, ""},                              // gold 3, energy 10
        {301, 10, 5'000'000'000LL, 0, 10, ""},                  // energy bound, no 32-bit wrap
        {301, 10, 100, 0, 0, "PadCompose.NoEnoughGold:{0}"},
        {304, 10, 100, 0, 0, "PadCompose.NoEnoughLevel:{0}"},
        {304, 30, 100, 50, 0, "PadCompose.NoEnoughEnergy:{0}"},  // 50 left of 60
        {304, 30, 0, 0, 1, ""},                                  // MONEY 0: gold not asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        role.composeLevel = c.level;
        role.gold = c.gold;
        // Despite its name this value is energy already used: it is subtracted from the allowance,
        // so 50 leaves 50 of 100. It lives in the shared data object and is set again for each
        // case.
        Data().ComposeEnergyFree = c.free;
        std::string err = "stale";
        EXPECT_EQ(Data().GetCanDeComposeNum(DecomposeRow(c.id), err), c.n);
        EXPECT_EQ(err, c.err);
    }
}

class ComposeAnswers : public ComposeFixture {};

TEST_F(ComposeAnswers, LevelAndEnergyAnswersSetValuesThenTellThePanel) {
    Constants({{1814, 100}});
    Com::Message::S_SYN_COMPOSE_LEVEL level;
    level.set_composelevel(4);
    level.set_composeexp(35);
    level.set_composeenergybuy(20);
    level.set_composeenergyfree(30);
    Apply(6403, level);
    EXPECT_EQ(role.composeLevel, 4);
    EXPECT_EQ(role.ComposeExp, 35);
    EXPECT_EQ(role.ComposeEnergyBuy, 20);
    EXPECT_EQ(Data().ComposeEnergyFree, 30);
    EXPECT_EQ(ComposeData::AvailableEnergy(), 90);
    EXPECT_EQ(ComposePosted(40274), 1u);

    // The bought energy is in the count the panel reads when it is told.
    Recipes("1,1,1,0,\"1001,1\",50,\"1005,1\",5,0,1\n");
    Items({{101, 1001, 9}});
    int32_t seen = -1;
    struct Panel : CorvEventFrame::KrellBase {
        std::function<void()> f;
        void ProcessEvent(CorvEventFrame::MsgBase&) override { f(); }
    } panel;
    // The count is taken while the message is being delivered. Were the panel told before the new
    // value is stored, it would read (100 + 20 - 30) / 50 = 1 instead of 2.
    panel.f = [&] { seen = Data().GetCanComposeNum(Recipe(1)); };
    static constexpr uint16_t kUpdate[] = {40274};
    CorvEventFrame::UIBase::RegistSelf(&panel, kUpdate);
    Com::Message::S_BUY_COMPOSE_ENERGY buy;
    buy.set_composeenergybuy(40);
    buy.set_composeenergybuycnt(2);
    Apply(6408, buy);
    CorvEventFrame::UIBase::UnRegistSelf(&panel, kUpdate);
    EXPECT_EQ(role.ComposeEnergyBuy, 40);
    EXPECT_EQ(Data().ComposeEnergyBuyCnt, 2);
    EXPECT_EQ(seen, 2);  // (100 + 40 - 30) / 50

    Apply(6406, Com::Message::S_BLACKSMITH_DECOMPOSE());
    EXPECT_EQ(ComposePosted(40277), 1u);
    // Clearing the recorder drops the earlier level, energy and decompose messages, so the empty
    // list below speaks for the compose answer alone.
    composeUi.ids.clear();
    Com::Message::S_BLACKSMITH_COMPOSE done;
    done.set_composeid(1);
    Apply(6402, done);
    EXPECT_TRUE(composeUi.ids.empty()) << "the compose answer itself refreshes nothing";
    EXPECT_EQ(Posted(40204), 0u) << "not a fishing recipe";
}

// SystemManager is a fresh local object here, yet the values arrive in the shared ComposeData
// instance, the same one the level and energy answers write to.
TEST_F(ComposeAnswers, TheDailyRecordSetsTheEnergyValues) {
    Com::Message::PlayerDailyDataMsg daily;
    daily.set_composeenergyfree(12);
    daily.set_composeenergybuycnt(3);
    SystemManager sm;
    sm.RefreshDailyData(daily, false);
    EXPECT_EQ(Data().ComposeEnergyFree, 12);
    EXPECT_EQ(Data().ComposeEnergyBuyCnt, 3);
}

// The overload taking pairs sends a decompose request, the one taking a recipe id a compose
// request. In the first, 0A 05 opens a nested entry of five bytes, and AD 02 is the varint for 301
// (45 + 2 * 128). In the last, 20 32 is field 4 with 50; zero arguments and the empty list leave
// no bytes.
TEST_F(ComposeAnswers, RequestBytes) {
    CServicesBlackSmith::SendBlacksmithCompose(std::vector<std::pair<int32_t, int32_t>>{{301, 2}});
    CServicesBlackSmith::SendBuyComposeEnergy(2);
    CServicesBlackSmith::SendBlacksmithCompose(7, 0, {}, 50, 0);
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_BLACKSMITH_DECOMPOSE 0A 05 08 AD 02 10 02",
                                                 "send C_BUY_COMPOSE_ENERGY 08 02",
                                                 "send C_BLACKSMITH_COMPOSE 08 07 20 32"}));
}

}  // namespace
