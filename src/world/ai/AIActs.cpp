/*
 * Carries out the steps of auto-play for the main player: walking, fighting, gathering, picking up
 * drops, crossing maps and following an escort cart. Each act is polled through process or
 * _onProcess and returns true once it is done. Larger acts push smaller ones with pushSubAct and
 * resume in _onSubActFinish, so auto-fight pushes kill steps, which push fights, walks and
 * pick-ups. They share the skill manager's current target, the config tables and the map-changing
 * flag. Progress comes from outside through calls such as onReachPos, onKillMon and OnKillCollect,
 * which mostly set fields that the next poll reads.
 */
#include "world/ai/AIActs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvEventFrame/UIManager.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map_entry.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_skill_release.h"
#include "core/data/Const.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "features/role/RoleInfo.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/instance.pb.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/NpcTalkType.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "world/ai/AImgr.h"
#include "world/combat/Alliance.h"
#include "world/combat/SkillMgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/scene/Astar.h"
#include "world/scene/MapManager.h"

namespace ai_detail {

// Gives the x and z of the ridden vehicle, or of the object itself when it has none, so the y of
// the result holds a world z. Null yields {0, 0}, which lets callers pass Major() unchecked.
engine::Vector2 VehicleGround(BaseController* bc) {
    if (!bc) return {};
    BaseController* v = bc->GetVehicle();
    const engine::Vector3 p = (v ? v : bc)->Position();
    return {p.x, p.z};
}

// Reads the object itself and not its vehicle. The pointer must not be null here, unlike in
// VehicleGround.
engine::Vector2 Ground(const BaseController* bc) {
    const engine::Vector3 p = bc->Position();
    return {p.x, p.z};
}

// Squared distance, without the root: (0, 0) to (3, 4) gives 25. Limits compared with it must be
// squared too, as the *_SQRDISTANCE constants are.
float GroundSqr(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void SendUiBool(uint16_t id, bool value) {
    PostUi(id, value);
}

void SendUiString(uint16_t id, const std::string& value) {
    PostUi(id, value);
}

// Takes the second comma-separated field, and only when there are at least three: "5,2005,1" gives
// 2005, while "5,2005" and an empty string give 0.
int32_t RewardItemId(const std::string& info) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t c = info.find(',', start);
        // The piece is stored before the end test, so the text after the last comma counts as a
        // field even when it is empty: "5,2005," has three.
        parts.push_back(info.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    return parts.size() >= 3 ? ExtensionMethods::ToInt(parts[1]) : 0;
}

}  // namespace ai_detail

using namespace ai_detail;

namespace {

// Null as long as there is no World, so its users have to check the result or hand it to a helper
// that accepts null.
BaseController* Major() { return AImgr::World ? AImgr::World->MainPlayer() : nullptr; }
AImgr* MajorAI() { return AImgr::MajorAI(); }
float EngineTime() { return engine::Time().time(); }
int32_t Now() { return TimerManager::Main().getTimer(); }

SkillMgr* MajorSkills() { return SkillMgr::Of(Major()); }

// The skill target is shared with the kill steps: AIActKillMon reuses whatever is set here instead
// of searching, so it has to be cleared before a fresh search.
void ClearSkillTarget() {
    if (SkillMgr* sk = MajorSkills()) sk->set_skillmgrtarget(nullptr);
}

PointZ WholeGround(BaseController* bc) {
    const engine::Vector2 p = VehicleGround(bc);
    return PointZ(p.x, p.y);
}

}  // namespace

// ---------------------------------------------------------------- move

AIActMoveTo::AIActMoveTo(float x, float y, int32_t killMonsterID_) : _posX(x), _posY(y), killMonsterID(killMonsterID_) {
    // This happens on construction, before the act becomes active. Code that wants the mount
    // hidden during the walk has to hide it after creating the act, as AIActKillTarget::moveToPos
    // does.
    if (BaseController* m = Major(); m && m->MountState == eMountState::HideMount) m->ShowMount(true);
}

void AIActMoveTo::active() {
    CORV_HOTFIX_HOOK(void, "__AIActMoveTo__active_Void__Delegate", this);
    // process issues its own MoveToPt only from Idle or FunnyIdle, so an earlier automatic move is
    // stopped before the first poll.
    if (BaseController* m = Major(); m && AImgr::World) AImgr::World->StopAutoMoveDoAction(*m);
    if (MapManager* maps = MapManager::Instance()) maps->SetIsWaterPoint(false);
}

// Polled until the walk is over. A map change also ends it, since the coordinates belong to the
// map being left. The distance is tested for arrival only while the player stands idle; otherwise
// arrival comes through onReachPos.
bool AIActMoveTo::process() {
    CORV_HOTFIX_HOOK(bool, "__AIActMoveTo__process_Boolean__Delegate", this);
    if (ReachPos || LoginSession::IsChangingMap) return true;
    BaseController* m = Major();
    if (!m) return false;
    const engine::Vector2 target{_posX, _posY};
    if (m->ObState == ObjectState::Idle || m->ObState == ObjectState::FunnyIdle) {
        if (GroundSqr(VehicleGround(m), target) < Const::AIMOVEMIN_SQRDISTANCE) return true;
        // Reached on each idle poll that is still too far away, so a walk that was interrupted is
        // started again.
        if (AImgr* ai = MajorAI()) ai->MoveToPt(_posX, _posY);
        return false;
    }
    // Lets a walk towards a monster end early while still running. It takes both the distance and
    // a monster with that scene id in view; otherwise the walk goes on to the exact spot. An id of
    // 0 turns this off.
    if (m->ObState == ObjectState::Run && killMonsterID != 0 &&
        GroundSqr(VehicleGround(m), target) <= Const::KILLMONSTER_SQRDISTANCE && AImgr::World) {
        for (const AIMonsterView& v : AImgr::World->Monsters())
            if (v.sceneMonsterId == killMonsterID) return true;
    }
    return false;
}

void AIActMoveTo::onReachPos() {
    CORV_HOTFIX_HOOK(void, "__AIActMoveTo__onReachPos_Void__Delegate", this);
    // The distance is measured again because the reported end of a walk need not be this act's
    // goal. Only the flag is set; the next process call ends the act.
    if (GroundSqr(VehicleGround(Major()), {_posX, _posY}) < Const::MOVESTOP_SQRDISTANCE) ReachPos = true;
}

// ---------------------------------------------------------------- kill one target

AIActKillTarget::AIActKillTarget(std::string fighterID_, bool needCheckDropItem, bool checkvaild, bool lockMon_)
    : _fighterID(std::move(fighterID_)), needCheckItem(needCheckDropItem), _checkvaild(checkvaild), lockMon(lockMon_) {
    // A fight begun under a mission or kill act while auto-game is off switches the auto-fight
    // display on itself. needUnActiveUIWhenStop records that this was done, so that stopping can
    // undo it.
    AImgr* ai = MajorAI();
    if (Major() && AImgr::World && !AImgr::World->IsAutoGame() && ai && ai->curAct() &&
        (ai->curAct()->aitype == AIType::AIActDoMission || ai->curAct()->aitype == AIType::AIActKillMon)) {
        ai->needUnActiveUIWhenStop = true;
        PostUi(kActiveAutoGameState, true);
    }
}

// The act does not go on to fight the new id. _changed makes the next _onProcess finish, and the
// owner then chooses the next step.
void AIActKillTarget::ChangeTarget(const std::string& fighterID_) {
    CORV_HOTFIX_HOOK(void, "__AIActKillTarget__ChangeTarget_String_Void__Delegate", this, fighterID_);
    _fighterID = fighterID_;
    _changed = true;
}

void AIActKillTarget::_onSubActFinish(BaseAI* arg0) {
    CORV_HOTFIX_HOOK(void, "__AIActKillTarget___onSubActFinish_BaseAI_Void__Delegate", this, arg0);
    // Set once an approach walk has ended. From then on a fight that is not locked on its monster
    // gives up if the target is out of reach again.
    isMoved = true;
}

// Each poll first checks the reasons to end, then whether the target is still a valid enemy, and
// then either walks closer or casts. It returns true when the owner should choose another step.
bool AIActKillTarget::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActKillTarget___onProcess_Boolean__Delegate", this);
    AImgr* ai = MajorAI();
    // A drop in pick-up range ends the fight for now: AIActKillMon looks for drops before
    // monsters, so the item is fetched first.
    if ((needCheckItem && ai && ai->GetNearItemDropInPickRange()) || _fighterID.empty() || _changed) return true;
    BaseController* major = Major();
    if (!major) return true;
    if (major->ObState == ObjectState::Death) {
        _fighterID.clear();
        return true;
    }
    PlayerManager* registry = PlayerManager::Instance();
    BaseController* target = registry ? registry->GetObjectByFighterID(_fighterID) : nullptr;
    Alliance* alliance = Alliance::Of(major);
    if (target && target->IsValid() && alliance && alliance->isEnemy(target)) {
        // The check of the target above runs on each poll, but choosing a skill, walking and
        // casting happen at most once per _autofightGap.
        if (EngineTime() < _autofightTime) return false;
        _autofightTime = EngineTime() + _autofightGap;
        const engine::Vector3 mp = major->Position(), tp = target->Position();
        const float d = GroundSqr({mp.x, mp.z}, {tp.x, tp.z});
        SkillMgr* sk = SkillMgr::Of(major);
        AutoSkillInfo skinfo;
        if (sk) skinfo = sk->GetPlayerAutoNextSkillID();
        // Every cooldown ends, and the normal attack's is short: a fighter offered nothing for
        // this long has nothing to cast (no normal attack, every slot locked) and would wait for ever.
        if (skinfo.SkID != 0) {
            // -1 means that no wait is being timed. A single usable skill cancels the wait, so
            // only an unbroken spell without one reaches kNoSkillWait.
            _noSkillSince = -1;
        } else if (_noSkillSince < 0) {
            _noSkillSince = EngineTime();
        } else if (EngineTime() - _noSkillSince >= kNoSkillWait) {
            engine::LogError("auto-fight: no skill to use on " + _fighterID + " for " +
                             std::to_string(int(kNoSkillWait)) + " s (no normal attack, no skill ready); the auto-play stops");
            // Both fields are written before stop() is called, and after it the method only
            // returns. Keep that order, as stop() works on the acts this one belongs to.
            _noSkillSince = -1;
            _fighterID.clear();
            if (AImgr* ai = MajorAI()) ai->stop();
            return true;
        }
        // Closer than this the skill's range is not looked up and the attack is tried at once.
        // UseSkill is then also entered with SkID 0, where it sets the target but casts nothing.
        if (d > Const::MINATTACK_SQRDISTANCE) {
            if (skinfo.SkID == 0) return false;
            PooledRelease info = SkillManager::GetSkillReleaseInfo(skinfo.SkID, false, false);
            if (!info || !info->SkReleaseCfg) {
                engine::LogError("没找到技能数据 :" + std::to_string(skinfo.SkID));
                return false;
            }
            // Both columns are scaled by a tenth and multiplied: SEARCHRANGE 50 and
            // CASTING_DISTANCE 8 give 5.0 * 0.8 = 4.0, so the player walks when d is above 16.
            const float reach = (float(info->SkReleaseCfg->SEARCHRANGE) * 0.1f) *
                                (float(info->SkReleaseCfg->CASTING_DISTANCE) * 0.1f);
            // The reach has been worked out, so the pooled row is given up before a walk is
            // pushed. info must not be read below this line.
            info.Reset();
            if (d > reach * reach) {
                // After one approach an unlocked fight ends, so that the owner can pick a monster
                // that may now be nearer. A locked one keeps chasing the same target.
                if (!lockMon && isMoved) return true;
                // Stops a little inside the reach, so that a cast is possible on arrival: a reach
                // of 4.0 gives 3.6 from the target. The offset is never under 0.9.
                float moveOffset = std::max(reach * 0.9f, 0.9f);
                if (target->ObState == ObjectState::Run) {
                    float dx = tp.x - mp.x, dz = tp.z - mp.z;
                    const float len = std::sqrt(dx * dx + dz * dz);
                    // Guards the division when both stand on the same spot and there is no
                    // direction to normalise.
                    if (len > 1e-6f) {
                        dx /= len, dz /= len;
                        const engine::Vector3 f = target->Forward();
                        // Both directions nearly agree, within about 37 degrees for a level unit
                        // forward, so the target is running away. Stopping short would leave it
                        // out of reach again, so the walk aims at its very position.
                        if (dx * f.x + dz * f.z > 0.8f) moveOffset = 0;
                    }
                }
                moveToPos(mp, tp, moveOffset);
                return false;
            }
        }
        UseSkill(target, skinfo);
        return false;
    }
    // The target is gone or no longer an enemy. The shared skill target is cleared only if it is
    // still this fighter, so one selected meanwhile survives. Left in place, the old one would be
    // taken up again by AIActKillMon without a search.
    if (SkillMgr* sk = SkillMgr::Of(major); sk && sk->skillmgrtarget() && sk->skillmgrtarget()->FighterID == _fighterID)
        sk->set_skillmgrtarget(nullptr);
    _fighterID.clear();
    return true;
}

