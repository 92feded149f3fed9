/*
 * Holds back the results of skill hits and shows them when they are due. A skill result becomes
 * packets of per-target records, queued in DelayActList with a due time; Update walks that list
 * and passes each due packet through TriggerDelayAct and TriggerDelayDmgInfos to WhenAttChange,
 * which writes the HP and calls for bars, effects and words. Hit moves share the list but wait for
 * their attacker's trigger and are dropped when it does not come in time. The records are pooled:
 * the list owns an act, the act its data, and a packet its damage records, so each must go back to
 * its pool before its owner does.
 */
#include "world/combat/DamageProcess.h"
#include "world/combat/SkillEffectManager.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_delaydamageshow.h"
#include "config/tables/T_base_skill_buff.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_records.pb.h"
#include "ui/MainGuiEvents.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Health.h"
#include "world/skills/SkillConst.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/WorldServices.h"

namespace {

constexpr auto kUpdateRoleValue = MainGuiEvents::UpdateRoleValue;
// Seconds a queued hit move waits for TriggerDelayHitMoveAct before Update drops it unapplied.
constexpr float kHitMoveWait = 2.0f;

// 40 records at first, 10 more when empty; the last returned goes out first.
template <class T>
class RecordPool {
public:
    // A record comes out with whatever its last Release left in it, so the Allocate functions
    // below set the fields anew.
    static T* Get() {
        auto& p = Self();
        if (p.free.empty())
            for (int i = 0; i < (p.storage.empty() ? 40 : 10); ++i) {
                p.storage.emplace_back();
                p.free.push_back(&p.storage.back());
            }
        T* t = p.free.back();
        p.free.pop_back();
        return t;
    }
    // Each record may come back once per Get: there is no check for duplicates, and one returned
    // twice would be handed to two owners at the same time.
    static void Put(T* t) { Self().free.push_back(t); }

private:
    // A deque, because growing it at the end leaves existing elements where they are; the pointers
    // in free and in the callers' hands would dangle with a vector.
    std::deque<T> storage;
    std::vector<T*> free;
    static RecordPool& Self() {
        static RecordPool* p = new RecordPool;  // outlives statics that may give records back
        return *p;
    }
};

// Due times are set and compared on this one clock, so both sides must keep using it.
float GameNow() { return engine::Time().time(); }

// Null without a PlayerManager or when the id is not among its Recipients, for example a fighter
// out of view; callers have to test the result.
BaseController* Fighter(const std::string& id) {
    PlayerManager* pm = PlayerManager::Instance();
    BaseController* const* found = pm ? pm->Recipients.Find(id) : nullptr;
    return found ? *found : nullptr;
}

constexpr int32_t kCloakingBuff = 970;

// The empty test keeps a damage record without an attacker from matching a role whose fighterId is
// itself still empty.
bool IsMain(const std::string& id, const RoleInfo* role) { return role && !id.empty() && id == role->fighterId; }

// The main player's own partner, summon or scene buff, as the kind asks.
bool MainFollower(const BaseController* bc, eObjectType kind) {
    // A null controller, another kind or missing components all end as no master, so the result of
    // Fighter can be passed in unchecked.
    const BaseController* master = bc && bc->ObType == kind && bc->components ? bc->components->master.get() : nullptr;
    return master && master->ObType == eObjectType::MajorCharacter;
}

// The main player and what fights for it (its partner, summons and scene-buff objects).
bool MainSide(const std::string& id, const RoleInfo* role) {
    // Decided by id first, so that the main player counts even when Fighter finds no controller
    // for it.
    if (IsMain(id, role)) return true;
    const BaseController* bc = Fighter(id);
    return MainFollower(bc, eObjectType::Partner) || MainFollower(bc, eObjectType::Summon) ||
           MainFollower(bc, eObjectType::SceneBuff);
}

// The attribute part shows the record's values again (the health bars follow).
void Refresh(BaseController& bc) {
    // Does nothing without an attribute part. It passes on what BaseAttr holds at this moment, so
    // new HP must be written before the call.
    if (bc.components && bc.components->attr) bc.components->attr->AttributeChange(bc.BaseAttr());
}

void RecordHp(const std::string& id, int32_t hp, int32_t hd) {
    if (CombatWorldLinks::RecordHp) CombatWorldLinks::RecordHp(id, hp, hd);
}

}  // namespace

