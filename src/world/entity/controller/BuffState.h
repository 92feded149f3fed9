#pragma once
// What the world-object base reads of an object's buffs. The buff part of the combat subsystem
// keeps these flags current; until it exists they stay clear.
#include <set>

#include "world/entity/controller/Components.h"

class BuffMgr : public ComponentBase {
public:
    using ComponentBase::ComponentBase;
    bool SkillForbid = false, PlotForbid = false, MoveForbid = false, RotateForbid = false, EmbraceForbid = false,
         FeedForbid = false, HasFrozenMakeBuff = false, IsCloaking = false;
    int MakeUpBuffCount = 0;
    std::set<int> buffs;
    bool HasBuff(int id) const { return buffs.count(id) > 0; }
};
