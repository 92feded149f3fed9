#pragma once
// Groups whose records are kept and whose loading comes with their own features: dynamic UI
// assets, textures, timeline models and scene models.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIObject.h"
#include "world/entity/EntityGroupOf.h"

namespace AssetBundles {
class LoadedAssetOjbect;
}
namespace engine {
class GameObject;
class Transform;
class Texture2D;
class TrackTimelineAsset;
}  // namespace engine

// The spawn record of one dynamic UI copy (the loads of the UI's dynamic resources).
class DynamicUIData : public EntityDataBase {
public:
    std::string DynamicUIName;
    std::string DynamicAssetName;  // the asset inside a panel bundle
    eDynamicUIType DynamicUIType = eDynamicUIType::None;
    DynamicUILoadCallBack LoadAssetSuccessCallBack;
    DynamicUIFailCallBack LoadAssetFailCallBack;
    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__DynamicUIData__Dispose_Void__Delegate", this);
        LoadAssetSuccessCallBack = nullptr;
        LoadAssetFailCallBack = nullptr;
    }
};
// One loaded copy of a UI resource, shared by all its users; showing does not apply.
class DynamicUIEntity : public EntityBase, public IDynamicUIEntity {
public:
    explicit DynamicUIEntity(int uid) { SetGUID(uid); }
    void Init(EntityData usedata) override;
    void ShowHideEntity(bool arg0) override {
        CORV_HOTFIX_HOOK(void, "__DynamicUIEntity__ShowHideEntity_Boolean_Void__Delegate", this, arg0);
    }
    // Lets the loaded copy go (a panel instance is destroyed with it).
    void Destroy() override;
    void BindDynamicUI(AssetBundles::LoadedAssetOjbect* asset);
    bool IsDownLoading() const override {
        CORV_HOTFIX_HOOK(bool, "__DynamicUIEntity__IsDownLoading_Boolean__Delegate", this);
        return isDownding;
    }
    DynamicUIObject GetLoadedAssset() const override;
    void AddLoadSuccessStep(DynamicUILoadCallBack step) override;

    std::shared_ptr<DynamicUIData> dynamicUIData;
    AssetBundles::LoadedAssetOjbect* CacheAsset = nullptr;
    bool isDownding = false;
};
class DynamicUIEntityManager : public EntityGroupBase {
public:
    DynamicUIEntityManager() : EntityGroupBase(eEntityType::DynamicUI) {}

    // Sets the dynamic UI loads' links to the current entity manager's group (start-up).
    static void LinkDynamicUILoads();

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override;

private:
    static engine::Routine LoadDynamicUI(DynamicUIEntityManager* self, std::weak_ptr<int> life, int GUID,
                                         std::shared_ptr<DynamicUIEntity> entity);
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class TextureData : public EntityDataBase {
public:
    std::string TextureName;
    std::function<void(int guid, std::shared_ptr<engine::Texture2D> texture, const std::string& textureName)>
        LoadAssetSuccessCallBack;
    std::function<void(int guid, const std::string& textureName)> LoadAssetFailCallBack;
    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__TextureData__Dispose_Void__Delegate", this);
        LoadAssetSuccessCallBack = nullptr;
        LoadAssetFailCallBack = nullptr;
    }
};
// A texture loaded by name for a caller (a skin shader effect); showing does not apply.
class TextureEntity : public EntityBase {
public:
    explicit TextureEntity(int uid) { SetGUID(uid); }
    void Init(EntityData usedata) override;
    void ShowHideEntity(bool arg0) override {
        CORV_HOTFIX_HOOK(void, "__TextureEntity__ShowHideEntity_Boolean_Void__Delegate", this, arg0);
    }
    void Destroy() override;
    bool IsDownLoading() const {
        CORV_HOTFIX_HOOK(bool, "__TextureEntity__get_IsDownLoading_Boolean__Delegate", this);
        return isDownding;
    }
    // The loaded texture, none before the load has finished.
    std::shared_ptr<engine::Texture2D> GetLoadedAssset() const {
        CORV_HOTFIX_HOOK(std::shared_ptr<engine::Texture2D>, "__TextureEntity__GetLoadedAssset_Texture2D__Delegate",
                         this);
        return CacheAsset;
    }

