// The object caches, the terrain world manager and the level items are single instances of their
// own layers; the game manager hands them out as the game reaches them through it.
#include "core/game/GameManager.h"
#include "hotfix/Hook.h"

#include "resources/caches/ObjectCacheManager.h"
#include "world/scene/TerrainLevelItemManager.h"
#include "world/scene/TerrainWorldManager.h"

ObjectCacheManager* GameManager::objectCacheMgr() {
    CORV_HOTFIX_HOOK(ObjectCacheManager*, "__GameManager__get_objectCacheMgr_ObjectCacheManager__Delegate", nullptr);
    return ObjectCacheManager::Instance();
}

TerrainWorldManager* GameManager::terrainWorldManager() {
    CORV_HOTFIX_HOOK(TerrainWorldManager*, "__GameManager__get_terrainWorldManager_TerrainWorldManager__Delegate",
                     nullptr);
    return TerrainWorldManager::Instance();
}

TerrainLevelItemManager* GameManager::TerrainLevelItemManager() {
    CORV_HOTFIX_HOOK(class TerrainLevelItemManager*,
                     "__GameManager__get_TerrainLevelItemManager_TerrainLevelItemManager__Delegate", nullptr);
    return ::TerrainLevelItemManager::Instance();
}
