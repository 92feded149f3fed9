/*
 * Walks a controller along a list of grid points, or shifts it to a place over a set time, and
 * sends the main player's path to the server in slices. MoveTo and SyncServerMove choose the list,
 * moveOnPath starts it, PickMoveNode sets the node to head for, and Update steps towards it in the
 * run or paxing state until _updateMove takes the next node or ends the walk. CurMoveFullPath and
 * simpleMovePath only point at a list, so one passed to MoveTo must outlive the walk. Grid values
 * are world units times Astar::Scale.
 */
#include "world/player/Locomotor.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "world/ai/AImgr.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/player/QorxJoystickInput.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/TerrainWorldManager.h"

Locomotor::Locomotor(BaseController* owner) : ComponentBase(owner) {
    synMsgPath.reserve(kPointsPerMessage);
    // Room for a follower's walk back to its master, so that its first one takes none.
    ownPath_.reserve(kOwnPathRoom);
}

// False without a controller, so callers such as UpdateSwimmingArea may use the controller after
// this test with no null check of their own.
bool Locomotor::IsMainPlayer() const {
    CORV_HOTFIX_HOOK(bool, "__Locomotor__IsMainPlayer_Boolean__Delegate", this);
    return controller && controller->ObType == eObjectType::MajorCharacter;
}

bool Locomotor::StateIs(const char* name) const {
    CORV_HOTFIX_HOOK(bool, "__Locomotor__StateIs_String_Boolean__Delegate", this, name);
    return controller && controller->sg && controller->sg->CurrentStateName() == name;
}

// Starts a walk to a world position. Without a path it searches one from the vehicle's place, or
// the controller's own when there is no vehicle; a failed search leaves the node being walked to
// as it was.
void Locomotor::MoveTo(engine::Vector2 target, Action onReach, std::vector<MapGrid>* path) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__MoveTo_Vector2_Action_List_Void__Delegate", this, target, onReach, path);
    if (!controller || !controller->IsCompInitialed_get()) return;
    MapManager* maps = MapManager::Instance();
    if (!maps || maps->currentId == 0) {
        controller->SetPosOnGround(engine::Vector3(target.x, 0, target.y));
        return;
    }
    // The edges themselves count as inside. For a target beyond them the list is dropped but
    // isAutoMove stays set, so a walk under way still finishes at its current node.
    if (target.x < 0 || target.x > float(maps->MapWidth) || target.y < 0 || target.y > float(maps->MapHeight)) {
        CurMoveFullPath = nullptr;
        return;
    }
    if (!path) {
        BaseController* v = controller->GetVehicle();
        const engine::Vector3 from = (v ? v : controller)->Position();
        // Into the list's own room (a list being followed is replaced as a whole).
        if (Astar::FindInto(from.x, from.z, target.x, target.y, &ownPath_) < 0) return;
        path = &ownPath_;
    }
    // The last point becomes the requested target, cut to whole grid units, in place of the point
    // the search ended on. This writes into a caller's list too.
    if (!path->empty()) {
        path->back().X = static_cast<int32_t>(target.x * Astar::Scale);
        path->back().Y = static_cast<int32_t>(target.y * Astar::Scale);
    }
    pickIndex = 0;
    // Must come before the list is followed: it makes this list the one StopMove will clear, and
    // empties the list used before.
    GetSimpleMovePath(path);
    if (!path->empty()) {
        // The type and the exact end are set before moveOnPath, because PickMoveNode reads both at
        // once. A path of one point already takes its goal from movetoEndPosition.
        autoMovePathType = eAutoMovePathType::TargetPos;
        movetoEndPosition = target;
        // A missing onReach leaves an action stored earlier in place; it does not cancel it.
        if (onReach) onReachpositionAction = std::move(onReach);
        pathIntervalIndex = 0;
        SplitAndSendMovePath(*path);
        moveOnPath(path, 0);
    } else {
        _onReachPos();
    }
}