// Walks to the point that lies moveOffset from the target on the line back to the player. With 10
// units between them and an offset of 3.6, that is a walk of 6.4.
void AIActKillTarget::moveToPos(engine::Vector3 startPos, engine::Vector3 endPos, float moveOffset) {
    CORV_HOTFIX_HOOK(void, "__AIActKillTarget__moveToPos_Vector3_Vector3_Single_Void__Delegate", this, startPos, endPos,
                     moveOffset);
    engine::Vector2 p = Util::GetBetweenPointFromStartVector2D(endPos, startPos, moveOffset);
    // A blocked goal is replaced by a walkable point on the line from the target to it.
    if (Astar::IsBlock(p.x / 25, p.y / 25, Astar::Scale)) p = Astar::GetLastWalkEndOnLine({endPos.x, endPos.z}, p);
    pushSubAct(std::make_unique<AIActMoveTo>(p.x, p.y, 0));
    // Must come after the push: the constructor of AIActMoveTo shows a hidden mount, so hiding it
    // earlier would be undone there.
    if (BaseController* m = Major(); m && m->MountState == eMountState::Mount) m->HideMount(false);
}

// Makes the target the shared skill target and asks for the cast through a game event. The target
// is set even when no skill can be cast, and it is left alone if it already is this fighter.
void AIActKillTarget::UseSkill(BaseController* target, const AutoSkillInfo& skinfo) {
    CORV_HOTFIX_HOOK(void, "__AIActKillTarget__UseSkill_BaseController_AutoSkillInfo_Void__Delegate", this, target,
                     skinfo);
    SkillMgr* sk = MajorSkills();
    if (sk && (!sk->skillmgrtarget() || sk->skillmgrtarget()->FighterID != _fighterID)) sk->set_skillmgrtarget(target);
    if (skinfo.SkID == 0) return;
    // A skill still cooling down is dropped for this round; the fight asks for a skill again after
    // its next gap.
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->IsSkillInCdStateBySkillId(skinfo.SkID)) return;
    // Skills of this type have their own event, which carries only the skill id.
    if (skinfo.SkType == 6) {
        GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUseMakeupSkill, skinfo.SkID);
        return;
    }
    GameEvents::TriggerCheckEvent<int, bool, std::string, engine::Vector2>(eGameEventTypes::MainPlayerUseSkill,
                                                                           skinfo.SkID, true, std::string(),
                                                                           engine::Vector2{});
}

