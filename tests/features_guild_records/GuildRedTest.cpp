// The guild red dots over small config tables: the ten conditions, the panel's record, the main
// screen's answer through the red-dot command, and the seen-today marks in the settings store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../config_tables/TableFixture.h"

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_guild.h"
#include "config/tables/T_base_guild_skill.h"
#include "config/tables/T_base_guildlist.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/RuntimeFixture.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "protocol/proto/guild.pb.h"
#include "session/LoginSession.h"
#include "ui/CheckRedCommand.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadHost.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;

// These ids are typed again by hand in the COST_ITEM cells that SetUp stores: 9001 in the guild
// rows, 9101 and 9102 under skill type 3, 9103 under type 8. Change one here without its cell and
// Hold fills the bag with an item no row asks for.
constexpr int32_t kUpgradeItem = 9001, kSkillItemA = 9101, kSkillItemB = 9102, kFirstLevelItem = 9103;

// Starts each case from one role: cid 100 on server 12, level 40, in guild 7, whose level is 3.
// role and clan are new for each test, but the settings, the session id, the bag, the player hook
// and the character pointer are process-wide, so SetUp sets them and TearDown undoes them.
class GuildRed : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // Seen-today marks outlast a ClanData object. One left by an earlier case with the same
        // server, role and day would turn the shop or donation dot off before the test starts.
        engine::Settings::DeleteAll();
        LoginSession::sid = 12;
        role.cid = 100;
        role.level = 40;
        role.ClanId(7);
        PlayerManager::characterInfo = &role;
        // The replacement captures this, so the saved hook must go back before the fixture dies.
        // It reads role.level at call time, which lets a test change the level halfway and have
        // the next check see it.
        savedReadPlayer_ = PadHost::ReadPlayer;
        PadHost::ReadPlayer = [this] {
            PadHost::PlayerFacts f;
            f.level = int(role.level);
            return f;
        };
        // 14 February: day 45 of the year.
        rt.clock().SetWallUtcMillis(common::DateTime::FromCivil(2026, 2, 14, 12, 0)->WallMillis());
        // The limits for the count tests: ten tasks, two boss fights, three each for asking and
        // helping, and guild level 5 as the upgrade bound.
        Store<T_base_common_constant>("CommonConstantContainer",
                                      "KEY,VALUE,DESC\n2448,5,\n2386,2,\n1441,10,\n1401,3,\n1402,3,\n");
        // A level's cost stands in the row of the level being reached: going from 3 to 4 reads row
        // 4, 400 contribution and two of item 9001. Row 6 exists although the bound is 5, so a
        // missing row can't be what stops an upgrade at level 5.
        Store<T_base_guild>("GuildContainer",
                            "LEVEL,CONTRIBUTION,COST_ITEM\n1,0,\n2,100,\n3,200,\"9001,2\"\n4,400,\"9001,2\"\n"
                            "5,800,\n6,1600,\n");
        // Row 1 is the task entry with its level 40. Row 3 has the same LINK under another TYPE
        // with level 99; if the check took that row, the level-40 cases would lose their task dot.
        Store<T_base_guildlist>("GuildListContainer", "ID,TYPE,LINK,LEVEL\n1,2,5,40\n2,2,2,0\n3,1,5,99\n");
        // Type 3 from level 0 to its top 5; level 4 needs guild level 3 and two items. Type 8:
        // only its first level, one item.
        Store<T_base_guild_skill>("GuildSkillContainer",
                                  "TYPE,SKILL_LEVEL,MAX_LEVEL,LEVEL,COST_ITEM\n"
                                  "3,0,5,0,\n3,1,5,1,\"9102,1\"\n3,2,5,1,\"9102,1\"\n3,3,5,2,\"9102,1\"\n"
                                  "3,4,5,3,\"9101,1;9102,2\"\n3,5,5,4,\"9101,9\"\n"
                                  "8,0,1,0,\n8,1,1,1,\"9103,1\"\n");
        // All rows go in before the first Hold, because bag items keep pointers into this vector
        // and a later growth would move the rows away from under them.
        for (int32_t id : {kUpgradeItem, kSkillItemA, kSkillItemB, kFirstLevelItem}) {
            items_.emplace_back();
            items_.back().ITEM_ID = id;
        }
        clan.myGuild.baseData->set_level(3);
    }
    // The bag is cleared first, while the rows its items point to still exist, and characterInfo
    // is reset because role is a member that dies with the fixture. The base class goes last, the
    // reverse of SetUp.
    void TearDown() override {
        BagPacks::Instance().BagItemPackIndexs.Clear();
        PadHost::ReadPlayer = savedReadPlayer_;
        PlayerManager::characterInfo = nullptr;
        LoginSession::sid = 0;
        engine::Settings::DeleteAll();
        StoredTables::TearDown();
    }
    // The bag holds count of the item (one stack; 0 empties it).
    void Hold(int32_t itemId, int32_t count) {
        auto& pack = BagPacks::Instance().BagItemPackIndexs;
        // Removing first makes Hold set the count, not add to it: Hold(9001, 2) followed by
        // Hold(9001, 1) leaves one. The item id doubles as the pack key, so each item has a single
        // stack.
        pack.Remove(itemId);
        if (count == 0) return;
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->Num = count;
        for (const T_base_item& row : items_)
            if (row.ITEM_ID == itemId) item->ItemConfig = &row;
        pack.Set(itemId, item);
    }
    // Replaces the whole log, so a type left out of the list counts as unlearned, not as level 0
    // entered by hand.
    void SkillsLearned(std::vector<std::pair<int32_t, int32_t>> learned) {
        clan.guildSkillLog.Clear();
        for (auto [type, level] : learned) clan.guildSkillLog.Set(type, level);
    }
    void SeeEverythingToday() {
        clan.firstDonationRed(false);
        clan.firstShopRed(false);
    }

    // Declared before role and clan, so it is built before them and destroyed after them.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    ClanData clan;

