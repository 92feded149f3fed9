#pragma once
// Which fighters a skill concerns, decided on the client: single targets, damage areas and
// effect targets over the fighter table (in its order), the frame-timed damage requests of
// skills whose damage follows the animation, and the release request itself. The server
// computes the damage; the client names targets, skill, position and combo values.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class BaseController;
struct T_base_skill_release;
namespace engine {
class Transform;
}

class SkillProcess {
public:
    // A fighter whose height differs from the caster's by more than this is never searched.
    static constexpr float ignoreHeight = 5.0f;

    static bool CheckTargetAllianceMatch(const BaseController* src, const BaseController* inst, int allianceType);
    static int GetControllerLevel(int entType);
    static int ObjectTypeCompare(const BaseController* src, const BaseController* tar);

    static BaseController* GetTargetInSectorRange(BaseController* inst, float radius, float angle,
                                                  int targetAllianceType);
    // Applies the main player's PK rules (level-0 players refused with a message, cloaked ones
    // silently) and removes the ring unless it keeps a remote player target.
    static BaseController* GetNearestTargetInRange(BaseController* src, float range, int targetAllianceType);
    static std::string GetsingleCirclePollingTarget(BaseController* inst, const T_base_skill_release& sr,
                                                    bool needCheckRecord);
    static std::vector<std::string> SearchEffectTargets(BaseController* src, const T_base_skill_release& sr);
    static std::vector<std::string> GetDamagedSkillTargetIDs(const T_base_skill_release& sr, BaseController* inst,
                                                             engine::Vector3 targetPos,
                                                             const engine::Transform* targetTrans,
                                                             engine::Vector2 scale, const std::string& targetID);
    static bool ChackTargetBuff(const BaseController* inst, const std::string& FighterID, int buffID);
    static void StartSkillDamageProcess(BaseController* src, const std::string& targetFighterID, int skillId,
                                        const T_base_skill_release* sr, int comboID, int combomul);
    static void CalculateDamageResult(BaseController* inst, const std::string& targetFighterID, int skillid,
                                      const T_base_skill_release* sr, engine::Vector3 position,
                                      const engine::Transform* targetTrans, engine::Vector2 scale, int comboID,
                                      int combomul);
    static void SendTargetSkill(const std::string& attID, const std::string& extData, int posType,
                                engine::Vector3 targetpos, int skid, const std::vector<std::string>& targetsID,
                                int comboID, int percent);
    // Whether the base skill is released even without a target ("duzhen_baseid").
    static bool CheckID(int SkillId);
    // Forgets the parsed "duzhen_baseid" (tests, a new table).
    static void ResetCheckIds();
};
