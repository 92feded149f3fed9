/*
 * Each added effect goes into SceneEffectList, its object is requested from TerrainWorldManager,
 * and OnAssetLoadOver places that object on the ground once it has loaded. Update then checks the
 * player's distance at intervals and switches loaded objects on or off. Portal kinds also get a
 * head label through MapWorldLinks, which lasts from the load until Destroy. The remove calls
 * destroy effects and drop them from the list; a load that ends after its effect is gone is
 * ignored.
 */
#include "world/scene/TerrainEffectManager.h"

#include <optional>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

bool IsPortal(eSceneEffectType t) { return t == eSceneEffectType::Delivery || t == eSceneEffectType::HomeDelivery; }

// The y of a map position is the world's z: (10, 30) is cast from (10, 2, 30). If the ray reports
// a height of 5, the effect sits at 5.2, just above the ground.
engine::Vector3 GroundAbove(engine::Vector2 p) {
    engine::Vector3 at = TerrainWorldManager::RaycastPos(engine::Vector3(p.x, 2.0f, p.y));
    at.y += 0.2f;
    return at;
}

}  // namespace

// An entity id of 0 means nothing was spawned, so nothing is taken down. Both ids are reset at the
// end, so a second call does not hand the old ones over again.
void SceneEffect::Destroy() {
    CORV_HOTFIX_HOOK(void, "__SceneEffect__Destroy_Void__Delegate", this);
    if (EntityId != 0) TerrainWorldManager::DestroyDynamicTerrianEffect(EntityId);
    if (IsPortal(EffectType))
        if (MapWorldLinks::RemoveDeliveryHead) MapWorldLinks::RemoveDeliveryHead(HeadNameIndex);
    EntityId = 0;
    HeadNameIndex = -1;
}

void TerrainEffectManager::AddSceneEffect(const std::string& paticleName, engine::Vector2 poss, engine::Vector3 angle,
                                          const std::string& name_, eSceneEffectType SceneEffectType,
                                          engine::Vector3 scale) {
    auto effect = std::make_shared<SceneEffect>();
    // The label of a portal is made from this name in OnAssetLoadOver, so a portal stores its
    // display name here, while the asset itself is still requested by paticleName.
    effect->SceneEffectName = IsPortal(SceneEffectType) ? name_ : paticleName;
    effect->EffectType = SceneEffectType;
    effect->Position = poss;
    effect->Angle = angle;
    effect->Scale = scale;
    // The list holds the effect before the spawn: a cached object may load inside the call.
    SceneEffectList.push_back(effect);
    // The callback holds the effect weakly, so a pending load does not keep it alive. If the
    // effect has been removed and freed by then, lock() gives null and the loaded object is not
    // set up.
    std::weak_ptr<SceneEffect> weak = effect;
    effect->EntityId = TerrainWorldManager::AddDynamicTerrianEffect(
        paticleName, [this, weak](int guid, engine::Ref<engine::GameObject> go) {
            if (auto e = weak.lock()) OnAssetLoadOver(guid, go, e);
        });
}

void TerrainEffectManager::OnAssetLoadOver(int guid, engine::Ref<engine::GameObject> go,
                                           const std::shared_ptr<SceneEffect>& effectinfo) {
    CORV_HOTFIX_HOOK(void, "__TerrainEffectManager__OnAssetLoadOver_Int32_GameObject_SceneEffect_Void__Delegate", this,
                     guid, go, effectinfo);
    if (!go) {
        // Kept without an object: the distance check stops at it until it is removed.
        effectinfo->LoadFailed = true;
        return;
    }
    // CheckPlayerDis and ReSetHomeEntryHeight work on an effect's object only through CacheGo, so
    // an effect takes part in them from here on.
    effectinfo->CacheGo = go;
    go->transform()->SetPosition(GroundAbove(effectinfo->Position));
    go->transform()->SetLocalEulerAngles(effectinfo->Angle);
    go->transform()->SetLocalScale(effectinfo->Scale);
    if (IsPortal(effectinfo->EffectType)) {
        // Hidden until the player comes near; its name label follows it.
        go->SetActive(false);
        if (MapWorldLinks::AddDeliveryHead)
            effectinfo->HeadNameIndex = MapWorldLinks::AddDeliveryHead(go, effectinfo->SceneEffectName);
    }
}

