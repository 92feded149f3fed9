#pragma once
// Riding: the rider's mount part makes the mount, a world object of its own whose model carries
// the bind point the rider is attached to; it hides, shows and removes it and moves the main
// player's camera target onto it while riding.
#include <cstdint>
#include <functional>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"

namespace engine {
class Transform;
}

class MountController : public BaseController {
public:
    void SpawnMount(BaseController* rider, int style);
    void InitBcInfo(BaseController* rider, int style);
    void OnLoadAssetSuccess(bool success, int assetId, engine::Ref<engine::GameObject> model,
                            const std::string& bindPoint);
    void SetLayer();
    // Left to the script layer.
    void ChangeMountShader() { CORV_HOTFIX_HOOK(void, "__MountController__ChangeMountShader_Void__Delegate", this); }
    void OnLeave() {
        CORV_HOTFIX_HOOK(void, "__MountController__OnLeave_Void__Delegate", this);
        RemoveFromScene();
    }
    void RemoveFromScene() override;

    BaseController* Rider() const;
};

class Mount : public IMountPart {
public:
    explicit Mount(BaseController* rider);

    void Clear() override;
    bool HasMount() const {
        CORV_HOTFIX_HOOK(bool, "__Mount__HasMount_Boolean__Delegate", this);
        return bool(mountInst);
    }
    bool NeedGetDownMount(int style) const {
        CORV_HOTFIX_HOOK(bool, "__Mount__NeedGetDownMount_Int32_Boolean__Delegate", this, style);
        return !(mountInst && style == CurrentMountStyle);
    }
    bool IsHidingMount() const {
        CORV_HOTFIX_HOOK(bool, "__Mount__IsHidingMount_Boolean__Delegate", this);
        return mountInst && CurrentMountStyle != 0 && IsHideMount;
    }

    BaseController* MountInstance() const override;
    int MountStyle() const override {
        CORV_HOTFIX_HOOK(int, "__Mount__MountStyle_Int32__Delegate", this);
        return CurrentMountStyle;
    }
    void GetOnMount(int style) override;
    void ShowMount() override;
    void HideMount() override;
    void GetDownMount() override;
    void MountInitReady();
    void ChangeCameraParentWithMount(bool mount);
    // The riding camera values of a base mount id (below 1000 a mount, else a mount
    // transformation): its MOUNT_UP / 100, and MOUNT_CAM x 0.1 in camera; 0 and 0 without a row.
    static float GetCameraValue(int32_t baseMountId, float& camera);
    // The same for the role's ridden mount, or for its transformation in use.
    static float GetCameraValue(float& camera);
    // The transformation id in use on an owned mount, else the mount id itself; the mount home
    // sets it.
    static inline std::function<int32_t(int32_t mountId)> GetSendPutMountBaseID;
    static void TransferPosition(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end, float y,
                                 bool reset);

    engine::Ref<MountController> mountInst;
    int CurrentMountStyle = 0;
    bool IsHideMount = true;
    engine::Ref<engine::Transform> addon_lefthand_child, addon_lefthand, addon_lefthand_back;
    engine::Ref<engine::Transform> characterParent;
    // Whether the rider's parent was taken when it sat on the mount: a rider at the scene's top
    // has none, and goes back there.
    bool characterParentKept = false;
    void PutRiderBack();
    engine::Ref<engine::Transform> TargetCamera;
    float MountStateUpValue = 0;

private:
    void _spawnMount(int style, BaseController& rider);
    void PlaceAtRider(BaseController& rider);
};
