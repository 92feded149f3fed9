/*
 * Turns events in a monster's life (health change, kill, death, skill release, timer) into at most
 * one configured reaction per event. An event function fills a pooled parameter and sends it to
 * the monster's MonsterAI, which asks the MonsterAIManager about its conditions in table order and
 * keeps the passing one with the highest priority. The action paired with it then runs, unless the
 * same action is still cooling down for that kind of event. The cooldown table lives in the
 * manager and is shared between monsters. RegisterMonsterAI has to fill the manager first, since a
 * type without a handler never passes.
 */
#include "world/ai/monster/MonsterAI.h"

#include <charconv>
#include <optional>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_mosterAIAction.h"
#include "config/tables/T_base_mosterAICondition.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "hotfix/Hook.h"
#include "world/ai/MonsterAIManager.h"
#include "world/entity/controller/BaseController.h"

namespace {

// Cooldowns and random intervals are both measured on this clock, so their stored times can be
// compared with it directly.
float Now() { return engine::Time().time(); }

// Strict whole-number parsing; a text that is not one is refused (logged by the callers).
std::optional<int32_t> Parse(const std::string& s) {
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars skips no blanks and reports overflow through ec, while the end check catches
    // trailing text. So "-5" is accepted, but "12 ", "1.5" and "99999999999" are refused.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Keeps empty parts, so n separators give n + 1 parts: "3,10;" split at ';' gives "3,10" and "",
// and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// A small free list per parameter kind: taken, filled, given back right after one check.
template <class T>
struct Pool {
    std::vector<T*> free;
    explicit Pool(size_t initial) {
        for (size_t i = 0; i < initial; ++i) free.push_back(new T());
    }
    // Hands out the most recently returned object with its old contents, so the caller must set
    // the fields. The list has no lock, so the Take and Give calls for one type belong on one
    // thread. The grow value must be at least 1, or back() would read an empty vector.
    T* Take(size_t grow) {
        if (free.empty())
            for (size_t i = 0; i < grow; ++i) free.push_back(new T());
        T* p = free.back();
        free.pop_back();
        return p;
    }
    // Ownership returns to the pool here. Giving the same object twice would let two later takers
    // share it, so each Take is paired with exactly one Give.
    void Give(T* p) {
        if (p) free.push_back(p);
    }
};
template <class T>
Pool<T>& PoolOf(size_t initial) {
    // Built on the first call for each T, which means that later values of initial are ignored.
    // Allocate and Release pass the same number, so it does not matter which runs first.
    static Pool<T>* pool = new Pool<T>(initial);  // kept for the whole process
    return *pool;
}

// Null when the monster has no components or its MonsterAI slot holds nothing of this type;
// callers treat that as a monster without reactions. The pointer is borrowed from the component.
MonsterAI* AIOf(BaseController& bc) {
    return bc.components ? dynamic_cast<MonsterAI*>(bc.components->MonsterAI.get()) : nullptr;
}

// ---------------------------------------------------------------- checkers

struct RandomCondition : IMonsterAICondition {
    bool CheckCondition(const T_base_mosterAICondition& row, BaseController& monster,
                        const MonsterAIConditionParam* arg2) override {
        CORV_HOTFIX_HOOK(
            bool, "__RandomCondition__CheckCondition_Object_BaseController_MonsterAIConditionParam_Boolean__Delegate",
            this, &row, &monster, arg2);
        const int32_t seconds = ExtensionMethods::ToInt(row.PARAM1);
        // Both bounds of the draw are PARAM1: the interval is exactly that many seconds.
        if (MonsterAI* ai = AIOf(monster)) ai->NextRandomSuccessTime = Now() + float(seconds);
        return true;
    }
};

struct WhenFullHpCondition : IMonsterAICondition {
    bool CheckCondition(const T_base_mosterAICondition& arg0, BaseController& arg1,
                        const MonsterAIConditionParam* param) override {
        CORV_HOTFIX_HOOK(
            bool,
            "__WhenFullHpCondition__CheckCondition_Object_BaseController_MonsterAIConditionParam_Boolean__Delegate",
            this, &arg0, &arg1, param);
        const auto* p = dynamic_cast<const HpMonsterAIConditionParam*>(param);
        // Passes on the first loss from full health: 500 of 500 falling to 480 passes, 480 falling
        // to 450 does not. A parameter of another kind, or null, makes the cast null and the check
        // fail.
        return p && p->PreHpValue == p->MaxHpValue && p->NewHpValue < p->PreHpValue;
    }
};

struct BloodPercentCondition : IMonsterAICondition {
    bool CheckCondition(const T_base_mosterAICondition& row, BaseController& arg1,
                        const MonsterAIConditionParam* param) override {
        CORV_HOTFIX_HOOK(
            bool,
            "__BloodPercentCondition__CheckCondition_Object_BaseController_MonsterAIConditionParam_Boolean__Delegate",
            this, &row, &arg1, param);
        const auto* p = dynamic_cast<const HpMonsterAIConditionParam*>(param);
        if (!p) return false;
        char* end = nullptr;
        const float percent = std::strtof(row.PARAM1.c_str(), &end);
        // For an empty text strtof leaves end at the terminating zero, just as after a complete
        // number, so emptiness needs its own test.
        if (row.PARAM1.empty() || *end != '\0') {
            engine::LogWarningF("monster AI condition {}: percentage \"{}\" is not a number, skipped", row.ID, row.PARAM1);
            return false;
        }
        // Fires on the hit that crosses the threshold, not on later ones below it. With 30 percent
        // of 2000, t is 600: a drop from 650 to 600 passes, and the next one from 600 to 550 fails
        // because the old value is no longer above 600. Healing above 600 arms it again.
        const float t = percent * float(p->MaxHpValue) * 0.01f;
        return float(p->PreHpValue) > t && float(p->NewHpValue) <= t;
    }
};

struct KillCarrPlayerCondition : IMonsterAICondition {
    bool CheckCondition(const T_base_mosterAICondition& row, BaseController& arg1,
                        const MonsterAIConditionParam* param) override {
        CORV_HOTFIX_HOOK(
            bool,
            "__KillCarrPlayerCondition__CheckCondition_Object_BaseController_MonsterAIConditionParam_Boolean__Delegate",
            this, &row, &arg1, param);
        const auto* p = dynamic_cast<const MonsterAIKillInfoParam*>(param);
        // Parsed before p is looked at, so a bad row is logged whether or not the parameter fits.
        const std::optional<int32_t> career = Parse(row.PARAM1);
        if (!career) engine::LogWarningF("monster AI condition {}: career \"{}\" is not a whole number, skipped", row.ID, row.PARAM1);
        // Type 1 marks a report whose Param is a career; OnKillReport sends that type as KillCarr.
        return p && career && p->Type == 1 && p->Param == *career;
    }
};

struct KillPlayerNumCondition : IMonsterAICondition {
    bool CheckCondition(const T_base_mosterAICondition& row, BaseController& monster, const MonsterAIConditionParam* param) override {
        CORV_HOTFIX_HOOK(
            bool,
            "__KillPlayerNumCondition__CheckCondition_Object_BaseController_MonsterAIConditionParam_Boolean__Delegate",
            this, &row, &monster, param);
        const auto* p = dynamic_cast<const MonsterAIKillInfoParam*>(param);
        const std::optional<int32_t> n = Parse(row.PARAM1);
        if (!n) engine::LogWarningF("monster AI condition {}: count \"{}\" is not a whole number, skipped", row.ID, row.PARAM1);
        const MonsterAI* ai = AIOf(monster);
        // Passes when the count reaches or jumps over the wanted number. With 2 stored and 5
        // reported, wanted values 3, 4 and 5 pass, while 2 and 6 do not. MonsterKillPlayerNum must
        // still hold the old count here, which is why OnKillReport stores the new one after the
        // check.
        return p && n && ai && p->Type == 0 && *n > ai->MonsterKillPlayerNum && *n <= p->Param;
    }
};

struct DeathCondition : IMonsterAICondition {
    bool CheckCondition(const T_base_mosterAICondition& arg0, BaseController& monster,
                        const MonsterAIConditionParam* arg2) override {
        CORV_HOTFIX_HOOK(
            bool, "__DeathCondition__CheckCondition_Object_BaseController_MonsterAIConditionParam_Boolean__Delegate",
            this, &arg0, &monster, arg2);
        // Reads the monster's own flag and ignores the parameter, so IsDead must already be set
        // when the death event is raised.
        return monster.IsDead;
    }
};

struct ReleaseSkillCondition : IMonsterAICondition {
    bool CheckCondition(const T_base_mosterAICondition& row, BaseController& arg1,
                        const MonsterAIConditionParam* param) override {
        CORV_HOTFIX_HOOK(
            bool,
            "__ReleaseSkillCondition__CheckCondition_Object_BaseController_MonsterAIConditionParam_Boolean__Delegate",
            this, &row, &arg1, param);
        const auto* p = dynamic_cast<const MonsterReleaseSkillInfoParam*>(param);
        // Both texts must parse: a row without a chance is logged and refused, not treated as
        // certain.
        const std::optional<int32_t> skill = Parse(row.PARAM1), chance = Parse(row.PARAM2);
        if (!skill || !chance) {
            engine::LogWarningF("monster AI condition {}: skill \"{}\" or chance \"{}\" is not a whole number, skipped",
                                row.ID, row.PARAM1, row.PARAM2);
            return false;
        }
        // The skill is compared before the draw, so releasing some other skill uses up no random
        // number.
        if (!p || p->SkillID != *skill) return false;
        return *chance >= engine::Random::Range(0, 101);
    }
};

// ---------------------------------------------------------------- action

struct SpeakAction : IMonsterAIAction {
    bool ProcessAI(const T_base_mosterAIAction& row, BaseController& monster) override {
        CORV_HOTFIX_HOOK(bool, "__SpeakAction__ProcessAI_Object_BaseController_Boolean__Delegate", this, &row,
                         &monster);
        const int r = engine::Random::Range(0, 3);
        const std::string& pick = r == 0 ? row.PARAM1 : (r == 1 ? row.PARAM2 : row.PARAM3);
        // An empty choice falls back to PARAM1. A row with just PARAM1 filled therefore says that
        // line whichever number is drawn, and one with PARAM3 missing uses PARAM1 for two of the
        // three outcomes.
        const std::string words = common::GameTexts::Language("MonsterSpeak", pick.empty() ? row.PARAM1 : pick);
        // False tells CheckMonsterAICondition that nothing was said, so no cooldown starts.
        if (words.empty()) return false;
        engine::LogDebug("monster " + monster.FighterID + " speaks: " + words);
        // HeadSpeak is optional. Without it the action still counts as done and its cooldown still
        // starts.
        if (MonsterAI::HeadSpeak) MonsterAI::HeadSpeak(monster, words);
        return true;
    }
};

}  // namespace

// ---------------------------------------------------------------- parameters

EmptyMonsterAIConditionParam* EmptyMonsterAIConditionParam::Allocate() {
    CORV_HOTFIX_HOOK(EmptyMonsterAIConditionParam*,
                     "__EmptyMonsterAIConditionParam__Allocate_EmptyMonsterAIConditionParam__Delegate", nullptr);
    // There are no fields to fill; the object exists so that events without data take the same
    // path as the others.
    return PoolOf<EmptyMonsterAIConditionParam>(20).Take(10);
}
void EmptyMonsterAIConditionParam::Release(EmptyMonsterAIConditionParam* p) {
    CORV_HOTFIX_HOOK(void, "__EmptyMonsterAIConditionParam__Release_EmptyMonsterAIConditionParam_Void__Delegate",
                     nullptr, p);
    PoolOf<EmptyMonsterAIConditionParam>(20).Give(p);
}

HpMonsterAIConditionParam* HpMonsterAIConditionParam::Allocate(int32_t prehp, int32_t newhp, int32_t maxhp) {
    CORV_HOTFIX_HOOK(HpMonsterAIConditionParam*,
                     "__HpMonsterAIConditionParam__Allocate_Int32_Int32_Int32_HpMonsterAIConditionParam__Delegate",
                     nullptr, prehp, newhp, maxhp);
    HpMonsterAIConditionParam* p = PoolOf<HpMonsterAIConditionParam>(20).Take(10);
    p->PreHpValue = prehp, p->NewHpValue = newhp, p->MaxHpValue = maxhp;
    return p;
}
void HpMonsterAIConditionParam::Release(HpMonsterAIConditionParam* p) {
    CORV_HOTFIX_HOOK(void, "__HpMonsterAIConditionParam__Release_HpMonsterAIConditionParam_Void__Delegate", nullptr, p);
    // The fields are written before Give is reached, so null has to be turned away here and not
    // left to the pool.
    if (!p) return;
    p->PreHpValue = p->NewHpValue = p->MaxHpValue = 0;
    PoolOf<HpMonsterAIConditionParam>(20).Give(p);
}

MonsterAIKillInfoParam* MonsterAIKillInfoParam::Allocate(const std::string& id, int32_t type, int32_t param) {
    CORV_HOTFIX_HOOK(MonsterAIKillInfoParam*,
                     "__MonsterAIKillInfoParam__Allocate_String_Int32_Int32_MonsterAIKillInfoParam__Delegate", nullptr,
                     id, type, param);
    MonsterAIKillInfoParam* p = PoolOf<MonsterAIKillInfoParam>(10).Take(5);
    p->MonsterFighterID = id, p->Type = type, p->Param = param;
    return p;
}
void MonsterAIKillInfoParam::Release(MonsterAIKillInfoParam* p) {
    CORV_HOTFIX_HOOK(void, "__MonsterAIKillInfoParam__Release_MonsterAIKillInfoParam_Void__Delegate", nullptr, p);
    if (!p) return;
    p->MonsterFighterID.clear();
    // -1 matches neither report type 0 nor 1, so a cleared object passes neither of the two kill
    // conditions.
    p->Type = p->Param = -1;
    PoolOf<MonsterAIKillInfoParam>(10).Give(p);
}

MonsterReleaseSkillInfoParam* MonsterReleaseSkillInfoParam::Allocate(int32_t skid) {
    CORV_HOTFIX_HOOK(MonsterReleaseSkillInfoParam*,
                     "__MonsterReleaseSkillInfoParam__Allocate_Int32_MonsterReleaseSkillInfoParam__Delegate", nullptr,
                     skid);
    MonsterReleaseSkillInfoParam* p = PoolOf<MonsterReleaseSkillInfoParam>(20).Take(5);
    p->SkillID = skid;
    return p;
}
void MonsterReleaseSkillInfoParam::Release(MonsterReleaseSkillInfoParam* p) {
    CORV_HOTFIX_HOOK(void, "__MonsterReleaseSkillInfoParam__Release_MonsterReleaseSkillInfoParam_Void__Delegate",
                     nullptr, p);
    if (!p) return;
    p->SkillID = 0;
    PoolOf<MonsterReleaseSkillInfoParam>(20).Give(p);
}

// ---------------------------------------------------------------- manager

const T_base_mosterAICondition* MonsterAIManager::GetConditionCfg(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_mosterAICondition*,
                     "__MonsterAIManager__GetConditionCfg_Int32_T_base_mosterAICondition__Delegate", nullptr, id);
    const auto* t = LoadConfigManager::MosterAIConditionContainer;
    // A table that is not loaded gives null, just as an unset container pointer does in
    // GetActionCfg, and callers then treat the condition as not met or the action as not done.
    return t ? t->dict.Get(id) : nullptr;
}