// ---------------------------------------------------------------- kill loop

AIActKillMon::AIActKillMon(int32_t scenemodleId_, int32_t num_, int32_t collectID_, int32_t collectCnt_, bool iscol,
                           bool iswobaomon, bool keep, int32_t smonid, SelectTargetType selectTargetType,
                           float keepTime_, std::function<void()> onActEnd, bool autoCollect_)
    : _keepAct(keep),
      _killCnt(num_),
      sceneMonID(scenemodleId_),
      currentSelectType(selectTargetType),
      _cltID(collectID_),
      _cltCnt(collectCnt_),
      _isclloect(iscol),
      _iswabaomon(iswobaomon),
      keepTime(keepTime_ * 1000),
      _onActEnd(std::move(onActEnd)),
      autoCollect(autoCollect_) {
    // AIActKillTarget's constructor reads this type from the current act to decide whether to
    // switch the auto-fight display on.
    aitype = AIType::AIActKillMon;
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    // Stays null when the table is not loaded or has no such id; updateSubAct then works from
    // sceneMonID instead.
    _mon = table ? table->dict.Get(std::to_string(smonid)) : nullptr;
}

// Call this before the act becomes active, because active already walks to the centre set here.
// Without it there is no centre, and the step searches from where the player is. With refresh the
// centre moves to the player after each sub-act.
void AIActKillMon::SetFindRange(PointZ pos, uint32_t range, bool refresh) {
    CORV_HOTFIX_HOOK(void, "__AIActKillMon__SetFindRange_Object_UInt32_Boolean_Void__Delegate", this, pos, range,
                     refresh);
    _fixedGPos = pos;
    _maxRange = range;
    refreshPosOnFinish = refresh;
}

void AIActKillMon::active() {
    CORV_HOTFIX_HOOK(void, "__AIActKillMon__active_Void__Delegate", this);
    // If a walk to the centre was pushed, the first search waits until that walk has ended and
    // _onSubActFinish has set the timer.
    if (!moveToFixedPos()) updateSubAct();
}

bool AIActKillMon::moveToFixedPos() {
    CORV_HOTFIX_HOOK(bool, "__AIActKillMon__moveToFixedPos_Boolean__Delegate", this);
    if (!_fixedGPos) return false;
    const engine::Vector2 c{float(_fixedGPos->x), float(_fixedGPos->y)};
    // 20.25 is 4.5 squared: 4 units away (16) counts as being there, 5 units (25) starts a walk.
    // The result is true only if a walk was pushed.
    if (GroundSqr(VehicleGround(Major()), c) < 20.25f) return false;
    pushSubAct(std::make_unique<AIActMoveTo>(c.x, c.y, 0));
    return true;
}

// Picks the next thing to do: a drop in range first, then nothing if a goal is met, then a monster
// to gather or fight. It may push no sub-act at all, and _onProcess relies on that to end a step
// that is not kept.
void AIActKillMon::updateSubAct() {
    CORV_HOTFIX_HOOK(void, "__AIActKillMon__updateSubAct_Void__Delegate", this);
    AImgr* ai = MajorAI();
    if (!ai) return;
    if (std::optional<AIDropView> drop = ai->GetNearItemDropInPickRange()) {
        ClearSkillTarget();
        pushSubAct(std::make_unique<AIActDoPickItem>(drop->DropID, drop->x, drop->y));
        return;
    }
    // A goal is met, so nothing is pushed. Ending the act is left to _onProcess.
    if ((_cltID != 0 && _curCltCnt >= _cltCnt) || (_killCnt > 0 && _curCnt >= _killCnt)) return;
    // When gathering, the id from the looked-up row takes the place of sceneMonID, if there is
    // such a row.
    const int32_t smonid = _isclloect && _mon ? _mon->SCENE_MONSTER_ID : sceneMonID;
    BaseController* target = nullptr;
    SkillMgr* sk = MajorSkills();
    // This mode drops the current skill target and picks by distance, without using the fixed
    // centre or currentSelectType.
    if (_iswabaomon) {
        ClearSkillTarget();
        target = ai->getTargetMonster(smonid, nullptr, _maxRange, _isclloect, SelectTargetType::Distance, true,
                                      autoCollect, lastAutoCollectFightID);
    } else if (_isclloect || !sk || !sk->skillmgrtarget()) {
        target = ai->getTargetMonster(smonid, _fixedGPos ? &*_fixedGPos : nullptr, _maxRange, _isclloect,
                                      currentSelectType, false, autoCollect, lastAutoCollectFightID);
    } else {
        // A skill target that is already set is kept without a search, which lets a selection made
        // elsewhere win. Its validity is checked by AIActKillTarget, which clears it when it is no
        // good, so the next round searches.
        target = sk->skillmgrtarget();
    }
    if (!target) {
        // The step waits at its spot until one of its monsters comes (back) into view.
        if (!_waitLogged)
            engine::LogInfoF("kill step: no monster of scene row {} in view; waiting for one", smonid);
        _waitLogged = true;
        moveToFixedPos();
        return;
    }
    _waitLogged = false;
    if (_isclloect) {
        // The gather request has been sent. The flag keeps it from being sent again on each poll,
        // until onKillMon reports a count.
        if (_isCollectOver) return;
        // Without the row of the hunted id (every caller passes none) the row of sceneMonID carries the same data.
        const auto* table = LoadConfigManager::SceneMonsterContainer;
        const T_base_scene_monster* row = _mon ? _mon : (table ? table->dict.Get(std::to_string(sceneMonID)) : nullptr);
        const int32_t itemId = row ? RewardItemId(row->BASE_REWARD_INFO) : 0;
        PostUi(kSetCurSelFightID, target->FighterID);
        const engine::Vector3 tp = target->Position();
        // Either starts gathering or walks closer with a plain MoveToPt. No sub-act is pushed, so
        // _onProcess soon comes back here and measures the distance again.
        if (GroundSqr(VehicleGround(Major()), {tp.x, tp.z}) <= Const::OPEN_NPC_SQRDISTANCE) {
            _isCollectOver = true;
            MissionData::Instance().StartGather(itemId, row ? row->SCENE_MONSTER_ID : sceneMonID);
        } else {
            ai->MoveToPt(tp.x, tp.z);
        }
        return;
    }
    if (autoCollect && AImgr::World) {
        const std::optional<AIMonsterView> view = AImgr::World->MonsterOf(target);
        // Targets with one of these two values are gathered during auto-fight instead of attacked.
        if (view && (view->isCollect == 21 || view->isCollect == 11)) {
            const auto* table = LoadConfigManager::SceneMonsterContainer;
            const T_base_scene_monster* row = table ? table->dict.Get(std::to_string(view->sceneMonsterId)) : nullptr;
            if (!row) {
                // Without a row there is no reward item to gather, so collecting is switched off
                // for the rest of this act and the next search runs without it.
                autoCollect = false;
                return;
            }
            // Passed to the next getTargetMonster call, so the search knows which target was
            // gathered last.
            lastAutoCollectFightID = target->FighterID;
            const engine::Vector3 tp = target->Position();
            pushSubAct(std::make_unique<AIActGatherMoveTo>(target->FighterID, tp.x, tp.z,
                                                           RewardItemId(row->BASE_REWARD_INFO), view->sceneMonsterId));
            return;
        }
    }
    // The fight watches for drops, and it locks on to its monster only when monsters are chosen by
    // HP_Distance. With other selection types it may give up after one approach.
    pushSubAct(std::make_unique<AIActKillTarget>(target->FighterID, true, sceneMonID != 0,
                                                 currentSelectType == SelectTargetType::HP_Distance));
}

