/*
 * Applies the answers about guild welfare, shop points and shop resets to the guild data. Most
 * handlers check the message, look up ClanData and pass the message to one method. The two shop
 * resets also involve PvpData, which builds the item lists that ClanData ends up keeping, so there
 * the list must be rebuilt before the refresh count is reported. The id table and its registering
 * object at the end make the handlers available by message id.
 */
#include "features/guild/GuildWelfareHandlers.h"

#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildHandlerData.h"
#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "ui/DataRedCheckCommonds.h"

namespace NetSocket::Handler {

void SGuildShopExchangeLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildShopExchangeLogHandler__action_Void__Delegate", this);
    // The shop handlers call GuildDataFor without a message name, while the welfare handlers below
    // pass theirs. In both cases a null result means nothing is applied.
    if (ClanData* clan = _msg ? GuildDataFor() : nullptr) clan->HandleShopGetExchangeLog(*_msg);
}

void SGuildShowClanWelfare::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildShowClanWelfare__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_SHOW_GUILD_FULI") : nullptr) clan->OnGetShowClanWelfare(*_msg);
}

void SGuildGetClanWelfare::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetClanWelfare__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_GUILD_FULI") : nullptr) clan->OnGetClanWelfare(*_msg);
}

void SGuildGetClanWelfareBox::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildGetClanWelfareBox__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor("S_GET_GUILD_FULI_BOX") : nullptr) clan->OnGetClanWelfareBox(*_msg);
}

void SGetGuildShopPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildShopPointHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor() : nullptr) clan->UpdateGuildShopPoint(*_msg);
}

void SGetGuildShopPointLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildShopPointLogHandler__action_Void__Delegate", this);
    if (ClanData* clan = _msg ? GuildDataFor() : nullptr) clan->UpdateGuildShopPointLog(*_msg);
}

void SResetShopGuildContributionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SResetShopGuildContributionHandler__action_Void__Delegate", this);
    ClanData* clan = _msg ? GuildDataFor() : nullptr;
    // Leaves before the shop list is built, because the list is kept in the guild data: without
    // it, the storing callback could only log a warning and drop the list.
    if (!clan) return;
    // The new list first: the redraw the refresh posts reads it.
    PvpData::Instance().InitGuildShopData({_msg->shopid().begin(), _msg->shopid().end()});
    // Runs for an empty shopid field too, so the refresh count is passed on whether or not the
    // reset listed any items.
    clan->GuildShopRefreshed(_msg->refreshnum());
}

void SResetShopShangJinContributionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SResetShopShangJinContributionHandler__action_Void__Delegate", this);
    ClanData* clan = _msg ? GuildDataFor() : nullptr;
    if (!clan) return;
    // The same order as in the guild shop reset, list before count. The iterator pair covers the
    // whole repeated field in message order. This list is stored in GuildJieBiaoShopItems, not
    // GuildShopItems, so the two init calls must not be swapped.
    PvpData::Instance().InitGuildJieBiaoShopData({_msg->shopid().begin(), _msg->shopid().end()});
    clan->GuildJieBiaoShopRefreshed(_msg->refreshnum());
}

void SGuildQuestion::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildQuestion__action_Void__Delegate", this);
}

namespace {

// Rows carry their own ids and need not be consecutive: the second is 8271, not 8203. A handler
// left out of this table has no id through which a message could reach it.
constexpr HandlerEntry kEntries[] = {
    {8202, "SGuildShopExchangeLogHandler", &MakeHandler<SGuildShopExchangeLogHandler>},
    {8271, "SGuildShowClanWelfare", &MakeHandler<SGuildShowClanWelfare>},
    {8273, "SGuildGetClanWelfare", &MakeHandler<SGuildGetClanWelfare>},
    {8275, "SGuildGetClanWelfareBox", &MakeHandler<SGuildGetClanWelfareBox>},
    {8283, "SGetGuildShopPointHandler", &MakeHandler<SGetGuildShopPointHandler>},
    {8285, "SGetGuildShopPointLogHandler", &MakeHandler<SGetGuildShopPointLogHandler>},
    {8287, "SResetShopGuildContributionHandler", &MakeHandler<SResetShopGuildContributionHandler>},
    {8289, "SResetShopShangJinContributionHandler", &MakeHandler<SResetShopShangJinContributionHandler>},
};

}  // namespace

// Gives read-only access to the table itself; the array has static storage, so callers may hold
// the span.
std::span<const HandlerEntry> GuildWelfareHandlerEntries() { return kEntries; }

namespace {
// Exists for its constructor, which receives the table at static initialisation; removing it as an
// unused variable would stop the table from being handed over.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