const T_base_mosterAIAction* MonsterAIManager::GetActionCfg(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_mosterAIAction*, "__MonsterAIManager__GetActionCfg_Int32_Object__Delegate", nullptr,
                     id);
    const auto* t = LoadConfigManager::MosterAIActionContainer;
    return t ? t->dict.Get(id) : nullptr;
}

// Pairs a condition type with the event that can satisfy it, so a checker is not run for unrelated
// events. Both health conditions listen to Hp. The None kind is matched by no case, and an unknown
// type in a row is refused by the default branch.
bool MonsterAIManager::CheckNeedCheckAICondition(eMonsterAICheckParamType paramType, const T_base_mosterAICondition* row) {
    CORV_HOTFIX_HOOK(bool,
                     "__MonsterAIManager__CheckNeedCheckAICondition_eMonsterAICheckParamType_T_base_mosterAICondition_"
                     "Boolean__Delegate",
                     nullptr, paramType, row);
    if (!row) return false;
    using C = eMonsterAIConditionType;
    using P = eMonsterAICheckParamType;
    switch (C(row->type)) {
        case C::Random: return paramType == P::RandomTime;
        case C::AttackedWhenFullBlood:
        case C::BloodPercent: return paramType == P::Hp;
        case C::KillCarrPlayer: return paramType == P::KillCarr;
        case C::KillPlayerNum: return paramType == P::KillNum;
        case C::Death: return paramType == P::Death;
        case C::ReleaseSkill: return paramType == P::ReleaseSkill;
        default: return false;
    }
}

