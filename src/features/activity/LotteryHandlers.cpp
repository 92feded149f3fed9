/*
 * Passes seven lottery, ranking and lucky-bag messages on to the data objects that apply them.
 * Each action runs its hook line, fetches its target object and hands over the message by
 * reference; when the target is null it logs an error and the message has no further effect. The
 * handlers keep no state of their own. A constant table ties message ids to factory functions, and
 * both the accessor and the registration object at the end are built from that one table.
 */
#include "features/activity/LotteryHandlers.h"

#include "engine/Log.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/activity/BackStageAppData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetDrawInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetDrawInfoHandler__action_Void__Delegate", this);
    // GetAppLuckDrawInfo and GetLotteryRes exist on two targets: here they belong to the operator
    // lottery, while the SGetServerLuckDrawInfo and SDoServerLuckDraw handlers call the same names
    // on Pad_LotteryNormalData. Mixing them up would update the wrong lottery.
    if (OperatorLotteryCalls* app = OperatorAppCalls::Lottery()) app->GetAppLuckDrawInfo(*_msg);
    else engine::LogError("SGetDrawInfoHandler: no operator lottery state, the answer is dropped");
}

void SGetDrawHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetDrawHandler__action_Void__Delegate", this);
    if (OperatorLotteryCalls* app = OperatorAppCalls::Lottery()) app->GetLotteryRes(*_msg);
    else engine::LogError("SGetDrawHandler: no operator lottery state, the result is dropped");
}

void SGetRichmanInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRichmanInfoHandler__action_Void__Delegate", this);
    if (BackStageAppData* data = BackStageAppData::Get()) data->GetRichmanInfoRes(*_msg);
    else engine::LogError("SGetRichmanInfoHandler: no activity data, the message is dropped");
}

void SGetServerLuckDrawInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetServerLuckDrawInfoHandler__action_Void__Delegate", this);
    if (Pad_LotteryNormalData* data = Pad_LotteryNormalData::Get()) data->GetAppLuckDrawInfo(*_msg);
    else engine::LogError("SGetServerLuckDrawInfoHandler: no server lottery data, the state is dropped");
}

void SDoServerLuckDrawHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoServerLuckDrawHandler__action_Void__Delegate", this);
    if (Pad_LotteryNormalData* data = Pad_LotteryNormalData::Get()) data->GetLotteryRes(*_msg);
    else engine::LogError("SDoServerLuckDrawHandler: no server lottery data, the result is dropped");
}

void SGetXYLBDiscountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetXYLBDiscountHandler__action_Void__Delegate", this);
    if (Pad_LuckyBagData* data = Pad_LuckyBagData::Get()) data->HandleGetXYLBDiscount(*_msg);
    else engine::LogError("SGetXYLBDiscountHandler: no lucky-bag data, the offer is dropped");
}

void SBuyXylbHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyXylbHandler__action_Void__Delegate", this);
    if (Pad_LuckyBagData* data = Pad_LuckyBagData::Get()) data->HandleBuyXylb(*_msg);
    else engine::LogError("SBuyXylbHandler: no lucky-bag data, the purchase is dropped");
}

namespace {

// A new handler needs a row here, or neither the span nor the registration object will know it.
constexpr HandlerEntry kEntries[] = {
    {3079, "SGetDrawInfoHandler", &MakeHandler<SGetDrawInfoHandler>},
    {3081, "SGetDrawHandler", &MakeHandler<SGetDrawHandler>},
    {3083, "SGetRichmanInfoHandler", &MakeHandler<SGetRichmanInfoHandler>},
    {3271, "SGetServerLuckDrawInfoHandler", &MakeHandler<SGetServerLuckDrawInfoHandler>},
    {3273, "SDoServerLuckDrawHandler", &MakeHandler<SDoServerLuckDrawHandler>},
    {8277, "SGetXYLBDiscountHandler", &MakeHandler<SGetXYLBDiscountHandler>},
    {8279, "SBuyXylbHandler", &MakeHandler<SBuyXylbHandler>},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole run.
std::span<const HandlerEntry> LotteryHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialization; kEntries is constexpr and therefore ready before that
// constructor reads it.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
