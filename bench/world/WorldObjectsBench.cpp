// One world frame of the object managers: 80 other players walking relayed paths through the
// remote-player manager (10 of them with a model slot, none built: the loader waits) and 20
// partners following nothing, on the virtual clock. Goal: under 1.5 ms on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/RuntimeFixture.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"

namespace {

constexpr int kSide = 256, kPlayers = 80, kPartners = 20;

void BM_WorldObjects_80PlayersAnd20Partners(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    mapfile::Grid g;
    g.cols = g.rows = kSide;
    g.width = g.height = kSide * 25;
    g.cells.assign(size_t(kSide) * kSide, 7);
    Astar::Init(g);
    MapManager& maps = MapManager::CreateInstance();
    maps.currentId = 1;
    maps.MapWidth = g.width;
    maps.MapHeight = g.height;
    WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
    RemotePlayerController::DisplayLimitOf = [] { return 10; };
    PlayerManager::EnsureInstance();
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    PartnerManager& partners = PartnerManager::CreateInstance();
    for (int i = 0; i < kPlayers; ++i) {
        Com::Message::PlayerDataMsg m;
        const int32_t row = (i * 3 % (kSide - 2) + 1) * 25;
        m.set_fighterid("p" + std::to_string(i));
        m.set_playerid(i + 1);
        m.set_name("p");
        m.set_hp(100);
        m.set_maxhp(100);
        m.set_posx(50);
        m.set_posy(row);
        m.set_movespeed(125);
        players.AddRemotePlayer(m);
        // A relayed walk along the row, long enough to outlast the measurement.
        std::vector<int32_t> path;
        for (int c = 3; c < kSide - 1; ++c) {
            path.push_back(c * 25);
            path.push_back(row);
        }
        players.HandleSyncMove(m.fighterid(), path);
    }
    for (int i = 0; i < kPartners; ++i) {
        Com::Message::PartnerDataMsg m;
        m.set_fighterid("pa" + std::to_string(i));
        m.set_ownerid("p" + std::to_string(i));
        m.set_hp(50);
        partners.AddPartner(m);
    }
    rt.Frames(20, 0.02f);
    for (auto _ : state) rt.Frames(1, 0.02f);
    const RemotePlayerController* first = players.GetController("p0");
    state.counters["walked"] = first ? first->Position().x - 2.0f : -1;
    state.counters["players"] = double(players.Count());
    RemotePlayerManager::DestroyInstance();
    PartnerManager::DestroyInstance();
    RemotePlayerController::DisplayLimitOf = nullptr;
    WorldObjectHooks::MakeLocomotor = nullptr;
    MapManager::DestroyInstance();
    Astar::Clear();
}
BENCHMARK(BM_WorldObjects_80PlayersAnd20Partners)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