bool MonsterAIManager::CheckCondition(int32_t conditionID, BaseController& monster, const MonsterAIConditionParam* param,
                                      eMonsterAICheckParamType paramType, int32_t& priority) {
    CORV_HOTFIX_HOOK(bool,
                     "__MonsterAIManager__CheckCondition_Int32_BaseController_MonsterAIConditionParam_"
                     "eMonsterAICheckParamType_Int32_Boolean__Delegate",
                     this, conditionID, monster, param, paramType, priority);
    const T_base_mosterAICondition* row = GetConditionCfg(conditionID);
    if (!row || !CheckNeedCheckAICondition(paramType, row)) return false;
    // find, unlike operator[], does not leave an empty handler behind for an unregistered type.
    auto it = AllMonsterAIConditions.find(eMonsterAIConditionType(row->type));
    if (it == AllMonsterAIConditions.end() || !it->second) return false;
    if (!it->second->CheckCondition(*row, monster, param)) return false;
    // Strictly greater wins and the caller starts at 0, so a row needs a priority of at least 1,
    // and the earlier of two equal rows stays. Priorities 2, 5, 5 in table order choose the
    // second. The output changes only on success, so a failed row leaves the best so far intact.
    if (priority >= row->PRIORITY) return false;
    priority = row->PRIORITY;
    return true;
}