    std::shared_ptr<TextureData> textureData;
    std::shared_ptr<engine::Texture2D> CacheAsset;
    // The bundle manager's record of the texture: let go at destroy, so that the next check gives
    // the texture's bundle back.
    AssetBundles::LoadedAssetOjbect* cacheRecord = nullptr;
    bool isDownding = false;
};
class TextureEntityManager : public EntityGroupBase {
public:
    TextureEntityManager() : EntityGroupBase(eEntityType::Texture) {}

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override;

private:
    static engine::Routine LoadTexture(TextureEntityManager* self, std::weak_ptr<int> life, int GUID,
                                       std::shared_ptr<TextureEntity> entity);
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// A cutscene: its object (from the model-show row's RESNAME template) and its timeline asset
// (from the row's UIRESNAME cutscene bundle), loaded as one entity.
class TimelineModelData : public EntityDataBase {
public:
    int ModelID = 0;
    engine::Ref<engine::Transform> Parent;
    std::function<void(engine::Ref<engine::GameObject>, std::shared_ptr<engine::TrackTimelineAsset>)>
        LoadTimeLineCallBack;
    engine::Ref<engine::GameObject> timeGameObject;
    std::shared_ptr<engine::TrackTimelineAsset> playableAsset;
    // Drops the callback and the asset and destroys the made object.
    void Dispose() override;
};
class TimelineModelEntity : public EntityBase {
public:
    explicit TimelineModelEntity(int uid) { SetGUID(uid); }
    void Init(EntityData usedata) override;
    void ShowHideEntity(bool arg0) override {
        CORV_HOTFIX_HOOK(void, "__TimelineModelEntity__ShowHideEntity_Boolean_Void__Delegate", this, arg0);
    }
    void Destroy() override;
    int ModelID() const {
        CORV_HOTFIX_HOOK(int, "__TimelineModelEntity__ModelID_Int32__Delegate", this);
        return timelineModelData ? timelineModelData->ModelID : 0;
    }
    std::shared_ptr<TimelineModelData> timelineModelData;
};
class TimeLineModelManager : public EntityGroupBase {
public:
    TimeLineModelManager() : EntityGroupBase(eEntityType::TimeLineModle) {}
    std::shared_ptr<TimelineModelEntity> CreateEntity(int guid, std::shared_ptr<TimelineModelData> data);

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override;

private:
    static engine::Routine SpawnModel(TimeLineModelManager* self, std::weak_ptr<int> life, int GUID,
                                      std::shared_ptr<TimelineModelEntity> entity);
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class SceneModelData : public EntityDataBase {
public:
    std::string ModelName;
    // Placement values the record carries; the load does not apply them.
    engine::Vector3 LocalScale{1, 1, 1}, LocalPosition, LocalAngle;
    std::function<void(int guid, engine::Ref<engine::GameObject> go)> LoadAssetSuccessCallBack;
    // A load that failed or whose GUID was destroyed meanwhile.
    std::function<void()> LoadAsseFailCallBack;
    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__SceneModelData__Dispose_Void__Delegate", this);
        LoadAssetSuccessCallBack = nullptr;
        LoadAsseFailCallBack = nullptr;
    }
};
// One scene model while it loads. The load hands its object to the record's callback and keeps
// none here, so CacheAsset stays empty unless a fix stores one.
class SceneModelEntity : public EntityBase {
public:
    explicit SceneModelEntity(int uid);
    void Init(EntityData usedata) override;
    // The object CacheAsset holds, none without one.
    engine::Ref<engine::GameObject> GetModel() const;
    void ShowHideEntity(bool flag) override;
    void Destroy() override;
    std::shared_ptr<SceneModelData> ModelData;
    engine::Ref<engine::GameObject> CacheAsset;
};
// A scene model (a festival skin) lives as an entity only while it loads: once the load has
// ended the entity is removed and the loaded object belongs to the callback's receiver.
class SceneModelEntityManager : public EntityGroupOf<SceneModelData> {
public:
    SceneModelEntityManager() : EntityGroupOf(eEntityType::SceneModel) {}
    std::shared_ptr<SceneModelEntity> CreateEntity(int GUID, std::shared_ptr<SceneModelData> sceneModelData);

protected:
    int SpwanEntityInternal(int GUID, EntityData data) override;

private:
    static engine::Routine SpawnSceneModel(SceneModelEntityManager* self, std::weak_ptr<int> life, int GUID,
                                           std::shared_ptr<SceneModelEntity> entity);
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