private:
    // Bag items point into this vector; it must not grow after SetUp.
    std::vector<T_base_item> items_;
    std::function<PadHost::PlayerFacts()> savedReadPlayer_;
};

// Positions 1 and 2 pass, 3 and 5 don't. The last case keeps position 1 with clan id 0: a leader's
// position without a guild shows nothing.
TEST_F(GuildRed, ApplicationsShowForTheLeaderAndDeputyOfAGuildOnly) {
    clan.hasApplyList = true;
    struct Case {
        int32_t position;
        uint32_t clanId;
        bool red;
    } cases[] = {{1, 7, true}, {2, 7, true}, {3, 7, false}, {5, 7, false}, {1, 0, false}};
    for (const Case& c : cases) {
        clan.myGuild.position = c.position;
        role.ClanId(c.clanId);
        EXPECT_EQ(clan.CheckApplyList(), c.red) << c.position << " in " << c.clanId;
    }
    // The loop ended outside any guild. Putting the leader back into guild 7 leaves the empty
    // apply list as the one reason for the final false.
    clan.myGuild.position = 1;
    role.ClanId(7);
    clan.hasApplyList = false;
    EXPECT_FALSE(clan.CheckApplyList());
}

// Each dot is on while its used count is below its limit, so a count equal to the limit (2 boss
// fights, 3 asks, 3 helps) turns it off. The task dot alone also asks for the entry's role level:
// 39 against 40 turns it off with 9 of 10 done.
TEST_F(GuildRed, CountsLeftAndTheEntryLevelGateTasksBossesAndHelp) {
    struct Case {
        const char* what;
        int32_t finished, roleLevel, bossUsed, asked, helped;
        bool task, boss, ask, help;
    } cases[] = {
        {"9 of 10 tasks at the entry's level", 9, 40, 0, 0, 0, true, true, true, true},
        {"all 10 tasks done", 10, 40, 0, 0, 0, false, true, true, true},
        {"one level below the task entry", 9, 39, 1, 2, 2, false, true, true, true},
        {"every count used", 9, 40, 2, 3, 3, true, false, false, false},
    };
    for (const Case& c : cases) {
        clan.ClanTaskFinshTimes = c.finished;
        role.level = uint32_t(c.roleLevel);
        role.guildBossNum = c.bossUsed;
        clan.qiuZhuTimes = c.asked;
        clan.helpTimes = c.helped;
        EXPECT_EQ(clan.CheckTask(), c.task) << c.what;
        EXPECT_EQ(clan.CheckYuanGuBoss(), c.boss) << c.what;
        EXPECT_EQ(clan.CheckQiuZhu(), c.ask) << c.what;
        EXPECT_EQ(clan.CheckBangZhu(), c.help) << c.what;
    }
    // Without a task row any level passes; a missing constant counts 0 and turns the dot off.
    Store<T_base_guildlist>("GuildListContainer", "ID,TYPE,LINK,LEVEL\n2,2,2,0\n");
    // Level 1 would fail the old gate of 40, so the true below shows that the gate is gone, not
    // that it was passed.
    role.level = 1;
    clan.ClanTaskFinshTimes = 0;
    EXPECT_TRUE(clan.CheckTask());
    // Store replaces the table, so the task limit is now missing and reads 0; with 0 tasks
    // finished, 0 is not below 0.
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2448,5,\n");
    EXPECT_FALSE(clan.CheckTask());
    EXPECT_FALSE(clan.CheckYuanGuBoss());
    EXPECT_FALSE(clan.CheckQiuZhu());
}

