/*
 * Turns requests for skill, hit, warning, buff, ground and shadow effects into effect descriptions
 * for the entity manager, and starts the sounds, camera shakes and time-scale curves that go with
 * them. A skill is looked up by id, its parts are resolved one by one to a bind point on the
 * source or the target, and the filled description goes through Spawn, which checks the asset
 * name. Parts named as hits are left out when the skill is cast and played when PlayHitSkillEffect
 * handles a blow. Services and tables are fetched anew on each call and tested for null, so a
 * missing one drops its piece of the show. Delayed screen effects run from the frame timer heap,
 * and their callbacks look up again what they need.
 */
#include "world/combat/SkillEffectManager.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/CultureText.h"
#include "common/FrameTimerHeap.h"
#include "common/GameEvents.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_buff_show.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_skill_warning.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Recycled.h"
#include "engine/camera/CameraShake.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/CombatWorldLinks.h"
#include "core/data/GameDataManager.h"
#include "world/effects/EffectTemplateParts.h"
#include "world/effects/SlowPlay.h"
#include "world/effects/TimeScaleController.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PartBindTransform.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/scene/Astar.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

const DataBase* Db() { return LoginSession::database(); }

// Read on each call, so a changed setting applies from the next effect on. PlayHitSkillEffect also
// uses it to drop the particles of blows the main character deals or takes.
bool HideOthersEffects() { return Pad_SystemSetData::Instance().HideSkillEffects; }
bool Vibration() { return Pad_SystemSetData::Instance().Vibration; }

// Chooses the table in PlaySkillEffect: these kinds read player skill rows, everything else reads
// monster rows. A kind missing here would have its id looked up in the wrong table.
bool IsPlayerKind(eObjectType t) {
    return t == eObjectType::MajorCharacter || t == eObjectType::RemoteCharacter || t == eObjectType::Summon ||
           t == eObjectType::Partner;
}

// Exact, case-sensitive names that split a skill in two: PlaySkillEffect skips these parts and
// PlayBCHittedEffect plays nothing else. A part named "hit_03" would count as a cast part.
bool IsHitEffect(const std::string& n) { return n == "hit" || n == "hit_01" || n == "hit_02" || n == "hit_eff"; }

// The character is taken as unsigned because tolower is undefined for negative values other than
// EOF, which a signed char gives for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Null both when the skill data is not there and when it has no row for the id, so callers need a
// single test. Find yields a pointer to the stored row pointer, hence the extra dereference.
const T_base_skill_release* ReleaseRow(int bsid) {
    if (PlayerSkillsData* d = GameDataManager::skillsData.get())
        if (const auto* const* r = d->DicSkillRelease.Find(bsid)) return *r;
    return nullptr;
}

BaseController* Fighter(const std::string& id) {
    PlayerManager* pm = PlayerManager::Instance();
    return pm && !id.empty() ? pm->GetRecipient(id) : nullptr;
}

// The name is trimmed first, so the name check, the test for a sound already playing and the
// playback all use the same text. A sound reported as playing is not started again, which keeps a
// crowd using one skill from stacking it.
void PlaySound(const std::string& name, float at) {
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    const std::string n(common::TrimWhiteSpace(name));
    if (!audio || n.empty() || !SkillEffectManager::IsPlainAssetName(n)) return;
    if (audio->IsHasAudioPlay(n, false)) return;
    audio->PlayAndCacheSoundWithName(n, {}, at);
}

// A monster that is attacking or running keeps doing so: PlayHitSkillEffect leaves out the hit
// reaction for it, though the hit particles may already have been played.
bool IsMonsterBusy(const BaseController& bc) {
    return bc.ObType == eObjectType::Monster && (bc.ObState == ObjectState::Attack || bc.ObState == ObjectState::Run);
}

}  // namespace

