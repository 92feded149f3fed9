#pragma once
// The small records of the skill panel: a shown skill, a combo step, and the red-dot tree.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hotfix/Hook.h"

struct skillsInfo;
class FlySkillInfo;

// A skill as a list shows it: its learned row (a copy), or the offer to learn it.
struct AllSkillInfo {
    std::shared_ptr<skillsInfo> Skinfo;
    std::shared_ptr<FlySkillInfo> FlySkInfo;
    int32_t Sotrindex = 0;
};

// One step of a combo: "key,?,skill id".
struct CombSkillInfo {
    CombSkillInfo() = default;
    explicit CombSkillInfo(std::string_view entry);
    int32_t SkId = 0;
    std::string KeyCode;
    int32_t CasterTime = 0;
};

// Talent type -> base skill ids whose next level can be taken now.
struct SkillTalentRed {
    std::map<int32_t, std::vector<int32_t>> Red;
    void AddSk(int32_t type, int32_t id);
    // Points left to put and a talent whose next level can be taken (no level gate).
    bool CanRed() const;
};

// Red dots of one skill, one group and one tab; none shows below the skill red-dot level.
struct SkillBaseRed {
    bool CanUp = false;
    bool CanFly = false;
    static bool LevelGateOpen();
    bool CanRed() const {
        CORV_HOTFIX_HOOK(bool, "__SkillBaseRed__CanRed_Boolean__Delegate", this);
        return LevelGateOpen() && (CanUp || CanFly);
    }
};
struct SkillTogRed {
    std::vector<SkillBaseRed> BaseReds;
    bool CanRed() const;
};
struct SkillTypeTog {
    std::vector<SkillTogRed> TypeTogs;
    bool CanRed() const;
};
struct SkillRed {
    SkillTypeTog NormalTog;
    std::unique_ptr<SkillTypeTog> XinTog;  // none while xinfa skills are locked
    bool CanEqp = false;
    SkillTalentRed Talent;
    bool GetCanEqp() const {
        CORV_HOTFIX_HOOK(bool, "__SkillRed__GetCanEqp_Boolean__Delegate", this);
        return SkillBaseRed::LevelGateOpen() && CanEqp;
    }
    // The whole feature's dot: an equip slot to fill, else the skills tab's answer (the skills
    // tab is always there, so the xinfa tab and the talents are never asked).
    bool CanRed() const {
        CORV_HOTFIX_HOOK(bool, "__SkillRed__CanRed_Boolean__Delegate", this);
        return SkillBaseRed::LevelGateOpen() && (CanEqp || NormalTog.CanRed());
    }
};

// A skill book: a plain record no skill page reads or writes.
struct skillbooks {
    uint32_t bkid = 0;
    uint32_t bk_lvl = 0;
    bool islearn = false;
    uint32_t carr_lvl = 0;
    std::string mark;
    std::string Name;
    int32_t CampLv = 0;
};
