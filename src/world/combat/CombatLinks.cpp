// The hooks combat provides: the world's combat services the fighter registry makes and drops,
// buffs added, removed and cleared on a world object, the main
// player's vehicle buffs, the end of a transformation, skill effects on objects and models, the
// blob shadow under panel models, the effect texts of skill rows and the server's cooldown
// corrections.
#include "world/combat/CombatLinks.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "net/UpkeepHandlers.h"
#include "ui/PadHost.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/CombatDump.h"
#include "world/combat/MakeUpMgr.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/SkillEffectManager.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/WorldServices.h"
#include "world/effects/particles/ParticleEntityManager.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/Components.h"
#include "world/scene/MapLinks.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillHandlers.h"

namespace {

BuffMgr* BuffsOf(BaseController& bc) { return bc.components ? bc.components->buffmgr.get() : nullptr; }

void InstallBuffLinks() {
    WorldObjectHooks::RemoveAllBuff = [](BaseController& bc) {
        if (BuffMgr* buffs = BuffsOf(bc)) buffs->RemoveAllBuff();
    };
    // A buff by id, as if its message had come, on the object itself as target.
    WorldObjectHooks::AddSkillBuff = [](BaseController& bc, int buffId) {
        if (BuffMgr* buffs = BuffsOf(bc)) buffs->AddSkillBuff(buffId, bc.FighterID);
    };
    WorldObjectHooks::RemoveSkillBuff = [](BaseController& bc, int buffId) {
        if (BuffMgr* buffs = BuffsOf(bc)) buffs->RemoveBuff(buffId);
    };
    StateHooks::VehicleForbid = [] {
        BaseController* main = BaseController::MainCharacter;
        const BuffMgr* buffs = main ? BuffsOf(*main) : nullptr;
        return buffs && buffs->VehicleForbid;
    };
    // Only an object that has a make-up part can be transformed.
    StateHooks::StopMakeUp = [](BaseController& bc) {
        auto* makeUp = bc.components ? dynamic_cast<MakeUpMgr*>(bc.components->makeupmgr.get()) : nullptr;
        if (makeUp) makeUp->StopMakeUp();
    };
    WorldObjectHooks::MakeUpControlFlow = [](BaseController& bc) {
        auto* makeUp = bc.components ? dynamic_cast<MakeUpMgr*>(bc.components->makeupmgr.get()) : nullptr;
        if (makeUp) makeUp->ControllFlow();
    };
}

void InstallEffectLinks() {
    CharacterGene::PlaySkillEffect = &SkillManager::PlaySkillToSelf;
    // Birth and death effects hang on the object's bind points; the target position (zero) only
    // counts for effects placed by position.
    WorldObjectHooks::PlaySkillEffect = [](BaseController& bc, int effectId) {
        SkillEffectManager::PlaySkillEffect(&bc, effectId, nullptr, engine::Vector3{}, nullptr, nullptr, 0);
    };
    StateHooks::PlaySkillEffect = WorldObjectHooks::PlaySkillEffect;
    WorldObjectHooks::AddStateParticle = &SkillEffectManager::AddStateParticle;
    ParticleEntityManager::SkillTargetsPosition = [](const EffectDate& r) -> const std::vector<engine::Vector3>* {
        const auto* d = dynamic_cast<const SkillEffectData*>(&r);
        return d ? &d->TargetsPosition : nullptr;
    };
    PadHost::CreateShadow = [](engine::Ref<engine::GameObject> go, float radius, PadHost::EffectLoaded done) {
        return go ? SkillEffectManager::CreateShadow(go->transform(), radius, std::move(done)) : 0;
    };
    // A world object's ground shadow and the bind points of its own effects.
    WorldObjectHooks::CreateShadow = [](engine::Ref<engine::GameObject> model, float radius) {
        return model ? SkillEffectManager::CreateShadow(model->transform(), radius, nullptr) : 0;
    };
    WorldObjectHooks::GetEffectBindPoint = [](const BaseController& bc, BindPointType type) {
        return SkillEffectManager::GetEffectBindPoint(&bc, type);
    };
}

void InstallSkillLinks() {
    RoleLinks::links().shakeCamera = [](int32_t index) { SkillEffectManager::ShakeCamera(index); };
    NetSocket::Handler::Upkeep::links().sendPlayerRevival = [](int type, int flag) { CServicesBattle::SendPlayerRevival(type, flag); };
    MapLinks::sendGetMonsterDeadTime = &CServicesBattle::SendGetMonsterDeadTime;
    CServicesBattle::OnReleaseSkillSent = [] {
        if (RoleInfo* role = PlayerManager::characterInfo) role->AutoUseTreasureMap(false);
    };
    SkillHandlerLinks::changeSkillCd = [](int32_t skillId, int64_t seconds) {
        if (SkillMgr* skills = SkillMgr::Of(BaseController::MainCharacter)) skills->ChangeSkillCD(skillId, seconds);
    };
    NewSkillsData::SkillEffectText = [](int32_t baseId, std::string_view param) {
        return PlayerSkillsData::GetSkillEffect(baseId, param);
    };
}

}  // namespace

void InstallCombatServiceLinks() {
    using S = WorldServices;
    // Made where absent; the combo skills start on every creation.
    PlayerManagerHooks::StartCombatServices = [] {
        if (!S::DamageProcess) S::DamageProcess = std::make_unique<DamageProcess>();
        if (!S::ComboSystem) S::ComboSystem = std::make_unique<ComboSkillSystem>();
        if (!S::TargetSelectEffect) S::TargetSelectEffect = std::make_unique<TargetSelectRootManager>();
        S::ComboSystem->Init();
    };
    PlayerManagerHooks::ClearCombatServices = [] {
        if (S::DamageProcess) S::DamageProcess->ClearAllDelayAction();
        S::DamageProcess.reset();
        if (S::ComboSystem) S::ComboSystem->Clear();
        S::ComboSystem.reset();
        if (S::TargetSelectEffect) S::TargetSelectEffect->Clear();
        S::TargetSelectEffect.reset();
    };
    PlayerManagerHooks::StepCombat = [] {
        if (S::DamageProcess) S::DamageProcess->Update();
    };
    PlayerManagerHooks::SelectRootGuid = [] { return S::TargetSelectEffect ? S::TargetSelectEffect->SelectRootGuid : 0u; };
    WorldObjectHooks::RemoveSelectRoot = [] {
        if (S::TargetSelectEffect) S::TargetSelectEffect->RemoveSelectRoot();
    };
}

void InstallCombatLinks() {
    CombatDump::Install();
    InstallCombatServiceLinks();
    InstallBuffLinks();
    InstallEffectLinks();
    InstallSkillLinks();
}
