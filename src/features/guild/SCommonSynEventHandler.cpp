/*
 * Dispatches one server event by its type: type 1 only zeroes a local play-time counter, while
 * type 3 first resets what the client holds and then sends the requests that fill it again. Types
 * without a case, and a handler without a message, change nothing.
 */
#include "features/guild/SCommonSynEventHandler.h"

#include "common/TimerManager.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "features/artifact/CServicesShenQi.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "net/MessageHandler.h"

namespace NetSocket::Handler {

void SCommonSynEventHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCommonSynEventHandler__action_Void__Delegate", this);
    if (!_msg) return;
    switch (_msg->type()) {
        case 1:
            TimerManager::Main().DailyGameRunTime = 0;
            break;
        case 3:
            // The local reset comes before the requests below; in the other order it could wipe
            // values that a reply had already filled in.
            Clear();
            // Missing guild data costs only its own reset: the warning is logged and the requests
            // after it still go out.
            if (const auto& clan = GameDataManager::clanData)
                clan->RefreshInMorning();
            else
                engine::LogWarning("S_COMMON_SYN_EVENT: no guild data for the daily reset of the features");
            CServicesPlayer::SendReqDailyData();
            CServicesShop::SendShopBuyLog();
            CServicesGuild::SendGetRewardYaBiao();
            CServicesShenQi::InitArtufact();
            break;
        default:
            break;
    }
}

void SCommonSynEventHandler::Clear() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCommonSynEventHandler__Clear_Void__Delegate", this);
    // Without a main role there is nothing to clear, and action() carries on with its remaining
    // steps.
    if (RoleInfo* r = MainRole("SCommonSynEventHandler")) r->ResetDailyTasks();
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {12001, "SCommonSynEventHandler", &MakeHandler<SCommonSynEventHandler>},
};

// Built during static initialisation, so no call is needed here; kEntries is constexpr and
// therefore ready whatever order the source files initialise in.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
