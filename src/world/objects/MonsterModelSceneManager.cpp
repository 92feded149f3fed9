/*
 * Wires a display scene to one monster stand and its camera, and dresses the stand from a
 * model-show row. InitScene looks the two objects up, GenergateModel spawns the model or parks its
 * id in _modeld while there is no controller, and Update hands a parked id back once _done is set.
 */
#include "world/objects/MonsterModelSceneManager.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "hotfix/Hook.h"
#include "world/objects/MonsterController.h"

CORV_TYPE(MonsterModelSceneManager, UiSceneManagerBase);

namespace {
constexpr const char* kMonsterPos = "MonsterPos";
constexpr const char* kCamera = "Main Camera";
}  // namespace

void MonsterModelSceneManager::InitScene(std::string landName) {
    CORV_HOTFIX_HOOK(void, "__MonsterModelSceneManager__InitScene_String_Void__Delegate", this, landName);
    UiSceneManagerBase::InitScene(landName);
    if (!_first) return;
    const engine::Scene scene = engine::SceneManager::GetSceneByName(landName);
    // Only root objects are compared, so a stand or camera nested deeper is not found.
    for (const engine::Ref<engine::GameObject>& root : scene.GetRootGameObjects()) {
        if (!root) continue;
        if (root->name() == kMonsterPos && _isMonter)
            _controller = root->GetOrAddComponent<MonsterController>();
        else if (root->name() == kCamera)
            _camera = root->GetComponent<engine::Camera>();
    }
    if (_isMonter && !_controller) engine::LogErrorF("monster model scene {}: no {}", landName, kMonsterPos);
    _first = false;
    _done = true;
}

void MonsterModelSceneManager::GenergateModel(int32_t modelId) {
    CORV_HOTFIX_HOOK(void, "__MonsterModelSceneManager__GenergateModel_Int32_Void__Delegate", this, modelId);
    if (!_controller) {
        // There is one waiting slot: asking for 5 and then 7 leaves 7.
        _modeld = modelId;
        return;
    }
    const auto* table = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = table ? table->dic.Get(modelId) : nullptr;
    if (!row) {
        engine::LogWarningF("monster model scene: no model-show row {}", modelId);
        return;
    }
    MonsterInfo info;
    info.fighterId = "modelscene_monster";
    info.Style = modelId;
    // UISCALE is a percentage: 150 gives a scale of 1.5.
    info.ShowScale = float(row->UISCALE) / 100.0f;
    _controller->SpawnSpecial(info);
    if (_camera && _controller->transform()) {
        engine::Vector3 eye = _camera->transform()->position();
        // The target is brought to the monster's own height, so the model turns towards the camera
        // without tilting up or down.
        eye.y = _controller->transform()->position().y;
        _controller->transform()->LookAt(eye);
    }
}

void MonsterModelSceneManager::Update() {
    CORV_HOTFIX_HOOK(void, "__MonsterModelSceneManager__Update_Void__Delegate", this);
    if (_isMonter && _modeld > 0 && _done) {
        GenergateModel(_modeld);
        // Zero means nothing waits; clearing the id keeps the model from being spawned again every
        // frame.
        _modeld = 0;
    }
}
