/*
 * Turns two server answers into tips on screen. A use answer has its item list converted to
 * rewards for the reward tip, while an item answer is built into a temporary BagItem and shown in
 * the item tip. Both stop with a log line when something they need is absent. The table at the end
 * ties message numbers 6010 and 6020 to the handlers.
 */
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
    // The one special item picks the overload that takes an item id; other uses pass null there.
    if (_msg->itemid() == kVipRewardItem)
        tips->ToolShowReward->ShowRewardTip(rewards, kVipRewardItem);
    else
        tips->ToolShowReward->ShowRewardTip(rewards, nullptr, false);
}

// Exact matches only, not a range: 6100 counts as equipment, 6150 does not.
bool SSelectItemInfoHandler::IsEquipType(int32_t itemType) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SSelectItemInfoHandler__IsEquipType_Int32_Boolean__Delegate", nullptr,
                     itemType);
    static constexpr int32_t kEquipTypes[] = {6000, 6100, 6200};
    for (int32_t t : kEquipTypes)
        if (t == itemType) return true;
    return false;
}

void SSelectItemInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectItemInfoHandler__action_Void__Delegate", this);
    if (!_msg->has_pbmsg()) {
        engine::LogWarning("S_SELECT_ITEM_INFO without an item record, ignored");
        return;
    }
    const Com::Message::PlayerBackpackMsg& record = _msg->pbmsg();
    // The row is needed before the item can be created, because its TYPE decides between equipment
    // and a generic item.
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(config::DecKey(record.itemid()));
    if (!row) {
        engine::LogWarningF("S_SELECT_ITEM_INFO for item {} without an item row, not shown", record.itemid());
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("S_SELECT_ITEM_INFO: the tips layer does not exist, item not shown");
        return;
    }
    // The tip shares the item; the next answer's item replaces it there.
    BagItemPtr item = BagItem::Create(IsEquipType(row->TYPE) ? BagItemType::Equement : BagItemType::Generic, record.itemid());
    BagPacks::CopyRecord(*item, record, BagPacks::RecordCopy::OtherPlayer);
    // Set after the copy, so these two values stand whatever the record brought.
    item->ItemConfig = row;
    item->posType = PositionType::Bag;
    // The item is moved into the call and must not be used after it.
    tips->ShowPad(true, std::move(item), false);
}

namespace {

// A new handler needs a row here with its message number, its name and its maker.
constexpr HandlerEntry kEntries[] = {
    {6010, "SUseBackpackItemHandler", &MakeHandler<SUseBackpackItemHandler>},
    {6020, "SSelectItemInfoHandler", &MakeHandler<SSelectItemInfoHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
