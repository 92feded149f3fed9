#pragma once
// The role scene's manager: keeps the role screen's objects across the role scene's loads,
// removes them when the game goes back or enters a map, and carries the objects of the map
// level (shown once the map is entered, handed out by name).
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
}

class CharbuilderManager : public engine::Behaviour {
public:
    using GameObjectRef = engine::Ref<engine::GameObject>;

    CharbuilderManager();
    ~CharbuilderManager() override;

    static CharbuilderManager* Instance() {
        CORV_HOTFIX_HOOK(CharbuilderManager*, "__CharbuilderManager__get_Instance_CharbuilderManager__Delegate",
                         nullptr);
        return _instance;
    }

    void Awake() override;
    void OnDestroy() override;

    // Parent of the role screen's panels; the game manager's panel root while this exists.
    GameObjectRef panelParent;
    std::vector<GameObjectRef> freedomStartGos;
    std::vector<GameObjectRef> charbuilderGos;
    // The role screen's objects BindCBGos keeps, by name: "UI Root(charbuilder)" and
    // "CharBuilderScripts" unless the scene names its own.
    std::vector<std::string> charbuilderGoNames{"UI Root(charbuilder)", "CharBuilderScripts"};

    // Keeps the role screen's objects alive across scene loads.
    void BindCBGos();
    // Removes the role-scene objects.
    void DoBack();
    // Removes the role-scene objects, shows freedomStartGos and destroys this manager's object.
    void EnterMapLevel();
    void LeaveMapLevel();
    void RemovefreedomStartGoss();
    void ShowFreedomStarGos(bool flag);
    void RemoveCharbuilderGos();
    // The first object of freedomStartGos with that name, or none.
    GameObjectRef GetMapObj(const std::string& objName);
    // Loads the empty scene; ends once it is loaded.
    engine::Routine LoadEmptyScene();

private:
    static CharbuilderManager* _instance;
};
