/*
 * Drives the effects laid over the game's cameras: lens distortion, timed effect objects, the
 * charge flash, water, bloom and the map's camera effects. Timed ones run as coroutines whose
 * handles are kept, so that a new request can stop the running one before it starts its own. The
 * two lens routines share one component, one handle and one start time, and the component's
 * enabled state tells whether the lens is taken. The flash object is spawned through the entity
 * manager in Start, arrives later by callback and is given back in Dispose.
 */
#include "world/effects/camera/CamerasManager.h"

#include "common/GameEvents.h"
#include "common/TimerHeap.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/LensDistortion.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "session/GameServices.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/player/FreeLookCam.h"

using Tavik::Util::TimerHeap;

// The quoted names are written apart from the members, so renaming a member does not rename its
// entry here; the spelling of each name is kept as it is used.
CORV_STRUCT(LensDistortParam, engine::Member("DistorionValue", &LensDistortParam::DistorionValue),
            engine::Member("CubicDistortionValue", &LensDistortParam::CubicDistortionValue),
            engine::Member("ScaleValue", &LensDistortParam::ScaleValue));
CORV_STRUCT(SceneCameraEffect, engine::Member("EffectType", &SceneCameraEffect::EffectType),
            engine::Member("EffectGo", &SceneCameraEffect::EffectGo));

// Lists the configured fields only. Run-time state, such as the coroutine handles, the flash
// object and its id, is left out.
CORV_TYPE(CamerasManager, engine::Behaviour, engine::Field("lensDistor", &CamerasManager::lensDistor),
          engine::Field("StartDistortParam", &CamerasManager::StartDistortParam),
          engine::Field("EndDistortParam", &CamerasManager::EndDistortParam),
          engine::Field("AllCameraEffectType", &CamerasManager::AllCameraEffectType),
          engine::Field("ToDistortTime", &CamerasManager::ToDistortTime),
          engine::Field("BackDistortTime", &CamerasManager::BackDistortTime),
          engine::Field("UpGradeEffect", &CamerasManager::UpGradeEffect),
          engine::Field("LanseScreenEffct", &CamerasManager::LanseScreenEffct),
          engine::Field("ChongpingShowTime", &CamerasManager::ChongpingShowTime),
          engine::Field("waterEffs", &CamerasManager::waterEffs), engine::Field("Bloom", &CamerasManager::Bloom),
          engine::Field("FollowCamera", &CamerasManager::FollowCamera),
          engine::Field("dofCameraDeprecated", &CamerasManager::dofCameraDeprecated));

namespace {
using DofCallBack = GameCallBack<bool>;
}

CamerasManager::CamerasManager() { _instance = this; }

// Clears the pointer only if it still means this object, so that destroying an old manager does
// not wipe a newer one that has taken over.
CamerasManager::~CamerasManager() {
    if (_instance == this) _instance = nullptr;
}

void CamerasManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__Awake_Void__Delegate", this);
    _instance = this;
    // It lives with the map scene's other managers, which the login step's scene load keeps.
    if (!gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    // The binding holds this object, so OnDestroy has to remove it with the same event and method;
    // otherwise the event would still call a destroyed manager.
    GameEvents::AddGameEvent(eGameEventTypes::ShowHideDofCamera, DofCallBack::Bind<&CamerasManager::ShowHideDofCamera>(this));
}

