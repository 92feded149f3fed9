/*
 * Enters the handlers of the new-server messages in the message table. A message id selects an
 * entry, whose factory makes the handler that parses the message and runs its action. Each action
 * here consists of its hotfix hook alone, so arriving data changes no state in this file.
 */
#include "features/welfare/NewServerHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetOpenActDataHandler::action() {
    // The hook receives the handler itself, and through it the parsed message. The key contains
    // the namespace, class and method, so it must follow a rename.
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOpenActDataHandler__action_Void__Delegate", this);
}

void SReceiveOpenActRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveOpenActRewardHandler__action_Void__Delegate", this);
}

void SGetOpenActRankDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOpenActRankDataHandler__action_Void__Delegate", this);
}

void SOpenActKillNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenActKillNumHandler__action_Void__Delegate", this);
}

void SGetSevenDayAimDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSevenDayAimDataHandler__action_Void__Delegate", this);
}

void SReceiveSevenDayAimRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveSevenDayAimRewardHandler__action_Void__Delegate", this);
}

void SGetSevenDayRewardBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSevenDayRewardBoxHandler__action_Void__Delegate", this);
}

void SReceiveGiftHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReceiveGiftHandler__action_Void__Delegate", this);
}

void SGetUpLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetUpLevelHandler__action_Void__Delegate", this);
}

namespace {

// The ids are neither contiguous nor all in one range, so each is written out beside its handler.
// An id paired with the wrong class would have its bytes parsed as another message type.
constexpr HandlerEntry kEntries[] = {
    {4402, "SGetOpenActDataHandler", &MakeHandler<SGetOpenActDataHandler>},
    {4406, "SReceiveOpenActRewardHandler", &MakeHandler<SReceiveOpenActRewardHandler>},
    {4410, "SGetOpenActRankDataHandler", &MakeHandler<SGetOpenActRankDataHandler>},
    {4411, "SOpenActKillNumHandler", &MakeHandler<SOpenActKillNumHandler>},
    {4413, "SGetSevenDayAimDataHandler", &MakeHandler<SGetSevenDayAimDataHandler>},
    {4415, "SReceiveSevenDayAimRewardHandler", &MakeHandler<SReceiveSevenDayAimRewardHandler>},
    {4417, "SGetSevenDayRewardBoxHandler", &MakeHandler<SGetSevenDayRewardBoxHandler>},
    {4425, "SReceiveGiftHandler", &MakeHandler<SReceiveGiftHandler>},
    {8871, "SGetUpLevelHandler", &MakeHandler<SGetUpLevelHandler>},
};

}  // namespace

// The span refers to the static table, so it stays valid and owns nothing.
std::span<const HandlerEntry> NewServerHandlerEntries() { return kEntries; }

namespace {
// Hands the same table over during static initialisation; a new handler needs only its line in the
// table.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
