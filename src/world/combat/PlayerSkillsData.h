#pragma once
// The player's skill data. Partial: the combat and skill features complete it.
#include <cstdint>

#include "common/OrderedMap.h"
#include "core/data/GameDataBase.h"
#include "hotfix/Hook.h"

struct T_base_skill_release;

class PlayerSkillsData : public GameDataBase {
public:
    // Release rows by skill id.
    common::OrderedMap<int32_t, const T_base_skill_release*> SkillReleases;

    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__PlayerSkillsData__Dispose_Void__Delegate", this);
        SkillReleases.Clear();
    }
};
