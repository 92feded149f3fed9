/*
 * Plays skills on a small stage, with one model as the caster and another as the target. Three
 * game events bring in the work: a single skill, a combo and the screen flash. UseSkils does the
 * cast for single skills and combo steps alike and arms a delayed hit through SetDamage. Update
 * then runs two separate timers, one that lands the pending hit and one that starts the next combo
 * step. InitScene must have found both models first, since UseSkils does nothing without them;
 * Disable drops them together with the event handlers.
 */
#include "world/skills/stage/SkillSceneManager.h"

#include "config/DataBase.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_damagetrigger.h"
#include "config/tables/T_base_skill_release.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/combat/SkillEffectManager.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/SkillReleaseInfo.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/objects/MonsterController.h"
#include "world/objects/RemotePlayerController.h"
#include "world/skills/CombInfo.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

CORV_TYPE(SkillSceneManager, UiSceneManagerBase);

namespace {

// Root objects of the stage scene.
constexpr const char* kSelfPos = "MonsterPos";
constexpr const char* kTargetPos = "TargetPos";
constexpr const char* kCamera = "Main Camera";
constexpr int kFlashLayer = 23;

// Drops the height, so that aiming and target positions lie on the y = 0 plane: (2, 1.5, 4)
// becomes (2, 0, 4).
engine::Vector3 Ground(engine::Vector3 p) { return {p.x, 0, p.z}; }

// The stage in the screen dump: which models stand, the skill played last, a pending hit, the
// combo steps left and whether the flash shows.
const int kDumpHook = engine::DumpHooks::Register<SkillSceneManager>([](const SkillSceneManager& s, engine::DumpWriter& w) {
    auto model = [](const BaseController* bc) {
        if (!bc) return std::string("none");
        return bc->CoreModel ? std::string("model") : std::string("loading");
    };
    std::string line = "stage " + (s._sceneName.empty() ? std::string("-") : s._sceneName) +
                       (s._done ? " ready" : " waiting") + " self=" + model(s._self.get()) +
                       " target=" + model(s._target.get()) + " last=" + std::to_string(s.lastSkId);
    if (s._check) line += " hit=" + std::to_string(s._baseId);
    if (s._combCheck) line += " combo_left=" + std::to_string(s.combCacheList.size());
    if (s.ChongPingEff && s.ChongPingEff->activeSelf()) line += " flash";
    w.Line(line);
});

}  // namespace

// The handlers are kept in members because Unsubscribe has to pass them back for removal. The
// subscribed_ flag lets InitScene run again without registering them twice.
void SkillSceneManager::Subscribe() {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__Subscribe_Void__Delegate", this);
    if (subscribed_) return;
    engine::Ref<SkillSceneManager> self(this);
    onUseSkill_ = GameCallBack<int32_t>([self](int32_t id) {
        if (self) self->CheckUseSkill(id);
    });
    onUseComb_ = GameCallBack<CombInfo*>([self](CombInfo* combo) {
        if (self) self->CheckUseComb(combo);
    });
    onFlash_ = GameCallBack<>([self] {
        if (self) self->ShowChongPingEff();
    });
    GameEvents::AddGameEvent(eGameEventTypes::UseSkill, onUseSkill_);
    GameEvents::AddGameEvent(eGameEventTypes::UseCombSkill, onUseComb_);
    GameEvents::AddGameEvent(eGameEventTypes::ShowSkillModelEffect, onFlash_);
    subscribed_ = true;
}

void SkillSceneManager::Unsubscribe() {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__Unsubscribe_Void__Delegate", this);
    if (!subscribed_) return;
    GameEvents::RemoveGameEvent(eGameEventTypes::UseSkill, onUseSkill_);
    GameEvents::RemoveGameEvent(eGameEventTypes::UseCombSkill, onUseComb_);
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowSkillModelEffect, onFlash_);
    subscribed_ = false;
}

void SkillSceneManager::InitScene(std::string landName) {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__InitScene_String_Void__Delegate", this, landName);
    UiSceneManagerBase::InitScene(landName);
    Subscribe();
    if (!_first) return;
    // The models come before the flash, because SpawnFlash hangs the effect under the camera that
    // SetUpModels finds.
    SetUpModels(landName);
    SpawnFlash();
    _first = false;
    _done = true;
}

void SkillSceneManager::SetUpModels(const std::string& landName) {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__SetUpModels_String_Void__Delegate", this, landName);
    const engine::Scene scene = engine::SceneManager::GetSceneByName(landName);
    for (const engine::Ref<engine::GameObject>& root : scene.GetRootGameObjects()) {
        if (!root) continue;
        // The player's model goes on the object named MonsterPos, and the monster that takes the
        // hits on TargetPos. A missing controller is added, so the scene needs to supply just the
        // named roots.
        if (root->name() == kSelfPos) _self = root->GetOrAddComponent<RemotePlayerController>();
        else if (root->name() == kTargetPos) _target = root->GetOrAddComponent<MonsterController>();
        else if (root->name() == kCamera) _camera = root->GetComponent<engine::Camera>();
    }
    if (!_self) engine::LogErrorF("skill stage {}: no {}", landName, kSelfPos);
    if (!_target) engine::LogErrorF("skill stage {}: no {}", landName, kTargetPos);
    if (_self && PlayerManager::characterInfo) _self->SpawnSpecial(*PlayerManager::characterInfo);
    if (_target) {
        MonsterInfo info;
        info.fighterId = "skillmodel_target";
        info.Style = config::GeneralValues::TryGetInt(SkillConst::SHOW_TARGET_MODEL_ID).value_or(0);
        _target->SpawnSpecial(info);
    }
    if (_self && _target) {
        _target->LookAtTargePos(Ground(_self->Position()));
        _self->LookAtTargePos(Ground(_target->Position()));
    }
}

