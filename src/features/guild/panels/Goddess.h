#pragma once
// The goddess's combat settings as the instance sends them. A plain record: nothing here makes
// one; the instance code that does reads its AI ids through GetAiList.
#include <cstdint>
#include <string>
#include <vector>
#include "hotfix/Hook.h"

class Goddess {
public:
    std::string name;
    int32_t id = 0, modelId = 0, fightLevel = 0;
    int32_t AIId1 = 0, AIId2 = 0, AIId3 = 0, AIId4 = 0, AIId5 = 0, AIId6 = 0, AIId7 = 0, AIId8 = 0, AIId9 = 0;
    std::vector<int32_t> ailist;
    int32_t normalMoveSpeed = 0, rageMoveSpeed = 0, originAttackSpeed = 0, manorRadius = 0, sightRadius = 0,
            goddessAttackMode = 0, hpRecover = 0, MaxHp = 0, _goddessRadius = 0, MinAttack = 0, MaxAttack = 0,
            AttackSuccProb = 0, Defence = 0, DefenceSuccProb = 0, defaultAttackSkillId = 0, beHitSkillCallId = 0,
            DieSkillId = 0, BornSkillId = 0, deadSkillId = 0, staySecond = 0, gainExp = 0, PreRageTime = 0,
            DefendFire = 0, DefendWind = 0, DefendIce = 0, DefendLightning = 0;

    // The nine AI ids in order, zeros kept; built on the first call and kept in ailist, which later calls return.
    std::vector<int32_t> GetAiList();
    // The radius is kept in hundredths.
    float goddessRadius() const {
        CORV_HOTFIX_HOOK(float, "__Goddess__goddessRadius_Single__Delegate", this);
        return float(_goddessRadius) * 0.01f;
    }

private:
    bool aiBuilt_ = false;
};
