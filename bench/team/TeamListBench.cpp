// The team panel's team list. Goal: one rebuild from an all-teams reply of 200 teams of the
// selected target (filtering, repeats dropped, 200 rows drawn with count, bar, target, level range
// and head) within 2 ms; the panel rebuilds it on every all-teams reply.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/Pad_Team.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kTeams = 200;
constexpr int32_t kTarget = 1032;

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

void BM_TeamListDraw200Teams(benchmark::State& state) {
    RoleInfo role;
    role.level = 60;
    PlayerManager::characterInfo = &role;
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + std::string(k); });
    PadDataManager::DisposAll();
    Pad_TeamData& data = Pad_TeamData::Instance();
    for (int i = 1; i <= kTeams; ++i) {
        team_info t;
        t.tid = uint32_t(i);
        t.curcnt = uint32_t(i % 5 + 1);
        t.ltpid = kTarget;
        t.llevel = uint32_t(30 + i % 30);
        t.lname = "leader" + std::to_string(i);
        t.PlayerId = 3000 + i;
        t.lSrcMinlevel = 30;
        t.lSrcMaxlevel = 60;
        t.lcarr = uint32_t(i % 4 + 1);
        data._listMapAllTeamData.push_back(t);
    }
    auto t = engine::Template::Load(SourceDir() / "src/features/team/ui/Pad_Team.json");
    if (!t) {
        state.SkipWithError("no team panel template");
        return;
    }
    engine::Ref<engine::GameObject> panel = t->Instantiate();
    Pad_Team* pad = panel->GetComponent<Pad_Team>().get();
    Pad_Team::_CurrentSelectSrcId = kTarget;
    // The first draw makes the rows; the list keeps them.
    pad->_getNearbyData();
    for (auto _ : state) {
        pad->_getNearbyData();
        benchmark::DoNotOptimize(pad->teaminfoArr.size());
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(panel));
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
    common::GameTexts::SetLanguage(nullptr);
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_TeamListDraw200Teams)->Unit(benchmark::kMillisecond);

}  // namespace
