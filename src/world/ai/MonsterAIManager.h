#pragma once
// Monster AI of the map: the condition checkers and action handlers every monster's condition
// AI shares, and the cool-downs of the actions per event kind. One manager, made and started
// with the fighter registry (AIServices::MonsterAIMgr); the checkers themselves come from
// the auto-play layer through Registrar, set at start-up.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include "hotfix/Hook.h"

class BaseController;
struct T_base_mosterAICondition;
struct T_base_mosterAIAction;

enum class eMonsterAIConditionType : int32_t {
    None = 0, Random = 1, AttackedWhenFullBlood = 2, BloodPercent = 3, KillCarrPlayer = 4, KillPlayerNum = 5,
    Death = 6, ReleaseSkill = 7,
};
enum class eMonsterAIActionType : int32_t { None = 0, SpeakWords = 1 };
enum class eMonsterAICheckParamType : int32_t { None = 0, Hp = 1, KillNum = 2, KillCarr = 3, Death = 4, RandomTime = 5, ReleaseSkill = 6 };

// The data of the event that triggers a check.
struct MonsterAIConditionParam {
    virtual ~MonsterAIConditionParam() = default;
};

class IMonsterAICondition {
public:
    virtual ~IMonsterAICondition() = default;
    virtual bool CheckCondition(const T_base_mosterAICondition& row, BaseController& monster,
                                const MonsterAIConditionParam* param) = 0;
};

class IMonsterAIAction {
public:
    virtual ~IMonsterAIAction() = default;
    virtual bool ProcessAI(const T_base_mosterAIAction& row, BaseController& monster) = 0;
};

class MonsterAIManager {
public:
    // Fills the two registries (the seven checkers and the speaking action).
    static inline std::function<void(MonsterAIManager&)> Registrar;

    void Init() {
        CORV_HOTFIX_HOOK(void, "__MonsterAIManager__Init_Void__Delegate", this);
        AllMonsterAIConditions.clear();
        AllMonsterAIActions.clear();
        if (Registrar) Registrar(*this);
        running = true;
    }
    // The registries go; the cool-downs stay while the manager lives.
    void Clear() {
        CORV_HOTFIX_HOOK(void, "__MonsterAIManager__Clear_Void__Delegate", this);
        AllMonsterAIConditions.clear();
        AllMonsterAIActions.clear();
        running = false;
    }

    static const T_base_mosterAICondition* GetConditionCfg(int32_t id);
    static const T_base_mosterAIAction* GetActionCfg(int32_t id);
    static bool CheckNeedCheckAICondition(eMonsterAICheckParamType paramType, const T_base_mosterAICondition* row);
    bool CheckCondition(int32_t conditionID, BaseController& monster, const MonsterAIConditionParam* param,
                        eMonsterAICheckParamType paramType, int32_t& priority);
    bool ProcessAction(int32_t actionID, BaseController& monster);

    bool running = false;
    std::map<eMonsterAIConditionType, std::unique_ptr<IMonsterAICondition>> AllMonsterAIConditions;
    std::map<eMonsterAIActionType, std::unique_ptr<IMonsterAIAction>> AllMonsterAIActions;
    std::map<int32_t, BaseController*> speakMonster;
    std::map<eMonsterAICheckParamType, std::map<int32_t, float>> monsteSpeakTime;
};

// The map's one manager, made and dropped with the fighter registry.
struct AIServices {
    static inline std::unique_ptr<MonsterAIManager> MonsterAIMgr;
};
