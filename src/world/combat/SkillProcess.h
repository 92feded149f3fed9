#pragma once
// Target searches of skills over the fighter table. Partial: the nearest-target search the
// skill part uses; the hostility test is the monsters-against-players rule until the
// alliance part answers it.
class BaseController;

class SkillProcess {
public:
    // The nearest hostile fighter in a 120-degree cone ahead within range, else the nearest
    // in range all around; none when there is none.
    static BaseController* GetNearestTargetInRange(BaseController* src, float range, int targetAllianceType);
    static BaseController* GetTargetInSectorRange(BaseController* inst, float radius, float angle,
                                                  int targetAllianceType);
    static bool IsHostile(const BaseController& caster, const BaseController& fighter);
};
