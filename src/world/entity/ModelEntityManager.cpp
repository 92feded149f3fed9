#include "world/entity/ModelEntityManager.h"

#include <array>
#include <utility>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/EntityAssetLoader.h"

namespace {

constexpr std::array<std::pair<std::string_view, eModelPositionType>, 12> kBindPoints{{
    {"baseModel", eModelPositionType::BaseModel},
    {"body", eModelPositionType::Cloth},
    {"addon_lefthand", eModelPositionType::LeftWeapon},
    {"addon_righthand", eModelPositionType::RightWeapon},
    {"addon_wing", eModelPositionType::Wing},
    {"addon_toufa", eModelPositionType::Hair},
    {"addon_tail", eModelPositionType::Tail},
    {"addon_qunzi", eModelPositionType::Gown},
    {"gloveleft", eModelPositionType::LeftGlove},
    {"gloveright", eModelPositionType::RightGlove},
    {"addon_back", eModelPositionType::Cloak},
    {"addon_warsoul", eModelPositionType::WarSoul},
}};

constexpr int kCachedPerModel = 5;

const T_base_modelshow* Row(int id) {
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    return table ? table->dic.Get(id) : nullptr;
}

}  // namespace

void ModelData::Dispose() {
    Parent.reset();
    LoadAssetSuccessCallBack = nullptr;
}

void ModelEntity::Init(EntityData usedata) {
    EntityBase::Init(usedata);
    modelData = std::dynamic_pointer_cast<ModelData>(usedata);
    if (modelData) ModelID = modelData->ModelID;
}

void ModelEntity::Show() {
    EntityBase::Show();
    if (instance_ && instance_->activeSelf() != IsModelShow) instance_->SetActive(IsModelShow);
}

void ModelEntity::ShowHideEntity(bool flag) {
    IsModelShow = flag;
    if (instance_ && EntityState() == eEntityState::Show && instance_->activeSelf() != flag) instance_->SetActive(flag);
}

void ModelEntity::BindModel(engine::Ref<engine::GameObject> go, std::string cacheName) {
    instance_ = go;
    cacheName_ = std::move(cacheName);
}

void ModelEntity::Destroy() {
    EntityBase::Destroy();
    if (instance_ && !cacheName_.empty()) {
        EntityInstancePool::Give(CacheType::ResName_Model, cacheName_, instance_, kCachedPerModel);
    } else if (instance_) {
        engine::Destroy(engine::Ref<engine::Object>(instance_));
    }
    instance_.reset();
    if (modelData) {
        modelData->Dispose();
        modelData.reset();
    }
}

eModelPositionType ModelEntityManager::GetModePositionTypeByBindPoint(std::string_view bindPoint) {
    for (const auto& [name, pos] : kBindPoints)
        if (name == bindPoint) return pos;
    return eModelPositionType::Other;
}

std::shared_ptr<ModelEntity> ModelEntityManager::GetModelEntity(int GUID) const {
    return std::dynamic_pointer_cast<ModelEntity>(GetEntity(GUID));
}

int ModelEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    auto record = std::dynamic_pointer_cast<ModelData>(data);
    if (!record) {
        engine::LogError("ModelEntityManager: spawn record of another class refused");
        return GUID;
    }
    auto entity = std::make_shared<ModelEntity>(GUID);
    entity->Init(record);
    AddEntity(GUID, entity);
    const T_base_modelshow* row = Row(record->ModelID);
    std::string resName;
    if (row) resName = record->IsQorxModel && !row->UIRESNAME.empty() ? row->UIRESNAME : row->RESNAME;
    if (!row || resName.empty()) {
        engine::LogWarningF("model {}: no model-show row or resource", record->ModelID);
        Failed(GUID, entity);
        return GUID;
    }
    const bool particle = record->ModelParticleType == eModelParticleType::Particle;
    std::string cacheName = (particle ? "particle/" : "character/") + resName;
    if (engine::Ref<engine::GameObject> cached = EntityInstancePool::Take(CacheType::ResName_Model, cacheName)) {
        Arrived(GUID, entity, cached, std::move(cacheName));
        return GUID;
    }
    engine::SharedRoutineRunner().StartCoroutine(
        LoadModel(this, life_, GUID, entity, particle ? "particle" : "character", resName));
    return GUID;
}

engine::Routine ModelEntityManager::LoadModel(ModelEntityManager* self, std::weak_ptr<int> life, int GUID,
                                              std::shared_ptr<ModelEntity> entity, std::string folder,
                                              std::string resName) {
    auto load = EntityAssetLoader::Load(folder, resName);
    co_await load;
    std::string cacheName = folder + "/" + resName;
    if (life.expired() || !self->ContainsEntity(GUID) || entity->EntityState() == eEntityState::Destroyed) {
        // Destroyed while loading: the instance goes to the cache, nobody is called back.
        entity->BindModel(load->instance, std::move(cacheName));
        entity->Destroy();
        co_return;
    }
    if (!load->instance) {
        self->Failed(GUID, entity);
        co_return;
    }
    self->Arrived(GUID, entity, load->instance, std::move(cacheName));
}

void ModelEntityManager::Arrived(int GUID, const std::shared_ptr<ModelEntity>& entity,
                                 engine::Ref<engine::GameObject> go, std::string cacheName) {
    std::shared_ptr<ModelData> record = entity->modelData;
    entity->BindModel(go, std::move(cacheName));
    if (!record || (record->EntityShowType == eEntityModelShowType::UseParent && !record->Parent)) {
        Failed(GUID, entity);
        return;
    }
    engine::Transform& t = *go->transform();
    if (record->EntityShowType == eEntityModelShowType::UseParent) t.SetParent(record->Parent, false);
    t.SetLocalPosition(record->LocalPosition);
    t.SetLocalScale(record->LocalScale);
    t.SetLocalEulerAngles(record->LocalAngle);
    entity->Show();
    // Callbacks may destroy the entity (and dispose the record), so keep what they need.
    ModelData::LoadCallback callback = record->LoadAssetSuccessCallBack;
    const std::string bindPoint = record->BindPoint;
    if (callback) callback(true, GUID, go, bindPoint);
}

void ModelEntityManager::Failed(int GUID, const std::shared_ptr<ModelEntity>& entity) {
    std::shared_ptr<ModelData> record = entity->modelData;
    ModelData::LoadCallback callback = record ? record->LoadAssetSuccessCallBack : nullptr;
    const std::string bindPoint = record ? record->BindPoint : std::string();
    DestroyAndRemoveEntity(GUID);
    if (callback) callback(false, GUID, {}, bindPoint);
}
