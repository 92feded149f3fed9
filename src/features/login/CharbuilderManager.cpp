#include "features/login/CharbuilderManager.h"

#include "core/game/GameManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(CharbuilderManager, engine::Behaviour, Field("panelParent", &CharbuilderManager::panelParent),
          Field("freedomStartGos", &CharbuilderManager::freedomStartGos),
          Field("charbuilderGos", &CharbuilderManager::charbuilderGos));

CharbuilderManager* CharbuilderManager::_instance = nullptr;

CharbuilderManager::CharbuilderManager() = default;

CharbuilderManager::~CharbuilderManager() {
    if (_instance == this) _instance = nullptr;
}

void CharbuilderManager::Awake() {
    _instance = this;
    if (auto* gm = GameManager::Instance(); gm && panelParent) gm->UIPanelRoot = panelParent->transform();
}

void CharbuilderManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void CharbuilderManager::BindCBGos() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__BindCBGos_Void__Delegate", this);
    for (auto& go : charbuilderGos)
        if (go) engine::DontDestroyOnLoad(go);
}

void CharbuilderManager::DoBack() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__DoBack_Void__Delegate", this);
    for (auto& go : charbuilderGos)
        if (go) engine::Destroy(engine::Ref<engine::Object>(go));
    charbuilderGos.clear();
}

void CharbuilderManager::EnterMapLevel() {
    CORV_HOTFIX_HOOK(void, "__CharbuilderManager__EnterMapLevel_Void__Delegate", this);
    DoBack();
    for (auto& go : freedomStartGos)
        if (go) go->SetActive(true);
    engine::Destroy(engine::Ref<engine::Object>(gameObject()));
}