void TerrainEffectManager::RemoveSceneEffectByType(eSceneEffectType t) {
    CORV_HOTFIX_HOOK(void, "__TerrainEffectManager__RemoveSceneEffectByType_eSceneEffectType_Void__Delegate", this, t);
    // Survivors are gathered in their old order and swapped in after the loop, so the list is not
    // changed while it is being walked.
    std::vector<std::shared_ptr<SceneEffect>> keep;
    for (auto& e : SceneEffectList) {
        if (e->EffectType == t) e->Destroy();
        else keep.push_back(e);
    }
    SceneEffectList.swap(keep);
}

void TerrainEffectManager::RemoveAllSceneEffect() {
    CORV_HOTFIX_HOOK(void, "__TerrainEffectManager__RemoveAllSceneEffect_Void__Delegate", this);
    // The list is emptied before the first Destroy, so code reached from there finds no
    // half-destroyed effects in it. The clear() is needed because a moved-from vector has no
    // guaranteed content.
    auto all = std::move(SceneEffectList);
    SceneEffectList.clear();
    for (auto& e : all) e->Destroy();
}

void TerrainEffectManager::RemoveAllSceneEffectExcepHomeEntry() {
    CORV_HOTFIX_HOOK(void, "__TerrainEffectManager__RemoveAllSceneEffectExcepHomeEntry_Void__Delegate", this);
    std::vector<std::shared_ptr<SceneEffect>> keep;
    for (auto& e : SceneEffectList) {
        if (e->EffectType != eSceneEffectType::HomeDelivery) e->Destroy();
        else keep.push_back(e);
    }
    SceneEffectList.swap(keep);
}

void TerrainEffectManager::Update() {
    CORV_HOTFIX_HOOK(void, "__TerrainEffectManager__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    if (now < checkdeleverytimer) return;
    CheckPlayerDis();
    checkdeleverytimer = now + 0.2f;
}

void TerrainEffectManager::CheckPlayerDis() {
    CORV_HOTFIX_HOOK(void, "__TerrainEffectManager__CheckPlayerDis_Void__Delegate", this);
    // An effect whose asset failed is marked for the scene dump; it still holds the check at its place.
    for (auto& e : SceneEffectList)
        if (!e->CacheGo && !e->LoadFailed && TerrainWorldManager::EffectGone(e->EntityId)) e->LoadFailed = true;
    if (SceneEffectList.empty() || !MapWorldLinks::PlayerExists()) return;
    // A player not placed yet has no position to measure from.
    const std::optional<engine::Vector3> at = MapWorldLinks::PlayerPosition();
    if (!at) return;
    const float px = at->x, pz = at->z;
    for (auto& e : SceneEffectList) {
        if (!e->CacheGo) return;
        // Height is ignored, and the limit is a squared distance. With 400, a player 12 and 16
        // units away gives 144 + 256 = 400 and still counts as near; 12 and 17 gives 433 and does
        // not.
        const float dx = e->Position.x - px, dz = e->Position.y - pz;
        const bool near = dx * dx + dz * dz <= dispearSqrDis;
        if (e->CacheGo->activeSelf() != near) e->CacheGo->SetActive(near);
    }
}

// The ground is otherwise sampled only once, at load, so this casts again for home portals when
// the ground under them has changed. Those not loaded yet get their height in OnAssetLoadOver.
void TerrainEffectManager::ReSetHomeEntryHeight() {
    CORV_HOTFIX_HOOK(void, "__TerrainEffectManager__ReSetHomeEntryHeight_Void__Delegate", this);
    for (auto& e : SceneEffectList)
        if (e->EffectType == eSceneEffectType::HomeDelivery && e->CacheGo)
            e->CacheGo->transform()->SetPosition(GroundAbove(e->Position));
}
