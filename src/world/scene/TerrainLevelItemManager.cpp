/*
 * On entering a map, one item is created for each config row of that map, and its constructor
 * requests the model that fits the graphics level. Leaving the map disposes the models at once but
 * only queues the row ids; the next EntryScene takes the entries out of the registry. A level
 * change goes through the registered items and respawns those whose model id differs. Models
 * arrive by callback, so an item compares the id it asked for with the one it wants now.
 */
#include "world/scene/TerrainLevelItemManager.h"

#include <algorithm>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_TerrainLevelItem.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"
#include "world/entity/EntityManager.h"
#include "world/entity/ModelEntityManager.h"

namespace {
engine::Ref<TerrainLevelItemManager> s_instance;

// The fallback 3 selects the low model in GetModelByGraphicLevel.
int32_t CurrentLevel() { return TerrainLevelItemManager::graphicLevel ? TerrainLevelItemManager::graphicLevel() : 3; }
}  // namespace

CORV_TYPE(TerrainLevelItemManager, engine::Behaviour);

TerrainLevelItem::TerrainLevelItem(int32_t modelId, int32_t mapId) : ItemModeleID(modelId), MapID(mapId) {
    CreatTerrainWorldtem();
}

void TerrainLevelItem::CreatTerrainWorldtem() {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItem__CreatTerrainWorldtem_Void__Delegate", this);
    // Remembers which model this request was for. If the item changes from model 101 to 102 while
    // 101 is loading, the late 101 finds ItemModeleID at 102 and is dropped; after Dispose it
    // finds -1.
    const int32_t expected = ItemModeleID;
    auto loaded = [this, expected](bool ok, int, engine::Ref<engine::GameObject> go) {
        if (!ok || !go || ItemModeleID != expected) return;
        CacheObject = go;
        if (TerrainLevelItemManager* m = TerrainLevelItemManager::Instance(); m && m->TerrainLevelParent)
            go->transform()->SetParent(m->TerrainLevelParent, true);
    };
    // A set modelSpawner replaces the entity manager completely. Its counterpart modelDestroyer
    // has to be set with it, since Dispose picks the way to destroy by that one alone.
    if (TerrainLevelItemManager::modelSpawner) {
        GUID = TerrainLevelItemManager::modelSpawner(ItemModeleID, loaded);
        return;
    }
    EntityManager* entities = GameServices::Entity;
    // GUID stays 0 here, which Dispose reads as nothing to destroy.
    if (!entities) return;
    auto data = std::make_shared<ModelData>();
    data->ModelID = ItemModeleID;
    data->IsQorxModel = false;
    data->EntityShowType = eEntityModelShowType::UsePosition;
    data->ModelType = eModelType::Char;
    data->LoadAssetSuccessCallBack = [loaded](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string&) {
        loaded(ok, guid, go);
    };
    GUID = entities->SpawnModel(data);
}

// Rows may name the same model for two levels; the item then keeps its loaded object. Otherwise
// the new id must be assigned after Dispose, which sets ItemModeleID to -1, and before the spawn,
// which reads it.
void TerrainLevelItem::UpdateLevelItem(int32_t modelID) {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItem__UpdateLevelItem_Int32_Void__Delegate", this, modelID);
    if (modelID == ItemModeleID) return;
    Dispose();
    ItemModeleID = modelID;
    CreatTerrainWorldtem();
}

void TerrainLevelItem::Dispose() {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItem__Dispose_Void__Delegate", this);
    // Cleared before the model is destroyed, so a load reported from now on no longer matches and
    // cannot fill CacheObject again.
    ItemModeleID = -1;
    if (GUID != 0) {
        if (TerrainLevelItemManager::modelDestroyer) TerrainLevelItemManager::modelDestroyer(GUID);
        else if (EntityManager* entities = GameServices::Entity) entities->DestroyModel(GUID);
    }
    GUID = 0;
    CacheObject = {};
}

