/*
 * Reacts to two server messages of the daily activities and enters their handlers in the message
 * table. A red point message triggers a new activity request and then the analytics check, which
 * looks its activity id up in two config tables. A daily ticket message is passed on to the
 * welfare data object, which holds the resulting state; the handlers keep none beyond their parsed
 * message.
 */
#include "features/welfare/DailyActivityHandlers.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_activity_target.h"
#include "config/tables/T_base_daily_activity.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/Pad_WelFareData.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadDataManager.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// The analytics points of a finished activity: a timed task (daily-activity page 2) and a weekly
// activity (activity-target time type 2), each on its own.
void SGetRedPointHandler::UsersDot_Custom_active() const {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRedPointHandler__UsersDot_Custom_active_Void__Delegate", this);
    const int32_t id = _msg->actid();
    // A container may be null and an id may have no row; either case skips this point quietly. The
    // two lookups are independent: an id with PAGE 2 here and TIME_TYPE 2 in the target table
    // reports twice, and one matching neither reports nothing.
    if (const auto* daily = LoadConfigManager::DailyActivityContainer)
        if (const T_base_daily_activity* row = daily->dict.Get(id); row && row->PAGE == 2)
            PlatformSdkManager::SDKEventPoint("custom_active", "time_task", "1");
    if (const auto* targets = LoadConfigManager::activityTargetContainer)
        if (const T_base_activity_target* row = targets->dict.Get(id); row && row->TIME_TYPE == 2)
            PlatformSdkManager::SDKEventPoint("custom_active", "weekly_activities", "1");
}

void SGetRedPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRedPointHandler__action_Void__Delegate", this);
    CServicesWelfareHall::SendActiveInfo();
    UsersDot_Custom_active();
}

void SReceiveDailyTicketHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveDailyTicketHandler__action_Void__Delegate", this);
    // The data object is found by its string key, and its type must match the one registered
    // there. If it is not available, the message is dropped without a log.
    if (auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData")) welfare->HandleReceiveDailyTicket(*_msg);
}

namespace {

// Each entry ties a message id to the handler's name and its factory; the id must match the
// message type the handler parses.
constexpr HandlerEntry kEntries[] = {
    {9908, "SGetRedPointHandler", &MakeHandler<SGetRedPointHandler>},
    {9910, "SReceiveDailyTicketHandler", &MakeHandler<SReceiveDailyTicketHandler>},
};

}  // namespace

std::span<const HandlerEntry> DailyActivityHandlerEntries() { return kEntries; }

namespace {
// Built from the table during static initialisation. The table is constexpr and so is already
// complete by then.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
