#include "engine/scene/SceneManager.h"

namespace engine {

bool Scene::IsValid() const { return handle_ != 0; }
bool Scene::isLoaded() const { return false; }
std::string Scene::name() const { return {}; }
int Scene::rootCount() const { return 0; }
std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const { return {}; }

bool SceneManager::LoadScene(std::string_view, LoadSceneMode) { return false; }
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view, LoadSceneMode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->Fail("not available");
    return op;
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view) {
    auto op = std::make_shared<AsyncOperation>();
    op->Fail("not available");
    return op;
}
Scene SceneManager::CreateScene(std::string) { return {}; }
Scene SceneManager::GetActiveScene() { return {}; }
bool SceneManager::SetActiveScene(Scene) { return false; }
Scene SceneManager::GetSceneByName(std::string_view) { return {}; }
int SceneManager::sceneCount() { return 0; }
Scene SceneManager::GetSceneAt(int) { return {}; }
int SceneManager::AddSceneSource(SceneSource) { return 0; }
void SceneManager::RemoveSceneSource(int) {}
int SceneManager::AddSceneLoadedListener(std::function<void(Scene, LoadSceneMode)>) { return 0; }
void SceneManager::RemoveSceneLoadedListener(int) {}
void SceneManager::Reset() {}

}  // namespace engine