// Accepts a single bare name: no separators, colon, control characters or double dots, so the name
// cannot form a path. "hit_eff" passes; "fx/hit" and "a..b" do not. Bytes are read as unsigned,
// since as signed chars the non-ASCII ones would be negative and fall under the 0x20 limit.
bool SkillEffectManager::IsPlainAssetName(const std::string& name) {
    CORV_HOTFIX_HOOK(bool, "__SkillEffectManager__IsPlainAssetName_String_Boolean__Delegate", nullptr, name);
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

// The one door to the entity manager for the effects built here. A result of 0 means the effect
// was not handed over: no data, a refused name or no entity manager.
int SkillEffectManager::Spawn(std::shared_ptr<EffectDate> data) {
    CORV_HOTFIX_HOOK(int, "__SkillEffectManager__Spawn_EffectDate_Int32__Delegate", nullptr, data);
    if (!data) return 0;
    if (!IsPlainAssetName(data->EffectName)) {
        engine::LogWarning("effect name refused (not a plain asset name): " + data->EffectName);
        return 0;
    }
    EntityManager* em = GameServices::Entity;
    if (!em) return 0;
    // Counted before the entity manager answers, so this is the number of effects handed over, not
    // of those that appeared.
    ++spawnedEffects;
    return em->SpawnEffect(std::move(data));
}

// HitPoint shares the chest and Weapon the right hand. A type without a case gives an empty name,
// which GetEffectBindPoint turns into a null transform.
std::string SkillEffectManager::GetBindNameByType(BindPointType type) {
    CORV_HOTFIX_HOOK(std::string, "__SkillEffectManager__GetBindNameByType_BindPointType_String__Delegate", nullptr,
                     type);
    switch (type) {
        case BindPointType::HitPoint:
        case BindPointType::Chest: return "effect_chest";
        case BindPointType::RightHand:
        case BindPointType::Weapon: return "effect_righthand";
        case BindPointType::Head: return "effect_head";
        case BindPointType::Root: return "effect_root";
        case BindPointType::LeftHand: return "effect_lefthand";
        case BindPointType::LeftFoot: return "effect_leftfoot";
        case BindPointType::RightFoot: return "effect_rightfoot";
        case BindPointType::Chestnohide: return "effect_chestnohide";
        case BindPointType::Rootnohide: return "effect_rootnohide";
        case BindPointType::LeftShoulder: return "effect_leftshoulder";
        case BindPointType::RightShoulder: return "effect_rightshoulder";
    }
    return {};
}

// The result is null when there is no source, no name for the type or no such point on the model,
// so callers test it before they build an effect.
engine::Ref<engine::Transform> SkillEffectManager::GetEffectBindPoint(const BaseController* src, BindPointType type) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>,
                     "__SkillEffectManager__GetEffectBindPoint_BaseController_BindPointType_Transform__Delegate",
                     nullptr, src, type);
    if (!src) return {};
    // A gun's effects leave from its muzzle; without one a weapon binds to the right hand.
    if (type == BindPointType::Weapon)
        if (engine::Ref<engine::GameObject> shoot = src->GetWeaponShoot()) return shoot->transform();
    const std::string name = GetBindNameByType(type);
    if (name.empty()) return {};
    return src->GetBindParent(name);
}

// Searches below the parent, never testing the parent itself. Direct children come first, then
// each child's subtree in order: with children A and B, where A holds a deeper "x" and a third
// child is itself named "x", the third child wins.
engine::Ref<engine::Transform> SkillEffectManager::GetChild(engine::Ref<engine::Transform> parent,
                                                            const std::string& name) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__SkillEffectManager__GetChild_Object_String_Object__Delegate",
                     nullptr, parent, name);
    if (!parent) return {};
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::Transform> c = parent->GetChild(i);
        if (c && c->gameObject() && c->gameObject()->name() == name) return c;
    }
    // A null child needs no test here, because the recursive call returns null for it.
    for (int i = 0; i < parent->childCount(); ++i)
        if (engine::Ref<engine::Transform> found = GetChild(parent->GetChild(i), name)) return found;
    return {};
}

// When source and target both have SkillModel set, the effect shows at the target's own position,
// with no ground lookup. Otherwise the requested position is dropped onto the terrain.
engine::Vector3 SkillEffectManager::GetShowPos(const BaseController* src, const BaseController* target,
                                               engine::Vector3 targetPos) {
    CORV_HOTFIX_HOOK(engine::Vector3,
                     "__SkillEffectManager__GetShowPos_BaseController_BaseController_Object_Object__Delegate", nullptr,
                     src, target, targetPos);
    if (src && target && src->SkillModel && target->SkillModel) return target->Position();
    return TerrainWorldManager::RaycastPos(targetPos);
}

// Ids whose fighter is gone, has no model or lacks the bind point are skipped. The result can
// therefore be shorter than the id list, and its indices must not be matched against it.
std::vector<engine::Ref<engine::Transform>> SkillEffectManager::GetSkillEffectTargetsById(
    const SkillEffect& eff, const std::vector<std::string>* ids) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<engine::Transform>>,
                     "__SkillEffectManager__GetSkillEffectTargetsById_Object_List_List__Delegate", nullptr, &eff, ids);
    std::vector<engine::Ref<engine::Transform>> out;
    if (!ids) return out;
    for (const std::string& id : *ids) {
        BaseController* bc = Fighter(id);
        if (!bc || !bc->components || !bc->HasModelInfo()) continue;
        if (engine::Ref<engine::Transform> t = GetEffectBindPoint(bc, eff.targetCharacterPoint)) out.push_back(t);
    }
    return out;
}

// Only the main and remote characters with loaded attributes have a voice by sex: 1 takes the
// woman's sound, 0 the man's. Any other value or kind gives an empty name.
std::string SkillEffectManager::GetEffAudioNameBySex(const BaseController* src, const SkillEffect& eff) {
    CORV_HOTFIX_HOOK(std::string, "__SkillEffectManager__GetEffAudioNameBySex_BaseController_Object_String__Delegate",
                     nullptr, src, &eff);
    if (!src || (src->ObType != eObjectType::MajorCharacter && src->ObType != eObjectType::RemoteCharacter) ||
        !src->BaseAttr())
        return {};
    const uint32_t sex = src->Sex();
    if (sex == 1) return eff.womanaudioName;
    if (sex == 0) return eff.manaudioName;
    return {};
}

