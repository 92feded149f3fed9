/*
 * Runs timed material effects (hit flashes and fades) on monsters and players through a driver
 * component placed on a body renderer's object. A Play method finds or adds the driver, writes the
 * starting material values, sets the duration, the per-frame callback and an end action, and
 * starts the clock last. From then on Update turns elapsed time into progress for the callback,
 * and Reset runs the end actions when time is up or the driver is disabled or destroyed. The
 * driver is remembered in the target's model info, so the next effect on that target can reuse it.
 */
#include "world/effects/shader/ShaderEffctUpdate.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hotfix/Hook.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/BaseController.h"

// Duration is the one field registered by name; the Play methods overwrite it before they start an
// effect.
CORV_TYPE(ShaderEffctUpdate, engine::Behaviour, engine::Field("Duration", &ShaderEffctUpdate::Duration));

// Called last by the Play methods: from here Update measures time against Duration and calls
// ActionUpDateMaterial, so both must already belong to the new effect. Pending end actions are not
// cleared, so those of an interrupted effect still run at the next Reset.
void ShaderEffctUpdate::IntialShaderEff(eShaderEffectType type) {
    CORV_HOTFIX_HOOK(void, "__ShaderEffctUpdate__IntialShaderEff_eShaderEffectType_Void__Delegate", this, type);
    currShaderEffect = type;
    startTimeTick = engine::Time().time();
    isPlaying = true;
}

void ShaderEffctUpdate::AddChangeOver(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__ShaderEffctUpdate__AddChangeOver_Action_Void__Delegate", this, action);
    // An empty function is dropped here because Reset calls each entry without testing it, and
    // calling an empty std::function throws.
    if (action) changeOver.push_back(std::move(action));
}

void ShaderEffctUpdate::Reset() {
    CORV_HOTFIX_HOOK(void, "__ShaderEffctUpdate__Reset_Void__Delegate", this);
    // The state goes idle before the actions run, so an action that starts a new effect on this
    // driver is not switched off again afterwards.
    isPlaying = false;
    currShaderEffect = eShaderEffectType::None;
    std::vector<std::function<void()>> actions;
    // Swapping the list out first means each action runs once, even if one of them calls Reset
    // again. Actions added meanwhile go to the fresh list and wait for the next end, and the loop
    // below is not disturbed by them.
    actions.swap(changeOver);
    for (auto& a : actions) a();
}

void ShaderEffctUpdate::Update() {
    CORV_HOTFIX_HOOK(void, "__ShaderEffctUpdate__Update_Void__Delegate", this);
    if (!isPlaying) return;
    const float now = engine::Time().time();
    // The frame that passes the end goes to Reset instead of the callback, so reported progress
    // does not exceed 1. With a start at 10 and a Duration of 0.5, time 10.2 reports 0.4, and time
    // 10.6 ends the effect.
    if (now > startTimeTick + Duration) {
        Reset();
        return;
    }
    // A Duration of 0 would divide by zero, so progress is then reported as 1.
    if (ActionUpDateMaterial) ActionUpDateMaterial(Duration > 0 ? (now - startTimeTick) / Duration : 1);
}

void ShaderEffctUpdate::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__ShaderEffctUpdate__OnDestroy_Void__Delegate", this);
    // The materials are released before Reset, so end actions that loop over Mat write nothing,
    // while callers waiting for the end are still told.
    Mat.clear();
    Reset();
}

// ---- the manager's operations on world objects ----

namespace {

using Mats = std::vector<std::shared_ptr<engine::Material>>;

void SetAll(const Mats& mats, const char* prop, float v) {
    for (const auto& m : mats)
        if (m) m->SetFloat(prop, v);
}

// The model info stores the driver as a plain Behaviour; the cast gives null when nothing is
// stored or when it is another type.
ShaderEffctUpdate* DriverOf(engine::Ref<engine::Behaviour> b) { return dynamic_cast<ShaderEffctUpdate*>(b.get()); }

// Needs a target with model info; the Play methods have checked both by the time they get here.
// The stored reference is what the next effect looks up first.
void Remember(BaseController* target, ShaderEffctUpdate* driver, eShaderEffectType type) {
    target->cacheModelInfo->shaderEffUpdate = engine::Ref<engine::Behaviour>(driver);
    target->lastShaderEffType = type;
}

// The player's body renderer: the new mesh when shown, else the base mesh when shown.
engine::Ref<engine::SkinnedMeshRenderer> PlayerBody(BaseController* target) {
    CharacterGene* gene = target->characterGene.get();
    if (!gene) return {};
    if (auto m = gene->newMesh(); m && m->gameObject()->activeSelf()) return m;
    if (auto m = gene->baseMesh(); m && m->gameObject()->activeSelf()) return m;
    return {};
}

// Prefers the driver on the body renderer now shown and falls back to the given one, which may be
// null, when there is no such renderer or its shader does not qualify. A newly added driver can
// come back with an empty Mat, so callers test for that.
ShaderEffctUpdate* PickPlayerDriver(BaseController* target, ShaderEffctUpdate* current) {
    ShaderEfectManagerN* m = ShaderEfectManagerN::Instance();
    engine::Ref<engine::SkinnedMeshRenderer> body = PlayerBody(target);
    if (!m || !body || !body->enabled() || !m->CheckPlayerShader(body.get())) return current;
    engine::Ref<ShaderEffctUpdate> d = body->gameObject()->GetComponent<ShaderEffctUpdate>();
    if (!d) {
        d = body->gameObject()->AddComponent<ShaderEffctUpdate>();
        Mats mats = m->GetPlayerShader(body.get());
        if (!mats.empty()) d->Mat = std::move(mats);
    }
    return d.get();
}

}  // namespace

