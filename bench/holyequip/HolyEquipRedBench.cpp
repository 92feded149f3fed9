// The holy-equipment full red-dot check, run each time its panel shows and on every piece reply.
// Goal: CheckSingleRed over 200 pieces (each with upgrade, star and enchant rows and a record)
// under 200 us.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_shengqi.h"
#include "config/tables/T_base_shengqi_fuling.h"
#include "config/tables/T_base_shengqi_star.h"
#include "engine/object/RuntimeFixture.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/holy_equip.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kPieces = 200;

template <class Record>
void Store(std::string_view field, const std::string& csv) {
    int no = 0;
// Each table in the list contributes one comparison, and the matching one supplies the number
// under which the converted rows are stored.
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(Record::Desc(), csv), field);
}

// Sets up the global state for one run and takes it down again. The global role pointer refers to
// the member role, so a World must stay where it was built and not be copied or moved.
struct World {
    RoleInfo role;
    Pad_HolyEquipData* data = nullptr;

    // The order matters: tables first, then the role and the bag count, and only then the panel
    // data, which is initialised before the server's list is handed to it.
    World() {
        std::string fuling = "ID,PRO,COST_ITEM,TUPO_COST,MAX_VALUE,PAGE\n";
        std::string steps = "ID,LEVEL,NEED_ID,NEED_LEVEL,NEED_STAR,COST_ITEM,PRO\n";
        std::string stars = "ID,STAR,COST_ITEM,PRO\n";
        Com::Message::S_SHENGQI_GET_INFO all;
        for (int i = 1; i <= kPieces; ++i) {
            const std::string id = std::to_string(i);
            // PAGE cycles through 1 to 4: piece 1 goes to page 2, piece 3 to page 4 and piece 4 to
            // page 1, which leaves 50 pieces on each.
            fuling += id + ",\"1,100;2,20;3,5\",\"902,1\",\"5000,2,903,2;10000,4,903,3\",10000," +
                      std::to_string(1 + i % 4) + "\n";
            // Levels 1, 2 and 3 cost 50, 100 and 150 of item 901, each far above the count of 1
            // that the bag function returns.
            for (int lv = 1; lv <= 3; ++lv)
                steps += id + "," + std::to_string(lv) + ",1,0,1,\"901," + std::to_string(lv * 50) + "\",\"1,50;2,10\"\n";
            for (int st = 1; st <= 3; ++st) stars += id + "," + std::to_string(st) + ",\"904,50\",\"1,30\"\n";
            // The message owns the added entry; the reference only fills it in place.
            Com::Message::ShengqiInfo& info = *all.add_shengqilist();
            info.set_id(i);
            // At level 1 and star 0 a piece still has level rows 2 and 3 and all three star rows
            // ahead of it, so neither check can stop at a maximum.
            info.set_level(1);
            info.set_star(0);
            // Three values, one for each of the three pairs in PRO, and all of them under the
            // MAX_VALUE of 10000.
            for (int v : {3000, 3100, 2900}) info.add_fuling(v);
        }
        Store<T_base_shengqi_fuling>("ShengqiFulingContainer", fuling);
        Store<T_base_shengqi>("ShengqiContainer", steps);
        Store<T_base_shengqi_star>("ShengqiStarContainer", stars);
        role.level = 60;
        PlayerManager::characterInfo = &role;
        // Too little of everything: every check walks to its cost.
        Pad_HolyEquipData::BagItemNum = [](int32_t) { return 1; };
        data = Pad_HolyEquipData::Instance();
        data->InitFulingData();
        data->HandleShengqiGetInfo(all);
    }
    // Runs before the member role is destroyed, so the global pointer is cleared while its target
    // still exists. The data pointer is borrowed and must not be used after this.
    ~World() {
        Pad_HolyEquipData::BagItemNum = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
};

void BM_HolyEquipCheckSingleRed200(benchmark::State& state) {
    // Declared before the World so that it is built first and destroyed last, and the World's
    // teardown still runs inside the fixture.
    engine::testing::RuntimeFixture rt;
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(w.data->CheckSingleRed());
}
BENCHMARK(BM_HolyEquipCheckSingleRed200)->Unit(benchmark::kMicrosecond);

}  // namespace