// An empty result from the lookup by sex falls back to the common sound, so a part with only one
// voice filled in still sounds for the other sex.
std::string SkillEffectManager::GetEffAudioName(const BaseController* src, const SkillEffect& eff) {
    CORV_HOTFIX_HOOK(std::string, "__SkillEffectManager__GetEffAudioName_BaseController_SkillEffect_String__Delegate",
                     nullptr, src, eff);
    if (eff.audioDifferBySex) {
        std::string bySex = GetEffAudioNameBySex(src, eff);
        if (!bySex.empty()) return bySex;
    }
    return eff.audioName;
}

// Plays the cast side of a skill: screen effects once, then each part that is not a hit part. A
// null source, missing tables or an unknown id ends it quietly.
void SkillEffectManager::PlaySkillEffect(BaseController* src, int resourceId, BaseController* target,
                                         engine::Vector3 targetPos, const std::vector<std::string>* targets,
                                         const std::vector<engine::Vector3>* targetsPos, int skillid) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__PlaySkillEffect_BaseController_Int32_BaseController_Vector3_List_List_Int32_Void__Delegate",
                     nullptr, src, resourceId, target, targetPos, targets, targetsPos, skillid);
    if (!src) return;
    // This comes before the lookup, so with the setting on, another fighter's skill loses its
    // screen effects and sounds too, monsters included.
    if (src != BaseController::MainCharacter && HideOthersEffects()) return;
    const DataBase* db = Db();
    if (!db) return;
    const Skill* sk = IsPlayerKind(src->ObType) ? db->GetPlayerSkillEff(resourceId) : db->GetMonsterSkillEff(resourceId);
    if (!sk) return;
    // Stays false for a monster when the MonsterType link is not set or gives no value, and its
    // skill then plays without screen effects.
    bool bigMonster = false;
    if (src->ObType == eObjectType::Monster && CombatWorldLinks::MonsterType)
        if (const std::optional<eMonsterType> mt = CombatWorldLinks::MonsterType(*src))
            bigMonster = *mt == eMonsterType::Cream || *mt == eMonsterType::Boss;
    // The main character and the two big monster types get the full screen effects. A remote
    // character gets the reduced set, and only with SkillModel set; everyone else's parts play
    // without any.
    if (src->ObType == eObjectType::MajorCharacter || bigMonster)
        PlaySkillScreenEffect(*sk);
    else if (src->ObType == eObjectType::RemoteCharacter && src->SkillModel)
        playSkillShowScreenEffect(*sk);
    for (const SkillEffect& eff : sk->data) {
        if (IsHitEffect(eff.name)) continue;
        // Tested again for every part. A target that is no longer valid is passed on as null, so
        // the part is placed by the source and the given position alone.
        const bool withTarget = target && target->IsValid();
        // Returns rather than skipping one part: without a main object on the fighter that counts,
        // the parts still to come are dropped as well.
        if (!(withTarget ? target->MainObject : src->MainObject)) return;
        _PlaySkillEffect(eff, src, withTarget ? target : nullptr, targetPos, targets, targetsPos, skillid);
    }
}

