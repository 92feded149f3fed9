#include "world/combat/SkillProcess.h"

#include <cmath>

#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"

namespace {

bool PlayerSide(eObjectType t) {
    return t == eObjectType::MajorCharacter || t == eObjectType::RemoteCharacter || t == eObjectType::Partner ||
           t == eObjectType::Summon;
}

template <class F>
void ForEachFighter(F&& f) {
    PlayerManager* pm = PlayerManager::Instance();
    if (!pm) return;
    for (const auto& kv : pm->Recipients)
        if (kv.second) f(*kv.second);
}

float FlatD2(const BaseController& a, const BaseController& b) {
    const engine::Vector3 p = a.Position(), q = b.Position();
    const float dx = q.x - p.x, dz = q.z - p.z;
    return dx * dx + dz * dz;
}

}  // namespace

bool SkillProcess::IsHostile(const BaseController& caster, const BaseController& fighter) {
    if (&caster == &fighter) return false;
    const bool casterPlayer = PlayerSide(caster.ObType);
    if (casterPlayer) return fighter.ObType == eObjectType::Monster;
    return caster.ObType == eObjectType::Monster && PlayerSide(fighter.ObType);
}

BaseController* SkillProcess::GetTargetInSectorRange(BaseController* inst, float radius, float angle,
                                                     int targetAllianceType) {
    CORV_HOTFIX_HOOK(BaseController*, "__SkillProcess__GetTargetInSectorRange_BaseController_Single_Single_Int32_BaseController__Delegate",
                     nullptr, inst, radius, angle, targetAllianceType);
    (void)targetAllianceType;
    if (!inst) return nullptr;
    const engine::Vector3 fwd = inst->Forward();
    const float flen = std::sqrt(fwd.x * fwd.x + fwd.z * fwd.z);
    const float cosHalf = std::cos(angle * 0.5f * 3.14159265f / 180.0f);
    BaseController* held = nullptr;
    float best = 0;
    const bool monsterCaster = inst->ObType == eObjectType::Monster;
    bool done = false;
    ForEachFighter([&](BaseController& f) {
        if (done || !f.IsValid() || !IsHostile(*inst, f)) return;
        const float r = inst->BodyRadius() + radius + f.BodyRadius();
        const float d2 = FlatD2(*inst, f);
        if (d2 > r * r) return;
        if (d2 > 0 && flen > 0) {
            const engine::Vector3 p = inst->Position(), q = f.Position();
            const float c = ((q.x - p.x) * fwd.x + (q.z - p.z) * fwd.z) / (std::sqrt(d2) * flen);
            if (c < cosHalf) return;
        }
        if (!held || d2 < best) {
            held = &f;
            best = d2;
        }
        if (monsterCaster) done = true;
    });
    return held;
}

BaseController* SkillProcess::GetNearestTargetInRange(BaseController* src, float range, int targetAllianceType) {
    CORV_HOTFIX_HOOK(BaseController*, "__SkillProcess__GetNearestTargetInRange_BaseController_Single_Int32_BaseController__Delegate",
                     nullptr, src, range, targetAllianceType);
    if (!src) return nullptr;
    BaseController* t = GetTargetInSectorRange(src, range, 120.0f, targetAllianceType);
    if (t) return t;
    float best = 0;
    ForEachFighter([&](BaseController& f) {
        if (!f.IsValid() || !IsHostile(*src, f)) return;
        const float r = f.BodyRadius() + range + src->BodyRadius();
        const float d2 = FlatD2(*src, f);
        if (d2 > r * r) return;
        if (!t || d2 < best) {
            t = &f;
            best = d2;
        }
    });
    return t;
}
