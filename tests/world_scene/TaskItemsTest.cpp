// Task items of a map scene by the player's main mission: which rows appear, and the
// placeholder and display items shown or hidden.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "config/tables/T_base_terraitem.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/RoleInfo.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/Log.h"
#include "session/GameServices.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"
#include "world/scene/TerrainWorldItem.h"

namespace {

// A released record goes back to the pool, disposed, and is the next one handed out; a record
// only dropped is not taken back.
TEST(TaskItems, AReleasedRecordIsTheNextOneAllocated) {
    engine::testing::RuntimeFixture rt;
    auto first = TerrainWorldItem::Allocat(7, engine::GameObject::Create("item"), 9, 3, {}, {});
    EXPECT_EQ(first->triggerTaskid, 7);
    EXPECT_EQ(first->closeTaskid, 9);
    EXPECT_EQ(first->showTaskid, 3);
    const size_t free = TerrainWorldItem::pool.size();
    TerrainWorldItem* kept = first.get();
    TerrainWorldItem::Release(first);
    TerrainWorldItem::Release(first);
    EXPECT_EQ(TerrainWorldItem::pool.size(), free + 1) << "released twice, pooled once";
    EXPECT_EQ(kept->triggerTaskid, -1);
    EXPECT_FALSE(kept->obj) << "its object is destroyed";
    first.reset();
    auto again = TerrainWorldItem::Allocat(8, {}, 0, 0, {}, {});
    EXPECT_EQ(again.get(), kept);
    EXPECT_EQ(again->triggerTaskid, 8);
    // Drained, the pool makes more; a dropped record is not taken back.
    std::vector<std::shared_ptr<TerrainWorldItem>> out;
    for (size_t i = 0; i <= free; ++i) out.push_back(TerrainWorldItem::Allocat(int32_t(i), {}, 0, 0, {}, {}));
    EXPECT_EQ(TerrainWorldItem::pool.size(), 1u) << "two more made, one handed out";
    out.clear();
    EXPECT_EQ(TerrainWorldItem::pool.size(), 1u);
}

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

// An item the story brings up while the player plays is turned to; at the map's set-up
// (first) or when it was already shown, the player keeps its facing.
TEST(TaskItems, ADisplayItemAppearingInPlayTurnsThePlayerToIt) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    auto body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    pc->CacheTrans = body->transform();
    TerrainTaskItems items;
    auto statue = engine::GameObject::Create("statue");
    statue->transform()->SetPosition({10, 0, 0});
    items.loadCount = 1;
    items.PartItem(true, statue, "2,100,200,95,statue");
    role.cur_mission_id = 90;
    items.SetAllItem();
    ASSERT_FALSE(statue->activeSelf());
    role.cur_mission_id = 95;
    items.SetShowItem(*items.displayItem.Find("statue")->get(), true);
    EXPECT_TRUE(statue->activeSelf());
    EXPECT_NEAR(body->transform()->eulerAngles().y, 0.0f, 0.01f) << "set-up keeps the facing";
    statue->SetActive(false);
    items.SetShowItem(*items.displayItem.Find("statue")->get(), false);
    EXPECT_TRUE(statue->activeSelf());
    EXPECT_NEAR(body->transform()->eulerAngles().y, 90.0f, 0.01f) << "turned toward +x";
    // By name the group's display item is tested against its trigger mission (100).
    statue->SetActive(false);
    items.SetShowItem("statue", false);
    EXPECT_FALSE(statue->activeSelf());
    engine::DestroyImmediate(body);
    PlayerManager::characterInfo = nullptr;
}

// The lookup by trigger mission searches placeholders, then gathering items, then display
// items, whatever order they arrived in; the display lookup answers only for display groups.
TEST(TaskItems, LookupsByTriggerMissionAndByDisplayGroup) {
    engine::testing::RuntimeFixture rt;
    TerrainTaskItems items;
    auto statue = engine::GameObject::Create("statue"), ore = engine::GameObject::Create("ore"),
         ore2 = engine::GameObject::Create("ore2"), gate = engine::GameObject::Create("gate");
    items.loadCount = 100;
    items.PartItem(true, statue, "2,100,200,95,statue");
    items.PartItem(true, engine::GameObject::Create("tower"), "2,103,200,95,tower");
    items.PartItem(true, ore, "1,100,200,95,ore");
    items.PartItem(true, ore2, "1,101,200,95,ore");
    items.PartItem(true, gate, "3,100,200,95,gate");
    struct Case {
        int32_t mission;
        const char* want;  // object name, or null
    } cases[] = {{100, "gate"}, {101, "ore2"}, {103, "tower"}, {95, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        engine::Ref<engine::GameObject> got = items.GetBlankItemByTaskID(c.mission);
        if (!c.want) EXPECT_FALSE(got) << c.mission;
        else EXPECT_TRUE(got && got->name() == c.want) << c.mission << " gave " << (got ? got->name() : "none");
    }
    EXPECT_EQ(items.GetShowItem("statue"), statue);
    EXPECT_FALSE(items.GetShowItem("gate")) << "a placeholder group has no display item";
    EXPECT_FALSE(items.GetShowItem("nothing"));
}

}  // namespace

