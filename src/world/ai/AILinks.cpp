// The hooks the auto-play and the monster AI provide: stopping and pausing the main player's
// auto-play, its kill-target lock, the small map's walks, the monster AI kinds and the monster
// events of combat.
#include "world/ai/AILinks.h"

#include <memory>

#include "features/guild/ClanData.h"
#include "resources/ResourceHooks.h"
#include "world/ai/AIActs.h"
#include "world/ai/AIDump.h"
#include "world/ai/AImgr.h"
#include "world/ai/MonsterAIManager.h"
#include "world/ai/monster/MonsterAI.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/SkillMgrAutoPlay.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/scene/ui/Pad_Map.h"

void InstallMonsterAILinks() {
    using S = AIServices;
    // Made where absent and started on every creation of the fighter registry.
    PlayerManagerHooks::StartMonsterAI = [] {
        if (!S::MonsterAIMgr) S::MonsterAIMgr = std::make_unique<MonsterAIManager>();
        S::MonsterAIMgr->Init();
    };
    PlayerManagerHooks::ClearMonsterAI = [] {
        if (S::MonsterAIMgr) S::MonsterAIMgr->Clear();
        S::MonsterAIMgr.reset();
    };
}

void InstallAILinks() {
    AIDump::Install();
    InstallMonsterAILinks();
    MonsterAIManager::Registrar = RegisterMonsterAI;
    // A first entry that needs more resources stops the auto-play before it goes back to the update step.
    resources::links().stopAutoPlay = [] {
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
    DamageProcess::MonsterHpChanged = [](BaseController& monster, int32_t prehp, int32_t newhp, int32_t maxhp) {
        MonsterAIEvents::OnHpChanged(monster, prehp, newhp, maxhp);
    };
    WorldObjectHooks::SetAIRun = [](bool run) {
        if (AImgr* ai = AImgr::MajorAI()) ai->SetAIRun(run);
    };
    // The skill part reads the kill-target lock of the auto-play.
    auto& skills = SkillMgrAutoPlay::links();
    skills.targetKill = [] {
        const AImgr* ai = AImgr::MajorAI();
        return ai && ai->isTargeKill;
    };
    skills.setTargetKill = [](bool value) {
        if (AImgr* ai = AImgr::MajorAI()) ai->isTargeKill = value;
    };
    ClanData::StopAutoPlay = [] {
        if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    };
    // The small map's walks (a tap, a monster row) are auto-play moves of the main player.
    Pad_Map::AutoMoveTo = [](float x, float z) {
        if (AImgr* ai = AImgr::MajorAI()) ai->doAct(std::make_unique<AIActMoveTo>(x, z, 0));
    };
}
