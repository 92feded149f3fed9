#include "world/entity/EntityManager.h"

EntityManager::EntityManager() { groups_[eEntityType::ParticleEffect] = std::make_unique<ParticleEntityManager>(); }

EntityGroup* EntityManager::GetEntityGroup(eEntityType type) const {
    auto it = groups_.find(type);
    return it == groups_.end() ? nullptr : it->second.get();
}

void EntityManager::Update() {
    for (auto& [type, group] : groups_) group->Update();
}

void EntityManager::Clear() {
    for (auto& [type, group] : groups_) group->Clear();
    groups_.clear();
}

void EntityManager::DestroyAllStateParticle() {
    if (auto* p = dynamic_cast<ParticleEntityManager*>(GetEntityGroup(eEntityType::ParticleEffect)))
        p->DestroyAllStateParticle();
}
