// The card collection's full red-dot pass. Goal: Pad_CardData::CheckSingleRed over 500 cards (two
// levels each, every other one active) and a 300-item bag within 1 ms; the panel runs it on every
// refresh message and the main screen on every recheck of its dots. The bag holds 200 other items
// and 100 card items of cards that are not active, so the spare-card walk goes through all of it,
// and no activation item is held in its count, so every inactive card asks the bag.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "../BenchTables.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tujian_card.h"
#include "config/tables/T_base_tujian_show.h"
#include "features/bag/BagPacks.h"
#include "features/card/Pad_CardData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kCards = 500, kBagItems = 300;

using bench_tables::Store;

std::string S(int v) { return std::to_string(v); }

// Card c has the activation item 50000 + c, held once, needed twice.
void StoreTables() {
    std::string cards = "ID,LEVEL,EXP,COST_ITEM,PRO,TYPE\n";
    std::string items = "ITEM_ID,TYPE,SUB_TYPE,EFFECT_VALUE1\n";
    for (int c = 1; c <= kCards; ++c) {
        const std::string type = S(c % 2 + 1);
        cards += S(c) + ",1,0,\"" + S(50000 + c) + ",2\",\"1,10\"," + type + "\n";
        cards += S(c) + ",2,100000,\"" + S(50000 + c) + ",2\",\"1,20\"," + type + "\n";
        items += S(50000 + c) + ",22000,22000," + S(c) + "\n";
    }
    for (int i = 0; i < 50; ++i) items += S(10000 + i) + ",1000,0,0\n";
    std::string skills = "SKILL_ID,BASE_SKILL_ID,NEW_TYPE,MINI_TYPE,BEFORE_SKILL_ID,SKILL_LEVEL,STUDY_LEVEL,SKILL_POINT\n";
    for (int s = 1; s <= 20; ++s)
        for (int l = 1; l <= 5; ++l) skills += S(s * 100 + l) + "," + S(s * 100) + ",4," + S(s % 3) + ",0," + S(l) + ",99,99\n";
    std::string shows = "ID,SEX,CAREER,PAGE,TYPE,TYPE_LEVEL,TASKID\n";
    for (int e = 1; e <= 100; ++e) shows += S(e) + ",2,0," + S(e % 4 + 1) + "," + S(e % 5) + ",1," + S(90000 + e) + "\n";
    Store<T_base_tujian_card>("TujianCardContainer", cards);
    Store<T_base_item>("ItemContainer", items);
    Store<T_base_bd_skill>("BdSkillContainer", skills);
    Store<T_base_tujian_show>("TujianShowContainer", shows);
    Store<T_base_general>("generalContainer", "KEY,VALUE\ntujian_open_page,\"0,1,2,3,4,5,6\"\n");
}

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
    // Items of the inactive (odd) cards only.
    for (int i = 0; i < kBagItems - 200; ++i) put(50000 + (2 * i) % kCards + 1);
}

void BM_CheckSingleRed500Cards(benchmark::State& state) {
    RoleInfo role;
    role.level = 60;
    role.sex = 1;
    PlayerManager::characterInfo = &role;
    StoreTables();
    FillBag();
    Pad_CardData::BagItems = []() -> const Pad_CardData::ItemPack* { return &BagPacks::Instance().BagItemPackIndexs; };
    Pad_CardData::ItemNum = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemNum(id)); };
    PadDataManager::DisposAll();
    Pad_CardData* card = PadDataManager::Get<Pad_CardData>("CardData");
    card->InitData();
    std::string levels;
    for (int c = 2; c <= kCards; c += 2) levels += (levels.empty() ? "" : ";") + S(c) + ",1";
    card->UpdataCardLevel(levels);
    for (auto _ : state) benchmark::DoNotOptimize(card->CheckSingleRed());
    PadDataManager::DisposAll();
    Pad_CardData::BagItems = nullptr;
    Pad_CardData::ItemNum = nullptr;
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_CheckSingleRed500Cards)->Unit(benchmark::kMicrosecond);

}  // namespace
