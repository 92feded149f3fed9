/*
 * Runs a character's auto-play as a stack of acts, the last one pushed being the first to run.
 * doAct() pushes; process() takes the top act when none is current, activates it and steps it
 * until it reports done. Update() drives this for the main player and holds it back while the
 * joystick is used. stop() puts the current act aside for Run(), while Pause() leaves it in place.
 * The rest serves the acts: walking along searched paths, choosing monsters, players and drops,
 * and locking or cycling targets.
 */
#include "world/ai/AImgr.h"
#include "common/CorvEventFrame/PostUi.h"
#include "world/ai/AIMissionDetail.h"

#include <cmath>
#include <limits>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/Util.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_jump_point.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "world/combat/Alliance.h"
#include "features/task/CServicesTask.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/SkillProcess.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/scene/Astar.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"

namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();

int32_t Now() { return TimerManager::Main().getTimer(); }
float EngineTime() { return engine::Time().time(); }

BaseController* Major() { return AImgr::World ? AImgr::World->MainPlayer() : nullptr; }

bool MajorValid() {
    BaseController* m = Major();
    return m && m->IsValid();
}

// Health left as a share of the maximum, 30 of 120 giving 0.25. A fighter without health data or
// with a maximum of 0 counts as full, which avoids a division by zero and ranks it behind wounded
// ones.
float Ratio(BaseController* bc) {
    const Health* h = bc && bc->components ? bc->components->health.get() : nullptr;
    if (!h || h->maxHp == 0) return 1.0f;
    return float(h->currenthp) / float(h->maxHp);
}

float GroundSqrTo(BaseController* a, BaseController* b) {
    const engine::Vector3 p = a->Position(), q = b->Position();
    return Util::Get2DSqrDistance(p.x, p.z, q.x, q.z);
}

// "x,y;x,y" in grid units as world points; a coordinate that is no number counts as 0.
std::vector<engine::Vector2> ParseGridPoints(const std::string& text) {
    std::vector<engine::Vector2> out;
    size_t start = 0;
    // Empty pieces are skipped and a missing y becomes 0: "10,20;;30" gives the grid points (10,
    // 20) and (30, 0), each then divided by Scale. After the last piece start is size + 1, which
    // ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        if (!part.empty()) {
            const size_t comma = part.find(',');
            const std::string xs = part.substr(0, comma);
            const std::string ys = comma == std::string::npos ? std::string() : part.substr(comma + 1);
            out.push_back({float(ExtensionMethods::ToInt(xs)) / Astar::Scale,
                           float(ExtensionMethods::ToInt(ys)) / Astar::Scale});
        }
        start = end + 1;
    }
    return out;
}

// The three-versus-three spawn points: keys 64 and 65 of the extended constants, decimal grid
// units; any fault leaves the table unset.
std::optional<std::array<engine::Vector2, 6>> ReadPvp3Pos() {
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    if (!table) return std::nullopt;
    std::array<engine::Vector2, 6> pts{};
    // The first row fills slots 0 to 2 and the second 3 to 5, so slot % 3 is the place within a
    // half; AutoGame() relies on this.
    int key = 64;
    for (int half = 0; half < 2; ++half, ++key) {
        const T_base_common_constant_ext* row = table->Dic.Get(key);
        if (!row) return std::nullopt;
        size_t i = 0, start = 0;
        const std::string& v = row->VALUE;
        while (start <= v.size()) {
            size_t end = v.find(';', start);
            if (end == std::string::npos) end = v.size();
            const std::string part = v.substr(start, end - start);
            if (!part.empty()) {
                const size_t comma = part.find(',');
                if (comma == std::string::npos || i >= 3) return std::nullopt;
                char* e1 = nullptr;
                char* e2 = nullptr;
                const std::string xs = part.substr(0, comma), ys = part.substr(comma + 1);
                const float x = std::strtof(xs.c_str(), &e1), y = std::strtof(ys.c_str(), &e2);
                // Each number must be read to its end: "12x" leaves the end pointer on the x and
                // is refused. Empty texts are tested apart, because there the end pointer already
                // stands on the terminator.
                if (xs.empty() || ys.empty() || *e1 != '\0' || *e2 != '\0') return std::nullopt;
                pts[size_t(half) * 3 + i] = {x / Astar::Scale, y / Astar::Scale};
                ++i;
            }
            start = end + 1;
        }
    }
    return pts;
}

AImgr* AIOf(BaseController* bc) {
    if (!bc || !bc->components) return nullptr;
    return dynamic_cast<AImgr*>(bc->components->aiMgr.get());
}