// Plays one part: picks the bind point, adjusts the particle name, fills the description, spawns
// it and then plays the sound. The caller has checked the source; target, ids and positions may be
// null.
void SkillEffectManager::_PlaySkillEffect(const SkillEffect& eff, BaseController* src, BaseController* target,
                                          engine::Vector3 targetPos, const std::vector<std::string>* targetIds,
                                          const std::vector<engine::Vector3>* targetsPos, int skillid) {
    CORV_HOTFIX_HOOK(void,
                     "__SkillEffectManager___PlaySkillEffect_Object_BaseController_BaseController_Object_List_List_"
                     "Int32_Void__Delegate",
                     nullptr, &eff, src, target, targetPos, targetIds, targetsPos, skillid);
    const std::string audio = GetEffAudioName(src, eff);
    if ((eff.particleName.empty() && audio.empty()) || !src->components || !src->HasModelInfo()) return;
    // A bullet starts at the source whatever its target type says. Other parts bind to the target
    // when their type is Other, and to the source if not.
    const bool bullet = eff.moveType == MoveType::Bullet || eff.moveType == MoveType::BulletNoCollider ||
                        eff.moveType == MoveType::BulletWithTargets || eff.moveType == MoveType::BulletUsePos;
    engine::Ref<engine::Transform> bind;
    if (bullet)
        bind = GetEffectBindPoint(src, eff.srcCharacterPoint);
    else if (eff.targetType == TargetType::Other)
        bind = target ? GetEffectBindPoint(target, eff.targetCharacterPoint) : engine::Ref<engine::Transform>{};
    else
        bind = GetEffectBindPoint(src, eff.srcCharacterPoint);
    // Without a bind point the sound is dropped too, even for a part that has no particle at all.
    if (!bind) return;
    // Lower case here lets the searches for "creat" and "shifa" below match however the table
    // spells the name.
    std::string name = Lower(eff.particleName);
    const SystemSettingController* settings = GameServices::settingController;
    // Remote characters always take the low variant, the main character only when the settings ask
    // for it. Monsters, summons and partners keep the full particle.
    const bool low = src->ObType == eObjectType::RemoteCharacter ||
                     (src->ObType == eObjectType::MajorCharacter && settings && settings->ShowLowLevelParticleEffect());
    // In low mode a cast particle is left out together with its sound: "Fire_Shifa" becomes
    // "fire_shifa" and returns here, while "Fire_Boom" is spawned as "fire_boom_low". Fighters
    // with SkillModel set are spared both.
    if (low && !src->SkillModel && !name.empty()) {
        if (name.find("creat") != std::string::npos || name.find("shifa") != std::string::npos) return;
        name += "_low";
    }
    if (!name.empty()) {
        auto d = std::make_shared<SkillEffectData>();
        d->Src = engine::Ref<BaseController>(src);
        d->EffectName = name;
        d->EffectMoveType = eff.moveType;
        d->EffectTargetType = eff.targetType;
        d->EffectShowPosType = eEntityModelShowType::UseParent;
        d->OffSet = eff.offset;
        d->IsWorld = eff.isWorld;
        d->DelayStartTime = eff.startTime;
        d->ShowPosition = GetShowPos(src, target, targetPos);
        d->Parent = bind;
        d->ShowRotation = bind->rotation();
        d->Source = "skill";
        d->EffectType = eParticleEffectType::Skill;
        d->ParticleEndType = eParticleEffectEndType::ExistTime;
        d->SkillID = skillid;
        d->TargetID = target ? target->FighterID : std::string();
        d->SrcIsMainPlayer = src == BaseController::MainCharacter;
        // Each position is dropped onto the terrain by itself, as the given heights need not match
        // the ground there.
        if (targetsPos && !targetsPos->empty())
            for (const engine::Vector3& p : *targetsPos) d->TargetsPosition.push_back(TerrainWorldManager::RaycastPos(p));
        // A FollowTarget part gets no target object and has only its parent bind point. For the
        // other move types BulletFollowSelf aims at the source and the rest at the target; both
        // use the target's bind type, and a missing target leaves the object null.
        if (eff.moveType != MoveType::FollowTarget) {
            const BaseController* holder = eff.moveType == MoveType::BulletFollowSelf ? src : target;
            d->TargetObject = holder ? GetEffectBindPoint(holder, eff.targetCharacterPoint) : engine::Ref<engine::Transform>{};
            if (eff.moveType == MoveType::BulletWithTargets) d->TargetObjects = GetSkillEffectTargetsById(eff, targetIds);
            if (eff.moveType == MoveType::BulletUsePos) d->EffectShowPosType = eEntityModelShowType::UsePosition;
        }
        Spawn(d);
    }
    // Sounds are kept to monsters and to skills that involve the main character, so fights between
    // other players stay silent. A refused particle name does not stop the sound.
    const bool mainInvolved = src == BaseController::MainCharacter || (target && target == BaseController::MainCharacter);
    if (mainInvolved || src->ObType == eObjectType::Monster) PlaySound(audio, eff.audioStartTime);
}

// The time-scale curve, lens distortion and ChongPing effects run whatever the vibration setting
// is; only the camera shake and the camera curve depend on it.
void SkillEffectManager::PlaySkillScreenEffect(const Skill& sk) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__PlaySkillScreenEffect_Object_Void__Delegate", nullptr, &sk);
    const DataBase* db = Db();
    if (sk.TimeScaleCurveID != 0 && db && GameServices::timeScaleController)
        if (const TimeScaleCurve* c = db->GetTimeScaleCurve(sk.TimeScaleCurveID))
            GameServices::timeScaleController->DelayStartTimeCurve(c);
    // The clamp matters because the timer takes an unsigned delay: converting a negative float to
    // it is undefined. The link is tested when the timer fires, since it may have been cleared by
    // then.
    if (sk.UseLensDistortion)
        Tavik::Util::FrameTimerHeap::AddTimer(static_cast<uint32_t>(std::max(0.0f, sk.LensDistortionDelay)), 0, [] {
            if (CombatWorldLinks::ShowCameraDistortion) CombatWorldLinks::ShowCameraDistortion();
        });
    // One timer for each listed time, so a skill may show this several times. A negative entry is
    // raised to 0 instead of wrapping to a huge delay.
    for (int32_t t : sk.ChongPingEffTime)
        Tavik::Util::FrameTimerHeap::AddTimer(static_cast<uint32_t>(std::max(0, t)), 0, [] {
            if (CombatWorldLinks::ShowChongPingEff) CombatWorldLinks::ShowChongPingEff();
        });
    if (!Vibration()) return;
    if (sk.CameraShakeId != 0) ShakeCamera(sk.CameraShakeId);
    if (sk.CameraCurveID != 0 && StateHooks::PlayCameraCurve) StateHooks::PlayCameraCurve(sk.CameraCurveID);
}

