#pragma once
// Base of the components that show a separate 3D scene (a model stage loaded as a UI scene)
// inside a panel. The scene is loaded and unloaded by the terrain world manager, which sits
// above this layer: start-up installs the two calls.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
}

class UiSceneManagerBase : public engine::Behaviour {
public:
    // Nothing for an empty name; otherwise loads the scene and, once loaded, InitScene (or
    // unloads it again when this component is gone or inactive by then).
    void OpenScene(std::string sceneName, bool isMonter, std::function<void()> loadUiSucceed);
    static void OnLoadSceneOver(engine::Ref<UiSceneManagerBase> uiBase, const std::string& landName);
    // Hides the world's head displays; subclasses place their models.
    virtual void InitScene(std::string landName);
    // Unloads the scene and shows the head displays again.
    virtual void Disable();

    engine::Ref<engine::Camera> _camera;
    std::string _sceneName;
    bool _first = true;
    bool _done = false;
    bool _isMonter = false;

    // TerrainWorldManager.LoadUIScene started on the terrain world manager; false when there is
    // none. UnloadUIScene.
    using SceneAct = std::function<void(engine::Ref<UiSceneManagerBase>, const std::string&)>;
    static inline std::function<bool(std::string sceneName, engine::Ref<UiSceneManagerBase> uiBase, SceneAct act)>
        LoadUIScene;
    static inline std::function<void(const std::string& sceneName)> UnloadUIScene;
};