// The caller owes one Release for the record, or hands it to a packet whose handling releases it.
// The extend list is taken by value and moved in.
DelayDamageInfo* DelayDamageInfo::Allocate(int32_t bsid, const std::string& targetid, const std::string& fromid,
                                           int32_t dmg, int32_t hp, int32_t attype, int32_t skillid,
                                           int32_t passiveType, int32_t hddmg, int32_t hd,
                                           std::vector<DamageExtendInfo> dmgExtend) {
    CORV_HOTFIX_HOOK(DelayDamageInfo*,
                     "__DelayDamageInfo__Allocate_Int32_String_String_Int32_Int32_Int32_Int32_Int32_Int32_Int32_List_"
                     "DelayDamageInfo__Delegate",
                     nullptr, bsid, targetid, fromid, dmg, hp, attype, skillid, passiveType, hddmg, hd, dmgExtend);
    DelayDamageInfo* i = RecordPool<DelayDamageInfo>::Get();
    i->baseskillid = bsid;
    i->TargetFighterID = targetid;
    i->FromFighterID = fromid;
    i->Dmg = dmg;
    i->Hp = hp;
    i->AtkType = attype;
    i->Skillid = skillid;
    i->PassiveSkillType = passiveType;
    i->HdDmg = hddmg;
    i->Hd = hd;
    i->extendInfo = std::move(dmgExtend);
    return i;
}

// Null is accepted, so loops over a packet need no test of their own. The record must not be read
// afterwards, as its strings are already empty.
void DelayDamageInfo::Release(DelayDamageInfo* info) {
    CORV_HOTFIX_HOOK(void, "__DelayDamageInfo__Release_DelayDamageInfo_Void__Delegate", nullptr, info);
    if (!info) return;
    info->baseskillid = info->Dmg = info->Hp = info->AtkType = info->Skillid = 0;
    info->PassiveSkillType = info->HdDmg = info->Hd = 0;
    info->TargetFighterID.clear();
    info->FromFighterID.clear();
    info->extendInfo.clear();
    RecordPool<DelayDamageInfo>::Put(info);
}

// Takes over the pointers in infos, not copies of the records: from here on whoever finishes the
// packet has to release them too.
DelayDamageInfos* DelayDamageInfos::Allocate(int32_t bsid, const std::string& fromId,
                                              std::vector<DelayDamageInfo*> infos,
                                              const std::vector<DamageInfoExtend*>& extend) {
    CORV_HOTFIX_HOOK(DelayDamageInfos*, "__DelayDamageInfos__Allocate_Int32_String_List_List_DelayDamageInfos__Delegate",
                     nullptr, bsid, fromId, infos, extend);
    DelayDamageInfos* p = RecordPool<DelayDamageInfos>::Get();
    p->baseskillid = bsid;
    p->fromID = fromId;
    p->delayDamageInfos = std::move(infos);
    return p;
}

// Gives back the packet alone. Clearing the vector merely forgets the pointers, so the damage
// records in it must have been released before.
void DelayDamageInfos::Release(DelayDamageInfos* infos) {
    CORV_HOTFIX_HOOK(void, "__DelayDamageInfos__Release_DelayDamageInfos_Void__Delegate", nullptr, infos);
    if (!infos) return;
    infos->baseskillid = 0;
    infos->fromID.clear();
    infos->delayDamageInfos.clear();
    RecordPool<DelayDamageInfos>::Put(infos);
}

DamageInfoExtend* DamageInfoExtend::Allocate(int32_t type, int32_t dmg, int32_t value, int32_t effect1,
                                             int32_t effect2) {
    CORV_HOTFIX_HOOK(DamageInfoExtend*,
                     "__DamageInfoExtend__Allocate_Int32_Int32_Int32_Int32_Int32_DamageInfoExtend__Delegate", nullptr,
                     type, dmg, value, effect1, effect2);
    DamageInfoExtend* e = RecordPool<DamageInfoExtend>::Get();
    *e = DamageInfoExtend{type, dmg, value, effect1, effect2};
    return e;
}

void DamageInfoExtend::Release(DamageInfoExtend* info) {
    CORV_HOTFIX_HOOK(void, "__DamageInfoExtend__Release_DamageInfoExtend_Void__Delegate", nullptr, info);
    if (!info) return;
    *info = DamageInfoExtend{};
    RecordPool<DamageInfoExtend>::Put(info);
}

DelayHitMoveActionInfo* DelayHitMoveActionInfo::Allocate(const std::string& srcid, int32_t movetype,
                                                         engine::Vector2 targetp) {
    CORV_HOTFIX_HOOK(DelayHitMoveActionInfo*,
                     "__DelayHitMoveActionInfo__Allocate_String_Int32_Vector2_DelayHitMoveActionInfo__Delegate",
                     nullptr, srcid, movetype, targetp);
    DelayHitMoveActionInfo* h = RecordPool<DelayHitMoveActionInfo>::Get();
    h->SrcFighterID = srcid;
    h->MoveType = movetype;
    h->targetPos = targetp;
    return h;
}