bool AIActKillMon::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActKillMon___onProcess_Boolean__Delegate", this);
    // No collect id means that gathering sets no limit; otherwise it stays open below _cltCnt.
    const bool gatherOpen = _cltID == 0 || _curCltCnt < _cltCnt;
    // A positive _killCnt is a goal (5 wanted, 3 done is open) and a negative one has no end. Zero
    // stays open only with a collect id or _keepAct.
    const bool killOpen = (_killCnt > 0 && _curCnt < _killCnt) || _killCnt < 0 ||
                          (_killCnt == 0 && (_cltID != 0 || _keepAct));
    // Below 1 no delay is pending. A step with _killCnt 0, no collect id and _keepAct false ends
    // here, but only after a search that pushed nothing. While monsters are found, each finished
    // sub-act sets the timer and the branch below searches again.
    if (_updateSubActTm < 1) {
        if (gatherOpen && killOpen) {
            updateSubAct();
            return false;
        }
        if (_onActEnd) _onActEnd();
        return true;
    }
    if (Now() >= _updateSubActTm) {
        updateSubAct();
        _updateSubActTm = 0;
    }
    // After a delayed search only a reached collect goal ends the act here. A kill goal is noticed
    // in the branch above on a later poll.
    if (_cltID == 0 || _curCltCnt < _cltCnt) return false;
    if (_onActEnd) _onActEnd();
    return true;
}

// Sets the time of the next search instead of searching at once. A gather walk leaves 3000 ms,
// other steps 100 ms, and a fight adds keepTime: auto-fight's 2 seconds are stored as 2000, which
// makes 2100 ms.
void AIActKillMon::_onSubActFinish(BaseAI* lastAI) {
    CORV_HOTFIX_HOOK(void, "__AIActKillMon___onSubActFinish_BaseAI_Void__Delegate", this, lastAI);
    if (dynamic_cast<AIActGatherMoveTo*>(lastAI)) {
        _updateSubActTm = Now() + 3000;
    } else {
        const bool kill = dynamic_cast<AIActKillTarget*>(lastAI) != nullptr;
        // In double: a float loses the timer's last milliseconds after some 4.6 hours.
        _updateSubActTm = int32_t(double(Now()) + 100.0 + (kill ? double(keepTime) : 0.0));
    }
    // Moves the search centre, and the spot that moveToFixedPos returns to, to where the player
    // now stands.
    if (refreshPosOnFinish) _fixedGPos = WholeGround(Major());
}

// monCnt_ is the total so far and replaces the old count; it is not added. On reaching the goal
// the skill target is cleared before the running sub-act is stopped, so that no further fight is
// built on it.
void AIActKillMon::onKillMon(int32_t monCnt_) {
    CORV_HOTFIX_HOOK(void, "__AIActKillMon__onKillMon_Int32_Void__Delegate", this, monCnt_);
    // A step without an end keeps no count, so it also leaves _isCollectOver as it is.
    if (_killCnt < 0) return;
    _curCnt = monCnt_;
    _isCollectOver = false;
    if (_killCnt > 0 && monCnt_ >= _killCnt) {
        ClearSkillTarget();
        _stopCurAct();
    }
}

// Reports for other collect ids are ignored. The count is a total as well, and the act ends at a
// later _onProcess, not here.
void AIActKillMon::OnKillCollect(int32_t cltID_, int32_t curCltCnt_) {
    CORV_HOTFIX_HOOK(void, "__AIActKillMon__OnKillCollect_Int32_Int32_Void__Delegate", this, cltID_, curCltCnt_);
    if (cltID_ != _cltID) return;
    BaseMultiActAI::OnKillCollect(cltID_, curCltCnt_);
    _curCltCnt = curCltCnt_;
}

// The id itself is not used: the running sub-act is stopped, and the next updateSubAct takes the
// skill manager's target if one is set.
void AIActKillMon::ChangeTarget(const std::string& arg0) {
    CORV_HOTFIX_HOOK(void, "__AIActKillMon__ChangeTarget_String_Void__Delegate", this, arg0);
    _stopCurAct();
}

// ---------------------------------------------------------------- auto-fight

AIActAutoGame::AIActAutoGame(int32_t posX_, int32_t posY_, std::vector<engine::Vector2> pos, int32_t range,
                             bool needSearchNearby_)
    : needSearchNearby(needSearchNearby_) {
    // The list of points counts only if posX_ or posY_ is positive. With both at 0 even a filled
    // list is ignored, and the fight stays where the player is.
    if (posX_ > 0 || posY_ > 0) {
        if (!pos.empty())
            _v2Pos = std::move(pos);
        else
            _v2Pos.push_back({float(posX_), float(posY_)});
    }
    // 0 asks for the default search range: 11 without a role or with battle type 1, otherwise 500.
    if (range == 0) {
        const RoleInfo* role = PlayerManager::characterInfo;
        range = (!role || role->PlayerBattleType == 1) ? 11 : 500;
    }
    _range = range;
}

