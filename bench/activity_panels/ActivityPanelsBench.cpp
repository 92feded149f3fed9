// Three hot paths of the liveness panel. Goals: ordering 200 of today's activities (four buckets,
// each by SORT) within 1 ms, run on every tab fill and points answer; the liveness red-dot check
// over 100 daily targets within 50 µs, run on every red-dot pass of the main screen; a calendar
// week (7 days of 30 activities, today's sorted by status) within 2 ms, run on each opening.
#include <benchmark/benchmark.h>

#include <string>

#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_activity_target.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/Pad_Active.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using Map = Pad_ActiveData::ActiveMap;

struct Liveness {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    Map day, week, dayBox, weekBox, status;
    explicit Liveness(int activities) {
        PadDataManager::DisposAll();
        rt.clock().SetTimeZoneOffsetSeconds(0);
        role.level = 40;
        role.OpenServiceDays = 5;
        PlayerManager::characterInfo = &role;
        // Thursday 12:00.
        TimerManager::Main().SetServerTime(1767268800000LL);
        std::string rows =
            "ACTIVITY_ID,PAGE,SHOW,CHALANDER_SHOW,LEVEL,LEVEL_MAX,START_HOUR,START_MIN,END_HOUR,END_MIN,DATE,OPEN_DAY,"
            "TIMES,SORT\n";
        for (int i = 0; i < activities; ++i) {
            // Windows spread over the day: some ended, some running, some to come.
            const int start = (i * 7) % 22;
            rows += std::to_string(1000 + i) + ",1,1,1,1,80," + std::to_string(start) + ",0," + std::to_string(start + 1) +
                    ",30,\"1,2,3,4,5,6,7\",0,3," + std::to_string((i * 13) % 50) + "\n";
        }
        bench_tables::Store<T_base_daily_activity>("DailyActivityContainer", rows);
        std::string targets = "ACTIVITY_ID,TIME_TYPE,REQUIRE_VALUE,LEVEL_SCHADULE\n";
        for (int i = 0; i < 100; ++i) targets += std::to_string(1 + i) + ",1,5,1\n";
        bench_tables::Store<T_base_activity_target>("activityTargetContainer", targets);
        for (int i = 0; i < activities; i += 4) day[1000 + i].set_value(3);
        // No target claimable: the check walks every one.
        Pad_ActiveData::AwardStatus = [this]() -> const Map* { return &status; };
        Data().SetAwardData(&day, &week, &dayBox, &weekBox, 40, 100);
        Data().InitData();
    }
    ~Liveness() {
        Pad_ActiveData::AwardStatus = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
    static Pad_ActiveData& Data() { return *PadDataManager::Get<Pad_ActiveData>("_activeData"); }
};

void BM_SortActivities(benchmark::State& state) {
    Liveness live(200);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Pad_Active");
    go->SetActive(false);
    engine::Ref<Pad_Active> pad = go->AddComponent<Pad_Active>();
    const std::vector<const T_base_daily_activity*> today = Liveness::Data().GetActiveList(1);
    for (auto _ : state) {
        pad->_curnPageActiveCof = today;
        pad->SortActive();
        benchmark::DoNotOptimize(pad->_curnPageActiveCof.data());
    }
    state.counters["open"] = double(pad->_openInActive.size());
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_SortActivities)->Unit(benchmark::kMicrosecond);

void BM_LivenessRedDotCheck(benchmark::State& state) {
    Liveness live(20);
    bool red = false;
    for (auto _ : state) {
        red = Liveness::Data().CheckSingleRed();
        benchmark::DoNotOptimize(red);
    }
    state.counters["targets"] = double(Liveness::Data()._listActiveTarget.size());
}
BENCHMARK(BM_LivenessRedDotCheck)->Unit(benchmark::kMicrosecond);

void BM_CalendarWeek(benchmark::State& state) {
    Liveness live(30);
    size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int week = 1; week <= 7; ++week) rows += Liveness::Data().GetSortCalendarData(week).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_CalendarWeek)->Unit(benchmark::kMicrosecond);

}  // namespace