#include "TableRows.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scenetrigger.h"
#include "world/scene/TaskTrigger.h"

namespace {


TEST(TaskSceneTriggerRows, ActiveRowsRegisterOnceByMission) {
    LoadConfigManager manager;
    LoadConfigManager::ResetTables();
    std::vector<scene_test::Values> rows = {
        {{"ID", 1}, {"STARTTASKID", 100}, {"ENDTASKID", 90}, {"TRIGGERTYPE", 1}, {"MAPID", 1}},
        {{"ID", 2}, {"STARTTASKID", 90}, {"ENDTASKID", 100}, {"TRIGGERTYPE", 2}, {"MAPID", 1}},
        {{"ID", 3}, {"STARTTASKID", 90}, {"ENDTASKID", 110}, {"TRIGGERTYPE", 2}, {"MAPID", 2}},
        {{"ID", 4}, {"STARTTASKID", 100}, {"ENDTASKID", 110}, {"TRIGGERTYPE", 3}, {"MAPID", 1}}};
    scene_test::Store("ScenetriggerContainer", T_base_scenetrigger::Desc(), rows);
    TaskSceneTriggers t;
    t.CheckSceneTrigger(100, 1);
    EXPECT_EQ(t.AllSceneTrigger.Keys(), (std::vector<int32_t>{1}));
    t.CheckSceneTrigger(100, -1);
    t.CheckSceneTrigger(100, -1);
    EXPECT_EQ(t.AllSceneTrigger.Keys(), (std::vector<int32_t>{1, 3})) << "every map, once each; type 3 makes nothing";
    t.RemoveAllSceneTrigger();
    EXPECT_TRUE(t.AllSceneTrigger.empty());
    LoadConfigManager::ResetTables();
}

// Without an entity manager a row is not counted as asked for: the count the refresh waits on
// stays with what was really requested, and the missing manager is told.
TEST(TaskItems, ARowNobodyCanSpawnIsNotCounted) {
    engine::testing::RuntimeFixture rt;
    EntityManager* const kept = GameServices::Entity;
    GameServices::Entity = nullptr;
    TerrainTaskItems items;
    T_base_terraitem row;
    row.SCENENAME = "land_xsc";
    row.POSTION = "250,500";
    row.MODELNAME = "gate";
    row.ITEMTYPE = 3;
    engine::LogCapture log;
    items.CreatTerrainWorldtem(row, "land_xsc");
    EXPECT_EQ(items.loadCount, 0);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "task item gate: no entity manager"));
    GameServices::Entity = kept;
}

}  // namespace

#include "hotfix/FillSlot.h"
#include "world/entity/EntityManager.h"

namespace {

// A marker's load result reaches its kind's own step (each a patch slot): the cutscene marker's
// with its timeline, the move-to-point marker's with nothing of its own. Without a model row the
// load fails at once.
TEST(TaskSceneTriggerModels, EachKindsLoadResultReachesItsOwnStep) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager;
    LoadConfigManager::ResetTables();
    EntityManager entities;
    EntityManager* const kept = GameServices::Entity;
    GameServices::Entity = &entities;
    struct Seen {
        bool ok;
        int guid;
        std::string name;
    };
    std::vector<std::pair<std::string, Seen>> seen;
    constexpr const char* kCutsceneSlot = "__TimeLineTrigger__OnModelLoaded_Boolean_Int32_GameObject_String_Void__Delegate";
    constexpr const char* kPointSlot = "__MoveToPointTrigger__OnModelLoaded_Boolean_Int32_GameObject_String_Void__Delegate";
    for (const char* slot : {kCutsceneSlot, kPointSlot})
        ASSERT_TRUE((hotfix::FillSlot<void(void*, bool, int, engine::Ref<engine::GameObject>, std::string)>(
            slot, [&seen, slot](void*, bool ok, int guid, engine::Ref<engine::GameObject>, std::string name) {
                seen.push_back({slot, Seen{ok, guid, name}});
            })));
    engine::LogCapture quiet;
    TimeLineTrigger cutscene(9001, 110, "200071", 100, 200);
    MoveToPointTrigger point(9002, 110, 100, 200);
    rt.Frames(2);
    for (const char* slot : {kCutsceneSlot, kPointSlot}) hotfix::ClearSlot(slot);
    GameServices::Entity = kept;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, kCutsceneSlot);
    EXPECT_EQ(seen[0].second.guid, cutscene.ModelGuid);
    EXPECT_EQ(seen[0].second.name, "200071");
    EXPECT_EQ(seen[1].first, kPointSlot);
    EXPECT_EQ(seen[1].second.guid, point.ModelGuid);
    EXPECT_FALSE(seen[1].second.ok);
}

}  // namespace
