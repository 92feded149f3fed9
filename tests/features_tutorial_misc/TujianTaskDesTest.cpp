// The collection tasks' goal texts: each goal type's lines and colours from the track, the
// star and short-entry forms, the met-goal line from the target without a task record, and
// the failures (unknown type, goal 11's empty entry, a field beyond the entry).
#include <gtest/gtest.h>

#include "TutorialMiscFixture.h"
#include "config/tables/T_base_game_task.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/task/TujianTaskDes.h"

namespace {

// Passes task rows and progress records to TujianTaskDes::HandleGameTaskFunDes and compares the
// whole marked-up text, or the empty text and its logged error. The handlers sit in a static
// registry that has to be filled first, and monsterName and itemName are static too, so they
// outlast a call. In the expected strings O starts a line, R colours a count below its goal, G a
// count that meets it, and L opens a link carrying the task id 9 set in Desc.
const std::string O = "[d06016]", R = "[e74444]", G = "[229c9b]", L = "[url=AutoMis_9]";

class Tujian : public tutmisc::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        TujianTaskDes::InitGameTaskFun();
    }
    // A null track means no task record, so the text has to come from target; an empty track is
    // still a record. The row id 500 is there to be found in the error log.
    static std::string Desc(int32_t funType, const std::string* track, int32_t submit = 0, std::string target = "") {
        T_base_game_task row;
        row.GAME_TASK_ID = 500;
        row.FUN_TYPE = funType;
        row.TARGET_INFO = std::move(target);
        PlayerTaskData task;
        task.TaskID = 9;
        task.SubmitState = submit;
        if (track) task.CurrentTrack = *track;
        return TujianTaskDes::HandleGameTaskFunDes(funType, &row, track ? &task : nullptr);
    }
};

TEST_F(Tujian, GoalLinesFromTheTrack) {
    const std::string star = "common.star";
    // For goal 166 an entry reads id, needed, reached: "5,3,1" gives a red (1/3), and "5,3,4" a
    // green (4/3), not capped. Goal 12 has the id second and the needed count third; a missing
    // fourth field counts as 0 reached. Several entries are joined by a line break placed before
    // the closing link tag.
    const struct {
        int32_t funType;
        std::string track, expected;
    } cases[] = {
        {166, "5,3,1", O + "task.jihuo" + L + "fashionName.5" + R + "(1/3)[-][/url]"},
        {166, "5,3,3", O + "task.jihuo" + L + "fashionName.5" + G + "(3/3)[-][/url]"},
        {166, "5,3,4", O + "task.jihuo" + L + "fashionName.5" + G + "(4/3)[-][/url]"},
        {167, "5,3,1;6,2,2", O + "task.jihuo" + L + "MountName.5" + R + "(1/3)[-]\n[/url]" + O + "task.jihuo" + L +
                                 "MountName.6" + G + "(2/2)[-][/url]"},
        {161, "1,2,0;4,1,1", O + "task.partner" + L + "PartnerName.1" + R + "(0/2)[-]" + star + "\n[/url]" + O +
                                 "task.partner" + L + "PartnerName.4" + G + "(1/1)[-]" + star + "[/url]"},
        {12, "9,40,10", O + "task.shouji" + L + "ItemName.40" + R + "(0/10)[-][/url]"},
        {121, "9,40,10", O + "task.shouji" + L + "ItemName.40" + R + "(0/10)[-][/url]"},
        {12, "9,40,10,10", O + "task.shouji" + L + "ItemName.40" + G + "(10/10)[-][/url]"},
        {165, "0,8,2,x", O + "task.huanhua" + L + "MountChangeName.8" + R + "(x/2)[-][/url]"},  // not a number: 0
        {11, "1001,10,5", O + "task.jibai" + L + "MonsterName.1001" + R + "(5/10)[-][/url]"},
        {11, "1001,10,5;,", "任务信息出错"},
        {166, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Desc(c.funType, &c.track), c.expected) << c.funType << " " << c.track;
        // Submit state 1 must not change the text: the track still decides count and colour.
        EXPECT_EQ(Desc(c.funType, &c.track, 1), c.expected) << "submit state 1: " << c.funType;
    }
    // The error text of goal 11 and the "x" count are both produced without a log entry.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(TujianTaskDes::monsterName, "MonsterName.1001");
}

TEST_F(Tujian, MetGoalWithoutATaskRecord) {
    // The needed count fills both sides, so "9,4" gives (4/4). With no task to point to, the link
    // and the closing tags are left out.
    EXPECT_EQ(Desc(168, nullptr, 0, "9,4"), O + "task.jihuo" + "PartnerName.9" + G + "(4/4)");
    EXPECT_EQ(Desc(12, nullptr, 0, "0,7,15"), O + "task.shouji" + "ItemName.7" + G + "(15/15)");
    EXPECT_EQ(TujianTaskDes::itemName, "ItemName.7");
}

TEST_F(Tujian, FailuresGiveTheEmptyTextLogged) {
    EXPECT_EQ(Desc(10, nullptr), "");
    EXPECT_TRUE(Logged("任务描述处理 funtype 10 没有注册"));
    const std::string shortEntry = "5,3";
    // Goal 166 reads its reached count from the third field, so two fields fail here, unlike goal
    // 12's missing last field.
    EXPECT_EQ(Desc(166, &shortEntry), "");
    EXPECT_TRUE(Logged("TujianTaskDes-> HandleGameTaskFunDes 错误 funType -> 166 gameTaskID -> 500 CurrentTrack -> 5,3"));
    EXPECT_EQ(Desc(168, nullptr, 0, "9"), "");
    EXPECT_TRUE(Logged("CurrentTrack -> null"));
}

TEST_F(Tujian, TheTaskDataRegistersTheElevenTypes) {
    // SetUp has already filled the registry. Emptying it and disposing the data managers shows
    // that getting MissionData registers the types again.
    TujianTaskDes::GameTaskFunDesHandle().clear();
    PadDataManager::DisposAll();
    ASSERT_NE(PadDataManager::Get<MissionData>("_missionData"), nullptr);
    EXPECT_EQ(TujianTaskDes::GameTaskFunDesHandle().size(), 11u);
    TujianTaskDes::InitGameTaskFun();
    EXPECT_EQ(TujianTaskDes::GameTaskFunDesHandle().size(), 11u);
    // Two handlers per type after a repeated InitGameTaskFun: a second call that appended would
    // leave longer chains.
    for (const auto& [type, chain] : TujianTaskDes::GameTaskFunDesHandle()) EXPECT_EQ(chain.size(), 2u) << type;
}

}  // namespace