// Follows a path given by the server. The latency, in seconds, becomes extra distance that Update
// makes up little by little. An empty path changes nothing.
void Locomotor::SyncServerMove(std::vector<MapGrid> path, float latency) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__SyncServerMove_List_Single_Void__Delegate", this, path, latency);
    if (path.empty() || !controller) return;
    autoMovePathType = eAutoMovePathType::Path;
    const MapGrid end = path.back();
    serverMoveEndPos = engine::Vector2(float(end.X) / Astar::Scale, float(end.Y) / Astar::Scale);
    std::vector<MapGrid>* follow = nullptr;
    if (path.size() == 1) {
        BaseController* v = controller->GetVehicle();
        const engine::Vector3 pos = (v ? v : controller)->Position();
        const float dx = serverMoveEndPos.x - pos.x, dz = serverMoveEndPos.y - pos.z;
        // A lone point more than 3 units away gets a path search, nearer ones are walked to
        // directly. Offsets of 2 and 2 give 8, so straight; 3 and 1 give 10, so a search.
        if (dx * dx + dz * dz > 9.0f) {
            if (simpleMovePath) simpleMovePath->clear();
            if (Astar::FindInto(pos.x, pos.z, serverMoveEndPos.x, serverMoveEndPos.y, &ownPath_) < 0) return;
            if (!ownPath_.empty()) {
                ownPath_.back().X = end.X;
                ownPath_.back().Y = end.Y;
            }
            GetSimpleMovePath(&ownPath_);
            follow = &ownPath_;
        }
    }
    if (!follow) {
        // The parameter dies with this call while CurMoveFullPath keeps pointing at the list, so
        // the points are moved into a member first.
        serverPath_ = std::move(path);
        follow = &serverPath_;
    }
    moveOnPath(follow, latency);
}

// Moves the vehicle directly by dir times speed times frame time, with no path. The length of dir
// counts, so a dir half as long moves half as far.
void Locomotor::ForceMoveTo(engine::Vector3 dir, float speed) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__ForceMoveTo_Vector3_Single_Void__Delegate", this, dir, speed);
    BaseController* v = controller ? controller->GetVehicle() : nullptr;
    if (!v) return;
    const auto blocked = [](engine::Vector3 p) {
        return Astar::IsBlock(p.x / float(Astar::Size), p.z / float(Astar::Size), Astar::Scale);
    };
    const float k = engine::Time().deltaTime() * speed;
    const engine::Vector3 delta(dir.x * k, dir.y * k, dir.z * k);
    const engine::Vector3 pos = v->Position();
    engine::Vector3 target(pos.x + delta.x, pos.y + delta.y, pos.z + delta.z);
    // When the full step is blocked, the x part is tried alone, then the z part, so the mover
    // slides along an obstacle instead of sticking to it. The height change is left out of these
    // partial steps.
    if (blocked(target)) {
        target = engine::Vector3(pos.x + delta.x, pos.y, pos.z);
        if (blocked(target)) {
            target = engine::Vector3(pos.x, pos.y, pos.z + delta.z);
            if (blocked(target)) return;
        }
    }
    v->LimitedMove(target);
}

void Locomotor::SmoothLookAtPosition(engine::Vector3 point) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__SmoothLookAtPosition_Vector3_Void__Delegate", this, point);
    if (!controller || !controller->CacheTrans) return;
    if (controller->ObType == eObjectType::Npc) smoothSpeed = 3;
    const engine::Vector3 pos = controller->Position();
    const engine::Vector3 dir(point.x - pos.x, point.y - pos.y, point.z - pos.z);
    // A point straight above, below or at the controller gives no heading, and dl would be 0 in
    // the division below.
    if (dir.x == 0 && dir.z == 0) return;
    const engine::Vector3 fwd = controller->CacheTrans->forward();
    const float fl = std::sqrt(fwd.x * fwd.x + fwd.z * fwd.z), dl = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // Stays at 180 when the forward axis has no horizontal part, which leads to the gradual turn
    // rather than the snap.
    float angle = 180.0f;
    if (fl > 0) {
        // Rounding can push the cosine slightly past 1, for which acos gives NaN; the clamp
        // prevents that. The factor on the next line turns radians into degrees.
        const float cosA = std::clamp((fwd.x * dir.x + fwd.z * dir.z) / (fl * dl), -1.0f, 1.0f);
        angle = std::acos(cosA) * 57.29578f;
    }
    if (angle <= 5.0f) {
        controller->LookAtTargePos(point);
        return;
    }
    const engine::Quaternion from = controller->CacheTrans->rotation();
    const engine::Quaternion to = engine::Quaternion::LookRotation(dir, engine::Vector3::up());
    // At smoothSpeed 3 and a 0.02 s frame t is 0.06, so 6% of the remaining turn is made and the
    // turn slows near its goal, until the 5-degree case above ends it. A long frame is capped at
    // the whole turn.
    const float t = std::min(1.0f, smoothSpeed * engine::Time().deltaTime());
    // A linear blend of two rotations is shorter than unit length, so it is normalized before it
    // is set.
    controller->CacheTrans->SetRotation(engine::Quaternion::Normalize(engine::Quaternion::Lerp(from, to, t)));
}

