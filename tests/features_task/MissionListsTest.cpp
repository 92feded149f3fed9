// The task lists from the server's task messages: the full list, the track and what it hands
// the auto-play, teasers, deletions and the task an NPC offers or takes back.
#include <gtest/gtest.h>

#include "features_task/TaskFixture.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/task.pb.h"

namespace {

using tasktest::TaskFixture;

// The returned record still belongs to the list, so a caller may chain a further setter on it but
// must not delete it. A player task id of 0 means none was given and gives id + 1000: task 90010
// becomes 91010. Tests that later send a track pass the id themselves, because tracks are matched
// by it.
Com::Message::PlayerTaskMsg* Add(google::protobuf::RepeatedPtrField<Com::Message::PlayerTaskMsg>* list, int32_t id,
                                 int32_t type, const char* track = "", int32_t playerTaskId = 0) {
    Com::Message::PlayerTaskMsg* t = list->Add();
    t->set_taskid(id);
    t->set_playertaskid(playerTaskId ? playerTaskId : id + 1000);
    t->set_type(type);
    t->set_currenttrack(track);
    return t;
}

Com::Message::S_SYN_PLAYER_TASK_TRACK Track(int32_t playerTaskId, int32_t type, int32_t submit, const char* track) {
    Com::Message::S_SYN_PLAYER_TASK_TRACK m;
    m.set_playertaskid(playerTaskId);
    m.set_type(type);
    m.set_submitstate(submit);
    m.set_currenttrack(track);
    return m;
}

class MissionLists : public TaskFixture {};

TEST_F(MissionLists, TheFullListAnnouncesTheMainTaskOnceOrTwiceByTheGatedTask) {
    // Only 95020 and 95015 have rows, which is what makes 77777 in the daily list a task without
    // one.
    DailyTasks("95020,d,8,61,,,,,0,0\n95015,hunt,15,60,,,,,0,0\n");
    struct Case {
        int32_t gameTaskId;
        int checkLevelPosts;
    } cases[] = {{0, 1}, {5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameTaskId);
        // Drops the data object, so the second case does not count the records of the first. The
        // stored rows stay in use for both cases.
        PadDataManager::DisposAll();
        // The hunt task is put in place before the list arrives, and the list holds no 95015, so
        // its survival shows that an absent hunt clears nothing.
        Data().mTanBaoTask = PlayerTaskData(std::string(), 1, 0, 0, 95015, 3, 0, 0, false, 0);
        ui.Clear();
        Com::Message::S_GET_PLAYER_TASK_LIST list;
        Add(list.mutable_playertasklist(), 90010, 1, "1,1102,10,5");
        // Ordinary records are not merged by task id: 90010 and two of 90011 make the 3 expected
        // below. Type 8 records go to a collection of their own keyed by task id, so the two of
        // 401 leave one, the second with track "b".
        Add(list.mutable_playertasklist(), 90011, 2);
        Add(list.mutable_playertasklist(), 90011, 2);
        Add(list.mutable_playertasklist(), 401, 8, "a", 1);
        Add(list.mutable_playertasklist(), 401, 8, "b", 2);
        Add(list.mutable_dailytasklist(), 95020, 3, "5,1,0");
        Add(list.mutable_dailytasklist(), 77777, 3);
        list.set_gametaskid(c.gameTaskId);
        Data().GetPlayerTaskResult(list);
        EXPECT_EQ(ui.Count(39134), c.checkLevelPosts);
        EXPECT_EQ(Data().mPlayerTask.size(), 3u) << "a second record of one task is kept";
        ASSERT_EQ(Data().mTujianTask.size(), 1u);
        EXPECT_EQ(Data().mTujianTask.Find(401)->CurrentTrack, "b") << "the later collection record";
        EXPECT_EQ(Data().mDailyTask.size(), 1u) << "a daily task without a row is skipped";
        ASSERT_TRUE(Data().mTanBaoTask) << "no hunt in the list keeps the earlier one";
        // Compares addresses, so the lookup has to return the stored hunt record itself and not an
        // equal copy.
        EXPECT_EQ(Data().GetMisMsgByID(95015, true), &*Data().mTanBaoTask);
        EXPECT_EQ(Data().GetMainTask()->TaskID, 90010);
    }
}

// The last field of a segment is the kill count handed on: "5,1,7" gives 7, and "1,1,3;1,1,4"
// gives 3 and then 4. The six fields of "1,1,6001,0,0,3" give a gather of item 6001, three times.
// The leave timer starts in the one case that is daily, ready to submit and off the big map.
TEST_F(MissionLists, TracksFeedTheAutoPlayByFieldCountAndStartTheLeaveTimerOffTheBigMap) {
    struct Case {
        const char* what;
        int32_t type;
        int32_t submit;
        const char* track;
        bool bigMap;
        std::vector<int32_t> kills;
        std::vector<std::pair<int32_t, int32_t>> collects;
        int quitMaps;
        uint32_t flags;
    } cases[] = {
        {"daily, three fields", 3, 0, "5,1,7", false, {7}, {}, 0, 8},
        {"daily, four fields complete", 3, 1, "1,2,3,9", false, {9}, {}, 1, 8},
        {"daily, four fields on the big map", 3, 1, "1,2,3,9", true, {9}, {}, 0, 8},
        {"game task, two segments", 1, 0, "1,1,3;1,1,4", false, {3, 4}, {}, 0, 1},
        {"game task, a gather", 1, 0, "1,1,6001,0,0,3", false, {}, {{6001, 3}}, 0, 1},
        {"two fields feed nothing", 1, 0, "1,2", false, {}, {}, 0, 1},
        {"a track of nobody's task", 2, 1, "1,2,3,4", false, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadDataManager::DisposAll();
        Com::Message::S_GET_PLAYER_TASK_LIST list;
        Add(list.mutable_playertasklist(), 90010, 1, "", 7);
        // The row must be stored before the list is read, since a daily task without a row is
        // skipped and its track would then find no record.
        DailyTasks("95020,d,8,60,,,,,0,0\n");
        Add(list.mutable_dailytasklist(), 95020, 3, "", 8);
        Data().GetPlayerTaskResult(list);
        // Reading the list may already post or hand on something, so the recorders are emptied
        // here and hold only what the track causes.
        kills.clear(), collects.clear(), ui.Clear(), quitMaps = 0;
        bigMap = c.bigMap;
        // 7 and 8 are the player task ids given to the two records above; 99 belongs to neither,
        // so that track finds no task and its flags are 0.
        const int32_t id = c.type == 3 ? 8 : c.type == 1 ? 7 : 99;
        Data().GetSynPlayerTaskTrack(Track(id, c.type, c.submit, c.track));
        EXPECT_EQ(kills, c.kills);
        EXPECT_EQ(collects, c.collects);
        ASSERT_EQ(ui.flags.size(), 1u);
        EXPECT_EQ(ui.flags[0], c.flags);
        EXPECT_EQ(ui.Count(39268), 1);
        // The clock stands at 1990 ms here and at 2010 ms after the next step, one on each side of
        // the 2000 ms limit.
        Millis(1990);
        EXPECT_EQ(quitMaps, 0) << "not before 2000 ms";
        Millis(20);
        EXPECT_EQ(quitMaps, c.quitMaps);
        // Drops timers this case left behind, so that none of them can run during the next case.
        Tavik::Util::FrameTimerHeap::Reset();
    }
}

TEST_F(MissionLists, ACollectionTrackUpdatesItsRecordOrPostsNothing) {
    Com::Message::S_GET_PLAYER_TASK_LIST list;
    Add(list.mutable_playertasklist(), 401, 8, "", 5);
    Data().GetPlayerTaskResult(list);
    ui.Clear();
    // No record has player task id 6, so nothing may be posted. Id 5 in the next call does match,
    // and the record is then read back under its task id, 401.
    Data().GetSynPlayerTaskTrack(Track(6, 8, 1, "x"));
    EXPECT_TRUE(ui.ids.empty());
    Data().GetSynPlayerTaskTrack(Track(5, 8, 1, "x"));
    EXPECT_EQ(ui.ids, std::vector<uint16_t>{39206});
    EXPECT_EQ(Data().mTujianTask.Find(401)->SubmitState, 1);
}

TEST_F(MissionLists, TeasersFollowTheLevelWindowAndAreListedOnce) {
    config_tables_test::Store<T_base_false_task>("FalseTaskContainer",
                                                 "ID,NAME,SHOW,DISAPPEAR,TYPE\n700,a,30,40,2\n701,b,1,-1,2\n");
    // The steps share one data object, so each depends on the list left by the one before. Both
    // ends of the window 30 to 40 count as inside. The partial message goes out only when the list
    // changes: at 30 the teaser enters, at 40 it is already there, at 41 it leaves. Row 701, with
    // -1 as its end, is listed at none of these levels.
    struct Step {
        int32_t level;
        size_t listed;
        int partialPosts;
    } steps[] = {{29, 0, 0}, {30, 1, 1}, {40, 1, 0}, {41, 0, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        level = s.level;
        ui.Clear();
        Data().GetUnopenedTask(s.level, true);
        EXPECT_EQ(Data().mUnopenedTask.size(), s.listed);
        EXPECT_EQ(ui.Count(39137), s.partialPosts);
        if (s.listed) {
            const PlayerTaskData& t = Data().mUnopenedTask.front();
            EXPECT_TRUE(t.isUnopened);
            EXPECT_EQ(t.TaskID, 700);
            EXPECT_TRUE(t.CurrentTrack.empty());
        }
    }
}

TEST_F(MissionLists, RecordsKeepTheirAddressWhileOthersComeAndGo) {
    Com::Message::S_ACCEPT_TASK accept;
    Add(accept.mutable_playertask(), 10, 1);
    Data().GetAcceptTask(accept);
    // The pointer is kept across 50 additions and one deletion and compared at the end. A
    // container that moves its elements when it grows would break callers that hold a record this
    // way.
    const PlayerTaskData* held = Data().GetMisMsgByID(10, false);
    for (int i = 0; i < 50; ++i) {
        Com::Message::S_ACCEPT_TASK more;
        Add(more.mutable_playertask(), 100 + i, 2);
        Data().GetAcceptTask(more);
    }
    Com::Message::S_DELETE_TASK del;
    // Task 120 comes from the middle of the run 100 to 149, so records on both sides of it must
    // stay put; 51 records less one leaves 50.
    del.set_taskid(120);
    Data().OnDeleteMis(del);
    EXPECT_EQ(Data().GetMisMsgByID(10, false), held);
    EXPECT_EQ(Data().GetMisMsgByID(120, false), nullptr);
    EXPECT_EQ(Data().mPlayerTask.size(), 50u);
}

// A record not ready to submit belongs to its target NPC, a ready one to its finish NPC, or to the
// target NPC if the finish is 0. Task 1 is unfinished, so its finish NPC 7 does not count, and of
// tasks 2 and 3 the later one is returned. Daily 95021 is ready and belongs to NPC 5, which leaves
// 95020 for NPC 7.
TEST_F(MissionLists, TheTaskAnNpcOffersOrTakesBack) {
    GameTasks("1,,1,10,,7,0,,0,m\n2,,2,10,,0,7,,0,b\n3,,2,10,,0,7,,0,b2\n");
    DailyTasks("95020,d,8,60,,,0,7,0,0\n95021,d2,8,60,,,5,7,0,0\n");
    Com::Message::S_GET_PLAYER_TASK_LIST list;
    Add(list.mutable_playertasklist(), 1, 1)->set_submitstate(0);
    Add(list.mutable_playertasklist(), 2, 2)->set_submitstate(0);
    Add(list.mutable_playertasklist(), 3, 2)->set_submitstate(1);
    Add(list.mutable_dailytasklist(), 95021, 3)->set_submitstate(1);
    Add(list.mutable_dailytasklist(), 95020, 3)->set_submitstate(0);
    Data().GetPlayerTaskResult(list);
    const T_base_game_task* game = nullptr;
    const T_base_daily_task* daily = nullptr;
    int32_t sub = -1, dsub = -1;
    Data().first_mis_npc(7, game, daily, sub, dsub);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GAME_TASK_ID, 3) << "the last target-NPC record wins; the unfinished main task does not";
    EXPECT_EQ(sub, 1);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->DAILY_TASK_ID, 95020) << "a finish list with 0 belongs to the target NPC";
    EXPECT_EQ(dsub, 0);
    // The same variables are passed again, still holding the rows found for NPC 7, so the null
    // expected next shows that the call clears a result it cannot fill.
    Data().first_mis_npc(5, game, daily, sub, dsub);
    EXPECT_EQ(game, nullptr);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->DAILY_TASK_ID, 95021);
}

TEST_F(MissionLists, TheRegistryRemakesTheDataForTheNextRole) {
    Com::Message::S_ACCEPT_TASK accept;
    Add(accept.mutable_playertask(), 10, 1);
    Data().GetAcceptTask(accept);
    EXPECT_EQ(Data().SpecialDailyTaskID, 59999);
    // Data() is called afresh after this and no reference is carried over, because the object used
    // above is gone.
    PadDataManager::DisposAll();
    EXPECT_TRUE(Data().mPlayerTask.empty()) << "a new role sees none of the last one's tasks";
}

}  // namespace
