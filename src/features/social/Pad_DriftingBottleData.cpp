/*
 * Rebuilds the reward map from each opening reply and then tells the bottle panel to show it.
 */
#include "features/social/Pad_DriftingBottleData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {

const PadDataManager::Registration<Pad_DriftingBottleData> kRegistration("_driftingBottleData");

// PadDriftingBottleEvents.OpenFloater.
constexpr uint16_t kOpenFloater = 40054;

}  // namespace

void Pad_DriftingBottleData::SynOpenFloater(const Com::Message::S_OPEN_FLOATER& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_DriftingBottleData__SynOpenFloater_S_OPEN_FLOATER_Void__Delegate", this, msg);
    Reward.Clear();
    // TryAdd keeps the first count, so the order of these steps matters: item 5 with count 2 here
    // beats a lucky item 5 with count 1.
    for (const auto& p : msg.itemlist()) Reward.TryAdd(p.key(), p.value());
    if (msg.exp() > 0) Reward.TryAdd(kExpItemId, msg.exp());
    for (const auto& p : msg.luckyitemlist()) Reward.TryAdd(p.key(), p.value());
    PostUi(kOpenFloater);
}
