// The task panel's daily tab refilled with 200 daily tasks over rows made once and reused
// (goal: under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ByteArray.h"
#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_daily_task.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/screens/Pad_Task.h"
#include "world/entity/PlayerManager.h"

namespace {

// Times repeated calls of Pad_Task::UpdateDailyTask. A generated config table and a task list with
// the same ids are put in place first, then the panel is built from its JSON template and refilled
// once, so the timed calls start with that first fill already done. Two static pointers refer to
// locals of the benchmark, which is why the function ends by setting them back to null.
constexpr int kDailyRows = 200;
constexpr int32_t kFirstDaily = 97000;

void BM_DailyTabRefill(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager;
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    // Kinds 1 and 2 in turn, so the exchange sort moves rows.
    std::string csv = "DAILY_TASK_ID,NAME,TYPE,FUN_TYPE\n";
    // Row 0 becomes "97000,d,2,60" and row 1 "97001,d,1,60", up to id 97199.
    for (int i = 0; i < kDailyRows; ++i) csv += std::to_string(kFirstDaily + i) + ",d," + (i % 2 ? "1" : "2") + ",60\n";
    ByteArray bytes(config::WriteResFromCsv(T_base_daily_task::Desc(), csv));
    auto daily = std::make_unique<T_base_daily_taskContainer>(bytes);
    LoadConfigManager::DailyTaskContainer = daily.get();
    MissionData& data = MissionData::Instance();
    // MissionData is a singleton and the library may call this function several times; without the
    // clear a second call would hold 400 tasks.
    data.mDailyTask.clear();
    for (int i = 0; i < kDailyRows; ++i)
        data.mDailyTask.emplace_back("1102,10," + std::to_string(i % 10), kFirstDaily + i, 1, 0, kFirstDaily + i, 3, 0, 0,
                                     false, 0);
    auto text = engine::files::ReadAllText(std::string(CORV_SOURCE_DIR_TEXT) + "/src/features/task/ui/Pad_Task.json");
    auto t = text ? engine::Template::Parse(*text, "Pad_Task") : nullptr;
    engine::Ref<engine::GameObject> go = t ? t->Instantiate() : engine::Ref<engine::GameObject>{};
    // Null here covers an unreadable file, a failed parse and a failed instantiation alike.
    if (!go) {
        state.SkipWithError("the task panel's template does not load");
        return;
    }
    go->SetActive(true);
    engine::Ref<Pad_Task> pad = go->GetComponent<Pad_Task>();
    pad->UpdateDailyTask();
    for (auto _ : state) {
        pad->UpdateDailyTask();
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = double(pad->DailyTaskList.size());
    LoadConfigManager::DailyTaskContainer = nullptr;
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_DailyTabRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