void AIActAutoGame::active() {
    CORV_HOTFIX_HOOK(void, "__AIActAutoGame__active_Void__Delegate", this);
    _curPosIdx = 0;
    // Starts a route at its nearest point, measured as |dx| + |dy| from the rounded position. A
    // tie goes to the later point: from (10, 10), both (12, 10) and (10, 12) are 2 away and the
    // second wins.
    if (_v2Pos.size() > 1) {
        const engine::Vector2 v = VehicleGround(Major());
        const float x = std::round(v.x), y = std::round(v.y);
        uint32_t best = UINT32_MAX;
        for (size_t i = 0; i < _v2Pos.size(); ++i) {
            const uint32_t d = uint32_t(std::fabs(_v2Pos[i].x - x) + std::fabs(_v2Pos[i].y - y));
            if (d <= best) {
                best = d;
                _curPosIdx = int32_t(i);
            }
        }
    }
    UpdateSubAct();
}

// Builds the next kill step, in four cases: a search around the player first, one fixed point, no
// point at all, or the current point of a route. A kept step stays for good; one that is not kept
// ends when nothing is left to hunt, and _onSubActFinish moves on.
void AIActAutoGame::UpdateSubAct() {
    CORV_HOTFIX_HOOK(void, "__AIActAutoGame__UpdateSubAct_Void__Delegate", this);
    const bool autoPick = AImgr::World && AImgr::World->IsAutoPickMap();
    // On auto-pick maps there is no pause after a kill and no gathering on the way; elsewhere the
    // pause is 2 seconds.
    const float keepTime = autoPick ? 0.0f : 2.0f;
    const bool autoCollect = !autoPick;
    auto killMon = [&](bool keep, SelectTargetType type, PointZ centre, bool refresh) {
        // The zero counts leave only the keep flag to decide whether the step ends by itself.
        auto act = std::make_unique<AIActKillMon>(0, 0, 0, 0, false, false, keep, 0, type, keepTime, nullptr, autoCollect);
        act->SetFindRange(centre, uint32_t(_range), refresh);
        return act;
    };
    BaseController* major = Major();
    if (needSearchNearby) {
        // Not kept, so it ends once the surroundings are empty; _onSubActFinish then clears
        // needSearchNearby and goes on with the points.
        pushSubAct(killMon(false, SelectTargetType::HP_Distance, WholeGround(major), true));
        return;
    }
    if (_v2Pos.size() == 1) {
        const engine::Vector2 t = GetRightOffsetPos(_v2Pos[size_t(_curPosIdx)]);
        pushSubAct(killMon(true, SelectTargetType::HP_Distance, PointZ(t.x, t.y), true));
        // Pushed last, so the walk runs first and the kill step beneath it takes over on arrival.
        // Swapping the two pushes would reverse that.
        pushSubAct(std::make_unique<AIActMoveTo>(t.x, t.y, 0));
        return;
    }
    if (_v2Pos.empty()) {
        const RoleInfo* role = PlayerManager::characterInfo;
        const PointZ here = WholeGround(major);
        // Other battle types take the nearest monster and let the centre follow the player. Type
        // 1, or no role, keeps the centre where the fight began.
        if (role && role->PlayerBattleType != 1)
            pushSubAct(killMon(true, SelectTargetType::Distance, here, true));
        else
            pushSubAct(killMon(true, SelectTargetType::HP_Distance, here, false));
        return;
    }
    engine::Vector2 p = _v2Pos[size_t(_curPosIdx)];
    const Com::Message::S_SYN_INS_MONS_SEQ* seq = nullptr;
    const Com::Message::S_SYN_INS_MONS_KILL_NUM* num = nullptr;
    if (AImgr::World && AImgr::World->InstanceGuide(seq, num) && (seq || num)) {
        const engine::Vector2 g = GetInstanceMonsterPos(seq, num);
        // {0, 0} means that the guide knows no place, so the route's own point is kept.
        if (g.x != 0 || g.y != 0) p = g;
    }
    const engine::Vector2 t = GetRightOffsetPos(p);
    // Must not be kept: the route advances only when this step finishes.
    pushSubAct(killMon(false, SelectTargetType::HP_Distance, PointZ(t.x, t.y), true));
    pushSubAct(std::make_unique<AIActMoveTo>(t.x, t.y, 0));
}

void AIActAutoGame::_onSubActFinish(BaseAI* lastAI) {
    CORV_HOTFIX_HOOK(void, "__AIActAutoGame___onSubActFinish_BaseAI_Void__Delegate", this, lastAI);
    // On a route the first finish after the nearby search goes to the point already chosen; later
    // ones advance and wrap round, so with 3 points index 2 is followed by 0. The walks pushed
    // along with a kill step change nothing here.
    if (dynamic_cast<AIActKillMon*>(lastAI) && _v2Pos.size() > 1) {
        if (needSearchNearby)
            needSearchNearby = false;
        else
            _curPosIdx = (_curPosIdx + 1) % int32_t(_v2Pos.size());
        UpdateSubAct();
        return;
    }
    // With one point or none, only the nearby search leads to a new step. Kept kill steps are not
    // replaced when they end.
    if (needSearchNearby) {
        needSearchNearby = false;
        UpdateSubAct();
    }
}

bool AIActAutoGame::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActAutoGame___onProcess_Boolean__Delegate", this);
    // Auto-fight is over once no sub-act is left, so UpdateSubAct has to push one in each of its
    // cases.
    return curSubAct() == nullptr;
}

void AIActAutoGame::ChangeTarget(const std::string& fighterID_) {
    CORV_HOTFIX_HOOK(void, "__AIActAutoGame__ChangeTarget_String_Void__Delegate", this, fighterID_);
    if (BaseAI* sub = curSubAct()) sub->ChangeTarget(fighterID_);
}

// Tries up to five random spots around the point, with ranges 3, 2.4, 1.92 and so on, and takes
// the first that is not blocked. If all are blocked, the point itself is returned.
engine::Vector2 AIActAutoGame::GetRightOffsetPos(engine::Vector2 pos) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__AIActAutoGame__GetRightOffsetPos_Object_Object__Delegate", nullptr, pos);
    float range = 3;
    for (int i = 0; i < 5; ++i) {
        const engine::Vector2 c = GetNewOffsetPos(pos, range);
        if (!Astar::IsBlock(c.x / 25, c.y / 25, Astar::Scale)) return c;
        range *= 0.8f;
    }
    return pos;
}

engine::Vector2 AIActAutoGame::GetNewOffsetPos(engine::Vector2 pos, float range) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__AIActAutoGame__GetNewOffsetPos_Object_Single_Object__Delegate", nullptr, pos,
                     range);
    const float half = range / 2;
    const float dx = engine::Random::Range(-half, half);
    const int k = engine::Random::Range(-2, 2);
    // |dx| is at most half, so this is at least half and the clamp turns it into exactly half,
    // above or below. With range 3 and dx 0.5, dy is 2.5 and becomes 1.5, so the spot lies on the
    // upper or lower edge of the square.
    float dy = range - std::fabs(dx);
    if (k < 1) dy = -dy;
    dy = std::clamp(dy, -half, half);
    return {pos.x + dx, pos.y + dy};
}

