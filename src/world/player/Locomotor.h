#pragma once
// The movement part every world object carries: follows a path of grid points at the owner's
// speed, switches it between running and standing, and reports the main player's path to the
// server in pieces of 50 points (the next piece when its first point is set out for).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/Components.h"
#include "world/scene/MapGrid.h"

class BaseController;

enum class eAutoMovePathType : int32_t { None = 0, TargetPos = 1, Path = 2 };
enum class eShiftSpeedType : int32_t { Uniform = 0, Smooth = 1 };

class Locomotor : public ComponentBase {
public:
    static constexpr size_t kPointsPerMessage = 50;
    using Action = std::function<void()>;

    explicit Locomotor(BaseController* owner = nullptr);

    // Walks to a world point (x, z): along the given path (server units, changed in place: its
    // last point becomes the exact target) or one the path search finds. No way: nothing
    // changes. A null action keeps the one stored before.
    void MoveTo(engine::Vector2 target, Action onReach = nullptr, std::vector<MapGrid>* path = nullptr);
    // Follows a path the server gives (at least one point, server units). A single point more
    // than 3 world units away is reached along a searched path (nothing happens when there is
    // no way); no piece is reported.
    void SyncServerMove(std::vector<MapGrid> path, float latency);
    // One frame's step of the vehicle along dir at speed (world units per second), sliding
    // along a wall on the free axis and stopping in a corner.
    void ForceMoveTo(engine::Vector3 dir, float speed);
    // Turns the owner a step toward a point: at once within 5 degrees, else by a blend of
    // smoothSpeed x frame time (at most all the way).
    void SmoothLookAtPosition(engine::Vector3 point);
    void SmoothRotateToDirection(engine::Vector2 dir);
    // The main player's map checks while it moves (entries, jump points, safe, fishing and
    // home areas, transfer points) and the swimming flag of players.
    void CheckTriggerEventWhenRun();
    void CheckAroundWhenAiMove();
    // Moved by the joystick: the nearest drop within 2 is picked, then the run checks.
    void CheckAroundWhenJoyStickMove();
    void CheckSwimmingArea();
    // The main player's swimming flag from the position in its role data.
    void UpdateSwimmingArea();
    // A short forced displacement (knock-back, charge, skill teleport): the move and any
    // shift stop, then the owner goes to the ground under target in totalTime seconds of game
    // time, facing lookAt unless it is zero. The completion action is never run.
    void ShiftToTargetPosition(engine::Vector3 target, float totalTime, Action onDone, engine::Vector3 lookAt,
                               eShiftSpeedType type);
    void StopShifting();
    bool IsShifting() const {
        CORV_HOTFIX_HOOK(bool, "__Locomotor__get_IsShifting_Boolean__Delegate", this);
        return isShifting;
    }
    // The drop pick-up of the joystick checks (set at start-up by the drop manager).
    static inline std::function<void(BaseController&)> PickNearDrop;
    void StopMove();
    void StopWithoutDone();
    void StopAndSetIdleState();
    void StopAutoMoveDoAction();
    void GotoRunstate();
    void GotoIdleState();
    // Empties the list adopted before, then adopts this one.
    void GetSimpleMovePath(std::vector<MapGrid>* path);
    void Clear() override;
    // The per-frame step.
    void Update() override;

    bool IsAutoMove() const {
        CORV_HOTFIX_HOOK(bool, "__Locomotor__IsAutoMove_Boolean__Delegate", this);
        return isAutoMove;
    }
    int32_t PickIndex() const {
        CORV_HOTFIX_HOOK(int32_t, "__Locomotor__get_PickIndex_Int32__Delegate", this);
        return pickIndex;
    }
    int32_t CurrentPathIndex() const {
        CORV_HOTFIX_HOOK(int32_t, "__Locomotor__CurrentPathIndex_Int32__Delegate", this);
        return pathInterval * pathIntervalIndex;
    }
    eAutoMovePathType PathType() const {
        CORV_HOTFIX_HOOK(eAutoMovePathType, "__Locomotor__PathType_eAutoMovePathType__Delegate", this);
        return autoMovePathType;
    }
    const std::vector<MapGrid>* Path() const {
        CORV_HOTFIX_HOOK(const std::vector<MapGrid>*, "__Locomotor__Path_List__Delegate", this);
        return CurMoveFullPath;
    }
    engine::Vector2 CurMoveToPosition() const {
        CORV_HOTFIX_HOOK(engine::Vector2, "__Locomotor__CurMoveToPosition_Vector2__Delegate", this);
        return curMoveToPosition;
    }
    engine::Vector2 ServerMoveEndPos() const {
        CORV_HOTFIX_HOOK(engine::Vector2, "__Locomotor__ServerMoveEndPos_Vector2__Delegate", this);
        return serverMoveEndPos;
    }

