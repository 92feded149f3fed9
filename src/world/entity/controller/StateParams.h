/*
 * Carries the data of a state change from the caller to the entered state without a new allocation
 * each time. A static Allocate takes a record from the pool of its class and fills it; the record
 * travels as a CommonStatesParams pointer, and the virtual Release finds the right pool again.
 * Since records are reused, a field that some Allocate doesn't write has to be reset in Release,
 * or the next user sees the old value. Each record must be released once per Allocate.
 */
#pragma once
// Parameter records of state changes, pooled per class (20 made at first use, 10 more when
// the pool runs dry): taken with Allocate, given back with Release by the entered state.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "hotfix/Hook.h"

class BaseController;
// The fixed underlying type lets the records below store these enums by value without their full
// definitions. The enumerator names aren't known here, so resets use {} for the zero value.
enum class eHitActionType : int32_t;
enum class eFishStep : int32_t;

class IStateParam {
public:
    // Besides deletion through the base, this virtual member makes the records polymorphic, which
    // the dynamic_cast in StateGraphInstance::GoToState needs.
    virtual ~IStateParam() = default;
};
class CommonStatesParams : public IStateParam {
public:
    // Gives the record back to its pool (a record of another class is just dropped).
    virtual void Release() { CORV_HOTFIX_HOOK(void, "__CommonStatesParams__Release_Void__Delegate", this); }
};

// One free list and one counter exist per record class. Nothing locks them, so calls for a class
// must not overlap between threads.
template <class T>
class StateParamPool {
public:
    static T* Take() {
        auto& p = Free();
        // The first Take makes 20 records and leaves 19 free. If all 20 are out, the next Take
        // adds 10, bringing Made to 30 and leaving 9 free.
        if (p.empty()) Grow(Made() == 0 ? 20 : 10);
        // Taken from the back, where Give puts them, so the record released last is the next one
        // handed out, along with any field its Release left alone.
        T* t = p.back();
        p.pop_back();
        return t;
    }
    // Doesn't look for duplicates: a record given twice would be handed to two users at once.
    static void Give(T* t) { Free().push_back(t); }
    static size_t FreeCount() { return Free().size(); }

private:
    // Kept for the whole process, never destroyed: records still handed out may come back
    // while the program exits, and what the pool holds stays reachable to the end.
    static std::vector<T*>& Free() {
        static auto* free = new std::vector<T*>();
        return *free;
    }
    // Counts records ever made, not those free, so a pool that is merely empty grows by 10 instead
    // of 20.
    static size_t& Made() {
        static size_t made = 0;
        return made;
    }
    static void Grow(int n) {
        for (int i = 0; i < n; ++i) Free().push_back(new T());  // pooled for the process
        Made() += n;
    }
};

// Carries no data, but its type matters: GoToState remembers the state name for a remote player
// without an animator only when the record is of this class.
class EmptyCommonStateParams : public CommonStatesParams {
public:
    static EmptyCommonStateParams* Allocate() {
        CORV_HOTFIX_HOOK(EmptyCommonStateParams*, "__EmptyCommonStateParams__Allocate_EmptyCommonStateParams__Delegate",
                         nullptr);
        return StateParamPool<EmptyCommonStateParams>::Take();
    }
    void Release() override {
        CORV_HOTFIX_HOOK(void, "__EmptyCommonStateParams__Release_Void__Delegate", this);
        StateParamPool<EmptyCommonStateParams>::Give(this);
    }
};

class BornStateParams : public CommonStatesParams {
public:
    int BornEffResId = 0;
    static BornStateParams* Allocate(int effid) {
        CORV_HOTFIX_HOOK(BornStateParams*, "__BornStateParams__Allocate_Int32_BornStateParams__Delegate", nullptr,
                         effid);
        auto* p = StateParamPool<BornStateParams>::Take();
        p->BornEffResId = effid;
        return p;
    }
    // Fields are reset before Give, because once in the pool the record may be handed out again.
    void Release() override {
        CORV_HOTFIX_HOOK(void, "__BornStateParams__Release_Void__Delegate", this);
        BornEffResId = 0;
        StateParamPool<BornStateParams>::Give(this);
    }
};

class SleepStateParams : public CommonStatesParams {
public:
    int ActioID = 0;
    int bedmodelID = 0;
    static SleepStateParams* Allocate(int cfgID) {
        CORV_HOTFIX_HOOK(SleepStateParams*, "__SleepStateParams__Allocate_Int32_SleepStateParams__Delegate", nullptr,
                         cfgID);
        auto* p = StateParamPool<SleepStateParams>::Take();
        p->ActioID = cfgID;
        return p;
    }
    // Builds on the one-argument form, which sets ActioID, and then adds the bed model.
    static SleepStateParams* Allocate(int cfgID, int bedmodel) {
        CORV_HOTFIX_HOOK(SleepStateParams*, "__SleepStateParams__Allocate_Int32_Int32_SleepStateParams__Delegate",
                         nullptr, cfgID, bedmodel);
        auto* p = Allocate(cfgID);
        p->bedmodelID = bedmodel;
        return p;
    }
    void Release() override {
        CORV_HOTFIX_HOOK(void, "__SleepStateParams__Release_Void__Delegate", this);
        // The one-argument Allocate never writes this field. Without the reset, Allocate(5, 7),
        // Release and then Allocate(8) could return a record still holding bed model 7. ActioID
        // needs no reset, as both forms write it.
        bedmodelID = 0;
        StateParamPool<SleepStateParams>::Give(this);
    }
};

