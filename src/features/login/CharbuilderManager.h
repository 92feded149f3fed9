#pragma once
// The role scene's manager: keeps the role screen's objects across the role scene's loads and
// removes them when the game goes back or enters a map.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class CharbuilderManager : public engine::Behaviour {
public:
    using GameObjectRef = engine::Ref<engine::GameObject>;

    CharbuilderManager();
    ~CharbuilderManager() override;

    static CharbuilderManager* Instance() { return _instance; }

    void Awake() override;
    void OnDestroy() override;

    // Parent of the role screen's panels; the game manager's panel root while this exists.
    GameObjectRef panelParent;
    std::vector<GameObjectRef> freedomStartGos;
    std::vector<GameObjectRef> charbuilderGos;

    // Keeps the role screen's objects alive across scene loads.
    void BindCBGos();
    // Removes the role-scene objects.
    void DoBack();
    // Removes the role-scene objects, shows freedomStartGos and destroys this manager's object.
    void EnterMapLevel();

private:
    static CharbuilderManager* _instance;
};