void DelayHitMoveActionInfo::Release(DelayHitMoveActionInfo* info) {
    CORV_HOTFIX_HOOK(void, "__DelayHitMoveActionInfo__Release_DelayHitMoveActionInfo_Void__Delegate", nullptr, info);
    if (!info) return;
    info->SrcFighterID.clear();
    info->MoveType = 0;
    info->targetPos = {};
    RecordPool<DelayHitMoveActionInfo>::Put(info);
}

// The data has to suit the type: a DelayDamageInfos* for SkillDamageActionInfo, a
// DelayHitMoveActionInfo* for UnderAttackAction. The act then owns it.
DelayActPerformInfo* DelayActPerformInfo::Allocate(const std::string& fgid, float time, eDelayActionType type,
                                                   eDelayActTriggerType triggertp, const std::any& data,
                                                   int32_t skillID) {
    CORV_HOTFIX_HOOK(DelayActPerformInfo*,
                     "__DelayActPerformInfo__Allocate_String_Single_eDelayActionType_eDelayActTriggerType_Object_Int32_"
                     "DelayActPerformInfo__Delegate",
                     nullptr, fgid, time, type, triggertp, data, skillID);
    DelayActPerformInfo* a = RecordPool<DelayActPerformInfo>::Get();
    a->fighterid = fgid;
    a->IsSent = false;
    a->ActTime = time;
    a->type = type;
    a->TriggerType = triggertp;
    a->skillIID = skillID;
    a->damage = nullptr;
    a->hitMove = nullptr;
    // The pointer form of any_cast gives null instead of throwing when the held type is not
    // exactly this one; the act then keeps null data and does nothing when triggered.
    if (type == eDelayActionType::SkillDamageActionInfo) {
        if (auto* const* d = std::any_cast<DelayDamageInfos*>(&data)) a->damage = *d;
    } else if (type == eDelayActionType::UnderAttackAction) {
        if (auto* const* h = std::any_cast<DelayHitMoveActionInfo*>(&data)) a->hitMove = *h;
    }
    return a;
}

// Forgets damage and hitMove without releasing them; TriggerDelayAct and DropAct hand them back
// first.
void DelayActPerformInfo::Release(DelayActPerformInfo* act) {
    CORV_HOTFIX_HOOK(void, "__DelayActPerformInfo__Release_DelayActPerformInfo_Void__Delegate", nullptr, act);
    if (!act) return;
    act->fighterid.clear();
    // Marks the pooled act as spent, so that TriggerDelayAct returns at once if it is given a
    // released one.
    act->IsSent = true;
    act->ActTime = 0;
    act->type = eDelayActionType::None;
    act->TriggerType = eDelayActTriggerType::None;
    act->skillIID = 0;
    act->damage = nullptr;
    act->hitMove = nullptr;
    RecordPool<DelayActPerformInfo>::Put(act);
}

DamageProcess::DamageProcess() = default;

// Destruction has effects: the clearing still applies waiting hit moves and runs the pending
// actions, so what those touch must still be alive.
DamageProcess::~DamageProcess() { ClearAllDelayAction(); }

// Takes ownership of the packet. The due time is absolute game time, and the fighter is the id
// TriggerBulletDelayDamage looks for; an empty one leaves the packet to its time alone.
void DamageProcess::Queue(DelayDamageInfos* packet, float due, const std::string& fighter, int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__Queue_DelayDamageInfos_Single_String_Int32_Void__Delegate", this, packet,
                     due, fighter, skillId);
    DelayActList.push_back(DelayActPerformInfo::Allocate(fighter, due, eDelayActionType::SkillDamageActionInfo,
                                                         eDelayActTriggerType::Time, packet, skillId));
}

