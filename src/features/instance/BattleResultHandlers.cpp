#include "features/instance/BattleResultHandlers.h"

#include "engine/Log.h"
#include "features/instance/CopyMapData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SBattleResultHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__action_Void__Delegate", this);
    const CopyMapData* copies = CopyMapData::Get();
    if (!copies || !copies->InMarryInstance) return;
    if (KeepMarryResult) KeepMarryResult(*_msg);
    else engine::LogWarning("battle result: the couple instance's result has no keeper");
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3008, "SBattleResultHandler", &MakeHandler<SBattleResultHandler>},
};

}  // namespace

std::span<const HandlerEntry> BattleResultHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
