/*
 * Runs the 3D stage behind the fashion panel, which shows either the player's own character (the
 * major model) or a complete model from the model-show table. InitScene finds the stage's roots,
 * creates a holder for each kind and subscribes to three game events; from then on those events
 * drive what is shown, worn and turned. _curFashionModelType records which kind is on show, and
 * the switching methods use it to hide the major model or discard the full one. Cloth changes also
 * load an animator controller asynchronously, and curAnimatorController holds the guid of the one
 * in use, 0 for none.
 */
#include "features/fashion/scene/FashionSceneManager.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/AnimatorControllerManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/MonsterController.h"
#include "world/objects/RemotePlayerController.h"

CORV_TYPE(FashionSceneManager, UiSceneManagerBase);

namespace {
// Both root names are compared exactly with the root objects of the loaded scene.
constexpr const char* kTargetName = "MonsterPos";   // the models' root
constexpr const char* kCameraName = "Main Camera";  // the stage camera's root
constexpr const char* kMajorHolder = "RComtroller";
constexpr const char* kFullHolder = "MComtroller";
// The fashion types ChangeMajorModelPart can put on the major model.
constexpr int32_t kHair = 3, kCloth = 2, kWeapon = 1;

// Null when the table is not loaded as well as when the id has no row; callers treat both alike.
const T_base_modelshow* ModelShow(int32_t id) {
    const auto* table = LoadConfigManager::ModelShowContainer;
    return table ? table->GetModelShow(id) : nullptr;
}

// The stage in the screen dump: which model is on show and whether each holder carries its model.
const int kDumpHook = engine::DumpHooks::Register<FashionSceneManager>([](const FashionSceneManager& s,
                                                                          engine::DumpWriter& w) {
    using T = FashionSceneManager::eFashionModelType;
    // Hidden is tested before the model, so a deactivated holder reads "hidden" even when it
    // carries one.
    auto model = [](const BaseController* bc) {
        if (!bc) return std::string("none");
        if (!bc->gameObject()->activeSelf()) return std::string("hidden");
        return bc->CoreModel ? std::string("model") : std::string("empty");
    };
    const char* shown = s._curFashionModelType == T::FullModel    ? "full"
                        : s._curFashionModelType == T::MajorModel ? "major"
                                                                  : "none";
    // With the player's character up and no full model spawned, the line ends "ready show=major
    // major=model full=empty".
    w.Line("fashion stage " + (s._sceneName.empty() ? std::string("-") : s._sceneName) +
           (s._done ? " ready" : " waiting") + " show=" + shown + " major=" + model(s._rController.get()) +
           " full=" + model(s._mController.get()));
});
}  // namespace

// Runs at every opening of the stage. The root lookup, the holders and the major model are made on
// the first run alone; later runs subscribe again and drop the last cloth's animator controller.
void FashionSceneManager::InitScene(std::string landName) {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__InitScene_String_Void__Delegate", this, landName);
    UiSceneManagerBase::InitScene(landName);
    InitEvent();
    if (_first) {
        const engine::Scene scene = engine::SceneManager::GetSceneByName(landName);
        for (const engine::Ref<engine::GameObject>& root : scene.GetRootGameObjects()) {
            if (!root) continue;
            if (root->name() == kTargetName) {
                father = root;
                _rController = GenerateObj(root, kMajorHolder)->AddComponent<RemotePlayerController>();
                // The full model's holder starts empty; GenergateModel fills it on request.
                _mController = GenerateObj(father, kFullHolder)->AddComponent<MonsterController>();
            } else if (root->name() == kCameraName) {
                _camera = root->GetComponent<engine::Camera>();
            }
        }
        if (!father) engine::LogErrorF("fashion stage {}: no root {}; nothing will be shown", landName, kTargetName);
        // Waits until the loop has ended because the roots may come in any order: spawning turns
        // the model to the camera, which may be found after the models' root.
        GenergateMajorModel();
        _first = false;
        _done = true;
    }
    if (curAnimatorController != 0)
        if (EntityManager* entities = EntityManager::Current()) entities->DestroyAnimatorController(curAnimatorController);
    // Reset so that the next cloth load does not destroy the same guid again.
    curAnimatorController = 0;
}

// Stops reacting to the panel's events while the stage is closed. The holders and their models
// stay, and the next InitScene subscribes again.
void FashionSceneManager::Disable() {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__Disable_Void__Delegate", this);
    UiSceneManagerBase::Disable();
    ClearEvent();
}

void FashionSceneManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__OnDestroy_Void__Delegate", this);
    // The listeners point at this object: they must not outlive it.
    ClearEvent();
}

void FashionSceneManager::Update() { CORV_HOTFIX_HOOK(void, "__FashionSceneManager__Update_Void__Delegate", this); }