template <class T>
bool Is(const BaseAI* a) {
    return dynamic_cast<const T*>(a) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------- creation

AImgr::AImgr(BaseController* owner) : ComponentBase(owner) {
    const auto* general = LoadConfigManager::generalContainer;
    const T_base_general* row = general ? general->dict.Get(std::string("autoPick_distance")) : nullptr;
    if (row) {
        c_pickDistance = ExtensionMethods::ToInt(row->VALUE);
    } else {
        c_pickDistance = 5;
        engine::LogError("generalContainer autoPick_distance not exsit!");
    }
    if (!_PVP3Pos && owner && owner->ObType == eObjectType::MajorCharacter) _PVP3Pos = ReadPvp3Pos();
}

// alive_ is shared with process() and with the death action set in MoveToGather(); writing false
// tells a holder that this manager is gone.
AImgr::~AImgr() { *alive_ = false; }

AImgr* AImgr::MajorAI() {
    CORV_HOTFIX_HOOK(AImgr*, "__AImgr__MajorAI_AImgr__Delegate", nullptr);
    return AIOf(Major());
}

bool AImgr::OwnerIsMajor() const {
    CORV_HOTFIX_HOOK(bool, "__AImgr__OwnerIsMajor_Boolean__Delegate", this);
    return controller && controller->ObType == eObjectType::MajorCharacter;
}

void AImgr::Clear() {
    CORV_HOTFIX_HOOK(void, "__AImgr__Clear_Void__Delegate", this);
    // Comes first, since stop() still needs the controller and moves the current act into
    // _CacheCurAct, which is emptied below.
    stop();
    _actStack.clear();
    ChangeAct.clear();
    _curAct.reset();
    _CacheCurAct.reset();
    _switchTarget = nullptr;
    ComponentBase::Clear();
}

// ---------------------------------------------------------------- act stack

void AImgr::doAct(std::unique_ptr<BaseAI> act) {
    CORV_HOTFIX_HOOK(void, "__AImgr__doAct_BaseAI_Void__Delegate", this, act.get());
    if (!act) return;
    // The act goes on top without interrupting the current one: pushing A and then B runs B first
    // and A after it. The stack owns it from here.
    _actStack.push_back(std::move(act));
    // With isUseAI off the act waits on the stack. With it on, a push also ends a pause or a stop.
    if (isUseAI) _state = AIS_RUN;
}

std::unique_ptr<BaseAI> AImgr::_pickNextAct() {
    CORV_HOTFIX_HOOK(std::unique_ptr<BaseAI>, "__AImgr___pickNextAct_BaseAI__Delegate", this);
    if (_actStack.empty()) return nullptr;
    std::unique_ptr<BaseAI> top = std::move(_actStack.back());
    _actStack.pop_back();
    return top;
}

// Takes back the act that stop() put aside. The current act is replaced even when nothing was put
// aside; process() then picks from the stack.
void AImgr::Run() {
    CORV_HOTFIX_HOOK(void, "__AImgr__Run_Void__Delegate", this);
    _state = AIS_RUN;
    _curAct = std::move(_CacheCurAct);
}

// Unlike stop(), keeps the current act in its place and ends just the walk. A manager that is not
// running stays as it is.
void AImgr::Pause() {
    CORV_HOTFIX_HOOK(void, "__AImgr__Pause_Void__Delegate", this);
    if (!running()) return;
    _state = AIS_PAUSE;
    if (controller && World) World->StopAutoMoveDoAction(*controller);
}

// False does not stop a running act; it keeps later doAct() calls from switching the state to run.
void AImgr::SetAIRun(bool value) {
    CORV_HOTFIX_HOOK(void, "__AImgr__SetAIRun_Boolean_Void__Delegate", this, value);
    if (value) Run();
    isUseAI = value;
}

// Ends the run but keeps the stack, so acts still waiting there can run after a later doAct() or
// Run().
void AImgr::stop() {
    CORV_HOTFIX_HOOK(void, "__AImgr__stop_Void__Delegate", this);
    UIUtility::beginUnderPalaceAutoGame = false;
    // Done once per run: a second stop() would otherwise move an empty _curAct over the act put
    // aside by the first.
    if (_state != AIS_STOP) {
        if (controller) controller->SendMoveMsg(controller->Position(), true, true, false, 0);
        _state = AIS_STOP;
        _CacheCurAct = std::move(_curAct);
        _skipMonArr.clear();
        _findMonArr.clear();
        ChangeAct.clear();
    }
    // From here on the steps also run when already stopped. The flag is cleared before the post,
    // so a stop() called in answer to it does not post again.
    if (needUnActiveUIWhenStop) {
        needUnActiveUIWhenStop = false;
        PostUi(ai_detail::kActiveAutoGameState, false);
    }
    GameEvents::TriggerCheckEvent<bool, engine::Vector3, int>(eGameEventTypes::MainPlayerUpdateIsInRange, false,
                                                              engine::Vector3{}, 0);
    ai_mission::SendTransferIcon(false, nullptr, nullptr, nullptr);
    if (controller && World) World->StopAutoMoveDoAction(*controller);
}

// One step of the manager. False comes back only when it is not running and lastAiType is not
// AIActDoMission.
bool AImgr::process() {
    CORV_HOTFIX_HOOK(bool, "__AImgr__process_Boolean__Delegate", this);
    BaseMultiActAI::ReleaseRetired();
    if (!running()) return lastAiType == AIType::AIActDoMission;
    for (auto& s : _defaulStateVec) s->process();
    if (!_curAct) {
        // During a map change no new act is taken from the stack, though a current one keeps being
        // stepped.
        if (_onMapChanging) return true;
        _curAct = _pickNextAct();
        if (!_curAct) {
            stop();
            return true;
        }
        _curAct->active();
        // active() may lead to stop(), which moves the act out of _curAct; without this test a
        // null pointer would be stepped below.
        if (!_curAct) return true;
    }
    BaseAI* act = _curAct.get();
    // The act may destroy this manager while it runs. The local copy of the flag outlives the
    // manager, so it can be read before a member is touched.
    const std::shared_ptr<bool> alive = alive_;
    const bool done = act->process();
    if (!*alive) return true;
    if (done) {
        // The act can also have been put aside or replaced during its step. Then the pointers
        // differ: act may no longer exist and is not read, and the new _curAct is not dropped.
        lastAiType = _curAct.get() == act ? act->aitype : AIType::Other;
        if (_curAct.get() == act) _curAct.reset();
    }
    return true;
}

void AImgr::Update(int currentMode) {
    CORV_HOTFIX_HOOK(void, "__AImgr__Update_Int32_Void__Delegate", this, currentMode);
    if (!controller || !OwnerIsMajor()) return;
    // While the stick moves nothing is stepped. Just after its release process() is called, but
    // returns early as long as the state is still paused.
    if (CheckManualPause(currentMode) && World && World->JoyStickMoving()) return;
    process();
}

// In mode 1 the pause is held for 0.5 s after the last stick movement: with that at 10.0 s, a call
// at 10.3 still answers true and one at 10.5 ends the pause. Another mode ends it at once.
bool AImgr::CheckManualPause(int currentMode) {
    CORV_HOTFIX_HOOK(bool, "__AImgr__CheckManualPause_Int32_Boolean__Delegate", this, currentMode);
    if (currentMode == 1) {
        if (World && World->JoyStickMoving()) {
            SetIsManualPause(true);
            holdTime = EngineTime();
            return true;
        }
        if (EngineTime() - holdTime < 0.5f) return true;
    }
    SetIsManualPause(false);
    return false;
}

void AImgr::SetIsManualPause(bool value) {
    CORV_HOTFIX_HOOK(void, "__AImgr__SetIsManualPause_Boolean_Void__Delegate", this, value);
    if (value == _isManualPause) return;
    _isManualPause = value;
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::PauseAutoGame, value);
    if (value) {
        Pause();
        return;
    }
    // If the state is no longer paused, something like a doAct() or stop() came in between, and
    // there is nothing to resume.
    if (_state != AIS_PAUSE) return;
    // On release auto-fight starts anew through AutoGame() instead of resuming the old act. With
    // no current act, or a mission act while the flag is unset, the manager stops and the flag
    // makes stop() tell the UI.
    if (!_curAct) {
        needUnActiveUIWhenStop = true;
        stop();
    } else if (_curAct->aitype == AIType::AIActDoMission && !needUnActiveUIWhenStop) {
        needUnActiveUIWhenStop = true;
        stop();
    } else {
        AutoGame();
    }
}

