#include "features/tail/TailHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void STailUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailUpgradeHandler__action_Void__Delegate", this);
}

void STailSkillXilianHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailSkillXilianHandler__action_Void__Delegate", this);
}

void STailSkillXilianConfirmHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailSkillXilianConfirmHandler__action_Void__Delegate", this);
}

void STailBlessHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailBlessHandler__action_Void__Delegate", this);
}

void STailFumoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailFumoHandler__action_Void__Delegate", this);
}

void STailBuyPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailBuyPointHandler__action_Void__Delegate", this);
}

void STailAddWXPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailAddWXPointHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {5302, "STailUpgradeHandler", &MakeHandler<STailUpgradeHandler>},
    {5304, "STailSkillXilianHandler", &MakeHandler<STailSkillXilianHandler>},
    {5306, "STailSkillXilianConfirmHandler", &MakeHandler<STailSkillXilianConfirmHandler>},
    {5308, "STailBlessHandler", &MakeHandler<STailBlessHandler>},
    {5310, "STailFumoHandler", &MakeHandler<STailFumoHandler>},
    {5312, "STailBuyPointHandler", &MakeHandler<STailBuyPointHandler>},
    {5314, "STailAddWXPointHandler", &MakeHandler<STailAddWXPointHandler>},
};

}  // namespace

std::span<const HandlerEntry> TailHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