// False when the skill has no row, its type is 0 or its type is unknown, with nothing queued. True
// says that the type was handled, not that a packet exists: type 3 without a positive delay queues
// none.
bool DamageProcess::InitialSkillDelayDamages(const std::string& fromid, int32_t baseskid,
                                             const Com::Message::SkillResultMsg& result) {
    CORV_HOTFIX_HOOK(bool, "__DamageProcess__InitialSkillDelayDamages_String_Int32_SkillResultMsg_Boolean__Delegate",
                     this, fromid, baseskid, &result);
    const auto* table = LoadConfigManager::DelayDamageShowContainer;
    const T_base_delaydamageshow* row = table ? table->dic.Get(baseskid) : nullptr;
    if (!row) return false;
    const float now = GameNow();
    // Builds a fresh packet on each call, since each one is released on its own after it is shown.
    // The factor m scales the damage and the cast cuts towards zero: 155 at 0.5 is 77.5 and shows
    // as 77. The HP is not scaled: each packet carries the same final value, so the first one
    // shown already brings the target to it.
    auto packet = [&](float m) {
        DelayDamageInfos* p = DelayDamageInfos::Allocate(baseskid, fromid, {}, {});
        for (const auto& e : result.skilleffect())
            p->delayDamageInfos.push_back(DelayDamageInfo::Allocate(
                baseskid, e.targetfighterid(), fromid, static_cast<int32_t>(static_cast<float>(e.dmg()) * m), e.hp(),
                e.atktype(), row->SKILLID, 0, e.hudundmg(), e.hudun(), {}));
        return p;
    };
    switch (row->SKDAMAGESHOWTYPE) {
        case 0: return false;
        case 1: Queue(packet(row->DAMAGE1PERECENT()), now + row->DAMAGE1DELAY(), "", result.skillid()); break;
        // One opening hit, then evenly spaced repeats counted from it. A fractional count rounds
        // up: with first delay 0.5, second delay 0.2 and count 2.5 there are 3 repeats, and the
        // hits fall at 0.5, 0.7, 0.9 and 1.1 seconds.
        case 2: {
            Queue(packet(row->DAMAGE1PERECENT()), now + row->DAMAGE1DELAY(), "", result.skillid());
            if (row->LOOPDAMAGECOUNT() > 0) {
                const int loops = static_cast<int>(std::ceil(row->LOOPDAMAGECOUNT()));
                for (int k = 1; k <= loops; ++k)
                    Queue(packet(row->DAMAGE2PERECENT()), now + row->DAMAGE1DELAY() + k * row->DAMAGE2DELAY(), "",
                          result.skillid());
            }
            break;
        }
        // Up to four hits with their own delay and factor, each delay counted from now and not
        // from the hit before. A delay of 0 means the step is absent, not that it strikes at once.
        case 3: {
            const std::pair<float, float> pairs[] = {{row->DAMAGE1DELAY(), row->DAMAGE1PERECENT()},
                                                     {row->DAMAGE2DELAY(), row->DAMAGE2PERECENT()},
                                                     {row->DAMAGE3DELAY(), row->DAMAGE3PERECENT()},
                                                     {row->DAMAGE4DELAY(), row->DAMAGE4PERECENT()}};
            for (const auto& [delay, m] : pairs)
                if (delay > 0) Queue(packet(m), now + delay, "", result.skillid());
            break;
        }
        // Splits the damage into n packets with the same due time, queued under the attacker's id.
        // TriggerBulletDelayDamage can thus bring them forward one by one, and the due time
        // catches those it did not reach. With n at 0 the loop is not entered, so the divisor n *
        // 100 is not 0.
        case 4: {
            const int n = row->DELAY_NUMBER;
            for (int i = 0; i < n; ++i) {
                DelayDamageInfos* p = DelayDamageInfos::Allocate(baseskid, fromid, {}, {});
                for (const auto& e : result.skilleffect()) {
                    // Rolled anew for each target in each packet, so the shares of one target need
                    // not add up to its full damage.
                    const int r = engine::Random::Range(row->DELAY_MIN, row->DELAY_MAX);
                    // The share dmg / n * r %, rounded up, in exact arithmetic: in floating point a
                    // whole share (100 / 3 at 30 %) lands a hair above its number and rounds up once
                    // too many. Division truncates towards zero, which rounds a negative share up.
                    const int64_t num = int64_t(e.dmg()) * r, den = int64_t(n) * 100;
                    // With n = 3 and r = 30, damage 100 gives 3000 / 300 = 10 exactly; 101 gives
                    // 3030 / 300 = 10 with 30 left over, so 11; -101 leaves -30, which adds
                    // nothing, so -10. The 64-bit product keeps large damage times r from
                    // overflowing.
                    const int64_t share = num / den + (num % den > 0 ? 1 : 0);
                    p->delayDamageInfos.push_back(DelayDamageInfo::Allocate(
                        baseskid, e.targetfighterid(), fromid, static_cast<int32_t>(share), e.hp(), e.atktype(),
                        row->SKILLID, 0, e.hudundmg(), e.hudun(), {}));
                }
                Queue(p, now + static_cast<float>(row->DELAY_TIME), fromid, result.skillid());
            }
            break;
        }
        default:
            engine::LogError("no this type damageshow type == " + std::to_string(row->SKDAMAGESHOWTYPE));
            return false;
    }
    return true;
}