// The reduced set for a remote character with SkillModel set: no distortion, camera shake or
// camera curve, and the listed times raise a game event instead of calling the ChongPing link.
void SkillEffectManager::playSkillShowScreenEffect(const Skill& sk) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__playSkillShowScreenEffect_Object_Void__Delegate", nullptr, &sk);
    const DataBase* db = Db();
    if (sk.TimeScaleCurveID != 0 && db && GameServices::timeScaleController)
        if (const TimeScaleCurve* c = db->GetTimeScaleCurve(sk.TimeScaleCurveID))
            GameServices::timeScaleController->DelayStartTimeCurve(c);
    for (int32_t t : sk.ChongPingEffTime)
        Tavik::Util::FrameTimerHeap::AddTimer(static_cast<uint32_t>(std::max(0, t)), 0,
                                              [] { GameEvents::TriggerEvent(eGameEventTypes::ShowSkillModelEffect); });
}

// One index can hold several shakes, each with its own delay. Index 0 means none and returns
// without the warning an unknown index gets.
void SkillEffectManager::ShakeCamera(int index) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__ShakeCamera_Int32_Void__Delegate", nullptr, index);
    if (index == 0) return;
    engine::Ref<engine::CameraShake> shake = engine::CameraShake::instance();
    if (!shake) return;
    const DataBase* db = Db();
    const CombinedCameraShakeData* data = db ? db->GetShakeParam(index) : nullptr;
    if (!data) {
        engine::LogWarning(std::to_string(index) + " shake index is not find");
        return;
    }
    // The timer gets its own copy of the shake, so it does not depend on the table row later.
    // Without the clamp a delay of -5 would turn into 4294967291.
    for (const SingleCameraShakeData& s : data->singleCameraShakeDatas)
        Tavik::Util::FrameTimerHeap::AddTimer(static_cast<uint32_t>(std::max(0, s.ShakeDelay)), 0, [s] {
            // The camera component is fetched again because it may have gone since the timer was
            // set. Its fields are filled here and not in advance, or a later shake in the list
            // would overwrite the values of an earlier one before it ran.
            engine::Ref<engine::CameraShake> cam = engine::CameraShake::instance();
            if (!cam) return;
            cam->distance = s.Distance;
            cam->speed = s.Speed;
            cam->shakeAmount = {s.ShakeAmountX, s.ShakeAmountY, s.ShakeAmountZ};
            cam->rotationAmount = {s.RotationAmountX, s.RotationAmountY, s.RotationAmountZ};
            cam->numberOfShakes = s.ShakeNum();
            cam->decay = s.Decay;
            cam->Shake();
        });
}

// Does nothing when vibration is off, when the skill has no release row or when the row's shake id
// is 0.
void SkillEffectManager::PlayHitShake(int bsid) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__PlayHitShake_Int32_Void__Delegate", nullptr, bsid);
    if (!Vibration()) return;
    if (const T_base_skill_release* row = ReleaseRow(bsid))
        if (row->HITSHAKEID != 0) ShakeCamera(row->HITSHAKEID);
}

void SkillEffectManager::PlayBossDieSlowPlay() {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__PlayBossDieSlowPlay_Void__Delegate", nullptr);
    TimeScaleController* tsc = GameServices::timeScaleController;
    if (!tsc) return;
    // The running curve is stopped first, even if the tables or curve 55 then turn out to be
    // missing.
    tsc->StopTimeScaleCur();
    if (const DataBase* db = Db())
        if (const TimeScaleCurve* c = db->GetTimeScaleCurve(55)) tsc->DelayStartTimeCurve(c);
}

// Handles one blow in two independent steps: particles and sound for hits that involve the main
// character, then the body reaction for any fighter. Hiding effects or a missing skill row stops
// the first step but not the second.
void SkillEffectManager::PlayHitSkillEffect(BaseController* bc, const std::string& fromid, int bsid) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__PlayHitSkillEffect_BaseController_String_Int32_Void__Delegate",
                     nullptr, bc, fromid, bsid);
    if (!bc) return;
    const T_base_skill_release* row = ReleaseRow(bsid);
    const BaseController* main = BaseController::MainCharacter;
    const bool fromMain = main && fromid == main->FighterID;
    if ((fromMain || bc == main) && !HideOthersEffects() && row) {
        // The row's own effect id holds unless the attacker is still present and has a career;
        // then the id is chosen by the attacker's sex.
        int effectId = row->ATTACK_EFFECT;
        if (const BaseController* att = Fighter(fromid))
            if (const BaseAttrInfo* a = att->BaseAttr(); a && a->CAREER != 0)
                effectId = BaseController::GetRealSkillEffectId(att->Sex(), *row);
        if (const DataBase* db = Db())
            if (const Skill* sk = db->GetSkillEff(effectId)) PlayBCHittedEffect(bc, *sk);
    }
    if (IsMonsterBusy(*bc) || bc->BodyShape == eBodyShape::MakeUp) return;
    // A monster reacts with Local by default, anyone else not at all. The row's type replaces that
    // when the draw falls under its rate: a HITRATE of 300 wins on 0 to 299, which is 300 of 1001
    // draws. A HITTYPE of 0 keeps the default.
    eHitActionType type = bc->ObType == eObjectType::Monster ? eHitActionType::Local : eHitActionType::None;
    // A whole number 0..1000 inclusive below the per-mille rate uses the row's reaction.
    if (row && row->HITTYPE != 0 && engine::Random::Range(0, 1001) < row->HITRATE)
        type = static_cast<eHitActionType>(row->HITTYPE);
    // A fighter already in the underattack state is not sent into it again, so quick blows do not
    // restart the reaction.
    if (type == eHitActionType::None || !bc->sg || bc->ObState == ObjectState::UnderAttack) return;
    const engine::Vector3 p = bc->Position();
    // The state gets the fighter's own ground position, x and z, not the attacker's.
    bc->sg->GoToState("underattack", UnderAttackStateParams::Allocate({p.x, p.z}, type, false));
}

