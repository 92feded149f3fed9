// The hooks combat provides: buffs added and removed on a world object, the main player's
// vehicle buffs, the end of a transformation and the blob shadow under panel models.
#include "world/combat/CombatLinks.h"

#include "engine/object/GameObject.h"
#include "ui/PadHost.h"
#include "world/combat/MakeUpMgr.h"
#include "world/combat/SkillEffectManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/Components.h"

namespace {

BuffMgr* BuffsOf(BaseController& bc) { return bc.components ? bc.components->buffmgr.get() : nullptr; }

void InstallBuffLinks() {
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
}

void InstallEffectLinks() {
    PadHost::CreateShadow = [](engine::Ref<engine::GameObject> go, float radius, PadHost::EffectLoaded done) {
        return go ? SkillEffectManager::CreateShadow(go->transform(), radius, std::move(done)) : 0;
    };
}

}  // namespace

void InstallCombatLinks() {
    InstallBuffLinks();
    InstallEffectLinks();
}
