/*
 * Passes the welfare hall and offline messages on to the objects that keep their state. Sign-in
 * and most resource replies go to AwardData, the offline report and get-back to Pad_WelFareData,
 * and the bed report leaves through a link set at start-up. Targets are looked up per message, and
 * a missing one means the message has no effect. The id table at the end feeds both the
 * registration and the accessor.
 */
#include "features/welfare/WelfareHallHandlers.h"

#include "features/welfare/AwardData.h"
#include "features/welfare/OlAwardData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "ui/PadDataManager.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// This handler has the same name as its protobuf message. Inside this namespace the bare name
// means the handler, so the message needs its Com::Message prefix.
void S_OFFLINE_INFO::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_S_OFFLINE_INFO__action_Void__Delegate", this);
    if (auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData")) welfare->GetOfflineRes(*_msg);
}

void SGetOfflineBedHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOfflineBedHandler__action_Void__Delegate", this);
    // Calling an empty std::function would throw, hence the test for an unset link.
    if (WelfareHallLinks::offlineBed) WelfareHallLinks::offlineBed(*_msg);
}

void SWelfareHallSignInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWelfareHallSignInfoHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->HallSignInfoResult(*_msg);
}

void SWelfareHallSignHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWelfareHallSignHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->SendRegistResult(*_msg);
    // The sign-in dot lives in the welfare data, not in AwardData, so it is cleared separately.
    // This happens on every reply, without a look at its result.
    if (auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData")) welfare->DailyAwardRed = false;
}

void SWelfareHallSignReplenishHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWelfareHallSignReplenishHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->MendeRegistResult(*_msg);
}

void SWelfareHallSignReceiveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWelfareHallSignReceiveHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->GetRegistAwardResult(*_msg);
}

void SGetResourceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetResourceHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->GetResResult(*_msg);
}

void SGetAllResourceOneKeyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAllResourceOneKeyHandler__action_Void__Delegate", this);
    // Unlike the single resource reply above, the one-key reply is applied by OlAwardData.
    if (OlAwardData* ol = OlAwardData::Get()) ol->GetAllResResult(*_msg);
}

void SGetHallResourceInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetHallResourceInfoHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->OffLineResResult(*_msg);
}

void SWelfareHallOfflineGetBackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWelfareHallOfflineGetBackHandler__action_Void__Delegate", this);
    // The data object zeroes the role's summed exit time and then rechecks its red dot.
    if (auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData")) welfare->WelfareHallOfflineGetBack(*_msg);
}

namespace {

// A new handler needs a row here as well as its class; without one, neither the registration nor
// the accessor knows it.
constexpr HandlerEntry kEntries[] = {
    {3567, "S_OFFLINE_INFO", &MakeHandler<S_OFFLINE_INFO>},
    {3569, "SGetOfflineBedHandler", &MakeHandler<SGetOfflineBedHandler>},
    {9502, "SWelfareHallSignInfoHandler", &MakeHandler<SWelfareHallSignInfoHandler>},
    {9504, "SWelfareHallSignHandler", &MakeHandler<SWelfareHallSignHandler>},
    {9506, "SWelfareHallSignReplenishHandler", &MakeHandler<SWelfareHallSignReplenishHandler>},
    {9508, "SWelfareHallSignReceiveHandler", &MakeHandler<SWelfareHallSignReceiveHandler>},
    {9702, "SGetResourceHandler", &MakeHandler<SGetResourceHandler>},
    {9704, "SGetAllResourceOneKeyHandler", &MakeHandler<SGetAllResourceOneKeyHandler>},
    {9706, "SGetHallResourceInfoHandler", &MakeHandler<SGetHallResourceInfoHandler>},
    {9802, "SWelfareHallOfflineGetBackHandler", &MakeHandler<SWelfareHallOfflineGetBackHandler>},
};

}  // namespace

// Returns a view of the static table, not a copy, so it stays valid for the whole run.
std::span<const HandlerEntry> WelfareHallHandlerEntries() { return kEntries; }

namespace {
// Reads the compile-time table above, so it does not depend on the start-up order of other source
// files.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
