#include "resources/PreloadObjectManager.h"

#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace {
PreloadObjectManager* gInstance = nullptr;
}

CORV_TYPE(PreloadObjectManager, engine::Behaviour);

PreloadObjectManager::PreloadObjectManager() = default;
PreloadObjectManager::~PreloadObjectManager() {
    if (gInstance == this) gInstance = nullptr;
}

PreloadObjectManager* PreloadObjectManager::Instance() { return gInstance; }

void PreloadObjectManager::Awake() {
    gInstance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void PreloadObjectManager::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

engine::Routine PreloadObjectManager::LoadMapScene() {
    co_await engine::SceneManager::LoadSceneAsync("Map", engine::LoadSceneMode::Additive);
}