// A missing row, an unregistered type and a handler that did nothing all return false, and the
// caller does not tell them apart.
bool MonsterAIManager::ProcessAction(int32_t actionID, BaseController& monster) {
    CORV_HOTFIX_HOOK(bool, "__MonsterAIManager__ProcessAction_Int32_BaseController_Boolean__Delegate", this, actionID,
                     monster);
    const T_base_mosterAIAction* row = GetActionCfg(actionID);
    if (!row) return false;
    auto it = AllMonsterAIActions.find(eMonsterAIActionType(row->type));
    if (it == AllMonsterAIActions.end() || !it->second) return false;
    return it->second->ProcessAI(*row, monster);
}

// Assigning by key replaces earlier handlers, so a second call leaves one of each type. A new
// condition type needs an entry here and also a case in CheckNeedCheckAICondition, or it will
// never pass.
void RegisterMonsterAI(MonsterAIManager& mgr) {
    using C = eMonsterAIConditionType;
    mgr.AllMonsterAIConditions[C::Random] = std::make_unique<RandomCondition>();
    mgr.AllMonsterAIConditions[C::AttackedWhenFullBlood] = std::make_unique<WhenFullHpCondition>();
    mgr.AllMonsterAIConditions[C::BloodPercent] = std::make_unique<BloodPercentCondition>();
    mgr.AllMonsterAIConditions[C::KillCarrPlayer] = std::make_unique<KillCarrPlayerCondition>();
    mgr.AllMonsterAIConditions[C::KillPlayerNum] = std::make_unique<KillPlayerNumCondition>();
    mgr.AllMonsterAIConditions[C::Death] = std::make_unique<DeathCondition>();
    mgr.AllMonsterAIConditions[C::ReleaseSkill] = std::make_unique<ReleaseSkillCondition>();
    mgr.AllMonsterAIActions[eMonsterAIActionType::SpeakWords] = std::make_unique<SpeakAction>();
}

