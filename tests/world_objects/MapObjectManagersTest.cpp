// The map's world brings the managers of its world objects: the hook its home installs makes
// one of every kind (the around data calls it before handing the objects over).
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
    ASSERT_TRUE(WorldManager::MapObjectManagers);
    WorldManager::MapObjectManagers();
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
}

}  // namespace