// Spawns the flash once and keeps it hidden, so that showing it later is a mere activation.
// Without an entity manager there is no flash, and ShowChongPingEff then runs its time with
// nothing to show.
void CamerasManager::Start() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__Start_Void__Delegate", this);
    EntityManager* entities = GameServices::Entity;
    if (!entities) return;
    auto data = std::make_shared<EffectDate>();
    data->EffectName = "chongping_eff";
    if (FollowCamera && FollowCamera->m_Cam) data->Parent = FollowCamera->m_Cam;
    data->EffectType = eParticleEffectType::Other;
    data->EffectShowPosType = eEntityModelShowType::None;
    data->IsWorld = false;
    // Loading may finish after the manager is gone, so the callback holds a ref and tests it
    // rather than capturing this.
    engine::Ref<CamerasManager> self(this);
    data->LoadSuccessCallBack = [self](int, engine::Ref<engine::GameObject> go) {
        if (!go || !self) return;
        auto t = go->transform();
        t->SetLocalScale(engine::Vector3(1, 1, 1));
        // Local to the parent, the follow camera when there is one: 1.1 units along its z axis.
        t->SetLocalPosition(engine::Vector3(0, 0, 1.1f));
        t->SetLocalRotation(engine::Quaternion::identity());
        go->SetActive(false);
        // Null until this point; the code that shows the flash therefore tests it each time.
        self->ChongPingEff = go;
    };
    ChongPingEffId = entities->SpawnEffect(data);
}

void CamerasManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__OnDestroy_Void__Delegate", this);
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowHideDofCamera,
                                DofCallBack::Bind<&CamerasManager::ShowHideDofCamera>(this));
    if (_instance == this) _instance = nullptr;
}

// Missing settings do not forbid the lens; only a setting that says no does. True also proves that
// lensDistor exists, which SetStartValues and ResetLens rely on without a test of their own.
bool CamerasManager::LensAllowed() const {
    CORV_HOTFIX_HOOK(bool, "__CamerasManager__LensAllowed_Boolean__Delegate", this);
    const SystemSettingController* settings = GameServices::settingController;
    if (settings && !settings->ShowLens()) return false;
    return bool(lensDistor);
}

void CamerasManager::SetStartValues() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__SetStartValues_Void__Delegate", this);
    lensDistor->distortion = StartDistortParam.DistorionValue;
    lensDistor->cubicDistortion = StartDistortParam.CubicDistortionValue;
    lensDistor->scale = StartDistortParam.ScaleValue;
}

void CamerasManager::ResetLens() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ResetLens_Void__Delegate", this);
    lensDistor->SetEnabled(false);
    SetStartValues();
}

// Linear from a at p = 0 to b at p = 1: from 0 to 0.5, p = 0.4 gives 0.2. p is not clamped here;
// the loops that call this keep it below 1. The component is tested because this runs frame after
// frame, and it may vanish in between.
void CamerasManager::Blend(const LensDistortParam& a, const LensDistortParam& b, float p, bool withScale) {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__Blend_LensDistortParam_LensDistortParam_Single_Boolean_Void__Delegate",
                     this, a, b, p, withScale);
    if (!lensDistor) return;
    lensDistor->distortion = a.DistorionValue + (b.DistorionValue - a.DistorionValue) * p;
    lensDistor->cubicDistortion = a.CubicDistortionValue + (b.CubicDistortionValue - a.CubicDistortionValue) * p;
    if (withScale) lensDistor->scale = a.ScaleValue + (b.ScaleValue - a.ScaleValue) * p;
}

void CamerasManager::ShowHideCameraDistortion(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ShowHideCameraDistortion_Boolean_Void__Delegate", this, isShow);
    if (!LensAllowed()) return;
    if (!isShow) {
        ResetLens();
        return;
    }
    // An enabled lens is in use, by this effect or by ShowCopyEndCamera, so a second show is
    // ignored and does not restart it.
    if (lensDistor->enabled()) return;
    // Hiding resets the lens without stopping the routine, so one may still be running here with
    // the lens off. Left alone, it would write the same fields as the new one.
    if (distortIEnum) StopCoroutine(distortIEnum);
    distortIEnum = StartCoroutine(DistortRoutine());
}

