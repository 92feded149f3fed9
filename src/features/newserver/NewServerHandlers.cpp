/*
 * Carries the new-server replies from the network layer to the data object, and lists the handlers
 * under their message ids. A handler's action runs its hook, then passes the parsed message on if
 * there is one; the data object stores it and tells the UI. Some actions are just the hook, and
 * one answers a claim by sending a new request. The table at the end is offered both as a span and
 * as a registered list, so the two can't differ.
 */
#include "features/newserver/NewServerHandlers.h"

#include "features/newserver/Pad_NewServerData.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"

namespace NetSocket::Handler {

namespace {

// Looked up on each call instead of being kept, so an action works on the object that is current
// at that moment.
Pad_NewServerData& Data() { return Pad_NewServerData::Instance(); }

}  // namespace

// A missing message is dropped here, because the data object takes a reference and can't test for
// null.
void SGetOpenActDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOpenActDataHandler__action_Void__Delegate", this);
    if (_msg) Data().HandleGetOpenActData(*_msg);
}

void SReceiveOpenActRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveOpenActRewardHandler__action_Void__Delegate", this);
    if (_msg) Data().HandleReceiveOpenActReward(*_msg);
}

void SGetOpenActRankDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOpenActRankDataHandler__action_Void__Delegate", this);
    if (_msg) Data().HandleGetOpenActRankData(*_msg);
}

// No compiled effect: the pushed number is not stored here, and a script has to read it from the
// handler.
void SOpenActKillNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenActKillNumHandler__action_Void__Delegate", this);
}

void SGetSevenDayAimDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSevenDayAimDataHandler__action_Void__Delegate", this);
}

// Doesn't look at _msg, so the new request goes out even when no message was parsed.
void SReceiveSevenDayAimRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveSevenDayAimRewardHandler__action_Void__Delegate", this);
    // The targets are fetched afresh after every claim, whatever its result.
    CServicesOpenActivity::SendGetSevenDayAimData();
}

void SGetSevenDayRewardBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSevenDayRewardBoxHandler__action_Void__Delegate", this);
}

void SReceiveGiftHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveGiftHandler__action_Void__Delegate", this);
    if (_msg) Data().HandleReceiveGift(*_msg);
}

void SGetUpLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetUpLevelHandler__action_Void__Delegate", this);
    if (_msg) Data().HandleGetUpLevel(*_msg);
}

// HandleGetPayRank clears its records first, so each reply that gets here replaces the whole
// stored ranking.
void SGetRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRankHandler__action_Void__Delegate", this);
    if (_msg) Data().HandleGetPayRank(*_msg);
}

void SRebateHallTHLBFlagHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRebateHallTHLBFlagHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // The second argument makes UpdateChargeState post its UI messages after storing the flags.
    // Without a message neither this nor the SDK event happens.
    Data().UpdateChargeState(_msg->flag(), true);
    PlatformSdkManager::SDKEventPoint("custom_money_change", "benefit", "5");
}

namespace {

// One row ties a message id to a handler's name and factory. A new handler needs its row here,
// since both the span and the registration are built from this table.
constexpr HandlerEntry kEntries[] = {
    {4373, "SGetRankHandler", &MakeHandler<SGetRankHandler>},
    {4402, "SGetOpenActDataHandler", &MakeHandler<SGetOpenActDataHandler>},
    {4406, "SReceiveOpenActRewardHandler", &MakeHandler<SReceiveOpenActRewardHandler>},
    {4410, "SGetOpenActRankDataHandler", &MakeHandler<SGetOpenActRankDataHandler>},
    {4411, "SOpenActKillNumHandler", &MakeHandler<SOpenActKillNumHandler>},
    {4413, "SGetSevenDayAimDataHandler", &MakeHandler<SGetSevenDayAimDataHandler>},
    {4415, "SReceiveSevenDayAimRewardHandler", &MakeHandler<SReceiveSevenDayAimRewardHandler>},
    {4417, "SGetSevenDayRewardBoxHandler", &MakeHandler<SGetSevenDayRewardBoxHandler>},
    {4425, "SReceiveGiftHandler", &MakeHandler<SReceiveGiftHandler>},
    {8871, "SGetUpLevelHandler", &MakeHandler<SGetUpLevelHandler>},
    {9403, "SRebateHallTHLBFlagHandler", &MakeHandler<SRebateHallTHLBFlagHandler>},
};

}  // namespace

// The span points at static storage, so it stays valid for the whole run.
std::span<const HandlerEntry> NewServerHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation. The table is constexpr and therefore ready before this
// constructor reads it.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
