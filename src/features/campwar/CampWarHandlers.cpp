/*
 * Passes the camp war's incoming messages on to the camp-fight data. Entry, rank refresh and end
 * each go to one method of Pad_CampFightData; the other three handlers do nothing beyond their
 * hook call. A constant table ties each message id to a handler name and factory.
 */
#include "features/campwar/CampWarHandlers.h"

#include "features/campwar/Pad_CampFightData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SReqCampWarDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqCampWarDataHandler__action_Void__Delegate", this);
}

void SEnterCampWarHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterCampWarHandler__action_Void__Delegate", this);
    // Both the message and the data object may be absent; in either case the message is dropped
    // without an error.
    if (!_msg) return;
    if (Pad_CampFightData* camp = Pad_CampFightData::Get()) camp->OnEnterCampWar(*_msg);
}

void SRefreshCampWarRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshCampWarRankHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_CampFightData* camp = Pad_CampFightData::Get()) camp->OnRefreshCampWarRank(*_msg);
}

void SCampActOverHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCampActOverHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_CampFightData* camp = Pad_CampFightData::Get()) camp->OnCampActOver(*_msg);
}

void SReqCampWarRankDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqCampWarRankDataHandler__action_Void__Delegate", this);
}

void SReceiveCampWarRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveCampWarRewardHandler__action_Void__Delegate", this);
}

namespace {

// A new handler needs a row here with its message id, its name and its factory, or neither the
// accessor nor the registration below will include it.
constexpr HandlerEntry kEntries[] = {
    {3431, "SReqCampWarDataHandler", &MakeHandler<SReqCampWarDataHandler>},
    {3433, "SEnterCampWarHandler", &MakeHandler<SEnterCampWarHandler>},
    {3434, "SRefreshCampWarRankHandler", &MakeHandler<SRefreshCampWarRankHandler>},
    {3435, "SCampActOverHandler", &MakeHandler<SCampActOverHandler>},
    {3437, "SReqCampWarRankDataHandler", &MakeHandler<SReqCampWarRankDataHandler>},
    {3439, "SReceiveCampWarRewardHandler", &MakeHandler<SReceiveCampWarRewardHandler>},
};

}  // namespace

std::span<const HandlerEntry> CampWarHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization from the same rows the accessor returns. The table is
// constexpr, so it is ready before this object is constructed.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
