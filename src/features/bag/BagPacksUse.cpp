// The general use of a bag item: the client's own rules before the server is asked (panels,
// places, treasure maps, blood pool, offline time), the use of an item id over its stacks,
// the automatic treasure maps and the daily use counts.
#include <algorithm>
#include <string>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/Util.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagUseLinks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/fashion/CServicesFashion.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolRightBottonTip.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int32_t kMountCardType = 13000, kMountCardSubType = 13009;
constexpr int32_t kFashionType = 9000, kFashionSubType = 9000;
// The blood-pool SUB_TYPE has the same value as the fashion SUB_TYPE above, so SUB_TYPE alone
// cannot tell the two apart. IsBloodPoolItem also looks at TYPE for this reason.
constexpr int32_t kBloodPoolSubType = 9000, kNoTravelSubType = 1102, kTreasureMapSubType = 17001;
constexpr int32_t kBloodPoolCeiling = 30000000;
constexpr int32_t kClosedOnTravelItem = 120000;
constexpr int32_t kOfflineItemConstant = 2024, kOfflineLimitConstant = 2200;
// Server units per world unit of the path grid.
constexpr float kPathScale = 25.0f;
constexpr float kTreasureBarSeconds = 2.7f;
constexpr auto kSetCollectBar = MainGuiEvents::SetCollectBar;

const T_base_item* ItemRow(int32_t itemId) { return LoadConfigManager::GetItemBaseConfig(config::DecKey(itemId)); }

// The request of this Part: always index 0 and GetExpCondition 1.
void SendUse(const BagItem& item, int32_t num) { CServicesBackPack::SendUseBackPackItem(item.PlayerBackpackID, num, 0, 1); }

// Without a tooltip manager the message is dropped and nothing is logged.
void MidMessage(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The new-item notice is closed when it shows the item the travel replaces.
void CloseNoticeOfTravelItem() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolRightBottonTip) return;
    auto* tip = dynamic_cast<UIToolRightBottonTip*>(tips->ToolRightBottonTip.get());
    const auto go = tips->ToolRightBottonTip->gameObject();
    // The tip object can exist while hidden, so it must also be active before its current item
    // counts.
    if (tip && go && go->activeInHierarchy() && tip->GetCurItem() && tip->GetCurItem()->ItemId == kClosedOnTravelItem)
        tip->CLoseThis();
}

// Runs at once when the player is already on the item's map, otherwise as the callback of the map
// transfer. The notice is closed before the walk link is tested, so it closes even when no walk
// can start.
void TravelStep(const BagItem& item) {
    CloseNoticeOfTravelItem();
    if (!BagUseLinks::WalkToUsePlace) {
        engine::LogError("item use: no walk to the item's place, item " + std::to_string(item.ItemId) + " not used");
        return;
    }
    BagUseLinks::WalkToUsePlace(item.UseMapid, item.UsePosX, item.UsePosY, item.PlayerBackpackID);
}

// Whether the main player stands at the item's place: on its map within 1.0 on the ground.
bool AtUsePlace(const BagItem& item) {
    // An unset link counts as map 0, here and in the other map lookups of this file.
    const int32_t map = BagUseLinks::CurrentMapId ? BagUseLinks::CurrentMapId() : 0;
    if (map != item.UseMapid) return false;
    const auto pos = BagUseLinks::MainPlayerPosition ? BagUseLinks::MainPlayerPosition() : std::nullopt;
    if (!pos) return false;
    // The item's place is in server units while the player's position is in world units. A
    // coordinate of 250 becomes 10, so the tolerance of 1.0 below equals 25 server units.
    const engine::Vector3 place = item.UsePos() / kPathScale;
    return Util::Get2DDistance(place, *pos) <= 1.0f;
}

}  // namespace