// ---------------------------------------------------------------- a monster's table

MonsterAI::MonsterAI(BaseController* bc, const std::string& allaiinfo) : ComponentBase(bc) { InitAIParams(allaiinfo); }

void MonsterAI::Clear() {
    CORV_HOTFIX_HOOK(void, "__MonsterAI__Clear_Void__Delegate", this);
    // The map and order_ must be emptied together: CheckMonsterAICondition walks order_ and looks
    // ids up with operator[], which would invent action 0 for an id left behind.
    MonsterAIDict.clear();
    order_.clear();
    hasAI = false;
    ComponentBase::Clear();
}

// Reads condition,action pairs separated by ';'. The entries add to what is already in the table,
// so call Clear first to replace it.
void MonsterAI::InitAIParams(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__MonsterAI__InitAIParams_String_Void__Delegate", this, text);
    if (text.empty()) return;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> pair = Split(entry, ',');
        // Drops entries with the wrong number of parts without a log line, including the empty one
        // after a closing ';'.
        if (pair.size() != 2) continue;
        const std::optional<int32_t> cond = Parse(pair[0]), act = Parse(pair[1]);
        if (!cond || !act) {
            engine::LogWarningF("monster AI entry \"{}\" is not two whole numbers, skipped", entry);
            continue;
        }
        // A repeated condition keeps its first place but takes the last action: "3,10;4,11;3,12"
        // gives the order 3, 4 with 3 leading to 12. The place matters because it decides ties in
        // priority.
        if (!MonsterAIDict.count(*cond)) order_.push_back(*cond);
        MonsterAIDict[*cond] = *act;
    }
    hasAI = !MonsterAIDict.empty();
}

