// The marriage panel's full red-dot pass. Goal: MarryData::CheckAllRed for a married couple with
// 50 partners (half not activated, half with growth levels left) and a 200-item bag within 1 ms;
// the panel runs it on every refresh. No cost item is held in its count, so every test asks the
// bag.
#include <benchmark/benchmark.h>

#include <string>

#include "../BenchTables.h"
#include "common/ItemServices.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_marry_chair.h"
#include "config/tables/T_base_marry_up.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "features/bag/BagPacks.h"
#include "features/marry/MarryData.h"
#include "features/partner/NewPartnerData.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "protocol/proto/marry_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Partner ids are 3000 + p, and their two cost items 60000 + p and 61000 + p. The item ranges stay
// apart only while the count is at most 1000.
constexpr int kPartners = 50;

using bench_tables::Store;

std::string S(int v) { return std::to_string(v); }

// Cost items here are 60001 to 60050, 61001 to 61050, 70001 and 70002. FillBag uses only 10000 to
// 10079, and this gap is what keeps every cost unpaid; new ids must keep it. Fields that contain
// commas are quoted so that they stay one CSV column.
void StoreTables() {
    std::string lock = "ID,TYPE,STAGE,LEVEL,NEED_EXP,ADD_EXP,COST_ITEM,PRO,ADD_PRO,ICON\n";
    // Ten levels of stage 1. The role set up below is at level 3 with 20 experience against the
    // row's 100, so its row exists and seven more follow.
    for (int l = 1; l <= 10; ++l) lock += S(l) + ",1,1," + S(l) + ",100,1,\"70001,5\",\"1,10\",,\n";
    std::string chair =
        "CHAIR_ID,CHAIR_TYPE,STAGE,NEED_EXP,ADD_EXP,NEED_CHAIR_TYPE,NEED_CHAIR_STAGE,NEED_LOVE,NEED_TIME,COST_ITEM,PRO,"
        "MODEL_ID,ISGROUNDCHAIR\n";
    // One row per stage of chair type 1; the marriage record's stage 3 falls on the third.
    for (int g = 1; g <= 10; ++g) chair += S(g) + ",1," + S(g) + ",100,1,0,0,0,0,\"70002,5\",\"1,10\",1,0\n";
    std::string partners =
        "PARTNER_ID,NAME,TYPE,SUB_TYPE,NEXT_PARTNER,STAR_RATE,SKILLLIST,ZD_SKILLLIST,COST_ITEM,NEED_PAR,ITEMID,STYLE,"
        "MOVE_SPEED,ATTACK_ID,ICON\n";
    std::string pro = "ID,PARTNER_ID,LEVEL,NEXT_LEVEL,EXP,ADD_EXP,COST_ITEM,PARTNER_PRO,PRO,LEARN_SKILL\n";
    int proId = 1;
    for (int p = 1; p <= kPartners; ++p) {
        const int id = 3000 + p;
        partners += S(id) + ",p,1," + S(p % 3) + ",0,,\"1,2,3\",0,\"" + S(60000 + p) + ",2\",\"1,9;2,9\",0,4,150,0,\n";
        // proId runs on across partners: the first takes rows 1 to 3, the second 4 to 6, the last
        // ends at 150. A partner at level 1 still has rows for levels 2 and 3.
        for (int l = 1; l <= 3; ++l)
            pro += S(proId++) + "," + S(id) + "," + S(l) + "," + S(l + 1) + ",10,1,\"" + S(61000 + p) + ",3\",,\"1,10\",\n";
    }
    Store<T_base_marry_up>("MarryUpContainer", lock);
    Store<T_base_marry_chair>("MarryChairContainer", chair);
    Store<T_base_partner>("PartnerContainer", partners);
    Store<T_base_partner_pro>("PartnerProContainer", pro);
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1716,1\n");
}

// Fills slots 1 to 200 with single items of 80 kinds: ids 10001 to 10040 come three times, the
// other 40 twice. The pack starts from Renew, and each item's own id equals its slot key.
void FillBag() {
    BagPacks::Renew();
    for (int32_t bagId = 1; bagId <= 200; ++bagId) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, 10000 + bagId % 80);
        item->PlayerBackpackID = bagId;
        item->Num = 1;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, item);
    }
}

void BM_CheckAllRed50Partners(benchmark::State& state) {
    RoleInfo role;
    role.cid = 1001;
    role.level = 60;
    role.MarryUpStage = 1;
    role.MarryUpLevel = 3;
    role.MarryUpExp = 20;
    PlayerManager::characterInfo = &role;
    TimerManager::Main().SetServerTime(1'700'000'000'000);
    // Tables and bag come before the data objects, since InitPartnerData below needs the partner
    // rows. DisposAll precedes both lookups because the pointers taken there are used until the
    // timed loop ends.
    StoreTables();
    FillBag();
    PadDataManager::DisposAll();
    MarryData* marry = MarryData::Get();
    NewPartnerData* partners = NewPartnerData::Instance();
    partners->InitPartnerData();
    int n = 0;
    // Levels alternate 0, 1, 0, 1 in the dictionary's order, so 50 partners split into 25 not
    // activated and 25 at level 1.
    for (const auto& [id, p] : partners->AllPartnerDic()) p->Level = (n++ % 2) ? 1 : 0;
    // The record's player id equals role.cid, and its chair type and stage name a row that
    // StoreTables wrote.
    auto record = std::make_shared<Com::Message::PlayerMarryMsg>();
    record->set_playerid(1001);
    record->set_mateid(2002);
    record->set_step(4);
    record->set_marrychairtype(1);
    record->set_marrychairstage(3);
    marry->MyMarryInfo = record;
    for (auto _ : state) {
        marry->CheckAllRed();
        // Reading the result is timed too, and handing it to DoNotOptimize keeps the compiler from
        // dropping it.
        benchmark::DoNotOptimize(marry->MarryRed.CheckRed());
    }
    // Data objects, bag, tables and role pointer are all global, so each is reset for the next
    // run; role itself is a local of this function.
    PadDataManager::DisposAll();
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_CheckAllRed50Partners)->Unit(benchmark::kMicrosecond);

}  // namespace
