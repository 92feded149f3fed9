#include "world/ai/AImgr.h"

#include "common/TimerManager.h"
#include "hotfix/Hook.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"

void AImgr::onMapChangeFin() {
    CORV_HOTFIX_HOOK(void, "__AImgr__onMapChangeFin_Void__Delegate", nullptr);
    MapManager::CheckTaskCache();
    TimerManager::Main().doOnce(kTransferContinuationDelayMs, common::Action([] {
        auto act = std::move(NetSocket::Handler::SMapTransferHandler::actionBack);
        NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
        if (act) act();
    }));
}

void AIActMoveTo::Start(AImgr& mgr) {
    if (!mgr.controller || !AImgr::MoveOwner) return;
    AImgr* self = &mgr;
    AImgr::MoveOwner(*mgr.controller, target_, [self] { self->onReachPos(); });
}

void AIActMoveTo::Stop(AImgr& mgr) {
    if (mgr.controller && AImgr::StopOwner) AImgr::StopOwner(*mgr.controller);
}

void AImgr::stop() {
    // Taken out first: stopping the owner's move may report an arrival back here.
    std::unique_ptr<AIActBase> act = std::move(act_);
    if (act) act->Stop(*this);
}

void AImgr::doAct(std::unique_ptr<AIActBase> act) {
    stop();
    if (!act) return;
    act_ = std::move(act);
    AIActBase* started = act_.get();
    started->Start(*this);
}

void AImgr::Update(int mode) { (void)mode; }

void AImgr::onReachPos() {
    if (act_ && act_->OnReachPos(*this)) act_.reset();
}

void AImgr::Clear() {
    act_.reset();
    ComponentBase::Clear();
}
