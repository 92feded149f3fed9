/*
 * Routes guild task, freight and help messages to the objects that keep their state. A handler
 * that applies a message first checks that it exists, then looks up its target, ClanData or
 * Pad_GuildFreightData, and passes on the message or one field of it; a null target ends the call
 * with nothing applied. The experience transfer instead goes out through a callback in
 * GuildTasks::links(), which must be set before the message arrives. The table near the end ties
 * message ids to handler factories, and a namespace-scope object hands it over during static
 * initialisation.
 */
#include "features/guild/GuildTaskHandlers.h"

#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildHandlerData.h"
#include "features/guild/Pad_GuildFreightData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/DataRedCheckCommonds.h"

namespace NetSocket::Handler {

// The callbacks live in a function-local static, built on the first call, so start-up code can
// fill them in without depending on the initialisation order of source files. Callers get a
// reference to the one shared object, and its functions are empty until someone assigns them.
GuildTasks::Links& GuildTasks::links() {
    // links() is a static member, so there is no object to pass and the hook gets nullptr where
    // the action() methods give this.
    CORV_HOTFIX_HOOK(GuildTasks::Links&, "__NetSocket_Handler_GuildTasks__links_Object__Delegate", nullptr);
    static Links l;
    return l;
}

void SGuildClanBossFloorHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildClanBossFloorHandler__action_Void__Delegate", this);
    // The conditional tests _msg before anything else, so without a message the lookup is skipped
    // and clan stays null. A lookup that finds no guild data ends the same way, and *_msg is
    // dereferenced only when both exist. The other ClanData handlers here follow this pattern.
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_SHENDIAN_FLOOR_INFO") : nullptr) clan->getClanBossInfo(*_msg);
}

void SShareGuildHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShareGuildHandler__action_Void__Delegate", this);
    // Only the task record inside the message is passed on. The next two handlers also pass
    // taskmsg(), but each to a different ClanData method, so the message type alone tells a shared
    // task, its state and its player number apart.
    if (ClanData* clan = _msg ? GuildDataFor("S_SHARE_GUILD_TASK") : nullptr) clan->UpdataShareTask(_msg->taskmsg());
}

void SSynShareGuildTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynShareGuildTaskHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_SYN_SHARE_GUILD_TASK") : nullptr) clan->ShareGuildTaskState(_msg->taskmsg());
}

void SynSharePlayerNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SynSharePlayerNumHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_SYN_SHARE_PLAYER_NUM") : nullptr) clan->SynSharePlayerNum(_msg->taskmsg());
}

void SSYNGuildTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSYNGuildTaskHandler__action_Void__Delegate", this);
    // Takes the whole message, while SGuildTaskRefreshHandler passes just one time value to a
    // different method; a change to refresh times has to consider both routes.
    if (ClanData* clan = _msg ? GuildDataFor("S_SYN_GUILD_TASK") : nullptr) clan->GuilRefreshTime(*_msg);
}

void SYNGuildTaskStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SYNGuildTaskStateHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_SYN_GUILD_TASK_STATE") : nullptr) clan->GuildTaskState(*_msg);
}

void SGuildGetTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetTaskHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_TASK_GET_LIST") : nullptr) clan->GetTaskResult(*_msg);
}

void SGuildTaskRefreshHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildTaskRefreshHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_TASK_REFRESH") : nullptr)
        clan->SetGuildTaskRefreshTime(_msg->guildtaskrefreshtime());
}

void SGuildGetMyCarrySelect::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetMyCarrySelect__action_Void__Delegate", this);
    // The freight handlers use Pad_GuildFreightData instead of ClanData. Get() may return null,
    // and then the message is dropped without a log line from here.
    if (Pad_GuildFreightData* freight = _msg ? Pad_GuildFreightData::Get() : nullptr) freight->InitMyGuildFreightInfo(*_msg);
}

void SGuildSubmitOne::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildSubmitOne__action_Void__Delegate", this);
    if (Pad_GuildFreightData* freight = _msg ? Pad_GuildFreightData::Get() : nullptr) freight->OnSubmitOneMsgReturn(*_msg);
}

void SGuildGetHelpOtherCarrySelect::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetHelpOtherCarrySelect__action_Void__Delegate", this);
    // Uses the same freight object as SGuildGetMyCarrySelect but a separate init method, which
    // keeps another member's freight apart from the player's own.
    if (Pad_GuildFreightData* freight = _msg ? Pad_GuildFreightData::Get() : nullptr) freight->InitOtherGuildFreightInfo(*_msg);
}

void SGuildWaitHelp::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildWaitHelp__action_Void__Delegate", this);
    if (Pad_GuildFreightData* freight = _msg ? Pad_GuildFreightData::Get() : nullptr) freight->OnWaitHelpMsgReturn(*_msg);
}

void SGuildSubmitAll::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildSubmitAll__action_Void__Delegate", this);
    if (Pad_GuildFreightData* freight = _msg ? Pad_GuildFreightData::Get() : nullptr) freight->OnSubmitAllMsgReturn(*_msg);
}

void SGuildActivityRollHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildActivityRollHandler__action_Void__Delegate", this);
}

void SGuildAcceptExpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildAcceptExpHandler__action_Void__Delegate", this);
    // Only a succtime of exactly 1 goes on: 0 or 2 returns here with no log line. The null test
    // must stay first, because the second operand reads the message.
    if (!_msg || _msg->succtime() != 1) return;
    // Calling an empty std::function throws std::bad_function_call, so the callback is tested
    // first; if start-up never set it, the transfer is skipped and a warning is logged.
    if (GuildTasks::links().acceptExp)
        GuildTasks::links().acceptExp(_msg->chuanaction());
    else
        engine::LogWarning("S_GUILD_ACCEPT_EXP: no world to apply it to");
}

void SGuildChuangongFinishHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildChuangongFinishHandler__action_Void__Delegate", this);
}

void SGuildAskHelpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildAskHelpHandler__action_Void__Delegate", this);
    // An update to the ask list; the full answer to the player's own request comes through
    // SGuildAskListHandler and OnGetAskList.
    if (ClanData* clan = _msg ? GuildDataFor("S_ASK_GUILD_HELP") : nullptr) clan->OnUpdateAskList(*_msg);
}

void SGuildHelpMemberHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildHelpMemberHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_HELP_GUILD_MEMBER") : nullptr) clan->getClanHelpMember(*_msg);
}

void SGuildHelpListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildHelpListHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_SHOW_GUILD_HELP") : nullptr) clan->getClanHelpMsg(*_msg);
}

void SGuildAskListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildAskListHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_ASK_OWN_ASK_HELP") : nullptr) clan->OnGetAskList(*_msg);
}

void SGuildTaskSubmitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildTaskSubmitHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_TASK_SUBMIT") : nullptr) clan->SubmitGuildTask(*_msg);
}

// Not in the registry: the message takes part in no flow of the client.
void SGuildClanBossInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildClanBossInfoHandler__action_Void__Delegate", this);
}

namespace {

// Each row repeats the class as a string and as the factory's template argument, and the compiler
// does not check that the two agree, so change them together. The ids have gaps, for example 8146
// is followed by 8148, so a row's position says nothing about its id. The unnamed namespace lets
// the welfare handlers use the same table name without a clash.
constexpr HandlerEntry kEntries[] = {
    {8146, "SGuildClanBossFloorHandler", &MakeHandler<SGuildClanBossFloorHandler>},
    {8148, "SShareGuildHandler", &MakeHandler<SShareGuildHandler>},
    {8149, "SSynShareGuildTaskHandler", &MakeHandler<SSynShareGuildTaskHandler>},
    {8150, "SynSharePlayerNumHandler", &MakeHandler<SynSharePlayerNumHandler>},
    {8154, "SSYNGuildTaskHandler", &MakeHandler<SSYNGuildTaskHandler>},
    {8155, "SYNGuildTaskStateHandler", &MakeHandler<SYNGuildTaskStateHandler>},
    {8156, "SGuildGetTaskHandler", &MakeHandler<SGuildGetTaskHandler>},
    {8158, "SGuildTaskRefreshHandler", &MakeHandler<SGuildTaskRefreshHandler>},
    {8169, "SGuildGetMyCarrySelect", &MakeHandler<SGuildGetMyCarrySelect>},
    {8171, "SGuildSubmitOne", &MakeHandler<SGuildSubmitOne>},
    {8173, "SGuildGetHelpOtherCarrySelect", &MakeHandler<SGuildGetHelpOtherCarrySelect>},
    {8175, "SGuildWaitHelp", &MakeHandler<SGuildWaitHelp>},
    {8177, "SGuildSubmitAll", &MakeHandler<SGuildSubmitAll>},
    {8179, "SGuildActivityRollHandler", &MakeHandler<SGuildActivityRollHandler>},
    {8181, "SGuildAcceptExpHandler", &MakeHandler<SGuildAcceptExpHandler>},
    {8186, "SGuildChuangongFinishHandler", &MakeHandler<SGuildChuangongFinishHandler>},
    {8189, "SGuildAskHelpHandler", &MakeHandler<SGuildAskHelpHandler>},
    {8191, "SGuildHelpMemberHandler", &MakeHandler<SGuildHelpMemberHandler>},
    {8193, "SGuildHelpListHandler", &MakeHandler<SGuildHelpListHandler>},
    {8195, "SGuildAskListHandler", &MakeHandler<SGuildAskListHandler>},
    {8199, "SGuildTaskSubmitHandler", &MakeHandler<SGuildTaskSubmitHandler>},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const HandlerEntry> GuildTaskHandlerEntries() { return kEntries; }

namespace {
// Nothing reads this variable; constructing it is what passes the table to HandlerEntryList. The
// table is constexpr and therefore ready before any dynamic initialisation starts.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