void Locomotor::SmoothRotateToDirection(engine::Vector2 dir) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__SmoothRotateToDirection_Vector2_Void__Delegate", this, dir);
    BaseController* v = controller ? controller->GetVehicle() : nullptr;
    if (!v) return;
    // A separate vehicle is turned by its own locomotor, which works on its own transform and
    // smoothSpeed. Without one, this locomotor turns its own controller instead.
    Locomotor* turner = v == controller || !v->components ? this : dynamic_cast<Locomotor*>(v->components->locomotor.get());
    const engine::Vector3 p = v->Position();
    (turner ? turner : this)->SmoothLookAtPosition(engine::Vector3(p.x + dir.x, p.y, p.z + dir.y));
}

// Makes path the current simple path. The old list is cleared only if it is a different one: two
// searches in a row both use ownPath_, and clearing it here would empty the path just found.
void Locomotor::GetSimpleMovePath(std::vector<MapGrid>* path) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__GetSimpleMovePath_List_Void__Delegate", this, path);
    if (simpleMovePath && simpleMovePath != path) simpleMovePath->clear();
    simpleMovePath = path;
}

// Sends one slice of the path, or the whole of it when it fits in a message. With a pathInterval
// of 10, a long path of 25 points goes out as points 0 to 9, 10 to 19 and 20 to 24 over three
// calls, after which the slice index is back at 0.
void Locomotor::SplitAndSendMovePath(const std::vector<MapGrid>& path) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__SplitAndSendMovePath_List_Void__Delegate", this, path);
    synMsgPath.clear();
    const size_t n = path.size();
    if (n > kPointsPerMessage) {
        const size_t from = size_t(pathInterval) * size_t(pathIntervalIndex);
        const size_t to = std::min(from + size_t(pathInterval), n);
        synMsgPath.assign(path.begin() + std::ptrdiff_t(from), path.begin() + std::ptrdiff_t(to));
        pathIntervalIndex = to < n ? pathIntervalIndex + 1 : 0;
    } else {
        synMsgPath.assign(path.begin(), path.end());
        pathIntervalIndex = 0;
    }
    SendSynPath();
}

// Sends synMsgPath as a flat run of x, y pairs. Other characters pass through the same walking
// code, but their paths stop at the check here; the send time is noted even when nothing goes out.
void Locomotor::SendSynPath() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__SendSynPath_Void__Delegate", this);
    _lastSendMoveMsg = TimerManager::Main().getTimer();
    if (!IsMainPlayer() || LoginSession::IsChangingMap) return;  // no path goes out during a map change
    wire_.clear();
    for (const auto& p : synMsgPath) {
        wire_.push_back(p.X);
        wire_.push_back(p.Y);
    }
    CServicesMap::SendSynPath(std::span<const int32_t>(wire_), 0);
}

// Starts following path from its first node. The list is kept by pointer, and a null or empty one
// just ends the following.
void Locomotor::moveOnPath(std::vector<MapGrid>* path, float latency) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__moveOnPath_List_Single_Void__Delegate", this, path, latency);
    pickIndex = 0;
    CurMoveFullPath = path;
    if (!path || path->empty()) {
        CurMoveFullPath = nullptr;
        return;
    }
    // At 0.2 s and speed 5 this is 1 unit to catch up.
    if (latency > 0 && controller) _latencyMoveDistance = latency * controller->GetFinalMoveSpeed();
    heldSeconds_ = 0;
    PickMoveNode();
    isAutoMove = true;
}

void Locomotor::PickMoveNode() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__PickMoveNode_Void__Delegate", this);
    if (!CurMoveFullPath) return;
    const int32_t next = CurrentPathIndex();
    // The next slice is sent when the walk comes to the index CurrentPathIndex gives. Index 0 is
    // left out because MoveTo has already sent the first slice.
    if (next != 0 && pickIndex == next) SplitAndSendMovePath(*CurMoveFullPath);
    if (pickIndex < 0 || size_t(pickIndex) >= CurMoveFullPath->size()) return;
    const bool last = size_t(pickIndex) + 1 == CurMoveFullPath->size();
    // The last node of a MoveTo uses the exact float target, since the grid value has lost its
    // fraction. A server path has no such target and ends on its grid point.
    if (last && autoMovePathType == eAutoMovePathType::TargetPos) {
        curMoveToPosition = movetoEndPosition;
    } else {
        const MapGrid& p = (*CurMoveFullPath)[size_t(pickIndex)];
        curMoveToPosition = engine::Vector2(float(p.X) / Astar::Scale, float(p.Y) / Astar::Scale);
    }
    GotoRunstate();
}

