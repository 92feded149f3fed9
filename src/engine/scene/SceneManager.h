#pragma once
// Scenes are templates of root objects, loaded by name from a scene source (the package
// folder's scenes/<name>.json by default; the bundle layer adds its own), single (everything
// but survive-load objects goes) or additive, synchronously or over the next frames.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene by handle; stays comparable after it is unloaded (then !isLoaded()).
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}
    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    int rootCount() const;
    std::vector<Ref<GameObject>> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;

private:
    int handle_ = 0;
};

// A scene load in progress. progress goes to 0.9 while the scene is read and built, and to
// 1 when it is activated; with allowSceneActivation false it holds at 0.9.
class SceneLoadOperation : public AsyncOperation {
public:
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }
    LoadSceneMode mode() const { return mode_; }

private:
    friend class SceneManager;
    std::string name_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
};

// The text of a scene and the name it came from (for messages), or nothing when this source
// does not have the scene.
struct SceneText {
    std::string json;
    std::string source;
};
using SceneSource = std::function<std::optional<SceneText>(std::string_view sceneName)>;

// How much of each frame background loading may take; kept as state (loads here run in
// frame-sized steps whatever the setting).
enum class LoadingPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

class SceneManager {
public:
    static LoadingPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(LoadingPriority p);

    // Loads at once. False (logged) when no source has the scene or it is malformed; nothing
    // is unloaded then.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                              LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects; returns a finished operation (failed when not loaded).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // A new empty scene, loaded additively.
    static Scene CreateScene(std::string name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int index);

    // Sources tried from the most recently added; the package folder's comes last.
    static int AddSceneSource(SceneSource source);
    static void RemoveSceneSource(int id);

    static int AddSceneLoadedListener(std::function<void(Scene, LoadSceneMode)> fn);
    static void RemoveSceneLoadedListener(int id);

    // Forgets every scene and source (tests); the objects go with Runtime::Reset.
    static void Reset();
};

}  // namespace engine
