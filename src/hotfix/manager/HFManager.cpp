#include "hotfix/HFManager.h"

#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"

namespace {
HFManager* gInstance = nullptr;
}

CORV_TYPE(HFManager, engine::Behaviour);

HFManager::HFManager() = default;
HFManager::~HFManager() {
    if (gInstance == this) gInstance = nullptr;
}

HFManager* HFManager::Instance() { return gInstance; }

void HFManager::Awake() {
    if (gInstance && gInstance != this) {
        // The update scene loaded again (a restart): the living manager runs its end again.
        gInstance->RunUpdateStepEnd();
        engine::Destroy(gameObject());
        return;
    }
    gInstance = this;
    owner_ = true;
    engine::DontDestroyOnLoad(gameObject());
}

void HFManager::Start() {
    if (owner_) RunUpdateStepEnd();
}

void HFManager::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void HFManager::RunUpdateStepEnd() { StartCoroutine(UpdateStepEnd()); }

engine::Routine HFManager::UpdateStepEnd() {
    // One frame, so that the game manager of the same scene is up.
    co_await engine::NextFrame{};
    if (AfterScripts) AfterScripts();
    else engine::LogWarning("HFManager: nothing follows the update step");
}
