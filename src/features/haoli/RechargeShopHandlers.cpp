/*
 * Applies the recharge server messages to client state, with one action() per message type. The
 * table at the end maps message ids to handler factories, and action() then reads the parsed
 * message in _msg. Most handlers fetch the shared hub object through Haoli() and let it do the
 * work; the first-recharge answer goes to Pad_FirstChargeData, and the wealth and VIP answers
 * write straight into PlayerManager::characterInfo. The handlers keep no feature state themselves.
 * In each action the hook stands first, ahead of the null checks, and its key spells out the
 * namespace, class, method and return type.
 */
#include "features/haoli/RechargeShopHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_FirstChargeData.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleUiEvents.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

namespace {

// The hub's data object; null (logged) before the registry has made it.
Pad_HaoliData* Haoli(const char* who) {
    // Looked up anew for each message, so no handler keeps a pointer to the hub object between
    // messages. The key and the type argument belong together: "HaoliData" is the name under which
    // the Pad_HaoliData is registered.
    auto* data = PadDataManager::Get<Pad_HaoliData>("HaoliData");
    // The caller's class name goes into the log, because this one line serves all the hub
    // handlers. The null still goes back to the caller, which has to test it.
    if (!data) engine::LogErrorF("{}: no recharge-welfare data", who);
    return data;
}

}  // namespace

// Stores the role's charge totals, then asks for the niudan info and posts the red-dot event. It
// needs no hub object, since both totals are fields of the role.
void SGetPlayerWealthExtHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPlayerWealthExtHandler__action_Void__Delegate", this);
    RoleInfo* role = PlayerManager::characterInfo;
    // A missing message leaves through this exit too, under the same "no role" warning. Neither
    // the request nor the UI event is sent in that case.
    if (!_msg || !role) {
        engine::LogWarning("SGetPlayerWealthExtHandler: no role");
        return;
    }
    // A record left out is one of totals 0.
    role->totalPayDiamond = _msg->extmsg().totalpaydiamond();
    role->TodayPayDiamond = _msg->extmsg().todaypaydiamond();
    // Both totals are stored before the request and the event go out, so a listener that runs
    // straight from PostUi already finds the new values on the role.
    CServicesHaoli::SendGetNiudanInfo();
    PostUi(RoleUiEvents::SendCheckRedMsg);
}

// The hub handlers below share this shape: a null message ends the action silently, a missing hub
// object ends it with the log from Haoli(), and otherwise the hub's Handle method for that message
// type gets the message by const reference.
void SWeekCardBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWeekCardBuyHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SWeekCardBuyHandler")) data->HandleWeekCardBuy(*_msg);
}

void SMonthCardBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMonthCardBuyHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SMonthCardBuyHandler")) data->HandleMonthCardBuy(*_msg);
}

void SGetCardRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCardRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetCardRewardHandler")) data->HandleGetCardReward(*_msg);
}

void SCardInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCardInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SCardInfoHandler")) data->HandleCardInfo(*_msg);
}

void SHongliVipBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHongliVipBuyHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SHongliVipBuyHandler")) data->HandleHongliVipBuy(*_msg);
    // Stands outside the if, so the event point is reported for each non-null answer, even when
    // Haoli() returned null and the purchase was not applied to the hub.
    PlatformSdkManager::SDKEventPoint("custom_money_change", "goldingot_get", "9");
}

void SGetHongliRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetHongliRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetHongliRewardHandler")) data->HandleGetHongliReward(*_msg);
}

void SMorePayInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMorePayInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SMorePayInfoHandler")) data->HandleMorePayInfo(*_msg);
}

void SGetMorePayRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMorePayRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetMorePayRewardHandler")) data->HandleGetMorePayReward(*_msg);
}

void SPayShopInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPayShopInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SPayShopInfoHandler")) data->HandlePayShopInfo(*_msg);
}

void SBuyPayShopItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyPayShopItemHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SBuyPayShopItemHandler")) data->HandleBuyPayShopItem(*_msg);
}

void SBuyLoginShopItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyLoginShopItemHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SBuyLoginShopItemHandler")) data->HandleBuyLoginShopItem(*_msg);
}

void SGetLoginShopInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLoginShopInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetLoginShopInfoHandler")) data->HandleGetLoginShopInfo(*_msg);
}

void SGetSevenPackageInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSevenPackageInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetSevenPackageInfoHandler")) data->HandleGetSevenPackageInfo(*_msg);
}

void SGetSevenPackageRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSevenPackageRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetSevenPackageRewardHandler")) data->HandleGetSevenPackageReward(*_msg);
}

// SGetPlayerWealthExtHandler requests the niudan info after each wealth update, so the hub must
// cope with this answer coming repeatedly.
void SGetNiudanInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetNiudanInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetNiudanInfoHandler")) data->HandleGetNiudanInfo(*_msg);
}

void SGetNiudanRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetNiudanRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetNiudanRewardHandler")) data->HandleGetNiudanReward(*_msg);
}

void SGetLeiChongInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLeiChongInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetLeiChongInfoHandler")) data->HandleGetLeiChongInfo(*_msg);
}

void SGetLeiChongRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLeiChongRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SGetLeiChongRewardHandler")) data->HandleGetLeiChongReward(*_msg);
}

void SReceiveSevenPayRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveSevenPayRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SReceiveSevenPayRewardHandler")) data->HandleReceiveSevenPayReward(*_msg);
}