bool AImgr::HasStacked(const BaseAI* act) const {
    CORV_HOTFIX_HOOK(bool, "__AImgr__HasStacked_BaseAI_Boolean__Delegate", this, act);
    for (const auto& a : _actStack)
        if (a.get() == act) return true;
    return false;
}

// Removes and destroys waiting acts only; a kill act that is current goes on.
void AImgr::DeleteAIKILLAct() {
    CORV_HOTFIX_HOOK(void, "__AImgr__DeleteAIKILLAct_Void__Delegate", this);
    std::erase_if(_actStack, [](const std::unique_ptr<BaseAI>& a) { return Is<AIActKillTarget>(a.get()); });
}

void AImgr::DeleteAIMove() {
    CORV_HOTFIX_HOOK(void, "__AImgr__DeleteAIMove_Void__Delegate", this);
    std::erase_if(_actStack, [](const std::unique_ptr<BaseAI>& a) {
        return Is<AIActMoveTo>(a.get()) || Is<AIActCrossMapMove>(a.get());
    });
}

void AImgr::ChangeTarget(const std::string& fighterID) {
    CORV_HOTFIX_HOOK(void, "__AImgr__ChangeTarget_String_Void__Delegate", this, fighterID);
    if (_curAct) _curAct->ChangeTarget(fighterID);
}

// ---------------------------------------------------------------- events

void AImgr::onReachPos() {
    CORV_HOTFIX_HOOK(void, "__AImgr__onReachPos_Void__Delegate", this);
    // Needs a running manager, whereas the kill counts below reach the current act while paused
    // too. After stop() there is no current act to tell.
    if (running() && _curAct) _curAct->onReachPos();
}

void AImgr::OnKillMon(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__AImgr__OnKillMon_Int32_Void__Delegate", this, count);
    if (_curAct) _curAct->onKillMon(count);
}

void AImgr::OnKillCollect(int32_t cltID, int32_t cltCnt) {
    CORV_HOTFIX_HOOK(void, "__AImgr__OnKillCollect_Int32_Int32_Void__Delegate", this, cltID, cltCnt);
    if (_curAct) _curAct->OnKillCollect(cltID, cltCnt);
}

void AImgr::AddChangeAct(int32_t id, std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__AImgr__AddChangeAct_Int32_Action_Void__Delegate", this, id, act);
    // The first action for a map id holds; a later one is ignored until onMapChangeFin() has taken
    // the first or stop() has cleared the list.
    if (ChangeAct.count(id)) return;
    ChangeAct.emplace(id, std::move(act));
}

namespace {
// One action object for every finish, so a second finish within the second replaces the first.
const common::Action& ActionBackOnce() {
    static const common::Action* act = new common::Action([] {
        // Taken out and cleared before the call, so a continuation that sets a new one does not
        // have it wiped. The explicit nullptr is needed because a moved-from std::function has an
        // unspecified value.
        auto back = std::move(NetSocket::Handler::SMapTransferHandler::actionBack);
        NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
        if (back) back();
    });
    return *act;
}
}  // namespace

void AImgr::onMapChangeFin() {
    CORV_HOTFIX_HOOK(void, "__AImgr__onMapChangeFin_Void__Delegate", this);
    _onMapChanging = false;
    const MapManager* maps = MapManager::Instance();
    if (maps) {
        auto it = ChangeAct.find(maps->currentId);
        if (it != ChangeAct.end()) {
            // Moved out and erased before it runs, because the action may reach stop() or
            // AddChangeAct(), which change this same container.
            std::function<void()> act = std::move(it->second);
            ChangeAct.erase(it);
            if (act) act();
        }
    }
    MapManager::CheckTaskCache();
    // The fight points belong to the map just left, so a running auto-fight is set up again from
    // the new map's rows.
    if (running() && Is<AIActAutoGame>(_curAct.get())) AutoGame();
    TimerManager::Main().doOnce(kTransferContinuationDelayMs, ActionBackOnce());
}

