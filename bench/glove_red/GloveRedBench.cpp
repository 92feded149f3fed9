// The gauntlet entry's full red-dot pass. Goal: Pad_GloveData::CheckSingleRed with a 300-item
// bag and three activated gauntlets of three open rune pages each within 100 us; the main
// screen and the panel run it on every recheck of their dots. Every page has one empty slot and
// the bag's runes are already on the pages but for the last cell, so each page walks the whole bag.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

#include "../BenchTables.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config/tables/T_base_quantaosuit.h"
#include "features/bag/BagPacks.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kBagItems = 300;

using bench_tables::Store;

std::string S(int v) { return std::to_string(v); }

void StoreTables() {
    std::string levels = "ID,QT_ID,LEVEL,CONDITION,EXP,COST_ITEM,EXP_ITEM,ADD_POINT,PRO\n";
    std::string forges = "ID,QT_ID,LEVEL,PRO,COST_ITEM,RIGHT_MODEL\n";
    for (int g = 1; g <= 3; ++g)
        for (int l = 0; l <= 10; ++l) {
            levels += S(g * 100 + l) + "," + S(g) + "," + S(l) + ",\"-1,0,0\",100,\"9001,1\",\"9002,1;9003,1\",1,\"1,10\"\n";
            forges += S(g * 100 + l) + "," + S(g) + "," + S(l) + ",\"1,10\",\"9004,5;9005,5\",0\n";
        }
    std::string items = "ITEM_ID,TYPE,SUB_TYPE,PRO\n9001,1000,0,\n9002,1000,0,\n9003,1000,0,\n9004,1000,0,\n9005,1000,0,\n";
    for (int r = 61; r <= 68; ++r) items += S(r) + ",13000,13100,\"1,10\"\n";
    for (int i = 0; i < 50; ++i) items += S(10000 + i) + ",1000,0,\n";
    // The bag counts gold under the coin item.
    Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
    Store<T_base_quantao>("GloveContainer", levels);
    Store<T_base_quantao_forge>("GloveForgeContainer", forges);
    Store<T_base_item>("ItemContainer", items);
    Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,BATTLE_RATE\n1,0.5\n");
    Store<T_base_quantaosuit>("GloveSuitContainer",
                              "SUIT_ID,LEVEL,COST_ITEM,PRO\n1,1,\"61,1;62,1;63,1;64,1;65,1;66,1\",\"1,10\"\n"
                              "2,1,\"61,1;62,1;63,1;64,1;65,1;67,1\",\"1,20\"\n");
}

// 200 other items, 99 runes already on every page and one rune that completes no suit last.
void FillBag() {
    BagPacks::Renew();
    int32_t bagId = 1;
    auto put = [&](int32_t itemId) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = bagId;
        item->Num = 1;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId++, item);
    };
    for (int i = 0; i < 200; ++i) put(10000 + i % 50);
    for (int i = 0; i < kBagItems - 201; ++i) put(61 + i % 5);
    put(68);
}

void BM_CheckSingleRed300Items(benchmark::State& state) {
    RoleInfo role;
    role.level = 60;
    PlayerManager::characterInfo = &role;
    // The money item ids come from the general table, as the config loader wires it.
    common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
        const T_base_general* row = LoadConfigManager::GetGeneralConfig(key);
        return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
    });
    StoreTables();
    FillBag();
    RewardCell::Services saved = RewardCell::services();
    RewardCell::Services services = saved;
    services.bagCount = [](int32_t id) -> int64_t { return BagPacks::Instance().GetItemCount(id); };
    RewardCell::SetServices(services);
    Pad_GloveData::BagItems = []() -> const Pad_GloveData::ItemPack* { return &BagPacks::Instance().BagItemPackIndexs; };
    PadDataManager::DisposAll();
    Pad_GloveData* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
    glove->UpdateLevel("3,3,3");
    glove->UpdateForge("2,2,2");
    glove->UpdateTalent("0,0,0");
    glove->UpdateRunePage("3,3,3");
    const std::string page = "61,62,63,64,65,0";
    const std::string list = page + "," + page + "," + page;
    glove->UpdateRuneData(list + ";" + list + ";" + list);
    glove->CurEquipID = 1;
    for (auto _ : state) benchmark::DoNotOptimize(glove->CheckSingleRed());
    PadDataManager::DisposAll();
    Pad_GloveData::BagItems = nullptr;
    RewardCell::SetServices(saved);
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
    PlayerManager::characterInfo = nullptr;
    common::GameTexts::SetGeneral(nullptr);
}
BENCHMARK(BM_CheckSingleRed300Items)->Unit(benchmark::kMicrosecond);

}  // namespace