// Runs the client's rules in a fixed order: mount card, offline time, fashion, place and treasure
// map, blood pool. A rule that deals with the item itself returns; whatever falls through reaches
// the plain request at the end. Count is what the caller asks for, but the blood-pool rule
// replaces it.
void BagPacks::UseItem(BagItemPtr currentBagItem, int32_t Count, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__UseItem_BagItem_Int32_Int32_Void__Delegate", this, currentBagItem, Count, index);
    (void)index;
    if (!currentBagItem) {
        engine::LogError("UseItem without an item");
        return;
    }
    BagItem& item = *currentBagItem;
    const T_base_item* config = item.ItemConfig;
    // Mount cards only open the mount panel; no use request is sent for them.
    if (config && config->TYPE == kMountCardType && config->SUB_TYPE == kMountCardSubType) {
        if (PadHost::Linkfun) PadHost::Linkfun("openui_mount", PadConst::OpenUiType::OPENTYPE_DEFAULT);
        return;
    }
    // True means the item was dealt with, whether sent or refused, so a second request must not
    // follow.
    if (CheckOfflineTm(currentBagItem, Count)) return;
    // This branch does not return: the use request still goes out further down. The callback is
    // stored before that request, so it is already in place when the new fashion arrives.
    if (config && config->TYPE == kFashionType && config->SUB_TYPE == kFashionSubType) {
        // The fashion the item gives is worn at once: the fashion data runs this on its next
        // update, which brings the new fashion's id.
        if (auto* data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow"))
            data->AutoDressOnAC = [](int32_t playerFashionId) {
                CServicesFashion::SendFashionDressUndress(playerFashionId, 1);
            };
        else
            engine::LogError("UseItem: no fashion data, fashion item " + std::to_string(item.ItemId) +
                             " is not worn at once");
    }
    // Items of this SUB_TYPE skip the place test but still go through the notice step below.
    const bool noTravel = config && config->SUB_TYPE == kNoTravelSubType;
    if (item.UseByPos() || noTravel) {
        if (!noTravel && !AtUsePlace(item)) {
            // On another map the transfer comes first and the walk follows in its callback; on the
            // right map the walk starts directly. Either way this call sends no use request.
            const int32_t map = BagUseLinks::CurrentMapId ? BagUseLinks::CurrentMapId() : 0;
            if (map != item.UseMapid) {
                if (!BagUseLinks::MapTransfer) {
                    engine::LogError("item use: no map transfer, item " + std::to_string(item.ItemId) + " not used");
                    return;
                }
                // The lambda holds its own shared reference, so the item stays alive until the
                // transfer calls back, even if the bag has dropped it meanwhile.
                BagUseLinks::MapTransfer(item.UseMapid, [currentBagItem] { TravelStep(*currentBagItem); });
            } else {
                TravelStep(item);
            }
            return;
        }
        // The first use at the place only shows the notice, which puts the item into showItemList.
        // A later call for the same item finds it there and goes on, as long as the list still
        // holds it.
        if (!IsShowBagItem(item.PlayerBackpackID)) {
            ShowSingleItemUseTip(item.PlayerBackpackID);
            return;
        }
        // The row is looked up by item id because an item used by position can get here with a
        // null ItemConfig.
        const T_base_item* row = ItemRow(item.ItemId);
        if (!row) return;
        if (row->SUB_TYPE == kTreasureMapSubType) {
            // Treasure maps are used one at a time; a larger Count is refused, not cut down to 1.
            if (Count > 1) {
                engine::LogError("使用藏宝图数量大于1");
                return;
            }
            // The request is handed over with the collect bar's event instead of being sent here.
            // Item and Count are captured by value so that they stay valid after this call
            // returns.
            std::function<void()> done = [currentBagItem, Count] { SendUse(*currentBagItem, Count); };
            PostUi(kSetCollectBar, kTreasureBarSeconds, common::GameTexts::Language("uitips", "wabao"), std::move(done),
                   std::to_string(row->ITEM_ID));
            return;
        }
    } else if (config && IsBloodPoolItem(*config)) {
        const RoleInfo* role = PlayerManager::characterInfo;
        // Kept in 64 bits so that adding EFFECT_VALUE below cannot overflow. Without role data the
        // pool counts as empty.
        const int64_t pool = role ? role->BloodPool : 0;
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (pool >= kBloodPoolCeiling) {
            if (tips) tips->SetToolTipsHide();
            MidMessage(common::GameTexts::Language("bloodpool", "max"));
            return;
        }
        // EFFECT_VALUE is the divisor further down, so zero has to be stopped here, and a negative
        // value would make the count meaningless.
        if (config->EFFECT_VALUE <= 0) {
            engine::LogErrorF("blood-pool item {} adds {} (EFFECT_VALUE), not used", config->ITEM_ID, config->EFFECT_VALUE);
            return;
        }
        // Even one item would pass the ceiling: a pool of 29500000 plus 1000000 gives 30500000.
        // The player is asked first, and agreeing sends exactly one item whatever Count was.
        // Without a tooltip manager nobody can be asked, so nothing is sent.
        if (pool + config->EFFECT_VALUE > kBloodPoolCeiling) {
            if (!tips) return;
            tips->SetToolTipsHide();
            tips->ShowDialogTip(common::GameTexts::Language("bloodpool", "tip"),
                                [currentBagItem] { SendUse(*currentBagItem, 1); }, [] {}, false, false);
            return;
        }
        // Uses as many as fit without waste, whatever Count was passed. With a pool of 12000000
        // and 5000000 per item, 18000000 / 5000000 rounds down to 3; a stack of 2 then lowers it
        // to 2.
        int64_t fits = (kBloodPoolCeiling - pool) / config->EFFECT_VALUE;
        fits = std::min<int64_t>(fits, GetItemCount(config->ITEM_ID));
        fits = std::min<int64_t>(fits, item.Num);
        // The ceiling test above already ensures that at least one fits, so only an empty stack or
        // a zero item count leads here.
        if (fits < 1) return;
        Count = int32_t(fits);
    }
    SendUse(item, Count);
}

// TYPE 9000 with SUB_TYPE 9000 is a fashion item; the same SUB_TYPE under another TYPE is a
// blood-pool item.
bool BagPacks::IsBloodPoolItem(const T_base_item& row) {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__IsBloodPoolItem_Object_Boolean__Delegate", nullptr, &row);
    return row.SUB_TYPE == kBloodPoolSubType && !(row.TYPE == kFashionType && row.SUB_TYPE == kFashionSubType);
}

// Returns whether the item was dealt with here, not whether it was used: a refusal also gives
// true. False sends the caller on to its other rules.
bool BagPacks::CheckOfflineTm(BagItemPtr currentBagItem, int32_t Count) {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__CheckOfflineTm_BagItem_Int32_Boolean__Delegate", nullptr, currentBagItem, Count);
    const int32_t offlineItem = LoadConfigManager::GetCommonConstant(kOfflineItemConstant);
    // The offline-time item is named by a common constant; a constant of zero or less turns this
    // rule off.
    if (offlineItem <= 0 || !currentBagItem || !currentBagItem->ItemConfig ||
        currentBagItem->ItemConfig->ITEM_ID != offlineItem)
        return false;
    const T_base_item* row = ItemRow(offlineItem);
    if (!row) return false;
    const int64_t limit = LoadConfigManager::GetCommonConstant(kOfflineLimitConstant);
    const int64_t step = row->EFFECT_VALUE;
    // Stops a division by zero below. Returning true keeps the caller from sending the item
    // anyway.
    if (step <= 0) {
        engine::LogErrorF("offline-time item {} adds {} (EFFECT_VALUE), not used", offlineItem, step);
        return true;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t held = role ? std::max<int64_t>(role->OfflineTime, 0) : 0;
    // Not even one item's time fits. This also covers a held time already above the limit, where
    // the difference is negative.
    if (limit - held < step) {
        MidMessage(common::GameTexts::Language("setting", "OffLineTmOut"));
        return true;
    }
    // With a limit of 72000, 60000 held and a step of 5000, 12000 / 5000 gives 2, so a Count of 5
    // sends 2 and a Count of 1 sends 1. The inner max keeps the upper bound of the clamp from
    // falling below its lower bound, which std::clamp does not allow.
    const int64_t num = std::clamp<int64_t>((limit - held) / step, 0, std::max(Count, 0));
    SendUse(*currentBagItem, int32_t(num));
    return true;
}

// Sends straight to the server without the rules of the other UseItem. If the bag holds fewer than
// num, all matching stacks are sent and the rest is dropped silently.
void BagPacks::UseItem(int32_t itemid, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__UseItem_Int32_Int32_Void__Delegate", this, itemid, num);
    for (const auto& [id, item] : BagItemPackIndexs) {
        if (num <= 0) break;
        if (item->ItemId != itemid) continue;
        // Each stack needs its own request. For num 7 over stacks of 3 and 5, the first sends 3
        // and leaves 4, then the second covers the remaining 4 and ends the loop.
        if (item->Num >= num) {
            SendUse(*item, num);
            return;
        }
        SendUse(*item, item->Num);
        num -= item->Num;
    }
}

// Prefers a treasure map for the current map, which needs no transfer, and otherwise takes the
// first one in pack order. When none is left it passes false to the role's AutoUseTreasureMap.
void BagPacks::AutoUseTreatureMap() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__AutoUseTreatureMap_Void__Delegate", this);
    const int32_t map = BagUseLinks::CurrentMapId ? BagUseLinks::CurrentMapId() : 0;
    BagItemPtr first;
    for (const auto& [id, item] : BagItemPackIndexs) {
        if (!item->ItemConfig || item->ItemConfig->SUB_TYPE != kTreasureMapSubType) continue;
        if (item->UseMapid == map) {
            // One at a time, because UseItem refuses a larger count for treasure maps. The loop is
            // left right after the call, so the iterators are not used again.
            UseItem(item, 1, 0);
            return;
        }
        if (!first) first = item;
    }
    if (first) {
        UseItem(first, 1, 0);
        return;
    }
    if (RoleInfo* role = PlayerManager::characterInfo) role->AutoUseTreasureMap(false);
}

// Replaces the whole notice list with this one item. The list is cleared before the lookup, so an
// unknown id leaves it empty and shows no notice.
void BagPacks::ShowSingleItemUseTip(int32_t PlayerBackpackID) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__ShowSingleItemUseTip_Int32_Void__Delegate", this, PlayerBackpackID);
    showItemList.clear();
    const BagItemPtr* item = BagItemPackIndexs.Find(PlayerBackpackID);
    if (!item) return;
    showItemList.push_back(*item);
    ShowNoticeList();
}