engine::Vector2 AIActAutoGame::GetInstanceMonsterPos(const Com::Message::S_SYN_INS_MONS_SEQ* monsSeq,
                                                     const Com::Message::S_SYN_INS_MONS_KILL_NUM* monsNum) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__AIActAutoGame__GetInstanceMonsterPos_Object_Object_Object__Delegate", nullptr,
                     monsSeq, monsNum);
    int32_t id = 0;
    // The sequence message goes before the kill counts, and a boss id before the listed monsters.
    // A sequence with neither gives {0, 0} without looking at monsNum.
    if (monsSeq) {
        if (monsSeq->bossid() != 0)
            id = monsSeq->bossid();
        else if (monsSeq->monstermsg_size() > 0)
            id = monsSeq->monstermsg(0).scenemonsid();
        else
            return {};
    } else if (monsNum && monsNum->monstermsg_size() > 0) {
        id = monsNum->monstermsg(0).scenemonsid();
    } else {
        return {};
    }
    return GetMonsterPos(std::to_string(id));
}

engine::Vector2 AIActAutoGame::GetMonsterPos(const std::string& sceneMonsterID) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__AIActAutoGame__GetMonsterPos_String_Object__Delegate", nullptr,
                     sceneMonsterID);
    // Remembers the last id that was found, so repeated calls for one monster skip the lookup and
    // parsing. Failed lookups are not stored.
    if (sceneMonsterID == preSceneMonsterID) return prePos;
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = table ? table->dict.Get(sceneMonsterID) : nullptr;
    if (!row || row->POS.empty()) return {};
    // Uses the first position of the list: "1200,800;900,700" gives x 1200 and y 800, both then
    // divided by Astar::Scale. Without a comma y is 0.
    std::string first = row->POS.substr(0, row->POS.find(';'));
    const size_t comma = first.find(',');
    const int32_t x = ExtensionMethods::ToInt(first.substr(0, comma));
    const int32_t y = comma == std::string::npos ? 0 : ExtensionMethods::ToInt(first.substr(comma + 1));
    preSceneMonsterID = sceneMonsterID;
    prePos = {float(x) / Astar::Scale, float(y) / Astar::Scale};
    return prePos;
}

// ---------------------------------------------------------------- pick-up, gather, level

bool AIActDoPickItem::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoPickItem___onProcess_Boolean__Delegate", this);
    if (_dpid.empty()) return true;
    // Too far away it pushes a walk and stays unfinished, so the range is tested again afterwards.
    // Within range it asks for the pick-up once and ends without waiting for the outcome.
    if (GroundSqr(VehicleGround(Major()), {_x, _y}) > Const::PICKITEM_SQRDISTANCE) {
        pushSubAct(std::make_unique<AIActMoveTo>(_x, _y, 0));
        return false;
    }
    if (AImgr* ai = MajorAI()) ai->PickDropItm(_dpid);
    return true;
}

void AIActGatherMoveTo::active() {
    CORV_HOTFIX_HOOK(void, "__AIActGatherMoveTo__active_Void__Delegate", this);
    if (BaseController* m = Major(); m && AImgr::World) AImgr::World->StopAutoMoveDoAction(*m);
}

// Walks to the target. Once onReachPos has set ReachPos, the next call sends the gather request
// and ends the act.
bool AIActGatherMoveTo::process() {
    CORV_HOTFIX_HOOK(bool, "__AIActGatherMoveTo__process_Boolean__Delegate", this);
    if (ReachPos) {
        const RoleInfo* role = PlayerManager::characterInfo;
        // On this map the request goes through CServicesTask and names the fighter; elsewhere it
        // goes through MissionData and names the scene monster id.
        if (role && role->map_id == 32)
            CServicesTask::SendStartGather(_fightid, _itemid);
        else
            MissionData::Instance().StartGather(_itemid, _monid);
        PostUi(kSetCurSelFightID, _fightid);
        return true;
    }
    if (LoginSession::IsChangingMap) return true;
    BaseController* m = Major();
    // A new walk is started only from Idle, so one in progress is not restarted on each poll.
    if (!m || m->ObState != ObjectState::Idle) return false;
    if (GroundSqr(VehicleGround(m), {_posX, _posY}) < Const::MOVESTOP_SQRDISTANCE) return true;
    if (AImgr* ai = MajorAI()) ai->MoveToPt(_posX, _posY);
    return false;
}

void AIActGatherMoveTo::onReachPos() {
    CORV_HOTFIX_HOOK(void, "__AIActGatherMoveTo__onReachPos_Void__Delegate", this);
    if (GroundSqr(VehicleGround(Major()), {_posX, _posY}) < Const::MOVESTOP_SQRDISTANCE) ReachPos = true;
}

void AIActCollectPickItem::active() {
    CORV_HOTFIX_HOOK(void, "__AIActCollectPickItem__active_Void__Delegate", this);
    // Remembers where the player stands when collecting begins; _onProcess hands this place to the
    // progress bar's check.
    tarpos = VehicleGround(Major());
}

bool AIActCollectPickItem::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActCollectPickItem___onProcess_Boolean__Delegate", this);
    if (_itmid <= 0) return true;
    // The label is looked up by item id, so id 12 uses the key "caiji_12".
    const std::string text = common::GameTexts::Language("uitips", "caiji_" + std::to_string(_itmid));
    // The bar outlives this act (it ends at once): the check carries the start place itself.
    const engine::Vector2 start = tarpos;
    std::function<void()> check = [start] { CheckNotMoved(start); };
    PostUi(kSetCollectBar, time, text, check, std::string("0"));
    return true;
}

void AIActCollectPickItem::_tempAction() {
    CORV_HOTFIX_HOOK(void, "__AIActCollectPickItem___tempAction_Void__Delegate", this);
    CheckNotMoved(tarpos);
}

// Runs without an act object, since the bar can call it after the act has ended. It only shows a
// tip and does not cancel the collecting itself.
void AIActCollectPickItem::CheckNotMoved(engine::Vector2 start) {
    CORV_HOTFIX_HOOK(void, "__AIActCollectPickItem__CheckNotMoved_Object_Void__Delegate", nullptr, start);
    BaseController* m = Major();
    const PointZ here = WholeGround(m);
    if (start.x == float(here.x) && start.y == float(here.y) && m && m->IsValid()) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage("采集宝箱时，不可移动", PopTipMsgType::SYSMSG_TYPE_CENTER3, TipType::TYPE_NONE, 0);
}

// Sends nothing itself: it raises _reqEnterLevel on each poll and waits. Being in a level or a
// failed attempt ends it.
bool AIActEnterLevel::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActEnterLevel___onProcess_Boolean__Delegate", this);
    if ((AImgr::World && AImgr::World->InLevel()) || _enterLevelFailed) return true;
    _reqEnterLevel = true;
    return false;
}

// ---------------------------------------------------------------- cross-map move