void SkillSceneManager::SpawnFlash() {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__SpawnFlash_Void__Delegate", this);
    EntityManager* entities = GameServices::Entity;
    if (!entities) return;
    auto data = std::make_shared<EffectDate>();
    data->EffectName = "chongping_eff";
    if (_camera) data->Parent = _camera->transform();
    data->EffectType = eParticleEffectType::Other;
    data->EffectShowPosType = eEntityModelShowType::None;
    data->IsWorld = false;
    engine::Ref<SkillSceneManager> self(this);
    // The effect object arrives through this callback, so ChongPingEff can still be empty and its
    // users test for that. The object sits 1.1 units along its parent's z axis and stays hidden
    // until ShowChongPingEff.
    data->LoadSuccessCallBack = [self](int, engine::Ref<engine::GameObject> go) {
        if (!go || !self) return;
        auto t = go->transform();
        t->SetLocalScale(engine::Vector3(1, 1, 1));
        t->SetLocalPosition(engine::Vector3(0, 0, 1.1f));
        t->SetLocalRotation(engine::Quaternion::identity());
        go->SetActive(false);
        self->ChongPingEff = go;
        go->SetLayerRecursively(kFlashLayer);
    };
    ChongPingEffId = entities->SpawnEffect(data);
}

void SkillSceneManager::Disable() {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__Disable_Void__Delegate", this);
    UiSceneManagerBase::Disable();
    Unsubscribe();
    // The scene's objects go with the scene; the flash was spawned under its camera.
    if (ChongPingEffId != 0 && GameServices::Entity) GameServices::Entity->DestroyEffect(ChongPingEffId);
    // Clearing the id keeps a second Disable from destroying the effect again. With the references
    // emptied, a pending hit or a flash still running finds nothing to act on.
    ChongPingEffId = 0;
    ChongPingEff = {};
    _self = {};
    _target = {};
    _camera = {};
}

void SkillSceneManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__OnDestroy_Void__Delegate", this);
    Unsubscribe();
    UiSceneManagerBase::OnDestroy();
}

void SkillSceneManager::CheckUseSkill(int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__CheckUseSkill_Int32_Void__Delegate", this, skillId);
    // Another skill interrupts the one that plays, while a repeat of the same skill has to wait
    // for the animation to end. Without an AnimState the model counts as not playing, so the cast
    // goes through.
    const bool playing = _self && _self->AnimState && _self->AnimState->IsPlay();
    if (skillId == lastSkId && playing) return;
    UseSkils(skillId);
}

// Both models return to idle first, so the new cast does not start from a state the last one left.
// A skill without release data stops after that, and lastSkId and a pending hit keep their earlier
// values.
void SkillSceneManager::UseSkils(int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__UseSkils_Int32_Void__Delegate", this, skillId);
    if (!_self || !_target) return;
    if (_self->sg) _self->sg->GoToState("idle", nullptr);
    if (_target->sg) _target->sg->GoToState("idle", nullptr);
    const engine::Vector3 at = Ground(_target->Position());
    _self->LookAtTargePos(at);
    PooledRelease release = SkillManager::GetSkillReleaseInfo(skillId, false, true);
    if (!release) return;
    const T_base_skill_release* row = release->SkReleaseCfg;
    // The effect id comes from the release row, but a character with a career takes the id that
    // GetRealSkillEffectId picks for its sex. Without a row it is 0.
    int effectId = row ? row->ATTACK_EFFECT : 0;
    if (row && _self->Carrer() != 0)
        effectId = BaseController::GetRealSkillEffectId(_self->Sex(), *row);
    const DataBase* db = LoginSession::database();
    if (const Skill* sk = db ? db->GetPlayerSkillEff(effectId) : nullptr) {
        Audio::AudioManager* audio = Audio::AudioManager::Instance();
        for (const SkillEffect& eff : sk->data) {
            const std::string name = SkillEffectManager::GetEffAudioName(_target.get(), eff);
            if (!name.empty() && audio) audio->PlayAndCacheSoundWithName(name, _self->transform(), eff.audioStartTime);
        }
    }
    release->SkillTargetPos = {at.x, at.z};
    if (SkillMgr* mgr = SkillMgr::Of(_self.get())) mgr->SynchronizeServerSkillRelease(*release, _target.get());
    // The record is let go before the hit is armed; SetDamage finds its data again from the skill
    // id.
    release.Reset();
    SetDamage(skillId);
    lastSkId = skillId;
}

