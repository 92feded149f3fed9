// The be-stronger guide's data: scores by the stronger table's TYPE 1 rows behind each
// feature's gates, the list of rows, the daily red dot in the settings store and the guide's
// red-dot command; and the package's stronger tables.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_stronger.h"
#include "config/tables/T_base_stronger_requirement.h"
#include "config_tables/PackagedTables.h"
#include "config_tables/TableFixture.h"
#include "core/game/StartupServices.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/object/RuntimeFixture.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_marry_up.h"
#include "features/marry/MarryData.h"
#include "features/marry/MarryLinks.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/Pad_StrongerData.h"
#include "protocol/proto/marry_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "features/wing/Pad_WingData.h"
#include "session/LoginSession.h"
#include "ui/CheckRedCommand.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

namespace fs = std::filesystem;
using config_tables_test::Store;
using Type = Pad_StrongerData::StrongerType;

// Fixture that gives each test its own tables, clock, settings folder and score hooks. The
// scorers, the role id source and the server id are statics that outlive a test, so they are
// copied out before the test and put back after it.
class StrongerData : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
        // The process id keeps test programs running at the same time apart. Tests within one
        // process reuse the same path, so a folder left behind would hand its stored red dot to
        // the next test.
        dataDir_ = fs::temp_directory_path() / ("corv_stronger_" + std::to_string(::getpid()));
        fs::create_directories(dataDir_);
        engine::paths::SetDataFolder(dataDir_);
        // Must follow SetDataFolder, so that the store is read again from the new folder.
        engine::Settings::Reload();
        PadHost::Reset();
        PadDataManager::DisposAll();
        savedScorers_ = Pad_StrongerData::FightValueScorers;
        savedRoleId_ = Pad_StrongerData::RoleId;
        savedSid_ = LoginSession::sid;
        // Tests start with no scorer at all. A type scores only after the test registers something
        // for it, which is what lets the "no scorer" expectations hold.
        Pad_StrongerData::FightValueScorers.clear();
        PadHost::Player.level = 30;
    }
    void TearDown() override {
        Pad_StrongerData::FightValueScorers = savedScorers_;
        // A test may have set a lambda that refers to its own local variable. That local is gone
        // by the time TearDown runs, so the saved function goes back before the data objects are
        // dropped.
        Pad_StrongerData::RoleId = savedRoleId_;
        LoginSession::sid = savedSid_;
        PadHost::Reset();
        PadDataManager::DisposAll();
        engine::Settings::Reload();
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
        // Released by hand so that the runtime ends before the base fixture's TearDown, the
        // reverse of the order in SetUp.
        runtime_.reset();
        StoredTables::TearDown();
    }
    Pad_StrongerData& Data() {
        // Asked for on each call instead of being kept, because tests drop the data objects midway
        // with DisposAll and then expect a new one.
        Pad_StrongerData* d = Pad_StrongerData::Get();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    static void Score(Type type, int32_t value) {
        // The scorer ignores the data object it is given and returns a copy of the value, so a
        // test decides the score and only the gates around it are exercised.
        Pad_StrongerData::SetScorer(type, [value](PadData_base&) { return value; });
    }
    // Sets the device's local date (UTC+8) to noon of that day.
    void Today(int year, int month, int day) {
        runtime_->clock().SetTimeZoneOffsetSeconds(8 * 3600);
        // Hour 4 in UTC is 12:00 at the offset of 8 hours, far enough from midnight that the local
        // and the UTC date agree.
        runtime_->clock().SetWallUtcMillis(common::DateTime::FromCivil(year, month, day, 4)->WallMillis());
    }

    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;

private:
    fs::path dataDir_;
    std::map<Type, Pad_StrongerData::Scorer> savedScorers_;
    std::function<uint32_t()> savedRoleId_;
    int32_t savedSid_ = 0;
};

