#pragma once
// The main player's controller, a moving character of the world. Partial: its position report
// (C_SYN_POS) with the send throttle and the unchanged-position rule, and its move speed; the
// player-control subsystem completes it.
#include <cstdint>
#include <functional>
#include <limits>

#include "world/entity/controller/BaseController.h"

class PlayController : public MovCharacterController {
public:
    // The main player's controller, none before it is created.
    static PlayController* Instance() { return s_instance; }
    static void SetInstance(PlayController* controller) { s_instance = controller; }

    // Cleared when C_QUIT_MAP goes out, set again when S_QUIT_MAP arrives.
    inline static bool CanSendSynPos = true;
    static constexpr double kSynPosInterval = 0.01;  // real seconds between reports

    // Where the main player stands (world x and z), its yaw in degrees, and its map.
    float x = 0, z = 0, yaw = 0;
    int32_t mapId = 0;
    // The player stands in a fishing zone (the map manager's zone check sets it).
    bool IsInFishArea = false;
    // True while a map change runs or the loading screen loads (no reports then).
    std::function<bool()> isChangingMap;

    // Reports the position unless throttled (force skips only the throttle), during a map
    // change, or unchanged since the last report. True when a message went out.
    bool SendSynPos(bool force, int movetype, double realTime);

    // A server-driven move (map units): on the current map the player is placed at the point;
    // for another map the change to that map starts. Nothing without a map manager.
    void DragPos(int32_t mapId, int32_t posX, int32_t posY, bool isServer);

    // The base speed times the player's own speed ratio.
    float GetFinalMoveSpeed() const override { return MovCharacterController::GetFinalMoveSpeed() * speedRatio; }
    float speedRatio = 1;
    // The angle of the last move report (whole degrees).
    static int32_t Angle() { return MainAngle; }

private:
    inline static PlayController* s_instance = nullptr;
    double nextSendTime_ = 0;
    int32_t lastX_ = std::numeric_limits<int32_t>::min();
    int32_t lastY_ = std::numeric_limits<int32_t>::min();
    int32_t lastDir_ = std::numeric_limits<int32_t>::min();
};