// The fishing step a fishing state is entered with (None, 0, when given back).
class FishStateParams : public CommonStatesParams {
public:
    eFishStep FishStep{};
    static FishStateParams* Allocate(eFishStep step) {
        CORV_HOTFIX_HOOK(FishStateParams*, "__FishStateParams__Allocate_eFishStep_FishStateParams__Delegate", nullptr,
                         step);
        auto* p = StateParamPool<FishStateParams>::Take();
        p->FishStep = step;
        return p;
    }
    void Release() override {
        CORV_HOTFIX_HOOK(void, "__FishStateParams__Release_Void__Delegate", this);
        FishStep = eFishStep{};
        StateParamPool<FishStateParams>::Give(this);
    }
};

class DeathStateParams : public CommonStatesParams {
public:
    int DeathType = 0;
    // Not owned. It may be null, and the entered state should read it before releasing the record.
    BaseController* from = nullptr;
    static DeathStateParams* Allocate(int type, BaseController* from_) {
        CORV_HOTFIX_HOOK(DeathStateParams*,
                         "__DeathStateParams__Allocate_Int32_BaseController_DeathStateParams__Delegate", nullptr, type,
                         from_);
        auto* p = StateParamPool<DeathStateParams>::Take();
        p->DeathType = type;
        p->from = from_;
        return p;
    }
    void Release() override {
        CORV_HOTFIX_HOOK(void, "__DeathStateParams__Release_Void__Delegate", this);
        DeathType = 0;
        // Cleared so that a pooled record doesn't keep pointing at an object that may be removed
        // in the meantime.
        from = nullptr;
        StateParamPool<DeathStateParams>::Give(this);
    }
};

class AttackStateParam : public CommonStatesParams {
public:
    int ActionId = 0;
    std::vector<std::string> AddTags;
    engine::Vector2 TargetPos;
    engine::Vector2 TargetMovePos;
    int IntParam1 = 0;
    int IntParam2 = 0;
    bool IsMoveSkill = false;
    static AttackStateParam* Allocate(int actid, std::vector<std::string> tags, engine::Vector2 pos, int param1,
                                      int param2, bool isMoveSkill, engine::Vector2 targetMovePos) {
        CORV_HOTFIX_HOOK(
            AttackStateParam*,
            "__AttackStateParam__Allocate_Int32_List_Vector2_Int32_Int32_Boolean_Vector2_AttackStateParam__Delegate",
            nullptr, actid, tags, pos, param1, param2, isMoveSkill, targetMovePos);
        auto* p = StateParamPool<AttackStateParam>::Take();
        p->ActionId = actid;
        // The list is taken by value and moved in, so a caller that passes a temporary or moves
        // its own list avoids a copy. After this line tags must not be read.
        p->AddTags = std::move(tags);
        p->TargetPos = pos;
        p->IntParam1 = param1;
        p->IntParam2 = param2;
        p->IsMoveSkill = isMoveSkill;
        p->TargetMovePos = targetMovePos;
        return p;
    }
    // The move target and flag stay as they were: every Allocate writes them.
    void Release() override {
        CORV_HOTFIX_HOOK(void, "__AttackStateParam__Release_Void__Delegate", this);
        ActionId = 0;
        // Empties the strings now instead of holding them while the record waits in the pool.
        AddTags.clear();
        TargetPos = {};
        IntParam1 = IntParam2 = 0;
        StateParamPool<AttackStateParam>::Give(this);
    }
};

class UnderAttackStateParams : public CommonStatesParams {
public:
    engine::Vector2 TargetPos;
    eHitActionType HitType{};
    bool HitMove = false;
    static UnderAttackStateParams* Allocate(engine::Vector2 pos, eHitActionType type, bool hitMove) {
        CORV_HOTFIX_HOOK(
            UnderAttackStateParams*,
            "__UnderAttackStateParams__Allocate_Vector2_eHitActionType_Boolean_UnderAttackStateParams__Delegate",
            nullptr, pos, type, hitMove);
        auto* p = StateParamPool<UnderAttackStateParams>::Take();
        p->TargetPos = pos;
        p->HitType = type;
        p->HitMove = hitMove;
        return p;
    }
    // Resets each field, although the single Allocate writes them all, so no hit data stays in the
    // pool.
    void Release() override {
        CORV_HOTFIX_HOOK(void, "__UnderAttackStateParams__Release_Void__Delegate", this);
        TargetPos = {};
        HitType = {};
        HitMove = false;
        StateParamPool<UnderAttackStateParams>::Give(this);
    }
};

class SkillWarnningStateParams : public CommonStatesParams {
public:
    int ActioID = 0;
    static SkillWarnningStateParams* Allocate(int actionId) {
        CORV_HOTFIX_HOOK(SkillWarnningStateParams*,
                         "__SkillWarnningStateParams__Allocate_Int32_SkillWarnningStateParams__Delegate", nullptr,
                         actionId);
        // The pool returns a record with unspecified history; this write makes it belong to the
        // new request.
        auto* p = StateParamPool<SkillWarnningStateParams>::Take();
        p->ActioID = actionId;
        return p;
    }
    void Release() override {
        CORV_HOTFIX_HOOK(void, "__SkillWarnningStateParams__Release_Void__Delegate", this);
        ActioID = 0;
        StateParamPool<SkillWarnningStateParams>::Give(this);
    }
};
