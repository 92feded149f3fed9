/*
 * Declares the spawn record, the entity and the group that together deliver an animator controller
 * by model id. The caller fills the record with an id and a callback, the entity holds that record
 * until it is destroyed, and the manager's routine calls back with the controller. No object is
 * instantiated on this path, only the asset is passed on.
 */
#pragma once
// Animator controller assets loaded by model-show id for models that play another
// controller than their own (fashion show, card equipment page).
#include <functional>
#include <memory>
#include <string>

#include "engine/asset/Asset.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityManager.h"

class AnimatorControllerData : public EntityDataBase {
public:
    int ModelID = 0;
    // Called at most once, with the entity's GUID and a non-null controller; the routine clears it
    // before calling.
    std::function<void(int guid, engine::AssetPtr controller)> LoadAssetSuccessCallBack;
    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__AnimatorControllerData__Dispose_Void__Delegate", this);
        ModelID = 0;
        LoadAssetSuccessCallBack = nullptr;
    }
};

class AnimatorControllerEntity : public EntityBase {
public:
    explicit AnimatorControllerEntity(int uid) { SetGUID(uid); }
    void Init(EntityData usedata) override;
    // Does nothing of its own, as the entity has no visible object to show or hide.
    void ShowHideEntity(bool arg0) override {
        CORV_HOTFIX_HOOK(void, "__AnimatorControllerEntity__ShowHideEntity_Boolean_Void__Delegate", this, arg0);
    }
    void Destroy() override;
    const std::string& AnimatorControllerName() const {
        CORV_HOTFIX_HOOK(const std::string&, "__AnimatorControllerEntity__AnimatorControllerName_String__Delegate",
                         this);
        return animatorControllerName;
    }

    std::shared_ptr<AnimatorControllerData> AnimatorControllerdata;
    std::string animatorControllerName;  // never set, as in the game
};

class AnimatorControllerManager : public EntityGroupBase {
public:
    AnimatorControllerManager() : EntityGroupBase(eEntityType::AnimatorController) {}
    std::shared_ptr<AnimatorControllerEntity> CreateEntity(int GUID, std::shared_ptr<AnimatorControllerData> EffDate);

protected:
    int SpwanEntityInternal(int GUID, EntityData entityData) override;

private:
    static engine::Routine _spawnModel(AnimatorControllerManager* self, std::weak_ptr<int> life, int GUID,
                                       std::shared_ptr<AnimatorControllerEntity> entity);
    // Only its lifetime matters: routines hold it weakly, and it expires with the manager, which
    // tells them that self is gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
