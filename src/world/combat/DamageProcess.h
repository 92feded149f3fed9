#pragma once
// Damage processing of all fights: a server skill result becomes timed damage packets by the
// delay-show table, applied on game time to the fighters (HP, shield, armour); delayed
// knock-back moves wait for their hit. One instance, made and stepped by the fighter registry.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "hotfix/Hook.h"

class BaseController;

namespace Com::Message {
class SkillResultMsg;
}

struct DamageExtendInfo {
    int32_t type = 0, dmg = 0, value = 0, effect1 = 0, effect2 = 0;
};

// The same five values as a pooled record, for callers outside the client (downloaded
// scripts); the client itself makes plain DamageExtendInfo values.
struct DamageInfoExtend {
    int32_t type = 0, dmg = 0, value = 0, effect1 = 0, effect2 = 0;

    static DamageInfoExtend* Allocate(int32_t type, int32_t dmg, int32_t value, int32_t effect1, int32_t effect2);
    static void Release(DamageInfoExtend* info);
};

// One damage word for one target.
struct DelayDamageInfo {
    int32_t baseskillid = 0;
    std::string TargetFighterID;
    std::string FromFighterID;
    int32_t Dmg = 0, Hp = 0, AtkType = 0, Skillid = 0, PassiveSkillType = 0, HdDmg = 0, Hd = 0;
    std::vector<DamageExtendInfo> extendInfo;

    static DelayDamageInfo* Allocate(int32_t bsid, const std::string& targetid, const std::string& fromid, int32_t dmg,
                                     int32_t hp, int32_t attype, int32_t skillid, int32_t passiveType, int32_t hddmg,
                                     int32_t hd, std::vector<DamageExtendInfo> dmgExtend);
    static void Release(DelayDamageInfo* info);
};

// One packet: the words of one cast shown together.
struct DelayDamageInfos {
    int32_t baseskillid = 0;
    std::string fromID;
    std::vector<DelayDamageInfo*> delayDamageInfos;

    // The packet's extras are not kept.
    static DelayDamageInfos* Allocate(int32_t bsid, const std::string& fromId, std::vector<DelayDamageInfo*> infos,
                                      const std::vector<DamageInfoExtend*>& extend);
    // Clears the packet; the listed words are not released here.
    static void Release(DelayDamageInfos* infos);
};

struct DelayHitMoveActionInfo {
    std::string SrcFighterID;
    int32_t MoveType = 0;
    engine::Vector2 targetPos{};

    static DelayHitMoveActionInfo* Allocate(const std::string& srcid, int32_t movetype, engine::Vector2 targetp);
    static void Release(DelayHitMoveActionInfo* info);
};

enum class eDelayActionType : int32_t { None = 0, SkillDamageActionInfo = 1, UnderAttackAction = 2 };
enum class eDelayActTriggerType : int32_t {
    None = 0, Time = 1, ActiveTriggerThenTimeTrigger = 2, ActieTriggerThenTimeAbandon = 3
};

struct DelayActPerformInfo {
    std::string fighterid;
    bool IsSent = true;
    float ActTime = 0;
    eDelayActionType type = eDelayActionType::None;
    DelayDamageInfos* damage = nullptr;       // type 1
    DelayHitMoveActionInfo* hitMove = nullptr;  // type 2
    eDelayActTriggerType TriggerType = eDelayActTriggerType::None;
    int32_t skillIID = 0;

    // data: the DelayDamageInfos* of a damage act, the DelayHitMoveActionInfo* of a hit move.
    static DelayActPerformInfo* Allocate(const std::string& fgid, float time, eDelayActionType type,
                                         eDelayActTriggerType triggertp, const std::any& data, int32_t skillID);
    static void Release(DelayActPerformInfo* act);
};

class DamageProcess {
public:
    DamageProcess();
    ~DamageProcess();

    // Queues the delayed packets of a result; false when it is not delayed (shown at once).
    bool InitialSkillDelayDamages(const std::string& fromid, int32_t baseskid, const Com::Message::SkillResultMsg& result);
    // A hit move of targetId caused by srcId, dropped unless triggered within 2 s.
    void InitialHitMoveDelayAct(const std::string& srcId, const std::string& targetId, int32_t movetype,
                                engine::Vector2 targetP);
    // Each frame: the acts whose game time has come run (or are dropped).
    void Update();
    void TriggerDelayAct(DelayActPerformInfo* act);
    // Applies every word of the packet and gives the words back.
    void TriggerDelayDmgInfos(DelayDamageInfos* infos);
    void WhenHitMoveackAct(const std::string& fgid, const DelayHitMoveActionInfo& info);
    // One damage word on its target.
    void WhenAttChange(const DelayDamageInfo& info);
    void TriggerBulletDelayDamage(const std::string& srcid, int32_t skillID);
    void TriggerDelayHitMoveAct(const std::string& srcid);
    static void UpdateSelfArmor(const DelayDamageInfo& info);
    // A cloaked remote player hit by the player's side asks the server to drop its cloak.
    void ClockAct(const std::string& id);
    void ShowPassiveDamageWords(const DelayDamageInfo& info);
    // A buff's damage or heal tick on or by the main player: its words, and the HP change when
    // the tick has a value.
    void ShowBuffDamageWords(int32_t buffid, const std::string& targetID, const std::string& fromID, int32_t value,
                             int32_t hp, int32_t hddmg, int32_t hd);
    // Damage packets are dropped unseen, hit moves happen now; the queue empties.
    void ClearAllDelayAction();

    // A plain delayed action (run at the latest when the queue is cleared).
    void AddDelayAction(std::function<void()> action) {
        CORV_HOTFIX_HOOK(void, "__DamageProcess__AddDelayAction_Action_Void__Delegate", this, action);
        delayActions_.push_back(std::move(action));
    }
    size_t PendingCount() const {
        CORV_HOTFIX_HOOK(size_t, "__DamageProcess__PendingCount_Int32__Delegate", this);
        return delayActions_.size() + DelayActList.size();
    }

    // The floating words of one applied damage word (the head text panel, set at start-up).
    static inline std::function<void(const DelayDamageInfo&)> ShowDamageWords;
    // Shows a fighter's head HP bar (the head text panel, set at start-up).
    static inline std::function<void(const std::string& fighterId)> ShowHpBar;
    // A monster's hit points changed through damage (its condition AI reacts; set at start-up).
    static inline std::function<void(BaseController& monster, int32_t prehp, int32_t newhp, int32_t maxhp)>
        MonsterHpChanged;

    std::vector<DelayActPerformInfo*> DelayActList;

private:
    void Queue(DelayDamageInfos* packet, float due, const std::string& fighter, int32_t skillId);
    std::vector<std::function<void()>> delayActions_;
};
