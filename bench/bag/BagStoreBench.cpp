// The bag store's hot path. Goal: a full list of 300 records merged into the bags, its items
// taken from a warm item pool (the same items as the list before), in 1 ms or less.
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_item.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/item_records.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// 50 item kinds: equipment, rank-1 and rank-2 goods, suit pieces.
void ItemRows() {
    static const int types[] = {6000, 16000, 1000, 2000, 750};
    std::string csv = "ITEM_ID,TYPE,ITEM_TIMES\n";
    for (int i = 0; i < 50; ++i) csv += std::to_string(200000 + i) + "," + std::to_string(types[i % 5]) + ",3\n";
    const auto bytes = config::WriteResFromCsv(T_base_item::Desc(), csv);
    LoadConfigManager::StoreTable(QueueNo("ItemContainer"), bytes, "ItemContainer");
}

google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg> FullList() {
    google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg> list;
    for (int i = 0; i < 300; ++i) {
        auto* p = list.Add();
        p->set_playerbackpackid(10000 + i);
        p->set_itemid(200000 + i % 50);
        p->set_itemindex(i);
        p->set_num(1 + i % 99);
        p->set_location(i % 10 == 0 ? 7 : 1);
        for (int k = 0; k < 3; ++k) {
            auto* g = p->add_ghuapromsg();
            g->set_key(k + 1);
            g->set_value(100 * k);
        }
    }
    return list;
}

void BM_FullListMergedWarmPool(benchmark::State& state) {
    static RoleInfo role;
    PlayerManager::characterInfo = &role;
    ItemRows();
    BagPacks::Renew();
    const auto list = FullList();
    BagPacks& bag = BagPacks::Instance();
    bag.OnGetBackPack(list);  // warms the pool with these items
    for (auto _ : state) {
        bag.OnGetBackPack(list);
        benchmark::DoNotOptimize(bag.BagItemPackIndexs.size());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 300);
    BagPacks::Renew();
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_FullListMergedWarmPool)->Unit(benchmark::kMicrosecond);

}  // namespace
