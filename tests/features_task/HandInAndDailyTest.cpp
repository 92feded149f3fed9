// Handing in game and daily tasks: the change flags of the track rebuild, the follow-up, the
// collection road; the next daily offer by the day's limits, the automatic hand-in, accepting
// daily, treasure-hunt and elf-predict tasks, the daily reset and the entrust offers.
#include <gtest/gtest.h>

#include "features_task/TaskFixture.h"
#include "common/GameEvents.h"
#include "engine/Log.h"
#include "features/task/EntrustTaskHandlers.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/daily_task.pb.h"
#include "protocol/proto/entrust_task.pb.h"
#include "protocol/proto/task.pb.h"

namespace {

using tasktest::TaskFixture;

// Puts a task into the player's lists the way the server does, through an accept message, so the
// type decides which list it enters. The same number serves as task id and player task id.
void Hold(int32_t id, int32_t type) {
    Com::Message::S_ACCEPT_TASK a;
    auto* t = a.add_playertask();
    t->set_taskid(id), t->set_type(type), t->set_playertaskid(id);
    MissionData::Instance().GetAcceptTask(a);
}

// Builds an offer as the server sends it. The default type 3 matters in the reset test, where only
// offers of type 3 are dropped.
Com::Message::PlayerAcceptTaskMsg Offer(int32_t id, int32_t type = 3) {
    Com::Message::PlayerAcceptTaskMsg m;
    m.set_taskid(id), m.set_type(type);
    return m;
}

class HandIn : public TaskFixture {};

// The flags add up by list: 1 for main, 2 for branch, 4 for transfer and 8 for daily, on top of a
// 16 that is present in every case. A main task with a daily follow-up thus gives 16 + 1 + 8 = 25,
// and with nothing held and no follow-up only 16 remains.
TEST_F(HandIn, TheChangeFlagsNameTheListsAHandInChanged) {
    struct Case {
        const char* what;
        int32_t heldType;  // 0: nothing held
        int32_t submitType;
        int32_t followType;  // 0: none
        uint32_t flags;
        std::vector<int32_t> followUps;
    } cases[] = {
        {"main with a main follow-up", 1, 1, 1, 17, {20}},
        {"branch with a branch follow-up", 2, 2, 2, 18, {20}},
        {"transfer without follow-up", 6, 6, 0, 20, {}},
        {"main with a daily follow-up", 1, 1, 3, 25, {}},
        {"nothing held, no follow-up", 0, 1, 0, 16, {}},
        {"a follow-up of another kind is not kept", 1, 1, 5, 17, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the follow-up 20 of one case would still be held in the next.
        PadDataManager::DisposAll();
        if (c.heldType) Hold(10, c.heldType);
        ui.Clear(), followUps.clear();
        Com::Message::S_SUBMIT_TASK m;
        m.set_submittaskid(10), m.set_submittasktype(c.submitType);
        // Calling mutable_playertask is what makes the message carry a follow-up, so it must not
        // be touched when the case has none.
        if (c.followType) {
            m.mutable_playertask()->set_taskid(20);
            m.mutable_playertask()->set_type(c.followType);
        }
        Data().GetSubmitTask(m);
        // One hand-in rebuilds the track once, however many lists it changed.
        ASSERT_EQ(ui.flags.size(), 1u);
        EXPECT_EQ(ui.flags[0], c.flags);
        // Main and branch follow-ups are started at once; a daily one only sets its flag, and type
        // 5 leaves no mark at all.
        EXPECT_EQ(followUps, c.followUps);
        EXPECT_EQ(Data().GetMisMsgByID(10, false), nullptr);
        EXPECT_EQ(ui.ids.front(), 39008) << "the NPC dialog closes first";
        EXPECT_EQ(ui.ids.back(), 39974) << "the completion effect last";
    }
}

TEST_F(HandIn, AFollowUpOfTheSameIdStaysWhileTheHandedInRecordLeaves) {
    Hold(10, 1);
    Com::Message::S_SUBMIT_TASK m;
    m.set_submittaskid(10), m.set_submittasktype(1);
    m.mutable_playertask()->set_taskid(10);
    m.mutable_playertask()->set_type(1);
    // The held record has no track text, so "next" tells the new record from the old one although
    // both have id 10.
    m.mutable_playertask()->set_currenttrack("next");
    Data().GetSubmitTask(m);
    // The follow-up is appended before the handed-in record is removed, so for a moment two
    // records share the id. Removal must take the first and stop there; taking both would leave
    // the list empty.
    ASSERT_EQ(Data().mPlayerTask.size(), 1u);
    EXPECT_EQ(Data().mPlayerTask.front().CurrentTrack, "next");
}

TEST_F(HandIn, AFollowUpWhoseOwnRecordIsTheOneRemovedStillStarts) {
    // Nothing of id 10 was held: the removal takes the follow-up's freshly appended record, and
    // the follow-up must still start from what it was, not from the freed record.
    Com::Message::S_SUBMIT_TASK m;
    m.set_submittaskid(10), m.set_submittasktype(1);
    m.mutable_playertask()->set_taskid(10);
    m.mutable_playertask()->set_type(1);
    Data().GetSubmitTask(m);
    EXPECT_TRUE(Data().mPlayerTask.empty());
    EXPECT_EQ(followUps, std::vector<int32_t>{10});
    ASSERT_EQ(ui.flags.size(), 1u);
    // The main flag comes from the follow-up here, as no record of that type was held: 16 + 1 =
    // 17.
    EXPECT_EQ(ui.flags[0], 17u);
}

// A main follow-up: the mission id first, the pet's speech on the menus as they were, then the
// menus of the new task, then the accepted-task event.
struct OrderListener {
    std::vector<std::string>* seen;
    void OnPet() { seen->push_back("pet"); }
    void OnAccept(int id) { seen->push_back("accept " + std::to_string(id)); }
};

TEST_F(HandIn, AMainFollowUpLetsThePetSpeakBeforeTheMenusChange) {
    std::vector<std::string> seen;
    MissionLinks::SetCurMissionId = [&](int32_t id) { seen.push_back("id " + std::to_string(id)); };
    MissionLinks::MainTaskAccepted = [&](int32_t id) { seen.push_back("menus " + std::to_string(id)); };
    OrderListener l{&seen};
    // The listener lives on the stack. Both bindings have to be removed before the test returns,
    // and removal names the same method and object as the registration.
    GameEvents::AddGameEvent(eGameEventTypes::CheckPetSpeak, GameCallBack<>::Bind<&OrderListener::OnPet>(&l));
    GameEvents::AddGameEvent(eGameEventTypes::CheckAcceptTaskEvent, GameCallBack<int>::Bind<&OrderListener::OnAccept>(&l));
    Hold(10, 1);
    Com::Message::S_SUBMIT_TASK m;
    m.set_submittaskid(10), m.set_submittasktype(1);
    // The new id differs from the handed-in 10, so each recorded number shows that the step
    // already worked with the new task.
    m.mutable_playertask()->set_taskid(11);
    m.mutable_playertask()->set_type(1);
    Data().GetSubmitTask(m);
    GameEvents::RemoveGameEvent(eGameEventTypes::CheckPetSpeak, GameCallBack<>::Bind<&OrderListener::OnPet>(&l));
    GameEvents::RemoveGameEvent(eGameEventTypes::CheckAcceptTaskEvent, GameCallBack<int>::Bind<&OrderListener::OnAccept>(&l));
    MissionLinks::SetCurMissionId = nullptr;
    MissionLinks::MainTaskAccepted = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"id 11", "pet", "menus 11", "accept 11"}));
}