TEST_F(StrongerData, ScoredRowsCountFromTheirLevelInTheFirstSubtypeOnly) {
    Store<T_base_stronger>("StrongerContainer",
                           "ID,TYPE,SUBTYPE,LEVEL\n"
                           "1,0,1,-1\n"
                           "18,1,1,60\n"
                           "9,1,1,-1\n"
                           "10,1,2,-1\n");  // a second sub-type is not scored
    Score(Type::Wings, 700);
    Score(Type::Mounts, 300);
    Score(Type::Pets, 50);
    EXPECT_EQ(Data().GetAllFightNum(), 0) << "nothing refreshed yet";
    // One level short of row 18's LEVEL of 60, so only row 9 counts; at exactly 60 the row opens,
    // which makes the bound inclusive.
    PadHost::Player.level = 59;
    Data().RefreshAllFightValue();
    EXPECT_EQ(Data().GetFightNum(18), 0);
    EXPECT_EQ(Data().GetFightNum(9), 300);
    EXPECT_EQ(Data().GetFightNum(10), 0);
    // Row 10 gets no entry at all, although Pets has a scorer that would return 50.
    EXPECT_FALSE(Data().AllFightValueData.ContainsKey(10));
    PadHost::Player.level = 60;
    Data().RefreshAllFightValue();
    EXPECT_EQ(Data().GetFightNum(18), 700);
    // 700 for row 18 plus 300 for row 9; the 50 of the second sub-type stays out.
    EXPECT_EQ(Data().GetAllFightNum(), 1000);
    // Keys come in table order, not by id, even though row 18 began to count only at the second
    // refresh.
    EXPECT_EQ(Data().AllFightValueData.Keys(), (std::vector<int32_t>{18, 9}));

    Store<T_base_stronger>("StrongerContainer", "ID,TYPE,SUBTYPE,LEVEL\n101,2,1,-1\n");
    Data().RefreshAllFightValue();  // no TYPE 1: the scores stay as they were
    EXPECT_EQ(Data().GetAllFightNum(), 1000);
}

TEST_F(StrongerData, OnlyTheNamedTypesScoreAndOnlyThroughTheirOwnDataObject) {
    // 1 and 21 lie just outside the scored types 2 to 20. Registering a scorer for them must not
    // make them score.
    for (int t : {1, 21}) Score(Type(t), 5);
    Score(Type::Mounts, 300);
    EXPECT_EQ(Data().GetFightValue(Type(1)), 0);
    EXPECT_EQ(Data().GetFightValue(Type(21)), 0);
    EXPECT_EQ(Data().GetFightValue(Type::Mounts), 300);
    EXPECT_EQ(Data().GetFightValue(Type::Marry), 0) << "no scorer";
    // A scorer for another class's data object scores nothing.
    Pad_StrongerData::SetScorerOf<Pad_WingData>(Type::Mounts, [](Pad_WingData&) { return 9; });
    // The new scorer has replaced the one returning 300, and its data class does not match this
    // type, so the result is 0 and neither 300 nor 9.
    EXPECT_EQ(Data().GetFightValue(Type::Mounts), 0);
    // A closed menu scores nothing.
    Score(Type::Mounts, 300);
    PadHost::CheckOpenCondition = [](const std::string& menu) {
        return menu == "mount" ? PadHost::OpenCondition{40, -1} : PadHost::OpenCondition{};
    };
    EXPECT_EQ(Data().GetFightValue(Type::Mounts), 0);
}

TEST_F(StrongerData, EquipmentTypesAreGatedByTheirForgingTab) {
    // Forging tabs: 0 open, 1 open, 2 missing, 3 from level 99.
    PadHost::GetSplitData = [](const std::string& pad, int index) -> const std::vector<int>* {
        // Static because the hook returns pointers to these lists, which must outlive the call.
        // The first number is the level a tab opens at: 1 is met by the fixture's level 30, 99 is
        // not.
        static const std::vector<int> open = {1, 0, 0}, late = {99, 0, 0};
        // The checks below pass "Pad_BuildEquip", yet tab 1 is found under this spelling, so the
        // name is lower-cased before the lookup.
        if (pad != "pad_buildequip") return nullptr;
        if (index == 0 || index == 1) return &open;
        return index == 3 ? &late : nullptr;
    };
    const std::pair<Type, int32_t> expected[] = {{Type::BaseEquip, 10},
                                                 {Type::EquipUplevel, 20},
                                                 {Type::EquipStronger, 30},
                                                 {Type::GemStones, 0},
                                                 {Type::EquipRefine, 0}};
    // Each type gets a score other than 0, its number times ten less ten, so a 0 in the table
    // above can only come from a closed tab. EquipRefine is type 6 and would score 50.
    for (const auto& [type, score] : expected) Score(type, int32_t(type) * 10 - 10);
    for (const auto& [type, score] : expected) EXPECT_EQ(Data().GetFightValue(type), score) << int(type);
    EXPECT_FALSE(Data().CheckTransferAppShow("Pad_BuildEquip", 2)) << "no tab row: closed";
    EXPECT_FALSE(Data().CheckTransferAppShow("Pad_BuildEquip", 4));
    EXPECT_FALSE(Data().CheckTransferAppShow("Pad_Other", 0));
    EXPECT_TRUE(Data().CheckTransferAppShow("Pad_BuildEquip", 1));
    PadHost::Player.level = 99;
    // Reaching the tab's level exactly opens it, and the score registered earlier comes through.
    EXPECT_EQ(Data().GetFightValue(Type::EquipRefine), 50);
}

