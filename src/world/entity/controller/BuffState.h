#pragma once
// What the world-object base reads of an object's buffs, and the buff records the main
// screen lists. The buff part of the combat subsystem keeps these flags current; until it
// exists they stay clear.
#include <cstdint>
#include <set>
#include <string>

#include "world/entity/controller/Components.h"

class BuffMgr : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    bool SkillForbid = false, PlotForbid = false, MoveForbid = false, RotateForbid = false, EmbraceForbid = false,
         FeedForbid = false, HasFrozenMakeBuff = false, IsCloaking = false;
    int MakeUpBuffCount = 0;
    std::set<int> buffs;
    bool HasBuff(int id) const { return buffs.count(id) > 0; }
    void RemoveBuff(int id) { buffs.erase(id); }
};

// One buff of a fighter as the buff rows show it. EndTime: milliseconds since 1970 on the
// server clock; 0 or less means no end.
class BuffState {
public:
    virtual ~BuffState() = default;
    int BuffType = 0;
    int BuffId = 0;
    int64_t EndTime = 0;
    std::string BuffIcon;
    std::string Desc;
    std::string FighterId;
    int Superposite = 0;
};

class BuffItem : public BuffState {
public:
    int ItemId = 0;
    int RemainEffectValue = 0;
};

class BuffSkill : public BuffState {
public:
    std::string TargetId;
    int Value = 0, Times = 0, Hp = 0, HpFlag = 0, DuraTion = 0;
    // One stack more (true) or less (false); never below one.
    void RefreshSuperposite(bool add) {
        if (add)
            ++Superposite;
        else if (Superposite > 1)
            --Superposite;
    }
};

// The passive-skill buff the main screen keeps.
class BuffBeiDongSkill : public BuffState {};
