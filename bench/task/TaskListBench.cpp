// The task data's message paths: a full list of 300 tasks (150 game tasks, 150 daily tasks)
// with 200 teaser rows, then a level change that moves teasers in and out of their window
// (goal: under 1 ms); and 1,000 track messages spread over the listed tasks (under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ByteArray.h"
#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_false_task.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/task.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kGameTasks = 150, kDailyTasks = 150, kTeasers = 200, kTracks = 1000;
// The two id ranges, 300000 to 300149 and 96000 to 96149, do not overlap, so an id alone tells
// which list a task belongs to.
constexpr int32_t kFirstGame = 300000, kFirstDaily = 96000;

template <class Row, class Container>
std::unique_ptr<Container> Table(const std::string& csv) {
    // The encoded bytes live only until this function returns, so the container has to take what
    // it needs from them while it is being constructed.
    ByteArray bytes(config::WriteResFromCsv(Row::Desc(), csv));
    return std::make_unique<Container>(bytes);
}

// Owns everything that the static links point at. The constructor stores raw pointers to its
// members and a callback that captures this, so an instance must not be copied or moved, and only
// one can be in use at a time.
struct Tasks {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager;
    RoleInfo role;
    std::unique_ptr<T_base_daily_taskContainer> daily;
    std::unique_ptr<T_base_false_taskContainer> teasers;
    Com::Message::S_GET_PLAYER_TASK_LIST list;
    Tasks() {
        role.SetPlayerLevel(30);
        PlayerManager::characterInfo = &role;
        MissionLinks::RoleLevelAndLoginDays = [this] { return std::pair<int32_t, int32_t>{int32_t(role.level), 1}; };
        std::string dailyCsv = "DAILY_TASK_ID,NAME,TYPE,FUN_TYPE\n";
        for (int i = 0; i < kDailyTasks; ++i) dailyCsv += std::to_string(kFirstDaily + i) + ",d,1,60\n";
        daily = Table<T_base_daily_task, T_base_daily_taskContainer>(dailyCsv);
        // Windows that open and close around levels 30 and 31: every level change moves some.
        std::string teaserCsv = "ID,NAME,SHOW,DISAPPEAR,TYPE,REWARD_INFO\n";
        // SHOW runs through 20 to 31 and DISAPPEAR alternates between 30 and 31. Row 1 has the
        // window 20 to 30, row 2 has 21 to 31, and row 12 has 31 for both ends.
        for (int i = 0; i < kTeasers; ++i)
            teaserCsv += std::to_string(i + 1) + ",t," + std::to_string(20 + i % 12) + "," + std::to_string(30 + i % 2) +
                         ",1,\n";
        teasers = Table<T_base_false_task, T_base_false_taskContainer>(teaserCsv);
        LoadConfigManager::DailyTaskContainer = daily.get();
        LoadConfigManager::FalseTaskContainer = teasers.get();
        for (int i = 0; i < kGameTasks; ++i) {
            Com::Message::PlayerTaskMsg* t = list.add_playertasklist();
            t->set_playertaskid(kFirstGame + i);
            t->set_taskid(kFirstGame + i);
            t->set_type(2);
            // Game and daily tasks lay their track text out differently: here a 0 comes before
            // 1102, while the daily text starts with 1102. In both, the last number is the one
            // that the track messages vary.
            t->set_currenttrack("0,1102,10,0");
        }
        for (int i = 0; i < kDailyTasks; ++i) {
            Com::Message::PlayerTaskMsg* t = list.add_dailytasklist();
            t->set_playertaskid(kFirstDaily + i);
            t->set_taskid(kFirstDaily + i);
            t->set_type(3);
            t->set_currenttrack("1102,10,0,0");
        }
    }
    // The destructor body runs before the members are destroyed, so the static pointers and the
    // callback are cleared while their targets still exist.
    ~Tasks() {
        LoadConfigManager::DailyTaskContainer = nullptr;
        LoadConfigManager::FalseTaskContainer = nullptr;
        MissionLinks::RoleLevelAndLoginDays = nullptr;
        PlayerManager::characterInfo = nullptr;
    }
};

void BM_TaskListThenLevelChange(benchmark::State& state) {
    Tasks tasks;
    MissionData& data = MissionData::Instance();
    // Matches the level set by the Tasks constructor. The first pass therefore goes to 31, the
    // next back to 30, and every SetPlayerLevel call is a real change.
    int32_t level = 30;
    for (auto _ : state) {
        data.GetPlayerTaskResult(tasks.list);
        level = level == 30 ? 31 : 30;
        tasks.role.SetPlayerLevel(level);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TaskListThenLevelChange)->Unit(benchmark::kMicrosecond);

void BM_TrackMessages(benchmark::State& state) {
    Tasks tasks;
    MissionData& data = MissionData::Instance();
    // The list is applied once, before the timer, so that each track message refers to a task that
    // is already listed.
    data.GetPlayerTaskResult(tasks.list);
    // Kill progress of game and daily tasks in turn, none of them complete.
    std::vector<Com::Message::S_SYN_PLAYER_TASK_TRACK> tracks(kTracks);
    for (int i = 0; i < kTracks; ++i) {
        const bool game = i % 2 == 0;
        // Even indices go to game tasks and odd ones to daily tasks. As 150 is even, the remainder
        // keeps the parity of the index, so the messages reach 75 tasks of each kind: index 150
        // returns to game task 300000 and index 151 to daily task 96001.
        tracks[size_t(i)].set_playertaskid(game ? kFirstGame + i % kGameTasks : kFirstDaily + i % kDailyTasks);
        tracks[size_t(i)].set_type(game ? 2 : 3);
        // The progress stays between 0 and 9, below the 10 in the text. Since 150 is a multiple of
        // 10, a task gets the same value each time it comes round: indices 4, 154 and 304 all send
        // 4 to task 300004.
        tracks[size_t(i)].set_currenttrack(game ? "0,1102,10," + std::to_string(i % 10) : "1102,10,0," + std::to_string(i % 10));
    }
    for (auto _ : state) {
        for (const auto& t : tracks) data.GetSynPlayerTaskTrack(t);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TrackMessages)->Unit(benchmark::kMicrosecond);

}  // namespace