// Returns true when the target or its model info is missing. False does not promise a driver: it
// may still be null when no renderer qualifies, so callers test both. A remembered driver wins
// over a search, and if it is playing it is reset first, which runs the old effect's end actions
// before the new one writes its values.
bool ShaderEfectManagerN::GetMonsterShaderUpadate(BaseController* target, ShaderEffctUpdate*& driver) {
    CORV_HOTFIX_HOOK(bool, "__ShaderEfectManagerN__GetMonsterShaderUpadate_BaseController_Object_Boolean__Delegate",
                     nullptr, target, &driver);
    driver = nullptr;
    if (!target || !target->cacheModelInfo) return true;
    CacheModelInfo& info = *target->cacheModelInfo;
    if (ShaderEffctUpdate* d = DriverOf(info.shaderEffUpdate)) {
        if (d->isPlaying) d->Reset();
        driver = d;
        return false;
    }
    ShaderEfectManagerN* m = Instance();
    if (!m) return false;
    // Walks from the last renderer to the first and stops at the first match. The test is made
    // before the decrement, so with 3 entries n is 2, 1, 0 and the unsigned counter does not wrap
    // inside the loop.
    for (size_t n = info.skinnedMeshRenders.size(); n-- > 0;) {
        engine::Ref<engine::SkinnedMeshRenderer> r = info.skinnedMeshRenders[n];
        if (!r || !r->enabled() || !m->CheckMonsterShaderMonster(r.get())) continue;
        if (engine::Ref<ShaderEffctUpdate> d = r->gameObject()->GetComponent<ShaderEffctUpdate>()) {
            driver = d.get();
            break;
        }
        Mats mats = m->GetMonsterShaderMonster(r.get());
        // The component is added only once there are materials for it; otherwise the next renderer
        // is tried.
        if (mats.empty()) continue;
        engine::Ref<ShaderEffctUpdate> d = r->gameObject()->AddComponent<ShaderEffctUpdate>();
        d->Mat = std::move(mats);
        driver = d.get();
        break;
    }
    return false;
}

void ShaderEfectManagerN::PlayMonsterHitEffect(BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__PlayMonsterHitEffect_BaseController_Void__Delegate", nullptr,
                     target);
    ShaderEffctUpdate* d = nullptr;
    if (GetMonsterShaderUpadate(target, d) || !d || d->Mat.empty()) return;
    ShaderEfectManagerN* m = Instance();
    SetAll(d->Mat, "_OpenOutLine", 1);
    d->Duration = m ? m->monsterHitEffDuration : 0.2f;
    // A reused driver may still hold the callback of an earlier fade, which would move the
    // dissolve value during the flash.
    d->ActionUpDateMaterial = {};
    // The end action can run late, so it holds a checked reference instead of the raw pointer.
    engine::Ref<ShaderEffctUpdate> self(d);
    d->AddChangeOver([self] {
        if (self) SetAll(self->Mat, "_OpenOutLine", 0);
    });
    d->IntialShaderEff(eShaderEffectType::MonsterHit);
    Remember(target, d, eShaderEffectType::MonsterHit);
}

void ShaderEfectManagerN::PlayMonsterFadeShaderEffect(BaseController* target, eShaderEffectType type,
                                                      std::function<void()> effectChangeOver) {
    CORV_HOTFIX_HOOK(
        void,
        "__ShaderEfectManagerN__PlayMonsterFadeShaderEffect_BaseController_eShaderEffectType_Action_Void__Delegate",
        nullptr, target, type, effectChangeOver);
    ShaderEffctUpdate* d = nullptr;
    if (GetMonsterShaderUpadate(target, d)) return;
    ShaderEfectManagerN* m = Instance();
    if (!d || !m) {
        // No effect can run, so the caller's end action is run at once instead of never.
        if (effectChangeOver) effectChangeOver();
        return;
    }
    SetAll(d->Mat, "_OpenOutLine", 0);
    // Any type other than MonsterFadeOff is handled as a fade in.
    const bool off = type == eShaderEffectType::MonsterFadeOff;
    d->Duration = off ? m->fadeOutTime : m->fadeInTime;
    const engine::AnimationCurve curve = off ? m->dieAnimCurve : m->showAnimCurve;
    // The curve's start value is written now, so the model does not keep its old dissolve value
    // until the first Update.
    SetAll(d->Mat, "_DissloveAmount", curve.Evaluate(0));
    engine::Ref<ShaderEffctUpdate> self(d);
    // The curve is captured itself, so the callback does not need the manager during the fade.
    d->ActionUpDateMaterial = [self, curve](float t) {
        if (self) SetAll(self->Mat, "_DissloveAmount", curve.Evaluate(t));
    };
    d->AddChangeOver([self, effectChangeOver] {
        // A driver destroyed meanwhile or holding no materials has nothing to reset, but the
        // caller waiting for the fade's end is still told.
        if (self && !self->Mat.empty()) {
            SetAll(self->Mat, "_OpenOutLine", 0);
            SetAll(self->Mat, "_DissloveAmount", 0);
        }
        if (effectChangeOver) effectChangeOver();
    });
    d->IntialShaderEff(type);
    Remember(target, d, type);
}

