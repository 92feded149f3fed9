// The shown-player limit over 500 world objects (goal: 0.2 ms or less per run).
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "platform/SystemSettingController.h"

namespace {

using Ctl = SystemSettingController;

// Stands in for the game world behind the controller: it hands out a fixed object list and keeps
// shield flags in a map. An id missing from the map counts as unshielded, and EnterShield reports
// true only when the flag changes. The flags persist between runs, so each refresh starts from the
// state the previous one left.
struct World : Ctl::Targets {
    std::vector<Ctl::ShownObject> objects;
    std::unordered_map<std::string, bool> shield;
    int ShowPlayerNum() override { return 25; }
    bool CollectShownObjects(std::vector<Ctl::ShownObject>& out) override {
        out = objects;
        return true;
    }
    bool ObjectState(const std::string& id, bool& valid, bool& shielded) override {
        valid = true;
        auto it = shield.find(id);
        shielded = it != shield.end() && it->second;
        return true;
    }
    bool EnterShield(const std::string& id) override {
        bool& s = shield[id];
        if (s) return false;
        return s = true;
    }
    void ExitShield(const std::string& id) override { shield[id] = false; }
};

void BM_RefreshPlayerNum500(benchmark::State& state) {
    auto world = std::make_shared<World>();
    for (int i = 0; i < 500; ++i) {
        // Gives one main character, 99 Npc objects and 400 remote characters, far above the limit
        // of 25.
        const auto kind = i == 0 ? Ctl::ShownKind::MainCharacter
                                 : (i % 5 == 0 ? Ctl::ShownKind::Npc : Ctl::ShownKind::RemoteCharacter);
        // Since 10007 is prime, all 500 values differ, and they don't follow list order.
        world->objects.push_back({"obj" + std::to_string(i), kind, float((i * 7919) % 10007)});
    }
    Ctl ctl(false);
    ctl.SetTargets(world);
    for (auto _ : state) {
        ctl.RefreshPlayerNum(true);
        benchmark::DoNotOptimize(ctl.unShiedRemotePlayerCount);
    }
}
BENCHMARK(BM_RefreshPlayerNum500)->Unit(benchmark::kMicrosecond);

}  // namespace
