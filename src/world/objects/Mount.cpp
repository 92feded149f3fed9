/*
 * Seats a rider on a mount model and takes it off again. Mount, the rider's part, creates the
 * mount object and lets its MountController load the model; the ready callback then leads to
 * MountInitReady, which seats the rider or gives the mount up. While seated, the rider's transform
 * hangs under the mount's seat, and the main player's camera target hangs under the mount. Hiding
 * and getting down therefore move the rider out first, before the mount object is switched off or
 * leaves.
 */
#include "world/objects/Mount.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_mount_change.h"
#include "config/tables/T_base_mount.h"

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/player/PlayController.h"

CORV_TYPE(MountController, BaseController);

namespace {

constexpr int kMainPlayerLayer = 8, kRemotePlayerLayer = 9, kModelEffectLayer = 16;

}  // namespace

// --- the mount object

BaseController* MountController::Rider() const {
    // The rider is the master that SpawnMount stores in the components, so there is none before
    // that.
    CORV_HOTFIX_HOOK(BaseController*, "__MountController__Rider_BaseController__Delegate", this);
    return components ? components->master : nullptr;
}

void MountController::InitBcInfo(BaseController* arg0 /*rider*/, int arg1 /*style*/) {
    CORV_HOTFIX_HOOK(void, "__MountController__InitBcInfo_BaseController_Int32_Void__Delegate", this, arg0, arg1);
    ObType = eObjectType::Mount;
    MainObject = gameObject();
    CacheTrans = transform();
}

void MountController::SpawnMount(BaseController* rider, int style) {
    CORV_HOTFIX_HOOK(void, "__MountController__SpawnMount_BaseController_Int32_Void__Delegate", this, rider, style);
    // This comes first because MainObject and CacheTrans, set in it, are what the placing, the
    // model's parent and the load callback work with.
    InitBcInfo(rider, style);
    InitComponents();
    // The master has to be known before the model is requested: OnLoadAssetSuccess stops early
    // when Rider() gives none, and the mount would then never become ready.
    if (components) components->master = rider;
    // Without a model it waits at the origin until it is ready.
    if (CacheTrans) CacheTrans->SetPosition(engine::Vector3(0, 0, 0));
    if (!characterGene) return;
    engine::Ref<BaseController> self(this);
    characterGene->CreateBaseModel(style, false, CacheTrans,
                                   [self](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
                                       // The model may arrive after this mount is gone, so the
                                       // callback goes through its reference and does nothing when
                                       // that no longer yields a mount.
                                       if (auto* m = dynamic_cast<MountController*>(self.get()))
                                           m->OnLoadAssetSuccess(ok, id, std::move(model), bind);
                                   });
}

void MountController::OnLoadAssetSuccess(bool success, int assetId, engine::Ref<engine::GameObject> model,
                                         const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__MountController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate", this,
                     success, assetId, model, bindPoint);
    if (!success) {
        engine::LogWarningF("mount of {}: its model did not load", Rider() ? Rider()->FighterID : std::string());
        return;
    }
    CoreModel = std::move(model);
    BaseController* rider = Rider();
    if (!MainObject || !CoreModel || !components || !rider) return;
    // Set before ModelReadyInit, because the check after that call reads a lowered flag as the
    // sign that the mount was removed meanwhile.
    IsInitial = true;
    ShowHideCoreModel(true);
    ModelReadyInit();
    // The ready callback may have removed this mount (an invalid rider).
    if (!IsInitial) return;
    SetLayer();
    ChangeMountShader();
    // The shield state may have begun before this model existed, so it is entered again now that
    // the mount is there.
    if (rider->IsShield()) rider->OnShiedStateEnter();
}

void MountController::SetLayer() {
    CORV_HOTFIX_HOOK(void, "__MountController__SetLayer_Void__Delegate", this);
    BaseController* rider = Rider();
    if (!components || !rider || !MainObject) return;
    // The main player's mount passes a separate layer for "ModelEffect"; any other rider's mount
    // gets a particle shadow and one layer throughout.
    if (rider->ObType == eObjectType::MajorCharacter) {
        MainObject->SetLayerRecursively(kMainPlayerLayer, "ModelEffect", kModelEffectLayer);
    } else {
        AddParticleShadow(1.0f);
        MainObject->SetLayerRecursively(kRemotePlayerLayer);
    }
}

void MountController::RemoveFromScene() {
    CORV_HOTFIX_HOOK(void, "__MountController__RemoveFromScene_Void__Delegate", this);
    BaseController::RemoveFromScene();
}

