/*
 * Runs one spawned effect from its spawn record to the return of its object to the instance pool.
 * Init keeps the record, BindModel the loaded object, and Show starts the clock that Update reads.
 * Update only raises a flag when time is up; Destroy does the handing back.
 */
#include "world/entity/EffectEntity.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"
#include "world/effects/EffectControl.h"
#include "world/entity/EntityInstancePool.h"

void EffectDate::Dispose() {
    CORV_HOTFIX_HOOK(void, "__EffectDate__Dispose_Void__Delegate", this);
    Src.reset();
    Target.reset();
    Parent.reset();
    EffectController.reset();
    LoadSuccessCallBack = nullptr;
}

void EffectEntity::Init(EntityData usedata) {
    CORV_HOTFIX_HOOK(void, "__EffectEntity__Init_EntityDataBase_Void__Delegate", this, usedata);
    EntityBase::Init(usedata);
    EffData = std::dynamic_pointer_cast<EffectDate>(usedata);
    // A record of another class leaves EffData null, which the later methods test for before using
    // it.
    if (!EffData) {
        engine::LogError("EffectEntity.Init: the spawn record is no effect record");
        return;
    }
    effectName = EffData->EffectName;
}

void EffectEntity::BindModel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__EffectEntity__BindModel_GameObject_Void__Delegate", this, go);
    if (go) EffectAsset = go;
}

void EffectEntity::Show() {
    CORV_HOTFIX_HOOK(void, "__EffectEntity__Show_Void__Delegate", this);
    EntityBase::Show();
    StartTime = engine::Time().time();
    if (EffectAsset && EffectAsset->activeSelf() != IsModelShow) EffectAsset->SetActive(IsModelShow);
}

void EffectEntity::ShowHideEntity(bool flag) {
    CORV_HOTFIX_HOOK(void, "__EffectEntity__ShowHideEntity_Boolean_Void__Delegate", this, flag);
    // Kept even while no object is bound, so a hide requested before loading takes effect in Show.
    IsModelShow = flag;
    if (EffectAsset && EffectAsset->activeSelf() != IsModelShow) EffectAsset->SetActive(flag);
}

void EffectEntity::Update() {
    CORV_HOTFIX_HOOK(void, "__EffectEntity__Update_Void__Delegate", this);
    if (EntityState() != eEntityState::Show || !EffData) return;
    if (EffData->ParticleEndType != eParticleEffectEndType::ExistTime) return;
    // The comparison is strict: shown at 10 with LastTime 3, the flag is set on the first update
    // after 13, not at 13 itself.
    if (StartTime + LastTime < engine::Time().time()) IsAutoDestroyed = true;
}

void EffectEntity::ChangeEffectSimulateSpeed(float value) {
    CORV_HOTFIX_HOOK(void, "__EffectEntity__ChangeEffectSimulateSpeed_Single_Void__Delegate", this, value);
    if (EffData && EffData->EffectController) EffData->EffectController->ChangePlaySpeed(value);
}

void EffectEntity::Destroy() {
    CORV_HOTFIX_HOOK(void, "__EffectEntity__Destroy_Void__Delegate", this);
    ChangeState(eEntityState::Destroyed);
    // The reference is dropped after the handover, so a second Destroy cannot give the same object
    // to the pool twice.
    if (EffectAsset) {
        EntityInstancePool::Give(CacheType::ResName_Particle, effectName, EffectAsset, 5);
    }
    EffectAsset.reset();
    if (EffData) {
        EffData->Dispose();
        EffData.reset();
    }
}
