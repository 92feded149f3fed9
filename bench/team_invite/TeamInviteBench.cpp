// The invite tip over the players in view. Goal: one rebuild with 200 players in view (the own
// player and those in a team skipped, 200 rows filled with name, level, career, camp, head and the
// target's level mark) within 2 ms; the tip is rebuilt whenever a player in view joins a team or
// leaves view while it is shown.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/UIToolInvitePanel.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/RemotePlayerManager.h"

namespace {

constexpr int kPlayers = 200;

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

void BM_InvitePanel200PlayersInView(benchmark::State& state) {
    RoleInfo role;
    role.fighterId = "me";
    PlayerManager::characterInfo = &role;
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + std::string(k); });
    Pad_TeamData& team = Pad_TeamData::Instance();
    team.TeamMuBiaoMinLv = 30;
    team.TeamMuBiaoMaxLv = 60;
    RemotePlayerManager& remotes = RemotePlayerManager::CreateInstance();
    for (int i = 0; i < kPlayers; ++i) {
        RemotePlayerInfo p;
        p.fighterId = p.BaseAttrInfo::fighterId = "f" + std::to_string(i);
        p.cid = uint32_t(3000 + i);
        p.level = uint32_t(20 + i % 50);
        p.name = "player" + std::to_string(i);
        p.CAREER = i % 4 + 1;
        p.sex = uint32_t(i % 2);
        p.camp = uint32_t(i % 2 + 1);
        remotes.DicViewInfo.emplace(p.fighterId, p);
    }
    auto t = engine::Template::Load(SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
    if (!t) {
        state.SkipWithError("no tips layer template");
        return;
    }
    engine::Ref<engine::GameObject> layer = t->Instantiate();
    layer->SetActive(true);
    auto* tips = layer->GetComponent<UIToolTipManager>().get();
    auto invite = tips->ToolInvitePanelTip.as<UIToolInvitePanel>();
    if (!invite) {
        state.SkipWithError("no invite tip");
        return;
    }
    // The first showing makes the rows; the list keeps them.
    invite->Show(true);
    if (invite->items.size() != size_t(kPlayers)) {
        state.SkipWithError("the tip did not make a row per player");
        return;
    }
    for (auto _ : state) {
        invite->_getNearbyData();
        benchmark::DoNotOptimize(invite->items.size());
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(layer));
    UIToolTipManager::SetInstance(nullptr);
    RemotePlayerManager::DestroyInstance();
    team.TeamMuBiaoMinLv = team.TeamMuBiaoMaxLv = 0;
    common::GameTexts::SetLanguage(nullptr);
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_InvitePanel200PlayersInView)->Unit(benchmark::kMillisecond);

}  // namespace
