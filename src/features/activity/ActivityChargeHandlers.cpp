/*
 * Passes two server messages to the data objects that handle them, and registers both handlers by
 * message id. Each action looks up its data object by name at the time of the call; if there is
 * none, it logs an error and drops the message.
 */
#include "features/activity/ActivityChargeHandlers.h"

#include <vector>

#include "engine/Log.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

void SActiveItemInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveItemInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    auto* data = PadDataManager::Get<Pad_ActiveData>("_activeData");
    if (!data) return engine::LogError("SActiveItemInfoHandler: no liveness data");
    // Copies the protobuf repeated fields into plain vectors, keeping their order.
    data->GetBoxItem(std::vector<int32_t>(_msg->itemid().begin(), _msg->itemid().end()),
                     std::vector<int32_t>(_msg->itemnum().begin(), _msg->itemnum().end()));
}

void SReceiveDayPayRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveDayPayRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    auto* data = PadDataManager::Get<Pad_DailyChargeData>("DailyChargeData");
    if (!data) return engine::LogError("SReceiveDayPayRewardHandler: no daily-charge data");
    data->HandleReceiveDayPayReward(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {9907, "SActiveItemInfoHandler", &MakeHandler<SActiveItemInfoHandler>},
    {9912, "SReceiveDayPayRewardHandler", &MakeHandler<SReceiveDayPayRewardHandler>},
};

}  // namespace

// The span points at a static array, so it stays valid for the whole run.
std::span<const HandlerEntry> ActivityChargeHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialization; kEntries is constexpr, so it is ready by then.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