// Walks the conditions in turn: no data gives no dot, status 0 is a salary still to take, and a
// box in state 1 is reached while state 2 is claimed.
TEST_F(GuildRed, WelfareNeedsItsDataAndAnUntakenSalaryOrAReachedBox) {
    EXPECT_FALSE(clan.CheckWellfare()) << "before the welfare is shown";
    clan.welfareData.emplace();
    clan.welfareData->status = 0;
    EXPECT_TRUE(clan.CheckWellfare()) << "status 0 with no boxes";
    // Status 1 takes the salary out of the question, so from here on the boxes alone decide.
    clan.welfareData->status = 1;
    for (int32_t box : {1, 2, 3}) clan.welfareData->giftstates.Set(box, 2);
    EXPECT_FALSE(clan.CheckWellfare()) << "all boxes claimed";
    clan.welfareData->giftstates.Set(2, 1);
    EXPECT_TRUE(clan.CheckWellfare()) << "one box reached";
}

// Each false case changes one input of the passing set (leader, 400 contribution, two items) and
// the next case puts it back, so every false has a single cause. Contribution equal to the row's
// 400 is enough; 399 is not.
TEST_F(GuildRed, UpgradeNeedsRankItemsContributionAndTheLevelBound) {
    role.ClanId(7);
    clan.myGuild.position = 1;
    clan.myGuild.currentContribution = 400;
    Hold(kUpgradeItem, 2);
    EXPECT_TRUE(clan.CheckUpgrade()) << "level 3 to 4: 400 and two items";
    Hold(kUpgradeItem, 1);
    EXPECT_FALSE(clan.CheckUpgrade()) << "one item short";
    Hold(kUpgradeItem, 2);
    clan.myGuild.currentContribution = 399;
    EXPECT_FALSE(clan.CheckUpgrade()) << "contribution short";
    clan.myGuild.currentContribution = 400;
    clan.myGuild.position = 3;
    EXPECT_FALSE(clan.CheckUpgrade()) << "not leader or deputy";
    // Level 1 to 2 costs no item.
    clan.myGuild.position = 2;
    // Row 2 asks for 100 contribution and has an empty COST_ITEM, so the upgrade shows with no
    // 9001 in the bag. It is also the case that lets the deputy pass.
    clan.myGuild.baseData->set_level(1);
    clan.myGuild.currentContribution = 100;
    Hold(kUpgradeItem, 0);
    EXPECT_TRUE(clan.CheckUpgrade());
    // At the bound of constant 2448 (5) no upgrade shows, whatever is held.
    clan.myGuild.baseData->set_level(5);
    // 5000 would pay row 6's 1600, which leaves the bound as the reason for the false.
    clan.myGuild.currentContribution = 5000;
    EXPECT_FALSE(clan.CheckUpgrade());
    // One level below the bound the dot must still come: row 5 asks for 800 and no item, so the
    // bound may be reached but not passed.
    clan.myGuild.baseData->set_level(4);
    EXPECT_TRUE(clan.CheckUpgrade());
}

