#include "world/entity/EffectEntity.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "world/entity/EntityInstancePool.h"
#include "world/effects/EffectControl.h"

void EffectDate::Dispose() {
    Src.reset();
    Target.reset();
    Parent.reset();
    EffectController.reset();
    LoadSuccessCallBack = nullptr;
}

void EffectEntity::Init(EntityData usedata) {
    EntityBase::Init(usedata);
    EffData = std::dynamic_pointer_cast<EffectDate>(usedata);
    if (!EffData) {
        engine::LogError("EffectEntity.Init: the spawn record is no effect record");
        return;
    }
    effectName = EffData->EffectName;
}

void EffectEntity::BindModel(engine::Ref<engine::GameObject> go) {
    if (go) EffectAsset = go;
}

void EffectEntity::Show() {
    EntityBase::Show();
    StartTime = engine::Time().time();
    if (EffectAsset && EffectAsset->activeSelf() != IsModelShow) EffectAsset->SetActive(IsModelShow);
}

void EffectEntity::ShowHideEntity(bool flag) {
    IsModelShow = flag;
    if (EffectAsset && EffectAsset->activeSelf() != IsModelShow) EffectAsset->SetActive(flag);
}

void EffectEntity::Update() {
    if (EntityState() != eEntityState::Show || !EffData) return;
    if (EffData->ParticleEndType != eParticleEffectEndType::ExistTime) return;
    if (StartTime + LastTime < engine::Time().time()) IsAutoDestroyed = true;
}

void EffectEntity::ChangeEffectSimulateSpeed(float value) {
    if (EffData && EffData->EffectController) EffData->EffectController->ChangePlaySpeed(value);
}

void EffectEntity::Destroy() {
    ChangeState(eEntityState::Destroyed);
    if (EffectAsset) {
        EntityInstancePool::Give(CacheType::ResName_Particle, effectName, EffectAsset, 5);
    }
    EffectAsset.reset();
    if (EffData) {
        EffData->Dispose();
        EffData.reset();
    }
}