// The act is filed under the target, which will be moved, while the attacker goes into the data,
// where TriggerDelayHitMoveAct looks for it. Swapping the two would move the wrong fighter.
void DamageProcess::InitialHitMoveDelayAct(const std::string& srcId, const std::string& targetId, int32_t movetype,
                                           engine::Vector2 targetP) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__InitialHitMoveDelayAct_String_String_Int32_Vector2_Void__Delegate", this,
                     srcId, targetId, movetype, targetP);
    DelayActList.push_back(DelayActPerformInfo::Allocate(
        targetId, GameNow() + kHitMoveWait, eDelayActionType::UnderAttackAction,
        eDelayActTriggerType::ActieTriggerThenTimeAbandon, DelayHitMoveActionInfo::Allocate(srcId, movetype, targetP), 0));
}

namespace {

// Drops an act and its data without showing it.
void DropAct(DelayActPerformInfo* act) {
    // Works from the inside out: damage records, then the packet, then the act, because each
    // Release forgets the pointers below it. The act must already be out of DelayActList, or the
    // list would keep a pointer to a pooled record.
    if (act->damage) {
        for (DelayDamageInfo* i : act->damage->delayDamageInfos) DelayDamageInfo::Release(i);
        DelayDamageInfos::Release(act->damage);
    }
    if (act->hitMove) DelayHitMoveActionInfo::Release(act->hitMove);
    DelayActPerformInfo::Release(act);
}

}  // namespace

// Acts fire in the order of the list, not of their due times: when two are due in the same walk,
// the one queued first goes first.
void DamageProcess::Update() {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__Update_Void__Delegate", this);
    const float now = GameNow();
    // The length is read again at each step: acts queued during the walk are visited too.
    for (size_t i = 0; i < DelayActList.size();) {
        DelayActPerformInfo* act = DelayActList[i];
        if (!act) {
            engine::LogError("there is a null delayaction");
            ++i;
            continue;
        }
        const auto t = act->TriggerType;
        const bool timed = t == eDelayActTriggerType::Time || t == eDelayActTriggerType::ActiveTriggerThenTimeTrigger ||
                           t == eDelayActTriggerType::ActieTriggerThenTimeAbandon;
        // An act whose time equals now is due already; one still waiting is stepped over and stays
        // in its place.
        if (timed && act->ActTime > now) {
            ++i;
            continue;
        }
        // Taken out before it fires, since showing it may queue further acts and move the vector's
        // storage, or clear the list, which would otherwise release this act a second time. The
        // index stays: it now points to the next act.
        DelayActList.erase(DelayActList.begin() + static_cast<std::ptrdiff_t>(i));
        // For this trigger type a passed due time means that the trigger did not come, so the act
        // goes without effect.
        if (t == eDelayActTriggerType::ActieTriggerThenTimeAbandon) {
            DropAct(act);
            continue;
        }
        TriggerDelayAct(act);
        DelayActPerformInfo::Release(act);
    }
}

// Shows the act and releases its data, but neither takes it off the list nor releases the act
// itself: callers erase it before and release it after. An act whose data does not suit its type
// does nothing.
void DamageProcess::TriggerDelayAct(DelayActPerformInfo* act) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__TriggerDelayAct_DelayActPerformInfo_Void__Delegate", this, act);
    if (!act || act->IsSent) return;
    if (act->type == eDelayActionType::SkillDamageActionInfo && act->damage) {
        TriggerDelayDmgInfos(act->damage);
        DelayDamageInfos::Release(act->damage);
        // Cleared because the packet is back in its pool and may soon belong to another act.
        act->damage = nullptr;
    } else if (act->type == eDelayActionType::UnderAttackAction && act->hitMove) {
        WhenHitMoveackAct(act->fighterid, *act->hitMove);
        DelayHitMoveActionInfo::Release(act->hitMove);
        act->hitMove = nullptr;
    }
}

// Applies and releases the records one by one but leaves the packet to the caller, because the
// camera shake at the end still reads its attacker and skill. The shake comes once per packet,
// however many targets it holds.
void DamageProcess::TriggerDelayDmgInfos(DelayDamageInfos* infos) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__TriggerDelayDmgInfos_DelayDamageInfos_Void__Delegate", this, infos);
    if (!infos) return;
    for (DelayDamageInfo* info : infos->delayDamageInfos) {
        if (info) WhenAttChange(*info);
        DelayDamageInfo::Release(info);
    }
    // The records are back in the pool; without this the packet would still point to them.
    infos->delayDamageInfos.clear();
    // The main player's own hits shake the camera as their release row says.
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && !infos->fromID.empty() && infos->fromID == role->fighterId)
        SkillEffectManager::PlayHitShake(infos->baseskillid);
}

