#pragma once
// The scene component (on "SceneRoot") that turns taps on the 3D world into actions: NPCs are
// walked to or talked to, enemies become targets, a remote player shows its base information,
// the ground is walked to. It holds the world and UI cameras, shows and hides the joystick,
// runs the power-saving mode and decides when the idle main player falls asleep.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class BaseController;
class PlayController;
namespace ILH {
class GeneralControllerManager;
class GeneralControllerManagerComponentBase;
}  // namespace ILH

// What each finger did since it touched down: how far it went from its press point and
// whether it turned the camera. Either makes its end a drag, not a tap on the world: a
// camera drag or a joystick pull must not walk the player to where the finger lifted.
class TapFingers {
public:
    // Screen pixels a finger may stray from its press point and still tap (the UI toolkit's
    // click threshold).
    static constexpr float kTapRadius = 40;
    static constexpr int kFingers = 32;

    // Once a frame, before the frame's taps are read: a press starts a finger's record, later
    // phases widen it; `turned` holds a bit for each finger id that turned the camera this frame.
    // `overUi` tells whether a press point lies on a UI control: a touch that began on a button
    // belongs to the UI even when the button is gone by its release (a tip's close hides the tip).
    void Track(const std::vector<engine::Touch>& touches, uint32_t turned,
               const std::function<bool(engine::Vector2)>& overUi = {});
    // False for an ended touch that travelled past the tap radius, turned the camera or began on
    // the UI. A finger whose press was never seen counts as a tap.
    bool IsTap(const engine::Touch& t) const;

private:
    struct Finger {
        engine::Vector2 from;
        float farthestSq = 0;
        bool turned = false;
        bool pressed = false;  // its press was seen
        bool onUi = false;     // it was pressed on a UI control
    };
    std::array<Finger, kFingers> fingers_{};
};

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
    // The world-object managers (monsters, other players, partners, summons, scene buffs) of
    // the map's world: their home sets this; the around data makes them when the map's world
    // hands its first objects over (made any earlier, at the world's own start, a summon's
    // fight loop found nothing to fight).
    static inline std::function<void()> MapObjectManagers;
    // Makes each manager on its own object under the world manager, with its main component.
    void InitGeneralControllerManagers();

    bool canTouch = true;
    engine::Vector3 touchPos;
    // A developer switch, toggled by the desktop key P (KeyBordInput::WorldKeys); while on, the
    // settings panel's head-frame taps do nothing.
    bool isShowWindows = false;

    // Shows the joystick (and lets ground taps move the player) unless the loading panel is up.
    static void ShowJoyStick(bool show);
    bool CanClickMove() const {
        CORV_HOTFIX_HOOK(bool, "__WorldManager__CanClickMove_Boolean__Delegate", this);
        return _canClickMove;
    }
    void SetCanClickMove(bool v) {
        CORV_HOTFIX_HOOK(void, "__WorldManager__SetCanClickMove_Boolean_Void__Delegate", this, v);
        _canClickMove = v;
    }
    bool CanClickMonster() const {
        CORV_HOTFIX_HOOK(bool, "__WorldManager__CanClickMonster_Boolean__Delegate", this);
        return _canClickMonster;
    }
    void SetCanClickMonster(bool v) {
        CORV_HOTFIX_HOOK(void, "__WorldManager__SetCanClickMonster_Boolean_Void__Delegate", this, v);
        _canClickMonster = v;
    }
    bool IsMajorSleeping() const {
        CORV_HOTFIX_HOOK(bool, "__WorldManager__IsMajorSleeping_Boolean__Delegate", this);
        return isSleeping;
    }
    void SetIsMajorSleeping(bool value);
    bool CheckSavingPowerMode() const {
        CORV_HOTFIX_HOOK(bool, "__WorldManager__CheckSavingPowerMode_Boolean__Delegate", this);
        return checkSavingPowerMode;
    }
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

    // One tap at a screen point (what a finished touch or a click leads to). True when one of
    // its tests ended the frame's work (the desktop keys then wait for the next frame).
    bool HandleTap(engine::Vector3 screenPos);
    // How many taps walked the player (the dump shows it).
    int groundMoves = 0;
    // Counts the last key or touch as long ago as power saving waits for, so that the next
    // frame's check starts it as after a long while without input (the power-saving screen's
    // developer verb). Nothing while the game has no power saving.
    void ForgetLastInput();

private:
    void CheckPowerSavingMode();
    void CheckSleep();
    bool TapPoint(engine::Vector3& out) const;
    // The ground tap's move: to the tapped point, or where the walk toward it ends when it
    // lies in a wall.
    void WalkTo(PlayController& player, engine::Vector3 point);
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
    int previousGraphicLevel = 0;
    bool isSleeping = false;
    bool started_ = false;  // in the map step since the last frame
    bool powerListener_ = false;
    bool padLogoListener_ = false, childLogoListener_ = false;
    TapFingers fingers_;
};
