// The PvP data's two repeated walks. Goals: 25 ladder pages of 20 entries appended one reply
// after another, the whole list re-sorted each time, within 2 ms (the ranking list asks page
// after page while the player drags); GetRoomData of a room with 10 refresh sequences of 3
// bosses within 20 us (the in-room page refreshes its countdowns every second).
#include <benchmark/benchmark.h>

#include <string>

#include "../BenchBrief.h"
#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_scene_monster.h"
#include "features/pvp/PvpData.h"
#include "protocol/proto/arena.pb.h"
#include "ui/PadDataManager.h"

namespace {

using bench_tables::Store;

std::string S(int v) { return std::to_string(v); }

void BM_LadderPagesAppendedAndSorted(benchmark::State& state) {
    const int pages = bench_brief::Size(25, 3), perPage = 20;
    // Pages as a drag brings them: ids of each page descend, pages interleave.
    std::vector<Com::Message::S_PLAYER_ARENA_RANK> replies(static_cast<size_t>(pages));
    for (int p = 0; p < pages; ++p) {
        replies[size_t(p)].set_playerrank(120);
        for (int i = perPage; i > 0; --i) {
            Com::Message::PlayerArenaMessage* m = replies[size_t(p)].add_ranklist();
            m->set_id(i * pages + p);
            m->set_arenarankidx(i * pages + p);
            m->set_name("玩家" + S(i));
        }
    }
    PadDataManager::DisposAll();
    PvpData& pvp = PvpData::Instance();
    for (auto _ : state) {
        pvp.ReSetRank = true;
        for (const auto& r : replies) pvp.GetPvpRankRes(r);
        benchmark::DoNotOptimize(pvp.PlayerPvpRank->RankList->size());
    }
    PadDataManager::DisposAll();
}
BENCHMARK(BM_LadderPagesAppendedAndSorted)->Unit(benchmark::kMicrosecond);

void BM_RoomCountdownsOfTenSequences(benchmark::State& state) {
    std::string seq = "0";
    for (int s = 1; s < 10; ++s) seq += ",600000";
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,SEQ_INIT_TIME,START_HOUR,START_MIN\n93,\"" + seq + "\",20,0\n");
    std::string rows = "SCENE_MONSTER_ID,SCENE_TYPE,SCENE_ID,MONS_SEQ,MONSTER_TYPE,POS\n";
    for (int s = 1; s <= 10; ++s)
        for (int b = 0; b < 3; ++b) rows += S(1000 + s * 10 + b) + ",30,1," + S(s) + ",8,\n";
    // Other rooms' bosses, which the room's own walk never visits.
    for (int i = 0; i < 300; ++i) rows += S(5000 + i) + ",30," + S(2 + i % 5) + "," + S(1 + i % 10) + ",8,\n";
    Store<T_base_scene_monster>("SceneMonsterContainer", rows);
    TimerManager::Main().SetServerTime(int64_t(1700000000) * 1000);
    PadDataManager::DisposAll();
    PvpData& pvp = PvpData::Instance();
    pvp.InitCrossServerBossData();
    for (auto _ : state) benchmark::DoNotOptimize(pvp.GetRoomData(1).size());
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_RoomCountdownsOfTenSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
