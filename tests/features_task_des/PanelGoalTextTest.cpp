// The task panel's goal texts from a task's row and track: each goal kind's line in the
// panel's colours, segments kept last or appended, the hand-in line of a task ready to
// submit, the empty text (logged) for what cannot be described, and the mission data's
// registration of every describer.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/GameTexts.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "engine/Log.h"
#include "features/task/DailyTaskDes.h"
#include "features/task/MissionData.h"
#include "features/task/MissionTaskDes.h"
#include "features/task/PanelTaskDes.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/FillSlot.h"

namespace {

// Neither tag is closed in the expected texts: a goal opens with the first, and the second takes
// over where a monster, item or NPC name begins.
const std::string G = "[6a4824]", N = "[229c9b]";

// The task id is 9 while the rows below use 500 or 700, so an id in a link or a log line shows
// that it was taken from the row.
PlayerTaskData Task(std::string track, int32_t submit = 0, int32_t type = 1) {
    PlayerTaskData t;
    t.TaskID = 9;
    t.Type = type;
    t.CurrentTrack = std::move(track);
    t.SubmitState = submit;
    return t;
}

class PanelGoalText : public ::testing::Test {
protected:
    void SetUp() override {
        // The registries are static and shared by all tests, and one test removes entries, so each
        // test registers the full set again. Registering twice does no harm, because a goal type's
        // chain is replaced and not extended.
        PanelTaskDes::InitGameTaskFun();
        MissionTaskDes::InitGameTaskFun();
        DailyTaskDes::InitGameTaskFun();
        // Texts are "group.key", but for the formats the cases fill.
        common::GameTexts::SetLanguage([this](std::string_view g, std::string_view k) {
            // The formats are looked up at the time of the call, so a test can change one after
            // SetUp. Only keys of the group missiondata are looked up; the same key in another
            // group still reads as "group.key".
            const auto it = formats.find(std::string(k));
            if (g == "missiondata" && it != formats.end()) return it->second;
            return std::string(g) + "." + std::string(k);
        });
        // Only item 2001 has a stock, 7. That tells a count taken from the bag (7/9) from one read
        // off the track (3/9) and from a plain default of 0.
        MissionLinks::ItemNum = [](int32_t item) { return item == 2001 ? 7 : 0; };
        MissionLinks::RoleSkexp = [] { return 250; };
        MissionLinks::RoleCareer = [] { return 2; };
        sink_ = engine::AddLogSink([this](engine::LogLevel l, std::string_view m, std::string_view) {
            // Only errors are kept, so lower levels cannot upset the counts the tests compare. The
            // text is copied, since the view need not outlive the call.
            if (l == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        // The sink and the hooks capture this object and have to go before it does.
        engine::RemoveLogSink(sink_);
        common::GameTexts::SetLanguage(nullptr);
        MissionLinks::ItemNum = nullptr;
        MissionLinks::RoleSkexp = nullptr;
        MissionLinks::RoleCareer = nullptr;
    }
    // Builds the row afresh for each call, so no case depends on another. The target NPC is always
    // 31, which is where NpcName.31 in the expected texts comes from, while the finish NPC stays 0
    // unless a case sets it.
    static std::string Panel(int32_t funType, const PlayerTaskData* task, int32_t finishNpc = 0) {
        T_base_game_task row;
        row.GAME_TASK_ID = 500;
        row.FUN_TYPE = funType;
        row.FINISH_NPC_ID = finishNpc;
        row.TARGET_NPC_ID = 31;
        row.NAME = "name_500";
        return PanelTaskDes::HandleGameTaskFunDes(funType, &row, task);
    }
    // The placeholders are numbered by argument and not by place in the text. For kind 14 the goal
    // is argument 1 and the progress argument 2, so "{0} {2}/{1}" turns goal 8 and progress 3 into
    // 3/8.
    std::map<std::string, std::string> formats = {
        {"funtype_143", "{0}:{1}/{2}({3})"}, {"funtype_147", "{0}-{1}-{2}"}, {"funtype_14", "{0} {2}/{1}"},
        {"funtype_84", "等级{0}"},           {"funtype_170", "{0}@{1}"},     {"funtype_169", "{0}|{1}"},
    };
    std::vector<std::string> errors;
    int sink_ = 0;
};

// Fields are counted after the empty ones are gone: "5,,7;;" becomes 5 and 7 and reads 7/5,
// progress before goal. In kind 40 the segment "0,1103,3,1" gives monster 1103, goal 3 and
// progress 1, so (1/3); kind 110 has one more field between the two.
TEST_F(PanelGoalText, GoalLinesByKind) {
    const struct {
        int32_t funType;
        // An absent progress field is handled by kind. Kind 14 with six fields shows 0/5, and a
        // seventh field of 3 gives 3/8. Kind 12 also falls back to 0, although the bag holds 7 of
        // the item, while kind 120 without its sixth field asks the bag and shows 7/9.
        const char* track;
        // The type matters to kind 84 alone in this list: type 1 gets the extra taskpanel text
        // behind the level, type 2 does not.
        int32_t type;
        // The whole text is compared, tags and line breaks included. In kind 14 the first segment
        // has a newline inside its link and the last one has none.
        std::string want;
    } cases[] = {
        // Empty fields and segments drop out before numbering.
        {38, "5,,7;;", 1, G + "missiondata.DefeatEnemy(7/5)"},
        {38, "", 1, ""},
        // Last kept: only the second segment's text stays.
        {110, "0,1102,10,0,4;0,1103,3,0,1", 1, G + "missiondata.jibai" + N + "MonsterName.1103(1/3)"},
        {40, "0,1102,10,4;0,1103,3,1", 1, G + "task.jibai" + N + "MonsterName.1103(1/3)"},
        {17, "0,3,0,1;0,4,0,2", 1, G + "MissionName.name_500(2/4)"},
        {143, "1,5,2;2,6,3", 1, G + "misequipment.pos_2:6/3(6)"},
        {147, "1,2;3,4", 1, G + "3-4-3"},
        // Appended: both, each opened by the goal colour.
        {18, "0,1102,10,4;0,1103,3,1", 1,
         G + "task.jibai" + N + "MonsterName.1102(4/10)" + G + "task.jibai" + N + "MonsterName.1103(1/3)"},
        {169, "1,2;3,4", 1, G + "2|1" + G + "4|3"},
        {14, "0,101,102,103,104,5;0,201,202,203,204,8,3", 1,
         G + "skillname.102 0/5[url=openui_skill_0]\n[/url]" + G + "skillname.202 3/8[url=openui_skill_0][/url]"},
        {120, "0,0,2001,9,0,3", 1, G + "task.shouji" + N + "ItemName.2001(3/9)"},
        {120, "0,0,2001,9,0", 1, G + "task.shouji" + N + "ItemName.2001(7/9)"},
        {12, "0,2001,5", 1, G + "task.shouji" + N + "ItemName.2001(0/5)"},
        {12, "0,2001,5,2;;", 1, G + "task.shouji" + N + "ItemName.2001(2/5)"},
        {170, "1,2;4,0,6", 1, G + "mapname.mapid_4@6"},
        {130, "0,400", 1, G + "提交:阅历(250/400)"},
        {11, "1102,10,4;,,", 1, "任务信息出错"},
        {84, "30", 1, G + "等级30taskpanel.mismaxlv_30"},
        {84, "30", 2, G + "等级30"},
        // Goals that read no track.
        {10, "x", 1, G + "missiondata.duihua" + N + "NpcName.31"},
        {22, "", 1, G + "task.duihuaNpcName.0"},
        {39, "", 1, G + "学会40级状态技能[00ff00]暴伤[-]"},
        {151, "", 1, G + "missiondata.funtype_151"},
    };
    for (const auto& c : cases) {
        const PlayerTaskData task = Task(c.track, 0, c.type);
        EXPECT_EQ(Panel(c.funType, &task), c.want) << c.funType << " " << c.track;
    }
    // An empty track and the fixed text of kind 11 are ordinary results and may not log anything.
    // The front() is evaluated only when the check fails, which means there is an element to read.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// With finish NPC 0 the line is the plain done text; with 44 it tells the player to talk to that
// NPC. What differs between kinds is when this is decided: 143, 11 and 81 accept a track that is
// empty or too short, while 18 reads its fields first and therefore fails on "0,1102".
TEST_F(PanelGoalText, ReadyToSubmitNamesTheFinishNpcOrSaysDone) {
    const struct {
        int32_t funType;
        const char* track;
        int32_t finishNpc;
        std::string want;
    } cases[] = {
        {18, "0,1102,10,10", 0, "missiondata.padmisfinish"},
        {18, "0,1102,10,10", 44, G + "task.duihua" + N + "NpcName.44"},
        // Kinds that leave a finished task to the check read no field of it.
        {143, "", 0, "missiondata.padmisfinish"},
        {11, "0", 0, "missiondata.padmisfinish"},
        {81, "", 44, G + "task.duihua" + N + "NpcName.44"},
        // A kind that builds its text first still fails on a short track.
        {18, "0,1102", 0, ""},
    };
    for (const auto& c : cases) {
        // Submit state 1 marks the task as ready, which is what the check at the end of a chain
        // looks for.
        const PlayerTaskData task = Task(c.track, 1);
        EXPECT_EQ(Panel(c.funType, &task, c.finishNpc), c.want) << c.funType << " " << c.track;
    }
    // Only the last case may log. This has to stop the test on a mismatch, because the next line
    // reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("funType -> 18 gameTaskID -> 500 CurrentTrack -> 0,1102"), std::string::npos) << errors[0];
}

TEST_F(PanelGoalText, WhatCannotBeDescribedIsEmptyAndLogged) {
    // Each task fails at another point: 91 has no chain in the panel, the "x" stands in the third
    // field, where kind 14 reads its skill id, and "3" names a realm without a row.
    const PlayerTaskData tower = Task("77"), badSkill = Task("0,0,x,0,0,5"), realm = Task("3");
    EXPECT_EQ(Panel(91, &tower), "") << "the track's kinds 91 to 95 are not the panel's";
    EXPECT_EQ(Panel(38, nullptr), "");
    EXPECT_EQ(Panel(19, &tower), "") << "no tower row";
    EXPECT_EQ(Panel(14, &badSkill), "");
    EXPECT_EQ(Panel(160, &realm), "") << "no realm row";
    // Five calls give five lines, one each and in call order, so index 0 belongs to kind 91 and
    // index 1 to the null task. An unregistered kind has a message of its own; the null task is
    // logged with "null" in place of its track.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "任务描述处理 funtype 91 没有注册");
    EXPECT_NE(errors[1].find("CurrentTrack -> null"), std::string::npos) << errors[1];
    // A later description starts afresh.
    const PlayerTaskData good = Task("5,7");
    EXPECT_EQ(Panel(38, &good), G + "missiondata.DefeatEnemy(7/5)");
}

TEST_F(PanelGoalText, AFormatNamingAMissingArgumentFailsTheTrackLine) {
    // Kind 143 supplies arguments 0 to 3, so {4} has nothing to take. The track "3,5,2" is
    // complete, which leaves the format as the only reason to fail.
    formats["funtype_143"] = "{0} {4}";
    const PlayerTaskData task = Task("3,5,2");
    T_base_game_task row;
    row.GAME_TASK_ID = 500;
    // The row has no goal type set; the chain is chosen by the number passed in. The two
    // describers are called one after the other, and each logs a line of its own.
    EXPECT_EQ(MissionTaskDes::HandleGameTaskFunDes(143, &row, &task), "");
    EXPECT_EQ(Panel(143, &task), "");
    ASSERT_EQ(errors.size(), 2u);
    // The failure line is the game's own, with nothing behind the track.
    EXPECT_EQ(errors[0], "MissionTaskDes-> HandleGameTaskFunDes 错误 funType -> 143 gameTaskID -> 500 CurrentTrack -> 3,5,2");
}

// The row names no finish NPC, so the text keeps its link and ends the name key with nothing
// behind the dot, where an error might be expected. The 700 in the link is the row's id, not the
// task's 9.
TEST_F(PanelGoalText, ADailyHandInWithoutFinishNpcsTalksToNoOne) {
    T_base_daily_task row;
    row.DAILY_TASK_ID = 700;
    row.TYPE = 3;
    row.FUN_TYPE = 60;
    const PlayerTaskData done = Task("1102,10,0,10", 1);
    EXPECT_EQ(DailyTaskDes::HandleGameTaskFunDes(60, &row, &done), "[e0efff]task.duihua[url=AutoMis_700_1]NpcName.[/url][-]");
}

TEST_F(PanelGoalText, TheMissionDataRegistersEveryDescriber) {
    // SetUp has already registered everything, so one entry is taken out of each registry first.
    // Otherwise the counts below would be right even if the constructor registered nothing.
    MissionTaskDes::RemoveGameTaskFun(18);
    DailyTaskDes::RemoveGameTaskFun(60);
    PanelTaskDes::RemoveGameTaskFun(18);
    // A separate object is built here and not the shared instance, because registration happens in
    // the constructor.
    const MissionData fresh;
    EXPECT_EQ(MissionTaskDes::GameTaskFunDesHandle().count(18), 1u);
    EXPECT_EQ(DailyTaskDes::GameTaskFunDesHandle().count(60), 1u);
    EXPECT_EQ(PanelTaskDes::GameTaskFunDesHandle().count(18), 1u);
    // The totals are exact, so adding or dropping a goal type in a describer means changing the
    // number here or in the next check.
    EXPECT_EQ(PanelTaskDes::GameTaskFunDesHandle().size(), 48u);
    EXPECT_EQ(MissionTaskDes::GameTaskFunDesHandle().size(), 53u);
    // A repeat replaces the chains: one chain per goal type, the submit check last.
    EXPECT_EQ(PanelTaskDes::GameTaskFunDesHandle().at(38).size(), 3u);
}

}  // namespace

// Each describer's goal text and registry answer to their own slots, so a fix reaches the main
// screen's track, the task panel and the daily list alike.
TEST(GoalTextSlots, EachDescribersOperationsAnswerToTheirOwnSlots) {
    // Default rows are enough, since the handlers filled in below answer from the number alone and
    // read neither row nor task.
    T_base_game_task game;
    T_base_daily_task daily;
    PlayerTaskData task;
    using Text = std::string(void*, int32_t, const T_base_game_task*, const PlayerTaskData*);
    using DailyText = std::string(void*, int32_t, const T_base_daily_task*, const PlayerTaskData*);
    // Filling and calling are kept as functions so that each slot is filled just before its own
    // describer runs, and a text wired to another describer's slot would show up as a wrong
    // result.
    struct Case {
        const char* slot;
        std::function<bool()> fill;
        std::function<std::string()> run;
    };
    const Case cases[] = {
        {"__MissionTaskDes__HandleGameTaskFunDes_Int32_T_base_game_task_PlayerTaskData_String__Delegate",
         [] { return hotfix::FillSlot<Text>("__MissionTaskDes__HandleGameTaskFunDes_Int32_T_base_game_task_PlayerTaskData_String__Delegate",
                                            [](void*, int32_t f, const T_base_game_task*, const PlayerTaskData*) { return "fixed " + std::to_string(f); }); },
         [&] { return MissionTaskDes::HandleGameTaskFunDes(7, &game, &task); }},
        {"__PanelTaskDes__HandleGameTaskFunDes_Int32_T_base_game_task_PlayerTaskData_String__Delegate",
         [] { return hotfix::FillSlot<Text>("__PanelTaskDes__HandleGameTaskFunDes_Int32_T_base_game_task_PlayerTaskData_String__Delegate",
                                            [](void*, int32_t f, const T_base_game_task*, const PlayerTaskData*) { return "fixed " + std::to_string(f); }); },
         [&] { return PanelTaskDes::HandleGameTaskFunDes(7, &game, &task); }},
        {"__DailyTaskDes__HandleGameTaskFunDes_Int32_T_base_daily_task_PlayerTaskData_String__Delegate",
         [] { return hotfix::FillSlot<DailyText>("__DailyTaskDes__HandleGameTaskFunDes_Int32_T_base_daily_task_PlayerTaskData_String__Delegate",
                                                 [](void*, int32_t f, const T_base_daily_task*, const PlayerTaskData*) { return "fixed " + std::to_string(f); }); },
         [&] { return DailyTaskDes::HandleGameTaskFunDes(7, &daily, &task); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(c.fill());
        const std::string got = c.run();
        // Cleared before the comparison and after the text is saved, so the handler is gone by the
        // time the next case runs. The 7 in the expected text shows that the argument reaches the
        // handler unchanged.
        hotfix::ClearSlot(c.slot);
        EXPECT_EQ(got, "fixed 7");
    }
    // The registry: a chain added through the describer's own slot is what the fix sees.
    std::vector<int32_t> added, removed;
    // While this slot is filled, the additions made by InitGameTaskFun go to the recorder, which
    // notes the goal type and drops the chain.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, int32_t, std::vector<MissionTaskDes::MissionTaskFunHandle>)>(
        "__MissionTaskDes__AddGameTaskFun_Int32_List_Void__Delegate",
        [&added](void*, int32_t f, std::vector<MissionTaskDes::MissionTaskFunHandle>) { added.push_back(f); })));
    ASSERT_TRUE((hotfix::FillSlot<void(void*, int32_t)>("__MissionTaskDes__RemoveGameTaskFun_Int32_Void__Delegate",
                                                        [&removed](void*, int32_t f) { removed.push_back(f); })));
    MissionTaskDes::InitGameTaskFun();
    MissionTaskDes::RemoveGameTaskFun(18);
    // Both handlers refer to the local vectors, so the slots have to be emptied before this
    // function returns.
    hotfix::ClearSlot("__MissionTaskDes__AddGameTaskFun_Int32_List_Void__Delegate");
    hotfix::ClearSlot("__MissionTaskDes__RemoveGameTaskFun_Int32_Void__Delegate");
    EXPECT_FALSE(added.empty()) << "the built-in goal types are registered through the describer's own slot";
    // Exactly one removal, the one made by hand: InitGameTaskFun replaces chains without passing
    // through the removal slot.
    EXPECT_EQ(removed, std::vector<int32_t>{18});
    // Runs again with the slots empty, so the real registry is filled for whichever test comes
    // next.
    MissionTaskDes::InitGameTaskFun();
}
