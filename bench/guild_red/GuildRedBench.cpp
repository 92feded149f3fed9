// The guild panel's full red-dot pass. Goal: CheckAllRed over 300 guild-skill rows (30 skills of
// ten levels, half of them learned) and a bag of 2,000 items within 1 ms; the panel runs it on
// each of its guild events.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_guild.h"
#include "config/tables/T_base_guild_skill.h"
#include "config/tables/T_base_guildlist.h"
#include "config/tables/T_base_item.h"
#include "engine/io/Settings.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "protocol/proto/guild.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

// Skill levels run from 0 to kLevels - 1, so 30 skills make 300 rows with a MAX_LEVEL of 9.
constexpr int kSkills = 30, kLevels = 10, kBagItems = 2000;

template <class Record>
void Store(std::string_view field, const std::string& csv) {
    int no = 0;
// Matches the container's field name against the table list to find its number; the names passed
// below must be spelled exactly as in that list, or the number stays 0.
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == field) no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(Record::Desc(), csv), field);
}

std::string S(int v) { return std::to_string(v); }

void StoreTables() {
    Store<T_base_general>("generalContainer", "KEY,VALUE\ncoin_icon,142101\n");
    Store<T_base_common_constant>("CommonConstantContainer",
                                  "KEY,VALUE,DESC\n2448,10,\n2386,2,\n1441,10,\n1401,3,\n1402,3,\n");
    std::string levels = "LEVEL,CONTRIBUTION,COST_ITEM\n";
    // Level 5, the level the guild is given below, becomes the row 5,500,"8000,5". The quotes keep
    // the comma inside one CSV field.
    for (int l = 1; l <= 10; ++l) levels += S(l) + "," + S(l * 100) + ",\"8000," + S(l) + "\"\n";
    Store<T_base_guild>("GuildContainer", levels);
    Store<T_base_guildlist>("GuildListContainer", "ID,TYPE,LINK,LEVEL\n1,2,2,30\n2,2,5,20\n3,2,3,10\n4,1,1,0\n");
    // Every next level costs two items, one of them more than the bag holds.
    std::string skills = "TYPE,SKILL_LEVEL,MAX_LEVEL,LEVEL,COST_ITEM\n";
    // Skill 1 at level 4 gives 1,4,9,2,"7001,1;7101,99". The bag holds ten of each id, so the 1 is
    // covered and the 99 is not, and a check has to look at both items before it can refuse.
    for (int t = 1; t <= kSkills; ++t)
        for (int l = 0; l < kLevels; ++l)
            skills += S(t) + "," + S(l) + "," + S(kLevels - 1) + "," + S(l / 2) + ",\"" + S(7000 + t) + ",1;" +
                      S(7100 + t) + ",99\"\n";
    Store<T_base_guild_skill>("GuildSkillContainer", skills);
    std::string items = "ITEM_ID\n";
    // Ids 7000 to 7199 cover both what the skills cost (7001 to 7030 and 7101 to 7130) and what
    // FillBag puts in the bag.
    for (int i = 0; i < 200; ++i) items += S(7000 + i) + "\n";
    Store<T_base_item>("ItemContainer", items);
}

void FillBag() {
    // Renew comes before Instance is used, so the items go into the renewed packs.
    BagPacks::Renew();
    for (int bagId = 1; bagId <= kBagItems; ++bagId) {
        // 2,000 slots over 200 ids give ten separate stacks of one for each id; bagId 1, 201 and
        // 401 all hold 7001. Counting an id therefore means adding up several slots.
        BagItemPtr item = BagItem::Create(BagItemType::Generic, 7000 + bagId % 200);
        item->PlayerBackpackID = bagId;
        item->Num = 1;
        BagPacks::Instance().BagItemPackIndexs.Set(bagId, item);
    }
}

void BM_CheckAllRed300SkillRows(benchmark::State& state) {
    RoleInfo role;
    role.level = 60;
    role.cid = 100;
    role.ClanId(7);
    PlayerManager::characterInfo = &role;
    // Stored settings are wiped before and after the run, so values left by another run cannot
    // change this one and none stay behind.
    engine::Settings::DeleteAll();
    // The money item ids come from the general table, as the config loader wires it.
    common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
        // The row is looked up at each call, not when the function is installed, so this may stand
        // before StoreTables. A key without a row gives nullopt.
        const T_base_general* row = LoadConfigManager::GetGeneralConfig(key);
        return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
    });
    StoreTables();
    FillBag();
    ClanData clan;
    clan.myGuild.position = 1;
    // 50 is below the smallest CONTRIBUTION in the guild table, which is 100.
    clan.myGuild.currentContribution = 50;
    clan.myGuild.baseData->set_level(5);
    clan.ClanTaskFinshTimes = 10;
    clan.welfareData.emplace();
    clan.welfareData->status = 1;
    // Odd skills only: 1 gets level 1, 13 gets level 3, and 9, 19 and 29 get level 9, the maximum.
    // The 15 even skills have no entry in the log.
    for (int t = 1; t <= kSkills; t += 2) clan.guildSkillLog.Set(t, t % kLevels);
    for (auto _ : state) {
        clan.CheckAllRed();
        benchmark::DoNotOptimize(clan.Red.CanRed());
    }
    // The bag, tables, settings, role pointer and lookup function are global, so they are put back
    // here; the role pointer would otherwise outlive the local it points to.
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
    engine::Settings::DeleteAll();
    PlayerManager::characterInfo = nullptr;
    common::GameTexts::SetGeneral(nullptr);
}
BENCHMARK(BM_CheckAllRed300SkillRows)->Unit(benchmark::kMicrosecond);

}  // namespace
