#pragma once
// The fly (ambit) level of one skill: level and experience the server reported, with the
// current and next ambit rows found on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "world/skills/SkillCostItems.h"

namespace Com::Message {
class PlayerSkillAmbitMsg;
}
struct T_base_skill_ambit;

class FlySkillInfo {
public:
    FlySkillInfo() = default;
    explicit FlySkillInfo(const Com::Message::PlayerSkillAmbitMsg* msg);

    int32_t AmbitId = 0;
    int32_t BaseSkillId = 0;
    int32_t Level = 0;  // 0: not learned
    int32_t Exp = 0;

    bool IsLearn() const {
        CORV_HOTFIX_HOOK(bool, "__FlySkillInfo__IsLearn_Boolean__Delegate", this);
        return Level > 0;
    }
    static const T_base_skill_ambit* GetData(int32_t baseId, int32_t level);
    const T_base_skill_ambit* Cur();
    const T_base_skill_ambit* Next();
    bool IsMax() {
        CORV_HOTFIX_HOOK(bool, "__FlySkillInfo__IsMax_Boolean__Delegate", this);
        return Next() == nullptr;
    }
    SkillCostItems GetCostItems();
    // The next level's costs as the shared temporary list of pooled records (valid until the
    // next fill of that list, which gives them back); none at the top.
    const std::vector<class BaseItemInfo*>* GetTmpCostItems();
    int32_t GetAddAttType();
    int32_t GetAddAttValue();
    int32_t GetNextAddValue();
    std::string GetAttStr();
    std::string GetNextAttStr();
    bool CanUpSkill();

private:
    const T_base_skill_ambit* cur_ = nullptr;
    const T_base_skill_ambit* next_ = nullptr;
};