TEST_F(StrongerData, TheRowListLeavesOutIdZeroAndIsOneList) {
    Store<T_base_stronger>("StrongerContainer", "ID,TYPE,SUBTYPE\n0,0,1\n2,1,1\n101,2,1\n");
    const auto& rows = Data().GetData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ID, 2);
    EXPECT_EQ(rows[1]->ID, 101);
    // The second call fills the same list that rows refers to. Had it appended, the size would now
    // be 4.
    EXPECT_EQ(&Data().GetData(), &rows);
    EXPECT_EQ(rows.size(), 2u) << "refilled, not appended";
}

TEST_F(StrongerData, TheGuideDotShowsOncePerDayRoleAndServer) {
    LoginSession::sid = 7;
    uint32_t cid = 1001;
    // Captured by reference, so assigning cid later switches the role without setting the hook
    // again.
    Pad_StrongerData::RoleId = [&cid] { return cid; };
    Today(2026, 2, 1);
    // Server id, role id and day of the year: 31 days of January plus 1 gives 32.
    EXPECT_EQ(Pad_StrongerData::TodayRedText(), "7_1001_32");
    EXPECT_TRUE(Data().firstStrongerRed) << "first read of the day";
    EXPECT_TRUE(Data().CheckSingleRed());
    Data().firstStrongerRed = false;  // the guide was shown; any value stores today
    EXPECT_FALSE(Data().firstStrongerRed);
    EXPECT_EQ(engine::Settings::GetString("StrongerRed"), "7_1001_32");

    // Kept across a restart, even one without an orderly quit.
    engine::Settings::Reload();
    // Dropping the data object as well leaves the stored text as the only place the seen state can
    // come from.
    PadDataManager::DisposAll();
    EXPECT_FALSE(Data().firstStrongerRed);

    // The stored text is still "7_1001_32", while today's text is now "7_1002_32"; any difference
    // turns the dot on.
    cid = 1002;
    EXPECT_TRUE(Data().firstStrongerRed) << "another role";
    cid = 1001;
    LoginSession::sid = 8;
    EXPECT_TRUE(Data().firstStrongerRed) << "another server";
    // Back to the stored server, so that the day, now 33, is the only part that differs.
    LoginSession::sid = 7;
    Today(2026, 2, 2);
    EXPECT_TRUE(Data().firstStrongerRed) << "the next day";
}

TEST_F(StrongerData, TheRedCommandPostsTheGuidesDotBehindTheLevelGate) {
    auto cmd = CheckCommandFactory::CreateCommand(AppType::Stronger);
    ASSERT_NE(cmd, nullptr);
    for (int t = 0; t < 60; ++t) EXPECT_EQ(cmd->CheckCondition(AppType(t)), t == 49) << t;
    struct Screen : CorvEventFrame::KrellBase {
        std::vector<std::pair<AppType, std::function<bool()>>> got;
        void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
            // The cast to a reference throws if the message carries other types, so a wrong
            // payload fails the test.
            auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
            // The function is kept uncalled. The date and level are set only after the command has
            // run, which shows that the dot is worked out when a screen asks and not when the
            // message is posted.
            got.emplace_back(m.Data(), m.DataTwo());
        }
    } screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    cmd->Excute();
    // Comes before the first ASSERT that follows, since a failing ASSERT leaves the test and would
    // keep a dead local registered.
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0].first, AppType::Stronger);
    Today(2026, 3, 1);
    PadHost::Player.level = 14;
    EXPECT_FALSE(screen.got[0].second());
    PadHost::Player.level = 15;
    EXPECT_TRUE(screen.got[0].second());
    // Assigning true also stores today's text, so the dot goes out just as it does with false.
    Data().firstStrongerRed = true;
    EXPECT_FALSE(screen.got[0].second()) << "the guide was opened today";
}

