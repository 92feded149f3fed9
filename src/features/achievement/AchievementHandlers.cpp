/*
 * Hands achievement replies to the Pad_AchievementData object: each action() looks that object up
 * when it runs and passes on the parsed message. The entry table ties message ids 4419 and 4421 to
 * the factories of the two handlers.
 */
#include "features/achievement/AchievementHandlers.h"

#include "engine/Log.h"
#include "features/achievement/Pad_AchievementData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

namespace {

// The achievement data object; none (logged) before the data manager made it.
Pad_AchievementData* Achievements(const char* reply) {
    auto* data = PadDataManager::Get<Pad_AchievementData>("AchievementData");
    if (!data) engine::LogErrorF("{}: no achievement data, reply dropped", reply);
    return data;
}

}  // namespace

void SGetAchievementDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAchievementDataHandler__action_Void__Delegate", this);
    // A null _msg skips the lookup too, so the missing-object error is logged only when a real
    // reply is dropped.
    if (auto* data = _msg ? Achievements("SGetAchievementDataHandler") : nullptr) data->OnGetAchievementData(*_msg);
}

void SGetAchievementRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAchievementRewardHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? Achievements("SGetAchievementRewardHandler") : nullptr) data->OnGetAchievementAward(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {4419, "SGetAchievementDataHandler", &MakeHandler<SGetAchievementDataHandler>},
    {4421, "SGetAchievementRewardHandler", &MakeHandler<SGetAchievementRewardHandler>},
};

}  // namespace

std::span<const HandlerEntry> AchievementHandlerEntries() { return kEntries; }

namespace {
// kEntries is constexpr, so it is ready before this object is constructed, whatever the order of
// static initialisation.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
