/*
 * Applies the general guild messages, from membership and positions to donations, skills and
 * buildings, to ClanData. An action() runs its hotfix hook, checks _msg, obtains the guild data
 * and passes the message to one ClanData method. The guild data is reached by two routes:
 * GuildDataFor(), which logs a missing object under the message's name, and
 * GameDataManager::clanData, where a missing object is passed over silently. SGetGuildInfoHandler
 * also feeds the red packet data. The kEntries table links ids to handler factories and is shared
 * by GuildHandlerEntries() and kRegistered.
 */
#include "features/guild/GuildHandlers.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildHandlerData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "protocol/proto/map_records.pb.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/DataRedCheckCommonds.h"

namespace NetSocket::Handler {

namespace {
// Shared copies of a repeated field's records, in order.
template <class Field>
auto Copies(const Field& records) {
    using Msg = std::remove_cvref_t<decltype(*records.begin())>;
    // Msg is the record type with const and reference stripped, so make_shared can copy-construct
    // a fresh object. The results do not point into the message and stay valid after it is gone.
    // An empty field gives an empty vector.
    std::vector<std::shared_ptr<Msg>> out;
    for (const auto& r : records) out.push_back(std::make_shared<Msg>(r));
    return out;
}

}  // namespace

// Feeds two independent targets. If the guild data is missing, that is logged and the red packet
// part still runs; if the red packet data is missing, only its part is skipped, without a log
// line.
void SGetGuildInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (ClanData* clan = GuildDataFor("S_GUILD_GET_INFO")) clan->WhenGetGuildInfo(*_msg);
    if (Pad_RedPacketData* packets = Pad_RedPacketData::Get()) {
        // Each progress record is copied into its own shared object, so the red packet data does
        // not depend on the lifetime of this message.
        std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> progress;
        for (const auto& p : _msg->guild().hongbaoprogress()) progress.push_back(std::make_shared<Com::Message::IntIntMapMsg>(p));
        // The vector is moved, not copied, which is fine because progress is not used again.
        packets->SetClanRedPacketData(std::move(progress));
        // Built from the full range of the repeated field, so an empty hongbaogot passes an empty
        // list instead of skipping the call.
        packets->SetClanHongBaoList({_msg->guild().hongbaogot().begin(), _msg->guild().hongbaogot().end()});
    }
}

// The conditional tests _msg before the lookup, so a null message makes no lookup and logs no
// warning. The same one-line form is used by the handlers below that name their message.
void SGetGuildListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildListHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_GET_GUILD_LIST") : nullptr) clan->WhenGetGuildList(*_msg);
}

void SGuildCreatHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildCreatHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_CREATE") : nullptr) clan->GuildCreatSuccess(*_msg);
}

void SGuildJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildJoinHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_JOIN") : nullptr) clan->WhenJoinGuildFeedBack(*_msg);
}

void SGuildGetMemberHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetMemberHandler__action_Void__Delegate", this);
    // MEMEBER is how the logged name is spelled, so search the log for that spelling.
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_GET_MEMEBER_LIST") : nullptr) clan->WhenGetGuildMember(*_msg);
}

void SGuildDealApplyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildDealApplyHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_DEAL_APP") : nullptr) clan->HandleApplyResult(*_msg);
}

void SGuildGetApplyListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetApplyListHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_GET_APP_LIST") : nullptr) clan->GetGuildApllyResult(*_msg);
}

void SGuildChangePositionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildChangePositionHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_CHANGE_POSITION") : nullptr) clan->ChangPositionResult(*_msg);
}

void SGuildChangeLeaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildChangeLeaderHandler__action_Void__Delegate", this);
    // The log says CHAIRMEN where the class and the ClanData method say leader.
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_CHANGE_CHAIRMEN") : nullptr) clan->ChangeLeaderResult(*_msg);
}

void SGuildSetAutoJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildSetAutoJoinHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_SET_AUTO_AGREE") : nullptr) clan->ChangeAutoJoinResult(*_msg);
}

void SGuildDeleteMemberHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildDeleteMemberHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_DELETE_MEMBER") : nullptr) clan->DeleteResult(*_msg);
}

void SGuildQuitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildQuitHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_QUIT") : nullptr) clan->QuitSuccess(*_msg);
}

void SUpdateNoticeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUpdateNoticeHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_UPDATE_NOTICE") : nullptr) clan->UpdateNoticeSuccess(*_msg);
}

void SDeleteGuildHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDeleteGuildHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_DELETE_GUILD") : nullptr) clan->DeleteGuildSuccess(*_msg);
}

void SGuildImpeachmentHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildImpeachmentHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_IMPEACHMENT") : nullptr) clan->WhenFireLeaderSuccess(*_msg);
}

// Takes the guild data from GameDataManager::clanData, as the salary, level, skill and building
// handlers do. get() only borrows the pointer: the manager's member remains the owner, and a null
// one ends the handler silently.
void SGuildDonateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildDonateHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GameDataManager::clanData.get() : nullptr) clan->GuildDonateResult(*_msg);
}

void SGuildUpLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildUpLevelHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GameDataManager::clanData.get() : nullptr) clan->UpgradeResult(*_msg);
}

void SGuildGetSalaryHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetSalaryHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GameDataManager::clanData.get() : nullptr) clan->GetSalaryResult(*_msg);
}

void SGuildLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildLogHandler__action_Void__Delegate", this);
    // Back to the lookup that warns: in this handler a missing guild object leaves a log line,
    // unlike in its neighbours.
    if (ClanData* clan = _msg ? GuildDataFor("S_GUILD_LOG") : nullptr) clan->WhenGetLog(*_msg);
}

void SGuildSkillHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildSkillHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GameDataManager::clanData.get() : nullptr) clan->GuildSkillResult(*_msg);
}

void SGuildUpSkillLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildUpSkillLevelHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GameDataManager::clanData.get() : nullptr) clan->UpgradeSkillResult(*_msg);
}

// The class name has no Handler suffix. The hook string and the registry row carry the same short
// name, so a rename has to touch all three.
void SGuildDonationInfo::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildDonationInfo__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GameDataManager::clanData.get() : nullptr) clan->GuildDonationInfo(*_msg);
}

void SGuildGetInviteListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetInviteListHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_INVITE_LIST") : nullptr) clan->UpdateInviteList(*_msg);
}

// The setting is read when the message is handled, and a refused invitation is not stored
// anywhere, so turning invitations on later does not bring it back.
void SGuildGetInviteToGuildHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetInviteToGuildHandler__action_Void__Delegate", this);
    // A player who refuses guild invitations never hears of them.
    if (!_msg || !Pad_SystemSetData::Instance().Invitetoguild) return;
    // The same lookup as GuildDataFor() makes, but without the warning: an invitation that finds
    // no guild data is dropped quietly.
    auto* clan = DataRedCheckCommond::GameDataObject
                     ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                     : nullptr;
    if (clan) clan->SetInviteToGuild(*_msg);
}

void SGuildGetBuildInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetBuildInfoHandler__action_Void__Delegate", this);
    // Only the skillmsg records are passed on, as shared copies in message order, not the message
    // itself.
    if (ClanData* clan = _msg ? GameDataManager::clanData.get() : nullptr) clan->UpdateData(Copies(_msg->skillmsg()));
}

void SGuildBuildUplevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildBuildUplevelHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GameDataManager::clanData.get() : nullptr) clan->HandleUplevelMsg(*_msg);
}

namespace {

// Each row gives the message id, the class name as text and the factory that makes the handler.
// Only the class inside MakeHandler is checked by the compiler; a wrong id or text still builds.
// Do not derive ids by counting: 8114 is followed by 8117 and 8118, and 8144 by 8160. A handler
// class without a row here is in neither the span nor kRegistered.
constexpr HandlerEntry kEntries[] = {
    {8102, "SGetGuildInfoHandler", &MakeHandler<SGetGuildInfoHandler>},
    {8104, "SGetGuildListHandler", &MakeHandler<SGetGuildListHandler>},
    {8106, "SGuildCreatHandler", &MakeHandler<SGuildCreatHandler>},
    {8108, "SGuildJoinHandler", &MakeHandler<SGuildJoinHandler>},
    {8110, "SGuildGetMemberHandler", &MakeHandler<SGuildGetMemberHandler>},
    {8112, "SGuildDealApplyHandler", &MakeHandler<SGuildDealApplyHandler>},
    {8114, "SGuildGetApplyListHandler", &MakeHandler<SGuildGetApplyListHandler>},
    {8117, "SGuildChangePositionHandler", &MakeHandler<SGuildChangePositionHandler>},
    {8118, "SGuildChangeLeaderHandler", &MakeHandler<SGuildChangeLeaderHandler>},
    {8120, "SGuildSetAutoJoinHandler", &MakeHandler<SGuildSetAutoJoinHandler>},
    {8122, "SGuildDeleteMemberHandler", &MakeHandler<SGuildDeleteMemberHandler>},
    {8124, "SGuildQuitHandler", &MakeHandler<SGuildQuitHandler>},
    {8126, "SUpdateNoticeHandler", &MakeHandler<SUpdateNoticeHandler>},
    {8128, "SDeleteGuildHandler", &MakeHandler<SDeleteGuildHandler>},
    {8130, "SGuildImpeachmentHandler", &MakeHandler<SGuildImpeachmentHandler>},
    {8132, "SGuildDonateHandler", &MakeHandler<SGuildDonateHandler>},
    {8134, "SGuildUpLevelHandler", &MakeHandler<SGuildUpLevelHandler>},
    {8136, "SGuildGetSalaryHandler", &MakeHandler<SGuildGetSalaryHandler>},
    {8138, "SGuildLogHandler", &MakeHandler<SGuildLogHandler>},
    {8140, "SGuildSkillHandler", &MakeHandler<SGuildSkillHandler>},
    {8142, "SGuildUpSkillLevelHandler", &MakeHandler<SGuildUpSkillLevelHandler>},
    {8144, "SGuildDonationInfo", &MakeHandler<SGuildDonationInfo>},
    {8160, "SGuildGetInviteListHandler", &MakeHandler<SGuildGetInviteListHandler>},
    {8162, "SGuildGetInviteToGuildHandler", &MakeHandler<SGuildGetInviteToGuildHandler>},
    {8165, "SGuildGetBuildInfoHandler", &MakeHandler<SGuildGetBuildInfoHandler>},
    {8167, "SGuildBuildUplevelHandler", &MakeHandler<SGuildBuildUplevelHandler>},
};

}  // namespace

// Returns a view of the static table, not a copy, so callers may keep it but cannot change the
// rows through it.
std::span<const HandlerEntry> GuildHandlerEntries() { return kEntries; }

namespace {
// Built from the same rows during static initialization, so an edit to kEntries reaches both this
// object and GuildHandlerEntries(). This kRegistered and kEntries sit in an unnamed namespace,
// which is why the escort handlers can use the same two names without a clash at link time.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
