/*
 * Passes marriage messages from the network to the marriage data object and registers the handlers
 * that do so. A message id leads to a row of kEntries, the row's factory supplies the handler, and
 * its action() fetches the data object through Data and calls one update method with _msg. The
 * handlers add no state of their own; what a message changes is left to MarryData. When the data
 * object is not there, the message is dropped, not queued for later.
 */
#include "features/marry/MarryHandlers.h"

#include "engine/Log.h"
#include "features/marry/MarryData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

namespace {

// The registry's marriage data object; a reply before the registry is up is logged and dropped.
MarryData* Data(const char* handler) {
    // Looked up again for each message and not cached, so no handler keeps a pointer to an older
    // data object. The handler name serves only the log line.
    MarryData* marry = MarryData::Get();
    if (!marry) engine::LogError(std::string(handler) + ": no Pad_MarryData; the reply is dropped");
    return marry;
}

}  // namespace

void SGetMarryInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMarryInfoHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SGetMarryInfoHandler")) {
        // The message goes on as a bare pointer with no null test, so an empty _msg reaches
        // SetMyMarryData as null. _msg keeps ownership.
        marry->SetMyMarryData(_msg.get());
    }
}

void SMarryRequestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryRequestHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SMarryRequestHandler")) {
        marry->SetMarryInfoFromMate(_msg.get());
    }
}

void SMarryDivorcerRequestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryDivorcerRequestHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SMarryDivorcerRequestHandler")) {
        // This update takes the message itself, not a pointer, so _msg is tested before it is
        // dereferenced. An empty message ends here without a log line, unlike a failed lookup in
        // Data.
        if (_msg) marry->AcceptDivorceMsg(*_msg);
    }
}

void SMarryHandleRequestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryHandleRequestHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SMarryHandleRequestHandler")) {
        if (_msg) marry->SetMarryReuest(*_msg);
    }
}

void SMarryDivorcerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryDivorcerHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SMarryDivorcerHandler")) {
        if (_msg) marry->DivorceHandleMsg(*_msg);
    }
}

void SGetMarryScheduleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMarryScheduleHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SGetMarryScheduleHandler")) {
        marry->SetMarryScheduleData(_msg.get());
    }
}

void SDoMarryScheduleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoMarryScheduleHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SDoMarryScheduleHandler")) {
        marry->DoMarrySchedule(_msg.get());
    }
}

void SMarrySweetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySweetHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SMarrySweetHandler")) {
        if (_msg) marry->GetMarrySweet(*_msg);
    }
}

void SMarryUpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryUpHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SMarryUpHandler")) {
        if (_msg) marry->MarryLockUpRes(*_msg);
    }
}

// The spelling Chari is shared by the class, its hook name and its kEntries row, while the message
// type says CHAIR; a rename has to cover all of them.
void SMarryChariHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryChariHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SMarryChariHandler")) {
        if (_msg) marry->MarryChairRes(*_msg);
    }
}

void SBuyMarryBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyMarryBoxHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SBuyMarryBoxHandler")) {
        if (_msg) marry->MarryBoxBuyRes(*_msg);
    }
}

void SGetMarryBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMarryBoxHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SGetMarryBoxHandler")) {
        if (_msg) marry->MarryBoxGetAwdRes(*_msg);
    }
}

// Carries the answer to the player's own sit request; SSynMarrySweetHandler below carries the
// broadcast about seated couples.
void SDoMarrySweetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoMarrySweetHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SDoMarrySweetHandler")) {
        if (_msg) marry->DoMarrySweetMsg(*_msg);
    }
}

void SSynMarrySweetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynMarrySweetHandler__action_Void__Delegate", this);
    if (MarryData* marry = Data("SSynMarrySweetHandler")) {
        if (_msg) marry->SynMarrySweetMsg(*_msg);
    }
}

namespace {

// Each row joins a message id, a handler name and the factory for the same class, so 8954 leads to
// SDoMarrySweetHandler. The name is a plain string that the compiler does not match against the
// class, so a renamed handler needs both edited.
constexpr HandlerEntry kEntries[] = {
    {8902, "SGetMarryInfoHandler", &MakeHandler<SGetMarryInfoHandler>},
    {8904, "SMarryRequestHandler", &MakeHandler<SMarryRequestHandler>},
    {8915, "SMarryDivorcerRequestHandler", &MakeHandler<SMarryDivorcerRequestHandler>},
    {8917, "SMarryHandleRequestHandler", &MakeHandler<SMarryHandleRequestHandler>},
    {8919, "SMarryDivorcerHandler", &MakeHandler<SMarryDivorcerHandler>},
    {8934, "SGetMarryScheduleHandler", &MakeHandler<SGetMarryScheduleHandler>},
    {8936, "SDoMarryScheduleHandler", &MakeHandler<SDoMarryScheduleHandler>},
    {8939, "SMarrySweetHandler", &MakeHandler<SMarrySweetHandler>},
    {8941, "SMarryUpHandler", &MakeHandler<SMarryUpHandler>},
    {8943, "SMarryChariHandler", &MakeHandler<SMarryChariHandler>},
    {8946, "SBuyMarryBoxHandler", &MakeHandler<SBuyMarryBoxHandler>},
    {8948, "SGetMarryBoxHandler", &MakeHandler<SGetMarryBoxHandler>},
    {8954, "SDoMarrySweetHandler", &MakeHandler<SDoMarrySweetHandler>},
    {8955, "SSynMarrySweetHandler", &MakeHandler<SSynMarrySweetHandler>},
};

}  // namespace

// The span only views kEntries, which has static storage, so it stays valid for the whole run.
std::span<const HandlerEntry> MarryHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization from the same table. kEntries is constexpr, so its rows are
// ready before this constructor reads them.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
