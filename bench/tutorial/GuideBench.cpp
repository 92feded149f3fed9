// The guide panel: one idle frame of a shown guide step (goal: under 5 µs), and the start
// check by progress over the cached first steps of guides 1 to 99, none of them due (under
// 5 µs).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "config/CsvImporter.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "world/entity/PlayerManager.h"

namespace {

// Prepares a guide panel whose guides are all held back by their task, and times its idle frame
// and its progress check. The constructor points the global role and database pointers at its own
// members, builds and activates the panel, runs one frame and empties the static guide cache. If
// the template fails, pad stays null and both benchmarks skip. The destructor removes the panel
// before it clears the globals.
struct Guide {
    engine::testing::RuntimeFixture rt;
    DataBase db;
    RoleInfo role;
    engine::Ref<engine::GameObject> go;
    Pad_Tutorial* pad = nullptr;
    Guide() {
        role.level = 12;
        role.cur_mission_id = 1;  // no guide opens at task 1
        PlayerManager::characterInfo = &role;
        std::string csv = "引导ID,引导步骤,开放等级,开放任务ID,开放任务ID1,自动引导,引导文字\n";
        // Guide 1 becomes "1,1,12,90001,90001,1,w". The required level 12 equals the role's level,
        // so it is the tasks, 90001 to 90099 against the role's task 1, that keep the guides from
        // being due.
        for (int id = 1; id <= 99; ++id)
            csv += std::to_string(id) + ",1,12," + std::to_string(90000 + id) + "," + std::to_string(90000 + id) + ",1,w\n";
        db.GuildDatas = CsvImporter::Parser<GuildData>(csv);
        LoadConfigManager::languageDatabase = &db;
        auto text = engine::files::ReadAllText(std::filesystem::path(CORV_SOURCE_DIR_TEXT) /
                                               "src/features/tutorial/ui/Pad_Tutorial.json");
        auto t = text ? engine::Template::Parse(*text, "Pad_Tutorial") : nullptr;
        go = t ? t->Instantiate() : engine::Ref<engine::GameObject>();
        if (!go) return;
        go->SetName("Pad_Tutorial");
        go->SetActive(true);
        // Lets the panel's first-frame work happen here and not in the first timed call.
        rt.Frames(1);
        pad = go->GetComponent<Pad_Tutorial>().get();
        // The cache is static and outlives a Guide, so it is emptied to give each benchmark the
        // same start.
        Pad_Tutorial::GuildDataList.clear();
    }
    ~Guide() {
        // The panel goes while role and database are still reachable; the members themselves are
        // destroyed after this body.
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        LoadConfigManager::languageDatabase = nullptr;
        PlayerManager::characterInfo = nullptr;
    }
};

void BM_IdleGuideFrame(benchmark::State& state) {
    Guide g;
    if (!g.pad) {
        state.SkipWithError("no guide panel");
        return;
    }
    for (auto _ : state) {
        g.pad->Update();
        benchmark::DoNotOptimize(g.pad->_holdTime);
    }
}
BENCHMARK(BM_IdleGuideFrame);

void BM_CheckTutorialOver99Guides(benchmark::State& state) {
    Guide g;
    if (!g.pad) {
        state.SkipWithError("no guide panel");
        return;
    }
    g.pad->CheckTutorial(false);  // fills the cache once
    for (auto _ : state) g.pad->CheckTutorial(false);
    // Reports the cache size next to the time, which shows how many entries the check really
    // covered.
    state.counters["cached"] = double(Pad_Tutorial::GuildDataList.size());
}
BENCHMARK(BM_CheckTutorialOver99Guides);

}  // namespace
