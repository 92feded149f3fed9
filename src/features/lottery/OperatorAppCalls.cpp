/*
 * Looks up the activity data object in the registry and presents it through one of four
 * interfaces. The accessors share one template and cache no pointer, so a later call can succeed
 * where an earlier one gave null.
 */
#include "features/lottery/OperatorAppCalls.h"

#include <atomic>

#include "engine/Log.h"
#include "ui/PadDataManager.h"

namespace OperatorAppCalls {

namespace {
constexpr const char* kField = "BackStageAppData";

template <class Calls>
Calls* Find(std::atomic<bool>& logged, const char* what) {
    if (auto* calls = dynamic_cast<Calls*>(PadDataManager::Get(kField))) return calls;
    // exchange returns the old value, so the first miss logs and later ones stay silent. Each
    // accessor owns its flag: a missing firework state does not hide the message for the festival.
    if (!logged.exchange(true))
        engine::LogInfoF("{} offers no {} state: its panels show the activity ended", kField, what);
    return nullptr;
}
}  // namespace

OperatorLotteryCalls* Lottery() {
    static std::atomic<bool> logged{false};
    return Find<OperatorLotteryCalls>(logged, "operator lottery");
}

OperatorLuckyEggCalls* LuckyEgg() {
    static std::atomic<bool> logged{false};
    return Find<OperatorLuckyEggCalls>(logged, "golden egg");
}

OperatorFireworkCalls* Firework() {
    static std::atomic<bool> logged{false};
    return Find<OperatorFireworkCalls>(logged, "firework");
}

OperatorFestivalCalls* Festival() {
    static std::atomic<bool> logged{false};
    return Find<OperatorFestivalCalls>(logged, "festival");
}

}  // namespace OperatorAppCalls
