#pragma once
// The scene component (on "SceneRoot") that turns taps on the 3D world into actions: NPCs are
// walked to or talked to, enemies become targets, a remote player shows its base information,
// the ground is walked to. It holds the world and UI cameras, shows and hides the joystick,
// runs the power-saving mode and decides when the idle main player falls asleep.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class BaseController;
namespace ILH {
class GeneralControllerManager;
class GeneralControllerManagerComponentBase;
}  // namespace ILH

class WorldManager : public engine::Behaviour {
public:
    static WorldManager* Instance();

    engine::Ref<engine::Camera> UiCamera, MainCamera;
    engine::Ref<engine::GameObject> DirLight, ShadowCaster;
    // The world's managers of component-driven objects: the boss graves (none before set-up, and
    // none again once its object is gone).
    engine::Ref<ILH::GeneralControllerManager> BossGraveManager;
    // Main components of those managers by type name; their classes live in the features above
    // the world, whose installers register them.
    using GeneralComponentMaker =
        std::function<std::shared_ptr<ILH::GeneralControllerManagerComponentBase>(ILH::GeneralControllerManager*)>;
    static inline std::map<std::string, GeneralComponentMaker> GeneralComponentTypes;
    // Makes each manager on its own object under the world manager, with its main component.
    void InitGeneralControllerManagers();

    bool canTouch = true;
    engine::Vector3 touchPos;
    // A developer switch (its desktop key is not wired yet); while on, the settings panel's
    // head-frame taps do nothing.
    bool isShowWindows = false;

    // Shows the joystick (and lets ground taps move the player) unless the loading panel is up.
    static void ShowJoyStick(bool show);
    bool CanClickMove() const { return _canClickMove; }
    void SetCanClickMove(bool v) { _canClickMove = v; }
    bool CanClickMonster() const { return _canClickMonster; }
    void SetCanClickMonster(bool v) { _canClickMonster = v; }
    bool IsMajorSleeping() const { return isSleeping; }
    void SetIsMajorSleeping(bool value);
    bool CheckSavingPowerMode() const { return checkSavingPowerMode; }
    bool OpenNpcPanel(int npcId);
    // A tapped NPC within reach without a panel of its own: its talk (the ring run's
    // substitute offer, the entrust list, the wedding link or the NPC dialog). False, with an
    // error logged, when the NPC's row or the special daily task's row is missing: the tap
    // then goes on to what else lies under it.
    static bool OpenNpcTalk(int npcId);
    void SetPowerSavingMode(bool on, bool flag);
    // Listeners of the panel-loading and sub-page-loading events: the tips layer's loading marks.
    void ShowPadLoadResouseLogo(bool show);
    void ShowChildLoadResouseLogo(bool show);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // One tap at a screen point (what a finished touch or a click leads to).
    void HandleTap(engine::Vector3 screenPos);
    // How many taps walked the player (the dump shows it).
    int groundMoves = 0;

private:
    void CheckPowerSavingMode();
    void CheckSleep();
    bool TapPoint(engine::Vector3& out) const;
    static bool InMapStep();
    void FirstMapFrame();
    // False when the tap goes on to the other players under it (the NPC talk found no rows).
    bool TapNpc(BaseController& npc);

    // A handle: a manager found while its object is being destroyed reads as none afterwards.
    inline static engine::Ref<WorldManager> s_instance;
    bool _canClickMove = true;
    bool _canClickMonster = true;
    std::vector<std::string> gHuaNpc;
    bool npcListRead_ = false;
    bool checkSavingPowerMode = false;
    int goPowerSavingModeTime = 0;
    int powerSavingModeFrameRate = 0;
    float currentTime = 0;
    int previousTargetFrameRate = 0;
    bool isSleeping = false;
    bool started_ = false;  // in the map step since the last frame
    bool powerListener_ = false;
    bool padLogoListener_ = false, childLogoListener_ = false;
};
