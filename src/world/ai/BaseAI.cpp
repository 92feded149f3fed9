/*
 * Steps composite acts and passes events down to the sub-act in hand. Each step checks the
 * environment, then works on sub-acts, and reaches the act's own step only when none is left.
 * Sub-acts that are stopped early move to one list shared by all composites, which ReleaseRetired
 * empties later. The periodic default state at the end is separate and consumes start flags set on
 * UIUtility.
 */
#include "world/ai/BaseAI.h"

#include "common/TimerManager.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "world/ai/AImgr.h"
#include "world/entity/controller/BaseController.h"

namespace {

// Sub-acts ended while one of their own calls may still be on the stack are kept alive until
// the manager's next step, when no act code runs.
std::vector<std::unique_ptr<BaseAI>>& Retired() {
    // The list itself is never deleted, so program exit destroys no acts from here after other
    // statics are gone.
    static std::vector<std::unique_ptr<BaseAI>>* list = new std::vector<std::unique_ptr<BaseAI>>();
    return *list;
}

}  // namespace

// A call that steps a sub-act never runs the own step. For a sub-act needing two steps, calls one
// and two return false and the third reaches _onProcess.
bool BaseMultiActAI::process() {
    CORV_HOTFIX_HOOK(bool, "__BaseMultiActAI__process_Boolean__Delegate", this);
    _checkEnviroment();
    if (_processSubAct()) return _onProcess();
    return false;
}

bool BaseMultiActAI::_processSubAct() {
    CORV_HOTFIX_HOOK(bool, "__BaseMultiActAI___processSubAct_Boolean__Delegate", this);
    if (!_curSubAct) {
        // Returning false keeps the composite alive during a map change; true would let its own
        // step run early.
        const AImgr* mgr = AImgr::MajorAI();
        if (mgr && mgr->onMapChanging()) return false;
        _curSubAct = _pickNextSubAct();
        if (!_curSubAct) return true;
        // The slot is filled before this call, so active can already stop the sub-act through
        // _stopCurAct.
        _curSubAct->active();
        if (!_curSubAct) return false;  // stopped while it started
    }
    // Kept for the identity checks below. A stopped sub-act is parked, not freed, so a replacement
    // cannot reuse its address during the step.
    BaseAI* sub = _curSubAct.get();
    const bool done = sub->process();
    // The sub-act in hand may have been stopped (and replaced) during its own step.
    if (done && _curSubAct.get() == sub) {
        // The sub-act is still in the slot here. An override may push a follow-up, which starts on
        // the next call, or change the slot, hence the second check.
        _onSubActFinish(sub);
        if (_curSubAct.get() == sub) _curSubAct.reset();
    }
    return false;
}

// Does not interrupt the sub-act in hand. After pushing A and then B, B runs first. Null is
// ignored.
void BaseMultiActAI::pushSubAct(std::unique_ptr<BaseAI> state) {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__pushSubAct_BaseAI_Void__Delegate", this, state);
    if (!state) return;
    if (!_subActStack) _subActStack = std::make_unique<std::vector<std::unique_ptr<BaseAI>>>();
    _subActStack->push_back(std::move(state));
}

std::unique_ptr<BaseAI> BaseMultiActAI::_pickNextSubAct() {
    CORV_HOTFIX_HOOK(std::unique_ptr<BaseAI>, "__BaseMultiActAI___pickNextSubAct_BaseAI__Delegate", this);
    if (!_subActStack || _subActStack->empty()) return nullptr;
    std::unique_ptr<BaseAI> top = std::move(_subActStack->back());
    _subActStack->pop_back();
    return top;
}

void BaseMultiActAI::ReleaseRetired() {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__ReleaseRetired_Void__Delegate", nullptr);
    Retired().clear();
}

void BaseMultiActAI::_stopCurAct() {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI___stopCurAct_Void__Delegate", this);
    // Runs even with no sub-act in hand, so overrides must accept null. Waiting sub-acts stay on
    // the stack.
    _onSubActFinish(_curSubAct.get());
    if (_curSubAct) Retired().push_back(std::move(_curSubAct));
}

// Like the forwarders below, reaches only the sub-act in hand; waiting ones miss the event. Nested
// composites pass it further down.
void BaseMultiActAI::onAcceptMis(uint32_t misid, bool suc) {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__onAcceptMis_UInt32_Boolean_Void__Delegate", this, misid, suc);
    if (_curSubAct) _curSubAct->onAcceptMis(misid, suc);
}
void BaseMultiActAI::onCommitMis(uint32_t misid, bool suc) {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__onCommitMis_UInt32_Boolean_Void__Delegate", this, misid, suc);
    if (_curSubAct) _curSubAct->onCommitMis(misid, suc);
}
void BaseMultiActAI::onLvlErr(int32_t errCode) {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__onLvlErr_Int32_Void__Delegate", this, errCode);
    if (_curSubAct) _curSubAct->onLvlErr(errCode);
}
void BaseMultiActAI::onReachPos() {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__onReachPos_Void__Delegate", this);
    if (_curSubAct) _curSubAct->onReachPos();
}
void BaseMultiActAI::onKillMon(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__onKillMon_Int32_Void__Delegate", this, count);
    if (_curSubAct) _curSubAct->onKillMon(count);
}
void BaseMultiActAI::OnKillCollect(int32_t cltID, int32_t curCltCnt) {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__OnKillCollect_Int32_Int32_Void__Delegate", this, cltID, curCltCnt);
    if (_curSubAct) _curSubAct->OnKillCollect(cltID, curCltCnt);
}

void AIStateDefault::process() {
    CORV_HOTFIX_HOOK(void, "__AIStateDefault__process_Void__Delegate", this);
    const int64_t now = TimerManager::Main().GetServerMilliseconds();
    // After a run at 5000, a call at 5099 returns and one at 5100 goes on.
    if (now - _startTm < c_interal) return;
    BaseController* major = AImgr::World ? AImgr::World->MainPlayer() : nullptr;
    if (!major || !major->IsValid()) return;
    // Stamped only after the player check, so a missing player does not use up the interval and
    // the start flags stay set.
    _startTm = now;
    if (UIUtility::beginAutoGame) {
        UIUtility::beginAutoGame = false;
        _buyingHpItemFlag = false;
        _buyingMpItemFlag = false;
    }
    if (UIUtility::beginUnderPalaceAutoGame) UIUtility::beginUnderPalaceAutoGame = false;
}