void SkillEffectManager::PlayBCHittedEffect(BaseController* bc, const Skill& sk) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__PlayBCHittedEffect_BaseController_Object_Void__Delegate", nullptr, bc,
                     &sk);
    // The loop takes each part by value on purpose: the start time is set to 0 so the hit shows at
    // once, and the shared table row must keep its own delay.
    for (SkillEffect eff : sk.data) {
        if (!IsHitEffect(eff.name)) continue;
        eff.startTime = 0;
        PlaySkillHittedEffect(eff, bc);
    }
}

// Plays one hit part on the fighter that was struck. That fighter also serves as the source, so a
// voice by sex follows the victim and not the attacker.
void SkillEffectManager::PlaySkillHittedEffect(const SkillEffect& eff, BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__PlaySkillHittedEffect_Object_BaseController_Void__Delegate", nullptr,
                     &eff, target);
    if (!target) return;
    const std::string audio = GetEffAudioName(target, eff);
    if ((eff.particleName.empty() && audio.empty()) || !target->components || !target->HasModelInfo() ||
        !target->cacheModelInfo || !target->cacheModelInfo->bodyBindTransform || !target->MainObject)
        return;
    engine::Ref<engine::Transform> bind = GetEffectBindPoint(target, eff.targetCharacterPoint);
    // A hit part with any other move type shows nothing and makes no sound.
    if (!bind || eff.moveType != MoveType::FollowTarget) return;
    if (!eff.particleName.empty()) {
        auto d = std::make_shared<SkillEffectData>();
        d->EffectName = Lower(eff.particleName);
        d->Src = engine::Ref<BaseController>(target);
        d->EffectShowPosType = eEntityModelShowType::UseParent;
        d->OffSet = eff.offset;
        d->IsWorld = eff.isWorld;
        d->DelayStartTime = eff.startTime;
        d->Parent = bind;
        d->Source = "hit";
        d->EffectType = eParticleEffectType::Skill;
        d->ParticleEndType = eParticleEffectEndType::ExistTime;
        Spawn(d);
    }
    // Only blows the main character takes are heard here; a hit dealt to someone else shows its
    // particle silently.
    if (target == BaseController::MainCharacter) PlaySound(audio, eff.audioStartTime);
}

// Both sectors share one asset, and GetSkillWarningScale does not tell them apart either. An
// unknown shape falls back to the circle.
const char* SkillEffectManager::GetSkillWarningName(eSkillWarningShapeType shape) {
    CORV_HOTFIX_HOOK(const char*, "__SkillEffectManager__GetSkillWarningName_Object_String__Delegate", nullptr, shape);
    switch (shape) {
        case eSkillWarningShapeType::Circle: return "yujing_yuan";
        case eSkillWarningShapeType::Rectangle: return "yujing_juxin";
        case eSkillWarningShapeType::Sector60:
        case eSkillWarningShapeType::Sector120: return "yujing_shanxing_eff";
    }
    return "yujing_yuan";
}

// The circle is scaled in x and y, the other shapes in x and z. For the rectangle the parameters
// swap: 6 and 2 give {2, 1, 6}, so the first is its z extent. An unknown shape stays at unit
// scale, though it gets the circle's asset.
engine::Vector3 SkillEffectManager::GetSkillWarningScale(eSkillWarningShapeType shape, float p1, float p2) {
    CORV_HOTFIX_HOOK(engine::Vector3,
                     "__SkillEffectManager__GetSkillWarningScale_Object_Single_Single_Object__Delegate", nullptr, shape,
                     p1, p2);
    switch (shape) {
        case eSkillWarningShapeType::Circle: return {p1, p1, 1};
        case eSkillWarningShapeType::Rectangle: return {p2, 1, p1};
        case eSkillWarningShapeType::Sector60:
        case eSkillWarningShapeType::Sector120: return {p1, 1, p1};
    }
    return {1, 1, 1};
}

// Converts the row's units: sizes are divided by the Astar scale and the time by 1000, so an
// EXISTTIME of 1500 lives 1.5 seconds.
void SkillEffectManager::StartSkillWarning(BaseController* src, const T_base_skill_warning& cfg,
                                           engine::Vector3 targetPos) {
    CORV_HOTFIX_HOOK(
        void, "__SkillEffectManager__StartSkillWarning_BaseController_T_base_skill_warning_Vector3_Void__Delegate",
        nullptr, src, cfg, targetPos);
    const float s = Astar::Scale;
    CreateSkillWarningEffect(src, static_cast<eSkillWarningShapeType>(cfg.SHAPETYPE), cfg.SCALEPARAM1 / s,
                             cfg.SCALEPARAM2 / s, cfg.EXISTTIME / 1000.0f, cfg.EFFECTID, targetPos, cfg.SHOW_ROTATIO > 0);
}