// True means the action may run now, which is also the answer when there is no manager. The guid
// passed in is the action id. Only the presence of an entry is tested, not its time, so
// CheckRemove has to run first or an expired entry would go on blocking.
bool MonsterAI::isSpeak(eMonsterAICheckParamType paramType, int32_t guid) {
    CORV_HOTFIX_HOOK(bool, "__MonsterAI__isSpeak_eMonsterAICheckParamType_Int32_Boolean__Delegate", nullptr, paramType,
                     guid);
    MonsterAIManager* mgr = AIServices::MonsterAIMgr.get();
    if (!mgr) return true;
    auto it = mgr->monsteSpeakTime.find(paramType);
    return it == mgr->monsteSpeakTime.end() || !it->second.count(guid);
}

void MonsterAI::CheckRemove(eMonsterAICheckParamType paramType) {
    CORV_HOTFIX_HOOK(void, "__MonsterAI__CheckRemove_eMonsterAICheckParamType_Void__Delegate", nullptr, paramType);
    MonsterAIManager* mgr = AIServices::MonsterAIMgr.get();
    if (!mgr) return;
    auto it = mgr->monsteSpeakTime.find(paramType);
    if (it == mgr->monsteSpeakTime.end()) return;
    const float now = Now();
    // Strictly less, so an action done at 100 and blocked until 103 is still blocked at exactly
    // 103. Entries of other event kinds are left for their own checks.
    std::erase_if(it->second, [now](const auto& e) { return e.second < now; });
}

void MonsterAI::CheckMonsterAICondition(const MonsterAIConditionParam* param, eMonsterAICheckParamType paramType) {
    CORV_HOTFIX_HOOK(
        void, "__MonsterAI__CheckMonsterAICondition_MonsterAIConditionParam_eMonsterAICheckParamType_Void__Delegate",
        this, param, paramType);
    MonsterAIManager* mgr = AIServices::MonsterAIMgr.get();
    if (!mgr || !controller) return;
    CheckRemove(paramType);
    int32_t best = 0;
    std::optional<int32_t> chosen;
    // The whole table is walked without stopping at the first match, since a later row may have a
    // higher priority. Each success raises best, so chosen ends as the strongest row.
    for (int32_t cond : order_)
        if (mgr->CheckCondition(cond, *controller, param, paramType, best)) chosen = cond;
    if (!chosen) return;
    const int32_t action = MonsterAIDict[*chosen];
    // If the winner is cooling down the event ends here; the next best condition is not tried in
    // its place.
    if (!isSpeak(paramType, action)) return;
    // Keyed by event kind and action id, not by monster: after one monster does action 10 on an Hp
    // event, others with that action are held back on Hp events for 3 seconds too. Failed actions
    // set no time and can be tried again at once.
    if (mgr->ProcessAction(action, *controller)) mgr->monsteSpeakTime[paramType][action] = Now() + 3.0f;
}