// A target that is no longer among the fighters is passed over without an error.
void DamageProcess::WhenHitMoveackAct(const std::string& fgid, const DelayHitMoveActionInfo& info) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__WhenHitMoveackAct_String_DelayHitMoveActionInfo_Void__Delegate", this,
                     fgid, &info);
    if (BaseController* bc = Fighter(fgid)) bc->HandleHitMove(info.targetPos);
}

// Works in three stages: writes the numbers by the target's kind, plays the hit effect, then shows
// the words. Hp and Hd are the values after the hit and replace the old ones; Dmg is not
// subtracted, so a record with Dmg 30 and Hp 70 sets 70. Applying several packets of one skill
// therefore does not lower the HP twice.
void DamageProcess::WhenAttChange(const DelayDamageInfo& info) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__WhenAttChange_DelayDamageInfo_Void__Delegate", this, &info);
    const std::string& T = info.TargetFighterID;
    const std::string& F = info.FromFighterID;
    RoleInfo* role = PlayerManager::characterInfo;
    BaseController* target = Fighter(T);
    BaseController* from = Fighter(F);
    auto hpBar = [](const std::string& id) {
        if (ShowHpBar) ShowHpBar(id);
    };
    // Tested before the controller, because the main player's HP lives in the role record and must
    // be updated even when Fighter finds nothing.
    if (IsMain(T, role)) {
        role->HP = info.Hp;
        role->hd = info.Hd;
        BaseController* main = BaseController::MainCharacter;
        if (main && main->components && main->components->attr) main->components->attr->SetPlayerAttribValue(role);
        UpdateSelfArmor(info);
        // A hit taken keeps the player in combat for the out-of-fight delay.
        if (CombatWorldLinks::MarkInCombat) CombatWorldLinks::MarkInCombat(SkillConst::OUT_FIGHT_ITME);
        // An attacker that is not among the fighters counts as None and so leaves by the last
        // return of this branch, unless it is the main player itself.
        const eObjectType by = from ? from->ObType : eObjectType::None;
        if (by == eObjectType::RemoteCharacter || by == eObjectType::Monster) {
            Refresh(*from);
            hpBar(F);
            // A monster's scratch of 1 changes the numbers and shows nothing.
            if (by == eObjectType::Monster && info.Dmg == 1) return;
        } else if (by != eObjectType::SceneBuff && !IsMain(F, role)) {
            // For other attackers the new numbers, the armor and the in-combat mark above stand,
            // but no hit effect and no words follow.
            return;
        }
    } else if (!target) {
        // Not in view: the managers' records still follow.
        RecordHp(T, info.Hp, info.Hd);
    } else if (target->ObType == eObjectType::RemoteCharacter) {
        BaseAttrInfo* a = target->BaseAttr();
        if (a) {
            a->HP = info.Hp;
            a->hd = info.Hd;
        }
        Refresh(*target);
        // Which attackers raise the bar depends on the target's kind. Here a scene-buff object
        // does so whoever its master is, and a summon does not; for a monster below, MainSide
        // counts both but asks for the main player as master.
        if (IsMain(F, role) || MainFollower(from, eObjectType::Partner) || (from && from->ObType == eObjectType::SceneBuff))
            hpBar(T);
        Pad_TeamData& team = Pad_TeamData::Instance();
        // The team pad is told of the HP even when the target has no attribute record; its maximum
        // is then given as 0.
        if (team.SelfHasTeam()) team.UpDataTeamPlayerHp(T, info.Hp, a ? a->Max_HP : 0);
    } else if (target->ObType == eObjectType::Monster) {
        BaseAttrInfo* a = target->BaseAttr();
        // Read before RecordHp and the write below, either of which may change the record:
        // MonsterHpChanged needs the HP from before the hit.
        const int32_t prehp = a ? a->HP : 0, maxhp = a ? a->Max_HP : 0;
        RecordHp(T, info.Hp, info.Hd);
        if (a) a->HP = info.Hp;
        // The bar and MonsterHpChanged depend on the attribute part; a monster without one still
        // has its HP recorded.
        if (target->components && target->components->attr) {
            Refresh(*target);
            if (MainSide(F, role)) hpBar(T);
            if (MonsterHpChanged) MonsterHpChanged(*target, prehp, info.Hp, maxhp);
        }
    } else if (target->ObType == eObjectType::Partner) {
        RecordHp(T, info.Hp, info.Hd);
        if (BaseAttrInfo* a = target->BaseAttr()) a->HP = info.Hp;
        Refresh(*target);
        if (IsMain(F, role) || MainFollower(from, eObjectType::Partner)) hpBar(T);
    } else if (target->ObType == eObjectType::Summon && (IsMain(F, role) || MainFollower(from, eObjectType::Summon))) {
        RecordHp(T, info.Hp, info.Hd);
        if (BaseAttrInfo* a = target->BaseAttr()) a->HP = info.Hp;
        Refresh(*target);
        hpBar(T);
    }
    // Effects and words need a controller to appear on, so without one the work ends with the
    // numbers.
    if (!target) return;
    // The skill id is 0 for records made by ShowBuffDamageWords, which have no skill behind them.
    if (target->IsValid()) SkillEffectManager::PlayHitSkillEffect(target, F, info.baseskillid);
    if (MainSide(T, role) || MainSide(F, role)) {
        if (ShowDamageWords) ShowDamageWords(info);
        ClockAct(T);
    } else if (const auto owner = CombatWorldLinks::TurretOwner ? CombatWorldLinks::TurretOwner(F) : std::nullopt;
               owner && IsMain(*owner, role)) {
        // The main player's turret: its hits show their words.
        if (ShowDamageWords) ShowDamageWords(info);
    }
}