// Null before the first Awake and again after the current instance is destroyed, so callers have
// to check.
TerrainLevelItemManager* TerrainLevelItemManager::Instance() {
    CORV_HOTFIX_HOOK(TerrainLevelItemManager*, "__TerrainLevelItemManager__get_Instance_Object__Delegate", nullptr);
    return s_instance.get();
}

void TerrainLevelItemManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItemManager__Awake_Void__Delegate", this);
    s_instance = engine::Ref<TerrainLevelItemManager>(this);
}

void TerrainLevelItemManager::Start() {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItemManager__Start_Void__Delegate", this);
    if (!TerrainLevelParent) TerrainLevelParent = engine::GameObject::Create("TerrainLevelParent")->transform();
}

void TerrainLevelItemManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItemManager__OnDestroy_Void__Delegate", this);
    // Only the registered instance clears the pointer; destroying an older one leaves a newer one
    // in place.
    if (s_instance.get() == this) s_instance.reset();
}

// Level 2 gives the high model and 1 the middle one; any other value, such as 0 or 3, gives the
// low one.
int32_t TerrainLevelItemManager::GetModelByGraphicLevel(const T_base_TerrainLevelItem& row, int32_t level) {
    CORV_HOTFIX_HOOK(int32_t, "__TerrainLevelItemManager__GetModelByGraphicLevel_Object_Int32_Int32__Delegate", nullptr,
                     &row, level);
    if (level == 2) return row.HighModelID;
    if (level == 1) return row.MidModelID;
    return row.LowModelID;
}

void TerrainLevelItemManager::EntryScene(int32_t newMapID) {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItemManager__EntryScene_Int32_Void__Delegate", this, newMapID);
    // The same check as in Start, so a map entered before Start has run still has a parent for its
    // models.
    if (!TerrainLevelParent) TerrainLevelParent = engine::GameObject::Create("TerrainLevelParent")->transform();
    GraphicLevel = CurrentLevel();
    if (const auto* c = LoadConfigManager::TerrainLevelItemContainer)
        for (auto [id, rowp] : c->list) {
            const T_base_TerrainLevelItem& row = *rowp;
            // An id already registered keeps its item; creating another would replace the entry
            // while the old model still stood in the scene.
            if (AllTerrainLevelItem.ContainsKey(row.ID) || row.MapID != newMapID) continue;
            AllTerrainLevelItem.GetOrAdd(row.ID) =
                std::make_shared<TerrainLevelItem>(GetModelByGraphicLevel(row, GraphicLevel), row.MapID);
        }
    // An item whose model ExitScene destroyed has GUID 0, so disposing it again destroys nothing
    // further.
    for (int32_t id : RemoveLevelItemIDList)
        if (auto* item = AllTerrainLevelItem.Find(id)) {
            (*item)->Dispose();
            AllTerrainLevelItem.Remove(id);
        }
    RemoveLevelItemIDList.clear();
}

void TerrainLevelItemManager::ExitScene(int32_t oldMapId) {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItemManager__ExitScene_Int32_Void__Delegate", this, oldMapId);
    for (auto& kv : AllTerrainLevelItem) {
        if (kv.second->MapID != oldMapId) continue;
        kv.second->Dispose();
        // The id is queued only once, even if the same map is left twice before the next entry.
        if (std::find(RemoveLevelItemIDList.begin(), RemoveLevelItemIDList.end(), kv.first) == RemoveLevelItemIDList.end())
            RemoveLevelItemIDList.push_back(kv.first);
    }
}

// Changing from 3 to 0 resolves to the low model both times, so UpdateLevelItem finds the same id
// and respawns nothing. Items without a config row are left as they are.
void TerrainLevelItemManager::UpdateSceneLvelItem(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__TerrainLevelItemManager__UpdateSceneLvelItem_Int32_Void__Delegate", this, level);
    if (level == GraphicLevel) return;
    GraphicLevel = level;
    const auto* c = LoadConfigManager::TerrainLevelItemContainer;
    if (!c) return;
    for (auto& kv : AllTerrainLevelItem)
        if (const T_base_TerrainLevelItem* row = c->list.Get(kv.first))
            kv.second->UpdateLevelItem(GetModelByGraphicLevel(*row, level));
}
