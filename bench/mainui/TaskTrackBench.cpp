// The main screen's task track: a full refresh (4095) of 40 branch tasks on the panel made from
// its template (goal: under 200 us), and the panel's frame step with nothing to do (under 20 us).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "config/ByteArray.h"
#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_game_task.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "world/entity/PlayerManager.h"

namespace {

// Gives an empty reference when the template does not parse. Track turns that into a null gui,
// which both benchmarks test before use.
engine::Ref<engine::GameObject> MakePanel() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : CORV_SOURCE_DIR_DEFAULT) / "src/features/mainui/ui/Pad_MainGUI.json");
    std::stringstream text;
    text << in.rdbuf();
    auto t = engine::Template::Parse(text.str(), "Pad_MainGUI.json");
    if (!t) return {};
    engine::Ref<engine::GameObject> go = t->Instantiate();
    if (go) go->SetActive(true);
    return go;
}

// The set-up both benchmarks share. Members are destroyed in reverse order, so the panel reference
// goes before the task table and the role, and the runtime, declared first, goes last.
struct Track {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager;
    RoleInfo role;
    std::unique_ptr<T_base_game_taskContainer> tasks;
    engine::Ref<engine::GameObject> go;
    Pad_MainGUI* gui = nullptr;
    Track() {
        role.level = 30;
        PlayerManager::characterInfo = &role;
        MissionData& data = MissionData::Instance();
        // MissionData is a singleton and the library may run a benchmark function several times.
        // Without this reset the 40 tasks would be added to those already there, giving 80 on a
        // second run.
        data = MissionData();
        std::string csv = "GAME_TASK_ID,TYPE,FUN_TYPE,NAME\n";
        // Row and player task are paired by id: i = 0 gives the row "2000,2,110,name_0" and a task
        // with TaskID 2000 and the same type 2. The last pair has id 2039.
        for (int i = 0; i < 40; ++i) {
            // A kill goal with its progress: every entry builds its goal line.
            csv += std::to_string(2000 + i) + ",2,110,name_" + std::to_string(i) + "\n";
            PlayerTaskData task;
            task.TaskID = 2000 + i;
            task.Type = 2;
            task.CurrentTrack = "0,1102,10,0,4";
            data.mPlayerTask.push_back(task);
        }
        // The CSV is first written in the binary form the container is constructed from. The
        // global pointer set below only borrows the table; tasks owns it.
        ByteArray bytes(config::WriteResFromCsv(T_base_game_task::Desc(), csv));
        tasks = std::make_unique<T_base_game_taskContainer>(bytes);
        LoadConfigManager::GameTaskContainer = tasks.get();
        go = MakePanel();
        // One frame runs before the panel is handed out, so that frame's work stays out of the
        // timed loops.
        rt.Frames(1);
        gui = go ? go->GetComponent<Pad_MainGUI>().get() : nullptr;
    }
    // The body runs before any member is destroyed, so the global pointers to the table and the
    // role are cleared while both still exist. The singleton is emptied as well, so no task
    // reaches a later benchmark.
    ~Track() {
        LoadConfigManager::GameTaskContainer = nullptr;
        MissionData::Instance() = MissionData();
        PlayerManager::characterInfo = nullptr;
    }
};

void BM_FullRefresh(benchmark::State& state) {
    Track track;
    if (!track.gui) {
        state.SkipWithError("no main screen template");
        return;
    }
    track.gui->SetTaskData(false, 4095);  // the entries exist from here on
    for (auto _ : state) track.gui->SetTaskData(false, 4095);
}
BENCHMARK(BM_FullRefresh)->Unit(benchmark::kMicrosecond);

// Update is called directly rather than through rt.Frames, so the engine's own frame is not in the
// figure. This function asks for no task refresh first.
void BM_IdleFrameStep(benchmark::State& state) {
    Track track;
    if (!track.gui) {
        state.SkipWithError("no main screen template");
        return;
    }
    for (auto _ : state) track.gui->Update();
}
BENCHMARK(BM_IdleFrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