void FashionSceneManager::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__InitEvent_Void__Delegate", this);
    if (listening_) return;  // one listener of each per opening
    // The argument types of each callback are those of its handler, and ClearEvent must list the
    // same three pairs.
    GameEvents::AddGameEvent(eGameEventTypes::ChangeFullFashionShowModel,
                             GameCallBack<int32_t, bool>::Bind<&FashionSceneManager::ShowFullFashionModel>(this));
    GameEvents::AddGameEvent(eGameEventTypes::ChangeFashionEquip,
                             GameCallBack<int32_t, int32_t>::Bind<&FashionSceneManager::ChangeMajorModelPart>(this));
    GameEvents::AddGameEvent(eGameEventTypes::DragRotateFashionModel,
                             GameCallBack<engine::Vector2>::Bind<&FashionSceneManager::DragRotateModel>(this));
    listening_ = true;
}

// Removal builds each callback anew from the same method and object instead of keeping the
// registered one. The listening_ test makes a second call, such as OnDestroy after Disable, do
// nothing.
void FashionSceneManager::ClearEvent() {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__ClearEvent_Void__Delegate", this);
    if (!listening_) return;
    GameEvents::RemoveGameEvent(eGameEventTypes::ChangeFullFashionShowModel,
                                GameCallBack<int32_t, bool>::Bind<&FashionSceneManager::ShowFullFashionModel>(this));
    GameEvents::RemoveGameEvent(eGameEventTypes::ChangeFashionEquip,
                                GameCallBack<int32_t, int32_t>::Bind<&FashionSceneManager::ChangeMajorModelPart>(this));
    GameEvents::RemoveGameEvent(eGameEventTypes::DragRotateFashionModel,
                                GameCallBack<engine::Vector2>::Bind<&FashionSceneManager::DragRotateModel>(this));
    listening_ = false;
}

// Makes an empty object under the given root, or a parentless one when root is null.
engine::Ref<engine::GameObject> FashionSceneManager::GenerateObj(engine::Ref<engine::GameObject> root,
                                                                 const std::string& goName) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__FashionSceneManager__GenerateObj_GameObject_String_GameObject__Delegate",
                     nullptr, root, goName);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(goName);
    if (root) go->transform()->SetParent(root->transform(), true);
    // Scale and position are set after the parenting, since attaching can rewrite local values;
    // the holder then sits exactly on its parent's origin.
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    return go;
}

// Without a camera the model keeps the direction it has.
void FashionSceneManager::TurnToCamera(BaseController* controller) {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__TurnToCamera_BaseController_Void__Delegate", this, controller);
    if (controller && _camera) controller->LookAtTargePos(_camera->transform()->position());
}

// Spawns the player's character from the role record into its holder. That record has to exist by
// the first InitScene, which is where this is called.
void FashionSceneManager::GenergateMajorModel() {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__GenergateMajorModel_Void__Delegate", this);
    if (!_rController) return;
    if (!PlayerManager::characterInfo) {
        engine::LogError("fashion stage: no role record for the major model");
        return;
    }
    _rController->SpawnSpecial(*PlayerManager::characterInfo);
    TurnToCamera(_rController.get());
}

// Spawns a complete model into the full holder. When the id has no row the holder stays empty,
// although ShowFullFashionModel has already switched the stage to the full kind.
void FashionSceneManager::GenergateModel(int32_t modelId) {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__GenergateModel_Int32_Void__Delegate", this, modelId);
    if (!_mController) return;
    const T_base_modelshow* row = ModelShow(modelId);
    if (!row) {
        engine::LogWarningF("fashion stage: no model-show row {}; nothing shown", modelId);
        return;
    }
    // The model goes through the monster spawning path, with the model-show id as its style.
    MonsterInfo info;
    info.fighterId = "fashionstage_model";
    info.Style = modelId;
    // UISCALE is a percentage: 150 gives a scale of 1.5.
    info.ShowScale = float(row->UISCALE) / 100.0f;
    _mController->SpawnSpecial(info);
    TurnToCamera(_mController.get());
}

// Clears the way by the kind now on show: an earlier full model is thrown away with its holder,
// while the major model is merely hidden and keeps what it wears.
void FashionSceneManager::ShowFullFashionModel(int32_t modelID, bool hideBg) {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__ShowFullFashionModel_Int32_Boolean_Void__Delegate", this, modelID,
                     hideBg);
    if (_curFashionModelType == eFashionModelType::FullModel) RemoveFullFashionModel();
    if (_curFashionModelType == eFashionModelType::MajorModel) ShowHideMajorModel(false);
    _curFashionModelType = eFashionModelType::FullModel;
    GenergateModel(modelID);
}

