// The mount panel's full red-dot pass. Goal: CheckAllRedPoint over 60 mounts (40 owned, each with
// three star levels, four wash rows and two transformations; the ridden mount with four skills)
// within 1 ms; the panel runs it on every recheck of its dots.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

#include "../BenchTables.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_change.h"
#include "config/tables/T_base_mount_recombine.h"
#include "config/tables/T_base_mount_skill_grid.h"
#include "config/tables/T_base_mount_star.h"
#include "config/tables/T_base_other_skill.h"
#include "features/bag/BagPacks.h"
#include "features/mount/Pad_MountData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "protocol/proto/mount.pb.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Builds a made-up world in the global tables, the bag and the role pointer, then times the
// red-dot pass alone. StoreTables writes CSV text into the config tables, FillBag stocks the bag,
// and the benchmark feeds two server messages to the data object before the loop starts. The ids
// tie these parts together: a mount's rows, cost items and transformations are computed from its
// number m, so a changed formula has to change in each place that uses it. The global state is
// reset after the loop.
constexpr int kMounts = 60;
constexpr int kOwned = 40;

using bench_tables::Store;

std::string S(int v) { return std::to_string(v); }

void StoreTables() {
    std::string mounts = "MOUNT_ID,COST_ITEM,PRO,MODLE_ID\n";
    std::string stars = "ID,MOUNT_ID,MOUNT_STAR_LEVEL,COST_MONEY,COST_ITEM,PRO\n";
    std::string washes = "REC_ID,MOUNT_ID,REC_LEVEL,NEED_EXP,COST_ITEM,REC_NUM,REC_NUM_MAX,REC_COST_ITEM\n";
    std::string changes = "CHANGE_ID,MOUNT_ID,NEED_STAR_LEVEL,COST_ITEM,MODLE_ID,CHANGEPRO\n";
    for (int m = 1; m <= kMounts; ++m) {
        // Twenty item ids serve all sixty mounts: 1, 21 and 41 share item 7001. The range has to
        // stay in step with FillBag, which stocks 7000 to 7019.
        const std::string item = S(7000 + m % 20);
        mounts += S(m) + ",\"" + item + ",3\",\"1,1000;2,500;3,100\"," + S(5000 + m) + "\n";
        for (int level = 1; level <= 3; ++level) {
            // Row ids run on across mounts: mount 1 has 1 to 3, mount 2 has 4 to 6 and mount 60
            // ends at 180.
            const int row = (m - 1) * 3 + level;
            stars += S(row) + "," + S(m) + "," + S(level) + "," + S(level * 100) + ",\"" + item + "," + S(level) +
                     ";7100,1\",\"1," + S(level * 100) + ";3," + S(level * 10) + "\"\n";
        }
        // Wash levels 0 to 3: the experience bar of every owned level has its row.
        for (int level = 0; level <= 3; ++level)
            washes += S(m * 10 + level) + "," + S(m) + "," + S(level) + "," + S(level * 100 + 50) + ",\"7200," +
                      S(level + 1) + "\"," + S(level + 1) + "," + S(level + 1) + ",\"7300," + S(level + 1) + "\"\n";
        // Transformation ids are ten times the mount number plus c, so mount 7 has 71 and 72. The
        // owned mounts' messages build the first of these with the same formula.
        for (int c = 1; c <= 2; ++c)
            changes += S(m * 10 + c) + "," + S(m) + "," + S(c) + ",\"7400," + S(c) + "\"," + S(50000 + m * 10 + c) +
                       ",\"241,50;1," + S(c * 10) + "\"\n";
    }
    // Skill ids pack base skill and level, from 101 to 403. The rows end in a comma, which leaves
    // OTHER_NEED_PARAM empty.
    std::string skills = "SKILL_ID,BASE_SKILL_ID,SKILL_LEVEL,COST_ITEM,OTHER_ID,OTHER_TYPE,OTHER_NEED_PARAM\n";
    for (int b = 1; b <= 4; ++b)
        for (int level = 1; level <= 3; ++level)
            skills += S(b * 100 + level) + "," + S(b) + "," + S(level) + ",\"7500," + S(level) + "\",1," +
                      (b == 1 ? "3" : "4") + ",\n";
    Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\nmountrecombine,10\nmountskill,\"10,1\"\n");
    Store<T_base_mount>("MountContainer", mounts);
    Store<T_base_mount_star>("MountStarContainer", stars);
    Store<T_base_mount_recombine>("MountRecombineContainer", washes);
    Store<T_base_mount_change>("MountTransforContainer", changes);
    Store<T_base_other_skill>("PetSkillContainer", skills);
    Store<T_base_mount_skill_grid>("MountSkillContainer",
                                   "SKILL_GRID_ID,COST_ITEM,SKILL_GRID_MAX,SKILL_GRID_INIT\n1,\"7600,1\",6,2\n");
}