engine::Routine CamerasManager::DistortRoutine() {
    distortStartTime = engine::Time().time();
    SetStartValues();
    lensDistor->SetEnabled(true);
    // The configured times are in milliseconds, the clock in seconds: 300 becomes 0.3.
    const float toTime = ToDistortTime * 0.001f, backTime = BackDistortTime * 0.001f;
    // A time of 0 never enters the loop, so the division by toTime cannot meet a zero. The last
    // step stops just short of 1; the exact end values are set by the first step of the way back,
    // where p is 0.
    for (float now = engine::Time().time(); now < distortStartTime + toTime; now = engine::Time().time()) {
        Blend(StartDistortParam, EndDistortParam, (now - distortStartTime) / toTime, true);
        co_await engine::NextFrame{};
    }
    // The way back counts from its own beginning, so the start time is taken anew.
    distortStartTime = engine::Time().time();
    for (float now = engine::Time().time(); now < distortStartTime + backTime; now = engine::Time().time()) {
        Blend(EndDistortParam, StartDistortParam, (now - distortStartTime) / backTime, true);
        co_await engine::NextFrame{};
    }
    // Uses the ordinary hide path, so the end of the effect and a hide from outside reset the lens
    // in the same way.
    ShowHideCameraDistortion(false);
    distortIEnum = {};
}

// Distorts the lens, holds it, then calls act. When the lens is not allowed, act is neither kept
// nor called. It is stored before the enabled test, so a call made while the routine runs starts
// nothing new but replaces the action which that run will call.
void CamerasManager::ShowCopyEndCamera(bool isShow, std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ShowCopyEndCamera_Boolean_Action_Void__Delegate", this, isShow, act);
    if (!LensAllowed()) return;
    _act = std::move(act);
    if (!isShow) {
        ResetLens();
        return;
    }
    if (lensDistor->enabled()) return;
    if (distortIEnum) StopCoroutine(distortIEnum);
    distortIEnum = StartCoroutine(CopyEndRoutine());
}

// Unlike DistortRoutine this goes one way only and leaves the lens on at the end, so the picture
// stays distorted, and other shows are ignored, until a hide resets it.
engine::Routine CamerasManager::CopyEndRoutine() {
    distortStartTime = engine::Time().time();
    SetStartValues();
    lensDistor->SetEnabled(true);
    for (float now = engine::Time().time(); now < distortStartTime + kCopyEndDistortTime; now = engine::Time().time()) {
        // The scale is left out and keeps its start value.
        Blend(StartDistortParam, EndDistortParam, (now - distortStartTime) / kCopyEndDistortTime, false);
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{1.0f};
    // The action is moved out and the handle cleared before the call, because act may itself call
    // ShowCopyEndCamera. Clearing afterwards would wipe the new action or the new handle.
    auto act = std::move(_act);
    _act = nullptr;
    distortIEnum = {};
    if (act) act();
}

engine::Routine CamerasManager::TimedObject(engine::Ref<engine::GameObject> go, float time) {
    if (go) go->SetActive(true);
    co_await engine::WaitForSeconds{time};
    // Tested again because the object may have been destroyed during the wait.
    if (go) go->SetActive(false);
}

void CamerasManager::ShowUpGradeEffect() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ShowUpGradeEffect_Void__Delegate", this);
    if (!UpGradeEffect) return;
    // The old run must not go on: if the effect lasted 2 seconds and was asked for again after
    // 1.5, its pending switch-off would end the new show after half a second.
    if (upgradeEffectIEnum) StopCoroutine(upgradeEffectIEnum);
    upgradeEffectIEnum = StartCoroutine(TimedObject(UpGradeEffect, kTimedEffectTime));
}

void CamerasManager::ShowlanseEffect() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ShowlanseEffect_Void__Delegate", this);
    if (!LanseScreenEffct) return;
    if (LanseScreenIEnum) StopCoroutine(LanseScreenIEnum);
    LanseScreenIEnum = StartCoroutine(TimedObject(LanseScreenEffct, kTimedEffectTime));
}

void CamerasManager::ShowChongPingEff() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ShowChongPingEff_Void__Delegate", this);
    // Switched off first so that the routine activates it afresh even when a flash is still
    // showing.
    if (ChongPingEff && ChongPingEff->activeSelf()) ChongPingEff->SetActive(false);
    if (chongpingIEnum) StopCoroutine(chongpingIEnum);
    chongpingIEnum = StartCoroutine(ChongPingRoutine());
}

