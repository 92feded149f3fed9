// The role record's hot paths. Goals: 1,000 fighter-attribute syncs (4001) of 60 keys each in
// under 3 ms; 1,000,000 field-name checks in under 40 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "features/role/RoleInfo.h"
#include "protocol/proto/role.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

// 60 keys of the sync, the rules of their own included (life clamp, mana refill, speed, armour,
// reserve-life cooldown); the battle value is left to its own path (tips and a timer).
constexpr int32_t kKeys[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                             16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,
                             31,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  78,  79,
                             80,  119, 122, 138, 145, 146, 150, 154, 184, 186, 222, 224, 225, 1115, 1116};
static_assert(std::size(kKeys) == 60);

void BM_FighterSync1000Messages(benchmark::State& state) {
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    std::vector<Com::Message::S_SYN_FIGHTER_PROPERTY> msgs(1000);
    for (size_t i = 0; i < msgs.size(); ++i)
        for (int32_t k : kKeys) {
            auto* e = msgs[i].add_mapmsg();
            e->set_key(k);
            e->set_value(int32_t(i) + k);
        }
    for (auto _ : state) {
        for (const auto& m : msgs) role.UpDataFighterProperty(m);
        benchmark::DoNotOptimize(role.ATK);
    }
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_FighterSync1000Messages)->Unit(benchmark::kMillisecond);

void BM_HasOwnProperty1M(benchmark::State& state) {
    RoleInfo role;
    const std::vector<std::string> names = {"level", "PROPERTY_INT_HP", "list", "Level", "DigongBossKillLimitNum",
                                            "viplvl", "ExitBattleType", "nothing_like_it"};
    for (auto _ : state) {
        int found = 0;
        for (int i = 0; i < 1'000'000; ++i) found += role.hasOwnProperty(names[size_t(i) & 7]);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_HasOwnProperty1M)->Unit(benchmark::kMillisecond);

}  // namespace
