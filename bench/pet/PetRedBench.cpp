// The pet panel's red-dot refresh. Goal: CheckAllRedPoint for 200 owned pets over pet tables of
// 1,000 rows each (orders, levels, aptitudes, stars, help types, items) within 5 ms; the panel
// runs it on every recheck of its dots.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/T_base_pet_zz.h"
#include "features/bag/BagPacks.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Times the pet data's red-dot pass over tables, bag and pets that are generated from plain
// counters. StoreTables fills six pet and item tables plus one constant, FillBag puts in stacks
// that cover part of the costs, and the benchmark adds the pets and their help assignments before
// the loop. The remainders in the id formulas decide which costs the bag can pay, so a change to
// one range shifts the mix of red and plain pets. Tables, bag, pet data and help assignments are
// global and are reset at the end.
constexpr int kRows = 1000;
constexpr int kPets = 200;

template <class Record>
void Store(std::string_view field, const std::string& csv) {
    // Stays 0 when no table's field name equals the given one.
    int no = 0;
// The list expands to one if statement per table, comparing the field's name as text. The number
// parameter is called n because a parameter named no would also replace the local variable being
// assigned.
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(Record::Desc(), csv), field);
}

// 500 kinds with two order rows each: odd kinds can still be fed, even kinds are evolved; each
// kind has two levels, two aptitudes and two stars; 1,000 help rows over 50 help types; 950
// food items and 50 cost items.
void StoreTables() {
    std::string orders = "PET_ID,PET_BASE_ID,ORDER_LEVEL,EQUAL_ORDER,NEED_EXP,UP_ID,LEVEL_RATE,COST_ITEM\n";
    std::string levels = "LEVEL_ID,PET_BASE_ID,LEVEL,NEED_EXP,NEED_ITEM_ID\n";
    std::string zz = "ZZ_ID,PET_BASE_ID,NEED_PET_LEVEL,ZZ_LEVEL,COST_ITEM,HELP_SUBTYPE,HELP_PRO\n";
    std::string stars = "SATR_ID,PET_BASE_ID,SATR_LEVEL,COST_ITEM,UNIVERSAL_ITEM_ID\n";
    for (int kind = 1; kind <= kRows / 2; ++kind) {
        // Even kinds, the ones with grade 4, also name cost items that FillBag stocks: kind 2 asks
        // for two of 60003 and the bag has ten. Odd kinds name items it leaves out, such as 60002
        // for kind 1.
        const int grade = kind % 2 ? 1 : 4;
        for (int order = 1; order <= 2; ++order)
            orders += std::to_string(kind * 10 + order) + "," + std::to_string(kind) + "," + std::to_string(order) + "," +
                      std::to_string(grade) + ",100,0,0,\"" + std::to_string(60001 + kind % 50) + ",2\"\n";
        for (int level = 1; level <= 2; ++level) {
            // Numbers the rows from 1 to 1,000 across the kinds: kind 3 takes 5 and 6.
            const int row = (kind - 1) * 2 + level;
            const std::string item = std::to_string(60001 + row % 50);
            levels += std::to_string(row) + "," + std::to_string(kind) + "," + std::to_string(level) + ",10," + item + "\n";
            // The required pet level 5 lies above level 1, which the benchmark gives its pets.
            zz += std::to_string(row) + "," + std::to_string(kind) + ",5," + std::to_string(level) + ",\"" + item +
                  ",3\"," + std::to_string(row % 50) + ",\"1,10\"\n";
            // Star levels are 0 and 1, one below the loop counter. Exactly one of the cost item
            // and the universal item is in the bag: row 5 names 60006, which is absent, and 60007,
            // which is present; row 6 names 60007 and the absent 60008.
            stars += std::to_string(row) + "," + std::to_string(kind) + "," + std::to_string(level - 1) + ",\"" + item +
                     ",5\"," + std::to_string(60001 + (row + 1) % 50) + "\n";
        }
    }
    std::string help = "ID,TYPE,SUB_TYPE,NUM,PARAM\n";
    // Each of the 50 subtypes gets 20 rows. The three PARAM numbers stay within 1 to 200, the base
    // ids of the owned pets: row 200 lists 1, 8 and 14.
    for (int id = 1; id <= kRows; ++id)
        help += std::to_string(id) + ",1," + std::to_string(id % 50) + ",2,\"" + std::to_string(id % 200 + 1) + "," +
                std::to_string((id + 7) % 200 + 1) + "," + std::to_string((id + 13) % 200 + 1) + "\"\n";
    std::string items = "ITEM_ID,TYPE,SUB_TYPE,MAX_NUM\n";
    for (int i = 0; i < kRows - 50; ++i) items += std::to_string(50001 + i) + ",5000,5005,999\n";
    for (int i = 0; i < 50; ++i) items += std::to_string(60001 + i) + ",1000,1,999\n";
    Store<T_base_item>("ItemContainer", items);
    Store<T_base_pet_order>("PetOrderContainer", orders);
    Store<T_base_pet_level>("PetLevelContainer", levels);
    Store<T_base_pet_zz>("PetZzContainer", zz);
    Store<T_base_pet_star>("PetStarContainer", stars);
    Store<T_base_pet_help>("PetHelpContainer", help);
    // The loft's star tiers.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n69,\"10,1;30,2;60,3\"\n");
}

// 120 different foods and 25 of the cost items in the bag.
void FillBag() {
    BagPacks::Renew();
    int32_t bagId = 1;
    auto put = [&](int32_t itemId, int32_t num) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = bagId;
        item->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId++, item);
    };
    for (int i = 0; i < 120; ++i) put(50001 + i, 3);
    // Every second cost item, 60001 up to 60049. Ten pieces cover the largest amount a single row
    // asks for, which is 5.
    for (int i = 0; i < 25; ++i) put(60001 + i * 2, 10);
}

void BM_CheckAllRedPoint200Pets(benchmark::State& state) {
    RoleInfo role;
    role.level = 60;
    PlayerManager::characterInfo = &role;
    StoreTables();
    FillBag();
    PadDataManager::DisposAll();
    PetData* data = PadDataManager::Get<PetData>("PadPetData");
    for (int i = 1; i <= kPets; ++i) {
        Com::Message::PlayerPetMessage msg;
        msg.set_id(i);
        msg.set_petbaseid(i);
        // Names the first order row of the pet's kind, so pet 7 points at row 71.
        msg.set_petid(i * 10 + 1);
        msg.set_level(1);
        data->PetInfos.push_back(std::make_shared<PlayerPetInfo>(&msg));
    }
    // Every fifth pet helps in one of the help types.
    CopyMapData::PetBaseIdOf = [data](int32_t id) -> std::optional<int32_t> {
        if (PlayerPetPtr pet = data->GetPetInfoById(id)) return pet->PetBaseId;
        return std::nullopt;
    };
    // Spreads 40 pets over ten keys, four to each: key 5 gets pets 5, 55, 105 and 155.
    for (int i = 5; i <= kPets; i += 5) CopyMapData::Instance().EquipPetDic.GetOrAdd(i % 50).push_back(i);
    for (auto _ : state) {
        data->CheckAllRedPoint();
        benchmark::DoNotOptimize(data->Red.HasRecPet());
    }
    CopyMapData::Instance().EquipPetDic.Clear();
    // The function holds data as a plain pointer, so it is dropped before DisposAll lets go of the
    // pet data.
    CopyMapData::PetBaseIdOf = nullptr;
    PadDataManager::DisposAll();
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_CheckAllRedPoint200Pets)->Unit(benchmark::kMillisecond);

}  // namespace
