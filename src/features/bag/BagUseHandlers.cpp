#include "features/bag/BagUseHandlers.h"

#include <vector>

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/MessageHandler.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolShowRewardTip.h"

namespace NetSocket::Handler {

namespace {

// The reward whose tip also tells of the extra daily uses a VIP level gives.
constexpr int32_t kVipRewardItem = 310016;

}  // namespace

void SUseBackpackItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUseBackpackItemHandler__action_Void__Delegate", this);
    const std::vector<BagItemPtr> rewards = UIUtility::GetRechargeInfo(_msg->items());
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolShowReward) {
        engine::LogError("S_USE_BACKPACK_ITEM: no reward tip, the use's rewards are not shown");
        return;
    }
    if (_msg->itemid() == kVipRewardItem)
        tips->ToolShowReward->ShowRewardTip(rewards, kVipRewardItem);
    else
        tips->ToolShowReward->ShowRewardTip(rewards, nullptr, false);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {6010, "SUseBackpackItemHandler", &MakeHandler<SUseBackpackItemHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
