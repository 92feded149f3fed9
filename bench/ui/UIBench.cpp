// UI helpers on hot paths: an item table of 100 children of varied sizes laid out again (goal:
// 100 µs or less) and the combat power of 20 attributes (goal: 2 million sums a second or more).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <variant>

#include "../../tests/config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "ui/UIUtility.h"
#include "ui/widgets/ItemTable.h"
#include "uikit/UISprite.h"

namespace {

// The 100 children fill 25 lines of 4 columns. The sizes are built once, outside the timing, so
// each pass lays out the same input.
void ItemTableReposition(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    auto root = engine::GameObject::Create("table");
    auto table = root->AddComponent<ItemTable>();
    table->columns = 4;
    table->padding = {2, 2};
    for (int i = 0; i < 100; ++i) {
        auto go = engine::GameObject::Create("c" + std::to_string(i), root->transform());
        auto s = go->AddComponent<UISprite>();
        // Widths run from 40 to 129 and heights from 20 to 89, without a random source: child 3
        // gets 40 + 111 % 90 = 61 by 20 + 159 % 70 = 39.
        s->SetDimensions(40 + (i * 37) % 90, 20 + (i * 53) % 70);
    }
    for (auto _ : state) table->Reposition();
}
BENCHMARK(ItemTableReposition)->Unit(benchmark::kMicrosecond);

// Wrapping the stringized name in a string_view makes == compare characters; two plain char
// pointers would compare addresses. An unknown name gives 0.
int QueueNo(const char* field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

void CombatPower(benchmark::State& state) {
    LoadConfigManager manager;
    LoadConfigManager::ResetTables();
    config_test::Bytes b = config_test::Table(1, 20);
    // Odd types get rate 0.25 and even ones 1.5, while IS_RATE cycles through 1, 2, 0. Type 4, for
    // example, has 1.5 and 1.
    for (int i = 1; i <= 20; ++i)
        config_test::Fill(b, T_base_fighter_property::Desc(),
                          {{"TYPE", i}, {"BATTLE_RATE", std::string(i % 2 ? "0.25" : "1.5")}, {"IS_RATE", i % 3}});
    LoadConfigManager::StoreTable(QueueNo("FighterPropertyContainer"), b.b, "FighterPropertyContainer");
    UIUtility::AttMap atts;
    // The keys 1 to 20 are the TYPE values filled in above, so each attribute has its row;
    // attribute 4 carries 400.
    for (int i = 1; i <= 20; ++i) atts.Set(i, float(i * 100));
    for (auto _ : state) benchmark::DoNotOptimize(UIUtility::GetCpmbpt(&atts));
    // One sum counts as one item, so the reported items per second can be held directly against
    // the goal.
    state.SetItemsProcessed(state.iterations());
    LoadConfigManager::ResetTables();
}
BENCHMARK(CombatPower);

}  // namespace