// For each type the row of the learned level plus one decides: its LEVEL must not exceed the guild
// level and all its cost items must be in the bag. One type that qualifies is enough.
TEST_F(GuildRed, SkillDotWhenTheNextLevelIsOpenAndPaid) {
    Hold(kSkillItemA, 1);
    Hold(kSkillItemB, 2);
    struct Case {
        const char* what;
        int32_t learned3, guildLevel;
        bool red;
    } cases[] = {
        {"level 3 of type 3, level-4 row paid and open", 3, 3, true},
        {"the guild below the level-4 row", 3, 2, false},
        {"at its top level", 5, 9, false},
    };
    // With type 3 at level 3 the level-4 row applies: guild level 3, one 9101 and two 9102, all
    // present. Guild level 2 misses it. At level 5, its MAX_LEVEL, even guild level 9 opens
    // nothing.
    for (const Case& c : cases) {
        // Type 8 is held at its top level 1 so that it can't light the dot and type 3 alone gives
        // the answer.
        SkillsLearned({{3, c.learned3}, {8, 1}});
        clan.myGuild.baseData->set_level(c.guildLevel);
        EXPECT_EQ(clan.CheckSkill(), c.red) << c.what;
    }
    // Goes back to the passing state, since the last case left type 3 at its top and the guild at
    // level 9. The missing second 9102 is then the only reason for the false.
    SkillsLearned({{3, 3}, {8, 1}});
    clan.myGuild.baseData->set_level(3);
    Hold(kSkillItemB, 1);
    EXPECT_FALSE(clan.CheckSkill()) << "one of two cost items short";
    // An unlearned type is costed by its level-1 row.
    SkillsLearned({{3, 5}});
    // Type 8 is a candidate now, but its level-1 row costs one 9103 and the bag has none until the
    // next line.
    EXPECT_FALSE(clan.CheckSkill());
    Hold(kFirstLevelItem, 1);
    EXPECT_TRUE(clan.CheckSkill());
}

// Type 4 is the only type in this table and is unlearned, so its level-1 row decides. Its entry
// '9101' has no count and is dropped; '9102,1' stays as the whole price.
TEST_F(GuildRed, AMalformedCostEntryIsLoggedAndSkipped) {
    Store<T_base_guild_skill>("GuildSkillContainer",
                              "TYPE,SKILL_LEVEL,MAX_LEVEL,LEVEL,COST_ITEM\n4,0,2,0,\n4,1,2,1,\"9101;9102,1\"\n");
    Hold(kSkillItemB, 1);
    // Has to exist before the first check, which is the one that logs.
    engine::LogCapture log;
    EXPECT_TRUE(clan.CheckSkill());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "'9101'"));
    // A bad entry doesn't void the ones beside it: without the 9102 the dot goes out again.
    Hold(kSkillItemB, 0);
    EXPECT_FALSE(clan.CheckSkill());
    // The guild level's cost alike: a count missing, only the contribution asked.
    Store<T_base_guild>("GuildContainer", "LEVEL,CONTRIBUTION,COST_ITEM\n3,200,\n4,400,\"9001\"\n");
    clan.myGuild.position = 1;
    // Exactly row 4's contribution. No 9001 was put in the bag, so the true below shows that the
    // broken entry asks for nothing.
    clan.myGuild.currentContribution = 400;
    EXPECT_TRUE(clan.CheckUpgrade());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "T_base_guild COST_ITEM entry '9001'"));
}

// The mark is the text server_role_dayofyear, and a dot is off while the stored text equals the
// one built for now. 14 February is 31 + 14 = 45, hence 12_100_45.
TEST_F(GuildRed, SeenTodayMarksHoldServerRoleAndDayOfYear) {
    EXPECT_TRUE(clan.firstShopRed());
    EXPECT_TRUE(clan.CheckDonate());
    // Without an argument the method answers whether the dot is still due; with false it stores
    // today's mark.
    clan.firstShopRed(false);
    EXPECT_EQ(engine::Settings::GetString("ClanShopRed"), "12_100_45");
    EXPECT_FALSE(clan.CheckShop());
    EXPECT_TRUE(clan.CheckDonate()) << "each mark is its own";
    struct Case {
        const char* what;
        int year, month, day;
        uint32_t cid;
        int32_t sid;
        bool red;
    } cases[] = {
        {"later the same day", 2026, 2, 14, 100, 12, false},
        {"the next day", 2026, 2, 15, 100, 12, true},
        {"the same day a year on (no year in the mark)", 2027, 2, 14, 100, 12, false},
        {"another role", 2026, 2, 14, 101, 12, true},
        {"another server", 2026, 2, 14, 100, 13, true},
    };
    // The loop stores nothing, so all cases are compared with the one mark written above. On 15
    // February the text would end in 46; on 14 February 2027 it is again 12_100_45, so the dot
    // stays off.
    for (const Case& c : cases) {
        rt.clock().SetWallUtcMillis(common::DateTime::FromCivil(c.year, c.month, c.day, 20, 0)->WallMillis());
        role.cid = c.cid;
        LoginSession::sid = c.sid;
        EXPECT_EQ(clan.CheckShop(), c.red) << c.what;
    }
}

