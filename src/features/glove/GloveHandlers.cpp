/*
 * Routes nine kinds of server reply to the glove data object. The table kEntries ties each message
 * id to a handler name and factory, and kRegistered hands that table over when it is constructed.
 * Each action method then looks up the data object through Glove and passes its parsed message to
 * the matching Handle method, which does the real work. No pointer to the data object is kept
 * between replies.
 */
#include "features/glove/GloveHandlers.h"

#include "engine/Log.h"
#include "features/glove/Pad_GloveData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

namespace {
// Logs and returns null when no object is found under "GloveData"; the action methods then drop
// the reply.
Pad_GloveData* Glove() {
    auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
    if (!glove) engine::LogError("glove reply without the gauntlet data object");
    return glove;
}
}  // namespace

void SQuantaoUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoUpgradeHandler__action_Void__Delegate", this);
    // The lookup runs before the message test, so an absent data object is logged even if the
    // message is null too. The other action methods follow the same order.
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoUpgrade(*_msg);
}

void SQuantaoForgeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoForgeHandler__action_Void__Delegate", this);
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoForge(*_msg);
}

void SQuantaoPutOnHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoPutOnHandler__action_Void__Delegate", this);
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoPutOn(*_msg);
}

void SQuantaoInlayHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoInlayHandler__action_Void__Delegate", this);
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoInlay(*_msg);
}

void SQuantaoSuitUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoSuitUpgradeHandler__action_Void__Delegate", this);
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoSuitUpgrade(*_msg);
}

void SQuantaoOpenPageHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoOpenPageHandler__action_Void__Delegate", this);
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoOpenPage(*_msg);
}

void SQuantaoSuitChangeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoSuitChangeHandler__action_Void__Delegate", this);
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoSuitChange(*_msg);
}

void SQuantaoUnInlayHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoUnInlayHandler__action_Void__Delegate", this);
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoUnInlay(*_msg);
}

void SQuantaoSynThetizeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SQuantaoSynThetizeHandler__action_Void__Delegate", this);
    if (Pad_GloveData* glove = Glove(); glove && _msg) glove->HandleQuantaoSynThetize(*_msg);
}

namespace {

// The reply ids are the odd numbers from 5321 to 5337. A new reply needs its class, its action
// method and a line here; without the line its handler is not in the table.
constexpr HandlerEntry kEntries[] = {
    {5321, "SQuantaoUpgradeHandler", &MakeHandler<SQuantaoUpgradeHandler>},
    {5323, "SQuantaoForgeHandler", &MakeHandler<SQuantaoForgeHandler>},
    {5325, "SQuantaoPutOnHandler", &MakeHandler<SQuantaoPutOnHandler>},
    {5327, "SQuantaoInlayHandler", &MakeHandler<SQuantaoInlayHandler>},
    {5329, "SQuantaoSuitUpgradeHandler", &MakeHandler<SQuantaoSuitUpgradeHandler>},
    {5331, "SQuantaoOpenPageHandler", &MakeHandler<SQuantaoOpenPageHandler>},
    {5333, "SQuantaoSuitChangeHandler", &MakeHandler<SQuantaoSuitChangeHandler>},
    {5335, "SQuantaoUnInlayHandler", &MakeHandler<SQuantaoUnInlayHandler>},
    {5337, "SQuantaoSynThetizeHandler", &MakeHandler<SQuantaoSynThetizeHandler>},
};

}  // namespace

// The span points into kEntries, which has static storage, so callers may keep it for the life of
// the program.
std::span<const HandlerEntry> GloveHandlerEntries() { return kEntries; }

namespace {
// Built along with the program's other static objects, so nobody has to call a function to hand
// the table over.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
