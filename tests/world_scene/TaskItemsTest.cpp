// Task items of a map scene by the player's main mission: which rows appear, and the
// placeholder and display items shown or hidden.
#include <gtest/gtest.h>

#include "config/tables/T_base_terraitem.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/TerrainWorldItem.h"

namespace {

TEST(TaskItems, RowsAppearFromTheirDisplayMissionUntilTheirCloseMission) {
    struct Case {
        int display, close;
        bool shows;
    } cases[] = {{90, 120, true}, {100, 130, true}, {100, 100, true}, {110, 130, false}, {90, 100, false}};
    for (const Case& c : cases) {
        T_base_terraitem row;
        row.DISPALYTASKID = c.display;
        row.CLOSETASKID = c.close;
        EXPECT_EQ(TerrainTaskItems::Shows(row, 100), c.shows) << c.display << "-" << c.close;
    }
}

TEST(TaskItems, PlaceholdersStandUntilTheirMissionAndDisplaysShowFromTheirs) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    TerrainTaskItems items;
    auto blank = engine::GameObject::Create("blank"), show = engine::GameObject::Create("show");
    items.loadCount = 2;
    items.PartItem(true, blank, "3,100,200,90,gate");
    items.PartItem(true, show, "2,100,200,95,statue");
    ASSERT_NE(items.blanktItem.Find("gate"), nullptr);
    ASSERT_NE(items.displayItem.Find("statue"), nullptr);
    EXPECT_EQ(blank->layer(), 21);
    role.cur_mission_id = 99;
    items.SetAllItem();
    EXPECT_TRUE(blank->activeSelf());
    EXPECT_TRUE(show->activeSelf()) << "99 reaches the display mission 95";
    role.cur_mission_id = 100;
    items.SetAllItem();
    EXPECT_FALSE(blank->activeSelf());
    role.cur_mission_id = 90;
    items.SetAllItem();
    EXPECT_FALSE(show->activeSelf());
    items.PartItem(true, engine::GameObject::Create("bad"), "x,1,2,3,name");
    EXPECT_EQ(items.loadSucceed, 2) << "a bind text that does not read registers nothing";
    PlayerManager::characterInfo = nullptr;
}

}  // namespace
