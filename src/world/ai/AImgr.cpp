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