void AImgr::NotifyMapChangeFin() {
    CORV_HOTFIX_HOOK(void, "__AImgr__NotifyMapChangeFin_Void__Delegate", nullptr);
    if (AImgr* ai = MajorAI()) {
        ai->onMapChangeFin();
        return;
    }
    // Without a manager there is no map action or auto-fight to handle, but the task cache and the
    // transfer's continuation still need their turn.
    MapManager::CheckTaskCache();
    TimerManager::Main().doOnce(kTransferContinuationDelayMs, ActionBackOnce());
}

void AImgr::SetJumpData(const T_base_jump_point& data) {
    CORV_HOTFIX_HOOK(void, "__AImgr__SetJumpData_T_base_jump_point_Void__Delegate", this, data);
    // MoveToPt() refuses to move until the jump time plus 500 ms is over: at timer 10000 with a
    // CROSS_TIME of 1200, until 11700.
    _crossEndTm = Now() + data.CROSS_TIME + 500;
}

void AImgr::CrossCollisionError() {
    CORV_HOTFIX_HOOK(void, "__AImgr__CrossCollisionError_Void__Delegate", this);
    // For 650 ms MoveToPt() reports the target as reached instead of walking, unless one of its
    // earlier checks refuses the move.
    _crossErrorTm = Now() + 650;
}

// ---------------------------------------------------------------- movement

bool AImgr::MoveToPt(float tx, float ty) {
    CORV_HOTFIX_HOOK(bool, "__AImgr__MoveToPt_Single_Single_Boolean__Delegate", this, tx, ty);
    // The target is in world units on x, z. True means the call was dealt with: a walk was begun,
    // arrival was reported or no jump point exists. False means no walk was begun.
    const int32_t now = Now();
    if (!controller || !World) return false;
    if (now < _crossEndTm || controller->IsInAttackState() || !MajorValid() || !World->MoveMessageDue(*controller, now))
        return false;
    if (now < _crossErrorTm) {
        World->ReportReached(*controller);
        return true;
    }
    const engine::Vector2 start = ai_detail::VehicleGround(controller);
    if (start.x == tx && start.y == ty) {
        World->ReportReached(*controller);
        return true;
    }
    const engine::Vector2 end = GetWalkableEnd(start, {tx, ty});
    std::optional<Astar::Path> path = Astar::Find(start.x, start.y, end.x, end.y);
    if (!path) {
        const int cx = int(end.x * Astar::Scale / 25), cy = int(end.y * Astar::Scale / 25);
        // The end is free but cut off, so the player heads for a jump point instead. Just the walk
        // to that point is begun here.
        if (!Astar::IsBlock(float(cx), float(cy), 1)) {
            const engine::Vector2 jp = GetJumpPoint(start.x, start.y, end.x, end.y);
            // (0, 0) stands for no jump point; the call then counts as dealt with and a walk in
            // progress is left alone.
            if (jp.x == 0 && jp.y == 0) return true;
            std::optional<Astar::Path> path2 = Astar::Find(start.x, start.y, jp.x, jp.y);
            if (path2 && !path2->empty()) {
                World->MoveTo(*controller, jp, std::move(*path2));
                return true;
            }
        }
    } else if (!path->empty()) {
        World->MoveTo(*controller, end, std::move(*path));
        return true;
    }
    // Reached with nothing to walk: an empty path, a blocked end or no route to the jump point. A
    // player still running from an earlier move is halted.
    if (BaseController* m = Major(); m && m->ObState == ObjectState::Run) World->StopAutoMoveDoAction(*controller);
    return false;
}

engine::Vector2 AImgr::GetWalkableEnd(engine::Vector2 start, engine::Vector2 end) const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__AImgr__GetWalkableEnd_Object_Object_Object__Delegate", this, start, end);
    if (!Astar::IsBlock(end.x / 25, end.y / 25, Astar::Scale)) return end;
    // World times Scale gives grid units, and 25 of those make a cell. Grid 260 lies in cell 10,
    // which converts back to 250, so the place within the cell is lost.
    const auto cell = Astar::GetWalkabelEnd(int(start.x * Astar::Scale / 25), int(start.y * Astar::Scale / 25),
                                            int(end.x * Astar::Scale / 25), int(end.y * Astar::Scale / 25));
    // With no free cell the start is returned, so MoveToPt() searches from the start to itself.
    if (!cell) return start;
    return {float((*cell)[0]) * 25 / Astar::Scale, float((*cell)[1]) * 25 / Astar::Scale};
}

engine::Vector2 AImgr::GetJumpPoint(float sx, float sy, float tx, float ty) const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__AImgr__GetJumpPoint_Single_Single_Single_Single_Vector2__Delegate", this, sx,
                     sy, tx, ty);
    MapManager* maps = MapManager::Instance();
    const auto* table = LoadConfigManager::Jump_pointContainer;
    if (!maps || !table) return {};
    const T_base_jump_point* row = table->dict.Get(maps->GetJumpPoint(sx, sy, tx, ty));
    if (!row) return {};
    return {float(row->POS_X) / Astar::Scale, float(row->POS_Y) / Astar::Scale};
}