TEST_F(HandIn, TheCollectionRoadLeavesItsListAndShowsItsExperience) {
    // The quotes keep the commas of the reward field inside one CSV column. The row's type 8 is
    // what sends this hand-in down the collection path.
    GameTasks("401,,8,12,,0,0,\"1,2,3;0,32,150\",0,n\n");
    Data().mTujianTask.Set(401, PlayerTaskData());
    Com::Message::S_SUBMIT_TASK m;
    m.set_submittaskid(401), m.set_submittasktype(8);
    Data().GetSubmitTask(m);
    EXPECT_TRUE(Data().mTujianTask.empty());
    EXPECT_EQ(ui.ids, std::vector<uint16_t>{40253}) << "no track rebuild, no effect";
    // The reward is searched segment by segment for one whose second field is 32, and the third
    // field is the experience. "1,2,3" is passed over and "0,32,150" gives 150; a different second
    // field or a missing third one gives no value, not zero.
    EXPECT_EQ(MissionData::CollectionExp("1,2,3;0,32,150"), 150);
    EXPECT_EQ(MissionData::CollectionExp("0,31,150"), std::nullopt);
    EXPECT_EQ(MissionData::CollectionExp("0,32"), std::nullopt);
}

// Adds the limits and the daily rows that the offer rules read. The tests vary the day's counters
// against these fixed limits.
class Dailies : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        // The limit of 20 is the one the ring-run cases probe with 19 and 20, and the 2 bounds the
        // days of the weekly run. Camp war needs no entry here, as its ten a day is not taken from
        // these rows.
        Constants("1482,3,\n1483,3,\n1484,20,\n1485,2,\n1486,200,\n1487,5,\n");
        // The rows begin with id, name, type and goal kind. Rows 8 and 9 are both ring runs with
        // goal 61, so one can be handed in and the other offered next.
        DailyTasks("1,exp,1,60,,,,,0,0\n"
                   "8,run,8,61,9,,,,0,0\n9,run2,8,61,,,,,1,0\n"
                   "11,week,11,60,,,,,1,0\n4,camp,4,62,,,,,0,0\n"
                   "15,hunt,15,60,,,,,1,0\n"
                   "17,predict,17,72,,,,,0,0\n18,predict2,17,60,,,,,0,0\n"
                   "5,dig,5,60,,,,,0,0\n75,walk,2,75,,,,,1,0\n"
                   "90,entrust,9,60,,,,,0,0\n100,repeat,10,60,,,,,0,0\n60,kill,1,60,,,,,0,0\n");
    }
    // Reads the task id straight from the encoded request: byte 0 is the tag of the first field
    // and byte 1 its value. This holds for ids below 128, which fit in one byte, so task 9 is sent
    // as 08 09 and comes back as "9".
    std::vector<std::string> Accepts() const {
        std::vector<std::string> out;
        for (const auto& [name, bytes] : sent)
            if (name == "C_ACCEPT_DAILY_TASK") out.push_back(std::to_string(bytes.size() > 1 ? bytes[1] : 0));
        return out;
    }
};