// Some of every cost item, never quite enough of the star items.
void FillBag() {
    BagPacks::Renew();
    int32_t bagId = 1;
    // The stack's own id and its key in the pack are the same number, and the increment comes only
    // after the id is stored in the item. Each stack needs a fresh key, or a later Set would reuse
    // an earlier one's.
    auto put = [&](int32_t itemId, int32_t num) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = bagId;
        item->Num = num;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId++, item);
    };
    // One piece of each is too little for an owned mount's next star row: from level 1 it asks for
    // 2, from level 2 for 3.
    for (int i = 0; i < 20; ++i) put(7000 + i, 1);
    for (int id : {7100, 7200, 7300, 7400, 7500}) put(id, 1);
}

void BM_CheckAllRedPoint60Mounts(benchmark::State& state) {
    RoleInfo role;
    role.level = 60;
    role.gold = 100000;
    role.UseMountId = 1;
    // Points at a local variable, so it has to be cleared before the function returns.
    PlayerManager::characterInfo = &role;
    // The money item ids come from the general table, as the config loader wires it.
    common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
        const T_base_general* row = LoadConfigManager::GetGeneralConfig(key);
        return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
    });
    StoreTables();
    FillBag();
    PadDataManager::DisposAll();
    Pad_MountData* data = PadDataManager::Get<Pad_MountData>("MountData");
    Com::Message::S_MOUNT_INIT init;
    // Mounts 41 to 60 have table rows but no entry here, which leaves them unowned.
    for (int m = 1; m <= kOwned; ++m) {
        auto* mount = init.add_playermountlist();
        mount->set_id(m);
        mount->set_mountid(m);
        // Even mounts get star level 1 and odd ones 2, so a row for the next level exists for
        // each.
        mount->set_starlevel(1 + m % 2);
        mount->set_reclevel(1 + m % 3);
        auto* pro = mount->add_recpro();
        pro->set_id(1);
        // Below the NEED_EXP of every owned wash level; the smallest is 150, at level 1.
        pro->set_value(40);
        auto* change = mount->add_mountchangeid();
        change->set_key(m * 10 + 1);
        change->set_value(2);
    }
    data->InitSelfMountInfo(init);
    Com::Message::S_GET_SKILL_DATA skills;
    auto* learned = skills.add_otherskillmsg();
    // The level 1 row of base skill 1; the other three base skills get no learned entry.
    learned->set_skillid(101);
    learned->set_level(1);
    data->MountSkillRes(skills);
    for (auto _ : state) {
        data->CheckAllRedPoint();
        benchmark::DoNotOptimize(data->Red->CanRed());
    }
    PadDataManager::DisposAll();
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
    PlayerManager::characterInfo = nullptr;
    common::GameTexts::SetGeneral(nullptr);
}
BENCHMARK(BM_CheckAllRedPoint60Mounts)->Unit(benchmark::kMicrosecond);

}  // namespace