// Starts auto-fight afresh. Points are sought first in the current instance's row, then in the
// current map's row; failing both, the fight is set up without a point.
void AImgr::AutoGame() {
    CORV_HOTFIX_HOOK(void, "__AImgr__AutoGame_Void__Delegate", this);
    UIUtility::beginAutoGame = true;
    // Must precede stop(), which would otherwise tell the UI that auto-play has gone inactive.
    needUnActiveUIWhenStop = false;
    stop();
    const int32_t instanceId = World ? World->CurrentInstanceID() : 0;
    if (const auto* inst = LoadConfigManager::InstanceContainer) {
        for (const T_base_instance& row : inst->list) {
            if (row.INSTANCE_ID != instanceId || row.MONS_POS.empty()) continue;
            const std::vector<engine::Vector2> pts = ParseGridPoints(row.MONS_POS);
            // A row whose text holds no point leads on to the map's row.
            if (pts.empty()) break;
            doAct(std::make_unique<AIActAutoGame>(int32_t(pts[0].x), int32_t(pts[0].y), pts, 500, true));
            return;
        }
    }
    // Without a map manager there is no map row: auto-fight around where the player stands.
    const MapManager* maps = MapManager::Instance();
    const T_base_map* mapRow = nullptr;
    if (const auto* table = maps ? LoadConfigManager::MapContainer : nullptr)
        for (const T_base_map& row : table->list)
            if (row.MAP_ID == maps->currentId && !row.MONS_POS.empty()) {
                mapRow = &row;
                break;
            }
    if (!mapRow) {
        doAct(std::make_unique<AIActAutoGame>(0, 0, std::vector<engine::Vector2>{}, 11, false));
        return;
    }
    const std::vector<engine::Vector2> pts = ParseGridPoints(mapRow->MONS_POS);
    if (pts.empty()) {
        doAct(std::make_unique<AIActAutoGame>(0, 0, std::vector<engine::Vector2>{}, 11, false));
        return;
    }
    if (pts.size() != 3) {
        doAct(std::make_unique<AIActAutoGame>(int32_t(pts[0].x), int32_t(pts[0].y), std::vector<engine::Vector2>{},
                                              500, true));
        return;
    }
    int index = 1;
    if (_PVP3Pos && controller) {
        const engine::Vector3 p = controller->Position();
        for (int i = 0; i < 6; ++i) {
            const engine::Vector2 q = (*_PVP3Pos)[size_t(i)];
            // Compared as whole world units, so 12.7 and 12.2 match. Spawn slot 4 leads to point 4
            // % 3 = 1, the same as slot 1 of the other half; a player on no spawn also gets point
            // 1.
            if (int(q.x) == int(p.x) && int(q.y) == int(p.z)) {
                index = i;
                break;
            }
        }
    }
    const engine::Vector2 target = pts[size_t(index % 3)];
    doAct(std::make_unique<AIActAutoGame>(int32_t(target.x), int32_t(target.y), std::vector<engine::Vector2>{}, 500,
                                          true));
}

// ---------------------------------------------------------------- drops

std::optional<AIDropView> AImgr::GetNearItemDropInPickRange() {
    CORV_HOTFIX_HOOK(std::optional<AIDropView>, "__AImgr__GetNearItemDropInPickRange_AIDropView__Delegate", this);
    if (!World || !controller) return std::nullopt;
    // On auto-pick maps the drop is sought within c_pickDistance and through the filter; maps with
    // flying drops give none here, as GetNearestItemDrop() serves those. Elsewhere neither the
    // distance nor the filter is passed.
    if (World->IsAutoPickMap()) {
        const MapManager* maps = MapManager::Instance();
        if (maps && maps->isFlyDropItemMap()) return std::nullopt;
        return World->GetNearDropItem(c_pickDistance, controller->Position(), _pickFilterFun);
    }
    return World->GetBestNearDropItem(controller->Position());
}

std::optional<AIDropView> AImgr::GetNearestItemDrop(int distance) {
    CORV_HOTFIX_HOOK(std::optional<AIDropView>, "__AImgr__GetNearestItemDrop_Int32_AIDropView__Delegate", this,
                     distance);
    const MapManager* maps = MapManager::Instance();
    if (!World || !maps || !maps->isFlyDropItemMap() || World->DropCount() == 0 || World->BagEmptyGrids() < 1)
        return std::nullopt;
    return World->FindNearDropItems(distance, 0, _pickFilterFun);
}

void AImgr::PickDropItm(const std::string& dpid) {
    CORV_HOTFIX_HOOK(void, "__AImgr__PickDropItm_String_Void__Delegate", this, dpid);
    if (World && controller) World->PickDropItem(dpid, controller->Position(), -1);
}

// ---------------------------------------------------------------- targets