TEST_F(Dailies, TheNextOfferIsStoredAndAcceptedByTheDaysLimits) {
    struct Case {
        const char* what;
        int32_t type;
        std::map<int32_t, int32_t> counts;
        size_t stored;
        size_t accepted;
    } cases[] = {
        {"ring run below its limit", 8, {{8, 19}}, 1, 1},
        {"ring run at its limit", 8, {{8, 20}}, 0, 0},
        {"weekly run, days used up", 11, {{11, 3}, {111, 2}}, 1, 0},
        {"weekly run with days left", 11, {{11, 3}, {111, 1}}, 1, 1},
        {"experience below its limit is only stored", 1, {{1, 2}}, 1, 0},
        {"camp war, ten a day", 4, {{4, 9}}, 1, 1},
        {"camp war done ten times", 4, {{4, 10}}, 0, 0},
        {"entrust offers always", 9, {{9, 99}}, 1, 1},
        {"another kind", 3, {}, 0, 0},
    };
    // The offer has id 9 in every case; the type passed alongside it selects the rule. Storing and
    // accepting are checked apart, because an experience task below its limit and a weekly run out
    // of days are kept on offer without being accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadDataManager::DisposAll();
        sent.clear();
        // The weekly run uses two counters: 11 for the runs and 111 for the days. With three runs
        // done, two used days leave the offer waiting, while one used day lets it be accepted.
        counters = c.counts;
        Data().CheckCanAcceptDailyTask(c.type, Offer(9));
        EXPECT_EQ(Data().mAcceptTask.size(), c.stored);
        EXPECT_EQ(Accepts().size(), c.accepted);
    }
}