// Compares the backpack id, not the item id, so another stack of the same item does not count as
// shown.
bool BagPacks::IsShowBagItem(int32_t bagpackid) const {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__IsShowBagItem_Int32_Boolean__Delegate", this, bagpackid);
    for (const BagItemPtr& item : showItemList)
        if (item && item->PlayerBackpackID == bagpackid) return true;
    return false;
}

namespace {

// Uses a day: ITEM_TIMES, plus ITEM_ADD_TIMES from VIP_LEVEL_ADD on.
int32_t DailyAllowance(const T_base_item& row) {
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t vip = role ? role->viplvl : 0;
    // With ITEM_TIMES 5, ITEM_ADD_TIMES 3 and VIP_LEVEL_ADD 4, level 3 gives 5 uses and level 4
    // gives 8. Without role data the level is 0.
    return vip < row.VIP_LEVEL_ADD ? row.ITEM_TIMES : row.ITEM_TIMES + row.ITEM_ADD_TIMES;
}

}  // namespace

// Keeps the server's used counts and writes the uses left into the items held now. Items without
// an entry keep their UseNum, and GetItemUseNum reads the same kept list later.
void BagPacks::UpdateItemUseNum(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& useNum) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__UpdateItemUseNum_RepeatedField_Void__Delegate", this, useNum);
    // The merge passes the kept list back in: it is not copied onto itself.
    if (usedNum.get() != &useNum)
        usedNum = std::make_unique<google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>>(useNum);
    // Every stack of an item gets the same number, since the count belongs to the item id: an
    // allowance of 8 with 3 used sets 5 on each stack.
    for (const auto& entry : *usedNum)
        for (const auto& [id, item] : BagItemPackIndexs)
            if (item->ItemId == entry.key() && item->ItemConfig)
                item->UseNum = DailyAllowance(*item->ItemConfig) - entry.value();
}

