// Gathering (reach, the special make-up item, the server's start, collect targets and the
// active collection task), the daily titles, the task record's sort keys and gates, the task
// requests' bytes and the gather-count tips.
#include <gtest/gtest.h>

#include <string>

#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/task/CServicesTask.h"
#include "features_task/TaskFixture.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "ui/UIToolTipManager.h"
#include "world/combat/CombatDropHandlers.h"

namespace {

using tasktest::Bytes;
using tasktest::TaskFixture;

// Puts the gathering code in a small controllable world by replacing the static MissionLinks hooks
// with lambdas that read and write this fixture's fields. Tests steer the hooks through target and
// makeUp and read the effects back from turns and touch.
class Gather : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        // Only scene monster 1102 has a living object; any other id yields no position. The lambda
        // reads target when it is called, so a test can move the object between gathers without
        // reinstalling the hook.
        MissionLinks::GatherTargetPos = [this](int32_t id) -> std::optional<engine::Vector3> {
            if (id != 1102) return std::nullopt;
            return target;
        };
        // With the vehicle at the origin, the ground distance to the target is simply the length
        // of its x and z parts.
        MissionLinks::MainVehiclePos = [] { return std::optional<engine::Vector3>(engine::Vector3(0, 0, 0)); };
        MissionLinks::FaceMainPlayerTo = [this](engine::Vector3) { ++turns; };
        MissionLinks::MainPlayerInMakeUp = [this] { return makeUp; };
        // Each call is appended, so the tests can check the order of locking and unlocking as well
        // as the last state.
        MissionLinks::SetWorldTouch = [this](bool can) { touch.push_back(can); };
    }
    // The hooks outlive a single test and capture this, so they must be emptied before the fixture
    // is destroyed; otherwise a later call would reach a dead object.
    void TearDown() override {
        MissionLinks::GatherTargetPos = nullptr;
        MissionLinks::MainVehiclePos = nullptr;
        MissionLinks::FaceMainPlayerTo = nullptr;
        MissionLinks::MainPlayerInMakeUp = nullptr;
        MissionLinks::SetWorldTouch = nullptr;
        TaskFixture::TearDown();
    }
    // 3 units away on the ground but 50 up: in reach only because height is left out of the
    // distance.
    engine::Vector3 target{3, 50, 0};
    bool makeUp = false;
    int turns = 0;
    std::vector<bool> touch;
};

// The limit is inclusive and ignores height: (3, 50, 0) starts the bar, while (3.01, 0, 0) is just
// outside. Monster 1103 has no position from the hook, so it fails even with the target at the
// vehicle's own spot.
TEST_F(Gather, TheBarStartsWithinThreeGroundUnitsOfALivingObject) {
    struct Case {
        const char* what;
        int32_t monId;
        engine::Vector3 at;
        bool bar;
    } cases[] = {
        {"exactly 3 away, far above", 1102, {3, 50, 0}, true},
        {"3.01 away", 1102, {3.01f, 0, 0}, false},
        {"no living object", 1103, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so the recorded bars and turns have to be reset or the
        // counts would add up.
        ui.Clear(), turns = 0;
        target = c.at;
        Data().StartGather(141120, c.monId);
        EXPECT_EQ(ui.Count(39144), c.bar ? 1 : 0);
        EXPECT_EQ(turns, c.bar ? 1 : 0);
        // StartGather stores the ids before it knows whether the bar will show, which matters
        // because the completion reads them later.
        EXPECT_EQ(Data().monID, c.monId) << "the ids are kept even when the gather does not start";
    }
}

// In the normal shape the request goes out as soon as the bar completes. In the make-up shape the
// completion first locks world touch, waits for the transformation, then unlocks touch and sends.
TEST_F(Gather, TheSpecialItemInTheMakeUpShapeAsksOnlyAfterTheTransformation) {
    for (bool shape : {false, true}) {
        SCOPED_TRACE(shape ? "make-up" : "normal");
        makeUp = shape;
        sent.clear(), touch.clear(), ui.Clear();
        Data().StartGather(MissionData::SpecialGatherItem, 1102);
        ASSERT_EQ(ui.barActions.size(), 1u);
        // The test UI stores the bar's completion instead of running it, so calling it here stands
        // for the bar filling up.
        ui.barActions[0]();
        if (shape) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(touch, std::vector<bool>{false});
            // The two steps bracket the wait: nothing has been sent after 3290 ms, and the request
            // is out by 3310 ms.
            Millis(3290);
            EXPECT_TRUE(sent.empty());
            Millis(20);
            EXPECT_EQ(touch, (std::vector<bool>{false, true}));
        }
        ASSERT_EQ(SentNames(), std::vector<std::string>{"C_START_GATHER_MONSTER"});
        // Protobuf bytes: 08 01 is field 1 with value 1, and 18 opens field 3. CE 08 is the varint
        // 0x4E + 8 * 128 = 78 + 1024 = 1102, the scene monster.
        EXPECT_EQ(sent[0].second, (Bytes{0x08, 0x01, 0x18, 0xCE, 0x08}));
    }
}

