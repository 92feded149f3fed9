// The pet split-data lookups from a signed test script: the handbook, level, order and star
// tables' parsed groups by pet base id and level, as the loaded tables hold them (empty groups
// kept, non-numbers read as 0), null for a base id or level without groups and for a table not
// loaded, and a copy the script may change without touching the table.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_handbook.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config_tables/TableFixture.h"
#include "scripthost/LoadedScriptsFixture.h"

namespace {

using config_tables_test::Store;

class PetSplitDataBridgeTest : public LoadedScriptsFixture {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        LoadedScriptsFixture::SetUp();
    }
    void TearDown() override {
        LoadedScriptsFixture::TearDown();
        LoadConfigManager::ResetTables();
    }
    void StoreTables() {
        Store<T_base_pet_handbook>("PetHandBookContainer", "HANDBOOK_ID,HANDBOOK_BASE_ID,HANDBOOK_LEVEL,PRO\n"
                                                           "11,7,1,\"1,20;3,7\"\n12,7,2,\"1,40;\"\n");
        Store<T_base_pet_level>("PetLevelContainer", "LEVEL_ID,PET_BASE_ID,LEVEL,PRO,NEED_ITEM_ID\n"
                                                     "3010,305,10,\"1,20\",\"7001,7002\"\n"
                                                     "3011,305,11,\"2,x\",\n");
        Store<T_base_pet_order>("PetOrderContainer", "PET_ID,PET_BASE_ID,ORDER_LEVEL,PRO,COST_ITEM,COMPOSE_ITEM\n"
                                                     "1,10,3,\"4,15;5,9\",\"7003,2;7004,1\",\"7100,1\"\n");
        Store<T_base_pet_star>("PetStarContainer", "SATR_ID,PET_BASE_ID,SATR_LEVEL,COST_ITEM,PRO\n"
                                                   "1,305,0,,\"1,30\"\n2,305,1,\"7003,10\",\"1,60;6,5\"\n");
    }
    std::string Lookup(const char* call, int baseId, int level) {
        return std::any_cast<std::string>(
            manager->Invoke("PetSplitProbe", "Lookup", {std::string(call), baseId, level}));
    }
};

TEST_F(PetSplitDataBridgeTest, EachLookupAnswersTheGroupsItsTableParsed) {
    StoreTables();
    struct Case {
        const char* call;
        int baseId, level;
        const char* groups;
    } cases[] = {
        {"HandBook.Pro", 7, 1, "0:1,20;1:3,7"},
        {"HandBook.Pro", 7, 2, "0:1,40;1:0"},  // the trailing ";" leaves an empty group, read as 0
        {"Level.Pro", 305, 11, "0:2,0"},      // a piece that is no number is 0
        {"Level.Item", 305, 10, "0:7001,7002"},
        {"Order.Pro", 10, 3, "0:4,15;1:5,9"},
        {"Order.Item", 10, 3, "0:7003,2;1:7004,1"},
        {"Order.ComposItem", 10, 3, "0:7100,1"},
        {"Star.Pro", 305, 1, "0:1,60;1:6,5"},
        {"Star.Item", 305, 1, "0:7003,10"},
        // No groups for that base id or level.
        {"HandBook.Pro", 8, 1, "null"},
        {"Order.Pro", 10, 4, "null"},
        {"Star.Pro", 306, 0, "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(Lookup(c.call, c.baseId, c.level), c.groups) << c.call << " " << c.baseId << "/" << c.level;
}

TEST_F(PetSplitDataBridgeTest, ATableNotLoadedAnswersNullAndAScriptsCopyLeavesTheTableAsItIs) {
    for (const char* call : {"HandBook.Pro", "Level.Item", "Order.Item", "Order.Pro", "Star.Pro"})
        EXPECT_EQ(Lookup(call, 305, 1), "null") << call;
    StoreTables();
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke("PetSplitProbe", "ChangeAndLookAgain", {305, 1})),
              "0:1,60;1:6,5");
}

}  // namespace