TEST_F(GuildRed, CheckAllRedReplacesTheRecord) {
    role.ClanId(7);
    clan.myGuild.position = 1;
    clan.hasApplyList = true;
    clan.ClanTaskFinshTimes = 10;
    clan.qiuZhuTimes = 3;
    clan.firstShopRed(false);
    // The flags follow from the lines above: 10 of 10 tasks and 3 of 3 asks are used up, the
    // welfare has no data, and with an empty bag neither the upgrade nor a first skill level can
    // be paid.
    clan.CheckAllRed();
    const ClanRed& r = clan.Red;
    EXPECT_TRUE(r.ApplyListRed);
    EXPECT_TRUE(r.DonationRed);
    EXPECT_FALSE(r.ShopRed);
    EXPECT_FALSE(r.TaskRed);
    EXPECT_FALSE(r.QiuZhuRed);
    EXPECT_TRUE(r.BangZhuRed);
    EXPECT_TRUE(r.YuanGuBossRed);
    EXPECT_FALSE(r.WellfareRed);
    EXPECT_FALSE(r.UpgradeRed);
    EXPECT_FALSE(r.SkillRed);
    // A second run must also be able to switch a flag off, not just add new ones.
    clan.hasApplyList = false;
    clan.CheckAllRed();
    EXPECT_FALSE(clan.Red.ApplyListRed);
}

// Plays the main screen and keeps each message's app type with its callback, not the callback's
// answer, so the test can ask again after changing the state. A message of another type makes the
// reference cast throw, which fails the test.
struct Screen : CorvEventFrame::KrellBase {
    std::vector<std::pair<AppType, std::function<bool()>>> got;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
        got.emplace_back(m.Data(), m.DataTwo());
    }
};

TEST_F(GuildRed, TheMainScreenEntryAsksForMembersAndLeavesDonationAndHelpOut) {
    // A process-wide hook, put back at the end. The replacement knows one name, "clanData", and
    // returns null for others.
    auto saved = DataRedCheckCommond::GameDataObject;
    DataRedCheckCommond::GameDataObject = [this](std::string_view f) -> PadData_base* {
        return f == "clanData" ? &clan : nullptr;
    };
    auto cmd = CheckCommandFactory::CreateCommand(AppType::Clan);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->CheckCondition(AppType::Clan));
    Screen screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    // The screen must be registered before Excute or the message finds no listener, and taken off
    // again because it is a local object.
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    cmd->Excute();
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0].first, AppType::Clan);
    // The entry computes its answer at each call, so the one message sent above serves all the
    // states below.
    const std::function<bool()> entry = screen.got[0].second;

    // Only donation and help counts left, the rest seen or used: no entry dot.
    role.ClanId(7);
    // An ordinary member, which also rules out the application and upgrade dots.
    clan.myGuild.position = 5;
    clan.ClanTaskFinshTimes = 10;
    role.guildBossNum = 2;
    clan.firstShopRed(false);
    // Proves first that the left-out dots are on. Without this, the entry's false could simply
    // mean that nothing was red.
    ASSERT_TRUE(clan.CheckDonate() && clan.CheckQiuZhu() && clan.CheckBangZhu());
    EXPECT_FALSE(entry());
    clan.welfareData.emplace();
    EXPECT_TRUE(entry()) << "the salary not taken";
    // The salary is still untaken here, so the level gate wins over a red dot. The level then
    // returns to 40 to test the missing guild by itself.
    role.level = 14;
    EXPECT_FALSE(entry()) << "below level 15";
    role.level = 40;
    role.ClanId(0);
    EXPECT_FALSE(entry()) << "without a guild";
    DataRedCheckCommond::GameDataObject = saved;
}

}  // namespace
