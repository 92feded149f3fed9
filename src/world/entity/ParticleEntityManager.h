#pragma once
// The group of particle effects. World effects go under its root; skill and ground effects are
// listed per source player, and spawns are refused once as many players as allowed show them.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "world/entity/EntityManager.h"

namespace engine {
class Transform;
}
class EffectEntity;

class ParticleEntityManager : public EntityGroupBase {
public:
    ParticleEntityManager() : EntityGroupBase(eEntityType::ParticleEffect) {}

    void SetWorldResourceRoot(engine::Ref<engine::Transform> root) { worldRoot_ = root; }
    engine::Ref<engine::Transform> WorldResourceRoot() const { return worldRoot_; }

    void Update() override;
    void RemovePlayerSkillEffect(uint32_t playerID);
    void ChangePlayerSkillEffectPlaySpeed(uint32_t playerID, float speedValue);
    void ShowHideAllStateEffect(bool flag);
    void DestroyAllStateEffect();
    // Destroys all state particle effects.
    void DestroyAllStateParticle() { DestroyAllStateEffect(); }

    // Most players with skill effects at once (the system settings' maximum particle count).
    static inline int MaxParticlePlayers = 50;

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override;

private:
    static engine::Routine LoadEffect(ParticleEntityManager* self, std::weak_ptr<int> life, int GUID,
                                      std::shared_ptr<EffectEntity> entity);
    std::vector<int> GuidsWhere(bool (*pred)(const EffectEntity&)) const;

    engine::Ref<engine::Transform> worldRoot_;
    std::map<uint32_t, std::vector<int>> playerSkillEffects_;
    std::vector<int> toDestroy_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // load routines test it before touching the group
};
