#include "features/fashion/FashionHandlers.h"

#include "features/fashion/Pad_FasionShowData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

void SFashionGetListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFashionGetListHandler__action_Void__Delegate", this);
    if (auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow"); d && _msg) d->FreshFasionData(_msg->playerfashionmsg());
}

void SSynPlayerFashionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerFashionHandler__action_Void__Delegate", this);
    if (auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow"); d && _msg) d->SynPlayerFashionMsgReturn(*_msg);
}

void SFashionDueHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFashionDueHandler__action_Void__Delegate", this);
}

void SFashionChuGuiHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFashionChuGuiHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {6502, "SFashionGetListHandler", &MakeHandler<SFashionGetListHandler>},
    {6505, "SSynPlayerFashionHandler", &MakeHandler<SSynPlayerFashionHandler>},
    {6508, "SFashionDueHandler", &MakeHandler<SFashionDueHandler>},
    {6510, "SFashionChuGuiHandler", &MakeHandler<SFashionChuGuiHandler>},
};

}  // namespace

std::span<const HandlerEntry> FashionHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