// The message carries a Source, and values 1 to 3 (Pad_HaoliData::DayRewardSource) concern the
// hub. No filter is applied here, so HandleDayReceiveCommonReward receives other sources as well
// and has to tell them apart.
void SDayReceiveCommonRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDayReceiveCommonRewardHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_HaoliData* data = Haoli("SDayReceiveCommonRewardHandler")) data->HandleDayReceiveCommonReward(*_msg);
}

void SVipReceiveFirstHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SVipReceiveFirstHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // The server's flag replaces the stored one outright. With no role loaded the answer is
    // dropped without a log, unlike in the wealth handler.
    if (RoleInfo* role = PlayerManager::characterInfo) role->vipFlag = _msg->flag();
}

void SSupervipBuy::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSupervipBuy__action_Void__Delegate", this);
    if (!_msg) return;
    if (RoleInfo* role = PlayerManager::characterInfo) {
        // The end time is taken from the server as it is and widened to the role's 64-bit field;
        // no duration is added to an earlier end time here.
        role->superVipEndTime = int64_t(_msg->supervipendtime());
        // A purchase resets the flag to 0, whatever it was before. SReceiveSupervipDiamondHandler
        // later overwrites it with the value the server sends.
        role->superVipFlag = 0;
    }
}

void SReceiveFirstPay::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveFirstPay__action_Void__Delegate", this);
    if (!_msg) return;
    // This is a different registry object from the hub, with its own key and type, so Haoli()
    // cannot be used here.
    auto* data = PadDataManager::Get<Pad_FirstChargeData>("_firstchargeData");
    // LogError returns void, which lets a void function log and leave in one statement.
    if (!data) return engine::LogError("SReceiveFirstPay: no first-recharge data");
    data->HandleReceiveFirstPay(*_msg);
}

// Writes the same superVipFlag that SSupervipBuy clears, so the last of the two messages to arrive
// decides its value.
void SReceiveSupervipDiamondHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveSupervipDiamondHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (RoleInfo* role = PlayerManager::characterInfo) role->superVipFlag = _msg->flag();
}

namespace {

// Ids have gaps (9426 is followed by 9431), so take a new row's id from the protocol and not from
// its neighbour. The two shops also number their pairs in opposite order: 9410 is the pay shop's
// info and 9412 its purchase, while 9414 is the login shop's purchase and 9416 its info. A handler
// class without a row here is not part of this family's entries.
constexpr HandlerEntry kEntries[] = {
    {8804, "SVipReceiveFirstHandler", &MakeHandler<SVipReceiveFirstHandler>},
    {8808, "SSupervipBuy", &MakeHandler<SSupervipBuy>},
    {8811, "SReceiveFirstPay", &MakeHandler<SReceiveFirstPay>},
    {8813, "SReceiveSupervipDiamondHandler", &MakeHandler<SReceiveSupervipDiamondHandler>},
    {8852, "SGetPlayerWealthExtHandler", &MakeHandler<SGetPlayerWealthExtHandler>},
    {8854, "SWeekCardBuyHandler", &MakeHandler<SWeekCardBuyHandler>},
    {8855, "SMonthCardBuyHandler", &MakeHandler<SMonthCardBuyHandler>},
    {8857, "SGetCardRewardHandler", &MakeHandler<SGetCardRewardHandler>},
    {8859, "SCardInfoHandler", &MakeHandler<SCardInfoHandler>},
    {8864, "SHongliVipBuyHandler", &MakeHandler<SHongliVipBuyHandler>},
    {8866, "SGetHongliRewardHandler", &MakeHandler<SGetHongliRewardHandler>},
    {9406, "SMorePayInfoHandler", &MakeHandler<SMorePayInfoHandler>},
    {9408, "SGetMorePayRewardHandler", &MakeHandler<SGetMorePayRewardHandler>},
    {9410, "SPayShopInfoHandler", &MakeHandler<SPayShopInfoHandler>},
    {9412, "SBuyPayShopItemHandler", &MakeHandler<SBuyPayShopItemHandler>},
    {9414, "SBuyLoginShopItemHandler", &MakeHandler<SBuyLoginShopItemHandler>},
    {9416, "SGetLoginShopInfoHandler", &MakeHandler<SGetLoginShopInfoHandler>},
    {9418, "SGetSevenPackageInfoHandler", &MakeHandler<SGetSevenPackageInfoHandler>},
    {9420, "SGetSevenPackageRewardHandler", &MakeHandler<SGetSevenPackageRewardHandler>},
    {9422, "SGetNiudanInfoHandler", &MakeHandler<SGetNiudanInfoHandler>},
    {9424, "SGetNiudanRewardHandler", &MakeHandler<SGetNiudanRewardHandler>},
    {9426, "SGetLeiChongInfoHandler", &MakeHandler<SGetLeiChongInfoHandler>},
    {9431, "SGetLeiChongRewardHandler", &MakeHandler<SGetLeiChongRewardHandler>},
    {9914, "SReceiveSevenPayRewardHandler", &MakeHandler<SReceiveSevenPayRewardHandler>},
    {9916, "SDayReceiveCommonRewardHandler", &MakeHandler<SDayReceiveCommonRewardHandler>},
};

}  // namespace

// Hands out a view and not a copy; the array behind it is constant and lives as long as the
// program.
std::span<const HandlerEntry> RechargeShopHandlerEntries() { return kEntries; }

namespace {
// The unnamed namespace keeps this name local, so other handler sources can define a kRegistered
// of their own without a clash at link time.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