// Works from the kept list and the configuration, so the item need not be in the bag. Without an
// entry the full allowance is left; an item without a row gives 0.
int32_t BagPacks::GetItemUseNum(int32_t itemId) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetItemUseNum_Int32_Int32__Delegate", this, itemId);
    const T_base_item* row = ItemRow(itemId);
    if (!row) return 0;
    const int32_t allowance = DailyAllowance(*row);
    if (usedNum)
        for (const auto& entry : *usedNum)
            if (entry.key() == itemId) return allowance - entry.value();
    return allowance;
}

// Returns the comma-separated pieces between the first opening and the first closing bracket:
// "Forest(101,20,35)" gives "101", "20" and "35". Pieces are neither trimmed nor checked to be
// numbers.
std::vector<std::string> BagPacks::GetMapandPos(const std::string& des) {
    using Result = std::vector<std::string>;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetMapandPos_String_String_arr___Delegate", this, des);
    Result out;
    const size_t open = des.find('(');
    const size_t close = des.find(')');
    // Without both brackets in order there is no place in the text.
    if (open == std::string::npos || close == std::string::npos || close < open) return out;
    const std::string inner = des.substr(open + 1, close - open - 1);
    size_t from = 0;
    // The piece is stored before the test for the last comma, so the final piece is kept too.
    // Empty brackets therefore give one empty string, not an empty result.
    while (true) {
        const size_t comma = inner.find(',', from);
        out.push_back(inner.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}
