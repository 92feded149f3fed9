#pragma once
// The buffs a fighter carries: one record per buff id in slot order, stack counts, the effect
// and skill-buff types present, the look overrides buffs put on the model, and the forbid
// flags the rest of the client asks before skills, moves, turns, rides and plot actions.
// Main thread only.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "hotfix/Hook.h"
#include "world/entity/controller/Components.h"

class BuffBase;
namespace Com::Message {
class SkillBuffMsg;
class ItemBuffMsg;
}  // namespace Com::Message

enum class eBuffEffectType : int { none = 0, effect = 1, addavatar = 2, makeup = 3 };
using eSkillBuffType = int;  // named after its numbers: 1 is SKILL_BUFF_TYPE_JINGU, 0 none

// The manager's sets compare and hash the enumerations by their numbers.
struct eBuffEffectTypeComparer {
    bool operator()(eBuffEffectType a, eBuffEffectType b) const { return int(a) == int(b); }
    size_t operator()(eBuffEffectType a) const { return size_t(int(a)); }
};
struct eSkillBuffTypeComparer {
    bool operator()(eSkillBuffType a, eSkillBuffType b) const { return a == b; }
    size_t operator()(eSkillBuffType a) const { return size_t(a); }
};

class BuffMgr : public ComponentBase {
public:
    explicit BuffMgr(BaseController* owner = nullptr);
    ~BuffMgr() override;

    // Forbid flags and the make-up counters the world-object base reads.
    bool SkillForbid = false, PlotForbid = false, MoveForbid = false, RotateForbid = false, EmbraceForbid = false,
         FeedForbid = false, HasFrozenMakeBuff = false, IsCloaking = false, VehicleForbid = false;
    int MakeUpBuffCount = 0;  // make-up buffs recorded (makeupBuffs' size)

    // Look overrides (0: none).
    int buffRightWeapon = 0, buffLeftWeapon = 0, buffHair = 0, buffCloth = 0, buffWing = 0, buffRide = 0,
        buffMakeUp = 0;
    bool transformBuff = false;

    void AddBuff(const Com::Message::SkillBuffMsg& msg);
    void AddBuff(const Com::Message::ItemBuffMsg& msg);
    void AddSkillBuff(int buffID, const std::string& targetID);
    void AddSkillBuff(int buffID, const std::string& targetID, int duration);
    void AddItemBuff(int buffID, const std::string& targetID);
    void RemoveBuff(int bufid);
    void RemoveAllBuff();
    void RemoveAllMakeUpBuff();
    void Clear() override;
    void Update() override;
    void UpdateOwnedBuffs();
    void EnterAlBuff();
    void UpdateForbidFlags();
    void RefreshBuffEquip();
    void AddMakeUpBuff(int buffid);
    void RemoveAllBuffEffect();
    void RecreateAllBuffEffect();
    void SetAllBuffParticleShow(bool isShow);

    bool ContainsBuff(int id) const {
        CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsBuff_Int32_Boolean__Delegate", this, id);
        return index_.count(id) > 0;
    }
    bool HasBuff(int id) const {
        CORV_HOTFIX_HOOK(bool, "__BuffMgr__HasBuff_Int32_Boolean__Delegate", this, id);
        return ContainsBuff(id);
    }
    bool ContainsBuffEffType(eBuffEffectType t) const {
        CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsBuffEffType_Object_Boolean__Delegate", this, t);
        return buffTEffypes.count(t) > 0;
    }
    bool ContainsSkillBuffType(eSkillBuffType t) const {
        CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsSkillBuffType_Int32_Boolean__Delegate", this, t);
        return skillbuffffypes.count(t) > 0;
    }
    bool ContainsSwimBuff() const;
    BuffBase* GetMakeUpBuff() const;
    int GetSkillBuffId(eSkillBuffType type) const;
    float GetBuffDuration(int buffid) const;
    bool HasMakeUp() const {
        CORV_HOTFIX_HOOK(bool, "__BuffMgr__HasMakeUp_Boolean__Delegate", this);
        return !makeupBuffs.empty();
    }
    bool HasClientMakeUp() const {
        CORV_HOTFIX_HOOK(bool, "__BuffMgr__HasClientMakeUp_Boolean__Delegate", this);
        return hasClientMakeUp;
    }
    // The stack count of a stacking buff, 0 for others.
    int StackCount(int id) const;
    BuffBase* Find(int id) const;
    // The held ids in slot order.
    std::vector<int> BuffIds() const;

    bool ContainsForbidSkillBuff() const;
    bool ContainsForbidMoveBuff() const;
    bool ContainsForbidRotateBuff() const;
    bool ContainsFrozenTypeBuff() const;
    bool ContainsCloakingSkillBuff() const;
    bool ContainsVehicleBuff() const;
    bool ContainsPlotBuff() const;
    bool CheckFeedBuff() const;
    bool ContainsEmbraceBuff() const;

    std::map<int, int> buffSuperposed;
    std::unordered_set<eBuffEffectType, eBuffEffectTypeComparer, eBuffEffectTypeComparer> buffTEffypes;
    std::unordered_set<eSkillBuffType, eSkillBuffTypeComparer, eSkillBuffTypeComparer> skillbuffffypes;
    std::vector<int> makeupBuffs;
    bool hasClientMakeUp = false;

private:
    // Slot order: a new buff takes the slot freed most recently, else goes last.
    struct Slot {
        int id = 0;
        BuffBase* buff = nullptr;
    };
    std::vector<Slot> slots_;
    std::vector<size_t> freeSlots_;  // most recently freed last
    std::map<int, size_t> index_;    // id -> slot
    std::vector<int> buffstodelete;
    void Store(int id, BuffBase* b);
    void Erase(int id);
    bool OwnerIsMainCharacter() const;
};