TEST_F(Dailies, AMissingLimitConstantIsZero) {
    // With the limit at zero not even a first run is below it, so the offer is dropped instead of
    // being let through without a limit.
    LoadConfigManager::ResetTables();
    EXPECT_EQ(Data().GetDailyTaskCount(8), 0);
    Data().CheckCanAcceptDailyTask(8, Offer(9));
    EXPECT_TRUE(Data().mAcceptTask.empty());
}

TEST_F(Dailies, AHandedInRingRunBringsTheNextOneAndAFinishedGoalSixtyOneHandsItselfIn) {
    Com::Message::S_ACCEPT_DAILY_TASK accept;
    accept.mutable_playertask()->set_taskid(8);
    // The player task id 500 differs from the task id 8 on purpose. The track update below finds
    // the record by 500, while the hand-in request has to name 8.
    accept.mutable_playertask()->set_playertaskid(500);
    accept.mutable_playertask()->set_type(3);
    Data().GetAcceptDailyTask(accept);
    ASSERT_EQ(Data().mDailyTask.size(), 1u) << "a goal-61 task not on offer is listed";
    // The track completes the task: one hand-in request, success 1.
    Com::Message::S_SYN_PLAYER_TASK_TRACK track;
    track.set_playertaskid(500), track.set_type(3), track.set_submitstate(1), track.set_currenttrack("5,1,1");
    Data().GetSynPlayerTaskTrack(track);
    // Nobody asks for the hand-in here: the submit state in the track update is enough for a goal
    // 61 task. Exactly one request may leave, or the task would be handed in twice.
    ASSERT_EQ(SentNames(), std::vector<std::string>{"C_SUBMIT_DAILY_TASK"});
    // Decoded, this is field 1 with task id 8, then field 2 with 1 for success.
    EXPECT_EQ(sent[0].second, (tasktest::Bytes{0x08, 0x08, 0x10, 0x01}));
    // The reply offers task 9, accepted at once below the limit.
    sent.clear(), ui.Clear();
    // One of twenty runs is done, so the next offer passes the limit and is accepted without the
    // player.
    counters = {{8, 1}};
    Com::Message::S_SUBMIT_DAILY_TASK done;
    done.set_taskid(8);
    *done.mutable_taskmsg() = Offer(9);
    Data().GetSubmitDailyTask(done);
    EXPECT_TRUE(Data().mDailyTask.empty());
    EXPECT_EQ(Accepts(), std::vector<std::string>{"9"});
    // The exact order is part of the check: the NPC dialog closes first and the completion effect
    // comes last, after the views have been refreshed.
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{39008, 39136, 39272, 39268, 39974}));
}

