// Start-up wiring of sound and screen effects: the UI's click sound, the world objects' sounds and
// the audio manager's loading-screen gate.
#include "core/game/GameManager.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/game/StartupServices.h"
#include "ui/PadHost.h"
#include "ui/tips/TipServices.h"
#include "features/mainui/UIFollowTarget.h"
#include "uikit/UICamera.h"
#include "world/combat/DamageProcess.h"
#include "platform/SystemSettingController.h"
#include "world/combat/SkillEffectManager.h"
#include "world/effects/EffectsDump.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/effects/bullets/SkillBulletHits.h"
#include "world/effects/particles/ParticleEntityManager.h"
#include "world/effects/TimeScaleController.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "features/mainui/screen/MainScreenHealthDisplays.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "features/role/RoleInfo.h"
#include "world/player/WorldManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CommonStates.h"
#include "world/effects/timeline/TaskTimeLineTrigger.h"
#include "world/effects/timeline/TimelineManager.h"
#include "world/player/KeyBordInput.h"
#include "world/scene/TaskTrigger.h"

namespace {

// Head words and head HP bars: combat's damage words, the fighters' health, the panels that hide
// or fade the head layers, and the cameras the head displays follow with.
void InstallHeadWords() {
    // The main screen's boss and cart bars ride on the head texts' displays.
    static MainScreenHealthDisplays displays;
    Health::Displays = &displays;
    DamageProcess::ShowDamageWords = [](const DelayDamageInfo& info) {
        HeadTextEffectManager* m = HeadTextEffectManager::Instance();
        if (!m) return;
        // A fighter in combat with the player's side shows its bar from then on.
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role || info.TargetFighterID != role->fighterId) m->SetHpShowState(info.TargetFighterID, true);
        m->AddDamageHeadTextByDelayDamageInfo(info);
    };
    // A leaving object's head texts go; the head plates and the minimap icon follow (the heads
    // installer chains them after this).
    WorldObjectHooks::RemoveHeadEntries = [](BaseController& bc) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->RemoveHeadHudText(bc.FighterID);
    };
    PadHost::HeadTextSetHideShow = [](bool show) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->SetHideShow(show);
    };
    PadHost::HeadTextChangeAlpha = [](float alpha) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->ChangeAlpha(alpha);
    };
    PadHost::SetHpHudRectAlpha = [](float alpha) {
        if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->SetHpHudRectAlpha(alpha);
    };
    UIFollowTarget::DefaultCameras = [](engine::Ref<engine::Camera>& world, engine::Ref<UICamera>& ui) {
        if (!world)
            if (WorldManager* w = WorldManager::Instance()) world = w->MainCamera;
        if (!ui) ui = UICamera::mainCamera();
    };
}

// Effects in panels (models, rewards): entity effects under the given parent; the role shaders
// the panels tell apart from their own.
void InstallUIEffects() {
    PadHost::SpawnUIEffect = [](const std::string& name, engine::Ref<engine::Transform> parent,
                                PadHost::EffectLoaded done) -> int {
        EntityManager* entities = GameManager::Entity;
        if (!entities) return 0;
        auto data = std::make_shared<EffectDate>();
        data->EffectName = name;
        data->Parent = parent;
        data->EffectType = eParticleEffectType::Other;
        data->EffectShowPosType = eEntityModelShowType::UseParent;
        data->IsWorld = false;
        data->LoadSuccessCallBack = std::move(done);
        return entities->SpawnEffect(data);
    };
    PadHost::DestroyEffect = [](int guid) {
        if (EntityManager* entities = GameManager::Entity) entities->DestroyEffect(guid);
    };
    ShaderEfectManagerN* shaders = ShaderEfectManagerN::Create();
    PadHost::RoleShaderInstanceIds = {shaders->MainRoleInstanceID, shaders->OtherRoleInstanceID,
                                      shaders->QorxRoleShaderInstanceID, shaders->MainRoleOtherShaderInstanceID};
}

// The particle group's settings and the skill effects' bullets and poison arrays.
void InstallParticleEffects() {
    ParticleEntityManager::SettingsParticleLevel = [] {
        const SystemSettingController* s = GameManager::settingController;
        return s ? s->ShowParticleLevel() : 2;
    };
    ParticleEntityManager::SettingsMaxParticleNum = [] {
        const SystemSettingController* s = GameManager::settingController;
        return s ? s->MaxParticleShowNum() : ParticleEntityManager::MaxParticlePlayers;
    };
    ParticleEntityManager::ShowStateParticle = [] {
        const SystemSettingController* s = GameManager::settingController;
        return s ? s->ShowStateParticle() : true;
    };
    ParticleEntityManager::WireBullet = SkillBulletHits::WireBullet;
    ParticleEntityManager::WirePoisonArray = SkillBulletHits::WirePoisonArray;
    ParticleEntityManager::SkillTargetsPosition = [](const EffectDate& r) -> const std::vector<engine::Vector3>* {
        const auto* d = dynamic_cast<const SkillEffectData*>(&r);
        return d ? &d->TargetsPosition : nullptr;
    };
}

}  // namespace

void StartupServices::InstallEffects() {
    // Cutscenes: the timeline talk pauses the playing cutscene, the debug key loads one.
    PadHost::PauseTimeline = [] {
        if (TimelineManager* t = TimelineManager::Instance()) t->Pause();
    };
    KeyBordInput::LoadTimeline = [](int timelineId) {
        if (TimelineManager* t = TimelineManager::Instance()) t->LoadTimeline(timelineId);
    };
    TaskTrigger::FillTimelineTrigger = &TaskTimeLineTrigger::Fill;
    WorldObjectHooks::TimelineForbidSkill = [] {
        TimelineManager* t = TimelineManager::Instance();
        return t && t->forbidSkill;
    };
    PadHost::PlayUISound = [] {
        if (Audio::AudioManager* audio = GameManager::audioManager()) audio->PlayUIJMTY1();
    };
    WorldObjectHooks::PlayCacheSound = [](const std::string& name) {
        if (Audio::AudioManager* audio = GameManager::audioManager()) audio->PlayAndCacheSoundWithName(name);
    };
    TipServices::Get().playSound = [](const std::string& name) {
        if (Audio::AudioManager* audio = GameManager::audioManager()) audio->PlayAndCacheSoundWithName(name);
    };
    AnimatorHelp::AnimatorStateHelp::PlayPersistSoundWithName = [](const std::string& usage, const std::string& name,
                                                                   bool loop, bool replaceOld) {
        if (Audio::AudioManager* audio = GameManager::audioManager())
            audio->PlayPersistSoundWithName(usage, name, loop, replaceOld);
    };
    AnimatorHelp::AnimatorStateHelp::StopPersistAudio = [](const std::string& usage) {
        if (Audio::AudioManager* audio = GameManager::audioManager()) audio->StopPersistAudio(usage);
    };
    StateHooks::StopSimulateTimeScaleCur = [] {
        if (TimeScaleController* t = GameManager::timeScaleController) t->StopSimulateTimeScaleCur();
    };
    InstallHeadWords();
    InstallUIEffects();
    InstallParticleEffects();
    EffectsDump::Install();
    Audio::AudioManager::IsLoading = [] {
        Loading* loading = LoadingPad::loading();
        return loading && loading->IsLoading();
    };
}
