// The new-server red flags. Goal: Pad_NewServerData::InitRedFlags over 400 rows within 200 us;
// the main screen's red-dot command and the panel's markers run it on every check. The rows are
// 40 popular types of 10 seven-day targets each, all running and none claimable, so every row's
// window is computed before a type is found not red.
#include <benchmark/benchmark.h>

#include <string>

#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_open_activity.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kTypes = 40, kRowsPerType = 10;
constexpr int64_t kNowMs = 1767225600000LL;

std::string S(int v) { return std::to_string(v); }

void BM_InitRedFlags400Rows(benchmark::State& state) {
    RoleInfo role;
    role.level = 60;
    PlayerManager::characterInfo = &role;
    TimerManager::Main().SetServerTime(kNowMs);
    TimerManager::Main().ServerOpenTime = kNowMs - 86400000LL;
    std::string rows =
        "OPEN_ACTIVITY_ID,CATEGORY,TYPE,REWARD_ID,OPEN_DAY,OPEN_LEVEL,NAME,REQUIRE_VALUE,DAYS,REWARD_INFO,LIMIT_NUM,"
        "NOTICE,REQUIRE_DES,TITLE_TEX,SHOW_TYPE,FUN_VALUE,GIFT,SHOW_OPEN,SHOW_END\n";
    for (int t = 1; t <= kTypes; ++t)
        for (int r = 1; r <= kRowsPerType; ++r)
            rows += S(t * 100 + r) + ",1," + S(t) + "," + S(r) + ",1,1,a," + S(r * 10) + ",7,,0,0,,,3,,0,1,7\n";
    bench_tables::Store<T_base_open_activity>("OpenActivityContainer", rows);
    PadDataManager::DisposAll();
    Pad_NewServerData& data = Pad_NewServerData::Instance();
    data.InitData();
    for (auto _ : state) {
        data.InitRedFlags();
        benchmark::DoNotOptimize(data.Reds);
    }
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
    TimerManager::Main().ServerOpenTime = 0;
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_InitRedFlags400Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
