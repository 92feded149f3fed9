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
    static std::vector<std::unique_ptr<BaseAI>>* list = new std::vector<std::unique_ptr<BaseAI>>();
    return *list;
}

}  // namespace

bool BaseMultiActAI::process() {
    _checkEnviroment();
    if (_processSubAct()) return _onProcess();
    return false;
}

bool BaseMultiActAI::_processSubAct() {
    if (!_curSubAct) {
        const AImgr* mgr = AImgr::MajorAI();
        if (mgr && mgr->onMapChanging()) return false;
        _curSubAct = _pickNextSubAct();
        if (!_curSubAct) return true;
        _curSubAct->active();
        if (!_curSubAct) return false;  // stopped while it started
    }
    BaseAI* sub = _curSubAct.get();
    const bool done = sub->process();
    // The sub-act in hand may have been stopped (and replaced) during its own step.
    if (done && _curSubAct.get() == sub) {
        _onSubActFinish(sub);
        if (_curSubAct.get() == sub) _curSubAct.reset();
    }
    return false;
}

void BaseMultiActAI::pushSubAct(std::unique_ptr<BaseAI> state) {
    if (!state) return;
    if (!_subActStack) _subActStack = std::make_unique<std::vector<std::unique_ptr<BaseAI>>>();
    _subActStack->push_back(std::move(state));
}

std::unique_ptr<BaseAI> BaseMultiActAI::_pickNextSubAct() {
    if (!_subActStack || _subActStack->empty()) return nullptr;
    std::unique_ptr<BaseAI> top = std::move(_subActStack->back());
    _subActStack->pop_back();
    return top;
}

void BaseMultiActAI::ReleaseRetired() { Retired().clear(); }

void BaseMultiActAI::_stopCurAct() {
    _onSubActFinish(_curSubAct.get());
    if (_curSubAct) Retired().push_back(std::move(_curSubAct));
}

void BaseMultiActAI::onAcceptMis(uint32_t misid, bool suc) {
    if (_curSubAct) _curSubAct->onAcceptMis(misid, suc);
}
void BaseMultiActAI::onCommitMis(uint32_t misid, bool suc) {
    if (_curSubAct) _curSubAct->onCommitMis(misid, suc);
}
void BaseMultiActAI::onLvlErr(int32_t errCode) {
    if (_curSubAct) _curSubAct->onLvlErr(errCode);
}
void BaseMultiActAI::onReachPos() {
    CORV_HOTFIX_HOOK(void, "__BaseMultiActAI__onReachPos_Void__Delegate", this);
    if (_curSubAct) _curSubAct->onReachPos();
}
void BaseMultiActAI::onKillMon(int32_t count) {
    if (_curSubAct) _curSubAct->onKillMon(count);
}
void BaseMultiActAI::OnKillCollect(int32_t cltID, int32_t curCltCnt) {
    if (_curSubAct) _curSubAct->OnKillCollect(cltID, curCltCnt);
}

void AIStateDefault::process() {
    CORV_HOTFIX_HOOK(void, "__AIStateDefault__process_Void__Delegate", this);
    const int64_t now = TimerManager::Main().GetServerMilliseconds();
    if (now - _startTm < c_interal) return;
    BaseController* major = AImgr::World ? AImgr::World->MainPlayer() : nullptr;
    if (!major || !major->IsValid()) return;
    _startTm = now;
    if (UIUtility::beginAutoGame) {
        UIUtility::beginAutoGame = false;
        _buyingHpItemFlag = false;
        _buyingMpItemFlag = false;
    }
    if (UIUtility::beginUnderPalaceAutoGame) UIUtility::beginUnderPalaceAutoGame = false;
}