void Locomotor::Update() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__Update_Void__Delegate", this);
    // A mount does not walk by itself: the rider's locomotor moves it through GetVehicle in
    // _updateMove.
    if (!controller || controller->ObType == eObjectType::Mount) return;
    if (!isAutoMove) return;
    // While the joystick holds the main player its path waits.
    if (IsMainPlayer() && QorxJoystickInput::IsJoyStickMoving) return;
    if (!StateIs("run") && !StateIs("paxing")) return;
    // An NPC takes a fixed 0.04 per call, whatever its speed or the frame time.
    float step = controller->ObType == eObjectType::Npc ? 0.04f
                                                        : controller->GetFinalMoveSpeed() * engine::Time().deltaTime();
    if (_latencyMoveDistance > 0) {
        // Catching up adds at most half a step per frame, so a late start shows as a faster walk
        // and not as a jump. With 1 unit to make up and steps of 0.1, each frame adds 0.05, and
        // the debt is gone after 20 frames.
        const float extra = std::min(_latencyMoveDistance, step * 0.5f);
        _latencyMoveDistance -= extra;
        step += extra;
    }
    _updateMove(step);
}

void Locomotor::_updateMove(float step) {
    CORV_HOTFIX_HOOK(void, "__Locomotor___updateMove_Single_Void__Delegate", this, step);
    BaseController* v = controller->GetVehicle();
    if (!v) v = controller;
    const engine::Vector3 pos = v->Position();
    const float dx = curMoveToPosition.x - pos.x, dz = curMoveToPosition.y - pos.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const bool main = IsMainPlayer();
    MapManager* maps = MapManager::Instance();
    if (main && maps) maps->EnterJumpPoint();
    engine::Vector3 next = pos;
    // Stops exactly on the node instead of overshooting it. It also takes the case d == 0, which
    // would divide by zero below.
    if (step >= d) {
        next.x = curMoveToPosition.x;
        next.z = curMoveToPosition.y;
    } else {
        next.x += dx * step / d;
        next.z += dz * step / d;
    }
    if (main && maps) maps->FishZoneCheck(false);
    Locomotor* turner = v == controller || !v->components ? this : dynamic_cast<Locomotor*>(v->components->locomotor.get());
    (turner ? turner : this)->SmoothLookAtPosition(engine::Vector3(curMoveToPosition.x, pos.y, curMoveToPosition.y));
    v->LimitedMove(next);
    // LimitedMove may not bring the vehicle to next, so the position is read again. Arrival means
    // within 0.1 units, compared as squares.
    const engine::Vector3 now = v->Position();
    const float rx = curMoveToPosition.x - now.x, rz = curMoveToPosition.y - now.z;
    const bool reached = rx * rx + rz * rz < 0.01f;
    // Arrival is tested first, so a short final step onto a node is not taken for being held back.
    if (!reached && HeldBack(pos, now, step)) {
        GiveUpHeldMove();
        return;
    }
    if (reached) {
        // A path dropped on the way (a target off the map) ends at the node walked to.
        if (CurMoveFullPath && size_t(pickIndex) + 1 < CurMoveFullPath->size()) {
            ++pickIndex;
            PickMoveNode();
        } else if (main) {
            // _onReachPos returns early when the list was dropped on the way, so the idle state is
            // set here as well.
            _onReachPos();
            GotoIdleState();
        } else {
            GotoIdleState();
            // The action is moved out and its slot emptied before the call, so it runs once even
            // if it leads back into this class.
            Action act = std::move(onReachpositionAction);
            onReachpositionAction = nullptr;
            if (act) act();
            StopMove();
            GotoIdleState();
        }
    }
    CheckSwimmingArea();
    if (main && maps) maps->FishZoneCheck(false);
}

