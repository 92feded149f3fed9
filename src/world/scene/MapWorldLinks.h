#pragma once
// What the map, its handlers and its panels read of and tell to the layers above them: the main
// player's control, the world objects, the chairs, the head displays, the cameras and the world
// controls. Their owners set the links at start-up; unset, the map acts as if there were no main
// player and none of the others.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/scene/MapGrid.h"

namespace engine {
class Camera;
class GameObject;
}
enum class eSceneCameraEffectType : int32_t;

struct MapWorldLinks {
    // --- The main player's control (the player layer).
    static inline std::function<bool()> HasMainPlayer;
    // Whether the main player's position may go to the server (its controller's own flag).
    static inline std::function<void(bool)> MainPlayerCanSendSynPos;
    // The main player's position; none without a player or before its transform.
    static inline std::function<std::optional<engine::Vector3>()> MainPlayerPosition;
    // The position of what the placed main player rides (its mount when mounted, else itself).
    static inline std::function<std::optional<engine::Vector3>()> MainVehiclePosition;
    // Whether the placed main player runs or attacks (what the small maps follow).
    static inline std::function<bool()> MainPlayerMoving;
    // The placed main player's walk: its full path and the step it is at (none without one).
    static inline std::function<bool(const std::vector<MapGrid>*& path, int& index)> MainPlayerWalk;
    // The placed main player's heading (its vehicle's when it rides one), degrees.
    static inline std::function<std::optional<float>()> MainPlayerYaw;
    // Whether the main player's parts are made.
    static inline std::function<bool()> MainPlayerHasParts;
    static inline std::function<bool()> FollowerState;
    static inline std::function<bool()> IsFollower;
    static inline std::function<void()> RemovePlotBuff;
    static inline std::function<void(int32_t map, int32_t x, int32_t y, bool isServerDrag)> DragPos;
    static inline std::function<void(bool force, int movetype)> SendSynPos;
    static inline std::function<bool(engine::Vector3 point, int range)> InRange;
    // The nearest of the points to the main player ({} without one).
    static inline std::function<engine::Vector3(const std::vector<std::string>& points)> NearPos;
    static inline std::function<void(engine::Vector3 target)> LookAt;
    // The main player's fish zone flag takes the value through its setter, which fires the
    // zone's enter or leave event on a change before it stores the value.
    static inline std::function<void(bool fish)> SetInFishArea;
    // A mount hidden for the map's panels shows again.
    static inline std::function<void()> ShowHiddenMount;
    // A texture map shows: the main player gets (true) or loses (false) its ground shadow.
    static inline std::function<void(bool show)> MainPlayerMapShadow;
    // The main camera switches to (true) or back from (false) the texture map's top-down view.
    static inline std::function<void(bool to2D)> MainCameraTo2DMap;
    // The camera rig's main camera; none without the rig.
    static inline std::function<engine::Camera*()> MainCamera;
    // The joystick counts as held while a map panel is open.
    static inline std::function<void(bool moving)> SetJoystickMoving;
    // The world takes taps on monsters and on the ground again.
    static inline std::function<void()> AllowWorldClicks;

    // The main player's position when placed (none without one).
    static std::optional<engine::Vector3> PlayerPosition() {
        CORV_HOTFIX_HOOK(std::optional<engine::Vector3>, "__MapWorldLinks__PlayerPosition_Object__Delegate", nullptr);
        return MainPlayerPosition ? MainPlayerPosition() : std::nullopt;
    }
    static bool PlayerExists() {
        CORV_HOTFIX_HOOK(bool, "__MapWorldLinks__PlayerExists_Boolean__Delegate", nullptr);
        return HasMainPlayer && HasMainPlayer();
    }
    static bool PlayerFollowing() {
        CORV_HOTFIX_HOOK(bool, "__MapWorldLinks__PlayerFollowing_Boolean__Delegate", nullptr);
        return FollowerState && FollowerState();
    }

    // --- The world objects.
    // The player's own look is refreshed for the new map (by its fighter id).
    static inline std::function<void(const std::string& fighterId)> RefreshEquips;
    struct MonsterPlace {
        int32_t SceneMonsterID = 0;
        engine::Vector3 Position;
    };
    // The known monsters that have a controller, in the monster manager's order.
    static inline std::function<std::vector<MonsterPlace>()> MonsterPlaces;
    static inline std::function<void()> ClearChairs;
    // The registered NPCs and main characters that have a transform, in the registry's order.
    struct FighterPlace {
        std::string Id;
        bool Npc = false;  // otherwise the main character
        bool Shown = false;  // its object active in the scene
        engine::Vector3 Position;
    };
    static inline std::function<std::vector<FighterPlace>()> FighterPlaces;

    // --- The head displays.
    // A general head entry of the delivery group over a scene effect; its index (-1 without).
    static inline std::function<int32_t(engine::Ref<engine::GameObject> go, const std::string& name)> AddDeliveryHead;
    static inline std::function<void(int32_t index)> RemoveDeliveryHead;
    static inline std::function<void(bool show)> ShowHeads;

    // --- The cameras.
    // Whether the cameras have a bloom, and its parameters.
    static inline std::function<bool()> HasBloom;
    static inline std::function<void(float threshold, float intensity)> SetBloom;
    static inline std::function<void(eSceneCameraEffectType effect)> LoadSceneCameraEffect;
};
