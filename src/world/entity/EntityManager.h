#pragma once
// Asset instances (models, effects, sounds, dynamic UI assets, textures, animator controllers,
// timeline models, scene models), one group per entity type. Owners know an instance only by
// its GUID: one process-wide counter from 1, never reset. A spawn returns the GUID at once;
// the group loads in a routine on the shared runner and reports through the record's callback.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"

namespace engine {
class Transform;
}

enum class eEntityType : int32_t {
    Model = 0,
    ParticleEffect = 1,
    Audio = 2,
    DynamicUI = 3,
    Texture = 4,
    AnimatorController = 5,
    TimeLineModle = 6,
    SceneModel = 7,
};

enum class eEntityState : int32_t { None = 0, Wait = 1, Show = 2, Hide = 3, Dead = 4, Destroyed = 5, Error = 6 };
enum class eEntityModelShowType : int32_t { None = 0, UsePosition = 1, UseParent = 2 };

// Base of every spawn record.
class EntityDataBase {
public:
    virtual ~EntityDataBase() = default;
    // Drops the record's references.
    virtual void Dispose() = 0;
};
using EntityData = std::shared_ptr<EntityDataBase>;

class IEntity {
public:
    virtual ~IEntity() = default;
    virtual int GUID() const = 0;
    virtual void SetGUID(int guid) = 0;
    virtual void Init(EntityData usedata) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowHideEntity(bool flag) = 0;
    virtual void Update() = 0;
    virtual void Destroy() = 0;
    virtual void Dead() = 0;
};
using EntityPtr = std::shared_ptr<IEntity>;

class EntityBase : public IEntity {
public:
    int GUID() const override {
        CORV_HOTFIX_HOOK(int, "__EntityBase__get_GUID_Int32__Delegate", this);
        return guid_;
    }
    void SetGUID(int guid) override {
        CORV_HOTFIX_HOOK(void, "__EntityBase__SetGUID_Int32_Void__Delegate", this, guid);
        guid_ = guid;
    }
    void Dead() override {
        CORV_HOTFIX_HOOK(void, "__EntityBase__Dead_Void__Delegate", this);
        ChangeState(eEntityState::Dead);
    }
    void Destroy() override {
        CORV_HOTFIX_HOOK(void, "__EntityBase__Destroy_Void__Delegate", this);
        ChangeState(eEntityState::Destroyed);
    }
    void Hide() override {
        CORV_HOTFIX_HOOK(void, "__EntityBase__Hide_Void__Delegate", this);
        ChangeState(eEntityState::Hide);
    }
    void Init(EntityData arg0) override {
        CORV_HOTFIX_HOOK(void, "__EntityBase__Init_EntityDataBase_Void__Delegate", this, arg0);
        ChangeState(eEntityState::Wait);
    }
    void Show() override {
        CORV_HOTFIX_HOOK(void, "__EntityBase__Show_Void__Delegate", this);
        ChangeState(eEntityState::Show);
    }
    void Update() override { CORV_HOTFIX_HOOK(void, "__EntityBase__Update_Void__Delegate", this); }
    eEntityState EntityState() const {
        CORV_HOTFIX_HOOK(eEntityState, "__EntityBase__EntityState_eEntityState__Delegate", this);
        return state_;
    }

protected:
    void ChangeState(eEntityState state) {
        CORV_HOTFIX_HOOK(void, "__EntityBase__ChangeState_eEntityState_Void__Delegate", this, state);
        state_ = state;
    }

private:
    int guid_ = 0;
    eEntityState state_ = eEntityState::None;
};

class IEntityGroup {
public:
    virtual ~IEntityGroup() = default;
    virtual void Update() = 0;
    virtual void AddEntity(int GUID, EntityPtr entity) = 0;
    virtual bool ContainsEntity(int GUID) const = 0;
    virtual EntityPtr GetEntity(int GUID) const = 0;
    virtual void RemoveEntity(int GUID) = 0;
    virtual void Clear() = 0;
};

class EntityGroupBase : public IEntityGroup {
public:
    explicit EntityGroupBase(eEntityType type) : type_(type) {}
    eEntityType type() const {
        CORV_HOTFIX_HOOK(eEntityType, "__EntityGroupBase__get_type_eEntityType__Delegate", this);
        return type_;
    }

    // Entities by GUID, in the order they were added (updates walk them in that order).
    using Entities = std::vector<std::pair<int, EntityPtr>>;
    const std::vector<std::pair<int, EntityPtr>>& EntityDict() const {
        CORV_HOTFIX_HOOK(const Entities&, "__EntityGroupBase__get_EntityDict_Dictionary__Delegate", this);
        return entities_;
    }

    virtual int GetGUID();
    void AddEntity(int GUID, EntityPtr entity) override;
    void Clear() override {
        CORV_HOTFIX_HOOK(void, "__EntityGroupBase__Clear_Void__Delegate", this);
        entities_.clear();
    }
    bool ContainsEntity(int GUID) const override;
    EntityPtr GetEntity(int GUID) const override;
    void RemoveEntity(int GUID) override;
    void Update() override { CORV_HOTFIX_HOOK(void, "__EntityGroupBase__Update_Void__Delegate", this); }
    // Takes a GUID and runs the group's own spawn step; the GUID is returned whatever that
    // step did (a refused spawn leaves it naming no entity).
    virtual int SpawnEntity(EntityData entityData);
    virtual void DestroyAndRemoveEntity(int GUID);
    virtual void ShowHideEntityModel(int GUID, bool flag);