// A claimed reward takes the task off the daily list and rebuilds the tracker's daily and offer
// rows, the end of a chain (no next offer) as well.
TEST_F(Dailies, AClaimedRewardLeavesTheTrackerWithOrWithoutANextOffer) {
    struct Case {
        const char* what;
        bool next;
        size_t offers;
    } cases[] = {
        {"the chain goes on", true, 1},
        {"the chain ends", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadDataManager::DisposAll();
        // Cleared so that the ring run is below its limit and the next offer can be stored.
        counters.clear();
        Com::Message::S_ACCEPT_DAILY_TASK accept;
        accept.mutable_playertask()->set_taskid(8);
        accept.mutable_playertask()->set_playertaskid(501);
        accept.mutable_playertask()->set_type(3);
        Data().GetAcceptDailyTask(accept);
        ASSERT_EQ(Data().mDailyTask.size(), 1u);
        ui.Clear();
        Com::Message::S_GET_DAILYTASK_REWARD claimed;
        claimed.set_taskid(8);
        // The field is left unset at the end of a chain, which is how the client can tell that no
        // offer follows.
        if (c.next) *claimed.mutable_taskmsg() = Offer(9);
        Data().GetDailyTaskReward(claimed);
        EXPECT_TRUE(Data().mDailyTask.empty());
        EXPECT_EQ(Data().mAcceptTask.size(), c.offers);
        // Both flags are expected in a single rebuild in either case; with the daily flag missing,
        // the claimed task would stay visible in the tracker.
        EXPECT_EQ(ui.flags, std::vector<uint32_t>{MissionData::FlagAcceptable | MissionData::FlagDaily});
        EXPECT_EQ(ui.Count(39268), 1) << "the task views refresh";
    }
}

// An accepted task is listed if it was on offer, and some kinds are listed even without an offer:
// entrust, repeatable entrust and predict. An ordinary goal 60 task that was never offered is
// ignored.
TEST_F(Dailies, AcceptingByKind) {
    struct Case {
        const char* what;
        int32_t id;
        bool offered;
        size_t listed;
        std::vector<std::pair<int32_t, bool>> acts;
    } cases[] = {
        {"offered: moves to the daily list", 60, true, 1, {}},
        {"not offered, goal 60: not listed", 60, false, 0, {}},
        {"entrust, not offered", 90, false, 1, {}},
        {"repeatable entrust, not offered", 100, false, 1, {}},
        {"predict, not offered", 18, false, 1, {}},
        {"predict, offered: listed once", 18, true, 1, {}},
        {"treasure dig, auto flag 0: runs all the same", 5, true, 1, {{5, false}}},
        {"weekly run below VIP 5 does not run", 11, true, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PadDataManager::DisposAll();
        dailyActs.clear();
        // The offer is put into the list directly, so the day's limits play no part in these
        // cases.
        if (c.offered) Data().mAcceptTask.push_back(std::make_shared<Com::Message::PlayerAcceptTaskMsg>(Offer(c.id)));
        Com::Message::S_ACCEPT_DAILY_TASK accept;
        // Only the id is sent; the kind has to come from the task's row.
        accept.mutable_playertask()->set_taskid(c.id);
        Data().GetAcceptDailyTask(accept);
        EXPECT_EQ(Data().mDailyTask.size(), c.listed);
        // An accepted task must leave the offers, otherwise it would appear both as an offer and
        // as a running task.
        EXPECT_TRUE(Data().mAcceptTask.empty());
        // Each entry holds the task that was started and a flag for waiting. The dig starts at
        // once, hence false; the goal 75 test further down expects true.
        EXPECT_EQ(dailyActs, c.acts);
    }
}

TEST_F(Dailies, ATreasureHuntStandsApartAndAPredictTaskOpensOrClosesThePanel) {
    Com::Message::S_ACCEPT_DAILY_TASK hunt;
    hunt.mutable_playertask()->set_taskid(15);
    Data().GetAcceptDailyTask(hunt);
    // The hunt has its own single slot instead of a list entry, so code that walks the daily list
    // does not see it.
    ASSERT_TRUE(Data().mTanBaoTask);
    EXPECT_EQ(ui.ids, std::vector<uint16_t>{39196});
    EXPECT_TRUE(Data().mDailyTask.empty());

    Com::Message::S_ACCEPT_DAILY_TASK game;
    game.mutable_playertask()->set_taskid(17);
    Data().GetAcceptDailyTask(game);
    EXPECT_EQ(ui.predictPanel, std::vector<bool>{true}) << "a mini-game opens the panel";

    ui.Clear();
    Com::Message::S_ACCEPT_DAILY_TASK other;
    other.mutable_playertask()->set_taskid(18);
    Data().GetAcceptDailyTask(other);
    // The closing is delayed by 1800 ms. The first step stops at 1700, where nothing may have
    // happened yet, and the second goes to 1900, just past the deadline.
    Millis(1700);
    EXPECT_TRUE(ui.predictPanel.empty());
    Millis(200);
    EXPECT_EQ(ui.predictPanel, std::vector<bool>{false}) << "another goal closes it 1800 ms later";
}

// The hand-in of a goal 75 task leaves a mark that changes how the next accepted task starts: its
// act is recorded with the waiting flag set.
TEST_F(Dailies, AfterAGoalSeventyFiveHandInTheNextActWaitsForTheTransfer) {
    Com::Message::S_SUBMIT_DAILY_TASK done;
    done.set_taskid(75);
    *done.mutable_taskmsg() = Offer(9);
    Data().GetSubmitDailyTask(done);
    // The reply stored or accepted offer 9 on its own. Emptying the list leaves the accept message
    // below as the only source of the next task, which is listed all the same because its goal is
    // 61.
    Data().mAcceptTask.clear();
    Com::Message::S_ACCEPT_DAILY_TASK next;
    next.mutable_playertask()->set_taskid(9);
    Data().GetAcceptDailyTask(next);
    EXPECT_EQ(dailyActs, (std::vector<std::pair<int32_t, bool>>{{9, true}}));
}

TEST_F(Dailies, JoinResetAndEntrustOffers) {
    Com::Message::S_GET_ACCEPTABLE_TASK_LIST join;
    // Id 4 is the camp war, and 4444 has no row. Without a row there is no kind to apply a limit
    // to, yet the entry must be kept and must not break the loop over the list.
    for (int32_t id : {4, 4444}) *join.add_taskmsg() = Offer(id);
    counters = {{4, 9}};
    Data().JoinDailyTask(join);
    EXPECT_EQ(Data().mAcceptTask.size(), 2u) << "an entry without a row is stored too";
    EXPECT_EQ(Accepts().size(), 1u) << "the camp war is accepted at nine";

    // The two joined offers have type 3, so this one of type 4 is the only survivor of the reset.
    Data().mAcceptTask.push_back(std::make_shared<Com::Message::PlayerAcceptTaskMsg>(Offer(1, 4)));
    Com::Message::S_GET_NEW_DAILYTASK_INFO reset;
    Data().GetNewDailyTaskInfo(reset);
    ASSERT_EQ(Data().mAcceptTask.size(), 1u) << "only entries of type 3 go";
    EXPECT_EQ(Data().mAcceptTask[0]->type(), 4);

    Com::Message::S_GET_WEITUO_TASK offers;
    offers.set_type(10), offers.set_diff(2);
    // Three offers with states 0, 1 and 2 are sent, and two of them must reach the list, so the
    // state decides whether an offer is kept.
    for (int32_t state : {0, 1, 2}) {
        auto* o = offers.add_weituotaskinfo();
        o->set_taskid(100 + state), o->set_taskstate(state);
    }
    Data().GetWeituoTask(offers);
    EXPECT_EQ(Data().mRepeatWeiTuoTask.size(), 2u);
    EXPECT_EQ(Data().NpcDiffType, 2);
    EXPECT_EQ(links, std::vector<std::string>{"openui_task_1_1"});
}

// Giving an entrust task up drops its last daily entry and reopens its offers of that kind; a
// task of another kind removes nothing. The server's state change reaches every daily offer of
// the id, and a repeatable offer takes it and leaves.
TEST_F(Dailies, AGivenUpEntrustAndTheServersStateChange) {
    // The offer lists hold shared pointers, so a change made through one shows in the list without
    // storing the entry again.
    auto offer = [](int32_t id, int32_t state) {
        auto o = std::make_shared<Com::Message::weiTuoTaskMessage>();
        o->set_taskid(id), o->set_taskstate(state);
        return o;
    };
    // Entries of one task cannot be told apart by id, so the star value shows which of them
    // stayed. With stars 1 and 2 held, {1} means that the last entry was removed.
    auto stars = [](int32_t id) {
        std::vector<int32_t> out;
        for (const PlayerTaskData& t : Data().mDailyTask)
            if (t.TaskID == id) out.push_back(t.Star);
        return out;
    };
    // The two entrust kinds must not touch each other's offers: giving up task 90 resets the day's
    // offers to 0 and leaves the repeatable one at 1, and task 100 does the reverse. Task 60 keeps
    // both entries and all states.
    const struct {
        const char* what;
        int32_t id;
        std::vector<int32_t> left;  // the stars of the id's daily entries that stay
        int32_t dayState, repeatState;
    } cases[] = {
        {"a day's entrust", 90, {1}, 0, 1},
        {"a repeatable entrust", 100, {1}, 1, 0},
        {"another kind", 60, {1, 2}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Data().mDailyTask.clear();
        for (int32_t star : {1, 2}) {
            PlayerTaskData t(9, 0, 60, c.id, 0);
            t.Star = star;
            Data().mDailyTask.push_back(t);
        }
        // The id is on offer twice, so stopping at the first match would leave the second in state
        // 1. Offer 7 is the bystander that must not change.
        Data().mDayWeiTuoTask = {offer(c.id, 1), offer(c.id, 1), offer(7, 1)};
        Data().mRepeatWeiTuoTask = {offer(c.id, 1), offer(7, 1)};
        ui.Clear();
        Com::Message::S_REMOVE_TASK removed;
        removed.set_taskid(c.id);
        Data().RemoveTask(removed);
        EXPECT_EQ(stars(c.id), c.left);
        for (const auto& o : Data().mDayWeiTuoTask)
            EXPECT_EQ(o->taskstate(), o->taskid() == c.id ? c.dayState : 1) << o->taskid();
        EXPECT_EQ(Data().mRepeatWeiTuoTask[0]->taskstate(), c.repeatState);
        EXPECT_EQ(Data().mRepeatWeiTuoTask[1]->taskstate(), 1) << "another id keeps its state";
        // Both refreshes are expected once in every case, even for the kind that removed nothing.
        EXPECT_EQ(ui.Count(39272), 1) << "the entrust page refreshes";
        EXPECT_EQ(ui.Count(39268), 1) << "the track refreshes";
    }
    // The two offers of task 90 start in different states, which shows that the new state is
    // applied whatever the old one was.
    Data().mDayWeiTuoTask = {offer(90, 0), offer(90, 1), offer(7, 0)};
    // The matching offers stand at both ends with another id between them, so removal has to cope
    // with the first and last position and must not stop after one hit.
    Data().mRepeatWeiTuoTask = {offer(90, 0), offer(7, 0), offer(90, 0)};
    ui.Clear();
    Com::Message::S_CHANGE_TASK_STATE changed;
    changed.set_taskid(90), changed.set_state(2);
    Data().ChangeWeiTuoTaskState(changed);
    ASSERT_EQ(Data().mDayWeiTuoTask.size(), 3u) << "the day's list keeps its entries";
    EXPECT_EQ(Data().mDayWeiTuoTask[0]->taskstate(), 2);
    EXPECT_EQ(Data().mDayWeiTuoTask[1]->taskstate(), 2);
    EXPECT_EQ(Data().mDayWeiTuoTask[2]->taskstate(), 0);
    ASSERT_EQ(Data().mRepeatWeiTuoTask.size(), 1u) << "the changed repeatable offers leave";
    EXPECT_EQ(Data().mRepeatWeiTuoTask[0]->taskid(), 7);
    EXPECT_EQ(ui.Count(39272), 1);
    EXPECT_EQ(ui.Count(39268), 1);
}

// The server's word that the help was given is written to the log at its plain level, where a
// client running without debug lines still shows it.
TEST_F(Dailies, TheGivenHelpIsLoggedAtThePlainLevel) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // Other log lines may pass through while the handler runs, so only those containing the help
    // text are kept, together with their level.
    const int sink = engine::AddLogSink([&lines](engine::LogLevel level, std::string_view message, std::string_view) {
        if (message.find("成功救助") != std::string_view::npos) lines.emplace_back(level, std::string(message));
    });
    NetSocket::Handler::SGiveHelpItemHandler handler;
    // The message body is empty, as the handler needs only the fact that it arrived. It is built
    // before action runs, in the order used for a received message.
    handler.buildMessage({}, 2204);
    handler.action();
    // The sink writes to a local vector by reference and has to go before the test ends.
    engine::RemoveLogSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Info);
    EXPECT_EQ(lines[0].second, ">>>>>>>>>>>>>>成功救助<<<<<<<<<<<<<<");
}

}  // namespace

