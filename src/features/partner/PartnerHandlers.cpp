/*
 * Carries partner replies from the server to the partner data object. The level-up, fight and
 * initial-info handlers fetch NewPartnerData through one helper and pass it their parsed message;
 * the other actions consist of their hotfix hook and change no state here. The table near the end
 * pairs message ids with handler factories, and a static object built from it at load time puts
 * the family into the handler list.
 */
#include "features/partner/PartnerHandlers.h"

#include "engine/Log.h"
#include "features/partner/NewPartnerData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

namespace {

// The partner data object, logged when the registry cannot give one.
NewPartnerData* PartnerData(const char* what) {
    // Looked up anew for each message, so no handler keeps a pointer between replies. The log line
    // does not stop the caller, which must still test the result for null.
    NewPartnerData* data = NewPartnerData::Instance();
    if (!data) engine::LogErrorF("{}: no partner data object; the reply is dropped", what);
    return data;
}

}  // namespace

void SPartnerUpSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerUpSkill__action_Void__Delegate", this);
}

void SPartnerRemoveSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerRemoveSkill__action_Void__Delegate", this);
}

void SPartnerUpZIZHI::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerUpZIZHI__action_Void__Delegate", this);
}

void SPartnerUpLevel::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerUpLevel__action_Void__Delegate", this);
    // Declaring the pointer inside the condition skips the call when the lookup gave null, so the
    // message is dropped after the log line.
    if (NewPartnerData* data = PartnerData("S_PARTNER_UPLEVEL")) data->UpLeveAndActivePartnerInfo(*_msg);
}

void SPartnerFUTI::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerFUTI__action_Void__Delegate", this);
}

void SPartnerDetach::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerDetach__action_Void__Delegate", this);
}

void SPartnerFight::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerFight__action_Void__Delegate", this);
    // The text handed to the helper is the message name, so a failed lookup is logged as
    // S_PARTNER_CALL and not under the class name.
    if (NewPartnerData* data = PartnerData("S_PARTNER_CALL")) data->PartnerStateHandle(*_msg);
}

void SPartnerChangeName::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerChangeName__action_Void__Delegate", this);
}

void SPartnerGetInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerGetInfoHandler__action_Void__Delegate", this);
    // Another player's partner: the show tip is not fed from this reply.
}

void SPartnerInitInfo::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPartnerInitInfo__action_Void__Delegate", this);
    if (NewPartnerData* data = PartnerData("S_PARTNER_INFO")) data->InitPartnerDataMsg(*_msg);
}

namespace {

// Nothing here checks that an id belongs to the message its class parses, so a new row needs both
// taken from the same message.
constexpr HandlerEntry kEntries[] = {
    {6314, "SPartnerUpSkill", &MakeHandler<SPartnerUpSkill>},
    {6316, "SPartnerRemoveSkill", &MakeHandler<SPartnerRemoveSkill>},
    {11022, "SPartnerUpZIZHI", &MakeHandler<SPartnerUpZIZHI>},
    {11024, "SPartnerUpLevel", &MakeHandler<SPartnerUpLevel>},
    {11026, "SPartnerFUTI", &MakeHandler<SPartnerFUTI>},
    {11028, "SPartnerDetach", &MakeHandler<SPartnerDetach>},
    {11030, "SPartnerFight", &MakeHandler<SPartnerFight>},
    {11032, "SPartnerChangeName", &MakeHandler<SPartnerChangeName>},
    {11034, "SPartnerGetInfoHandler", &MakeHandler<SPartnerGetInfoHandler>},
    {11036, "SPartnerInitInfo", &MakeHandler<SPartnerInitInfo>},
};

}  // namespace

// The span views an array with static storage and stays valid for the whole run.
std::span<const HandlerEntry> PartnerHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialisation without any call from feature code. The entries are
// constexpr and so are ready whatever order the translation units initialise in.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
