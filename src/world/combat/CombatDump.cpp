/*
 * Adds a combat section to the engine's text dump and a "skill" verb to the scripted input
 * commands. The section reads live state from the managers and the scene and writes one line per
 * fact: health, disguises, pending damage, hit effects, the target ring and flying projectiles.
 * The verb raises the same game event for a skill id or a combo command. The verb is registered
 * during static initialization, whereas the section appears only after Install has been called.
 */
#include "world/combat/CombatDump.h"

#include <charconv>
#include <string>

#include "common/GameEvents.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/effects/EffectSettings.h"
#include "engine/input/InputCommands.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/combat/CombatServices.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/MakeUpMgr.h"
#include "world/combat/WorldServices.h"
#include "world/effects/ProjectileBehaviours.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/scene/MapManager.h"

namespace {

// Writes nothing until a map with a non-zero id is current. After that each block checks its own
// source, so a missing manager leaves out its lines and the rest still appear.
void Write(engine::DumpWriter& w) {
    const MapManager* maps = MapManager::Instance();
    if (!maps || maps->currentId == 0) return;
    if (const RoleInfo* role = PlayerManager::characterInfo)
        w.Line("hp " + (role->fighterId.empty() ? std::string("-") : role->fighterId) + " " + std::to_string(role->HP) +
               "/" + std::to_string(role->Max_HP) + " (player)");
    if (const PlayerManager* pm = PlayerManager::Instance())
        for (const auto& [id, bc] : pm->Recipients) {
            // The main character was already written above from RoleInfo, so it is skipped here to
            // avoid a second health line.
            if (!bc || bc == BaseController::MainCharacter) continue;
            if (const BaseAttrInfo* a = bc->BaseAttr())
                w.Line("hp " + id + " " + std::to_string(a->HP) + "/" + std::to_string(a->Max_HP));
        }
    // Fighters in a disguise: the disguise and the model shown in place of their own.
    if (const PlayerManager* pm = PlayerManager::Instance())
        for (const auto& [id, bc] : pm->Recipients) {
            // A fighter gets a line only if its body shape is MakeUp and its component is a
            // MakeUpMgr. Without disguise data the id prints as 0, and without a core model the
            // line ends in "loading".
            if (!bc || bc->BodyShape != eBodyShape::MakeUp || !bc->components) continue;
            const auto* mu = dynamic_cast<const MakeUpMgr*>(bc->components->makeupmgr.get());
            if (!mu) continue;
            std::string line = "makeup " + id + " " + std::to_string(mu->curMakeUpData ? mu->curMakeUpData->MakeUpId : 0);
            line += bc->CoreModel ? " model " + bc->CoreModel->name() : std::string(" loading");
            w.Line(line);
        }
    if (const DamageProcess* d = WorldServices::DamageProcess.get())
        w.Line("damage pending " + std::to_string(d->PendingCount()));
    // Hit effects on fighters, shown or still loading.
    const EntityManager* em = EntityManager::Current();
    // The cast also covers a missing group: it gives null and the block is skipped.
    if (const auto* group = em ? dynamic_cast<const EntityGroupBase*>(em->GetEntityGroup(eEntityType::ParticleEffect))
                               : nullptr)
        for (const auto& [guid, e] : group->EntityDict()) {
            const auto* effect = dynamic_cast<const EffectEntity*>(e.get());
            const EffectDate* rec = effect ? effect->EffData.get() : nullptr;
            // Other particle effects share this group; only records whose Source is "hit" are
            // listed. An effect without a source fighter prints "-", and any state other than Show
            // counts as loading.
            if (!rec || rec->Source != "hit") continue;
            w.Line("hit effect " + rec->EffectName + " on " + (rec->Src ? rec->Src->FighterID : std::string("-")) +
                   (effect->EntityState() == eEntityState::Show ? " shown" : " loading"));
        }
    if (const TargetSelectRootManager* ring = WorldServices::TargetSelectEffect.get())
        w.Line("target ring " + std::to_string(ring->SelectRootGuid));
    // Skill effects in flight (bullets), where they are and how far they have come.
    for (const auto& mover : engine::FindObjectsOfType<engine::EffectSettingsMover>()) {
        // Movers that exist but aren't flying are left out, so the dump lists only bullets under
        // way.
        if (!mover || !mover->Flying()) continue;
        const engine::Vector3 p = mover->transform()->position();
        // The position is given as x,z, the ground plane; the height is left out.
        w.Line("bullet " + mover->gameObject()->name() + " at " + engine::DumpWriter::Num(p.x) + "," +
               engine::DumpWriter::Num(p.z) + " travelled " + engine::DumpWriter::Num(mover->Travelled()));
    }
    // These flights are a separate class from the movers above, so they need their own search. One
    // without a cached transform or settings is skipped, since both are read for the line.
    for (const auto& flight : engine::FindObjectsOfType<MagicProjectileFlightBase>()) {
        if (!flight || !flight->cacheMoveTrans || !flight->settings) continue;
        const engine::Vector3 p = flight->cacheMoveTrans->position();
        // A ballistic flight also gives its height: its arc is what tells it from a homing one.
        const bool arcs = dynamic_cast<const MagicRealProjectileCollisionBehavior*>(flight.get()) != nullptr;
        w.Line("projectile " + flight->settings->gameObject()->name() + " at " + engine::DumpWriter::Num(p.x) + "," +
               engine::DumpWriter::Num(p.z) + (arcs ? " height " + engine::DumpWriter::Num(p.y) : std::string()));
    }
}

// Returns true once the event has been raised, which doesn't mean that a skill was used. On false,
// the reason is written through error, which must therefore be a valid pointer.
bool Skill(const std::vector<std::string>& args, std::string* error) {
    if (args.size() == 2 && args[0] == "use") {
        int id = 0;
        auto [p, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), id);
        // The whole argument must be a number that fits an int. For "12a" parsing stops at the "a"
        // without an error code, so the end pointer is compared too; an empty or overflowing
        // argument fails through ec.
        if (ec != std::errc() || p != args[1].data() + args[1].size()) {
            *error = "skill use: \"" + args[1] + "\" is not a skill id";
            return false;
        }
        GameEvents::TriggerCheckEvent(eGameEventTypes::MainPlayerUseSkill, id, false, std::string(), engine::Vector2{});
        return true;
    }
    if (args.size() == 2 && args[0] == "combo") {
        // A combo uses the same event with skill id 0 and the command in the string argument,
        // where the "use" form passes its id and an empty string.
        GameEvents::TriggerCheckEvent(eGameEventTypes::MainPlayerUseSkill, 0, false, args[1], engine::Vector2{});
        return true;
    }
    *error = "use: skill use ID | skill combo CMD";
    return false;
}

// Verbs are checked when a script loads, before start-up runs.
const bool kVerbRegistered = engine::InputCommands::Register("skill", Skill);

}  // namespace

// Later calls return early, so the section isn't added twice. The flag is set before AddSection,
// so a nested call would also return at once.
void CombatDump::Install() {
    CORV_HOTFIX_HOOK(void, "__CombatDump__Install_Void__Delegate", nullptr);
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DumpHooks::AddSection("world", 0, &Write);
}
