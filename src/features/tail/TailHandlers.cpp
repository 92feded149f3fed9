/*
 * Hands each tail reply to the tail data object. Every action() has the same path: it takes the
 * message its base class holds in _msg, looks up the shared Pad_TailData through the data manager
 * and passes the message on to the matching Handle method, so no tail state lives here. The table
 * further down ties seven message ids to their handler classes and factories, and a static object
 * built from it registers the family.
 */
#include "features/tail/TailHandlers.h"

#include "engine/Log.h"
#include "features/tail/Pad_TailData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

namespace {

// The tail data object; none (logged) before the data manager made it.
Pad_TailData* Tail(const char* reply) {
    // Looked up again for each reply and not kept, so a handler never holds on to an older data
    // object.
    Pad_TailData* tail = PadDataManager::Get<Pad_TailData>("TailData");
    if (!tail) engine::LogErrorF("{}: no tail data, reply dropped", reply);
    return tail;
}

}  // namespace

void STailUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailUpgradeHandler__action_Void__Delegate", this);
    // _msg is tested first: a null message ends here without a log line, while a missing data
    // object is logged inside Tail. In both cases nothing is applied. The other handlers follow
    // the same pattern.
    if (Pad_TailData* tail = _msg ? Tail("STailUpgradeHandler") : nullptr) tail->HandleTailUpgrade(*_msg);
}

void STailSkillXilianHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailSkillXilianHandler__action_Void__Delegate", this);
    if (Pad_TailData* tail = _msg ? Tail("STailSkillXilianHandler") : nullptr) tail->HandleTailSkillXilian(*_msg);
}

void STailSkillXilianConfirmHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailSkillXilianConfirmHandler__action_Void__Delegate", this);
    if (Pad_TailData* tail = _msg ? Tail("STailSkillXilianConfirmHandler") : nullptr) tail->HandleTailSkillXilianConfirm(*_msg);
}

void STailBlessHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailBlessHandler__action_Void__Delegate", this);
    if (Pad_TailData* tail = _msg ? Tail("STailBlessHandler") : nullptr) tail->HandleTailBless(*_msg);
}

void STailFumoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailFumoHandler__action_Void__Delegate", this);
    if (Pad_TailData* tail = _msg ? Tail("STailFumoHandler") : nullptr) tail->HandleTailFumo(*_msg);
}

void STailBuyPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailBuyPointHandler__action_Void__Delegate", this);
    if (Pad_TailData* tail = _msg ? Tail("STailBuyPointHandler") : nullptr) tail->HandleTailBuyPoint(*_msg);
}

void STailAddWXPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STailAddWXPointHandler__action_Void__Delegate", this);
    if (Pad_TailData* tail = _msg ? Tail("STailAddWXPointHandler") : nullptr) tail->HandleTailAddWXPoint(*_msg);
}

namespace {

// The id and the class in a row belong together, because the factory decides which message type
// the handler works with.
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
// Built during static initialization. kEntries is constexpr, so its rows are ready whatever order
// the source files are initialized in.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