BaseController* AImgr::getTargetMonster(int32_t smonid, const PointZ* pos, uint32_t rang, bool _isclloect,
                                        SelectTargetType selectTargetType, bool iswabaomon, bool autoCollect,
                                        const std::string& lastAutoCollectFightID) {
    CORV_HOTFIX_HOOK(
        BaseController*,
        "__AImgr__getTargetMonster_Int32_Object_UInt32_Boolean_Object_Boolean_Boolean_String_BaseController__Delegate",
        this, smonid, pos, rang, _isclloect, selectTargetType, iswabaomon, autoCollect, lastAutoCollectFightID);
    // Without a valid main player the whole auto-play is stopped, not merely the search.
    if (!MajorValid() || !World) {
        stop();
        return nullptr;
    }
    BaseController* major = Major();
    // Two winners are tracked when health decides: the weakest close monster and the weakest of
    // the others. GetPvpRemoterFightId() then settles between them and a hostile player.
    float best = kMaxFloat, bestNear = kMaxFloat;
    BaseController* targetMon = nullptr;
    BaseController* nearHpLeasMon = nullptr;
    const engine::Vector2 vehicle = ai_detail::VehicleGround(major);
    for (const AIMonsterView& m : World->Monsters()) {
        BaseController* bc = m.bc;
        if (!bc || !bc->IsValid()) continue;
        if (smonid > 0 && m.sceneMonsterId != smonid) continue;
        if (std::find(_skipMonArr.begin(), _skipMonArr.end(), m.sceneMonsterId) != _skipMonArr.end()) continue;
        const bool gatherable = m.isCollect == 11 || m.isCollect == 21;
        // Gathering takes the first match in table order, without regard to distance, pos or rang.
        if (_isclloect) {
            if (gatherable) return bc;
            continue;
        }
        if (gatherable) {
            // With autoCollect a resource goes ahead of every fight target not yet returned; the
            // one gathered last is passed over, so it is not chosen twice in a row.
            if (autoCollect && bc->FighterID != lastAutoCollectFightID) return bc;
            continue;
        }
        const ::AllianceType at = bc->AllianceType();
        if (bc->MonsterType == eMonsterType::Invisible || at == ::AllianceType::Neutrality ||
            at == ::AllianceType::FriendMonster)
            continue;
        bool near = false;
        // A given pos limits the choice to a circle, compared in squares: with rang 10 the limit
        // is 100, so a monster 12 away (144) is dropped.
        if (pos) {
            const engine::Vector3 mp = bc->Position();
            const float dist = Util::Get2DSqrDistance(float(pos->x), float(pos->y), mp.x, mp.z);
            if (dist > float(rang) * float(rang)) continue;
            // Path searches are costly, so the verdict is kept per scene monster id until stop():
            // up to 45 path entries count as reachable, 46 or more put the id on the skip list. A
            // missing or empty path stores nothing; the monster stays a candidate and is searched
            // again next time.
            if (std::find(_findMonArr.begin(), _findMonArr.end(), m.sceneMonsterId) == _findMonArr.end()) {
                std::optional<Astar::Path> path = Astar::Find(std::round(vehicle.x), std::round(vehicle.y),
                                                              std::round(mp.x), std::round(mp.z));
                if (path && !path->empty()) {
                    if (path->size() >= 46) {
                        _skipMonArr.push_back(m.sceneMonsterId);
                        continue;
                    }
                    _findMonArr.push_back(m.sceneMonsterId);
                }
            }
            // nearDistance is held against a squared distance, so a value of 9 would reach 3 world
            // units. Without pos no monster counts as near.
            near = dist <= float(nearDistance);
        }
        if (selectTargetType == SelectTargetType::Distance) {
            const engine::Vector3 mp = bc->Position();
            const float u = Util::Get2DSqrDistance(vehicle.x, vehicle.y, mp.x, mp.z);
            if (iswabaomon && m.wabaofightid == major->FighterID) {
                targetMon = bc;
            } else if (u < best) {
                targetMon = bc;
                best = u;
            }
        } else if (iswabaomon) {
            if (m.wabaofightid == major->FighterID) targetMon = bc;
        } else {
            const float ratio = Ratio(bc);
            // In HP_Distance a close monster at 0.8 wins over a distant one at 0.1, as the close
            // group has priority in the final choice.
            if (near && ratio < bestNear) {
                nearHpLeasMon = bc;
                bestNear = ratio;
            } else if (!near && ratio < best) {
                targetMon = bc;
                best = ratio;
            }
        }
    }
    return GetPvpRemoterFightId(nearHpLeasMon, targetMon, selectTargetType, iswabaomon);
}

BaseController* AImgr::GetPvpRemoterFightId(BaseController* nearHpLeasMon, BaseController* targetMon,
                                            SelectTargetType selectTargetType, bool iswabaomon) {
    CORV_HOTFIX_HOOK(
        BaseController*,
        "__AImgr__GetPvpRemoterFightId_BaseController_BaseController_Object_Boolean_BaseController__Delegate", this,
        nearHpLeasMon, targetMon, selectTargetType, iswabaomon);
    if (iswabaomon) return targetMon;
    const RoleInfo* role = PlayerManager::characterInfo;
    BaseController* major = Major();
    // Players are compared only when role data exists, PlayerBattleType is not 1 and pk_state is
    // not 0; otherwise the monster stands.
    const bool skip = !role || role->PlayerBattleType == 1 || role->pk_state == 0 || !World || !major;
    if (!skip) {
        const engine::Vector2 vehicle = ai_detail::VehicleGround(major);
        // The marks a player must beat: squared distance in Distance mode, health share in
        // HP_Distance. A mark without a monster stays at the largest float, so a player beats it
        // easily.
        float nearRef = kMaxFloat, farRef = kMaxFloat;
        if (selectTargetType != SelectTargetType::HP_Distance) {
            if (targetMon) {
                const engine::Vector3 t = targetMon->Position();
                farRef = Util::Get2DSqrDistance(vehicle.x, vehicle.y, t.x, t.z);
            }
        } else if (nearHpLeasMon && nearHpLeasMon->IsValid()) {
            nearRef = Ratio(nearHpLeasMon);
        } else if (targetMon && targetMon->IsValid()) {
            farRef = Ratio(targetMon);
        }
        for (BaseController* rp : World->RemotePlayers()) {
            if (!rp || !World->RemoteHasInfo(rp) || !rp->IsValid()) continue;
            if (!World->RemoteShownAsMonster(rp) && rp->AllianceType() != ::AllianceType::EnemyCharacter) continue;
            const engine::Vector3 t = rp->Position();
            const float d = Util::Get2DSqrDistance(vehicle.x, vehicle.y, t.x, t.z);
            if (selectTargetType == SelectTargetType::Distance) {
                if (d < farRef) targetMon = rp;
            } else if (selectTargetType == SelectTargetType::HP_Distance) {
                const float h = Ratio(rp);
                // A close player is measured against the close monster, a distant one against the
                // distant monster. With a close monster present the distant result does not
                // matter, since the close one is returned first.
                if (d < float(nearDistance) && h < nearRef) nearHpLeasMon = rp;
                else if (d >= float(nearDistance) && h < farRef) targetMon = rp;
            }
            break;  // only the first hostile player is compared
        }
    }
    if (selectTargetType == SelectTargetType::HP_Distance && nearHpLeasMon) return nearHpLeasMon;
    return targetMon;
}

