#pragma once
// The game server's side of the player's tasks for the end-to-end tests and the demo (the
// task rows of assets/config): the task list after the map entry (the main task 90010, the
// branch task 90011, the ring-run daily task 95020 and the accepted entrust task 95030), the
// daily hand-in with the ring run's next offer 95021 and its acceptance, the entrust task's
// hand-in without a next offer, the first chapter's main tasks played from the task table (see
// kChapter; a role created in the session starts at its first task), the gather
// counts, the entrust offers, the chapter reward claims (each succeeds), the activity points
// and the star refresh of an offered daily task. It records the task requests it receives.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Com::Message {
class S_SUBMIT_TASK;
class S_SYN_PLAYER_TASK_TRACK;
}  // namespace Com::Message

namespace peers {

class GameServerStandIn;

class TaskSession {
public:
    struct TaskRow {
        int32_t taskId, type;
        const char* track;
    };
    // The held tasks of the list (a task's player task id is its task id).
    static constexpr TaskRow kMain{90010, 1, "1102,10,5"};
    static constexpr TaskRow kBranch{90011, 2, "1,2001,5,2"};
    static constexpr TaskRow kDaily{95020, 3, "5,1,0"};
    // The ring run's next offer and the track it is accepted with.
    static constexpr TaskRow kNextDaily{95021, 3, "1102,10,0,0"};
    // The accepted entrust task, its goal reached (state 1); its hand-in offers no next task.
    static constexpr TaskRow kEntrust{95030, 3, "1102,10,10"};
    // The main task that follows 90010, and the hand-in's experience.
    static constexpr TaskRow kFollowUp{90012, 1, ""};
    static constexpr int32_t kSubmitExp = 100;
    // The gather counts: the demo monster, one gathered.
    static constexpr int32_t kGatherMonster = 1001, kGatherCount = 1;
    // The entrust offers of either difficulty, both open.
    static constexpr int32_t kEntrustOffers[] = {95030, 95031};
    static constexpr int32_t kEntrustRefreshes = 3;
    // The activity points answer: the elf-predict target's progress and the points.
    static constexpr int32_t kActiveTarget = 71, kDayActive = 40, kWeekActive = 120;

    static constexpr int32_t kTaskTrack = 5046, kSubmitTaskReply = 5011;

    // The first chapter of the main line, as the demo task table holds it (t_base_game_task):
    // each task with the one it follows, its goal type (11 defeat monsters, 10 talk to an NPC),
    // its kill goal (scene monster and count), its LEVEL and its reward (REWARD_INFO: experience,
    // money and one item). The server plays it: each kill of the goal's monster counts and goes
    // out as the task's track, the goal met is state 1 (a talk task is met as it is granted), and
    // the hand-in grants the reward and the task that follows (the reward's gold goes onto the
    // role's record, BagSession::Held, and the reply names the gold held after it, as the client
    // stores it); a follow-up above the role's level
    // is not granted but named as the next main task (the second chapter's first, at level 15).
    struct ChapterRow {
        int32_t taskId, before, funType, sceneMonster, count, level;
        int32_t exp, money, item, itemCount;
    };
    static constexpr ChapterRow kChapter[] = {
        {90010, 0, 11, 1102, 10, 1, 500, 0, 1001, 2},
        {90012, 90010, 10, 0, 0, 1, 800, 1000, 0, 0},
        {90013, 90012, 11, 1150, 5, 1, 500, 0, 0, 0},
        {90014, 90013, 11, 1150, 10, 15, 1500, 0, 0, 0},
    };
    // Bag ids of the reward items the hand-ins grant, from this one on.
    static constexpr int32_t kRewardBagIds = 9601;
    // A held main task's track: "monster,required,current" for a kill goal, empty for a talk.
    static std::string ChapterTrack(const ChapterRow& row, int32_t count);

    struct Request {
        int32_t id = 0;       // message id
        int32_t a = 0, b = 0;  // the request's first two number fields in field-number order
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        // The chapter as the server holds it: the main task (0 once the chapter is done), its
        // kill count, and every main task handed in.
        int32_t mainTask = kMain.taskId, mainCount = 5;
        // The next main task the role cannot accept yet (0: none).
        int32_t unacceptable = 0;
        std::vector<int32_t> handedIn;
        // A daily task with stars offered in place of the ring run (0: the ring run is held), and
        // its star level; each star refresh of it raises the level by one, up to 10.
        int32_t starredOffer = 0, offerStar = 0;
    };

    // afterList runs once, right after the first task list is queued (what a test pushes
    // once the client holds the list).
    static std::shared_ptr<Record> Install(GameServerStandIn& server,
                                           std::function<void(GameServerStandIn&)> afterList = {});

    // The messages a test pushes: a task's new track and state, and the hand-in of a main
    // or branch task (with the follow-up for 90010).
    static Com::Message::S_SYN_PLAYER_TASK_TRACK Track(int32_t playerTaskId, int32_t submitState,
                                                       const std::string& track, int32_t type);
    static Com::Message::S_SUBMIT_TASK SubmitReply(int32_t taskId);
};

}  // namespace peers