// --- the rider's part

Mount::Mount(BaseController* rider) : IMountPart(rider) { IsHideMount = true; }

BaseController* Mount::MountInstance() const {
    CORV_HOTFIX_HOOK(BaseController*, "__Mount__MountInstance_BaseController__Delegate", this);
    return mountInst.get();
}

void Mount::Clear() {
    CORV_HOTFIX_HOOK(void, "__Mount__Clear_Void__Delegate", this);
    if (mountInst) mountInst->OnLeave();
    mountInst.reset();
    addon_lefthand_child.reset();
    addon_lefthand.reset();
    addon_lefthand_back.reset();
    characterParent.reset();
    // With the flag down, the next mount that becomes ready records the rider's parent afresh.
    characterParentKept = false;
    TargetCamera.reset();
    IMountPart::Clear();
}

// A different style, or no mount at all, spawns a new one; the held style is only shown again if
// hidden, and does nothing if already visible. With style 5 held and hidden, asking for 5 shows
// it, while asking for 7 replaces it.
void Mount::GetOnMount(int style) {
    CORV_HOTFIX_HOOK(void, "__Mount__GetOnMount_Int32_Void__Delegate", this, style);
    BaseController* rider = controller;
    if (!rider) return;
    if (!mountInst || style != CurrentMountStyle) {
        // Stored before spawning, since a failed MountInitReady sets it back to 0 and that must
        // not be overwritten afterwards.
        CurrentMountStyle = style;
        _spawnMount(style, *rider);
    } else if (IsHideMount) {
        ShowMount();
    }
}

void Mount::_spawnMount(int style, BaseController& rider) {
    CORV_HOTFIX_HOOK(void, "__Mount___spawnMount_Int32_BaseController_Void__Delegate", this, style, &rider);
    PlayerManager* registry = PlayerManager::Instance();
    engine::Ref<engine::Transform> parent = registry ? registry->mountParent : engine::Ref<engine::Transform>();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("mount_" + rider.FighterID, parent);
    if (rider.CacheTrans) {
        go->transform()->SetPosition(rider.CacheTrans->position());
        // Only the heading is taken from the rider: one at angles (20, 90, 0) gives a mount at (0,
        // 90, 0), so the mount stays upright.
        go->transform()->SetLocalEulerAngles(engine::Vector3(0, rider.CacheTrans->eulerAngles().y, 0));
    }
    if (mountInst) mountInst->OnLeave();
    mountInst = go->AddComponent<MountController>();
    // The callback must be in place before SpawnMount, or a model that loads at once would find
    // nobody to seat its rider.
    mountInst->BcInitialReady = [this] { MountInitReady(); };
    mountInst->SpawnMount(&rider, style);
}

void Mount::PlaceAtRider(BaseController& rider) {
    CORV_HOTFIX_HOOK(void, "__Mount__PlaceAtRider_BaseController_Void__Delegate", this, &rider);
    if (!mountInst || !mountInst->CacheTrans) {
        engine::LogWarning("mountInst.cache is null");
        return;
    }
    if (!rider.CacheTrans) return;
    mountInst->CacheTrans->SetPosition(rider.CacheTrans->position());
    mountInst->CacheTrans->SetLocalEulerAngles(engine::Vector3(0, rider.CacheTrans->eulerAngles().y, 0));
}