// The package's stronger tables: a scored row for every type, categories with open rows, six
// grades whose ranges cover every ratio from 0 upwards.
TEST_F(StrongerData, ThePackagesTablesScoreEveryTypeAndGradeEveryRatio) {
    config_tables_test::PackagedTables tables("stronger_demo");
    ASSERT_TRUE(tables.Loaded());
    const auto* stronger = LoadConfigManager::StrongerContainer;
    const auto* grades = LoadConfigManager::GrowthRequire;
    ASSERT_NE(stronger, nullptr);
    ASSERT_NE(grades, nullptr);
    const auto* scored = stronger->dict.Find(1);
    ASSERT_NE(scored, nullptr);
    std::set<int32_t> types;
    // Only the first sub-type's rows are walked, as these are the ones that score.
    for (const T_base_stronger* row : scored->begin()->second) {
        types.insert(row->ID);
        // A row's score is divided by this value, so 0 would give an infinite ratio or none at
        // all.
        EXPECT_GT(row->MAX_COMBAT, 0) << row->ID;
    }
    for (int t = 2; t <= 20; ++t) EXPECT_TRUE(types.contains(t)) << "type " << t;
    EXPECT_NE(stronger->dict.Find(0), nullptr) << "the overall row";
    EXPECT_GE(stronger->dict.Keys().size(), 3u) << "at least one category besides 0 and 1";
    for (int key = 1; key <= 6; ++key) EXPECT_NE(grades->GetRequireByKey(key), nullptr) << key;
    EXPECT_EQ(grades->GetRequireByKey(7), nullptr);
    int last = 0;
    for (float ratio = 0.0f; ratio <= 1.5f; ratio += 0.01f) {
        const T_base_stronger_requirement* g = grades->GetRequireResult(ratio);
        ASSERT_NE(g, nullptr) << ratio;
        // A ratio that falls in no range is given grade 1, not null. A gap between two higher
        // grades would therefore show up here, as a drop back to 1.
        EXPECT_GE(g->KEY, last) << "grades rise with the ratio at " << ratio;
        last = g->KEY;
    }
    EXPECT_EQ(grades->GetRequireResult(0.0f)->KEY, 1);
    EXPECT_EQ(grades->GetRequireResult(1.0f)->KEY, 6);
    EXPECT_NE(LoadConfigManager::GetGeneralConfig("turnstrong"), nullptr);
}

}  // namespace

namespace {

// Start-up leaves every scored feature with its home's scorer (the marriage data has no score
// of its own yet; the prestige data registers once it is a data object of the registry).
// The marriage's share is the marriage data's combat points: the lock row's properties once
// married, nothing before.
TEST_F(StrongerData, TheMarriageScoresItsLockOnlyWhileMarried) {
    // SetUp emptied the scorers, so the marriage's has to be registered again for this test.
    InstallMarryLinks();
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    // The PRO cell is quoted because it holds a comma: property 1 with the value 500. With the
    // rate of 0.5 given for property 1 below, that makes 250 combat points.
    Store<T_base_marry_up>("MarryUpContainer", "ID,TYPE,STAGE,LEVEL,NEED_EXP,ADD_EXP,COST_ITEM,PRO,ADD_PRO,ICON\n"
                                               "1,1,0,0,10,1,,\"1,500\",,\n");
    Store<T_base_fighter_property>("FighterPropertyContainer",
                                   "TYPE,NAME,BATTLE_RATE,DESC,IS_RATE,EXT_BATTLE,ICON,SHOW_LEVEL\n1,hp,0.5,,0,0,,1\n");
    MarryData* marry = MarryData::Get();
    ASSERT_NE(marry, nullptr);
    EXPECT_EQ(Data().GetFightValue(Type::Marry), 0) << "no marriage record";
    marry->MyMarryInfo = std::make_shared<Com::Message::PlayerMarryMsg>();
    marry->MyMarryInfo->set_step(2);
    EXPECT_EQ(Data().GetFightValue(Type::Marry), 250);
    marry->MyMarryInfo->set_step(1);
    EXPECT_EQ(Data().GetFightValue(Type::Marry), 0) << "engaged is not married";
    // The role is a local of this test, so the global pointer must not keep its address.
    PlayerManager::characterInfo = nullptr;
}

TEST(StrongerScorers, StartUpRegistersAScorerForEveryFeatureWithAScore) {
    const auto saved = Pad_StrongerData::FightValueScorers;
    // Emptied first, so that whatever is found below was registered by Install and not by an
    // earlier test.
    Pad_StrongerData::FightValueScorers.clear();
    StartupServices::Install();
    for (int t = 2; t <= 20; ++t) {
        const Type type = Type(t);
        if (type == Type::Prestige) continue;
        // EXPECT lets the loop report each missing type and still reach the restore below, which
        // this test does itself because it has no fixture.
        EXPECT_TRUE(Pad_StrongerData::FightValueScorers.contains(type)) << "type " << t;
    }
    Pad_StrongerData::FightValueScorers = saved;
}

}  // namespace
