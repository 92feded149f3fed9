// Scene decorations by graphics level: spawned in the level's version when a map is entered,
// swapped when the level changes, disposed when the map is left and dropped at the next entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableRows.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_TerrainLevelItem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "hotfix/FillSlot.h"
#include "session/GameServices.h"
#include "world/entity/EntityManager.h"
#include "world/entity/controller/WorldObjectLinks.h"
#include "world/scene/TerrainLevelItemManager.h"

namespace {

using scene_test::Store;

class TerrainLevelItems : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        // Map 1: items 10 (three models) and 11 (one model for every level); map 2: item 20.
        Store("TerrainLevelItemContainer", T_base_TerrainLevelItem::Desc(),
              {{{"ID", 10}, {"MapID", 1}, {"HighModelID", 102}, {"MidModelID", 101}, {"LowModelID", 100}},
               {{"ID", 11}, {"MapID", 1}, {"HighModelID", 110}, {"MidModelID", 110}, {"LowModelID", 110}},
               {{"ID", 20}, {"MapID", 2}, {"HighModelID", 202}, {"MidModelID", 201}, {"LowModelID", 200}}});
        TerrainLevelItemManager::graphicLevel = [this] { return level; };
        TerrainLevelItemManager::modelSpawner = [this](int32_t model, TerrainLevelItemManager::ModelLoaded) {
            log.push_back("+" + std::to_string(model));
            return ++nextGuid;
        };
        TerrainLevelItemManager::modelDestroyer = [this](int32_t guid) { log.push_back("-" + std::to_string(guid)); };
        go = engine::GameObject::Create("GameManager");
        items = go->AddComponent<TerrainLevelItemManager>().get();
    }
    void TearDown() override {
        TerrainLevelItemManager::graphicLevel = nullptr;
        TerrainLevelItemManager::modelSpawner = nullptr;
        TerrainLevelItemManager::modelDestroyer = nullptr;
        engine::DestroyImmediate(go);
        LoadConfigManager::ResetTables();
    }
    int32_t Model(int32_t id) {
        auto* item = items->AllTerrainLevelItem.Find(id);
        return item ? (*item)->ItemModeleID : -2;  // -2: not listed
    }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    TerrainLevelItemManager* items = nullptr;
    int32_t level = 1, nextGuid = 0;
    std::vector<std::string> log;
};

TEST_F(TerrainLevelItems, EntryLevelChangeExitAndTheNextEntry) {
    items->EntryScene(1);
    EXPECT_EQ(log, (std::vector<std::string>{"+101", "+110"})) << "the middle models of map 1 only";
    EXPECT_EQ(Model(20), -2);

    // The same level again changes nothing; a new level respawns only what differs.
    log.clear();
    items->UpdateSceneLvelItem(1);
    EXPECT_TRUE(log.empty());
    items->UpdateSceneLvelItem(2);
    EXPECT_EQ(log, (std::vector<std::string>{"-1", "+102"})) << "item 11 has one model for every level";
    EXPECT_EQ(Model(10), 102);

    // Leaving disposes the items (still listed); entering map 2 drops them and makes its own.
    log.clear();
    items->ExitScene(1);
    EXPECT_EQ(Model(10), -1);
    EXPECT_EQ(Model(11), -1);
    level = 3;  // no settings record: the low models
    items->EntryScene(2);
    EXPECT_EQ(Model(10), -2);
    EXPECT_EQ(Model(11), -2);
    EXPECT_EQ(Model(20), 200);
    EXPECT_EQ(log.back(), "+200");
}

// The game's spawner asks for a scene item as a character model shown at its own position, not
// under a parent.
TEST(TerrainLevelItemSpawner, AnItemIsACharacterModelAtItsOwnPosition) {
    InstallWorldObjectLinks();
    ASSERT_TRUE(TerrainLevelItemManager::modelSpawner);
    EntityManager entities;
    EntityManager* const before = GameServices::Entity;
    GameServices::Entity = &entities;
    constexpr const char* kSpawn = "__EntityManager__SpawnModel_ModelData_Int32__Delegate";
    std::vector<std::shared_ptr<ModelData>> spawned;
    ASSERT_TRUE(hotfix::FillSlot<int(void*, std::shared_ptr<ModelData>)>(kSpawn, [&](void*, std::shared_ptr<ModelData> d) {
        spawned.push_back(d);
        return 77;
    }));
    const int32_t guid = TerrainLevelItemManager::modelSpawner(102, nullptr);
    hotfix::ClearSlot(kSpawn);
    GameServices::Entity = before;
    EXPECT_EQ(guid, 77);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->ModelID, 102);
    EXPECT_FALSE(spawned[0]->IsQorxModel);
    EXPECT_EQ(spawned[0]->EntityShowType, eEntityModelShowType::UsePosition);
    EXPECT_EQ(spawned[0]->ModelType, eModelType::Char);
}

}  // namespace