#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/instance/LevelData.h"
#include "session/LoginSession.h"
#include "world/ai/AILinks.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"

namespace {

// The auto-play's follow-up: at once outside an instance, after the map change inside one.
TEST_F(HandIn, AFollowUpInAnInstanceWaitsForTheMapChange) {
    InstallAILinks();
    auto go = engine::GameObject::Create("maps");
    // The pointer is borrowed from the game object and is valid only until the object is destroyed
    // at the end.
    MapManager* maps = go->AddComponent<MapManager>().get();
    GameDataManager::levelData = std::make_shared<LevelData>();
    struct Case {
        const char* what;
        bool inLevel, changingMap;
        bool storedNow, storedAfterTransfer;
    } cases[] = {
        {"outside an instance: now", false, false, false, false},
        {"in an instance: stored for the next map change", true, false, true, true},
        {"in an instance while the map changes: stored by the transfer's answer", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the action stored by the case before; otherwise a case that expects nothing stored
        // would see the old one.
        maps->RevmoveTask();
        NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
        GameDataManager::levelData->InLevel = c.inLevel;
        LoginSession::IsChangingMap = c.changingMap;
        // Outside an instance nothing is stored. Inside one the task waits in TaskAction, and if a
        // map change is already under way, even the storing is put off until the transfer is
        // answered.
        MissionLinks::RunFollowUp(90012);
        EXPECT_EQ(bool(maps->TaskAction), c.storedNow);
        // The callback is copied out of the static before it is called, so it stays alive even if
        // the call replaces or clears the static. In the first two cases it may be empty, and the
        // stored state must then stay as it was.
        if (auto back = NetSocket::Handler::SMapTransferHandler::actionBack) back();
        EXPECT_EQ(bool(maps->TaskAction), c.storedAfterTransfer);
    }
    // These are globals shared with other tests, and a leftover callback could refer to the map
    // manager destroyed below.
    LoginSession::IsChangingMap = false;
    NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
    GameDataManager::levelData.reset();
    engine::DestroyImmediate(go);
}

}  // namespace

#include "config/tables/T_base_npc.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/player/WorldManager.h"

namespace {

// A ring-run NPC offers the substitute row while an offer waits and no ring run was done.
TEST_F(Dailies, TheRingRunNpcOffersTheSubstituteRowWhileAnOfferWaits) {
    // Row 59999 is the substitute tied to NPC 1001, and 95020 is the ring run that will be on
    // offer.
    DailyTasks("59999,sub,8,60,,,1001,0,0,0\n95020,run,8,61,,,,,0,0\n");
    // NPC 1002 has task type 9, the entrust kind, and difficulty 3; NPC 1001 has neither and takes
    // the ring-run path.
    config_tables_test::Store<T_base_npc>("NpcContainer", "NPC_ID,TYPE,TASK_TYPE,DIFF_TYPE\n1001,1,0,0\n1002,1,9,3\n");
    RoleInfo role;
    // The global points to a local object, so it is set back to null before the test ends.
    PlayerManager::characterInfo = &role;
    struct Case {
        const char* what;
        int npc;
        int32_t runsToday;
        bool offer;
        std::vector<uint16_t> ui;
        std::vector<std::string> sent;
        int32_t cached;
    } cases[] = {
        {"an offer waits", 1001, 0, true, {39008, 39288}, {}, 95020},
        {"a ring run done today", 1001, 1, true, {39008, 39286}, {}, 0},
        {"no offer", 1001, 0, false, {39008, 39286}, {}, 0},
        {"an entrust NPC", 1002, 0, true, {}, {"C_GET_WEITUO_TASK"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also resets the cached task, so a 0 expected after the first case is not hidden by the
        // 95020 it left behind.
        PadDataManager::DisposAll();
        ui.Clear(), sent.clear();
        role.dailyRunTask = c.runsToday;
        if (c.offer) Data().mAcceptTask.push_back(std::make_shared<Com::Message::PlayerAcceptTaskMsg>(Offer(95020)));
        // Both conditions must hold for the substitute dialog 39288: an offer waits and no run was
        // done today. Failing either gives the usual dialog 39286. The entrust NPC opens no dialog
        // and only asks the server for its offers.
        WorldManager::OpenNpcTalk(c.npc);
        EXPECT_EQ(ui.ids, c.ui);
        EXPECT_EQ(SentNames(), c.sent);
        // The cache keeps the real offer 95020 and not the substitute 59999, so the task that is
        // actually waiting remains known while the substitute row is shown.
        EXPECT_EQ(Data().CacheDailyTask, c.cached);
    }
    PlayerManager::characterInfo = nullptr;
}

}  // namespace
