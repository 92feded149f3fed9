// The forging data's hot paths. Goals: the full red-dot state (ten worn pieces with four gem
// holes each, 200 bag stacks) under 50 us, which the forging panel rebuilds after every reply;
// the five whole-body scores together under 20 us, which the panel and the growth guide read.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_beset.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_levelup_cost.h"
#include "config/tables/T_base_levelup_pro.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_stone_levelup.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/T_base_strong_pro.h"
#include "engine/object/RuntimeFixture.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "protocol/proto/equip_refine.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Times the forging data's red-dot pass and its five body scores over one fixed set-up. Store
// turns CSV text into a config table, and World uses it to fill the tables, then builds the role,
// the worn pieces and the bag, points the hooks at them, and finally feeds a position message to
// the data singleton. Both benchmarks create a RuntimeFixture first and a World second, so World
// is torn down while the fixture still exists. The hooks and the player pointer refer into World,
// so it must stay where it was built for as long as they are set.
template <class Record>
void Store(std::string_view field, const std::string& csv) {
    // Stays 0 if no container field matches, so the name passed in has to be spelled exactly as in
    // the table list.
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(Record::Desc(), csv), field);
}

// Used both for the POS columns of the tables and for the position message, so each position the
// data holds has its config rows.
constexpr int kSlots[] = {1, 2, 11, 4, 5, 18, 14, 9, 7, 10};
// Entry i is the sub type of worn piece 1000 + i: item 1002, for instance, gets 1500.
constexpr int kSubTypes[] = {100, 200, 1500, 310, 400, 1800, 2000, 600, 700, 610};

struct World {
    RoleInfo role;
    BuildEquipHooks::WornPack worn;
    BuildEquipHooks::ItemPack bag;

