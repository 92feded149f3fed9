#pragma once
// A monster's condition AI: its (condition, action) table from the scene monster's
// configuration, the check run when an event reaches the monster, and the pooled event data.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "hotfix/Hook.h"
#include "world/ai/MonsterAIManager.h"
#include "world/entity/controller/Components.h"

struct EmptyMonsterAIConditionParam : MonsterAIConditionParam {
    static EmptyMonsterAIConditionParam* Allocate();
    static void Release(EmptyMonsterAIConditionParam* p);
};

struct HpMonsterAIConditionParam : MonsterAIConditionParam {
    int32_t PreHpValue = 0, NewHpValue = 0, MaxHpValue = 0;
    static HpMonsterAIConditionParam* Allocate(int32_t prehp, int32_t newhp, int32_t maxhp);
    static void Release(HpMonsterAIConditionParam* p);
};

struct MonsterAIKillInfoParam : MonsterAIConditionParam {
    std::string MonsterFighterID;
    int32_t Type = -1, Param = -1;
    static MonsterAIKillInfoParam* Allocate(const std::string& fightertID, int32_t type, int32_t param);
    static void Release(MonsterAIKillInfoParam* p);
};

struct MonsterReleaseSkillInfoParam : MonsterAIConditionParam {
    int32_t SkillID = 0;
    static MonsterReleaseSkillInfoParam* Allocate(int32_t skid);
    static void Release(MonsterReleaseSkillInfoParam* p);
};

class MonsterAI : public ComponentBase {
public:
    MonsterAI(BaseController* bc, const std::string& allaiinfo);
    void Clear() override;
    bool HasAI() const {
        CORV_HOTFIX_HOOK(bool, "__MonsterAI__HasAI_Boolean__Delegate", this);
        return hasAI;
    }
    void InitAIParams(const std::string& text);
    void CheckMonsterAICondition(const MonsterAIConditionParam* param, eMonsterAICheckParamType paramType);
    static bool isSpeak(eMonsterAICheckParamType paramType, int32_t guid);
    // The head display's speech bubble over a speaking monster (set at start-up); unset, the
    // words go to the log only.
    static inline std::function<void(BaseController& monster, const std::string& words)> HeadSpeak;
    static void CheckRemove(eMonsterAICheckParamType paramType);

    // The monster's table, in configuration order of first appearance (condition -> action).
    std::map<int32_t, int32_t> MonsterAIDict;
    std::vector<int32_t> order_;
    bool hasAI = false;
    int32_t MonsterKillPlayerNum = 0;
    float NextRandomSuccessTime = 0;
};

// The monster side of the events: the controller's entry points.
namespace MonsterAIEvents {
// Runs the monster's check when it has a table.
void TriggerCheck(BaseController& monster, const MonsterAIConditionParam* param, eMonsterAICheckParamType type);
// The monster's own TriggerCheckMonsterAICondition and UpdateMonsterKillPlayerNum, which every
// trigger below goes through (the monster class sits above this layer; its home sets them).
inline std::function<void(BaseController&, const MonsterAIConditionParam*, eMonsterAICheckParamType)> MonsterTrigger;
inline std::function<void(BaseController&, int32_t)> MonsterKillNum;
// Sets the count of players the monster has killed.
void SetKillPlayerNum(BaseController& monster, int32_t num);
void OnHpChanged(BaseController& monster, int32_t prehp, int32_t newhp, int32_t maxhp);
// The server's kill report: type 0 counts kills, 1 names the killed player's career.
void OnKillReport(BaseController& monster, int32_t type, int32_t param);
void OnDeath(BaseController& monster);
void OnReleaseSkill(BaseController& monster, int32_t skillId);
// The once-a-second timer: the random check when its time has come.
void OnAITimer(BaseController& monster);
}  // namespace MonsterAIEvents

// Fills a manager's registries with the seven checkers and the speaking action.
void RegisterMonsterAI(MonsterAIManager& mgr);
