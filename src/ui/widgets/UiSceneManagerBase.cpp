/*
 * Opens and closes a UI scene through the two installed functions LoadUIScene and UnloadUIScene.
 * OpenScene notes the name and hands the loader a callback, which runs the caller's loadUiSucceed
 * and then OnLoadSceneOver; that goes on to InitScene or gives the scene back. InitScene and
 * Disable form a pair, switching the head displays off and on.
 */
#include "ui/widgets/UiSceneManagerBase.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UiSceneManagerBase, engine::Behaviour);

namespace {
constexpr uint16_t kHideHeadUI = 39076;

// The flag is passed on unchanged: false hides the head displays, true shows them.
void SendHideHeadUI(bool show) {
    PostUi(kHideHeadUI, show);
}
}  // namespace

void UiSceneManagerBase::OpenScene(std::string sceneName, bool isMonter, std::function<void()> loadUiSucceed) {
    CORV_HOTFIX_HOOK(void, "__UiSceneManagerBase__OpenScene_String_Boolean_Action_Void__Delegate", this, sceneName,
                     isMonter, loadUiSucceed);
    if (sceneName.empty()) return;
    // Stored before loading starts, so Disable has a name to unload even while the load is under
    // way.
    _sceneName = sceneName;
    _isMonter = isMonter;
    if (!LoadUIScene) {
        engine::LogErrorF("UI scene {} not opened: no terrain world manager", sceneName);
        return;
    }
    // The callback captures no this; the component comes back as a Ref that OnLoadSceneOver tests.
    // loadUiSucceed runs before that test, so it is called even when the component has gone.
    auto done = [loadUiSucceed](engine::Ref<UiSceneManagerBase> uiBase, const std::string& landName) {
        if (loadUiSucceed) loadUiSucceed();
        OnLoadSceneOver(uiBase, landName);
    };
    if (!LoadUIScene(std::move(sceneName), engine::Ref<UiSceneManagerBase>(this), done)) engine::LogError("UI scene not opened: no terrain world manager");
}

void UiSceneManagerBase::OnLoadSceneOver(engine::Ref<UiSceneManagerBase> uiBase, const std::string& landName) {
    CORV_HOTFIX_HOOK(void, "__UiSceneManagerBase__OnLoadSceneOver_UiSceneManagerBase_String_Void__Delegate", nullptr,
                     uiBase, landName);
    if (!uiBase || !uiBase->gameObject()->activeInHierarchy()) {
        if (UnloadUIScene) UnloadUIScene(landName);
        return;
    }
    uiBase->InitScene(landName);
}

void UiSceneManagerBase::InitScene(std::string landName) {
    CORV_HOTFIX_HOOK(void, "__UiSceneManagerBase__InitScene_String_Void__Delegate", this, landName);
    SendHideHeadUI(false);
}

void UiSceneManagerBase::Disable() {
    CORV_HOTFIX_HOOK(void, "__UiSceneManagerBase__Disable_Void__Delegate", this);
    if (!_sceneName.empty() && UnloadUIScene) UnloadUIScene(_sceneName);
    _first = true;
    _done = false;
    _isMonter = true;
    SendHideHeadUI(true);
}
