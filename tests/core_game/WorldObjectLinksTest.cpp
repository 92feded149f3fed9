// The world objects' constants (the red-name limit of every red-name check) come from the
// general table once and again after each table change, never stale.
#include <gtest/gtest.h>

#include "config/tables/T_base_general.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectLinks.h"
#include "world_entity/EntityTestKit.h"

namespace {

TEST(WorldObjectLinks, ConstantsFollowTheGeneralTable) {
    LoadConfigManager::ResetTables();
    InstallWorldObjectLinks();
    ASSERT_TRUE(WorldObjectHooks::Consts);
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 0) << "no table, no limit";
    entity_test::Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nRedName_1,7,\n");
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 7);
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 7);
    entity_test::Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nRedName_1,12,\n");
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 12) << "a new table is read again";
    LoadConfigManager::ResetTables();
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 0);
}

}  // namespace
