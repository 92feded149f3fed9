// The map's world brings the managers of its world objects: once the world comes alive, the
// around data finds a manager for every kind.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/ObjectsLinks.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/SceneBuffManager.h"
#include "world/objects/SummonManager.h"
#include "world/player/WorldManager.h"

namespace {

TEST(MapObjectManagers, TheMapsWorldBringsEveryWorldObjectManager) {
    engine::testing::RuntimeFixture rt;
    InstallObjectsLinks();
    ASSERT_EQ(MonsterManager::Instance(), nullptr);
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("SceneRoot");
    root->AddComponent<WorldManager>();
    EXPECT_NE(MonsterManager::Instance(), nullptr);
    EXPECT_NE(RemotePlayerManager::Instance(), nullptr);
    EXPECT_NE(PartnerManager::Instance(), nullptr);
    EXPECT_NE(SummonManager::Instance(), nullptr);
    EXPECT_NE(SceneBuffManager::Instance(), nullptr);
    MonsterManager::DestroyInstance();
    RemotePlayerManager::DestroyInstance();
    PartnerManager::DestroyInstance();
    SummonManager::DestroyInstance();
    SceneBuffManager::DestroyInstance();
    engine::DestroyImmediate(root);
}

}  // namespace
