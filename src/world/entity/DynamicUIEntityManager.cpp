// The dynamic UI group's load: the bundle manager's request for the copy's kind, waited for one
// frame at a time; a copy released meanwhile is let go unseen, a load without an asset reports
// through the record's failure callback.
#include <algorithm>

#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceHooks.h"
#include "resources/bundles/ABLoadInfo.h"
#include "world/entity/OtherEntityGroups.h"

using AssetBundles::ABLoadInfo;
using AssetBundles::AssetBundleManager;
using AssetBundles::LoadedAssetOjbect;

void DynamicUIEntity::Init(EntityData usedata) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIEntity__Init_EntityDataBase_Void__Delegate", this, usedata);
    EntityBase::Init(usedata);
    dynamicUIData = std::dynamic_pointer_cast<DynamicUIData>(usedata);
    isDownding = true;
}

void DynamicUIEntity::BindDynamicUI(LoadedAssetOjbect* asset) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIEntity__BindDynamicUI_LoadedAssetOjbect_Void__Delegate", this, asset);
    CacheAsset = asset;
    isDownding = false;
}

DynamicUIObject DynamicUIEntity::GetLoadedAssset() const {
    CORV_HOTFIX_HOOK(DynamicUIObject, "__DynamicUIEntity__GetLoadedAssset_DynamicUIObject__Delegate", this);
    if (!CacheAsset || CacheAsset->TargetGone()) return {};
    return {CacheAsset->asset, CacheAsset->instance};
}

void DynamicUIEntity::AddLoadSuccessStep(DynamicUILoadCallBack step) {
    CORV_HOTFIX_HOOK(void, "__DynamicUIEntity__AddLoadSuccessStep_Action_Void__Delegate", this, step);
    if (!dynamicUIData || !step) return;
    DynamicUILoadCallBack before = std::move(dynamicUIData->LoadAssetSuccessCallBack);
    dynamicUIData->LoadAssetSuccessCallBack = [before = std::move(before), step = std::move(step)](
                                                  int guid, const DynamicUIObject& obj, const std::string& name) {
        if (before) before(guid, obj, name);
        step(guid, obj, name);
    };
}

void DynamicUIEntity::Destroy() {
    CORV_HOTFIX_HOOK(void, "__DynamicUIEntity__Destroy_Void__Delegate", this);
    EntityBase::Destroy();
    if (CacheAsset) {
        // A record the bundle manager has dropped already (its reset) is no longer this copy's.
        const auto& live = AssetBundleManager::m_LoadedAssetObjectList;
        if (std::find(live.begin(), live.end(), CacheAsset) != live.end()) CacheAsset->Release();
        CacheAsset = nullptr;
    }
    if (dynamicUIData) dynamicUIData->Dispose();
}

int DynamicUIEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__DynamicUIEntityManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this,
                     GUID, data);
    auto record = std::dynamic_pointer_cast<DynamicUIData>(data);
    if (!record) {
        engine::LogError("DynamicUIEntityManager: spawn record of another class refused");
        return GUID;
    }
    auto entity = std::make_shared<DynamicUIEntity>(GUID);
    entity->Init(record);
    AddEntity(GUID, entity);
    engine::SharedRoutineRunner().StartCoroutine(LoadDynamicUI(this, life_, GUID, entity));
    return GUID;
}

namespace {

// The bundle manager's request for a copy: textures, panels (an instance is made) and popup-list
// fonts by their own kind, atlases and bitmap fonts as atlas-font prefabs. Assets are kept
// themselves and their bundles shared.
ABLoadInfo* Request(AssetBundleManager& bundles, const DynamicUIData& d) {
    switch (d.DynamicUIType) {
        case eDynamicUIType::Texture: return bundles.CreatTexture(d.DynamicUIName, true, true);
        case eDynamicUIType::Panel: return bundles.CreatePanel(d.DynamicUIName, d.DynamicAssetName, false, true);
        case eDynamicUIType::TTFFont: return bundles.CreateTTFFont(d.DynamicUIName, true, true);
        default: return bundles.CreatAtlasFontAB(d.DynamicUIName, true, true);
    }
}

void CallFail(const std::shared_ptr<DynamicUIData>& record, int GUID) {
    if (!record) return;
    DynamicUIFailCallBack fail = std::move(record->LoadAssetFailCallBack);
    record->LoadAssetFailCallBack = nullptr;
    if (fail) fail(GUID, record->DynamicUIName);
}

}  // namespace