// True once the mover has covered too small a share of its steps for kHeldGiveUpSeconds without a
// break. One frame with enough progress, or a step of zero, starts the count again, so brief
// contact with an obstacle does not end a walk.
bool Locomotor::HeldBack(engine::Vector3 from, engine::Vector3 to, float step) {
    CORV_HOTFIX_HOOK(bool, "__Locomotor__HeldBack_Vector3_Vector3_Single_Boolean__Delegate", this, from, to, step);
    const float mx = to.x - from.x, mz = to.z - from.z;
    if (step <= 0 || mx * mx + mz * mz >= step * step * (kHeldStepShare * kHeldStepShare)) {
        heldSeconds_ = 0;
        return false;
    }
    heldSeconds_ += engine::Time().deltaTime();
    return heldSeconds_ >= kHeldGiveUpSeconds;
}

// Ends a walk that makes no progress. When auto-play is running, stopping it is the whole answer
// and the direct stop below is not used.
void Locomotor::GiveUpHeldMove() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__GiveUpHeldMove_Void__Delegate", this);
    heldSeconds_ = 0;
    const engine::Vector3 at = controller->Position();
    engine::LogWarningF("{} stops at {:.2f},{:.2f}: the scene holds it back from its path", controller->FighterID,
                        at.x, at.z);
    // The main player's auto-play would only ask for the same path again: it ends, and the
    // server hears where the player stands.
    if (IsMainPlayer() && controller->components)
        if (auto* ai = dynamic_cast<AImgr*>(controller->components->aiMgr.get()); ai && ai->running()) {
            ai->stop();
            return;
        }
    StopAndSetIdleState();
    if (IsMainPlayer()) controller->SendMoveMsg(at, false, true, false, 0);
}

// Runs the map's place checks for where the player now stands. It is called on arrival and while
// the joystick moves the player, and does nothing without a map manager.
void Locomotor::CheckTriggerEventWhenRun() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__CheckTriggerEventWhenRun_Void__Delegate", this);
    MapManager* maps = MapManager::Instance();
    if (!maps) return;
    maps->EnterCrossToChangeMap();
    maps->EnterJumpPoint();
    maps->EnterCopyMap();
    maps->SafeAreaJudge();
    maps->FishZoneCheck(false);
    maps->EnterHomeCheck();
    maps->TransferHomePosCheck();
    maps->EnterCrossBoss();
}

void Locomotor::CheckAroundWhenJoyStickMove() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__CheckAroundWhenJoyStickMove_Void__Delegate", this);
    if (controller && PickNearDrop) PickNearDrop(*controller);
    CheckTriggerEventWhenRun();
    CheckSwimmingArea();
}

// Unlike CheckSwimmingArea, this takes the position from the role data and not from the
// controller, and serves the main player alone. The zone check expects grid units, hence the
// scaling.
void Locomotor::UpdateSwimmingArea() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__UpdateSwimmingArea_Void__Delegate", this);
    if (!IsMainPlayer() || !controller->IsCompInitialed_get()) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    controller->SetIsInSwimmingArea(
        MapManager::SwimZoneCheck(engine::Vector2(role->pos.x * Astar::Scale, role->pos.z * Astar::Scale)));
}

// Moves the controller to target in totalTime seconds without a path. It first ends any walk,
// running its arrival action, and any earlier shift; with a type other than the two handled here
// that is all it does. A lookAt of zero means no turn.
void Locomotor::ShiftToTargetPosition(engine::Vector3 target, float totalTime, Action onDone, engine::Vector3 lookAt,
                                      eShiftSpeedType type) {
    CORV_HOTFIX_HOOK(void,
                     "__Locomotor__ShiftToTargetPosition_Vector3_Single_Action_Vector3_eShiftSpeedType_Void__Delegate",
                     this, target, totalTime, onDone, lookAt, type);
    StopAutoMoveDoAction();
    StopShifting();
    if (!controller || (type != eShiftSpeedType::Uniform && type != eShiftSpeedType::Smooth)) return;
    isShifting = true;
    shiftType_ = type;
    shiftTarget_ = TerrainWorldManager::RaycastPos(target);
    const engine::Vector3 pos = controller->Position();
    if (type == eShiftSpeedType::Uniform) {
        shiftEnd_ = engine::Time().time() + totalTime;
        // Covering 6 units in 2 s gives 3 units per second, so 0.06 in a 0.02 s frame. A time of
        // zero would divide by zero, so 1 is used; the end time has then already come and the
        // first step goes straight to the target.
        const float t = totalTime > 0 ? totalTime : 1;
        shiftVector_ = engine::Vector3((shiftTarget_.x - pos.x) / t, (shiftTarget_.y - pos.y) / t, (shiftTarget_.z - pos.z) / t);
    } else {
        // SmoothDamp carries its velocity from call to call, so what an earlier shift left must be
        // cleared.
        shiftVelocity_ = {};
        shiftRemain_ = totalTime;
    }
    if (!(lookAt.x == 0 && lookAt.y == 0 && lookAt.z == 0)) controller->LookAtTargePos(lookAt);
    // The routine's first step runs at once, inside this call.
    shiftIEnum = engine::SharedRoutineRunner().StartCoroutine(ShiftRoutine(this, life_));
}