namespace {

constexpr uint16_t kShowPadNpc = 39008, kOpenNPCFunOne = 39286, kOpenNPCFunFour = 39288;
constexpr int32_t kNpcDailyMission = 2;  // NpcFunType.NPC_DAILYMISSION
constexpr float kOpenNpcDistance = 3;

const T_base_npc* NpcRow(int32_t id) {
    const auto* t = LoadConfigManager::NpcContainer;
    return t ? t->dict.Get(id) : nullptr;
}

// Gives 0 when there is no map manager.
int32_t CurrentMap() {
    const MapManager* m = MapManager::Instance();
    return m ? m->currentId : 0;
}

void ShowHiddenMount() {
    if (BaseController* m = Major(); m && m->MountState == eMountState::HideMount) m->ShowMount(true);
}

// Links go through a dispatcher that has to be installed in PadHost. Without one, the link is only
// logged.
void OpenLink(const std::string& link) {
    if (PadHost::Linkfun)
        PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else
        engine::LogError("auto-play: no text-link dispatcher for " + link);
}

void OpenNpcDialog(int32_t npcId, bool daily) {
    CorvEventFrame::UIManager::instance().isUI = true;
    // The pad is shown before the message with the NPC's content is posted. The daily variant also
    // carries the current special daily task.
    SendUiBool(kShowPadNpc, true);
    if (daily) {
        PostUi(kOpenNPCFunFour, npcId, NpcTalkType::TALK_TYPE_DOWN, MissionData::Instance().SpecialDailyTaskID,
               kNpcDailyMission);
    } else {
        PostUi(kOpenNPCFunOne, npcId);
    }
}

}  // namespace

// x and y come in grid units and are kept divided by Astar::Scale, as the distance tests need
// them. NPC rows use the same grid units.
AIActCrossMapMove::AIActCrossMapMove(int32_t npcid, int32_t mapid, int32_t x, int32_t y, int32_t playerpackId_,
                                     int32_t instanceID, const std::string& killMonsterID_, std::function<void()> onreach)
    : _npcID(npcid),
      _mapID(mapid),
      v2(float(x) / Astar::Scale, float(y) / Astar::Scale),
      playerpackId(playerpackId_),
      _instanceID(instanceID),
      _onReach(std::move(onreach)) {
    // An empty or non-numeric id is no monster.
    char* end = nullptr;
    // The whole string must be a number: "1203" gives 1203, "12a" stops at the letter and gives 0,
    // and an empty string leaves end null and also gives 0.
    const long v = killMonsterID_.empty() ? 0 : std::strtol(killMonsterID_.c_str(), &end, 10);
    killMonsterID = (end && *end == '\0') ? int32_t(v) : 0;
}

// Finds the final map and, if it is another one, the maps on the way. The map in an NPC's row
// overrides the one passed in. A filled route is left untouched, so _onProcess clears it first to
// get a new one.
void AIActCrossMapMove::_checkEnviroment() {
    CORV_HOTFIX_HOOK(void, "__AIActCrossMapMove___checkEnviroment_Void__Delegate", this);
    if (!_listME.empty()) return;
    if (_npcID <= 0) {
        _finalMapId = _mapID;
    } else if (const T_base_npc* npc = NpcRow(_npcID)) {
        _finalMapId = npc->MAP_ID;
    }
    if (_finalMapId != CurrentMap() && _finalMapId != 0)
        if (MapManager* maps = MapManager::Instance()) _listME = maps->GetCrossMap(_finalMapId);
}

void AIActCrossMapMove::PushMove(float x, float y, int32_t killId) {
    CORV_HOTFIX_HOOK(void, "__AIActCrossMapMove__PushMove_Single_Single_Int32_Void__Delegate", this, x, y, killId);
    ShowHiddenMount();
    pushSubAct(std::make_unique<AIActMoveTo>(x, y, killId));
}

// The NPC's function, the first check that applies in the step's or the arrival's order.
bool AIActCrossMapMove::OpenNpcFunction(bool arrivalOrder) {
    CORV_HOTFIX_HOOK(bool, "__AIActCrossMapMove__OpenNpcFunction_Boolean_Boolean__Delegate", this, arrivalOrder);
    const T_base_npc* npc = NpcRow(_npcID);
    if (!npc) return false;
    // The order of the checks matters for NPC 200118. With a TASK_TYPE of 9 it opens openui_ghua
    // on arrival, but requests the entrusted task list when called from the step.
    const bool entrust = npc->TASK_TYPE == 9 || npc->TASK_TYPE == 10;
    if (npc->TYPE == 14) {
        OpenLink("openui_getmarry_" + std::to_string(npc->STYLE));
    } else if (npc->TYPE == 12) {
        OpenLink("openui_fish");
    } else if (arrivalOrder && npc->NPC_ID == 200118) {
        OpenLink("openui_ghua");
    } else if (entrust) {
        CServicesTask::SendGetWeiTuoTaskList(npc->DIFF_TYPE, 0);
    } else if (npc->TYPE == 13) {
        OpenNpcDialog(npc->NPC_ID, true);
    } else if (npc->NPC_ID == 200118) {
        OpenLink("openui_ghua");
    } else {
        OpenNpcDialog(npc->NPC_ID, false);
    }
    // Clears the NPC goal so that its function is opened once and not again by a later poll or
    // arrival.
    _npcID = 0;
    return true;
}

// On the final map it heads for the point or the NPC; on any other it walks to the entry leading
// to the next map. It stays unfinished through each map change and works out the rest of the way
// anew.
bool AIActCrossMapMove::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActCrossMapMove___onProcess_Boolean__Delegate", this);
    if (_reachLastMap) return true;
    BaseController* major = Major();
    // Waits here instead of ending as AIActMoveTo does, because this act has to outlive the change
    // and carry on in the next map.
    if (LoginSession::IsChangingMap) {
        if (major && AImgr::World) AImgr::World->StopAutoMoveDoAction(*major);
        return false;
    }
    if (!major || !AImgr::World) return false;
    const int32_t current = CurrentMap();
    if (current == _finalMapId) {
        if (_npcID <= 0) {
            const float d = GroundSqr(VehicleGround(major), v2);
            if (d < Const::MOVESTOP_SQRDISTANCE) {
                // The player is already there, so no walk will report its arrival. The arrival is
                // handled directly, or the instance request and callback would be missed.
                onReachPos();
                return true;
            }
            int32_t killId = killMonsterID;
            // Near enough to see the monster, the move is done if it is in view. If not, killId
            // becomes 0 so that the walk goes on to the exact point.
            if (killMonsterID != 0 && d < Const::KILLMONSTER_SQRDISTANCE) {
                for (const AIMonsterView& m : AImgr::World->Monsters())
                    if (m.sceneMonsterId == killMonsterID) return true;
                killId = 0;
            }
            ShowHiddenMount();
            // Walking would disturb the gathering, so no step is pushed and a later poll tries
            // again.
            if (AImgr::World->MainPlayerGathering()) return false;
            pushSubAct(std::make_unique<AIActMoveTo>(v2.x, v2.y, killId));
            return false;
        }
        const T_base_npc* npc = NpcRow(_npcID);
        // An unknown NPC cannot be approached. The move counts as done if no map was asked for or
        // this is the one; otherwise it waits.
        if (!npc) return _mapID <= 0 || _mapID == current;
        const engine::Vector3 npcPos(float(npc->POS_X) / Astar::Scale, 0, float(npc->POS_Y) / Astar::Scale);
        // The range test takes the row's grid position (it scales it itself).
        const engine::Vector3 npcGrid(float(npc->POS_X), 0, float(npc->POS_Y));
        if (AImgr::World->IsInRange(npcGrid, int(kOpenNpcDistance))) {
            major->LookAtTargePos(npcPos);
            OpenNpcFunction(false);
            return true;
        }
        // Both distances are below kOpenNpcDistance (3), so after the walk the range test above
        // succeeds and the NPC opens.
        const float stop = (npc->NPC_ID == 100035 || npc->NPC_ID == 100501 || npc->NPC_ID == 100802) ? 2.9f : 1.3f;
        engine::Vector2 p = Util::GetBetweenPointFromStartVector2D(npcPos, major->Position(), stop);
        if (Astar::IsBlock(p.x / 25, p.y / 25, Astar::Scale))
            p = Astar::GetLastWalkEndOnLine({npcPos.x, npcPos.z}, p);
        PushMove(p.x, p.y, 0);
        return false;
    }
    // The route is rebuilt from the current map on each pass, so entries for maps already left
    // behind are not used.
    _listME.clear();
    _checkEnviroment();
    const auto* entries = LoadConfigManager::MapEntryContainer;
    // Walks to the first entry that leads from here to a map on the route. On map 3 with route 5,
    // 8 that is the entry from 3 to 5; after the change the search starts again from 5.
    for (int32_t to : _listME) {
        if (!entries) break;
        for (const T_base_map_entry& e : entries->list) {
            if (e.MAP_ID != current || e.TO_MAP_ID != to) continue;
            PushMove(float(e.MAP_POS_X) / Astar::Scale, float(e.MAP_POS_Y) / Astar::Scale, 0);
            return false;
        }
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text45"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
    // No entry leads on, so auto-play is stopped after the tip. Otherwise each poll would come
    // back here and show it again.
    if (AImgr* ai = MajorAI()) ai->stop();
    return false;
}