// Puts one fashion piece on the major model, bringing that model into view first if it is not the
// kind on show. Hair and weapon need one call; a cloth also needs the animator controller that
// fits it, which arrives later through LoadedCloth.
void FashionSceneManager::ChangeMajorModelPart(int32_t type, int32_t style1) {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__ChangeMajorModelPart_Int32_Int32_Void__Delegate", this, type, style1);
    if (_curFashionModelType != eFashionModelType::MajorModel) ShowMajorModel();
    if (!_rController) return;
    switch (type) {
        case kHair: _rController->ChangeToufa(style1, true); break;
        case kCloth: {
            // The cloth itself changes at once, before the table is consulted, so a missing row
            // costs the animator controller but not the cloth.
            _rController->ChangeCloth(style1);
            const T_base_modelshow* row = ModelShow(style1);
            if (!row || row->MODEL_POSZ < 1) engine::LogErrorF("T_BASE_MODEL_SHOW IS NULL{}", style1);
            if (!row) return;
            EntityManager* entities = EntityManager::Current();
            if (!entities) {
                engine::LogError("fashion stage: no entity manager for the cloth's animator controller");
                return;
            }
            auto data = std::make_shared<AnimatorControllerData>();
            // The controller to load is chosen by the row's MODEL_POSZ, not by the cloth's style
            // id.
            data->ModelID = row->MODEL_POSZ;
            // The load can finish after the stage has gone, so the callback holds a Ref and tests
            // it instead of capturing this.
            engine::Ref<FashionSceneManager> self(this);
            data->LoadAssetSuccessCallBack = [self](int guid, engine::AssetPtr controller) {
                if (self) self->LoadedCloth(guid, std::move(controller));
            };
            entities->SpawnAnimatorController(data);
            break;
        }
        case kWeapon: _rController->ChangeWeapon(0, style1); break;
        // Types with no case still bring the major model into view but change nothing on it.
        default: break;
    }
}

// Receives the controller requested for a cloth, puts it on the major model and remembers its guid
// for later release.
void FashionSceneManager::LoadedCloth(int guid, engine::AssetPtr animatorController) {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__LoadedCloth_Int32_Object_Void__Delegate", this, guid,
                     animatorController);
    // A load that brings no asset leaves the present controller and its guid in place.
    if (!animatorController) return;
    // Releases the previous controller unless it is the one that just arrived: with 4 in use, guid
    // 9 destroys 4, while guid 4 destroys nothing, as that would take away the controller about to
    // be applied.
    if (curAnimatorController != 0 && curAnimatorController != guid)
        if (EntityManager* entities = EntityManager::Current()) entities->DestroyAnimatorController(curAnimatorController);
    if (_rController && _rController->AnimState) _rController->AnimState->ChangeAnimatorController(animatorController);
    curAnimatorController = guid;
}

// Turns both holders, whichever is on show. The major model therefore also turns while hidden and
// comes back at the new angle, whereas a new full model is turned to the camera when spawned.
void FashionSceneManager::DragRotateModel(engine::Vector2 delt) {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__DragRotateModel_Vector2_Void__Delegate", this, delt);
    // A drag of x = 30 gives a turn of -30 about the world's Y axis; the vertical part is dropped.
    const engine::Vector3 turn{0, -delt.x, 0};
    if (_rController) _rController->transform()->Rotate(turn, engine::Space::World);
    if (_mController) _mController->transform()->Rotate(turn, engine::Space::World);
}

// The full model is removed while the recorded kind still says it is on show; after that the kind
// changes and the major holder is activated.
void FashionSceneManager::ShowMajorModel() {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__ShowMajorModel_Void__Delegate", this);
    if (_curFashionModelType == eFashionModelType::FullModel) RemoveFullFashionModel();
    _curFashionModelType = eFashionModelType::MajorModel;
    ShowHideMajorModel(true);
}

void FashionSceneManager::ShowHideMajorModel(bool flag) {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__ShowHideMajorModel_Boolean_Void__Delegate", this, flag);
    // Skips the call when the holder is already in the wanted state.
    if (_rController && _rController->gameObject()->activeSelf() != flag) _rController->gameObject()->SetActive(flag);
}

// Gets rid of the full model by destroying its whole holder, then makes a fresh empty one under
// the same root, so _mController is ready for the next GenergateModel. References to the old
// controller must not be kept across this call.
void FashionSceneManager::RemoveFullFashionModel() {
    CORV_HOTFIX_HOOK(void, "__FashionSceneManager__RemoveFullFashionModel_Void__Delegate", this);
    if (!_mController) return;
    engine::Destroy(_mController->gameObject());
    _mController = GenerateObj(father, kFullHolder)->AddComponent<MonsterController>();
}
