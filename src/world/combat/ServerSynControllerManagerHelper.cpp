/*
 * Replays a cast reported by the server on the local copy of the fighter. HandleSynReleaseSkill
 * first corrects the caster's position, then refills the shared target lists, lets AimOf settle
 * the skill id and target point, turns the caster, and passes a filled release record to its
 * SkillMgr. The lists are static and are overwritten by each replay, so replays have to run one
 * after another.
 */
#include "world/combat/ServerSynControllerManagerHelper.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster_skill.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat.pb.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/SkillMgr.h"
#include "world/entity/controller/BaseController.h"
#include "world/scene/Astar.h"

namespace {

// The message's x and y are map units; y becomes the z axis of the world wherever a 3D point is
// built from the result.
engine::Vector2 World(int32_t x, int32_t y) { return {x / Astar::Scale, y / Astar::Scale}; }

// Casts of these ids carry a stage in the message's number field, which AimOf turns into a
// different skill id.
bool IsNumberedSkill(int32_t id) { return id == 6096 || id == 16096 || id == 26096; }

}  // namespace

ServerSynControllerManagerHelper::Aim ServerSynControllerManagerHelper::AimOf(
    const Com::Message::S_SYNC_RELEASE_SKILL& msg, bool isMonsterSkill) {
    CORV_HOTFIX_HOOK(ServerSynControllerManagerHelper::Aim,
                     "__ServerSynControllerManagerHelper__AimOf_Object_Boolean_Aim__Delegate", nullptr, &msg,
                     isMonsterSkill);
    Aim aim{msg.skillid(), World(msg.posx(), msg.posy())};
    if (!isMonsterSkill) return aim;
    const auto& pos = msg.position();
    const auto* table = LoadConfigManager::MonsterSkillContainer;
    if (const T_base_monster_skill* row = table ? table->dict.Get(msg.skillid()) : nullptr) {
        // Two positions (2, 4) and (6, 8) in world units aim at (4, 6). With any other count the
        // target point of the message stays.
        if (row->BASE_SKILL_ID == 609 && pos.size() == 2) {
            const engine::Vector2 a = World(pos[0].posx(), pos[0].posy());
            const engine::Vector2 b = World(pos[1].posx(), pos[1].posy());
            aim.target = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        } else if (row->BASE_SKILL_ID == 611) {
            // Without a position the cast keeps its own target point.
            if (pos.empty())
                engine::LogWarning("monster skill " + std::to_string(msg.skillid()) + " without a position");
            else
                aim.target = World(pos[0].posx(), pos[0].posy());
        }
    }
    // Tested on the id alone, so it also works when the table has no row. It runs last, and its
    // target replaces one chosen above.
    if (IsNumberedSkill(msg.skillid())) {
        // Stage 1 is the reported id itself: 6096 with number 3 becomes 6098, while number 0 or 1
        // leaves 6096.
        if (msg.number() >= 2) aim.skillId = msg.skillid() + msg.number() - 1;
        if (pos.empty())
            engine::LogWarning("monster skill " + std::to_string(msg.skillid()) + " without a position");
        else
            aim.target = World(pos[0].posx(), pos[0].posy());
    }
    return aim;
}

void ServerSynControllerManagerHelper::SnapToServerEnd(BaseController& caster) {
    CORV_HOTFIX_HOOK(void, "__ServerSynControllerManagerHelper__SnapToServerEnd_BaseController_Void__Delegate", nullptr,
                     &caster);
    if (caster.ObType != eObjectType::RemoteCharacter || !CombatWorldLinks::ServerMoveEndPos) return;
    const std::optional<engine::Vector2> end = CombatWorldLinks::ServerMoveEndPos(caster);
    // An end point of exactly (0, 0) is taken as "none known", which keeps the player from being
    // thrown to the map origin.
    if (!end || (end->x == 0 && end->y == 0)) return;
    const engine::Vector3 p = caster.Position();
    // The comparison is on squared distance: offsets of 1 and 0.5 give 1.25 and move the player,
    // 0.6 and 0.5 give 0.61 and do not.
    const float dx = end->x - p.x, dz = end->y - p.z;
    // A remote player still walking toward where the server has it casts from there.
    if (dx * dx + dz * dz > 1.0f) caster.SetPosition({end->x, p.y, end->y});
}

void ServerSynControllerManagerHelper::HandleSynReleaseSkill(BaseController* caster,
                                                             const Com::Message::S_SYNC_RELEASE_SKILL& msg,
                                                             bool isMonsterSkill) {
    CORV_HOTFIX_HOOK(void, "__ServerSynControllerManagerHelper__HandleSynReleaseSkill_BaseController_S_SYNC_RELEASE_SKILL_Boolean_Void__Delegate",
                     nullptr, caster, &msg, isMonsterSkill);
    if (!caster || !caster->IsValid()) return;
    // Has to precede the turn toward the target, so that the caster faces it from the corrected
    // position.
    SnapToServerEnd(*caster);
    targets.clear();
    for (const std::string& id : msg.targetid()) targets.push_back(id);
    effectTargetsPosition.clear();
    for (const auto& p : msg.position())
        effectTargetsPosition.push_back({p.posx() / Astar::Scale, 0, p.posy() / Astar::Scale});
    const Aim aim = AimOf(msg, isMonsterSkill);
    caster->LookAtTargePos({aim.target.x, 0, aim.target.y});
    PooledRelease info = SkillManager::GetSkillReleaseInfo(aim.skillId, isMonsterSkill, true);
    SkillMgr* skills = SkillMgr::Of(caster);
    // Leaving here drops the cast, but the snap, the turn and the refilled lists remain.
    if (!info || !skills) return;
    // The first listed target becomes the main one; the complete list goes into EffectTargets.
    if (!targets.empty()) info->TargetID = targets.front();
    info->IsMoveSkill = msg.moveskill();
    info->TargetSkillMovePos = World(msg.moveposx(), msg.moveposy());
    info->SkillTargetPos = aim.target;
    info->EffectTargets = targets;
    info->EffectTargetsPostion = effectTargetsPosition;
    skills->SynchronizeServerSkillRelease(*info);
}