void ShaderEfectManagerN::PlayPlayerHitEffect(BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__PlayPlayerHitEffect_BaseController_Void__Delegate", nullptr, target);
    if (!target || !target->cacheModelInfo) return;
    ShaderEffctUpdate* d = DriverOf(target->cacheModelInfo->shaderEffUpdate);
    // An idle driver on an active object is reused as it is. With none remembered, or with its
    // object inactive, the body is looked up again.
    if (d && d->gameObject()->activeSelf()) {
        if (d->isPlaying) return;  // a running player effect is never cut short by a hit
    } else {
        d = PickPlayerDriver(target, d);
    }
    if (!d || d->Mat.empty()) return;
    ShaderEfectManagerN* m = Instance();
    SetAll(d->Mat, "_OpenOutLine", 1);
    d->Duration = m ? m->playerHitEffDuration : 0.2f;
    d->ActionUpDateMaterial = {};
    engine::Ref<ShaderEffctUpdate> self(d);
    d->AddChangeOver([self] {
        if (self) SetAll(self->Mat, "_OpenOutLine", 0);
    });
    d->IntialShaderEff(eShaderEffectType::PlayerHit);
    Remember(target, d, eShaderEffectType::PlayerHit);
}

void ShaderEfectManagerN::PlayPlayerFadeEffect(BaseController* target, eShaderEffectType type,
                                               std::function<void()> effectChangeOver) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__PlayPlayerFadeEffect_BaseController_Object_Action_Void__Delegate",
                     nullptr, target, type, effectChangeOver);
    if (!target || target->BodyShape == eBodyShape::MakeUp || !target->cacheModelInfo) return;
    // The body is looked up for each fade, so the effect follows a switch between the new mesh and
    // the base mesh. A running effect is not reset here: its end actions stay queued and run
    // before this fade's own.
    ShaderEffctUpdate* d = PickPlayerDriver(target, DriverOf(target->cacheModelInfo->shaderEffUpdate));
    ShaderEfectManagerN* m = Instance();
    if (!d || d->Mat.empty() || !m) {
        if (effectChangeOver) effectChangeOver();
        return;
    }
    // The list starts empty, so the first-value loop below finds nothing in it. The callback reads
    // it anew each frame, so materials put there during the fade receive the dissolve value too.
    d->EquipMat = std::make_shared<Mats>();
    SetAll(d->Mat, "_OpenOutLine", 0);
    const bool off = type == eShaderEffectType::PlayerFadeOff;
    d->Duration = off ? m->PlayerfadeOutTime : m->PlayerfadeInTime;
    const engine::AnimationCurve curve = off ? m->dieAnimCurve : m->showAnimCurve;
    for (const Mats* list : {&d->Mat, d->EquipMat.get()}) {
        SetAll(*list, "_DissloveAmount", curve.Evaluate(0));
        SetAll(*list, "_DissSize", 0.1f);
    }
    engine::Ref<ShaderEffctUpdate> self(d);
    d->ActionUpDateMaterial = [self, curve](float t) {
        if (!self) return;
        SetAll(self->Mat, "_DissloveAmount", curve.Evaluate(t));
        if (self->EquipMat) SetAll(*self->EquipMat, "_DissloveAmount", curve.Evaluate(t));
    };
    // Unlike the monster fade, this leaves the dissolve value where the last frame put it, and
    // drops the equipment list.
    d->AddChangeOver([self, effectChangeOver] {
        if (self) {
            SetAll(self->Mat, "_OpenOutLine", 0);
            self->EquipMat.reset();
        }
        if (effectChangeOver) effectChangeOver();
    });
    d->IntialShaderEff(type);
    Remember(target, d, type);
}

void ShaderEfectManagerN::PlayMonsterBossKuangbaoEffect(BaseController* target, bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__PlayMonsterBossKuangbaoEffect_BaseController_Boolean_Void__Delegate",
                     nullptr, target, isOpen);
    if (!target || target->MonsterType == eMonsterType::Boss || !target->MainObject) return;
    // Materials of both renderer kinds are gathered into one list before the switch is applied. No
    // driver is involved, so no timed end is set here.
    Mats mats;
    for (const auto& r : target->MainObject->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        AddMaterial(r.get(), mats);
    for (const auto& r : target->MainObject->GetComponentsInChildren<engine::MeshRenderer>(true))
        AddMaterial(r.get(), mats);
    for (const auto& mat : mats) SetKuangbaoMaterial(mat.get(), isOpen);
}
