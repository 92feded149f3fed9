#pragma once
// The acts of the auto-play and their composition. An act is activated once when it becomes
// current and stepped once per frame until a step says it is done; a composite act runs its
// own last-in-first-out stack of sub-acts before its own step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hotfix/Hook.h"

enum class AIType : int32_t { AIActDoMission = 0, AIActKillMon = 1, Other = 2 };

class BaseAI {
public:
    virtual ~BaseAI() = default;
    AIType aitype = AIType::Other;

    virtual void active() { CORV_HOTFIX_HOOK(void, "__BaseAI__active_Void__Delegate", this); }
    // One step; true when the act is over.
    virtual bool process() {
        CORV_HOTFIX_HOOK(bool, "__BaseAI__process_Boolean__Delegate", this);
        return true;
    }
    virtual void onAcceptMis(uint32_t misid, bool suc) {
        CORV_HOTFIX_HOOK(void, "__BaseAI__onAcceptMis_UInt32_Boolean_Void__Delegate", this, misid, suc);
        (void)misid, (void)suc;
    }
    virtual void onCommitMis(uint32_t misid, bool suc) {
        CORV_HOTFIX_HOOK(void, "__BaseAI__onCommitMis_UInt32_Boolean_Void__Delegate", this, misid, suc);
        (void)misid, (void)suc;
    }
    virtual void onLvlErr(int32_t errCode) {
        CORV_HOTFIX_HOOK(void, "__BaseAI__onLvlErr_Int32_Void__Delegate", this, errCode);
        (void)errCode;
    }
    virtual void onReachPos() { CORV_HOTFIX_HOOK(void, "__BaseAI__onReachPos_Void__Delegate", this); }
    virtual void onKillMon(int32_t count) {
        CORV_HOTFIX_HOOK(void, "__BaseAI__onKillMon_Int32_Void__Delegate", this, count);
        (void)count;
    }
    virtual void OnKillCollect(int32_t cltID, int32_t curCltCnt) {
        CORV_HOTFIX_HOOK(void, "__BaseAI__OnKillCollect_Int32_Int32_Void__Delegate", this, cltID, curCltCnt);
        (void)cltID, (void)curCltCnt;
    }
    virtual void ChangeTarget(const std::string& fighterID) {
        CORV_HOTFIX_HOOK(void, "__BaseAI__ChangeTarget_String_Void__Delegate", this, fighterID);
        (void)fighterID;
    }
    virtual void _dieProcess() { CORV_HOTFIX_HOOK(void, "__BaseAI___dieProcess_Void__Delegate", this); }
    virtual void _onSubActFinish(BaseAI* lastAI) {
        CORV_HOTFIX_HOOK(void, "__BaseAI___onSubActFinish_BaseAI_Void__Delegate", this, lastAI);
        (void)lastAI;
    }
};

class BaseMultiActAI : public BaseAI {
public:
    bool process() override;
    void onAcceptMis(uint32_t misid, bool suc) override;
    void onCommitMis(uint32_t misid, bool suc) override;
    void onLvlErr(int32_t errCode) override;
    void onReachPos() override;
    void onKillMon(int32_t count) override;
    void OnKillCollect(int32_t cltID, int32_t curCltCnt) override;

    // The act's own step, run when no sub-act is in hand and none waits.
    virtual bool _onProcess() {
        CORV_HOTFIX_HOOK(bool, "__BaseMultiActAI___onProcess_Boolean__Delegate", this);
        return true;
    }
    virtual void _checkEnviroment() {
        CORV_HOTFIX_HOOK(void, "__BaseMultiActAI___checkEnviroment_Void__Delegate", this);
    }

    void pushSubAct(std::unique_ptr<BaseAI> state);
    std::unique_ptr<BaseAI> _pickNextSubAct();
    // True when no sub-act is in hand and none waits.
    bool _processSubAct();
    // Ends the sub-act in hand at once.
    void _stopCurAct();
    // Frees the sub-acts ended by _stopCurAct (called where no act is running).
    static void ReleaseRetired();

    BaseAI* curSubAct() const {
        CORV_HOTFIX_HOOK(BaseAI*, "__BaseMultiActAI__curSubAct_BaseAI__Delegate", this);
        return _curSubAct.get();
    }
    size_t waitingSubActs() const {
        CORV_HOTFIX_HOOK(size_t, "__BaseMultiActAI__waitingSubActs_Int32__Delegate", this);
        return _subActStack ? _subActStack->size() : 0;
    }

protected:
    std::unique_ptr<std::vector<std::unique_ptr<BaseAI>>> _subActStack;  // the last is the top
    std::unique_ptr<BaseAI> _curSubAct;
};

// A plain composite act whose own step finishes at once.
class MissionAI : public BaseMultiActAI {};

// Small objects the manager steps before the act in hand on every running frame.
class AIStateBase {
public:
    virtual ~AIStateBase() = default;
    virtual void process() { CORV_HOTFIX_HOOK(void, "__AIStateBase__process_Void__Delegate", this); }
};

class AIStateDefault : public AIStateBase {
public:
    static constexpr int32_t c_interal = 100;  // ms between two runs
    void process() override;

    int64_t _startTm = 0;  // server ms of the last run
    int32_t _remindTm = 0;
    int32_t _interval = 300000;
    bool _buyingHpItemFlag = false;
    bool _buyingMpItemFlag = false;
};