// The locomotor may be destroyed while the routine waits for a frame. The weak pointer shows this,
// and it is checked before self is touched again.
engine::Routine Locomotor::ShiftRoutine(Locomotor* self, std::weak_ptr<int> life) {
    while (self->StepShift()) {
        co_await engine::NextFrame{};
        if (life.expired()) co_return;
    }
    self->shiftIEnum = {};
}

bool Locomotor::StepShift() {
    CORV_HOTFIX_HOOK(bool, "__Locomotor__StepShift_Boolean__Delegate", this);
    if (!isShifting || !controller) return false;
    const float dt = engine::Time().deltaTime();
    const engine::Vector3 pos = controller->Position();
    if (shiftType_ == eShiftSpeedType::Uniform) {
        if (engine::Time().time() < shiftEnd_) {
            controller->SetPosOnGround(engine::Vector3(pos.x + shiftVector_.x * dt, pos.y, pos.z + shiftVector_.z * dt));
            return true;
        }
    } else if (shiftRemain_ > 0) {
        // The smoothing time is the time that remains, so the pull towards the target tightens as
        // the shift nears its end.
        controller->SetPosOnGround(engine::Vector3::SmoothDamp(pos, shiftTarget_, shiftVelocity_, shiftRemain_));
        shiftRemain_ -= dt;
        return true;
    }
    // The frame steps rarely add up to the exact distance, so the last step places the controller
    // on the target.
    controller->SetPosOnGround(shiftTarget_);
    isShifting = false;
    return false;
}

// Leaves the controller where the shift has brought it; the target is not applied.
void Locomotor::StopShifting() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__StopShifting_Void__Delegate", this);
    isShifting = false;
    if (shiftIEnum) engine::SharedRoutineRunner().StopCoroutine(shiftIEnum);
    shiftIEnum = {};
}

void Locomotor::CheckAroundWhenAiMove() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__CheckAroundWhenAiMove_Void__Delegate", this);
    if (MapManager* maps = MapManager::Instance()) maps->SafeAreaJudge();
}

// Applies to the main player and remote characters; for other kinds the flag is left alone.
void Locomotor::CheckSwimmingArea() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__CheckSwimmingArea_Void__Delegate", this);
    if (!controller || !controller->IsCompInitialed_get()) return;
    if (controller->ObType != eObjectType::RemoteCharacter && controller->ObType != eObjectType::MajorCharacter) return;
    const engine::Vector3 p = controller->Position();
    controller->SetIsInSwimmingArea(MapManager::SwimZoneCheck(engine::Vector2(p.x * Astar::Scale, p.z * Astar::Scale)));
}

// Ends a walk at its last node: stop, go idle, run the arrival action, then the map checks and
// auto-play for the main player. The walk is stopped before the action, so the action finds no
// path still being followed.
void Locomotor::_onReachPos() {
    CORV_HOTFIX_HOOK(void, "__Locomotor___onReachPos_Void__Delegate", this);
    isAutoMove = false;
    autoMovePathType = eAutoMovePathType::None;
    if (!CurMoveFullPath) return;
    // With nodes still ahead this is no arrival. An empty list counts as walked to its end.
    if (!CurMoveFullPath->empty() && size_t(pickIndex) + 1 < CurMoveFullPath->size()) return;
    StopMove();
    GotoIdleState();
    Action act = std::move(onReachpositionAction);
    onReachpositionAction = nullptr;
    if (act) act();
    onReachpositionAction = nullptr;
    if (IsMainPlayer()) {
        CheckTriggerEventWhenRun();
        // While the joystick is held, auto-play is not told of the arrival, so it does not act
        // against the player's hand.
        if (!QorxJoystickInput::IsJoyStickMoving && controller && controller->components)
            if (auto* ai = dynamic_cast<AImgr*>(controller->components->aiMgr.get())) ai->onReachPos();
    }
}

