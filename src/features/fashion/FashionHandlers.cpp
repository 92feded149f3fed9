/*
 * Applies the server's fashion messages to the shared Pad_FasionShowData and, for the full list
 * and the wardrobe, tells the UI afterwards. Each action does nothing without both the data and a
 * message. The list and sync handlers also run the pending CheckRedAction once their data is in
 * place. The entry table at the end ties message ids to the handlers.
 */
#include "features/fashion/FashionHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

namespace {
// The one-shot callback runs once and is cleared first, so it may set itself again.
void ConsumeCheckRed(Pad_FasionShowData& d) {
    if (!d.CheckRedAction) return;
    auto act = std::move(d.CheckRedAction);
    // A moved-from callable is not sure to be empty, so the member is nulled by hand.
    d.CheckRedAction = nullptr;
    act();
}

}  // namespace

void SFashionGetListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFashionGetListHandler__action_Void__Delegate", this);
    auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    if (!d || !_msg) return;
    d->FreshCapboardData(_msg->fashioncupboard());
    d->FreshFasionData(_msg->playerfashionmsg());
    // Runs after both updates, so the callback and the event's listeners see the new wardrobe and
    // fashion lists.
    ConsumeCheckRed(*d);
    PostUi(PadFashionEvents::handleGetFashionList);
}

void SSynPlayerFashionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerFashionHandler__action_Void__Delegate", this);
    auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    if (!d || !_msg) return;
    d->SynPlayerFashionMsgReturn(*_msg);
    ConsumeCheckRed(*d);
}

void SFashionDueHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFashionDueHandler__action_Void__Delegate", this);
    if (auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow"); d && _msg) d->OnFashionDueMsgReturn(*_msg);
}

void SFashionChuGuiHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFashionChuGuiHandler__action_Void__Delegate", this);
    auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    if (!d || !_msg) return;
    d->OnChuGuiAction(*_msg);
    PostUi(PadFashionEvents::handleCabinetList);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {6502, "SFashionGetListHandler", &MakeHandler<SFashionGetListHandler>},
    {6505, "SSynPlayerFashionHandler", &MakeHandler<SSynPlayerFashionHandler>},
    {6508, "SFashionDueHandler", &MakeHandler<SFashionDueHandler>},
    {6510, "SFashionChuGuiHandler", &MakeHandler<SFashionChuGuiHandler>},
};

}  // namespace

// The span points at a constant array with static storage, so it stays valid for the whole run.
std::span<const HandlerEntry> FashionHandlerEntries() { return kEntries; }

namespace {
// A namespace-scope object, so its constructor gets the table without any call from this code.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
