// The guild shops: the purchase log of the shop last shown, purchases and the boss shop's points.
#include <memory>
#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"
#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "features/guild/PadClanEvents.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/shop.pb.h"

namespace {

constexpr int32_t kContributionShop = 1, kJieBiaoShop = 10;

void PostShop(PadClanEvents id, bool refreshed) {
    auto* m = MsgOneParam<bool>::Allocate(uint16_t(id), refreshed);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<bool>::Release(m);
}

void PostPlainShop(PadClanEvents id) {
    SingleMsg* m = SingleMsg::Allocate(uint16_t(id));
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

}  // namespace

void ClanData::HandleShopGetExchangeLog(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__HandleShopGetExchangeLog_S_SHOP_GET_EXCHANGE_LOG_Void__Delegate", this, &msg);
    if (msg.type() == kContributionShop || msg.type() == kJieBiaoShop)
        RetureExchangeLog(msg);
    else
        // The other shops keep their own logs.
        engine::LogInfo("shop log of type " + std::to_string(msg.type()) + " is not the guild's");
}

void ClanData::RetureExchangeLog(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__RetureExchangeLog_S_SHOP_GET_EXCHANGE_LOG_Void__Delegate", this, &msg);
    guildExchangeLog.Clear();
    // A shop named twice keeps its last count.
    for (const auto& pair : msg.logmsg()) guildExchangeLog.Set(pair.key(), pair.value());
    PostShop(msg.type() == kContributionShop ? PadClanEvents::handleClanShopLog : PadClanEvents::handleClanJieBiaoShopLog,
             false);
}

void ClanData::ExChangeResult(const Com::Message::S_SHOP_EXCHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__ExChangeResult_S_SHOP_EXCHANGE_Void__Delegate", this, &msg);
    guildExchangeLog.Set(msg.shopid(), msg.newnum());
    PostShop(PadClanEvents::handleClanShopLog, false);
    PostShop(PadClanEvents::handleClanJieBiaoShopLog, false);
}

void ClanData::UpdateGuildShopPoint(const Com::Message::S_GET_GUILD_SHOP_POINT& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateGuildShopPoint_S_GET_GUILD_SHOP_POINT_Void__Delegate", this, &msg);
    BossShopDataInfo.clear();
    for (const auto& entry : msg.guildshoppointmsglist())
        BossShopDataInfo.push_back(std::make_shared<Com::Message::GuildShopPointMsg>(entry));
    BossShopScore = msg.slpoint();
    PostPlainShop(PadClanEvents::UpdateBossShopCount);
}

void ClanData::UpdateGuildShopPointLog(const Com::Message::S_GET_GUILD_SHOP_POINT_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateGuildShopPointLog_S_GET_GUILD_SHOP_POINT_LOG_Void__Delegate", this, &msg);
    GuildShopPointLogMsg.clear();
    for (const auto& line : msg.guildshoppointloglist())
        GuildShopPointLogMsg.push_back(std::make_shared<Com::Message::GuildShopPointLogMsg>(line));
    PostPlainShop(PadClanEvents::GuildShopPointLog);
}

void ClanData::GuildShopRefreshed(int32_t refreshNum) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildShopRefreshed_Int32_Void__Delegate", this, refreshNum);
    GuildShopRefrshCount = refreshNum;
    guildExchangeLog.Clear();
    PostShop(PadClanEvents::handleClanShopLog, true);
}

void ClanData::GuildJieBiaoShopRefreshed(int32_t refreshNum) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildJieBiaoShopRefreshed_Int32_Void__Delegate", this, refreshNum);
    GuildShopJieBiaoRefrshCount = refreshNum;
    PostShop(PadClanEvents::handleClanJieBiaoShopLog, true);
}
