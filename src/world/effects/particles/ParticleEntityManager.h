#pragma once
// The group of particle effects. World effects go under its root; skill and ground effects are
// listed per source player, and spawns are refused once as many players as allowed show them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class EffectDate;
class EffectEntity;
class EffectControl;

class ParticleEntityManager : public EntityGroupBase {
public:
    ParticleEntityManager() : EntityGroupBase(eEntityType::ParticleEffect) {}

    void SetWorldResourceRoot(engine::Ref<engine::Transform> root) {
        CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__SetWorldResourceRoot_Transform_Void__Delegate", this, root);
        worldRoot_ = root;
    }
    engine::Ref<engine::Transform> WorldResourceRoot() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__ParticleEntityManager__WorldResourceRoot_Object__Delegate",
                         this);
        return worldRoot_;
    }

    void Update() override;
    // Adds an entity, listing a skill or ground effect under its owner first (another entity
    // class is logged and still added).
    void AddEntity(int GUID, EntityPtr entity) override;
    // A new effect entity of the GUID holding the record, waiting for its model.
    std::shared_ptr<EffectEntity> CreateEntity(int GUID, std::shared_ptr<EffectDate> record);
    // The owners' lists of skill and ground effects: an effect added under its owner, and taken
    // out again (the owner goes with its last effect).
    void AddEffectToPlayerParticleDict(uint32_t playerID, int GUID);
    void RemoveEffectFromPlayerDict(uint32_t playerID, int GUID);
    // Drops the effect from its owner's list (the owner goes with its last effect), then destroys it.
    void DestroyAndRemoveEntity(int GUID) override;
    // Forgets every entity and owner without destroying them.
    void Clear() override;
    // Owners with skill or ground effects now.
    size_t OwnerCount() const {
        CORV_HOTFIX_HOOK(size_t, "__ParticleEntityManager__OwnerCount_Int32__Delegate", this);
        return playerSkillEffects_.size();
    }
    void RemovePlayerSkillEffect(uint32_t playerID);
    void ChangePlayerSkillEffectPlaySpeed(uint32_t playerID, float speedValue);
    void ShowHideAllStateEffect(bool flag);
    void DestroyAllStateEffect();
    // Destroys all state particle effects.
    void DestroyAllStateParticle() {
        CORV_HOTFIX_HOOK(void, "__ParticleEntityManager__DestroyAllStateParticle_Void__Delegate", this);
        DestroyAllStateEffect();
    }

    // Most players with skill effects at once when no settings say otherwise.
    static constexpr int MaxParticlePlayers = 50;
    // The quality level of effects (2 without settings) and the owner limit (MaxParticlePlayers
    // without settings).
    static int ParticleLevel();
    static int maxParticleNum();
    bool CanSkillParticleShow() const {
        CORV_HOTFIX_HOOK(bool, "__ParticleEntityManager__CanSkillParticleShow_Boolean__Delegate", this);
        return int(playerSkillEffects_.size()) < maxParticleNum();
    }
    // Gives every descendant on the default layer the given layer, depth first (the root keeps its own).
    static void SetChildLayer(engine::Transform& t, int layer);
    static constexpr int kDefaultLayer = 0, kParticleLayer = 16;

    // Services of the settings and of the skill effects' bullet layer; unset, effects keep their
    // template values. The wiring hooks return false when the effect must be cancelled.
    static inline std::function<int()> SettingsParticleLevel;
    static inline std::function<int()> SettingsMaxParticleNum;
    static inline std::function<bool()> ShowStateParticle;
    static inline std::function<bool(const std::shared_ptr<EffectDate>& record, engine::GameObject& go)> WireBullet;
    static inline std::function<bool(const std::shared_ptr<EffectDate>& record, engine::GameObject& go)> WirePoisonArray;
    static inline std::function<const std::vector<engine::Vector3>*(const EffectDate& record)> SkillTargetsPosition;
    // What the group reads of an effect's source object, whose class lives in the world-object
    // layer above (set there at start-up); none: no source, or it is gone.
    struct SourceFacts {
        uint32_t GUID = 0;
        bool MainCharacter = false;
        engine::Ref<engine::Transform> CacheTrans;
    };
    static inline std::function<std::optional<SourceFacts>(const EffectDate& record)> SourceOf;

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override;

private:
    static engine::Routine LoadEffect(ParticleEntityManager* self, std::weak_ptr<int> life, int GUID,
                                      std::shared_ptr<EffectEntity> entity);
    static uint32_t OwnerOf(const EffectDate& record);
    std::vector<int> GuidsWhere(bool (*pred)(const EffectEntity&)) const;
    // Places a loaded effect by its kind; false when the effect was cancelled (and removed).
    bool Place(int GUID, EffectEntity& entity, EffectDate& record, engine::Ref<engine::GameObject> go);
    static void CommonStart(EffectEntity& entity, EffectDate& record, engine::GameObject& go);
    // The heat distortion of an effect: on exactly for the main player's own effects at a quality
    // above the lowest; as the template has it without a source.
    static void ChangeEffDistorting(const std::optional<SourceFacts>& src, EffectControl& control);
    static void SetDistortingObject(EffectControl& control, bool on);

    engine::Ref<engine::Transform> worldRoot_;
    std::map<uint32_t, std::vector<int>> playerSkillEffects_;
    std::vector<int> toDestroy_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // load routines test it before touching the group
};