void DamageProcess::ClockAct(const std::string& id) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__ClockAct_String_Void__Delegate", this, id);
    // A hit of the player's side uncloaks the remote player it lands on.
    const BaseController* bc = Fighter(id);
    // Merely sends the request and leaves the local buff as it is, so further hits send it again
    // for as long as the controller still reports the buff.
    if (bc && bc->ObType == eObjectType::RemoteCharacter && bc->ContainsCloakingBuff())
        CServicesBattle::SendRemoveBuff(id, kCloakingBuff);
}

// Brings one waiting packet forward, the first queued for this attacker and skill. A type 4 skill
// with three packets thus needs three calls, and Update shows the rest at their due time. Packets
// of types 1 to 3 are queued with an empty fighter id and do not match an attacker's id. The skill
// compared is the one from the result message, not the row's.
void DamageProcess::TriggerBulletDelayDamage(const std::string& srcid, int32_t skillID) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__TriggerBulletDelayDamage_String_Int32_Void__Delegate", this, srcid,
                     skillID);
    for (size_t i = 0; i < DelayActList.size(); ++i) {
        DelayActPerformInfo* act = DelayActList[i];
        if (!act) {
            engine::LogError("there is a null delayaction");
            continue;
        }
        if (act->type == eDelayActionType::SkillDamageActionInfo && act->skillIID == skillID && act->fighterid == srcid) {
            DelayActList.erase(DelayActList.begin() + static_cast<std::ptrdiff_t>(i));
            TriggerDelayAct(act);
            DelayActPerformInfo::Release(act);
            // Leaves at once: triggering may have changed the list, so the index is no longer
            // good.
            return;
        }
    }
}

// Applies all waiting moves caused by this attacker, on whatever targets, unlike the bullet
// trigger, which stops after one. The id is compared again after records have been released, so it
// must not refer to a string inside a queued record.
void DamageProcess::TriggerDelayHitMoveAct(const std::string& srcid) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__TriggerDelayHitMoveAct_String_Void__Delegate", this, srcid);
    for (size_t i = 0; i < DelayActList.size();) {
        DelayActPerformInfo* act = DelayActList[i];
        if (!act) {
            engine::LogError("there is a null delayaction");
            ++i;
            continue;
        }
        if (act->type == eDelayActionType::UnderAttackAction && act->hitMove && act->hitMove->SrcFighterID == srcid) {
            DelayActList.erase(DelayActList.begin() + static_cast<std::ptrdiff_t>(i));
            TriggerDelayAct(act);
            DelayActPerformInfo::Release(act);
            // The index stays, as the erase has moved the next act into this place.
            continue;
        }
        ++i;
    }
}

// The first entry of type 1 sets the armor to its value, replacing the old one, and later entries
// are ignored. Packets built from a skill result carry an empty list and change nothing here.
void DamageProcess::UpdateSelfArmor(const DelayDamageInfo& info) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__UpdateSelfArmor_DelayDamageInfo_Void__Delegate", nullptr, &info);
    for (const DamageExtendInfo& e : info.extendInfo) {
        if (e.type != 1) continue;
        if (RoleInfo* role = PlayerManager::characterInfo) role->Armor = e.value;
        PostUi(kUpdateRoleValue);
        return;
    }
}