// Arms one delayed hit. The damage rows are keyed by the base skill id, so the skill's record is
// looked up first; if a lookup fails, the timer fields stay as they were. There is room for a
// single hit, so a new cast overwrites one that has not landed yet. DMGPARAM1 is in milliseconds:
// 350 gives a _delayTm of 0.35.
void SkillSceneManager::SetDamage(int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__SetDamage_Int32_Void__Delegate", this, skillId);
    NewSkillsData* data = NewSkillsData::Instance();
    const skillsInfo* record = data ? data->GetSkillDetailInfo(skillId) : nullptr;
    if (!record) return;
    const auto* releases = LoadConfigManager::SkillReleaseContainer;
    if (!releases || !releases->GetSkillRelease(record->BaseSkillId)) return;
    const auto* triggers = LoadConfigManager::SkillDamageTrigger;
    const T_base_skill_damagetrigger* row = triggers ? triggers->dic.Get(record->BaseSkillId) : nullptr;
    if (!row) return;
    _check = true;
    _tm = 0;
    _delayTm = static_cast<float>(row->DMGPARAM1) * 0.001f;
    _baseId = record->BaseSkillId;
}

void SkillSceneManager::Update() {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__Update_Void__Delegate", this);
    const float step = engine::Time().fixedDeltaTime();
    // With a _delayTm of 0.35 and a step of 0.02, the hit lands on the 18th call, when _tm reaches
    // 0.36.
    if (_check) {
        _tm += step;
        if (_tm >= _delayTm) {
            if (_target) {
                const std::string from = PlayerManager::characterInfo ? PlayerManager::characterInfo->fighterId : "";
                SkillEffectManager::PlayHitSkillEffect(_target.get(), from, _baseId);
            }
            _check = false;
            _tm = 0;
            _delayTm = 0;
        }
    }
    if (_combCheck) {
        _tm2 += step;
        if (_tm2 >= _netxtUsetSkillTm && !combCacheList.empty()) {
            // The step is copied because CheckUseComb pops the front entry, which would leave a
            // reference to it dangling.
            const CombSkillInfo next = combCacheList.front();
            CheckUseComb(next);
            _tm2 = 0;
        }
    }
}

// Replaces the running combo, so its remaining steps are dropped. The zero wait makes the first
// step play on the next Update. A null combo leaves the list empty, which ends the playback.
void SkillSceneManager::CheckUseComb(CombInfo* combo) {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__CheckUseComb_CombInfo_Void__Delegate", this, combo);
    _combCheck = true;
    _netxtUsetSkillTm = 0;
    combCacheList.clear();
    if (combo) combCacheList.assign(combo->CombSkillInfo.begin(), combo->CombSkillInfo.end());
}

void SkillSceneManager::CheckUseComb(const CombSkillInfo& step) {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__CheckUseComb_CombSkillInfo_Void__Delegate", this, &step);
    UseSkils(step.SkId);
    const float seconds = static_cast<float>(step.CasterTime) / 1000.0f;
    // A longer key code raises one event per character, so "AB" lights A and B together for the
    // same time. A single or empty code is sent as it is.
    if (step.KeyCode.size() > 1) {
        for (char c : step.KeyCode)
            GameEvents::TriggerCheckEvent<std::string, float>(eGameEventTypes::ShowCombBtn, std::string(1, c), seconds);
    } else {
        GameEvents::TriggerCheckEvent<std::string, float>(eGameEventTypes::ShowCombBtn, step.KeyCode, seconds);
    }
    // CasterTime is in milliseconds: 800 lights the keys for 0.8 s and makes the next step wait
    // 0.8 + 0.7 = 1.5 s.
    _netxtUsetSkillTm = seconds + kCombStepGap;
    if (!combCacheList.empty()) combCacheList.pop_front();
    if (combCacheList.empty()) _combCheck = false;
}

// Restarts the flash. A second event within the show time stops the routine that would hide it, so
// the new flash gets its full length.
void SkillSceneManager::ShowChongPingEff() {
    CORV_HOTFIX_HOOK(void, "__SkillSceneManager__ShowChongPingEff_Void__Delegate", this);
    if (ChongPingEff && ChongPingEff->activeSelf()) ChongPingEff->SetActive(false);
    if (chongpingIEnum) StopCoroutine(chongpingIEnum);
    chongpingIEnum = StartCoroutine(ChongPingRoutine());
}

// Tests ChongPingEff again after the wait, because Disable may have emptied it meanwhile. Clearing
// the handle at the end tells ShowChongPingEff that no routine is left to stop.
engine::Routine SkillSceneManager::ChongPingRoutine() {
    const float start = engine::Time().time();
    if (ChongPingEff) ChongPingEff->SetActive(true);
    while (engine::Time().time() - start < ChongpingShowTime) co_await engine::NextFrame{};
    if (ChongPingEff) ChongPingEff->SetActive(false);
    chongpingIEnum = {};
}