// Drops the path but touches neither the state nor the arrival action; the Stop methods below
// differ in what they do with these. The list is emptied in place, even one a caller passed in.
void Locomotor::StopMove() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__StopMove_Void__Delegate", this);
    isAutoMove = false;
    autoMovePathType = eAutoMovePathType::None;
    if (simpleMovePath) simpleMovePath->clear();
    CurMoveFullPath = nullptr;
}

void Locomotor::StopWithoutDone() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__StopWithoutDone_Void__Delegate", this);
    StopMove();
    onReachpositionAction = nullptr;
    GotoIdleState();
}

// Keeps the arrival action stored, where StopWithoutDone drops it and StopAutoMoveDoAction runs
// it.
void Locomotor::StopAndSetIdleState() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__StopAndSetIdleState_Void__Delegate", this);
    StopMove();
    GotoIdleState();
}

void Locomotor::StopAutoMoveDoAction() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__StopAutoMoveDoAction_Void__Delegate", this);
    StopMove();
    Action act = std::move(onReachpositionAction);
    onReachpositionAction = nullptr;
    if (act) act();
    // The action may have put the controller into another state, so only a run still going on is
    // turned to idle.
    if (StateIs("run")) GotoIdleState();
}

void Locomotor::GotoRunstate() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__GotoRunstate_Void__Delegate", this);
    if (!controller || !controller->sg) return;
    // These states are not broken by walking. Update also moves a controller in paxing, so such a
    // walk goes on without the run state.
    if (StateIs("run") || StateIs("death") || StateIs("paxing") || StateIs("zhuangsi")) return;
    if (StateIs("attack") && controller->ObType == eObjectType::Monster) return;
    controller->sg->GoToState("run", EmptyCommonStateParams::Allocate());
}

void Locomotor::GotoIdleState() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__GotoIdleState_Void__Delegate", this);
    if (!controller || !controller->sg) return;
    if (StateIs("idle") || StateIs("death") || StateIs("paxing") || StateIs("zhuangsi")) return;
    // A monster finishes its attack before it idles; for other kinds the attack is cut off.
    if (StateIs("attack") && controller->ObType == eObjectType::Monster) return;
    controller->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
}

// The action is dropped first, since StopAutoMoveDoAction would otherwise run it during teardown.
// The controller is released last because the stops above still use it.
void Locomotor::Clear() {
    CORV_HOTFIX_HOOK(void, "__Locomotor__Clear_Void__Delegate", this);
    onReachpositionAction = nullptr;
    StopAutoMoveDoAction();
    StopShifting();
    controller = nullptr;
    CurMoveFullPath = nullptr;
    simpleMovePath = nullptr;
}

// Takes a path as flat x, y values, keeps it in flat_ and sends the first message's worth.
// OnSetOutForPoint sends the rest as the walk goes on.
void Locomotor::SplitAndSendMovePath(std::vector<int32_t> path) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__SplitAndSendMovePath_Int32_arr__Void__Delegate", this, path);
    if (path.size() % 2 != 0) {
        engine::LogWarningF("move path of {} values is not made of pairs; the last value is dropped", path.size());
        path.pop_back();
    }
    flat_ = std::move(path);
    if (flat_.empty() || LoginSession::IsChangingMap) return;
    const size_t last = std::min(PointCount(), kPointsPerMessage);
    CServicesMap::SendSynPath(std::span<const int32_t>(flat_.data(), last * 2), 0);
}

void Locomotor::OnSetOutForPoint(size_t index) {
    CORV_HOTFIX_HOOK(void, "__Locomotor__OnSetOutForPoint_Int32_Void__Delegate", this, index);
    // A new message is due at each multiple of kPointsPerMessage; index 0 went out with the first
    // one. With 20 points per message and 45 in the path, index 20 sends points 20 to 39 and index
    // 40 the last 5.
    if (index == 0 || index % kPointsPerMessage != 0 || index >= PointCount() || LoginSession::IsChangingMap) return;
    const size_t last = std::min(PointCount(), index + kPointsPerMessage);
    // Each point takes two values, so both the offset and the length are doubled.
    CServicesMap::SendSynPath(std::span<const int32_t>(flat_.data() + index * 2, (last - index) * 2), 0);
}
