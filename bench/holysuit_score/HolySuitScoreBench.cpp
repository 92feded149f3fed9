// The holy-suit and signet scores, read by the role view and the signet page on every refresh.
// Goal: GetAllEqpScore with ten holy-suit pieces worn and ten in the bag, and
// GetSignetAllEqpScore with eleven signets worn, each under 50 us.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "features/bag/BagPacks.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"

namespace {

template <class Record>
void Store(std::string_view field, const std::string& csv) {
    int no = 0;
// The number starts at 0 and is replaced only when a listed field name equals the argument, so a
// misspelt container name is not caught here.
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(Record::Desc(), csv), field);
}

// Builds the tables and the bag for both benchmarks. The library may enter a benchmark function
// several times while it settles on an iteration count, so the bag is renewed and the tables are
// stored again on each call.
Pad_ShengZhuangData* Setup() {
    std::string items = "ITEM_ID,TYPE,SUB_TYPE,QUALITY,PRO,SUIT_ID\n";
    // Pieces 6101 to 6110 take sub types 20001 to 20010 and share suit 40, so wearing all ten
    // completes one suit.
    for (int i = 0; i < 10; ++i)
        items += std::to_string(6101 + i) + ",20000," + std::to_string(20001 + i) + ",4,\"1,100;2,50|3,20\",40\n";
    // Signets 5101 to 5111 take sub types 11001 to 11011 and share suit 30.
    for (int i = 0; i < 11; ++i)
        items += std::to_string(5101 + i) + ",11000," + std::to_string(11001 + i) + ",4,\"1,100;2,50|3,20\",30\n";
    Store<T_base_item>("ItemContainer", items);
    // The last PRO entry starts with 10 for suit 40 and with 11 for suit 30, the same as the
    // number of pieces worn of each. The rows are quoted because PRO contains commas.
    Store<T_base_suit>("SuitContainer",
                       "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
                       "40,1,h,0,,\"2,1,100,0;4,2,50,1;6,1,30,1;8,3,200,0;10,2,80,1\",0\n"
                       "30,3,s,0,,\"2,1,100,0;4,2,50,1;6,1,30,1;8,3,200,0;11,2,80,1\",0\n");
    // Types 1, 2 and 3 are the ones used by the items' PRO, so each property found there has a
    // rate.
    Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,a,1.5,0\n2,b,2,0\n3,c,0.5,0\n");
    Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nfuyingpro,\"1,2\",x\nfuyingpro_1,\"11001,11002\",x\n");
    BagPacks::Renew();
    BagPacks& bag = BagPacks::Instance();
    // Each call creates a new object, so the worn piece and the one in the bag are separate items
    // even when they share an item id.
    auto make = [](int32_t itemId, int32_t bagId) {
        BagItemPtr item = BagItem::Create(BagItemType::Equement, itemId);
        item->PlayerBackpackID = bagId;
        return item;
    };
    for (int i = 0; i < 10; ++i) {
        // The cast yields null if Create returned something other than an EquipmentItem, and that
        // null would be stored under the key. Worn pieces use ids 100 to 109 and bag pieces 200 to
        // 209, so no id is shared.
        bag.SuitEquipmentPackIndexs.Set(100 + i, std::dynamic_pointer_cast<EquipmentItem>(make(6101 + i, 100 + i)));
        bag.SuitBagItemPackIndexs.Set(200 + i, make(6101 + i, 200 + i));
    }
    // Signets are only worn, under ids 300 to 310; no spare ones go into the bag.
    for (int i = 0; i < 11; ++i)
        bag.SignetEquipmentPackIndexs.Set(300 + i, std::dynamic_pointer_cast<EquipmentItem>(make(5101 + i, 300 + i)));
    return PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
}

void BM_HolySuitScoreFullSuit(benchmark::State& state) {
    // Setup stays outside the loop, so only the score itself is timed.
    Pad_ShengZhuangData* data = Setup();
    for (auto _ : state) benchmark::DoNotOptimize(data->GetAllEqpScore());
}
BENCHMARK(BM_HolySuitScoreFullSuit)->Unit(benchmark::kMicrosecond);

void BM_SignetScoreFullSuit(benchmark::State& state) {
    Pad_ShengZhuangData* data = Setup();
    for (auto _ : state) benchmark::DoNotOptimize(data->GetSignetAllEqpScore());
}
BENCHMARK(BM_SignetScoreFullSuit)->Unit(benchmark::kMicrosecond);

}  // namespace
