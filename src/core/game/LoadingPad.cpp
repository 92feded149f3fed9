/*
 * Publishes the scene-surviving holder and, through it, the loading screen. Awake registers both
 * the holder and its screen, the static accessors read them back, and OnDestory withdraws them
 * again.
 */
#include "core/game/LoadingPad.h"

#include "core/game/GameErrorDialog.h"
#include "core/game/Loading.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(LoadingPad, engine::Behaviour, engine::Field("_loading", &LoadingPad::_loading),
          engine::Field("mGameErrorDialog", &LoadingPad::mGameErrorDialog));

namespace {
engine::Ref<LoadingPad> gInstance;
}

LoadingPad::LoadingPad() = default;
LoadingPad::~LoadingPad() = default;

// A destroyed holder counts as absent: the handle tests so.
LoadingPad* LoadingPad::Instance() {
    CORV_HOTFIX_HOOK(LoadingPad*, "__LoadingPad__get_Instance_LoadingPad__Delegate", nullptr);
    return gInstance.get();
}

Loading* LoadingPad::loading() {
    CORV_HOTFIX_HOOK(Loading*, "__LoadingPad__get_loading_Loading__Delegate", nullptr);
    LoadingPad* pad = Instance();
    return pad ? pad->_loading.get() : nullptr;
}

// Tests only the screen object's own active flag, so an inactive parent does not count;
// Loading::IsLoading looks at the whole hierarchy instead.
bool LoadingPad::CheckIsLoading() const {
    CORV_HOTFIX_HOOK(bool, "__LoadingPad__CheckIsLoading_Boolean__Delegate", this);
    Loading* l = _loading.get();
    return l && l->gameObject()->activeSelf();
}

void LoadingPad::Awake() {
    CORV_HOTFIX_HOOK(void, "__LoadingPad__Awake_Void__Delegate", this);
    gInstance = engine::Ref<LoadingPad>(this);
    // The layers below start-up reach the screen through its base.
    LoadingScreen::SetCurrent(_loading.get());
}

void LoadingPad::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__LoadingPad__OnDestroy_Void__Delegate", this);
    OnDestory();
}

void LoadingPad::OnDestory() {
    CORV_HOTFIX_HOOK(void, "__LoadingPad__OnDestory_Void__Delegate", this);
    // A holder that has been replaced must not withdraw its successor. The same test makes a
    // second call do nothing, since the first one has reset the handle.
    if (gInstance.get() != this) return;
    gInstance.reset();
    // Only this holder's own screen is withdrawn; a different one set in the meantime stays
    // current.
    if (LoadingScreen::Current() == _loading.get()) LoadingScreen::SetCurrent(nullptr);
}