// The completion reads the ids of the gather started last when it runs: a gather started while
// the bar runs (even one that never shows its bar) changes what is asked for, also during the
// make-up transformation's wait.
TEST_F(Gather, TheCompletionAsksForTheGatherStartedLast) {
    struct Case {
        const char* what;
        int32_t firstItem;
        bool makeUpShape;
        bool laterDuringBar;
    } cases[] = {
        {"a plain gather, another started during the bar", 141120, false, true},
        {"the special item, another plain one started during the bar", MissionData::SpecialGatherItem, true, true},
        {"the special item, another started during the transformation", MissionData::SpecialGatherItem, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeUp = c.makeUpShape;
        sent.clear(), touch.clear(), ui.Clear();
        Data().StartGather(c.firstItem, 1102);
        ASSERT_EQ(ui.barActions.size(), 1u);
        // Monster 2002 has no position, so this gather adds no bar of its own, yet it replaces the
        // stored ids. The first bar's completion then finds plain item 1 and skips the
        // transformation, even in the make-up shape.
        if (c.laterDuringBar) Data().StartGather(1, 2002);
        ui.barActions[0]();
        if (!c.laterDuringBar) {
            EXPECT_TRUE(sent.empty()) << "the transformation runs first";
            Data().StartGather(1, 2002);
            // One step past the whole wait; the transformation already under way still finishes,
            // but the request is built from the ids stored meanwhile.
            Millis(3310);
        }
        EXPECT_TRUE(touch.empty() || touch == (std::vector<bool>{false, true}));
        EXPECT_EQ(touch.empty(), c.laterDuringBar) << "the item read at completion decides the transformation";
        ASSERT_EQ(SentNames(), std::vector<std::string>{"C_START_GATHER_MONSTER"});
        // D2 0F is 0x52 + 15 * 128 = 82 + 1920 = 2002.
        EXPECT_EQ(sent[0].second, (Bytes{0x08, 0x01, 0x18, 0xD2, 0x0F})) << "scene monster 2002";
    }
}

TEST_F(Gather, TheServersStartShowsTheBarOnlyOnResultOne) {
    for (int32_t result : {0, 1}) {
        ui.Clear(), sent.clear();
        Com::Message::S_START_GATHER m;
        m.set_fighterid("f7"), m.set_result(result), m.set_itemid(33);
        Data().StartGather(m);
        // The result doubles as the expected number of bars: none for 0, one for 1. The assert
        // also guards the index into barActions below.
        ASSERT_EQ(ui.barActions.size(), size_t(result));
        if (result == 1) {
            ui.barActions[0]();
            EXPECT_EQ(SentNames(), std::vector<std::string>{"C_FINISH_GATHER"});
        }
        // The message carries item 33, but itemID stays 0, so a gather started by the server
        // cannot change what a client gather's completion would ask for.
        EXPECT_EQ(Data().itemID, 0) << "the server's gather leaves the client's ids";
    }
}

TEST_F(Gather, CollectTargetsAndTheActiveCollectionTask) {
    // The tables must be stored before the records are built, because the PlayerTaskData
    // constructor looks up its row.
    GameTasks("12,,1,12,\"1102,1\",0,0,,0,g\n");
    DailyTasks("71,d,1,71,,\"1102,2\",,,0,0\n");
    config_tables_test::Store<T_base_tujian_show>("TujianShowContainer", "ID,TASKID\n9,\"501,502,503\"\n");
    Data().mPlayerTask.push_back(PlayerTaskData(1, 0, 0, 12, 0));
    Data().mDailyTask.push_back(PlayerTaskData(3, 0, 0, 71, 0));
    // Both tasks name target 1102 and it is listed twice: equal targets of different tasks are not
    // merged.
    EXPECT_EQ(Data().GetHaveCollectTask(), (std::vector<int32_t>{1102, 1102}));
    // Row 9 lists tasks 501, 502 and 503, but only 503 is held, so the lookup has to pass over the
    // first two and report 503 through cur.
    Data().mTujianTask.Set(503, PlayerTaskData(8, 0, 0, 503, 0));
    int32_t cur = -1;
    ASSERT_NE(Data().GetTujianTask(9, cur), nullptr);
    EXPECT_EQ(cur, 503);
    EXPECT_FALSE(Data().IsFinishTujianTask(9));
    // An id without a row gives null, resets cur from 503 to 0 and counts as finished.
    EXPECT_EQ(Data().GetTujianTask(10, cur), nullptr);
    EXPECT_EQ(cur, 0);
    EXPECT_TRUE(Data().IsFinishTujianTask(10));
}

class Lookups : public TaskFixture {};

TEST_F(Lookups, DailyTitlesCountTodayAgainstTheLimit) {
    // Every text lookup returns an empty string, leaving just the colour markup and the numbers in
    // the title.
    common::GameTexts::SetLanguage([](std::string_view, std::string_view) { return std::string(); });
    struct Case {
        int32_t type;
        std::map<int32_t, int32_t> counts;
        const char* shown;
    } cases[] = {{8, {{8, 7}}, "7/20"}, {11, {{11, 3}}, "4/200"}, {2, {{2, 0}}, "1/10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        counters = c.counts;
        T_base_daily_task row;
        row.TYPE = c.type, row.FUN_TYPE = 60;
        EXPECT_EQ(MissionData::GetDailyTaskTitle(&row, false), std::string("[68FF54][-][FFFFFF][-]") + c.shown + "[-]\n");
    }
    // An unlisted quality and a missing one share the same fallback, whereas an unlisted equipment
    // type gives an empty string.
    EXPECT_EQ(MissionData::GetEqpQuilyDesc(std::string("9")), "白色");
    EXPECT_EQ(MissionData::GetEqpQuilyDesc(std::nullopt), "白色");
    EXPECT_EQ(MissionData::GetEqpTypeDesc(std::string("1700")), "坐骑");
    EXPECT_EQ(MissionData::GetEqpTypeDesc(std::string("99")), "");
    EXPECT_EQ(MissionData::GetDiffColor(3), "[FF847C]");
}

TEST_F(Lookups, TheRecordsSortKeyComesFromTheTableItsConstructorReads) {
    // Id 30 is in both tables with different sort keys, 5 in the game table and 9 in the daily
    // one, so the result reveals which was read. Id 31 is only a game task and id 40 only a daily
    // one.
    GameTasks("30,,1,10,,0,0,,5,g\n31,,2,10,,0,0,,6,g\n");
    DailyTasks("30,d,1,60,,,,,0,9\n40,d,1,60,,,,,0,8\n");
    Com::Message::PlayerTaskMsg m;
    struct Case {
        const char* what;
        int32_t id, type, sort;
        bool taskData;
    } server[] = {
        {"daily type reads the daily table", 30, 3, 9, true},
        {"game type reads the game table", 30, 1, 5, true},
        {"daily type missing from the daily table", 31, 3, 0, true},
        {"game type missing from the game table", 40, 1, 0, false},
    };
    for (const Case& c : server) {
        SCOPED_TRACE(c.what);
        m.set_taskid(c.id), m.set_type(c.type);
        const PlayerTaskData t(m, false);
        EXPECT_EQ(t.Sort, c.sort);
        EXPECT_EQ(t.TaskData != nullptr, c.taskData);
    }
    // The other constructors: the daily row first, then the game row.
    EXPECT_EQ(PlayerTaskData(1, 0, 0, 30, 0).Sort, 9);
    // Id 31 has no daily row, so the lookup falls through to the game table's 6.
    EXPECT_EQ(PlayerTaskData(1, 0, 0, 31, 0).Sort, 6);
    const PlayerTaskData teaser("", 0, 0, 0, 99, 2, 0, 0, true, 0);
    EXPECT_EQ(teaser.Sort, 0);
    EXPECT_TRUE(teaser.isUnopened);
}

// IsLimit returns 1 when the gate is open and 0 when it is closed. The fourth column picks the
// gate: 84 compares the fifth column with the level, 158 with the login days. Both bounds are
// inclusive, so 30 passes at level 30 and 31 does not. A negative or non-numeric bound and a
// missing row all leave the gate open.
TEST_F(Lookups, GatesOfLevelAndLoginDays) {
    GameTasks("84,,2,84,30,0,0,,1,a\n85,,2,84,-5,0,0,,1,b\n86,,2,84,abc,0,0,,1,c\n"
              "158,,2,158,4,0,0,,1,d\n200,1,2,10,,0,0,,1,e\n201,0,2,10,,0,0,,1,f\n202,5,2,84,31,0,0,,1,g\n");
    level = 30, loginDays = 4;
    struct Case {
        int32_t id;
        int limit;
        // Expected only where the row's second column is exactly 1: rows 201 and 202, with 0 and
        // 5, are not moved to the top.
        bool top;
    } cases[] = {{84, 1, false}, {85, 1, false}, {86, 1, false}, {158, 1, false}, {200, 1, true},
                 {201, 1, false}, {202, 0, false}, {999, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const PlayerTaskData t(2, 0, 0, c.id, 0);
        EXPECT_EQ(t.IsLimit(), c.limit);
        EXPECT_EQ(t.NeedSortToTop(), c.top);
    }
    // One below each bound closes both gates.
    level = 29, loginDays = 3;
    EXPECT_EQ(PlayerTaskData(2, 0, 0, 84, 0).IsLimit(), 0);
    EXPECT_EQ(PlayerTaskData(2, 0, 0, 158, 0).IsLimit(), 0);
}

class Requests : public TaskFixture {};

TEST_F(Requests, TheTaskRequestsBytes) {
    const struct {
        const char* what;
        std::function<void()> send;
        const char* name;
        // Task ids are varints in field 1: 9A BF 05 is 26 + 63 * 128 + 5 * 16384 = 90010.
        // Proto3-style defaults leave no bytes, so the empty fighter and the trust value 0 are
        // absent, while the outcome 1 appears as 10 01.
        Bytes bytes;
    } cases[] = {
        {"hand-in never asks for the double reward", [] { CServicesTask::SendSubmitTask(90010); }, "C_SUBMIT_TASK",
         {0x08, 0x9A, 0xBF, 0x05}},
        {"gather reward: scene monster, type, no fighter", [] { CServicesTask::SendGetGatherReward(1102, 1, ""); },
         "C_START_GATHER_MONSTER", {0x08, 0x01, 0x18, 0xCE, 0x08}},
        {"daily hand-in with its outcome", [] { CServicesTask::SendSubmitDailyTask(95020, 1); }, "C_SUBMIT_DAILY_TASK",
         {0x08, 0xAC, 0xE6, 0x05, 0x10, 0x01}},
        {"daily accept without trust", [] { CServicesTask::SendAcceptDailyTask(95021, 0); }, "C_ACCEPT_DAILY_TASK",
         {0x08, 0xAD, 0xE6, 0x05}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        c.send();
        ASSERT_EQ(SentNames(), std::vector<std::string>{c.name});
        // Comparing the whole buffer also proves that no extra field was sent.
        EXPECT_EQ(sent[0].second, c.bytes);
    }
}

TEST_F(Requests, GatherCountsShowOneTipPerMonsterThatCountsItsGathers) {
    // Three cases for the tip: 1102 has a gather count of 10, 1103 has 0, and 1104 has no row.
    // Only the first should produce one.
    config_tables_test::Store<T_base_monster>("MonsterContainer", "MONSTER_ID,NAME,GATHER_CNT\n1102,w,10\n1103,x,0\n");
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        if (g == "common" && k == "FreeCollect") return std::string("%s %s/%s");
        // The name shown comes from this text, keyed by monster id, and not from the row's NAME,
        // hence m1102 rather than w.
        if (g == "MonsterName") return std::string("m") + std::string(k);
        return std::string();
    });
    auto go = engine::GameObject::Create("tips");
    auto* tips = go->AddComponent<UIToolTipManager>().get();
    UIToolTipManager::SetInstance(tips);
    std::vector<std::string> shown;
    // Tips are observed through the log lines they write; other log output is filtered out by the
    // prefix.
    const int sink = engine::AddLogSink([&shown](engine::LogLevel, std::string_view m, std::string_view) {
        if (m.rfind("pop tip", 0) == 0) shown.emplace_back(m);
    });
    Com::Message::S_START_GATHER_MONSTER m;
    for (int32_t id : {1102, 1103, 1104}) {
        auto* e = m.add_gathercntmap();
        e->set_key(id), e->set_value(4);
    }
    // The span passed to the handler only points into this string, so the string must stay alive
    // while the message is parsed.
    const std::string bytes = m.SerializeAsString();
    NetSocket::Handler::SGetGatherRewardHandler h;
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3036);
    h.action();
    // Cleanup comes before the assertions because a failing ASSERT returns at once, which would
    // leave the sink holding a reference to a dead vector and the tip manager still installed.
    engine::RemoveLogSink(sink);
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(go);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "pop tip 0: m1102 4/10") << "name, count, the row's count";
}

}  // namespace