void AIActCrossMapMove::onReachPos() {
    CORV_HOTFIX_HOOK(void, "__AIActCrossMapMove__onReachPos_Void__Delegate", this);
    BaseMultiActAI::onReachPos();
    // Arrivals at entries on the way also come through here; only those on the final map count.
    if (CurrentMap() != _finalMapId || !AImgr::World) return;
    BaseController* major = Major();
    if (!major) return;
    if (_npcID <= 0) {
        if (GroundSqr(VehicleGround(major), v2) >= Const::MOVESTOP_SQRDISTANCE) return;
        if (playerpackId != 0) AImgr::World->ShowSingleItemUseTip(playerpackId);
        if (_instanceID > 0) {
            AImgr::World->SendEnterInstance(_instanceID);
            // Cleared so that a second arrival report does not ask to enter the instance again.
            _instanceID = 0;
        }
        if (_onReach) _onReach();
    } else {
        const T_base_npc* npc = NpcRow(_npcID);
        if (!npc) return;
        const engine::Vector3 npcGrid(float(npc->POS_X), 0, float(npc->POS_Y));
        if (!AImgr::World->IsInRange(npcGrid, int(kOpenNpcDistance))) return;
        OpenNpcFunction(true);
    }
    // Lets the next _onProcess finish. The early returns above leave it unset, so an arrival that
    // was too far off makes the move go on.
    _reachLastMap = true;
}

// ---------------------------------------------------------------- mission line

void AIActDoMisLine::active() {
    CORV_HOTFIX_HOOK(void, "__AIActDoMisLine__active_Void__Delegate", this);
    _updateLineTm = Now();
}

void AIActDoMisLine::_onSubActFinish(BaseAI* arg0 /*lastAI*/) {
    CORV_HOTFIX_HOOK(void, "__AIActDoMisLine___onSubActFinish_BaseAI_Void__Delegate", this, arg0);
    // One reading serves both times. After an update at 10000, a finish at 69999 refreshes the
    // line time, while one at 70000 leaves it.
    const int32_t now = Now();
    // A line older than a minute keeps its refresh time.
    if (now - _updateLineTm <= 59999) _updateLineTm = now;
    _nextMisTm = int32_t(float(now) + _delay);
}

bool AIActDoMisLine::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActDoMisLine___onProcess_Boolean__Delegate", this);
    // The line does not end by itself; it has to be stopped from outside.
    return false;
}

// ---------------------------------------------------------------- escort follow

AIActFollow::AIActFollow(BaseController* major, int32_t mapid_, engine::Vector3 endPos_, float checkGap_,
                         float followSqrRange)
    : MajorCharacter(major), checkGap(checkGap_), followSqrDistance(followSqrRange), endPos(endPos_), mapid(mapid_) {}

// Never finishes by itself. Far from the cart it walks to it; beside the cart it keeps one
// cross-map move towards the end point going.
bool AIActFollow::_onProcess() {
    CORV_HOTFIX_HOOK(bool, "__AIActFollow___onProcess_Boolean__Delegate", this);
    if (LoginSession::IsChangingMap) {
        canFollow = false;
        // The pointer belongs to the scene being left, so it is dropped and looked up again once
        // the change is over.
        DartCar = nullptr;
        return false;
    }
    if (!DartCar && AImgr::World) DartCar = AImgr::World->MajorDartcar();
    if (!DartCar || !MajorCharacter) return false;
    // Distance and moves are reconsidered at most once per checkGap, while the map change is
    // watched on each poll.
    if (EngineTime() < checkTimer) return false;
    checkTimer = EngineTime() + checkGap;
    const engine::Vector3 c = DartCar->Position(), p = MajorCharacter->Position();
    const float d = GroundSqr({c.x, c.z}, {p.x, p.z});
    AImgr* ai = MajorAI();
    if (d > followSqrDistance) {
        // The player has just fallen behind while the onward move was allowed, so it is stopped
        // once. canFollow keeps later checks from stopping the walk back to the cart.
        if (canFollow) {
            canFollow = false;
            if (ai) ai->stop();
        }
        pushSubAct(std::make_unique<AIActMoveTo>(c.x, c.z, 0));
        return false;
    }
    canFollow = true;
    // One cross-map move waits on the stack at a time: pushing one at every check beside the
    // cart would grow the stack without bound.
    if (ai && !(pendingCross && ai->HasStacked(pendingCross))) {
        // The end point is given in grid units, and its fraction is cut off here; the constructor
        // divides by Astar::Scale.
        auto cross = std::make_unique<AIActCrossMapMove>(0, mapid, int32_t(endPos.x), int32_t(endPos.z), 0, 0,
                                                         std::string(), nullptr);
        // Taken before the move, which leaves cross empty. It does not own the act and serves only
        // to ask HasStacked whether that act is still waiting.
        pendingCross = cross.get();
        ai->doAct(std::move(cross));
    }
    return false;
}

void AIActFollow::Dispose() {
    CORV_HOTFIX_HOOK(void, "__AIActFollow__Dispose_Void__Delegate", this);
    // The cart belongs to the world, so only the pointer is dropped.
    DartCar = nullptr;
    mapid = -1;
}