// Runs when the model has loaded and again each time a hidden mount is shown. An unready rider
// costs the mount its existence; a rider who should not sit, a model without a seat or an
// unsuitable state only hides it; otherwise the rider ends up under the seat.
void Mount::MountInitReady() {
    CORV_HOTFIX_HOOK(void, "__Mount__MountInitReady_Void__Delegate", this);
    BaseController* rider = controller;
    const bool riderReady =
        rider && rider->AnimState && rider->IsValid() && rider->CacheTrans && rider->CoreModel && rider->components;
    if (!riderReady || !mountInst || !mountInst->cacheModelInfo) {
        if (mountInst) {
            // The member is emptied before OnLeave, with a local reference keeping hold of the
            // mount for that call, so whatever runs during it already sees no mount.
            engine::Ref<MountController> gone = mountInst;
            mountInst.reset();
            gone->OnLeave();
            CurrentMountStyle = 0;
        }
        return;
    }
    // Recorded once, because a rider changing from one mount to another may still hang under the
    // old seat, and that must not become its home. The separate flag is needed since an empty
    // parent is a valid answer: the rider stood at the scene's top.
    if (!characterParentKept) {
        characterParent = rider->CacheTrans->parent();
        characterParentKept = true;
    }
    IsHideMount = false;
    // The mount is moved to the rider before the rider is hung under it; afterwards the rider's
    // position would depend on the mount's own.
    PlaceAtRider(*rider);
    rider->MountState = eMountState::Mount;
    ChangeCameraParentWithMount(true);
    // A remote rider may have got off while the model was loading, so its current mountState is
    // checked before seating it.
    const bool onFoot = rider->ObType == eObjectType::RemoteCharacter && rider->BaseAttr() &&
                        rider->BaseAttr()->mountState == 0;
    if (rider->BodyShape == eBodyShape::MakeUp || onFoot) {
        rider->HideMount(false);
        return;
    }
    engine::Ref<engine::Transform> seat = mountInst->cacheModelInfo->mountBindTrans;
    if (!seat) {
        // A model without its seat would put the rider at the origin: it stays on foot.
        engine::LogWarningF("mount {} of {}: its model has no bind point", CurrentMountStyle, rider->FighterID);
        rider->HideMount(false);
        return;
    }
    // With reset on, the rider gives up its own pose and takes the seat's position and rotation.
    TransferPosition(rider->CacheTrans, seat, 0, true);
    rider->CacheTrans->SetLocalPosition(engine::Vector3(0, 0, 0));
    // The model's own offset below the rider is cleared too, or the body would show beside the
    // seat.
    if (rider->CoreModel) rider->CoreModel->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    rider->AnimState->PlayActionById(rider->MountActionID);
    rider->UpDownNameTrans(true);
    // Only a running or idle rider stays seated, entering that state anew; with any other state,
    // or no state graph, the mount is hidden again.
    if (!rider->sg) {
        rider->HideMount(false);
    } else if (rider->ObState == ObjectState::Run) {
        rider->sg->GoToState("run", EmptyCommonStateParams::Allocate());
    } else if (rider->ObState == ObjectState::Idle) {
        rider->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    } else {
        rider->HideMount(false);
    }
    // The mount's animation restarts a frame later, in step with the rider.
    if (!mountInst || !mountInst->CoreModel) return;
    engine::Ref<engine::Animator> animator = mountInst->CoreModel->GetComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    animator->SetEnabled(false);
    // The mount may be dropped or replaced within that frame, so the callback holds the instance
    // it was made for instead of reading mountInst later, and checks both references before use.
    engine::Ref<MountController> inst = mountInst;
    TimerManager::Main().doFrameOnce(1, common::Action([inst, animator] {
        if (animator) animator->SetEnabled(true);
        if (inst && inst->ObState == ObjectState::Run && inst->AnimState) inst->AnimState->PlayMoveAnim();
    }));
}

