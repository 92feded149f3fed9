/*
 * Routes the welfare gift messages to the data objects that apply them. The table at the end ties
 * each message id to a handler name and a factory, and the registered list is built from that
 * table. An action looks its data object up when it runs and skips it if there is none, so a
 * message that comes too early is dropped, not queued. The app download and discount package
 * actions hold nothing but their hook.
 */
#include "features/welfare/WelfareGiftHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/OlAwardData.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "platform/PlatformSdkManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

namespace {
// The main screen shows or hides its login gift effect with the answer.
constexpr auto kShowLoginGiftEffect = MainGuiEvents::ShowLoginGiftEffect;
}  // namespace

void SGetReceivedDownAPPHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetReceivedDownAPPHandler__action_Void__Delegate", this);
}

void SGetLevelUpGiftStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLevelUpGiftStateHandler__action_Void__Delegate", this);
    // The data object is fetched anew for each message and never stored, so the handler cannot
    // hold a stale pointer to it.
    if (OlAwardData* ol = OlAwardData::Get()) ol->setLvlUpGiftState(*_msg);
}

void SGetLevelUpGiftHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLevelUpGiftHandler__action_Void__Delegate", this);
    if (OlAwardData* ol = OlAwardData::Get()) ol->lvlUpGiftRes(*_msg);
}

void SGetOnlineGiftHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOnlineGiftHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->OnlineGiftRes(*_msg);
}

void SGetOnlineGiftStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOnlineGiftStateHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->OnlineGiftStateRes(*_msg);
}

void SReceiveDownAPPRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveDownAPPRewardHandler__action_Void__Delegate", this);
}

void SDiscountPackageInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDiscountPackageInfoHandler__action_Void__Delegate", this);
}

void SDiscountPackageBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDiscountPackageBuyHandler__action_Void__Delegate", this);
}

void SGetloginRewardInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetloginRewardInfoHandler__action_Void__Delegate", this);
    if (AwardData* award = AwardData::Get()) award->GetLoginRewardInfoHandler(*_msg);
    // The same reply feeds two objects, each with its own null test, so one being absent does not
    // keep the other from updating.
    if (auto* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData")) gifts->HaveLoginRewardInfoHandler(*_msg);
}

void SReceiveLoginRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveLoginRewardHandler__action_Void__Delegate", this);
    // Reported for every reply that gets here, before its content is looked at and even if neither
    // data object exists.
    PlatformSdkManager::SDKEventPoint("custom_active", "login_reward", "1");
    if (AwardData* award = AwardData::Get()) award->ReceiveLoginRewardHandler(*_msg);
    Pad_LoginGiftData* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    if (gifts) gifts->ReceiveLoginRewardHandler(*_msg);
    // Must come after ReceiveLoginRewardHandler, so that the check sees the state this reply left
    // behind. Without gift data false is posted, so the main screen still gets an answer.
    PostUi<MsgOneParam<bool>>(kShowLoginGiftEffect, gifts && gifts->CheckCurrentIsReward());
}

namespace {

// The id, the name and the factory of a row must belong together: a row that names one handler and
// makes another would still compile.
constexpr HandlerEntry kEntries[] = {
    {8409, "SGetReceivedDownAPPHandler", &MakeHandler<SGetReceivedDownAPPHandler>},
    {8411, "SGetLevelUpGiftStateHandler", &MakeHandler<SGetLevelUpGiftStateHandler>},
    {8413, "SGetLevelUpGiftHandler", &MakeHandler<SGetLevelUpGiftHandler>},
    {8415, "SGetOnlineGiftHandler", &MakeHandler<SGetOnlineGiftHandler>},
    {8417, "SGetOnlineGiftStateHandler", &MakeHandler<SGetOnlineGiftStateHandler>},
    {8419, "SReceiveDownAPPRewardHandler", &MakeHandler<SReceiveDownAPPRewardHandler>},
    {9602, "SDiscountPackageInfoHandler", &MakeHandler<SDiscountPackageInfoHandler>},
    {9604, "SDiscountPackageBuyHandler", &MakeHandler<SDiscountPackageBuyHandler>},
    {11502, "SGetloginRewardInfoHandler", &MakeHandler<SGetloginRewardInfoHandler>},
    {11504, "SReceiveLoginRewardHandler", &MakeHandler<SReceiveLoginRewardHandler>},
};

}  // namespace

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const HandlerEntry> WelfareGiftHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization; kEntries is a compile-time constant and is therefore ready
// before this constructor runs.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