// Compares the time on every frame, so a change to ChongpingShowTime counts for a flash already
// running. If the object is still loading at the start, this flash stays unseen.
engine::Routine CamerasManager::ChongPingRoutine() {
    const float start = engine::Time().time();
    if (ChongPingEff) ChongPingEff->SetActive(true);
    while (engine::Time().time() - start < ChongpingShowTime) co_await engine::NextFrame{};
    if (ChongPingEff) ChongPingEff->SetActive(false);
    chongpingIEnum = {};
}

void CamerasManager::ChangeWaterEff(bool isenable) {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ChangeWaterEff_Boolean_Void__Delegate", this, isenable);
    for (auto& w : waterEffs)
        if (w) w->SetActive(isenable);
}

void CamerasManager::MapChangeCameraEff(float stayTm) {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__MapChangeCameraEff_Single_Void__Delegate", this, stayTm);
    ChangeWaterEff(true);
    // Each change has its own timer: the first to fire turns the water off.
    const int whole = stayTm > 0 ? int(stayTm) : 0;
    engine::Ref<CamerasManager> self(this);
    // Fractions of a second are cut: 2.9 gives 2000 ms, while 0.7 or a negative time gives 0. The
    // timer is not tied to the manager's life, hence the ref.
    TimerHeap::AddTimer(uint32_t(whole) * 1000u, 0, [self] {
        if (self) self->ChangeWaterEff(false);
    });
}

// False tells the caller that there is no bloom component and nothing was set.
bool CamerasManager::SetBloomParam(float threshold, float intensity) {
    CORV_HOTFIX_HOOK(bool, "__CamerasManager__SetBloomParam_Single_Single_Boolean__Delegate", this, threshold,
                     intensity);
    if (!Bloom) return false;
    Bloom->threshold = threshold;
    Bloom->intensity = intensity;
    return true;
}

// Every entry is set, not just the matching one, so the previous map's effect goes off in the same
// pass. A type without an entry turns all of them off; several entries of one type show together.
void CamerasManager::LoadSceneCameraEffect(eSceneCameraEffectType effectType) {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__LoadSceneCameraEffect_eSceneCameraEffectType_Void__Delegate", this,
                     effectType);
    for (auto& e : AllCameraEffectType)
        if (e.EffectGo) e.EffectGo->SetActive(e.EffectType == effectType);
}

// While the fashion view is shown the follow camera neither renders nor takes rotation and zoom;
// passing false gives all three back.
void CamerasManager::ShowHideFashionShow(bool flag) {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ShowHideFashionShow_Boolean_Void__Delegate", this, flag);
    if (!FollowCamera) return;
    if (engine::Ref<engine::Camera> cam = FollowCamera->camera()) cam->SetEnabled(!flag);
    FollowCamera->_canRotate = !flag;
    FollowCamera->_canZoom = !flag;
}

// Bloom and depth of field exclude each other: showing turns bloom off, hiding turns it on. Depth
// of field also needs the player's setting, but switching it off works whatever the setting says.
void CamerasManager::ShowHideDofCamera(bool flag) {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__ShowHideDofCamera_Boolean_Void__Delegate", this, flag);
    SystemSettingController* settings = GameServices::settingController;
    if (!settings) return;
    settings->ControlBloom(!flag);
    if (dofCameraDeprecated) dofCameraDeprecated->SetEnabled(flag && settings->OpenMainCameraDepth());
}

// Stopped routines do not reach their closing steps, so a copy-end action still waiting is not
// called by them. The handles are cleared so that later requests do not try to stop routines that
// no longer exist.
void CamerasManager::StopAll() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__StopAll_Void__Delegate", this);
    StopAllCoroutines();
    distortIEnum = upgradeEffectIEnum = LanseScreenIEnum = chongpingIEnum = {};
}

// Routines stop first, since the flash routine works on the object released next. Setting the id
// to 0 lets a second call find nothing to destroy.
void CamerasManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__CamerasManager__Dispose_Void__Delegate", this);
    StopAll();
    if (ChongPingEffId != 0 && GameServices::Entity) GameServices::Entity->DestroyEffect(ChongPingEffId);
    ChongPingEffId = 0;
    ChongPingEff = {};
}
