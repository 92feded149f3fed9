#pragma once
// What the world-object base reads of an object's buffs (the buff manager), and the buff
// records the main screen lists.
#include <cstdint>
#include <string>

#include "hotfix/Hook.h"
#include "world/entity/controller/BuffMgr.h"

namespace Com::Message {
class SkillBuffMsg;
class ItemBuffMsg;
}  // namespace Com::Message
struct skillsInfo;

// One buff of a fighter as the buff rows show it. EndTime: milliseconds since 1970 on the
// server clock; 0 or less means no end. A plain record is the row's VIP icon: it ends with
// the player's VIP time.
class BuffState {
public:
    BuffState();
    virtual ~BuffState() = default;
    int BuffType = 0;
    int BuffId = 0;
    int64_t EndTime = 0;
    std::string BuffIcon;
    std::string Desc;
    std::string FighterId;
    int Superposite = 0;
    virtual void GetIconAndDesc() { CORV_HOTFIX_HOOK(void, "__BuffState__GetIconAndDesc_Void__Delegate", this); }

protected:
    struct NoEnd {};
    explicit BuffState(NoEnd) {}
};

// An item buff: the item's name and what it restores, with the stored value.
class BuffItem : public BuffState {
public:
    BuffItem() : BuffState(NoEnd{}) {}
    explicit BuffItem(const Com::Message::ItemBuffMsg& msg);
    int ItemId = 0;
    int RemainEffectValue = 0;
    void GetIconAndDesc() override;
    // The restored kind of an item buff type: 1 life, 2 inner force, 3 experience, else "".
    static std::string RestoreKind(int buffType);
};

// A skill buff on the main player.
class BuffSkill : public BuffState {
public:
    BuffSkill() : BuffState(NoEnd{}) {}
    explicit BuffSkill(const Com::Message::SkillBuffMsg& msg);
    std::string TargetId;
    int Value = 0, Times = 0, Hp = 0, HpFlag = 0, DuraTion = 0;
    void RefreshBuff(const Com::Message::SkillBuffMsg& msg);
    // One stack more (true) or less (false); never below one.
    void RefreshSuperposite(bool add) {
        CORV_HOTFIX_HOOK(void, "__BuffSkill__RefreshSuperposite_Boolean_Void__Delegate", this, add);
        if (add)
            ++Superposite;
        else if (Superposite > 1)
            --Superposite;
    }
    void GetIconAndDesc() override;

private:
    void CopyFields(const Com::Message::SkillBuffMsg& msg);
};

// The passive-skill buff the main screen keeps.
class BuffBeiDongSkill : public BuffState {
public:
    BuffBeiDongSkill() : BuffState(NoEnd{}) {}
    void InitInfo(const skillsInfo* info);
};
