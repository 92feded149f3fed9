/*
 * Turns the rebate hall's server messages into feature updates, with one action() per message
 * type. The table at the end ties each message id to a factory for its handler, and action() then
 * works on the parsed message in _msg. The three level-invest actions look up the shared
 * Pad_HaoliData by its registry name and pass the message on, so the state lives there and not in
 * the handlers. The open-sum-pay info posts a UI event instead. In the other actions the hook is
 * the whole body.
 */
#include "features/haoli/RebateHallHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/haoli/Pad_FirstChargeData.h"
#include "features/haoli/Pad_HaoliData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {


void SRebateHallWeekInvestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallWeekInvestHandler__action_Void__Delegate", this);
}

void SRebateHallWeekInvesInfotHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallWeekInvesInfotHandler__action_Void__Delegate", this);
}

void SRebateHallWeekInvestReceiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallWeekInvestReceiveHandler__action_Void__Delegate", this);
}

void SRebateHallLevelInvesInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallLevelInvesInfoHandler__action_Void__Delegate", this);
    // The check has to come before *_msg below, as a null message would be dereferenced there.
    if (!_msg) return;
    auto* data = PadDataManager::Get<Pad_HaoliData>("HaoliData");
    if (!data) {
        // A message that arrives with no hub object is dropped after this log; nothing is queued
        // here for a later try.
        engine::LogError("SRebateHallLevelInvesInfoHandler: no recharge-welfare data");
        return;
    }
    data->HandleLevelInvestInfo(*_msg);
}

void SRebateHallLevelInvestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallLevelInvestHandler__action_Void__Delegate", this);
    if (!_msg) return;
    auto* data = PadDataManager::Get<Pad_HaoliData>("HaoliData");
    if (!data) {
        engine::LogError("SRebateHallLevelInvestHandler: no recharge-welfare data");
        return;
    }
    data->HandleLevelInvest(*_msg);
}

void SRebateHallLevelInvestReceiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallLevelInvestReceiveHandler__action_Void__Delegate", this);
    if (!_msg) return;
    auto* data = PadDataManager::Get<Pad_HaoliData>("HaoliData");
    if (!data) {
        engine::LogError("SRebateHallLevelInvestReceiveHandler: no recharge-welfare data");
        return;
    }
    data->HandleLevelInvestReceive(*_msg);
    // Sent only once the data object has taken the answer, because both early returns above leave
    // before it.
    PlatformSdkManager::SDKEventPoint("custom_money_change", "gold_get", "14");
}

void SRebateHallSinglePayReceiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallSinglePayReceiveHandler__action_Void__Delegate", this);
}

void SRebateHallOpenSumPayReceiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallOpenSumPayReceiveHandler__action_Void__Delegate", this);
}

// Nothing here dereferences _msg, so no null check is needed. The event key comes from
// Pad_FirstChargeData, but no data object is looked up.
void SRebateHallOpenSumPayInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallOpenSumPayInfoHandler__action_Void__Delegate", this);
    // The main screen re-evaluates which entries it shows; the id list itself is not read.
    PostUi(Pad_FirstChargeData::kCheckLevelOrMission);
}

void SRebateHallDaySumPayReceiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallDaySumPayReceiveHandler__action_Void__Delegate", this);
}

namespace {

// The template argument decides which class handles an id; the string beside it is plain text that
// the compiler does not compare with the class, so a rename must change both.
constexpr HandlerEntry kEntries[] = {
    {9002, "SRebateHallWeekInvestHandler", &MakeHandler<SRebateHallWeekInvestHandler>},
    {9004, "SRebateHallWeekInvesInfotHandler", &MakeHandler<SRebateHallWeekInvesInfotHandler>},
    {9006, "SRebateHallWeekInvestReceiveHandler", &MakeHandler<SRebateHallWeekInvestReceiveHandler>},
    {9102, "SRebateHallLevelInvesInfoHandler", &MakeHandler<SRebateHallLevelInvesInfoHandler>},
    {9104, "SRebateHallLevelInvestHandler", &MakeHandler<SRebateHallLevelInvestHandler>},
    {9106, "SRebateHallLevelInvestReceiveHandler", &MakeHandler<SRebateHallLevelInvestReceiveHandler>},
    {9202, "SRebateHallSinglePayReceiveHandler", &MakeHandler<SRebateHallSinglePayReceiveHandler>},
    {9302, "SRebateHallOpenSumPayReceiveHandler", &MakeHandler<SRebateHallOpenSumPayReceiveHandler>},
    {9304, "SRebateHallOpenSumPayInfoHandler", &MakeHandler<SRebateHallOpenSumPayInfoHandler>},
    {9402, "SRebateHallDaySumPayReceiveHandler", &MakeHandler<SRebateHallDaySumPayReceiveHandler>},
};

}  // namespace

// The span stays valid for the whole run, since kEntries has static storage.
std::span<const HandlerEntry> RebateHallHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization; kEntries is constexpr and therefore ready before this
// constructor reads it.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