    World() {
        std::string items = "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY,PRO\n";
        for (int i = 0; i < 10; ++i)
            items += std::to_string(1000 + i) + ",e,30,6000," + std::to_string(kSubTypes[i]) + ",3,\"1,100;2,20\"\n";
        // Five gems, 140101 to 140105, of sub type 301, which is one of the two that the beset
        // rows list.
        for (int lv = 1; lv <= 5; ++lv) items += std::to_string(140100 + lv) + ",g,1,12000,301,2,\"2,10\"\n";
        // Materials 5000 to 5049. The range includes 5001 to 5005, the items that the cost columns
        // below refer to.
        for (int i = 0; i < 50; ++i) items += std::to_string(5000 + i) + ",m,30,1000,0,3,\n";
        Store<T_base_item>("ItemContainer", items);
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE\n1,a,0.5\n2,b,5\n");
        std::string costs = "LEVEL,COST_MONEY,COST_ENERGY,COST_ITEM\n", pro = "ID,POS,STRONG_LEVEL_MIN,STRONG_LEVEL_MAX,PRO,EXTERN_PRO\n";
        std::string strong = "STRONG_ID,STRONG_LEVEL,COST_MONEY,COST_ITEM,TYPE\n", spro = "POS,STRONG_LEVEL,PRO,EXTERN_POS,CLIENT_PRO\n";
        for (int lv = 1; lv <= 30; ++lv) {
            costs += std::to_string(lv) + ",100,0,\"5001,1\"\n";
            strong += std::to_string(lv) + "," + std::to_string(lv) + ",100,\"5002,1\",0\n";
        }
        int id = 1;
        for (int s : kSlots) {
            // Three level bands per position: 1-10, 11-20 and 21-30. The level 12 set in the
            // position message falls in the second. The id counter runs on across positions, so
            // the 30 rows have distinct IDs.
            for (int lo = 1; lo <= 21; lo += 10)
                pro += std::to_string(id++) + "," + std::to_string(s) + "," + std::to_string(lo) + "," +
                       std::to_string(lo + 9) + ",,\"1,5;2,1\"\n";
            // Covers strong levels 1 to 15, so the message's level 6 has a row and so does the
            // level after it.
            for (int lv = 1; lv <= 15; ++lv)
                spro += std::to_string(s) + "," + std::to_string(lv) + ",\"1,100\",\"1,10\",\"2,1\"\n";
        }
        Store<T_base_levelup_cost>("LevelUpCostContainer", costs);
        Store<T_base_levelup_pro>("LevelUpProContainer", pro);
        Store<T_base_strong_cost>("StrongCostContainer", strong);
        Store<T_base_strong_pro>("StrongProContainer", spro);
        std::string beset = "POS,GEM_SUBTYPE,MOST,LEVEL,COST_MONEY,ZZ_LEVEL\n";
        for (int s : kSlots) beset += std::to_string(s) + ",\"301,302\",4,40,200,1\n";
        Store<T_base_beset>("BesetContainer", beset);
        // Each row costs three of the gem one step below: 140102 takes three 140101, and 140103
        // takes three 140102.
        Store<T_base_stone_levelup>("StoneLevelUpContainer",
                                    "ITEM_ID,LEVEL,ENERGY,COST_MONEY,COST_ITEM\n140102,2,10,100,\"140101,3\"\n"
                                    "140103,3,10,100,\"140102,3\"\n");
        Store<T_base_stone_cuiqu>("StoneCuiQuContainer", "LEVEL,COST_ITEM,PRO\n1,\"5003,2\",\"2,100\"\n2,\"5003,4\",\"2,200\"\n");
        Store<T_base_huancai>("HuanCaiContainer",
                              "HUANCAI_ID,POS,MIN_LEVEL,MAX_LEVEL,COST_ITEM,REQUIRE_EQUIP_QUALITY,HUANCAI_PRO\n"
                              "1,1,1,40,\"5004,1\",3,\"1,50\"\n2,2,1,40,\"5004,1\",3,\"1,50\"\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                          "KEY,VALUE,DESC\n35,\"0,5005,40\",\n37,\"1,30;2,30\",\n48,\"1,500;2,50\",\n");
        role.level_(50);
        role.gold = 1000;
        role.Energy = 100;
        role.GemEnergy = 100;
        PlayerManager::characterInfo = &role;
        for (int i = 0; i < 10; ++i) {
            auto e = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, 1000 + i));
            e->ItemId = 1000 + i;
            // Looked up in the item table, so the tables have to be stored before any piece or bag
            // stack is built.
            e->ItemConfig = LoadConfigManager::ItemContainer->GetItemData(1000 + i);
            e->PlayerBackpackID = 100 + i;
            e->gHuaProMsg.push_back({1, 5});
            worn.Set(100 + i, e);
        }
        for (int i = 0; i < 200; ++i) {
            // The first 20 stacks cycle through gems 140101 to 140103 and the other 180 through
            // the materials: stack 20 is item 5020, stack 50 is 5000. Many stacks therefore share
            // an item id, and counting one means adding up several stacks.
            const int itemId = i < 20 ? 140101 + i % 3 : 5000 + i % 50;
            BagItemPtr b = BagItem::Create(BagItemType::Generic, itemId);
            b->ItemId = itemId;
            b->ItemConfig = LoadConfigManager::ItemContainer->GetItemData(itemId);
            b->PlayerBackpackID = 1000 + i;
            // Stack sizes cycle from 1 to 5. Gem 140101 sits in stacks 0, 3, 6, 9, 12, 15 and 18,
            // with 1 + 4 + 2 + 5 + 3 + 1 + 4 = 20 pieces.
            b->Num = 1 + i % 5;
            bag.Set(1000 + i, b);
        }
        // The hooks capture this and hand out pointers to the members, not copies.
        BuildEquipHooks::WornEquipment = [this] { return &worn; };
        BuildEquipHooks::BagItems = [this] { return &bag; };
        // Walks all 200 stacks on every call, so the cost of a lookup grows with the bag. An item
        // that is not in the bag gives 0.
        BuildEquipHooks::ItemCount = [this](int32_t itemId) {
            int32_t n = 0;
            for (const auto& [k, b] : bag)
                if (b->ItemId == itemId) n += b->Num;
            return n;
        };
        // Sums the pieces per item id over the requested sub types. Asking for 301 gives 140101
        // with 20, 140102 with 22 and 140103 with 18. A sub type listed twice would be counted
        // twice.
        BuildEquipHooks::ItemIdsBySubType = [this](const std::vector<int32_t>& subs) {
            common::OrderedMap<int32_t, int32_t> out;
            for (const auto& [k, b] : bag)
                if (b->ItemConfig)
                    for (int32_t s : subs)
                        if (b->ItemConfig->SUB_TYPE == s) out.GetOrAdd(b->ItemId) += b->Num;
            return out;
        };
        Com::Message::S_GET_PLAYERPOS_INFO all;
        for (int s : kSlots) {
            auto* r = all.add_playerposinfomsglist();
            r->set_pos(s);
            r->set_level(12);
            r->set_stronglevel(6);
            r->set_holenum(4);
            // Four groups, one for each of the four holes set above: the first three name gems
            // from the item table, the last is all zeros.
            r->set_beset("140101,1,0;140102,1,0;140101,0,0;0,0,0");
            r->set_posstate(1);
        }
        // Comes last, when the tables, the role and the hooks it may draw on are in place.
        Pad_BuildEquipData::Instance()->SetEquipPosData(all);
    }
    // Undoes the constructor's global changes. The hooks and characterInfo refer to members of
    // this object, so they are reset before those members are destroyed.
    ~World() {
        BuildEquipHooks::WornEquipment = nullptr;
        BuildEquipHooks::BagItems = nullptr;
        BuildEquipHooks::ItemCount = nullptr;
        BuildEquipHooks::ItemIdsBySubType = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
};

void BM_CheckAllRedPoint(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    World w;
    Pad_BuildEquipData& d = *Pad_BuildEquipData::Instance();
    for (auto _ : state) {
        d.CheckAllRedPoint();
        // Reading the result through DoNotOptimize keeps the pass from being optimised away.
        benchmark::DoNotOptimize(d.EquipRed.get());
    }
}
BENCHMARK(BM_CheckAllRedPoint)->Unit(benchmark::kMicrosecond);

void BM_FiveBodyScores(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    World w;
    Pad_BuildEquipData& d = *Pad_BuildEquipData::Instance();
    for (auto _ : state) {
        // The five scores are added so that a single value keeps all the calls alive.
        int32_t sum = d.GetAllBodyEqpUplevelCombpt() + d.GetAllBodyEqpStrengthenCombpt() +
                      d.GetAllBodyEqpStoneCombpt() + d.GetAllBodyEqpLianHuaCombpt() + d.GetAllBodyEqpBaseCombpt();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FiveBodyScores)->Unit(benchmark::kMicrosecond);

}  // namespace