engine::Routine DynamicUIEntityManager::LoadDynamicUI(DynamicUIEntityManager* self, std::weak_ptr<int> life, int GUID,
                                                      std::shared_ptr<DynamicUIEntity> entity) {
    std::shared_ptr<DynamicUIData> record = entity->dynamicUIData;
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    ABLoadInfo* handle = bundles && record ? Request(*bundles, *record) : nullptr;
    if (!handle) {
        // Refused (no bundle manager, an empty name, or a missing bundle the download panel took
        // over): the callers hear of it, so the name is not left blocked.
        if (!bundles) engine::LogError("DynamicUIEntityManager: no bundle manager to load " + (record ? record->DynamicUIName : std::string()));
        CallFail(record, GUID);
        if (!life.expired()) self->DestroyAndRemoveEntity(GUID);
        co_return;
    }
    // A bundle manager that goes away (the return to the update step) never finishes its loads:
    // the wait ends then, without an asset, and the unfinished handle is not given back.
    while (!handle->IsDone() && AssetBundleManager::Instance()) co_await engine::NextFrame{};
    LoadedAssetOjbect* asset = nullptr;
    if (handle->IsDone()) {
        asset = handle->AssetOjbect;
        ABLoadInfo::Release(handle);
    }
    entity->BindDynamicUI(asset);
    if (life.expired() || !self->ContainsEntity(GUID) || entity->EntityState() == eEntityState::Destroyed) {
        entity->Destroy();
        co_return;
    }
    DynamicUIObject loaded = entity->GetLoadedAssset();
    if (loaded) {
        DynamicUILoadCallBack ok = record ? std::move(record->LoadAssetSuccessCallBack) : nullptr;
        if (record) record->LoadAssetSuccessCallBack = nullptr;
        if (record) record->LoadAssetFailCallBack = nullptr;
        if (ok) ok(GUID, loaded, record->DynamicUIName);
        co_return;
    }
    CallFail(record, GUID);
    if (!life.expired()) self->DestroyAndRemoveEntity(GUID);
}

void DynamicUIEntityManager::LinkDynamicUILoads() {
    CORV_HOTFIX_HOOK(void, "__DynamicUIEntityManager__LinkDynamicUILoads_Void__Delegate", nullptr);
    auto& l = resources::links();
    l.spawnDynamicUI = [](const std::string& name, const std::string& assetName, eDynamicUIType type,
                          DynamicUILoadCallBack onLoaded, DynamicUIFailCallBack onFailed) {
        EntityManager* entities = EntityManager::Current();
        if (!entities) return 0;
        auto data = std::make_shared<DynamicUIData>();
        data->DynamicUIName = name;
        data->DynamicAssetName = assetName;
        data->DynamicUIType = type;
        data->LoadAssetSuccessCallBack = std::move(onLoaded);
        data->LoadAssetFailCallBack = std::move(onFailed);
        return entities->SpawnUI(std::move(data));
    };
    l.getDynamicUIEntity = [](int guid) -> std::shared_ptr<IDynamicUIEntity> {
        EntityManager* entities = EntityManager::Current();
        if (!entities) return nullptr;
        return std::dynamic_pointer_cast<DynamicUIEntity>(entities->GetEntity(eEntityType::DynamicUI, guid));
    };
    l.destroyDynamicUI = [](int guid) {
        if (EntityManager* entities = EntityManager::Current()) entities->DestroyDynamicUI(guid);
    };
}