// Places the warning in one of two ways. With isShowPosition it lies at the given position, turned
// like the source; without it, it lies under the source and is turned toward the given position
// once its object has loaded.
int SkillEffectManager::CreateSkillWarningEffect(BaseController* src, eSkillWarningShapeType shape, float scaleparam1,
                                                 float scaleparam2, float existTime, int skillEffectID,
                                                 engine::Vector3 showPosition, bool isShowPosition) {
    CORV_HOTFIX_HOOK(int,
                     "__SkillEffectManager__CreateSkillWarningEffect_BaseController_Object_Single_Single_Single_Int32_"
                     "Object_Boolean_Int32__Delegate",
                     nullptr, src, shape, scaleparam1, scaleparam2, existTime, skillEffectID, showPosition,
                     isShowPosition);
    if (!src) return 0;
    auto d = std::make_shared<EffectDate>();
    d->Src = engine::Ref<BaseController>(src);
    d->EffectName = GetSkillWarningName(shape);
    d->EffectType = eParticleEffectType::ControllerGround;
    d->EffectShowPosType = eEntityModelShowType::UsePosition;
    d->LocalScale = GetSkillWarningScale(shape, scaleparam1, scaleparam2);
    d->IsWorld = true;
    d->ParticleEndType = eParticleEffectEndType::ExistTime;
    const engine::Vector3 ground = TerrainWorldManager::RaycastPos(showPosition);
    // Set only in the second mode, and held by value in the load callback, which may run after
    // this method has returned. The aim point sits 0.2 above the ground.
    std::optional<engine::Vector3> face;
    if (isShowPosition) {
        d->ShowPosition = ground;
        if (engine::Ref<engine::Transform> t = src->transform()) d->ShowRotation = t->rotation();
    } else {
        d->ShowPosition = TerrainWorldManager::RaycastPos(src->Position());
        face = engine::Vector3{ground.x, ground.y + 0.2f, ground.z};
    }
    // Loaded, the area grows in over its exist time and lives exactly that long.
    d->LoadSuccessCallBack = [face, existTime](int guid, engine::Ref<engine::GameObject> go) {
        // The callback may get a null object; the area then gets neither its growth time nor its
        // own life span.
        if (!go) return;
        if (engine::Ref<ScaleGameobject> grow = go->GetComponent<ScaleGameobject>()) {
            grow->TotalTime = existTime;
            grow->Init();
        }
        if (EntityManager* em = GameServices::Entity)
            if (auto e = std::dynamic_pointer_cast<EffectEntity>(em->GetEntity(eEntityType::ParticleEffect, guid)))
                e->LastTime = existTime;
        // Empty when the warning took the source's rotation, which must then stay as it is.
        if (!face) return;
        engine::Ref<engine::Transform> t = go->transform();
        const engine::Vector3 at = t->position();
        const engine::Vector3 dir{face->x - at.x, face->y - at.y, face->z - at.z};
        // A zero vector has no direction to face, so an area lying exactly at the aim point keeps
        // its rotation.
        if (dir.x != 0 || dir.y != 0 || dir.z != 0) t->SetForward(dir);
    };
    const int id = Spawn(d);
    // The extra skill effect plays even if the area was not spawned, and its id is not returned.
    // It has no target, so its non-bullet parts of target type Other find no bind point and are
    // skipped.
    if (skillEffectID != 0) PlaySkillEffect(src, skillEffectID, nullptr, {0, 0, 0}, nullptr, nullptr, 0);
    return id;
}

// Each of the row's two texts has the form "effect,bindpoint": "fire,effect_head" puts "fire" on
// the head. The list can hold 0 for a text that parsed but whose effect was not spawned, so an id
// needs a test before use.
std::vector<int> SkillEffectManager::AddStateParticle(int state_id, const std::string& fighterID_, bool needValiad) {
    CORV_HOTFIX_HOOK(std::vector<int>, "__SkillEffectManager__AddStateParticle_Int32_String_Boolean_List__Delegate",
                     nullptr, state_id, fighterID_, needValiad);
    std::vector<int> ids;
    BaseController* bc = Fighter(fighterID_);
    if (!bc || !bc->HasModelInfo() || !Db()) return ids;
    // The flag picks one of two tests: IsValid, or the one for a fighter that is initialised and
    // not hidden.
    if (needValiad ? !bc->IsValid() : !bc->IsInitialedAndNotHide()) return ids;
    const auto* table = LoadConfigManager::BuffShowContainer;
    const T_base_buff_show* row = table ? table->GetBuffShow(state_id) : nullptr;
    if (!row) return ids;
    for (const std::string* text : {&row->EFFECTPARTICLE1, &row->EFFECTPARTICLE2}) {
        const size_t comma = text->find(',');
        // Exactly one comma is required; a text with none or with two is skipped without an entry
        // in the list.
        if (comma == std::string::npos || text->find(',', comma + 1) != std::string::npos) continue;
        ids.push_back(AddStateEffectByEffectName(text->substr(0, comma), text->substr(comma + 1), bc, state_id));
    }
    return ids;
}