// Shows words for hits on the main player alone; records with another target are passed over, even
// when the main player dealt them.
void DamageProcess::ShowPassiveDamageWords(const DelayDamageInfo& info) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__ShowPassiveDamageWords_DelayDamageInfo_Void__Delegate", this, &info);
    // Words only: nothing changes the HP here.
    const RoleInfo* role = PlayerManager::characterInfo;
    if (ShowDamageWords && role && info.TargetFighterID == role->fighterId) ShowDamageWords(info);
}

// Turns one buff tick into a temporary damage record. The two configured id lists come before the
// buff table, so a listed buff takes its code from the list and its BUFF_TYPE is not looked at.
void DamageProcess::ShowBuffDamageWords(int32_t buffid, const std::string& targetID, const std::string& fromID,
                                        int32_t value, int32_t hp, int32_t hddmg, int32_t hd) {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__ShowBuffDamageWords_Int32_String_String_Int32_Int32_Int32_Int32_Void__Delegate",
                     this, buffid, targetID, fromID, value, hp, hddmg, hd);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Ticks in which the main player is neither target nor source end here, with no HP written.
    if (!role || (targetID != role->fighterId && fromID != role->fighterId)) return;
    int32_t atkType = 0, passive = 0;
    const GameConst* gc = GameServices::GameConst;
    auto listed = [buffid](const std::vector<int32_t>& ids) {
        return std::find(ids.begin(), ids.end(), buffid) != ids.end();
    };
    if (gc && listed(gc->YinranBuffIDs())) {
        atkType = 8;
    } else if (gc && listed(gc->ShouhuBuffIDs())) {
        passive = 2;
    } else if (const auto* t = LoadConfigManager::SkillBuffContainer) {
        if (const T_base_skill_buff* row = t->dict.Get(buffid)) switch (row->BUFF_TYPE) {
                case 20: atkType = 5; break;
                case 21: atkType = 6; break;
                case 22: atkType = 7; break;
                case 51:
                case 89:
                // These types drop the tick altogether, the HP change included. The return comes
                // before the record is allocated, so nothing has to be given back.
                case 93: return;
                default: break;
            }
    }
    DelayDamageInfo* info =
        DelayDamageInfo::Allocate(0, targetID, fromID, value, hp, atkType, 0, passive, hddmg, hd, {});
    // A tick with a value applies the HP and lets WhenAttChange decide about the words. With value
    // 0 the words are shown directly and hp is not written anywhere.
    if (value != 0) WhenAttChange(*info);
    else if (ShowDamageWords) ShowDamageWords(*info);
    DelayDamageInfo::Release(info);
}

// Ends the queue without waiting for due times: hit moves are still applied so that the fighters
// reach their positions, while waiting damage is dropped without changing HP or showing words.
void DamageProcess::ClearAllDelayAction() {
    CORV_HOTFIX_HOOK(void, "__DamageProcess__ClearAllDelayAction_Void__Delegate", this);
    std::vector<DelayActPerformInfo*> acts;
    // Swapped out first, so that an act queued by a hit move lands in the fresh list instead of
    // disturbing this loop; it then stays queued after the clearing.
    acts.swap(DelayActList);
    for (DelayActPerformInfo* act : acts) {
        if (!act) continue;
        if (act->hitMove) {
            // Differs from Update, where a hit move whose time has run out is dropped unapplied.
            WhenHitMoveackAct(act->fighterid, *act->hitMove);
        }
        DropAct(act);
    }
    // Taken out first: an action may queue another one.
    std::vector<std::function<void()>> pending;
    pending.swap(delayActions_);
    for (auto& a : pending)
        if (a) a();
}

namespace {
// Only the scripts bring a fighter's queued hit moves forward; they reach the world's damage
// processing through the static-call door of a type of its name (no object of it is made).
class DamageProcessDoor : public engine::Object {};
// The id comes by value, so it stays intact while the matching records are released. Without a
// world the call is logged and does nothing.
void ScriptTriggerDelayHitMoveAct(std::string srcid) {
    if (DamageProcess* d = WorldServices::DamageProcess.get()) d->TriggerDelayHitMoveAct(srcid);
    else engine::LogWarning("DamageProcess.TriggerDelayHitMoveAct: no world damage processing");
}
}  // namespace

// The type is registered as DamageProcess rather than under its C++ name; scripts find the call by
// these two strings, so renaming either one breaks them.
CORV_TYPE_NAMED(DamageProcessDoor, engine::Object, "DamageProcess",
                engine::StaticMethod("TriggerDelayHitMoveAct", &ScriptTriggerDelayHitMoveAct));
