/*
 * Applies the replies of the treasury, divination and secret-treasure features. The five treasury
 * actions forward to GameDataManager::lotteryData and the three secret-treasure ones to
 * Pad_TreasureData; both groups do nothing, without a log line, when the message or the target is
 * missing. The divination answer is handled in place: it updates the role, shows a reward prepared
 * earlier and posts a UI message. The id table at the end feeds both the accessor and the
 * registration object.
 */
#include "features/activity/LuckyTreasuryHandlers.h"

#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "features/activity/LotteryData.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/Pad_TreasureData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/AwardData.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

void SGetLuckyTreasuryLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLuckyTreasuryLogHandler__action_Void__Delegate", this);
    // The message is tested first and the data object second, so neither is dereferenced while
    // null.
    if (_msg && GameDataManager::lotteryData) GameDataManager::lotteryData->StorageLogResult(*_msg);
}

void SGetTreasuryStorageDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetTreasuryStorageDataHandler__action_Void__Delegate", this);
    if (_msg && GameDataManager::lotteryData) GameDataManager::lotteryData->StorageDataResult(*_msg);
}

void SLuckyTreasuryLotteryHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SLuckyTreasuryLotteryHandler__action_Void__Delegate", this);
    if (_msg && GameDataManager::lotteryData) GameDataManager::lotteryData->LotteryResult(*_msg);
}

void SReceiveStorageItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveStorageItemHandler__action_Void__Delegate", this);
    if (_msg && GameDataManager::lotteryData) GameDataManager::lotteryData->GetStorageItemResult(*_msg);
}

void STidyLtStorageHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STidyLtStorageHandler__action_Void__Delegate", this);
    if (_msg && GameDataManager::lotteryData) GameDataManager::lotteryData->TidyStorageResult(*_msg);
}

// Works through three independent steps once a message is present: store the state, show the
// reward, post to the panel. A missing role or reward skips just its own step.
void SDivineGetAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDivineGetAwdHandler__action_Void__Delegate", this);
    if (!_msg) {
        engine::LogError("SDivineGetAwdHandler: no parsed message; the divination state stays as it was");
        return;
    }
    // Without a role the new state is not kept, yet the steps below still run.
    if (RoleInfo* role = PlayerManager::characterInfo) role->divinationState = _msg->divinationstate();
    // The divination panel prepared the reward it divined; it closes on this answer.
    const AwardData* award = GameDataManager::awardData.get();
    // The reply supplies the state alone; the items shown come from awardData, so they must have
    // been put there before this answer arrives. Both the object and its DivineItems may be
    // absent.
    if (award && award->DivineItems) LotteryShowReward(*award->DivineItems);
    else engine::LogWarning("SDivineGetAwdHandler: no divined reward was prepared, none is shown");
    constexpr uint16_t kShowDivine = 39070;
    // Posted whether or not a reward was shown, so the panel gets its answer in both cases. The
    // template arguments fix the payload types, and the callback passed is an empty std::function.
    PostUi<bool, bool, std::function<void()>>(kShowDivine, false, false, std::function<void()>());
}

void SGetPlayerSerectTreasureHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPlayerSerectTreasureHandler__action_Void__Delegate", this);
    // Get() runs in the if-initializer, before _msg is tested, so it is called even when there is
    // no message.
    if (Pad_TreasureData* treasure = Pad_TreasureData::Get(); _msg && treasure) treasure->GetPlayerSerectTreasureRes(*_msg);
}

void SGetPlayerTreasureAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPlayerTreasureAwdHandler__action_Void__Delegate", this);
    if (Pad_TreasureData* treasure = Pad_TreasureData::Get(); _msg && treasure) treasure->GetSerectTreasureAwdRes(*_msg);
}

void SGetUpdateTreasureHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetUpdateTreasureHandler__action_Void__Delegate", this);
    if (Pad_TreasureData* treasure = Pad_TreasureData::Get(); _msg && treasure) treasure->GetSerectTreasureUpdateInfoRes(*_msg);
}

namespace {

// Both users below read this table, so a handler without a row here is absent from both.
constexpr HandlerEntry kEntries[] = {
    {4502, "SGetLuckyTreasuryLogHandler", &MakeHandler<SGetLuckyTreasuryLogHandler>},
    {4504, "SGetTreasuryStorageDataHandler", &MakeHandler<SGetTreasuryStorageDataHandler>},
    {4506, "SLuckyTreasuryLotteryHandler", &MakeHandler<SLuckyTreasuryLotteryHandler>},
    {4508, "SReceiveStorageItemHandler", &MakeHandler<SReceiveStorageItemHandler>},
    {4510, "STidyLtStorageHandler", &MakeHandler<STidyLtStorageHandler>},
    {11493, "SDivineGetAwdHandler", &MakeHandler<SDivineGetAwdHandler>},
    {11495, "SGetPlayerSerectTreasureHandler", &MakeHandler<SGetPlayerSerectTreasureHandler>},
    {11497, "SGetPlayerTreasureAwdHandler", &MakeHandler<SGetPlayerTreasureAwdHandler>},
    {11498, "SGetUpdateTreasureHandler", &MakeHandler<SGetUpdateTreasureHandler>},
};

}  // namespace

std::span<const HandlerEntry> LuckyTreasuryHandlerEntries() { return kEntries; }

namespace {
// Built at static initialization, after the constexpr table already has its values.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
