// The reward records of one common reward. Goal: GetBagItems of a ten-record reward (items,
// equipment and fashions among 2,000 item rows), the item lists built, within 20 µs; reward
// cells call it for every shown reward.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_item.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "world/entity/PlayerManager.h"

namespace {

// The table macro expands to one if per table, and the one whose field name, turned into text,
// equals the argument sets the number passed to StoreTable. With no match the number stays 0 and
// StoreTable is still called.
template <class Record>
void Store(std::string_view field, const std::string& csv) {
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(Record::Desc(), csv), field);
}

void StoreTables() {
    std::string items = "ITEM_ID,NAME,LEVEL,CAREER,SEX,CAMP,TYPE,SUB_TYPE,QUALITY\n";
    for (int i = 0; i < 2000; ++i) {
        // The types repeat every four ids: 10000 gets 6000, 10001 gets 9000, 10002 and 10003 get
        // 1. So the reward's 10001, 10005 and 10009 are of type 9000, and its 10003, 10007, 10011
        // and 10015 of type 1.
        const int type = i % 4 == 0 ? 6000 : i % 4 == 1 ? 9000 : 1;
        items += std::to_string(10000 + i) + ",n," + std::to_string(i % 100) + "," + std::to_string(i % 5) + ",2,2," +
                 std::to_string(type) + "," + std::to_string(i % 7) + "," + std::to_string(i % 6) + "\n";
    }
    Store<T_base_item>("ItemContainer", items);
    // The item ids end at 11999, so 19997 in the eighth record has no item row.
    std::string reward = "1,10001,5;1,10003,2,1;3,40,4,5,1,1;4,10005,10009,1,0;0,1,100;"
                         "1,10007,1;3,88,4,4,2,0;4,19997,1,1;1,10011,3;1,10015,9";
    Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REWARD\n300,\"" + reward + "\"\n");
}

void BM_GetBagItemsTenRecords(benchmark::State& state) {
    StoreTables();
    RoleInfo role;
    role.CAREER = 2;
    role.sex = 1;
    PlayerManager::characterInfo = &role;
    // Called ahead of the loop to keep the building of the lists out of the measured time.
    ClanData::GetEquipList();
    ClanData::GetFashionOrEquipClipList();
    for (auto _ : state) {
        auto items = ClanData::GetBagItems("200,1,2;300,2,1");
        benchmark::DoNotOptimize(items);
        // The result may be null. The release is part of the measured time and gives back one
        // pass's items before the next pass asks for more.
        if (items)
            for (const BagItemPtr& item : *items) BagItemEntity::Release(item);
    }
    ClanData::ClearEquipList();
    ClanData::ClearFashionClipList();
    // The role is a local, so the global pointer must be dropped before it goes out of scope.
    PlayerManager::characterInfo = nullptr;
}

}  // namespace

BENCHMARK(BM_GetBagItemsTenRecords)->Unit(benchmark::kMicrosecond);
