/*
 * Keeps one role-screen manager alive across scene loads, together with the map-level objects
 * listed on it and the role-screen roots it finds by name. Awake claims the static pointer and
 * marks the manager and the map-level objects as kept. BindCBGos looks its names up among the
 * loaded roots, so those must exist when it runs. Kept objects no longer go away with their scene,
 * so DoBack and EnterMapLevel destroy the bound ones explicitly.
 */
#include "features/login/CharbuilderManager.h"

#include "session/GameServices.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "hotfix/Hook.h"

CORV_TYPE(CharbuilderManager, engine::Behaviour, Field("panelParent", &CharbuilderManager::panelParent),
          Field("freedomStartGos", &CharbuilderManager::freedomStartGos),
          Field("charbuilderGos", &CharbuilderManager::charbuilderGos),
          Field("charbuilderGoNames", &CharbuilderManager::charbuilderGoNames),
          Method("BindCBGos", &CharbuilderManager::BindCBGos), Method("DoBack", &CharbuilderManager::DoBack),
          Method("EnterMapLevel", &CharbuilderManager::EnterMapLevel),
          Method("LeaveMapLevel", &CharbuilderManager::LeaveMapLevel));

CharbuilderManager* CharbuilderManager::_instance = nullptr;

namespace {

// A root of that name of a loaded scene, before one already kept across loads (the update
// step's own UI root may be kept there under the same name).
engine::Ref<engine::GameObject> SceneRoot(const std::string& name) {
    engine::Ref<engine::GameObject> kept;
    for (const auto& root : engine::AllRootObjects()) {
        if (!root || root->name() != name) continue;
        // A root of a loaded scene wins at once, wherever it stands in the list. A kept one is
        // only remembered until the loop has found no better match.
        if (root->sceneId() != engine::kDontDestroyOnLoadScene) return root;
        if (!kept) kept = root;
    }
    return kept;
}

}  // namespace

CharbuilderManager::CharbuilderManager() = default;

CharbuilderManager::~CharbuilderManager() {
    // Same guard as in OnDestroy, for an object that goes away without that call. Whichever runs
    // second finds the pointer already cleared.
    if (_instance == this) _instance = nullptr;
}

void CharbuilderManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__Awake_Void__Delegate", this);
    // A manager kept from an earlier role step gives way to the new scene's.
    if (_instance && _instance != this) {
        CharbuilderManager* old = _instance;
        // Cleared before the destroy calls, so the old manager's OnDestroy and destructor find
        // that the pointer is not theirs and leave it alone.
        _instance = nullptr;
        engine::Destroy(engine::Ref<engine::Object>(old->gameObject()));
        engine::Destroy(old);
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // Marked one by one, because EnterMapLevel shows these objects and then destroys the manager's
    // own.
    for (auto& go : freedomStartGos)
        if (go) engine::DontDestroyOnLoad(go);
    if (auto* gm = GameServices::Instance(); gm && panelParent) gm->UIPanelRoot = panelParent->transform();
}

void CharbuilderManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__OnDestroy_Void__Delegate", this);
    // A newer manager may hold the pointer by now, and only the current holder may clear it.
    if (_instance == this) _instance = nullptr;
}

void CharbuilderManager::BindCBGos() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__BindCBGos_Void__Delegate", this);
    // A second call starts afresh instead of adding to the first one's entries. Clearing drops the
    // references and destroys nothing.
    charbuilderGos.clear();
    for (const std::string& name : charbuilderGoNames) {
        GameObjectRef go = SceneRoot(name);
        // A missing root costs only its own entry: with two names and one root present, the list
        // ends with one object.
        if (!go) {
            engine::LogError("bind " + name + " error");
            continue;
        }
        engine::DontDestroyOnLoad(go);
        charbuilderGos.push_back(go);
    }
}

void CharbuilderManager::RemoveCharbuilderGos() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__RemoveCharbuilderGos_Void__Delegate", this);
    for (auto& go : charbuilderGos)
        if (go) engine::Destroy(engine::Ref<engine::Object>(go));
    // Emptied so that a later DoBack or EnterMapLevel has nothing left to destroy.
    charbuilderGos.clear();
}

void CharbuilderManager::DoBack() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__DoBack_Void__Delegate", this);
    RemoveCharbuilderGos();
}

void CharbuilderManager::EnterMapLevel() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__EnterMapLevel_Void__Delegate", this);
    RemoveCharbuilderGos();
    ShowFreedomStarGos(true);
    // Goes last, after both steps that read this manager's lists.
    engine::Destroy(engine::Ref<engine::Object>(gameObject()));
}

void CharbuilderManager::LeaveMapLevel() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__LeaveMapLevel_Void__Delegate", this);
    // Hides the objects but keeps them listed; RemovefreedomStartGoss is what destroys them.
    ShowFreedomStarGos(false);
}

void CharbuilderManager::RemovefreedomStartGoss() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__RemovefreedomStartGoss_Void__Delegate", this);
    for (auto& go : freedomStartGos)
        if (go) engine::Destroy(engine::Ref<engine::Object>(go));
    freedomStartGos.clear();
}

void CharbuilderManager::ShowFreedomStarGos(bool flag) {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__ShowFreedomStarGos_Boolean_Void__Delegate", this, flag);
    for (auto& go : freedomStartGos)
        if (go) go->SetActive(flag);
}

CharbuilderManager::GameObjectRef CharbuilderManager::GetMapObj(const std::string& objName) {
    CORV_HOTFIX_HOOK(GameObjectRef, "__CharbuilderManager__GetMapObj_String_GameObject__Delegate", this, objName);
    // Searches the list, not the scene, and ignores the active state, so an object hidden by
    // ShowFreedomStarGos(false) is still found.
    for (const auto& go : freedomStartGos)
        if (go && go->name() == objName) return go;
    return {};
}

engine::Routine CharbuilderManager::LoadEmptyScene() {
    auto op = engine::SceneManager::LoadSceneAsync("emptyscene");
    // Without an operation to wait for, the routine ends at once.
    if (op) co_await op;
}
