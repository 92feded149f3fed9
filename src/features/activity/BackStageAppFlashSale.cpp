// The flash sales (activities 17 to 20): goods and bought counts per activity, purchase results.
#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackStageAppParts.h"
#include "features/activity/PadFlashSaleEvents.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/UIUtility.h"

// UpdateFlashSaleState does not post an event itself, unlike the festival state updates, so it is
// posted here once both the goods and the counts are in place.
void BackStageAppData::GetFlashSaleInfo(const Com::Message::S_GET_BUY_ITEM_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetFlashSaleInfo_S_GET_BUY_ITEM_INFO_Void__Delegate", this, msg);
    UpdateFlashSaleList(msg.buyitemawdlist(), msg.appid());
    UpdateFlashSaleState(msg.buyitemawdmap(), msg.appid());
    PostUi(PadFlashSaleEvents::UpdateFlashSaleState);
}

void BackStageAppData::UpdateFlashSaleList(const google::protobuf::RepeatedPtrField<Com::Message::BuyItemMsg>& msg,
                                           int32_t appid) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateFlashSaleList_RepeatedField_Int32_Void__Delegate", this, msg, appid);
    flashSaleInfoListByAppid[appid].assign(msg.begin(), msg.end());
}

void BackStageAppData::UpdateFlashSaleState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& msg,
                                            int32_t appid) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateFlashSaleState_RepeatedField_Int32_Void__Delegate", this, msg, appid);
    std::map<int32_t, int32_t> counts;
    for (const Com::Message::IntIntMapMsg& kv : msg) counts[kv.key()] = kv.value();
    // The activity's counts are replaced as a whole. A good that is missing from the message then
    // reads as 0 in FlashSaleBought.
    flashSaleStateByAppid[appid] = std::move(counts);
}

// Looks up with find on both levels, so asking about an unknown activity or good returns 0 without
// adding empty entries to the maps.
int32_t BackStageAppData::FlashSaleBought(int32_t appid, int32_t goodId) const {
    CORV_HOTFIX_HOOK(int32_t, "__BackStageAppData__FlashSaleBought_Int32_Int32_Int32__Delegate", this, appid, goodId);
    auto app = flashSaleStateByAppid.find(appid);
    if (app == flashSaleStateByAppid.end()) return 0;
    auto good = app->second.find(goodId);
    return good == app->second.end() ? 0 : good->second;
}

// The message carries the new total, not the amount just bought, so the old count must be read
// before it is overwritten. The count is stored and announced first, which keeps it correct even
// when no popup follows.
void BackStageAppData::GetFlashSaleAwd(const Com::Message::S_BUY_ITEM_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetFlashSaleAwd_S_BUY_ITEM_AWD_Void__Delegate", this, msg);
    // A good without a stored count counts as none bought before.
    const int32_t old = FlashSaleBought(msg.appid(), msg.id());
    flashSaleStateByAppid[msg.appid()][msg.id()] = msg.cnt();
    PostUi(PadFlashSaleEvents::UpdateFlashSaleState);
    // Points into the stored goods list, so it is good just as long as that list is not
    // reassigned; it is used within this call alone.
    const Com::Message::BuyItemMsg* good = nullptr;
    if (auto list = flashSaleInfoListByAppid.find(msg.appid()); list != flashSaleInfoListByAppid.end())
        for (const Com::Message::BuyItemMsg& g : list->second)
            if (g.id() == msg.id()) {
                good = &g;
                break;
            }
    if (!good) {
        engine::LogWarningF("BackStageAppData: flash sale {} has no good {}, its count is kept without a reward popup",
                            msg.appid(), msg.id());
        return;
    }
    // From 2 bought to 5 bought gives 3, and a reward of 10 pieces is then shown as 30.
    const int32_t bought = msg.cnt() - old;
    // A repeated answer with the same total gives 0 and a lower total gives a negative number;
    // neither may scale the reward, so the popup is skipped.
    if (bought <= 0) {
        engine::LogWarningF("BackStageAppData: flash sale {} good {} went from {} to {}, no reward shown", msg.appid(),
                            msg.id(), old, msg.cnt());
        return;
    }
    std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(good->reward());
    // The row describes the reward for one purchase, so each item is multiplied by the number just
    // bought. Null items are passed over.
    for (const BagItemPtr& item : items)
        if (item) item->Num *= bought;
    backstage::ShowReward(items);
}