    float updateEffectTimer = 0;
    float updateEffectTimeGap = 0.1f;

protected:
    virtual int SpwanEntityInternal(int GUID, EntityData data) = 0;
    // True while the next periodic update is not yet due.
    bool CheckUpdateGap() const;
    // Destroys and removes the GUIDs collected during a walk of the dictionary.
    void DestroyCollected(std::vector<int>& guids);

private:
    eEntityType type_;
    std::vector<std::pair<int, EntityPtr>> entities_;
};

class ParticleEntityManager;
class ModelEntityManager;
class AudioEntityManager;
class DynamicUIEntityManager;
class TextureEntityManager;
class AnimatorControllerManager;
class TimeLineModelManager;
class SceneModelEntityManager;
class EffectDate;
class ModelData;
class AudioData;
class DynamicUIData;
class TextureData;
class AnimatorControllerData;
class TimelineModelData;
class SceneModelData;

class EntityManager {
public:
    EntityManager();
    ~EntityManager();

    // The single GUID counter of all groups; the first GUID of the process is 1.
    static inline int EntityUID = 0;

    // One group per type, in this order: ParticleEffect, Model, Audio, DynamicUI, Texture,
    // AnimatorController, TimeLineModle, SceneModel.
    void Init();
    // Every group's Update, in Init order.
    void Update();
    // Every group's Clear in the same order, then no groups (entities and the counter stay).
    void Clear();

    IEntityGroup* GetEntityGroup(eEntityType type) const;
    EntityPtr GetEntity(eEntityType type, int eid) const;

    ParticleEntityManager* GetParticleEntityManager() const;
    ModelEntityManager* GetModelEntityManager() const;
    AudioEntityManager* GetAudioEntityManager() const;
    DynamicUIEntityManager* GetDynamicUIEntityManager() const;
    TextureEntityManager* GetTextureEntityManager() const;
    AnimatorControllerManager* GetAnimatorControllerManager() const;
    TimeLineModelManager* GetTimeLineModelEntityManager() const;
    SceneModelEntityManager* GetSceneModelEntityManager() const;

    int SpawnEffect(std::shared_ptr<EffectDate> effdata);
    void DestroyEffect(int GUID);
    void ShowHideEffectParticle(int GUID, bool flag);
    void DestroyPlayerSkillEffect(uint32_t playerID);
    void ShowHideAllStateParticle(bool flag);
    void DestroyAllStateParticle();
    void ChangePlayerSkillEffectPlaySpeed(uint32_t playerID, float speedValue);

    int SpawnModel(std::shared_ptr<ModelData> modelData);
    int SpawnModelPaticle(std::shared_ptr<ModelData> modelData);
    void ShowHideModel(int GUID, bool flag);
    void DestroyModel(int GUID);

    int SpawnAudio(std::shared_ptr<AudioData> audioData);
    bool IsHasAudioPlay(const std::string& audioName, bool isRelease);
    void DestroyAllAudio();
    void DestroyAudio(int guid);
    void DestroyUsageAudio(const std::string& usage);
    bool IsUsageAudioPlaying(const std::string& usage, const std::string& audioName);
    void ShowHideMusic(bool flag);
    void ShowHideSound(bool flag);
    void SetMusicVolume(float value);
    void SetSOundVolume(float value);

    int SpawnUI(std::shared_ptr<DynamicUIData> uiData);
    void DestroyDynamicUI(int GUID);
    int SpawnTexture(std::shared_ptr<TextureData> textureData);
    void DestroyTexture(int GUID);
    int SpawnAnimatorController(std::shared_ptr<AnimatorControllerData> modelData);
    void DestroyAnimatorController(int GUID);
    int SpawnTimeLineModel(std::shared_ptr<TimelineModelData> modelData);
    void DestroyTimeLineModel(int GUID);
    int SpawnSceneModel(std::shared_ptr<SceneModelData> modelData);
    void DestroySceneModel(int GUID);

    // The manager the game manager made (none before, and after it is dropped).
    static EntityManager* Current() {
        CORV_HOTFIX_HOOK(EntityManager*, "__EntityManager__Current_EntityManager__Delegate", nullptr);
        return s_current;
    }
    static void SetCurrent(EntityManager* manager) {
        CORV_HOTFIX_HOOK(void, "__EntityManager__SetCurrent_EntityManager_Void__Delegate", nullptr, manager);
        s_current = manager;
    }

private:
    template <class G>
    G* Group(eEntityType type) const {
        return dynamic_cast<G*>(GetEntityGroup(type));
    }
    int Spawn(eEntityType type, EntityData data);
    void DestroyIn(eEntityType type, int GUID);

    std::vector<std::pair<eEntityType, std::unique_ptr<EntityGroupBase>>> groups_;
    inline static EntityManager* s_current = nullptr;
};

// The particle group is reached by its class by the game manager at start-up.
#include "world/effects/particles/ParticleEntityManager.h"