// A click on a resource leads to gathering, on another monster to the target lock. Type 21 is
// ignored, type 11 is a resource, and a monster without a table row is locked like an ordinary
// one.
void AImgr::ClickMonster(BaseController* bc) {
    CORV_HOTFIX_HOOK(void, "__AImgr__ClickMonster_BaseController_Void__Delegate", this, bc);
    if (!bc || bc->ObType != eObjectType::Monster || !World) return;
    const std::optional<AIMonsterView> view = World->MonsterOf(bc);
    if (!view) return;
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = table ? table->dict.Get(std::to_string(view->sceneMonsterId)) : nullptr;
    if (row) {
        if (row->MONSTER_TYPE == 21) return;
        if (row->MONSTER_TYPE == 11) {
            const std::vector<int32_t> tasks = MissionData::Instance().GetHaveCollectTask();
            const bool tasked = std::find(tasks.begin(), tasks.end(), row->SCENE_MONSTER_ID) != tasks.end();
            const bool free = std::find(NoNeedTaskCollect.begin(), NoNeedTaskCollect.end(), row->SCENE_MONSTER_ID) !=
                              NoNeedTaskCollect.end();
            // Gathering needs a task that asks for this resource, an entry in NoNeedTaskCollect,
            // or SCENE_TYPE 0; failing all three the click does nothing.
            if (!tasked && !free && row->SCENE_TYPE != 0) return;
            if (World->MainScreenAutoFight()) World->MainScreenClickAutoGame();
            const engine::Vector3 p = bc->Position();
            // Grid units, for the range check; MoveToGather() divides them back to world units.
            const engine::Vector3 v(p.x * Astar::Scale, p.y * Astar::Scale, p.z * Astar::Scale);
            const int32_t itemId = ai_detail::RewardItemId(row->BASE_REWARD_INFO);
            // Measured from the mount when riding, like the gather's own arrival check.
            if (!World->IsInRange(v, 1)) {
                MoveToGather(bc, v, itemId, row->SCENE_MONSTER_ID);
                return;
            }
            const RoleInfo* role = PlayerManager::characterInfo;
            if (role && role->map_id == 32)
                CServicesTask::SendStartGather(bc->FighterID, itemId);
            else
                MissionData::Instance().StartGather(itemId, row->SCENE_MONSTER_ID);
            PostUi(ai_detail::kSetCurSelFightID, bc->FighterID);
            return;
        }
    }
    // The first click normally just marks the target; a second on the same one attacks, because
    // StartLockEnemyAI() finds it equal to _switchTarget.
    StartLockEnemyAI(bc, false);
}

void AImgr::MoveToGather(BaseController* bc, engine::Vector3 v, int32_t ItemID, int32_t monid) {
    CORV_HOTFIX_HOOK(void, "__AImgr__MoveToGather_BaseController_Vector3_Int32_Int32_Void__Delegate", this, bc, v,
                     ItemID, monid);
    if (!bc) return;
    auto act = std::make_unique<AIActGatherMoveTo>(bc->FighterID, v.x / Astar::Scale, v.z / Astar::Scale, ItemID, monid);
    // The fighter may outlive this manager, so its death action checks the flag. The lock can
    // fail, or succeed with false while process() still holds its copy; both skip stop().
    std::weak_ptr<bool> alive = alive_;
    bc->DieAction = [this, alive] {
        if (auto a = alive.lock(); a && *a) stop();
    };
    // Remembered so that ClearTargetDieAction() can take the death action off again.
    _switchTarget = bc;
    doAct(std::move(act));
}

void AImgr::StartLockEnemyAI(BaseController* enemy, bool immediatelyAttack) {
    CORV_HOTFIX_HOOK(void, "__AImgr__StartLockEnemyAI_BaseController_Boolean_Void__Delegate", this, enemy,
                     immediatelyAttack);
    if (!enemy) return;
    SkillMgr* sk = SkillMgr::Of(controller);
    // Attacks at once when asked, when the enemy is already the target, or when auto-fight is
    // running; otherwise the enemy is marked and the current act goes on.
    const bool attackNow = immediatelyAttack || enemy == _switchTarget || (sk && sk->skillmgrtarget() == enemy) ||
                           (running() && Is<AIActAutoGame>(_curAct.get()));
    if (attackNow) {
        // Comes before the new target is stored, since it removes the death action from the old
        // one.
        StopLockEnemyAI();
        _switchTarget = enemy;
        if (sk) sk->set_skillmgrtarget(enemy);
        doAct(std::make_unique<AIActAutoGame>(0, 0, std::vector<engine::Vector2>{}, 0, false));
        return;
    }
    ClearTargetDieAction();
    _switchTarget = enemy;
    if (sk) sk->set_skillmgrtarget(enemy);
}

void AImgr::StopLockEnemyAI() {
    CORV_HOTFIX_HOOK(void, "__AImgr__StopLockEnemyAI_Void__Delegate", this);
    // Tested first because stop() sends its range and transfer icon updates even when already
    // stopped.
    if (running() || IsPausing()) stop();
    ClearTargetDieAction();
}

