#include "features/marry/CoupleInstanceHandlers.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"

namespace NetSocket::Handler {

void SMarryInsInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryInsInfoHandler__action_Void__Delegate", this);
}

void SMarrySynInsTimesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySynInsTimesHandler__action_Void__Delegate", this);
}

void SMarryEnterInsHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryEnterInsHandler__action_Void__Delegate", this);
}

void SMarrySynBossHpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySynBossHpHandler__action_Void__Delegate", this);
}

void SMarryInsSeqHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryInsSeqHandler__action_Void__Delegate", this);
}

void SMarryInstanceAwdStarHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryInstanceAwdStarHandler__action_Void__Delegate", this);
    // The marriage panel's page of the special star reward; the page reads its own data.
    if (!PadHost::Linkfun) {
        engine::LogError("SMarryInstanceAwdStarHandler: no link dispatcher; the reward page stays shut");
        return;
    }
    PadHost::Linkfun("openui_getmarry_4", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void SMarrySelectAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySelectAwdHandler__action_Void__Delegate", this);
}

void SCopyMapCntHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCopyMapCntHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {8921, "SMarryInsInfoHandler", &MakeHandler<SMarryInsInfoHandler>},
    {8922, "SMarrySynInsTimesHandler", &MakeHandler<SMarrySynInsTimesHandler>},
    {8924, "SMarryEnterInsHandler", &MakeHandler<SMarryEnterInsHandler>},
    {8925, "SMarrySynBossHpHandler", &MakeHandler<SMarrySynBossHpHandler>},
    {8926, "SMarryInsSeqHandler", &MakeHandler<SMarryInsSeqHandler>},
    {8949, "SMarryInstanceAwdStarHandler", &MakeHandler<SMarryInstanceAwdStarHandler>},
    {8951, "SMarrySelectAwdHandler", &MakeHandler<SMarrySelectAwdHandler>},
    {8953, "SCopyMapCntHandler", &MakeHandler<SCopyMapCntHandler>},
};

}  // namespace

std::span<const HandlerEntry> CoupleInstanceHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
