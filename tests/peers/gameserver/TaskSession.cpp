/*
 * Plays the server's part for main, daily and entrusted tasks, gathering, chapter claims and
 * activity points. The Record returned by Install is both the log of requests and the live state
 * of the main task and the starred offer, so handlers read it afresh under its lock on each frame.
 * The main task moves along the kChapter rows: kills reported by the world session raise its
 * count, and a hand-in checks the goal, picks the next row and pays the reward. Messages are sent
 * after the record's lock is released.
 */
#include "peers/gameserver/TaskSession.h"

#include <algorithm>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/achievement.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/daily_task.pb.h"
#include "protocol/proto/entrust_task.pb.h"
#include "protocol/proto/item_records.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/task.pb.h"

namespace peers {

namespace {

constexpr int32_t kGetTaskList = 5008, kTaskList = 5009, kSubmitTask = 5010;
constexpr int32_t kSubmitDaily = 5014, kSubmitDailyReply = 5015, kAcceptDaily = 5023, kAcceptDailyReply = 5024;
constexpr int32_t kGatherReward = 3035, kGatherRewardReply = 3036, kGetEntrust = 5060, kEntrustReply = 5061;
constexpr int32_t kRefreshStar = 5016, kRefreshStarReply = 5017, kTopStar = 10;
constexpr int32_t kClaimChapter = 4422, kClaimChapterReply = 4423, kActiveInfo = 9901, kActiveInfoReply = 9902;
// A daily task handed in.
constexpr int32_t kHandedIn = 2;
// The server's error code for a hand-in it refuses (not the held main task, or its goal not met).
constexpr int32_t kSubmitRefused = 5010;

template <class M>
M Parse(const GameServerStandIn::Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

// The task id also serves as the player's own task id. The submit state stays unset, so a caller
// that needs one sets it afterwards.
void Fill(Com::Message::PlayerTaskMsg* t, const TaskSession::TaskRow& row) {
    t->set_playertaskid(row.taskId);
    t->set_taskid(row.taskId);
    t->set_type(row.type);
    t->set_currenttrack(row.track);
}

// Null means no row has this id. The list then carries no main task, and a hand-in falls back to
// SubmitReply.
const TaskSession::ChapterRow* ChapterRowOf(int32_t taskId) {
    for (const TaskSession::ChapterRow& row : TaskSession::kChapter)
        if (row.taskId == taskId) return &row;
    return nullptr;
}

// Follows the link in the row's before field, not the table order; null means nothing comes after
// this task.
const TaskSession::ChapterRow* NextOf(int32_t taskId) {
    for (const TaskSession::ChapterRow& row : TaskSession::kChapter)
        if (row.before == taskId) return &row;
    return nullptr;
}

// A talk task is met as it is granted; a kill task when its count is reached.
int32_t ChapterState(const TaskSession::ChapterRow& row, int32_t count) {
    // Kind 10 gives 1 whatever the count. For other kinds with a count of 3, two give 0 and three
    // give 1.
    return row.funType == 10 || count >= row.count ? 1 : 0;
}

// Type 1 is fixed here because chapter rows are sent as main tasks; the kill and hand-in handlers
// use the same value.
void FillChapter(Com::Message::PlayerTaskMsg* t, const TaskSession::ChapterRow& row, int32_t count) {
    t->set_playertaskid(row.taskId);
    t->set_taskid(row.taskId);
    t->set_type(1);
    t->set_currenttrack(TaskSession::ChapterTrack(row, count));
    t->set_submitstate(ChapterState(row, count));
}

}  // namespace

std::string TaskSession::ChapterTrack(const ChapterRow& row, int32_t count) {
    // Only kind 11 has progress text, in the order monster, needed, done. A row for monster 7 with
    // count 3 reads "7,3,2" after two kills; other kinds give an empty string.
    if (row.funType != 11) return {};
    return std::to_string(row.sceneMonster) + "," + std::to_string(row.count) + "," + std::to_string(count);
}

Com::Message::S_SYN_PLAYER_TASK_TRACK TaskSession::Track(int32_t playerTaskId, int32_t submitState,
                                                         const std::string& track, int32_t type) {
    Com::Message::S_SYN_PLAYER_TASK_TRACK msg;
    msg.set_playertaskid(playerTaskId);
    msg.set_submitstate(submitState);
    msg.set_currenttrack(track);
    msg.set_type(type);
    return msg;
}

// The answer for ids outside the chapter table. Any id but kBranch's is given kMain's type, and
// only kMain's own id brings the follow-up task. It leaves the held chapter task untouched.
Com::Message::S_SUBMIT_TASK TaskSession::SubmitReply(int32_t taskId) {
    Com::Message::S_SUBMIT_TASK reply;
    reply.set_submittaskid(taskId);
    reply.set_submittasktype(taskId == kBranch.taskId ? kBranch.type : kMain.type);
    reply.mutable_reward()->set_exp(kSubmitExp);
    if (taskId == kMain.taskId) Fill(reply.mutable_playertask(), kFollowUp);
    return reply;
}

// The record comes back to the caller, who may change its state under its lock; the next frame
// works with the new values. afterList runs once, behind the first task list.
std::shared_ptr<TaskSession::Record> TaskSession::Install(GameServerStandIn& server,
                                                          std::function<void(GameServerStandIn&)> afterList) {
    auto record = std::make_shared<Record>();
    // Returns whether this is the first request of its id.
    auto note = [record](int32_t id, int32_t a, int32_t b) {
        // Takes the record's lock itself, and std::mutex is not recursive, so handlers call note
        // before they lock the record.
        std::lock_guard<std::mutex> g(record->lock);
        bool first = true;
        // Searches the log before the new entry is added, since the entry would otherwise find
        // itself. Only the list handler uses the result.
        for (const Request& r : record->requests) first = first && r.id != id;
        record->requests.push_back({id, a, b});
        return first;
    };

    server.OnFrame(kGetTaskList, [note, record, afterList = std::move(afterList)](GameServerStandIn& s,
                                                                         const GameServerStandIn::Frame&) {
        const bool first = note(kGetTaskList, 0, 0);
        Com::Message::S_GET_PLAYER_TASK_LIST list;
        {
            std::lock_guard<std::mutex> g(record->lock);
            if (const ChapterRow* row = ChapterRowOf(record->mainTask))
                FillChapter(list.add_playertasklist(), *row, record->mainCount);
            list.set_gametaskid(record->unacceptable);
            // A starred daily task is listed as an offer still to be accepted. The plain daily row
            // below is then left out, so the daily task shows up in one form only.
            if (record->starredOffer != 0) {
                Com::Message::PlayerAcceptTaskMsg* offer = list.add_taskmsg();
                offer->set_taskid(record->starredOffer);
                offer->set_type(kDaily.type);
                offer->set_star(record->offerStar);
            }
        }
        Fill(list.add_playertasklist(), kBranch);
        if (record->starredOffer == 0) Fill(list.add_dailytasklist(), kDaily);
        Com::Message::PlayerTaskMsg* entrust = list.add_dailytasklist();
        Fill(entrust, kEntrust);
        // The entrusted task arrives ready to hand in: 1 is also what ChapterState gives for a met
        // goal.
        entrust->set_submitstate(1);
        s.SendMessage(kTaskList, list);
        // Runs after the list is sent and outside the lock, so the callback may lock the record
        // itself.
        if (first && afterList) afterList(s);
    });
    server.OnFrame(kSubmitDaily, [note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto req = Parse<Com::Message::C_SUBMIT_DAILY_TASK>(f);
        note(kSubmitDaily, req.taskid(), req.finish());
        Com::Message::S_SUBMIT_DAILY_TASK reply;
        reply.set_taskid(req.taskid());
        reply.set_submitstate(kHandedIn);
        // Handing in kDaily brings the next daily task as an offer; any other id is just confirmed
        // as handed in.
        if (req.taskid() == kDaily.taskId) {
            Com::Message::PlayerAcceptTaskMsg* next = reply.mutable_taskmsg();
            next->set_taskid(kNextDaily.taskId);
            next->set_type(kNextDaily.type);
            next->set_currenttrack(kNextDaily.track);
        }
        s.SendMessage(kSubmitDailyReply, reply);
    });
    server.OnFrame(kRefreshStar, [note, record](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto req = Parse<Com::Message::C_REFRESH_TASK_STAR>(f);
        note(kRefreshStar, req.taskid(), 0);
        Com::Message::S_REFRESH_TASK_STAR reply;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Only the offered daily task has stars here; any other id is refused without an answer.
            if (record->starredOffer == 0 || req.taskid() != record->starredOffer) return;
            // Nine stars become ten, and ten stay ten; a refresh at the top is still answered.
            record->offerStar = std::min(record->offerStar + 1, kTopStar);
            reply.mutable_taskmsg()->set_taskid(record->starredOffer);
            reply.mutable_taskmsg()->set_type(kDaily.type);
            reply.mutable_taskmsg()->set_star(record->offerStar);
        }
        s.SendMessage(kRefreshStarReply, reply);
    });
    server.OnFrame(kAcceptDaily, [note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto req = Parse<Com::Message::C_ACCEPT_DAILY_TASK>(f);
        note(kAcceptDaily, req.taskid(), req.param());
        Com::Message::S_ACCEPT_DAILY_TASK reply;
        // Any id is accepted and echoed with the daily type. Only kNextDaily has a known track, so
        // other ids get an empty one.
        const TaskRow accepted{req.taskid(), kNextDaily.type,
                               req.taskid() == kNextDaily.taskId ? kNextDaily.track : ""};
        Fill(reply.mutable_playertask(), accepted);
        s.SendMessage(kAcceptDailyReply, reply);
    });
    // Used in both directions: kills come in through it, and the hand-in asks it for the role's
    // level and gives it the experience. The submit handler's copy of the pointer keeps it alive.
    std::shared_ptr<WorldSession::Life> life = WorldSession::LifeFor(server);
    // A role created in the session starts the chapter at its first task.
    LoginSession::OnRoleCreated(server, [record](GameServerStandIn&, const Com::Message::C_SELECT_GENDER&) {
        // Only the main-task progress starts over; the request log and the list of handed-in tasks
        // stay. The first row of kChapter must therefore be the chapter's opening task.
        std::lock_guard<std::mutex> g(record->lock);
        record->mainTask = kChapter[0].taskId;
        record->mainCount = 0;
        record->unacceptable = 0;
    });
    // Each kill of the held main task's monster counts, and the server says so.
    life->OnKill([record](GameServerStandIn& s, int32_t sceneMonsterId) {
        // Filled under the lock and sent after it is released.
        Com::Message::S_SYN_PLAYER_TASK_TRACK track;
        {
            std::lock_guard<std::mutex> g(record->lock);
            const ChapterRow* row = ChapterRowOf(record->mainTask);
            // Kills of other monsters, or with no kill task held, are ignored. So are kills beyond
            // the goal, which keeps the count from passing row->count.
            if (!row || row->funType != 11 || row->sceneMonster != sceneMonsterId || record->mainCount >= row->count)
                return;
            ++record->mainCount;
            // With a goal of 3, the first two kills report state 0 and the third state 1; a fourth
            // sends nothing.
            track = Track(row->taskId, ChapterState(*row, record->mainCount), ChapterTrack(*row, record->mainCount), 1);
        }
        s.SendMessage(kTaskTrack, track);
    });
    server.OnFrame(kSubmitTask, [note, record, life](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto req = Parse<Com::Message::C_SUBMIT_TASK>(f);
        // Noted before any check, so refused hand-ins are in the log too.
        note(kSubmitTask, req.taskid(), req.doubleflag());
        Com::Message::S_SUBMIT_TASK reply;
        // Filled under the lock and paid out after the reply. Both stay 0 for ids outside the
        // chapter and for refusals, so nothing is paid there.
        int64_t exp = 0, money = 0;
        bool refused = false;
        {
            std::lock_guard<std::mutex> g(record->lock);
            const ChapterRow* row = ChapterRowOf(req.taskid());
            if (!row) {
                reply = SubmitReply(req.taskid());
            } else if (row->taskId != record->mainTask || ChapterState(*row, record->mainCount) != 1) {
                // Not the held main task, or its goal not met: refused, the task stays as it is.
                refused = true;
            } else {
                reply.set_submittaskid(row->taskId);
                reply.set_submittasktype(1);
                Com::Message::RewardMsg* reward = reply.mutable_reward();
                reward->set_exp(row->exp);
                // The reward names the gold held after it, as every money record does.
                if (row->money > 0) {
                    money = row->money;
                    // A total, not a gain: with 1000 gold held and a row worth 200 this says 1200.
                    // It has to be read before the Credit below, or the 200 would count twice.
                    reward->set_money(BagSession::Money(s, BagSession::kKeyGold) + money);
                }
                if (row->item != 0) {
                    Com::Message::PlayerBackpackMsg* item = reward->add_itemlist();
                    // Numbered by the hand-ins so far: kRewardBagIds for the first, one more for
                    // the second. The push_back below must come later, or the numbering would
                    // start one higher.
                    item->set_playerbackpackid(kRewardBagIds + int32_t(record->handedIn.size()));
                    item->set_itemid(row->item);
                    item->set_num(row->itemCount);
                }
                exp = row->exp;
                record->handedIn.push_back(row->taskId);
                const ChapterRow* next = NextOf(row->taskId);
                // By the role's level before the reward's experience (it goes out after the reply).
                const bool open = next && next->level <= life->RoleLevel();
                // Three outcomes: a next task within the role's level is held at once; one above
                // it, say level 12 for a role at 10, leaves no held task and is named as
                // unacceptable; at the chapter's end both are 0.
                record->mainTask = open ? next->taskId : 0;
                // The count belongs to the held task, so the next one must not inherit these
                // kills.
                record->mainCount = 0;
                record->unacceptable = next && !open ? next->taskId : 0;
                if (open) FillChapter(reply.mutable_playertask(), *next, 0);
                reply.set_unacceptabletask(record->unacceptable);
            }
        }
        if (refused) {
            // An error code, although it has the same number as the hand-in's frame id.
            s.SendError(kSubmitRefused);
            return;
        }
        // The reply goes first so that the client has the result before the money sync and any
        // level-up that follow from it.
        s.SendMessage(kSubmitTaskReply, reply);
        // The role's record takes the gold (its sync repeats the amount the reply named).
        if (money > 0) BagSession::Credit(s, BagSession::kKeyGold, money);
        // The reward's experience, with the level-ups it completes.
        if (exp > 0) life->GrantExp(s, exp);
    });
    server.OnFrame(kGatherReward, [note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto req = Parse<Com::Message::C_START_GATHER_MONSTER>(f);
        note(kGatherReward, req.type(), req.scenemonsterid());
        Com::Message::S_START_GATHER_MONSTER reply;
        // The same monster and count are reported whatever the request asked for; its fields only
        // reach the log.
        Com::Message::IntIntMapMsg* count = reply.add_gathercntmap();
        count->set_key(kGatherMonster);
        count->set_value(kGatherCount);
        s.SendMessage(kGatherRewardReply, reply);
    });
    server.OnFrame(kGetEntrust, [note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto req = Parse<Com::Message::C_GET_WEITUO_TASK>(f);
        note(kGetEntrust, req.type(), req.isrefresh());
        Com::Message::S_GET_WEITUO_TASK reply;
        reply.set_type(req.type());
        // The difficulty repeats the requested type.
        reply.set_diff(req.type());
        // The refreshes left do not go down, and a refresh request gets the same offers as a plain
        // one.
        reply.set_refreshnum(kEntrustRefreshes);
        // Each offer goes out twice, as a bare id and as a record with state 0, with both lists in
        // the same order.
        for (int32_t id : kEntrustOffers) {
            reply.add_tasklist(id);
            Com::Message::weiTuoTaskMessage* offer = reply.add_weituotaskinfo();
            offer->set_taskid(id);
            offer->set_taskstate(0);
        }
        s.SendMessage(kEntrustReply, reply);
    });
    // The chapter claims: every claim succeeds.
    server.OnFrame(kClaimChapter, [note](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto req = Parse<Com::Message::C_GET_CHAPTER_REWARD>(f);
        note(kClaimChapter, req.taskid(), 0);
        Com::Message::S_GET_CHAPTER_REWARD reply;
        reply.set_success(1);
        reply.set_taskid(req.taskid());
        s.SendMessage(kClaimChapterReply, reply);
    });
    // The activity points: the day's and week's points, one target's progress, and every box
    // the points have reached marked claimable, or claimed once the role has claimed it (the
    // rest not yet earned).
    server.OnFrame(kActiveInfo, [note](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        // The boxes of assets/config t_base_activ_reward.csv: id, ACTIVE_NUM, TYPE (1 day, 2 week).
        struct Box {
            int32_t id, points, type;
        };
        static constexpr Box kBoxes[] = {{1, 20, 1}, {2, 40, 1}, {3, 60, 1}, {4, 80, 1}, {5, 100, 1}, {6, 300, 2}, {7, 700, 2}};
        constexpr int32_t kNotEarned = 0, kClaimable = 1, kClaimed = 2, kActiveReceive = 9903;
        note(kActiveInfo, 0, 0);
        // Claims are not kept in the record. They are gathered again from the frames the server
        // has received, so a claim shows at the next info request.
        std::vector<int32_t> claims;
        for (const GameServerStandIn::Frame& f : s.Received())
            if (f.id == kActiveReceive) claims.push_back(Parse<Com::Message::C_ACTIVE_RECEIVE>(f).boxid());
        Com::Message::S_ACTIVE_INFO reply;
        Com::Message::IntIntMapMsg* progress = reply.add_processlist();
        progress->set_key(kActiveTarget);
        progress->set_value(1);
        for (const Box& b : kBoxes) {
            // Day boxes are measured against the day's points and the others against the week's;
            // the same test picks the reply list below.
            const int32_t held = b.type == 1 ? kDayActive : kWeekActive;
            const bool claimed = std::find(claims.begin(), claims.end(), b.id) != claims.end();
            Com::Message::IntIntMapMsg* box = b.type == 1 ? reply.add_daynumlist() : reply.add_numlist();
            box->set_key(b.id);
            // Too few points outrank a claim. With 50 points, boxes at 20 and 40 would be
            // claimable, or claimed if asked for, and the box at 60 not earned even if a claim for
            // it came in.
            box->set_value(held < b.points ? kNotEarned : claimed ? kClaimed : kClaimable);
        }
        reply.set_active(kDayActive);
        reply.set_weekactive(kWeekActive);
        s.SendMessage(kActiveInfoReply, reply);
    });
    return record;
}

}  // namespace peers
