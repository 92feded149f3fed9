/*
 * Holds the NPC exchange shops' rows and use counts and distributes the replies of all exchange
 * shops. InitData groups the table rows by NPC; a log reply then replaces the counts and a single
 * exchange reply updates one of them, each followed by a UI message. ExChangeResult finds the
 * reply's row, and its type decides whether the reply stays here or goes to a receiver in
 * ShopLinks.
 */
#include "features/shop/Pad_ExchangeData.h"

#include <algorithm>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "engine/Log.h"
#include "features/shop/ShopHandlers.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/shop.pb.h"
#include "ui/PadDataManager.h"

namespace {
// Registers the class at static initialisation; Get looks it up by the same string, so the two
// must stay equal.
const PadDataManager::Registration<Pad_ExchangeData> kRegistration("ExchangeData");

using Links = NetSocket::Handler::ShopLinks;

// Runs a receiver when its owner set it; a reply of a shop that is not built is logged.
void Route(const Links::ExchangeResult& to, const Com::Message::S_SHOP_EXCHANGE& msg, const char* shop) {
    if (to) return to(msg);
    engine::LogWarning(std::string("S_SHOP_EXCHANGE of shop ") + std::to_string(msg.shopid()) + ": no " + shop +
                       " receiver");
}
}  // namespace

Pad_ExchangeData::Pad_ExchangeData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_ExchangeData* Pad_ExchangeData::Get() {
    CORV_HOTFIX_HOOK(Pad_ExchangeData*, "__Pad_ExchangeData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_ExchangeData>("ExchangeData");
}

// Clearing first makes a repeated call rebuild the groups instead of doubling them. The groups
// hold pointers into the table's list, so it must stay in place while they are used.
void Pad_ExchangeData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ExchangeData__InitData_Void__Delegate", this);
    _shopData.clear();
    const auto* table = LoadConfigManager::ExchangeShopContainer;
    if (!table) return;
    for (const T_base_exchange_shop& row : table->list) {
        if (row.TYPE != int32_t(ExchangeType::NpcExchange)) continue;
        auto it = std::find_if(_shopData.begin(), _shopData.end(), [&row](const auto& e) { return e.first == row.TAG; });
        // Rows with TAG 5, 3, 5 give two groups, 5 with two rows and then 3 with one. The iterator
        // is taken from insert because growing the vector invalidates the old one.
        if (it == _shopData.end()) it = _shopData.insert(_shopData.end(), {row.TAG, {}});
        it->second.push_back(&row);
    }
}

void Pad_ExchangeData::SetShopInfo(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ExchangeData__SetShopInfo_S_SHOP_GET_EXCHANGE_LOG_Void__Delegate", this, &msg);
    // Rows absent from the new log must not keep old counts; BoughtNum then gives 0 for them.
    _shopNum.clear();
    for (const auto& pair : msg.logmsg()) _shopNum[pair.key()] = pair.value();
    PostUi(PadExchangEvents::UpdateShopNum);
}

void Pad_ExchangeData::SetShopInfo(const Com::Message::S_SHOP_EXCHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ExchangeData__SetShopInfo_S_SHOP_EXCHANGE_Void__Delegate", this, &msg);
    // newnum is the new total, not an increment: a stored 2 and a newnum of 3 leave 3.
    _shopNum[msg.shopid()] = msg.newnum();
    PostUi(PadExchangEvents::UpdateShopNum);
}

void Pad_ExchangeData::ExChangeResult(const Com::Message::S_SHOP_EXCHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ExchangeData__ExChangeResult_S_SHOP_EXCHANGE_Void__Delegate", this, &msg);
    const auto* table = LoadConfigManager::ExchangeShopContainer;
    const T_base_exchange_shop* row = table ? table->dict.Get(msg.shopid()) : nullptr;
    if (!row) return engine::LogWarning("S_SHOP_EXCHANGE: shop " + std::to_string(msg.shopid()) + " is not in the table");
    // Types 1 and 10 share the guild receiver. A type without a case ends here with no effect and
    // no log.
    switch (ExchangeType(row->TYPE)) {
        case ExchangeType::Clan:
        case ExchangeType::ClanJieBiao: return Route(Links::GuildExchange, msg, "guild shop");
        case ExchangeType::SinglePvp: return Route(Links::ArenaExchange, msg, "arena shop");
        case ExchangeType::Tanbao: return Route(Links::TreasureExchange, msg, "treasure-hunt shop");
        case ExchangeType::MutiplePvp: return Route(Links::MultiPvpExchange, msg, "multiplayer shop");
        case ExchangeType::NpcExchange: return SetShopInfo(msg);
        case ExchangeType::BossShopExchange:
            // The reply itself is not passed on; the guild shop points are requested afresh if
            // that link is set.
            if (Links::RequestGuildShopPoint) Links::RequestGuildShopPoint();
            return;
        case ExchangeType::CrossShop: return Route(Links::CrossExchange, msg, "cross-server shop");
    }
}

void Pad_ExchangeData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_ExchangeData__CheckAllRedPoint_Void__Delegate", this);
    // The keys come from _shopData, so InitData has to run first; with no groups nothing is set.
    for (const auto& [npc, rows] : _shopData) RedData[npc] = false;
}

int32_t Pad_ExchangeData::BoughtNum(int32_t shopId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ExchangeData__BoughtNum_Int32_Int32__Delegate", this, shopId);
    // find is used because operator[] would insert a zero entry and is not available in a const
    // method.
    auto it = _shopNum.find(shopId);
    return it == _shopNum.end() ? 0 : it->second;
}