// ---------------------------------------------------------------- events

namespace MonsterAIEvents {

// The direct route into the table, used when no MonsterTrigger is set. A monster whose table is
// empty is passed over before any condition is looked at.
void TriggerCheck(BaseController& monster, const MonsterAIConditionParam* param, eMonsterAICheckParamType type) {
    MonsterAI* ai = AIOf(monster);
    if (ai && ai->HasAI()) ai->CheckMonsterAICondition(param, type);
}

void SetKillPlayerNum(BaseController& monster, int32_t num) {
    if (MonsterAI* ai = AIOf(monster)) ai->MonsterKillPlayerNum = num;
}

namespace {
// A set MonsterTrigger takes the call in place of TriggerCheck. The parameter goes back to its
// pool as soon as this returns, so the receiver must copy what it wants to keep.
void Trigger(BaseController& monster, const MonsterAIConditionParam* param, eMonsterAICheckParamType type) {
    if (MonsterTrigger) MonsterTrigger(monster, param, type);
    else TriggerCheck(monster, param, type);
}
// Follows the same rule as Trigger: MonsterKillNum, when set, replaces the direct write of the
// counter.
void KillNum(BaseController& monster, int32_t num) {
    if (MonsterKillNum) MonsterKillNum(monster, num);
    else SetKillPlayerNum(monster, num);
}
}  // namespace

void OnHpChanged(BaseController& monster, int32_t prehp, int32_t newhp, int32_t maxhp) {
    HpMonsterAIConditionParam* p = HpMonsterAIConditionParam::Allocate(prehp, newhp, maxhp);
    Trigger(monster, p, eMonsterAICheckParamType::Hp);
    HpMonsterAIConditionParam::Release(p);
}

void OnKillReport(BaseController& monster, int32_t type, int32_t param) {
    MonsterAIKillInfoParam* p = MonsterAIKillInfoParam::Allocate(monster.FighterID, type, param);
    // Type 0 carries a kill count and type 1 a career. Other values become None, which still goes
    // through Trigger but matches no condition.
    const eMonsterAICheckParamType kind = type == 0   ? eMonsterAICheckParamType::KillNum
                                          : type == 1 ? eMonsterAICheckParamType::KillCarr
                                                      : eMonsterAICheckParamType::None;
    Trigger(monster, p, kind);
    MonsterAIKillInfoParam::Release(p);
    // Must follow Trigger, because the count condition compares the new number with the stored
    // one; storing 5 first would make a wanted value of 5 look already reached.
    if (type == 0) KillNum(monster, param);
}

void OnDeath(BaseController& monster) {
    // Resets the kill count, so the thresholds can be reached again if the same monster object
    // goes on being used.
    KillNum(monster, 0);
    EmptyMonsterAIConditionParam* p = EmptyMonsterAIConditionParam::Allocate();
    Trigger(monster, p, eMonsterAICheckParamType::Death);
    EmptyMonsterAIConditionParam::Release(p);
}

void OnReleaseSkill(BaseController& monster, int32_t skillId) {
    MonsterReleaseSkillInfoParam* p = MonsterReleaseSkillInfoParam::Allocate(skillId);
    Trigger(monster, p, eMonsterAICheckParamType::ReleaseSkill);
    MonsterReleaseSkillInfoParam::Release(p);
}

void OnAITimer(BaseController& monster) {
    MonsterAI* ai = AIOf(monster);
    // The dead are left out, and the stored time itself still counts as waiting. RandomCondition
    // moves that time forward when it passes, which spaces out the random reactions.
    if (!ai || !ai->HasAI() || monster.IsDead || ai->NextRandomSuccessTime >= Now()) return;
    EmptyMonsterAIConditionParam* p = EmptyMonsterAIConditionParam::Allocate();
    Trigger(monster, p, eMonsterAICheckParamType::RandomTime);
    EmptyMonsterAIConditionParam::Release(p);
}

}  // namespace MonsterAIEvents