// Passes the new superposed count to state particles already on the body and spawns nothing. The
// particles are found by bind point, not by the ids AddStateParticle returned.
void SkillEffectManager::RefreshStateParticle(int state_id, const std::string& fighterID_, int superposed) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__RefreshStateParticle_Int32_String_Int32_Void__Delegate", nullptr,
                     state_id, fighterID_, superposed);
    BaseController* bc = Fighter(fighterID_);
    if (!bc || !bc->IsValid() || !bc->cacheModelInfo || !bc->cacheModelInfo->bodyBindTransform) return;
    const auto* table = LoadConfigManager::BuffShowContainer;
    const T_base_buff_show* row = table ? table->GetBuffShow(state_id) : nullptr;
    if (!row) return;
    for (const std::string* text : {&row->EFFECTPARTICLE1, &row->EFFECTPARTICLE2}) {
        const size_t comma = text->find(',');
        // A text ending in its comma has no bind point name to look up, so it is skipped here.
        if (comma == std::string::npos || text->find(',', comma + 1) != std::string::npos || comma + 1 == text->size())
            continue;
        engine::Ref<engine::GameObject> part = bc->cacheModelInfo->bodyBindTransform->GetPartObject(text->substr(comma + 1));
        if (!part) continue;
        // The state particle hangs under its bind point: the layers are on it or on that particle.
        engine::Ref<AutoPlayParticleSuperposed> layers = part->GetComponent<AutoPlayParticleSuperposed>();
        if (!layers) layers = part->GetComponentInChildren<AutoPlayParticleSuperposed>();
        if (layers) layers->PlayParticleSuperposed(superposed);
    }
}

// Hangs a state effect on a named bind point, or returns 0 without one. It is marked ManuaEnd, not
// ExistTime like the skill effects, so the returned id is the caller's handle on it.
int SkillEffectManager::AddStateEffectByEffectName(const std::string& effname, const std::string& parentName,
                                                   BaseController* src, int state_id) {
    CORV_HOTFIX_HOOK(
        int, "__SkillEffectManager__AddStateEffectByEffectName_String_String_BaseController_Int32_Int32__Delegate",
        nullptr, effname, parentName, src, state_id);
    if (effname.empty() || parentName.empty() || !src || !src->GetBindParent(parentName)) return 0;
    auto d = std::make_shared<StateEffectData>();
    d->StateId = state_id;
    d->ParentName = parentName;
    d->EffectName = effname;
    d->Src = engine::Ref<BaseController>(src);
    d->EffectShowPosType = eEntityModelShowType::UseParent;
    d->Parent = src->GetBindParent(parentName);
    d->Source = "state";
    d->EffectType = eParticleEffectType::State;
    d->ParticleEndType = eParticleEffectEndType::ManuaEnd;
    return Spawn(d);
}

// The id from Spawn is not passed on, so the caller has no handle on this effect afterwards.
void SkillEffectManager::PlayGroundEffect(const std::string& effectname, const std::string& bindname,
                                          BaseController* bc, bool isWorld) {
    CORV_HOTFIX_HOOK(void, "__SkillEffectManager__PlayGroundEffect_String_String_BaseController_Boolean_Void__Delegate",
                     nullptr, effectname, bindname, bc, isWorld);
    if (!bc) return;
    engine::Ref<engine::Transform> parent = bc->GetBindParent(bindname);
    if (!parent) return;
    auto d = std::make_shared<EffectDate>();
    d->EffectName = effectname;
    d->Src = engine::Ref<BaseController>(bc);
    d->Parent = parent;
    d->IsWorld = isWorld;
    d->EffectShowPosType = eEntityModelShowType::UseParent;
    d->EffectType = eParticleEffectType::ControllerGround;
    Spawn(d);
}

// The radius scales x and z while y stays 1. With a null transform the result is 0 and the
// callback is never called, so callers must not wait for it.
int SkillEffectManager::CreateShadow(engine::Ref<engine::Transform> go, float radius,
                                     std::function<void(int, engine::Ref<engine::GameObject>)> ac) {
    CORV_HOTFIX_HOOK(int, "__SkillEffectManager__CreateShadow_Transform_Single_Action_Int32__Delegate", nullptr, go,
                     radius, ac);
    if (!go) return 0;
    // Recycled room: every shown player's body gets one, so a crowd that changes who is shown
    // makes and drops them at a steady rate.
    auto d = std::allocate_shared<EffectDate>(engine::Recycling<EffectDate>());
    d->EffectName = "shadow";
    d->Parent = go;
    d->EffectType = eParticleEffectType::Model;
    d->EffectShowPosType = eEntityModelShowType::UseParent;
    d->LocalScale = {radius, 1, radius};
    d->LoadSuccessCallBack = std::move(ac);
    return Spawn(d);
}
