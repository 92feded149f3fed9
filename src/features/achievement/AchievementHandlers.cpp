#include "features/achievement/AchievementHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetAchievementDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAchievementDataHandler__action_Void__Delegate", this);
}

void SGetAchievementRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAchievementRewardHandler__action_Void__Delegate", this);
}

void SGerWarLetterHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGerWarLetterHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {4419, "SGetAchievementDataHandler", &MakeHandler<SGetAchievementDataHandler>},
    {4421, "SGetAchievementRewardHandler", &MakeHandler<SGetAchievementRewardHandler>},
    {11491, "SGerWarLetterHandler", &MakeHandler<SGerWarLetterHandler>},
};

}  // namespace

std::span<const HandlerEntry> AchievementHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
