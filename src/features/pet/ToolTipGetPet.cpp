/*
 * Puts a new model on show in its own scene and cleans up afterwards. Show activates the object,
 * stores the style and opens the scene through the base class; InitScene then finds the holder and
 * the camera among the scene's roots, places the model, spawns the effect and hides the main UI.
 * The countdown object made by Show is also what the close button acts on. OnDisable is the common
 * end: it destroys the effect, drops the references and runs the completion action stored by Show.
 */
#include "features/pet/ToolTipGetPet.h"

#include <memory>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "features/mainui/ToolTimeTips.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"

// Only these two fields are registered; the other members this class declares are filled at run
// time.
CORV_TYPE(ToolTipGetPet, UiSceneManagerBase, engine::Field("closeBtn", &ToolTipGetPet::closeBtn),
          engine::Field("toolTimeGo", &ToolTipGetPet::toolTimeGo),
          engine::Method("OnClickClose", &ToolTipGetPet::OnClickClose));

namespace {
constexpr uint16_t kHideUIRootAlpha = 39078;
constexpr int kCountdownSeconds = 4;
constexpr int kEffectLayer = 16;
constexpr const char* kEffectName = "chongwuhuode_eff";
constexpr const char* kMonsterPos = "MonsterPos";
constexpr const char* kCamera = "Main Camera";
}  // namespace

void ToolTipGetPet::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__Awake_Void__Delegate", this);
    if (!closeBtn) return;
    engine::Ref<ToolTipGetPet> self(this);
    closeBtn->onClick.push_back(EventDelegate(
        [self] {
            if (self) self->OnClickClose();
        },
        this));
}

// effectId_ is 0 while no effect was spawned, so the destroy call is skipped for a display whose
// scene never got that far.
void ToolTipGetPet::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__OnDisable_Void__Delegate", this);
    Disable();
    if (effectId_ != 0 && GameServices::Entity) GameServices::Entity->DestroyEffect(effectId_);
    effectId_ = 0;
    chongwuhuode = {};
    _target = {};
    // Moved out first: the action may show the display again.
    if (std::function<void()> done = std::move(_DoAfterEffect)) {
        // A moved-from std::function has an unspecified value, so it is emptied explicitly;
        // otherwise a second disable could run the action again.
        _DoAfterEffect = nullptr;
        done();
    }
}

// With isShow false only the object and the main UI are handled: model, sceneName and done are
// ignored.
void ToolTipGetPet::Show(int model, bool isShow, const std::string& sceneName, std::function<void()> done) {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__Show_Int32_Boolean_String_Action_Void__Delegate", this, model, isShow,
                     sceneName, done);
    gameObject()->SetActive(isShow);
    if (!isShow) {
        HideRootPanel(true);
        return;
    }
    if (closeBtn) closeBtn->gameObject()->SetActive(true);
    // Stored before OpenScene because SetModel reads it during InitScene.
    _modelID = model;
    OpenScene(sceneName, true, nullptr);
    GameServices* manager = GameServices::Instance();
    engine::Ref<engine::Transform> parent = manager ? manager->transform() : engine::Ref<engine::Transform>();
    engine::Ref<engine::GameObject> countdown = UIUtility::InstantiateShown(toolTimeGo, parent);
    TimeTips = countdown ? countdown->GetComponent<ToolTimeTips>() : engine::Ref<ToolTimeTips>();
    if (TimeTips)
        TimeTips->SetTime(kCountdownSeconds);
    else
        engine::LogError("obtained-model display: no countdown template, it stays until closed");
    _DoAfterEffect = std::move(done);
}

void ToolTipGetPet::InitScene(std::string sceneName) {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__InitScene_String_Void__Delegate", this, sceneName);
    UiSceneManagerBase::InitScene(sceneName);
    // The roots are searched, and the model and effect created, only while _first is set; a later
    // call just hides the main UI again.
    if (_first) {
        const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
        for (const engine::Ref<engine::GameObject>& root : scene.GetRootGameObjects()) {
            if (!root) continue;
            if (root->name() == kMonsterPos && AddModelHolder)
                _target = AddModelHolder(root);
            else if (root->name() == kCamera)
                _camera = root->GetComponent<engine::Camera>();
        }
        if (!_target) engine::LogErrorF("obtained-model display: scene {} has no {}", sceneName, kMonsterPos);
        // Runs after the whole loop, not inside it: the camera may come after the holder among the
        // roots, and SetModel needs both. DownLoadEffect needs the holder too, as the effect's
        // parent.
        SetModel();
        DownLoadEffect();
    }
    _first = false;
    _done = true;
    HideRootPanel(false);
}

void ToolTipGetPet::SetModel() {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__SetModel_Void__Delegate", this);
    if (_modelID < 1 || !_target || !ShowModel) return;
    // The model faces the scene camera; without one the look-at point falls back to the holder's
    // own position.
    const engine::Vector3 eye = _camera ? _camera->transform()->position() : _target->transform()->position();
    ShowModel(_target, _modelID, eye);
}

void ToolTipGetPet::DownLoadEffect() {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__DownLoadEffect_Void__Delegate", this);
    EntityManager* entities = GameServices::Entity;
    if (!entities || !_target) return;
    auto data = std::make_shared<EffectDate>();
    data->EffectName = kEffectName;
    data->Parent = _target->transform();
    data->EffectType = eParticleEffectType::Other;
    data->EffectShowPosType = eEntityModelShowType::UseParent;
    data->IsWorld = false;
    engine::Ref<ToolTipGetPet> self(this);
    // The display or the loaded object may be gone when the load reports back, so both are tested
    // before use.
    data->LoadSuccessCallBack = [self](int, engine::Ref<engine::GameObject> go) {
        if (!go || !self) return;
        go->transform()->SetLocalScale(engine::Vector3::one());
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        go->SetActive(true);
        self->chongwuhuode = go;
        go->SetLayerRecursively(kEffectLayer);
    };
    effectId_ = entities->SpawnEffect(data);
}

void ToolTipGetPet::HideRootPanel(bool show) {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__HideRootPanel_Boolean_Void__Delegate", this, show);
    PostUi(kHideUIRootAlpha, show);
}

// Nothing here deactivates the display directly; the click sets the countdown to 0.
void ToolTipGetPet::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__OnClickClose_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance();
        tips && tips->FashionDue && tips->FashionDue->gameObject()->activeInHierarchy())
        tips->FashionDue->gameObject()->SetActive(false);
    if (TimeTips) TimeTips->SetTime(0);
}
