// The guild home page's member list. Goal: the online sort and the rows of 200 members (every
// third one online) within 2 ms; the page redraws it on every member list that arrives and on
// every header tap.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/Clan_Home.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/guild.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kMembers = 200;

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

void BM_OnlineSortAndRows200Members(benchmark::State& state) {
    RoleInfo role;
    role.cid = 1;
    role.clanid = 7;
    PlayerManager::characterInfo = &role;
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + std::string(k); });
    auto saved = GameDataManager::clanData;
    auto clan = std::make_shared<ClanData>();
    GameDataManager::clanData = clan;
    for (int i = 1; i <= kMembers; ++i) {
        auto m = std::make_shared<Com::Message::GuildPlayerMsg>();
        m->set_playerid(i);
        m->set_playername("member" + std::to_string(i));
        m->set_playerlevel(i % 90 + 1);
        m->set_career(i % 3 + 1);
        m->set_position(i == 1 ? 1 : 5);
        m->set_totalcontribution((i * 7919) % 100000);
        m->set_onlinetime(i % 3 == 0 ? 0 : 1767225600000LL - int64_t(i) * 60000);
        clan->myGuildPlayers.push_back(m);
    }
    auto t = engine::Template::Load(SourceDir() / "src/features/guild/ui/Pad_Clan.json");
    if (!t) {
        state.SkipWithError("no guild panel template");
        return;
    }
    engine::Ref<engine::GameObject> panel = t->Instantiate();
    Clan_Home* home = panel->GetComponentInChildren<Clan_Home>(true).get();
    // The first list makes the rows; later lists reuse them.
    home->SrotPlayerList(3, false);
    for (auto _ : state) home->SrotPlayerList(3, false);
    benchmark::DoNotOptimize(home->memberInfos.size());
    engine::DestroyImmediate(engine::Ref<engine::Object>(panel));
    TimerManager::Main().ClearAll();
    GameDataManager::clanData = saved;
    common::GameTexts::SetLanguage(nullptr);
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_OnlineSortAndRows200Members)->Unit(benchmark::kMillisecond);

}  // namespace
