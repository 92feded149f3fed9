#pragma once
// The group of models: character bodies and parts, items, scene props and model-bound
// particles, each from a model-show row. A free cached instance is used at once (the callback
// then runs inside the spawn call), otherwise the row's bundle is loaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Recycled.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class eModelType : int32_t { Scene = 0, Item = 1, Char = 2 };
enum class eModelParticleType : int32_t { Model = 0, Particle = 1 };
enum class eModelPositionType : int32_t {
    BaseModel = 0,
    Cloth = 1,
    LeftWeapon = 2,
    RightWeapon = 3,
    Wing = 4,
    Hair = 5,
    Tail = 6,
    Gown = 7,
    Other = 8,
    LeftGlove = 9,
    RightGlove = 10,
    Cloak = 11,
    WarSoul = 12,
};

class ModelData : public EntityDataBase {
public:
    using LoadCallback = std::function<void(bool loadsuccess, int guid, engine::Ref<engine::GameObject> model,
                                            const std::string& bindPoint)>;
    int ModelID = 0;
    std::string BindPoint;
    bool IsQorxModel = false;  // UI-view model: UIRESNAME when the row has one
    eEntityModelShowType EntityShowType = eEntityModelShowType::None;
    engine::Ref<engine::Transform> Parent;
    engine::Vector3 LocalScale{1, 1, 1};
    engine::Vector3 LocalPosition;
    engine::Vector3 LocalAngle;
    LoadCallback LoadAssetSuccessCallBack;
    eModelType ModelType = eModelType::Scene;
    eModelPositionType ModelPositionType = eModelPositionType::BaseModel;
    eModelParticleType ModelParticleType = eModelParticleType::Model;

    void Dispose() override;
};

class ModelEntity : public EntityBase {
public:
    explicit ModelEntity(int uid) { SetGUID(uid); }
    void Init(EntityData usedata) override;
    void Show() override;
    void ShowHideEntity(bool flag) override;
    // The instance goes back to the object cache.
    void Destroy() override;
    // The name is copied into the entity's own text (its room kept when the entity is reused);
    // the object takes the entity's visibility.
    void BindModel(engine::Ref<engine::GameObject> go, std::string_view cacheName);
    // A destroyed entity made ready to serve a new spawn as a new one would.
    void Reuse(int uid);
    engine::Ref<engine::GameObject> GetCacheModel() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__ModelEntity__GetCacheModel_GameObject__Delegate", this);
        return instance_;
    }
    engine::Ref<engine::GameObject> GetModel() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__ModelEntity__GetModel_GameObject__Delegate", this);
        return instance_;
    }

    std::shared_ptr<ModelData> modelData;
    int ModelID = 0;
    bool IsModelShow = true;

private:
    engine::Ref<engine::GameObject> instance_;
    std::string cacheName_;
};

class ModelEntityManager : public EntityGroupBase {
public:
    ModelEntityManager() : EntityGroupBase(eEntityType::Model) {}
    static eModelPositionType GetModePositionTypeByBindPoint(std::string_view bindPoint);
    // The model entity of the GUID, none when it names no model.
    std::shared_ptr<ModelEntity> GetModelEntity(int GUID) const;

    // A new entity of the GUID initialised with the record.
    std::shared_ptr<ModelEntity> CreateEntity(int GUID, std::shared_ptr<ModelData> EffDate);
    // A loaded model placed by its model type (the three place alike).
    void OnSceneModelLoadOver(int GUID, engine::Ref<engine::GameObject> go, const std::shared_ptr<ModelEntity>& entity);
    void OnItemModelLoadOver(int GUID, engine::Ref<engine::GameObject> go, const std::shared_ptr<ModelEntity>& entity);
    void OnCharModelLoadOver(int GUID, engine::Ref<engine::GameObject> go, const std::shared_ptr<ModelEntity>& entity);

    // Destroys it; an entity nobody else holds any more waits for the next spawn.
    void DestroyAndRemoveEntity(int GUID) override;

    // The first time a look is built, room for kReservedModelsPerLook more of it is taken at
    // once, so that more players of that look coming into view later are built without going to
    // the heap: about as many as the screen shows of one look, with the idle ones the cache keeps.
    static constexpr int kReservedModelsPerLook = 15;

    // Makes a character look ready before its first model is needed (a player hidden beyond the
    // display limit is shown once it comes near): its bundle is read and parsed and one model
    // built into the object cache, with the room for more of it, so that showing it later reads
    // nothing and takes no new room. Nothing when the look is ready or being made ready, or has
    // no row.
    void PrepareLook(int modelId);

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override;

private:
    static engine::Routine LoadModel(ModelEntityManager* self, std::weak_ptr<int> life, int GUID,
                                     std::shared_ptr<ModelEntity> entity, std::string folder, std::string resName);
    void Arrived(int GUID, const std::shared_ptr<ModelEntity>& entity, engine::Ref<engine::GameObject> go,
                 std::string_view cacheName);
    void Failed(int GUID, const std::shared_ptr<ModelEntity>& entity);
    // The owner's callback told of a failure (once); the entity is left as it is.
    static void ReportFailure(int GUID, ModelData& record);
    // Room for more models of a look, once per look: what building one took (built) and what
    // setting it up took (setUp; for a look made ready ahead, none: the most any set-up took).
    void ReserveLook(std::string_view cacheName, const engine::recycled::Room& built,
                     const engine::recycled::Room* setUp);
    static engine::Routine PrepareLookSteps(ModelEntityManager* self, std::weak_ptr<int> life, std::string resName);
    struct LookHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_set<std::string, LookHash, std::equal_to<>> reservedLooks_;
    std::unordered_set<std::string, LookHash, std::equal_to<>> preparingLooks_;
    // Per size class the most blocks one model's set-up took so far, and the build room of
    // looks made ready before any set-up was seen.
    engine::recycled::Room setUpRoom_;
    bool setUpSeen_ = false;
    std::vector<engine::recycled::Room> builtWithoutSetUp_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    // Destroyed entities for reuse (their cache names keep their room), and the text a spawn
    // builds its cache name in.
    std::vector<std::shared_ptr<ModelEntity>> free_;
    std::string cacheNameText_;
};