void AImgr::ClearTargetDieAction() {
    CORV_HOTFIX_HOOK(void, "__AImgr__ClearTargetDieAction_Void__Delegate", this);
    SkillMgr* sk = SkillMgr::Of(controller);
    // The skill target and _switchTarget can be different fighters, so both lose their death
    // action.
    if (sk && sk->skillmgrtarget()) sk->skillmgrtarget()->DieAction = nullptr;
    if (_switchTarget) _switchTarget->DieAction = nullptr;
}

void AImgr::SwitchEnemy(eObjectType enemyType, bool immediatelyAttack) {
    CORV_HOTFIX_HOOK(void, "__AImgr__SwitchEnemy_eObjectType_Boolean_Void__Delegate", this, enemyType,
                     immediatelyAttack);
    // A player is sought just for RemoteCharacter; monsters and then summons are the fallback
    // whatever kind was asked for.
    BaseController* enemy = enemyType == eObjectType::RemoteCharacter ? SwitchPlayer() : nullptr;
    if (!enemy) enemy = SwitchMonster();
    if (!enemy) enemy = SwitchSummon();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!enemy) {
        if (SkillMgr* sk = SkillMgr::Of(controller)) sk->set_skillmgrtarget(nullptr);
        SwichRecord.clear();
        _switchTarget = nullptr;
        if (tips)
            tips->ShowPopTipMessage(common::GameTexts::Language("SwitchEnemy", "NoEnemy"),
                                    PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    StartLockEnemyAI(enemy, immediatelyAttack);
    // Checked after the lock: the attack is stopped again and a tip shown, while the player
    // remains the marked target.
    if (enemy->ObType == eObjectType::RemoteCharacter && World && World->RemotePlayerLevel(enemy) == 0) {
        StopLockEnemyAI();
        if (tips)
            tips->ShowPopTipMessage(common::GameTexts::Language("SwitchEnemy", "lowthanPKLevel"),
                                    PopTipMsgType::SYSMSG_TYPE_MSGBOX, TipType::TYPE_NONE, 0);
    }
}

// Steps through the table over repeated calls, returning the first fitting fighter not yet in
// SwichRecord. With A, B and C all fitting, three calls give A, B, C; the fourth clears the record
// and gives A again with wrap, or null without it.
BaseController* AImgr::SwitchIn(const std::vector<BaseController*>& table, eObjectType kind, bool wrap,
                                const std::function<bool(BaseController*)>& filter) {
    CORV_HOTFIX_HOOK(BaseController*, "__AImgr__SwitchIn_List_Object_Boolean_Func_BaseController__Delegate", this,
                     table, kind, wrap, filter);
    BaseController* major = Major();
    if (!major) return nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < table.size(); ++i) {
            BaseController* bc = table[i];
            if (!bc || !bc->IsValid()) continue;
            // Changing the kind of target begins a new round. This happens at the first valid
            // entry, so a table without one leaves the old record.
            if (lastSwitchType != kind) {
                SwichRecord.clear();
                lastSwitchType = kind;
            }
            if ((filter && !filter(bc)) || !SkillProcess::CheckTargetAllianceMatch(major, bc, 1)) continue;
            if (GroundSqrTo(major, bc) >= MaxSqrDistance) continue;
            auto it = SwichRecord.find(bc->FighterID);
            if (it == SwichRecord.end() || !it->second) {
                SwichRecord[bc->FighterID] = true;
                return bc;
            }
            // The last entry was visited too, so the round is complete. Without wrap the null lets
            // SwitchEnemy() go on to the next kind.
            if (i + 1 == table.size()) {
                SwichRecord.clear();
                if (!wrap) return nullptr;
                break;  // monsters start the walk again at the first index
            }
        }
        if (!wrap) break;
    }
    return nullptr;
}

BaseController* AImgr::SwitchPlayer() {
    CORV_HOTFIX_HOOK(BaseController*, "__AImgr__SwitchPlayer_BaseController__Delegate", this);
    if (!World) return nullptr;
    return SwitchIn(World->RemotePlayers(), eObjectType::RemoteCharacter, false, nullptr);
}

BaseController* AImgr::SwitchMonster() {
    CORV_HOTFIX_HOOK(BaseController*, "__AImgr__SwitchMonster_BaseController__Delegate", this);
    if (!World) return nullptr;
    std::vector<BaseController*> table;
    std::vector<AIMonsterView> views = World->Monsters();
    for (const AIMonsterView& v : views) table.push_back(v.bc);
    // The filter holds views by reference, which works because SwitchIn() finishes before views
    // goes out of scope. Friendly monsters and those that cannot be selected are passed over.
    BaseController* found = SwitchIn(table, eObjectType::Monster, true, [&views](BaseController* bc) {
        for (const AIMonsterView& v : views)
            if (v.bc == bc) return bc->AllianceType() != ::AllianceType::FriendMonster && v.canSelectToAttack;
        return false;
    });
    if (found && found->components && found->components->health) found->components->health->UpdateUI(0);
    return found;
}

BaseController* AImgr::SwitchSummon() {
    CORV_HOTFIX_HOOK(BaseController*, "__AImgr__SwitchSummon_BaseController__Delegate", this);
    if (!World) return nullptr;
    return SwitchIn(World->Summons(), eObjectType::Summon, false, nullptr);
}

BaseController* AImgr::SwitchPartner() {
    CORV_HOTFIX_HOOK(BaseController*, "__AImgr__SwitchPartner_BaseController__Delegate", this);
    if (!World) return nullptr;
    return SwitchIn(World->Partners(), eObjectType::Partner, false, nullptr);
}
