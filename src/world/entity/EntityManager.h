#pragma once
// Groups of asset instances by entity type, updated each frame by the game manager.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

enum class eEntityType : int32_t { None = 0, ParticleEffect = 1 };

class EntityGroup {
public:
    explicit EntityGroup(eEntityType type) : type_(type) {}
    virtual ~EntityGroup() = default;
    eEntityType type() const { return type_; }
    virtual void Update() {}
    virtual void Clear() {}

private:
    eEntityType type_;
};

// The group of particle effects; world effect instances go under its root.
class ParticleEntityManager : public EntityGroup {
public:
    ParticleEntityManager() : EntityGroup(eEntityType::ParticleEffect) {}
    void SetWorldResourceRoot(engine::Ref<engine::Transform> root) { worldRoot_ = root; }
    engine::Ref<engine::Transform> WorldResourceRoot() const { return worldRoot_; }
    // Destroys all state particle effects.
    void DestroyAllStateParticle() {}

private:
    engine::Ref<engine::Transform> worldRoot_;
};

class EntityManager {
public:
    EntityManager();
    EntityGroup* GetEntityGroup(eEntityType type) const;
    void Update();
    // Clears every group and empties the table.
    void Clear();
    void DestroyAllStateParticle();

private:
    std::map<eEntityType, std::unique_ptr<EntityGroup>> groups_;
};
