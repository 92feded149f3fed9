// The goal texts of game and daily tasks from their rows and tracks: the lines of each goal
// kind, the hand-in line that replaces them, and the empty text (logged) for what cannot be
// described.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/GameTexts.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "engine/Log.h"
#include "features/task/DailyTaskDes.h"
#include "features/task/MissionData.h"
#include "features/task/MissionTaskDes.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"

namespace {

// Builds a player's task record for a case. The id lands in TaskID, which run links such as
// AutoMis_9 are expected to show, and any submit other than the default 0 marks the task as
// finished. Type keeps its default, so the growth cases set it afterwards.
PlayerTaskData Task(int32_t id, std::string track, int32_t submit = 0) {
    PlayerTaskData t;
    t.TaskID = id;
    t.CurrentTrack = std::move(track);
    t.SubmitState = submit;
    return t;
}

class GoalText : public ::testing::Test {
protected:
    void SetUp() override {
        MissionTaskDes::InitGameTaskFun();
        DailyTaskDes::InitGameTaskFun();
        // Each text lookup answers with its own group and key, so an expected text such as
        // MonsterName.1102 proves which entry was asked for without any language table.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        // The bag holds 7 of item 2001. The number shows up only where goal 120 has no progress
        // field: "0,0,2001,9,0" gives 7/9, while a sixth field of 3 gives 3/9.
        MissionLinks::ItemNum = [](int32_t item) { return item == 2001 ? 7 : 0; };
        MissionLinks::RoleSkexp = [] { return 250; };
        MissionLinks::RoleCareer = [] { return 2; };
        MissionLinks::SubmitDailyTask = [this](int32_t id, int32_t finish) { submits.emplace_back(id, finish); };
        // The sink keeps errors only and copies the message into a string, because the view need
        // not outlive the call. It captures the fixture, so it has to be removed before the
        // fixture is destroyed.
        sink_ = engine::AddLogSink([this](engine::LogLevel l, std::string_view m, std::string_view) {
            if (l == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    // The links are static and the hand-in link captures this fixture; left in place, it would
    // write to a destroyed vector in a later test.
    void TearDown() override {
        engine::RemoveLogSink(sink_);
        common::GameTexts::SetLanguage(nullptr);
        MissionLinks::ItemNum = nullptr;
        MissionLinks::RoleSkexp = nullptr;
        MissionLinks::RoleCareer = nullptr;
        MissionLinks::SubmitDailyTask = nullptr;
    }
    // Describes a task through a fresh row. The row's id 500 differs from the record's id 9 on
    // purpose: a link ending in 500 was built from the row, one ending in 9 from the player's
    // record.
    static std::string Game(int32_t funType, const PlayerTaskData* task, int32_t finishNpc = 0) {
        T_base_game_task row;
        row.GAME_TASK_ID = 500;
        row.FUN_TYPE = funType;
        // Zero stands for no finish NPC. A finished task then shows the plain finish text, while
        // any other value makes it a talk line with that NPC.
        row.FINISH_NPC_ID = finishNpc;
        row.TARGET_NPC_ID = 31;
        row.NAME = "name_500";
        return MissionData::GetBaseTaskFunDesc(&row, task);
    }
    std::vector<std::pair<int32_t, int32_t>> submits;
    std::vector<std::string> errors;
    int sink_ = 0;
};

// Kinds read their tracks at different positions. Goal 110 takes "0,1102,10,0,4" as monster,
// needed amount, an unshown field and progress, giving 4/10; goal 18 finds the progress one field
// earlier, and goal 11 starts at the monster. Segments split at semicolons are described one after
// another, with a line break inside the link of every segment but the last.
TEST_F(GoalText, GameGoalLinesByKind) {
    const std::string link = "[url=AutoMis_9]";
    const struct {
        int32_t funType;
        const char* track;
        std::string want;
    } cases[] = {
        {110, "0,1102,10,0,4", "[e0efff]missiondata.Defeat" + link + "MonsterName.1102(4/10)[/url][-]"},
        {110, "0,1102,10,0,4;0,1103,3,0,1",
         "[e0efff]missiondata.Defeat" + link + "MonsterName.1102(4/10)\n[/url][-]"
         "[e0efff]missiondata.Defeat" + link + "MonsterName.1103(1/3)[/url][-]"},
        {18, "0,1102,10,4", "[e0efff]task.jibai" + link + "MonsterName.1102(4/10)[/url]"},
        {20, "0,1102,10,4", "[e0efff]task.jibai" + link + "MonsterName.1102(4/10)[/url]"},
        {40, "0,1102,10,4", "[e0efff]task.jibai" + link + "MonsterName.1102(4/10)[/url]"},
        {11, "1102,10,4", "[e0efff]task.jibai" + link + "MonsterName.1102(4/10)[/url]"},
        {11, "1102,10,4;,,", "任务信息出错"},
        {12, "0,2001,5", "[e0efff]task.shouji" + link + "ItemName.2001(0/5)[/url]"},
        {12, "0,2001,5,2", "[e0efff]task.shouji" + link + "ItemName.2001(2/5)[/url]"},
        {120, "0,0,2001,9,0,3", "[e0efff]task.shouji" + link + "ItemName.2001(3/9)[/url]"},
        {120, "0,0,2001,9,0", "[e0efff]task.shouji" + link + "ItemName.2001(7/9)[/url]"},
        {121, "0,2001,5,1", "[e0efff]task.shouji" + link + "ItemName.2001(1/5)[/url]"},
        {30, "2001", "[e0efff]task.shiyong" + link + "ItemName.2001[/url]"},
        {81, "0,6,2", "[e0efff]task.diaoyu" + link + "2/6[/url][-]"},
        {130, "0,400", "[e0efff]提交:" + link + "阅历(250/400)[/url]"},
        {10, "", "[e0efff]missiondata.Talk[url=AutoMis_500]NpcName.31[/url][-]"},
        {100, "x", "[e0efff]missiondata.Talk[url=AutoMis_500]NpcName.31[/url][-]"},
        {22, "", "[e0efff]task.duihua[url=openui_compose]NpcName.0[/url][-]"},
        {110, ";;", ""},
        {17, "0,3,0,1;0,3,0,2", "[e0efff][url=openui_CopyMap_0_1]MissionName.name_500(1/3)\n[/url][-]"
                                "[e0efff][url=openui_CopyMap_0_1]MissionName.name_500(2/3)[/url][-]"},
        {38, "10,4", "[e0efff]missiondata.DefeatEnemy[url=openui_activity_1](4/10)[/url]"},
        {34, "10,3", "[e0efff]累计完成[url=openui_activity](3/10)次日常任务[/url]"},
        {90, "", "[e0efff]missiondata.funtype_90[-]" + link + "[/url]"},
        {16, "", "[e0efff]missiondata.funtype_16[url=openui_clan][/url][-]"},
        {39, "", "[e0efff][url=openui_skill]学会40级状态技能[00ff00]暴伤[-][/url][-]"},
        {151, "", "missiondata.funtype_151[url=openui_bag_0][/url]"},
        {157, "", "missiondata.funtype_157[url=openui_photo][/url]"},
    };
    // Every record here has submit state 0, so the goal line itself is tested and not the hand-in
    // line.
    for (const auto& c : cases) {
        const PlayerTaskData task = Task(9, c.track);
        EXPECT_EQ(Game(c.funType, &task), c.want) << c.funType << " " << c.track;
    }
    // Odd tracks count as described: goal 11 with an empty second segment gives its error text and
    // goal 110 with ";;" gives nothing, both without a log line. The front() call runs only when
    // the check fails, so it never touches an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GoalText, AFinishedTaskShowsTheHandInLine) {
    // The progress is full at 10 of 10, but it is the submit state of 1 that selects the hand-in
    // line; the short track below is finished in the same way.
    const PlayerTaskData task = Task(9, "0,1102,10,10", 1);
    EXPECT_EQ(Game(18, &task), "missiondata.misfinish[-][url=AutoMis_9][/url]");
    EXPECT_EQ(Game(18, &task, 44), "[e0efff]task.duihua[url=AutoMis_500]NpcName.44[/url][-]");
    // A kind that reads no field once finished does not fail on a short track.
    const PlayerTaskData shortTrack = Task(9, "0", 1);
    EXPECT_EQ(Game(11, &shortTrack), "missiondata.misfinish[-][url=AutoMis_9][/url]");
}

// Five calls fail for five reasons: no handler for goal 15, too few fields, no record, an item id
// that is not a number, and a missing tower row. Each must return an empty text and log exactly
// one error.
TEST_F(GoalText, WhatCannotBeDescribedIsEmptyAndLogged) {
    // Goal 18 needs four fields, the last two for the amounts, so this track breaks off before the
    // needed amount.
    const PlayerTaskData task = Task(9, "0,1102");
    EXPECT_EQ(Game(15, &task), "");
    EXPECT_EQ(Game(18, &task), "");
    EXPECT_EQ(Game(18, nullptr), "");
    const PlayerTaskData notNumber = Task(9, "0,0,abc,9,0");
    EXPECT_EQ(Game(120, &notNumber), "");
    const PlayerTaskData tower = Task(9, "77");
    EXPECT_EQ(Game(19, &tower), "") << "no tower row";
    // The count is asserted because the lines below index into the list, whose entries follow the
    // order of the calls above.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "任务描述处理 funtype 15 没有注册");
    EXPECT_NE(errors[1].find("funType -> 18 gameTaskID -> 500 CurrentTrack -> 0,1102"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("CurrentTrack -> null"), std::string::npos) << errors[2];
    // A later description starts afresh.
    const PlayerTaskData good = Task(9, "0,1102,10,4");
    // The text is built in the static MissionTaskDes::desc, so a leftover from a failed call would
    // show up in front of this line.
    EXPECT_EQ(Game(18, &good), "[e0efff]task.jibai[url=AutoMis_9]MonsterName.1102(4/10)[/url]");
}

// Registering a kind must replace its chain and not append to it. If goal 18 kept its old steps,
// the single field "2001" would be too short for them and the item line would not come out alone.
TEST_F(GoalText, RegisteringAgainKeepsOneChain) {
    MissionTaskDes::InitGameTaskFun();
    // The order matters: the track is taken apart by the first step before the second one uses its
    // fields.
    MissionTaskDes::AddGameTaskFun(18, {&MissionTaskDes::GetTrackInfoArr, &MissionTaskDes::HandleFunType_30});
    const PlayerTaskData task = Task(9, "2001");
    EXPECT_EQ(Game(18, &task), "[e0efff]task.shiyong[url=AutoMis_9]ItemName.2001[/url]");
    // Without a chain the kind behaves like one that was never registered, and the description is
    // empty.
    MissionTaskDes::RemoveGameTaskFun(18);
    EXPECT_EQ(Game(18, &task), "");
}

// The daily counterpart of Game, with row id 700. The finish NPCs are a string because a daily row
// can name several, such as "12,13", and "0" stands for none; pos is filled only for tasks that
// walk to a place.
std::string Daily(int32_t funType, int32_t kind, const PlayerTaskData* task, std::string finishNpcs = "0",
                  std::string pos = "") {
    T_base_daily_task row;
    row.DAILY_TASK_ID = 700;
    row.FUN_TYPE = funType;
    row.TYPE = kind;
    row.FINISH_NPC_ID = std::move(finishNpcs);
    row.TASKPOS = std::move(pos);
    return MissionData::GetDailyTaskFunDesc(&row, task);
}

TEST_F(GoalText, DailyGoalLines) {
    const std::string link = "[url=AutoMis_700_1]";
    // For "1102,10,0,3" the needed amount is the second field and the progress the fourth, giving
    // 3/10. The colour tag opens once before the first segment and is not repeated for the second.
    const PlayerTaskData two = Task(700, "1102,10,0,3;1103,5,0,5");
    EXPECT_EQ(Daily(60, 1, &two), "[e0efff]task.jibai" + link + "MonsterName.1102(3/10)\n[/url]task.jibai" + link +
                                      "MonsterName.1103(5/5)[/url]");
    // With the fourth field left out, the progress counts as 0 and the track is not an error.
    const PlayerTaskData three = Task(700, "1102,10,0");
    EXPECT_EQ(Daily(65, 3, &three), "[e0efff]task.jibai" + link + "MonsterName.1102(0/10)[/url]");
    // An entrust task walks to its place: the line without its run link, wrapped.
    const PlayerTaskData one = Task(700, "1102,10,0,3");
    // The place "2,20,30" turns into the link MoveToPos_2_20_30. The inner line brings its own
    // colour tag, which is why the tag appears twice.
    EXPECT_EQ(Daily(60, 9, &one, "0", "2,20,30"),
              "[e0efff][url=MoveToPos_2_20_30][e0efff]task.jibai" "MonsterName.1102(3/10)[/url]");
    const PlayerTaskData collect = Task(700, "2001,5,4");
    EXPECT_EQ(Daily(80, 3, &collect), "[e0efff]task.shouji" + link + "ItemName.2001(4/5)[/url]");
    // Goal 72 reads nothing from the track, so an empty one still gives its fixed text.
    const PlayerTaskData elf = Task(700, "");
    EXPECT_EQ(Daily(72, 17, &elf), "[e0efff]elf.missionpuzzle");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GoalText, FinishedDailyTasks) {
    const PlayerTaskData done = Task(700, "1102,10,0,10", 1);
    // Kinds 1 and 2 talk to hand in; others keep their own finish text with a "0" among the
    // finish NPCs and name the first NPC otherwise.
    EXPECT_EQ(Daily(60, 1, &done), "[e0efff]task.duihua[url=AutoMis_700_1][/url][-]missiondata.misfinish");
    EXPECT_EQ(Daily(60, 3, &done, "0"), "missiondata.misfinish[url=AutoMis_700_1][/url]");
    EXPECT_EQ(Daily(60, 3, &done, "12,13"), "[e0efff]task.duihua[url=AutoMis_700_1]NpcName.12[/url][-]");
    // Describing a finished instance goal hands it in, once per description.
    EXPECT_EQ(Daily(61, 3, &done), "missiondata.misfinish[url=AutoMis_700_1][/url]");
    // Only goal 61 hands itself in. The finished goal 60 descriptions above went through the same
    // path and left no entry, so the list holds one pair: the task id and 1 for finished.
    EXPECT_EQ(submits, (std::vector<std::pair<int32_t, int32_t>>{{700, 1}}));
    // Goal 10 has a game handler but none for daily tasks, since the two tables are separate.
    EXPECT_EQ(Daily(10, 3, &done), "");
    EXPECT_EQ(Daily(60, 3, nullptr), "");
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(GoalText, GrowthGoalLinesAreTheFormatThenTheirPanelLink) {
    // The record's type matters for goal 84: type 1 appends the level text, type 2 a panel link,
    // and type 6 neither. For goal 92 the third field forms the end of the text key and also picks
    // the panel, 3 for "1" and 5 for "x".
    const struct {
        int32_t funType, type;
        const char* track;
        std::string want;
    } cases[] = {
        {143, 2, "3,5,2", "[e0efff]missiondata.funtype_143[url=openui_buildequip_1_3][/url][-]"},
        {91, 2, "1,2;3,4", "[e0efff]missiondata.funtype_91[-][e0efff]missiondata.funtype_91[-]"},
        {158, 2, "5;6", "[e0efff]missiondata.funtype_158[e0efff]missiondata.funtype_158"},
        {92, 2, "0,0,1,4", "[e0efff]missiondata.funtype_92_1[url=openui_boss_3][/url][-]"},
        {92, 2, "0,0,x,4", "[e0efff]missiondata.funtype_92_x[url=openui_boss_5][/url][-]"},
        {153, 2, "3,1", "[e0efff]missiondata.funtype_153_154_155_156[url=openui_herotest_2][/url]"},
        {156, 2, "3,1", "[e0efff]missiondata.funtype_153_154_155_156[url=openui_herotest_2][/url]"},
        {14, 2, "0,101,102,103,0,5", "[e0efff]missiondata.funtype_14[url=openui_skill_0][/url]"},
        {84, 1, "30", "[e0efff]missiondata.funtype_84taskpanel.mismaxlv_30[-]"},
        {84, 2, "30", "[e0efff]missiondata.funtype_84[url=openui_task_4][/url][-]"},
        {84, 6, "30", "[e0efff]missiondata.funtype_84[-]"},
        {170, 2, "1,2", ""},
        {93, 2, "1,2;3,4",
         "[e0efff]missiondata.funtype_93[url=openui_mount]\n[/url][-][e0efff]missiondata.funtype_93[url=openui_mount][/url][-]"},
    };
    for (const auto& c : cases) {
        PlayerTaskData task = Task(9, c.track);
        task.Type = c.type;
        EXPECT_EQ(Game(c.funType, &task), c.want) << c.funType << " " << c.track;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Finished: the hand-in line, whatever the track; a bad skill field fails, logged.
    const PlayerTaskData done = Task(9, "", 1);
    // An empty track is harmless once the task is finished, and the single error counted below
    // belongs to goal 14 alone.
    EXPECT_EQ(Game(143, &done), "missiondata.misfinish[-][url=AutoMis_9][/url]");
    const PlayerTaskData badSkill = Task(9, "0,0,x,0,0,5");
    EXPECT_EQ(Game(14, &badSkill), "");
    EXPECT_EQ(errors.size(), 1u);
}

// Each growth goal's text is its own handler, which a downloaded fix can replace: goal 143's
// slot answers for goal 143 and leaves goal 144 to its own; goals 153 to 156 share one.
TEST_F(GoalText, AGrowthGoalsHandlerIsReplacedThroughItsOwnSlot) {
    // The template arguments repeat the handler's signature, return type first, and the unused
    // first parameter of Invoke takes the place of an instance.
    struct Fixed final : hotfix::TypedReplacement<std::string, const T_base_game_task*, const PlayerTaskData*> {
        // A goal's text is the class-wide text its handler leaves.
        std::string Invoke(void*, const T_base_game_task* const&, const PlayerTaskData* const&) const override {
            MissionTaskDes::desc = "patched";
            return MissionTaskDes::desc;
        }
    };
    // Each entry holds a slot, a goal that must change and one that must not. Goal 155 is reached
    // through the slot shared by 153 to 156, and 158 lies just outside that range.
    for (const auto& [slotName, patched, other] :
         {std::tuple<const char*, int32_t, int32_t>{"__MissionTaskDes__HandleFunType_143_Object_Object_String__Delegate", 143, 144},
          {"__MissionTaskDes__HandleFunType_153_to_156_Object_Object_String__Delegate", 155, 158}}) {
        SCOPED_TRACE(slotName);
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(slotName);
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->Publish(new Fixed));
        PlayerTaskData task = Task(9, "3,5,2");
        task.Type = 2;
        EXPECT_EQ(Game(patched, &task), "patched");
        EXPECT_NE(Game(other, &task), "patched");
        // The slot is global, so the replacement would otherwise stay for later tests. Clearing it
        // must also bring the built-in handler back, which the next check proves.
        slot->Clear();
        EXPECT_NE(Game(patched, &task), "patched");
    }
}

}  // namespace