// Does nothing unless the rider is the main player, as other riders have no camera target to move.
void Mount::ChangeCameraParentWithMount(bool mount) {
    CORV_HOTFIX_HOOK(void, "__Mount__ChangeCameraParentWithMount_Boolean_Void__Delegate", this, mount);
    BaseController* rider = controller;
    if (!rider || rider->ObType != eObjectType::MajorCharacter) return;
    PlayController* player = PlayController::Instance();
    if (!player || !player->CacheCameraTager) return;
    if (mount) {
        if (!mountInst || !mountInst->CacheTrans) return;
        player->CacheCameraTager->SetParent(mountInst->CacheTrans, false);
        // The target's height above the mount is half of offyUp plus 0.8: an offyUp of 1.2 gives
        // 0.6 + 0.8 = 1.4.
        player->CacheCameraTager->SetLocalPosition(engine::Vector3(0, player->offyUp * 0.5f + 0.8f, 0));
    } else if (player->CacheTrans) {
        player->CacheCameraTager->SetParent(player->CacheTrans, false);
        player->CacheCameraTager->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
}

// Does nothing until a mount has recorded the rider's parent. An empty characterParent stands for
// the scene's top, which is why the flag and not the parent decides.
void Mount::PutRiderBack() {
    CORV_HOTFIX_HOOK(void, "__Mount__PutRiderBack_Void__Delegate", this);
    BaseController* rider = controller;
    if (!rider || !rider->CacheTrans || !characterParentKept) return;
    if (characterParent) {
        // Without reset the rider keeps its world pose, so it gets off where the mount carried it
        // rather than jumping to the parent's origin.
        TransferPosition(rider->CacheTrans, characterParent, 0, false);
    } else if (rider->CacheTrans->parent()) {
        // Back to the scene's top, where it stood: else it would hide and go with the mount.
        rider->CacheTrans->SetParent({}, true);
        rider->CacheTrans->SetLocalScale(engine::Vector3(1, 1, 1));
    }
}

void Mount::TransferPosition(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end, float y,
                             bool reset) {
    CORV_HOTFIX_HOOK(void, "__Mount__TransferPosition_Object_Object_Single_Boolean_Void__Delegate", nullptr, start, end,
                     y, reset);
    if (!start || !end) return;
    // The second argument is the opposite of reset: a seated rider takes a fresh local pose, one
    // getting off keeps its place in the world. The y offset counts only with reset.
    start->SetParent(end, !reset);
    if (reset) {
        start->SetLocalPosition(engine::Vector3(0, y, 0));
        start->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    }
    // Needed in both modes: keeping the world pose while leaving a seat scaled by 2 for an
    // unscaled parent would leave the rider with a local scale of 2.
    start->SetLocalScale(engine::Vector3(1, 1, 1));
}

void Mount::ShowMount() {
    CORV_HOTFIX_HOOK(void, "__Mount__ShowMount_Void__Delegate", this);
    BaseController* rider = controller;
    if (!rider || !mountInst || CurrentMountStyle == 0 || !IsHideMount) return;
    // Placed while still inactive, so the mount does not appear for a moment where it was last
    // hidden.
    PlaceAtRider(*rider);
    if (mountInst->MainObject) mountInst->MainObject->SetActive(true);
    MountInitReady();
}

// Keeps mountInst and CurrentMountStyle, so GetOnMount with the same style can show this mount
// again without loading its model; GetDownMount gives up both.
void Mount::HideMount() {
    CORV_HOTFIX_HOOK(void, "__Mount__HideMount_Void__Delegate", this);
    if (!mountInst) return;
    IsHideMount = true;
    // The rider must leave the seat before the object is switched off, as it would be switched off
    // with it.
    PutRiderBack();
    mountInst->ResetAnimator();
    if (mountInst->MainObject) mountInst->MainObject->SetActive(false);
    ChangeCameraParentWithMount(false);
}

void Mount::GetDownMount() {
    CORV_HOTFIX_HOOK(void, "__Mount__GetDownMount_Void__Delegate", this);
    if (!mountInst) return;
    PutRiderBack();
    // The camera target hangs under the mount as well, so it returns to the player before OnLeave.
    ChangeCameraParentWithMount(false);
    engine::Ref<MountController> gone = mountInst;
    mountInst.reset();
    gone->OnLeave();
    CurrentMountStyle = 0;
}

float Mount::GetCameraValue(float& camera) {
    CORV_HOTFIX_HOOK(float, "__Mount__GetCameraValue_Single_Single__Delegate", nullptr, camera);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t mountId = role ? role->UseMountId : 0;
    // The mount in use is turned into its base id when that function is set, and is otherwise
    // looked up as it is. Without role data the id is 0.
    return GetCameraValue(GetSendPutMountBaseID ? GetSendPutMountBaseID(mountId) : mountId, camera);
}

// Returns the height and writes the distance to camera, each from whole-number columns: MOUNT_UP
// 80 returns 0.8 and MOUNT_CAM 25 writes 2.5. A missing table or row gives 0 for both, as camera
// is cleared first.
float Mount::GetCameraValue(int32_t baseMountId, float& camera) {
    CORV_HOTFIX_HOOK(float, "__Mount__GetCameraValue_Int32_Single_Single__Delegate", nullptr, baseMountId, camera);
    camera = 0;
    constexpr int32_t kFirstTransformation = 1000;
    // The id alone picks the table: 999 is looked up among the mounts, 1000 among the mount
    // changes.
    if (baseMountId < kFirstTransformation) {
        const auto* mounts = LoadConfigManager::MountContainer;
        const T_base_mount* row = mounts ? mounts->dict.Get(std::to_string(baseMountId)) : nullptr;
        if (!row) return 0;
        camera = float(row->MOUNT_CAM) * 0.1f;
        return float(row->MOUNT_UP) / 100.0f;
    }
    const auto* changes = LoadConfigManager::MountTransforContainer;
    const T_base_mount_change* row = changes ? changes->dict.Get(std::to_string(baseMountId)) : nullptr;
    if (!row) return 0;
    camera = float(row->MOUNT_CAM) * 0.1f;
    return float(row->MOUNT_UP) / 100.0f;
}
