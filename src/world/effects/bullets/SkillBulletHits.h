#pragma once
// Skill effects that fly (bullets) or lie on the ground (poison arrays) and deal the skill's
// damage where they hit: the wiring of a placed effect's bullet settings (targets, layers, hit
// filter, collision handler, and a destroy callback that drops them all again, so a pooled
// effect starts its next use clean) and the handlers that turn a hit into a damage calculation.
#include <functional>
#include <memory>
#include <string>

#include "engine/effects/EffectSettings.h"
#include "engine/object/Ref.h"

class BaseController;
class EffectDate;
class SkillEffectData;
namespace engine {
class GameObject;
struct RaycastHit;
}  // namespace engine

struct SkillBulletHits {
    // Layers a hit may have.
    static constexpr int kTransparentFxLayer = 1, kNpcLayer = 11, kProtectAreaLayer = 15, kGroundLayer = 22;

    // Wires a placed skill effect whose move type is a bullet; false when the effect must be
    // cancelled (no settings component or no "Target" child).
    static bool WireBullet(const std::shared_ptr<EffectDate>& record, engine::GameObject& go);
    // Wires the ground area of a poison-array skill ("duzhen_baseid"); other skills pass
    // unchanged. False when the effect must be cancelled (no "Target" child, logged).
    static bool WirePoisonArray(const std::shared_ptr<EffectDate>& record, engine::GameObject& go);
    static bool IsPoisonArraySkill(int skillId);

    // The hit filter of bullets aimed at others.
    static std::function<bool(const engine::RaycastHit&)> GetBulletCheckCondition(
        engine::Ref<engine::EffectSettings> settings, const std::shared_ptr<SkillEffectData>& data);
    static engine::EffectSettings::CollisionHandler GetBulletCollison(BaseController* src, int skillId);
    static engine::EffectSettings::CollisionHandler GetBulletMonsterCollison(BaseController* src, int skillId);
    static engine::EffectSettings::CollisionHandler GetDuZhenCollison(BaseController* src, int skillId);
};