    // The auto-play's view: the move-message clock (timer ms) and the arrival report.
    int32_t LastSendMoveMsg() const {
        CORV_HOTFIX_HOOK(int32_t, "__Locomotor__LastSendMoveMsg_Int32__Delegate", this);
        return _lastSendMoveMsg;
    }
    int32_t MoveMsgInterval() const {
        CORV_HOTFIX_HOOK(int32_t, "__Locomotor__MoveMsgInterval_Int32__Delegate", this);
        return _moveMsgInterval;
    }
    void ReportReachPos() {
        CORV_HOTFIX_HOOK(void, "__Locomotor__ReportReachPos_Void__Delegate", this);
        _onReachPos();
    }

    // Flat x, y pairs in server units, the start left out: the first piece goes out at once; an
    // empty path sends nothing. An odd trailing value is dropped (logged).
    void SplitAndSendMovePath(std::vector<int32_t> path);
    // The walker sets out for point index: at every multiple of 50 the next piece goes out.
    void OnSetOutForPoint(size_t index);
    size_t PointCount() const {
        CORV_HOTFIX_HOOK(size_t, "__Locomotor__PointCount_Int32__Delegate", this);
        return flat_.size() / 2;
    }

private:
    void SplitAndSendMovePath(const std::vector<MapGrid>& path);
    void SendSynPath();
    void moveOnPath(std::vector<MapGrid>* path, float latency);
    void PickMoveNode();
    void _updateMove(float step);
    void _onReachPos();
    // One frame of the running shift; false once it has ended.
    bool StepShift();
    // The shift's routine on the shared runner: its first step at once, then one a frame, so
    // a shift goes on to its end whatever the owner's own update does (a dead owner's too).
    static engine::Routine ShiftRoutine(Locomotor* self, std::weak_ptr<int> life);
    // Whether the frame's step, all but refused by the scene (a wall the walk grid does not
    // know), has held the owner in place long enough to give the path up.
    bool HeldBack(engine::Vector3 from, engine::Vector3 to, float step);
    // Ends a path the scene holds the owner back from: it stands where it is.
    void GiveUpHeldMove();
    bool IsMainPlayer() const;
    bool StateIs(const char* name) const;

    std::vector<MapGrid>* CurMoveFullPath = nullptr;
    Action onReachpositionAction;
    engine::Vector2 curMoveToPosition;
    bool isAutoMove = false;
    eAutoMovePathType autoMovePathType = eAutoMovePathType::None;
    engine::Vector2 movetoEndPosition;
    std::vector<MapGrid>* simpleMovePath = nullptr;
    int32_t _lastSendMoveMsg = 0;
    int32_t _moveMsgInterval = 300;
    float _latencyMoveDistance = 0;
    int32_t pickIndex = 0;
    std::vector<MapGrid> synMsgPath;
    int32_t pathInterval = 50;
    int32_t pathIntervalIndex = 0;
    float smoothSpeed = 15;
    engine::Vector2 serverMoveEndPos;
    std::vector<MapGrid> serverPath_;  // the server's path being followed
    // The running shift and its routine.
    bool isShifting = false;
    engine::RoutineHandle shiftIEnum;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    eShiftSpeedType shiftType_ = eShiftSpeedType::Uniform;
    engine::Vector3 shiftTarget_, shiftVector_, shiftVelocity_;
    float shiftEnd_ = 0, shiftRemain_ = 0;

    // The path found by the search lives here; a given one stays the caller's.
    std::vector<MapGrid> ownPath_;
    static constexpr size_t kOwnPathRoom = 32;
    std::vector<int32_t> wire_;  // the piece being sent, as x, y pairs
    std::vector<int32_t> flat_;  // a flat path handed to SplitAndSendMovePath
    // A step moved less than this share of its length counts as held back; held back for
    // this long in a row, the owner gives its path up (never runs in place).
    static constexpr float kHeldStepShare = 0.1f;
    static constexpr float kHeldGiveUpSeconds = 1.0f;
    float heldSeconds_ = 0;
};
