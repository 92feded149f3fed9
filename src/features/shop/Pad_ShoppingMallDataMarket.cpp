// The trade-market half of the mall's data object: the replies of the market change the own
// lists, the current listing list and the profit, then tell the open market panel.
#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Digest.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/ShopHandlers.h"
#include "hotfix/Hook.h"
#include "protocol/proto/trade_market.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"

namespace {

using Links = NetSocket::Handler::ShopLinks;
using TradeMarketMsg = Com::Message::TradeMarketMsg;

// The main screen's messages the market posts.
constexpr auto kMarketNotice = MainGuiEvents::MarketNotice;
constexpr auto kMarketCheckRedMsg = MainGuiEvents::SendCheckRedMsg;
constexpr int32_t kMarketPageSize = 20;
// The two values of buyorsell, which decide whether an entry belongs to MarketSoldData or
// MarketAskBuyData. The get-back reply uses the same pair in its type field.
constexpr int32_t kMarketSell = 0, kMarketAskBuy = 1;
constexpr int32_t kMarketRemovedState = 2;

// Without a tip manager the text is dropped silently.
void MarketPop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Copies each update's state into the held entry; an entry whose state becomes 2 leaves.
template <class Updates>
void ApplyUpdates(common::OrderedMap<int32_t, TradeMarketMsg>& held, const Updates& updates) {
    for (const auto& u : updates) {
        TradeMarketMsg* entry = held.Find(u.tradeid());
        // Updates for trades that are not held are skipped, so this step can change or remove
        // entries but not add any.
        if (!entry) continue;
        entry->set_state(u.state());
        // Removal comes last because entry points into the held map and must not be used
        // afterwards.
        if (u.state() == kMarketRemovedState) held.Remove(u.tradeid());
    }
}

// The first entry of the list with the trade id, or the list's end.
Pad_ShoppingMallData::TradeList::iterator FindTrade(Pad_ShoppingMallData::TradeList& list, int32_t tradeId) {
    return std::find_if(list.begin(), list.end(), [tradeId](const TradeMarketMsg& m) { return m.tradeid() == tradeId; });
}

}  // namespace

// Rounds up: 40 entries give 2 pages, 45 give 2 + 1 = 3, and zero or a negative size gives 0.
// Testing the remainder avoids the overflow that adding 19 to a huge size could cause.
int32_t Pad_ShoppingMallData::PagesOf(int32_t size) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShoppingMallData__PagesOf_Int32_Int32__Delegate", nullptr, size);
    if (size <= 0) return 0;
    return size / kMarketPageSize + (size % kMarketPageSize != 0 ? 1 : 0);
}

void Pad_ShoppingMallData::HandleTradeMarketList(const Com::Message::S_TRADE_MARKET_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleTradeMarketList_S_TRADE_MARKET_LIST_Void__Delegate", this, &msg);
    CurMarketPage = msg.page();
    // The page count comes from the size the reply states, not from the number of entries it
    // carries.
    CurTotalPages = PagesOf(msg.size());
    tmpTradeList.clear();
    tmpTradeList.insert(tmpTradeList.end(), msg.trademarketmsg().begin(), msg.trademarketmsg().end());
    // The panel gets a pointer to the member list, so what it sees changes with the next list
    // reply, purchase or deal.
    PostUi<const TradeList*, int32_t>(PadMarketEvents::UpdateSellItemDetail, &tmpTradeList, msg.type());
}

void Pad_ShoppingMallData::HandleTradeMarketSearch(const Com::Message::S_TRADE_MARKET_SEARCH& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleTradeMarketSearch_S_TRADE_MARKET_SEARCH_Void__Delegate", this, &msg);
    // Both kinds of search share this list, so a pointer posted for one shows the other's result
    // after the next reply.
    _searchResult.clear();
    if (msg.usetype() != 0) {
        // The sell dialog's price reference: other sellers' entries on sale.
        const auto role = Links::Role ? Links::Role() : std::nullopt;
        // Without a role the id is 0, so entries are then left out only if their player id is 0.
        const int32_t self = role ? role->playerid : 0;
        for (const TradeMarketMsg& m : msg.trademarketmsg())
            if (m.state() == 0 && m.pbmsg().playerid() != self) _searchResult.push_back(m);
        PostUi<const TradeList*>(PadMarketEvents::UpdateItemDetail, &_searchResult);
        // Leaves the page count alone, because a price reference does not change the list being
        // browsed.
        return;
    }
    _searchResult.assign(msg.trademarketmsg().begin(), msg.trademarketmsg().end());
    // A search result counts as a single page whatever its length: 35 hits still give 1.
    CurTotalPages = _searchResult.empty() ? 0 : 1;
    PostUi<const TradeList*, int32_t>(PadMarketEvents::UpdateSearch, &_searchResult, msg.type());
}

void Pad_ShoppingMallData::HandlerTradeMarketPlayerList(const Com::Message::S_TRADE_MARKET_PLAYER_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandlerTradeMarketPlayerList_S_TRADE_MARKET_PLAYER_LIST_Void__Delegate",
                     this, &msg);
    // The reply replaces both own lists, so an entry it does not contain disappears.
    MarketSoldData.Clear();
    MarketAskBuyData.Clear();
    for (const TradeMarketMsg& m : msg.trademarketmsg()) {
        // An entry whose buyorsell is neither 0 nor 1 goes into neither list.
        if (m.buyorsell() == kMarketSell) MarketSoldData.Set(m.tradeid(), m);
        else if (m.buyorsell() == kMarketAskBuy) MarketAskBuyData.Set(m.tradeid(), m);
    }
    PostUi(PadMarketEvents::UpdateSoldItem);
}

void Pad_ShoppingMallData::HandlerTradeMarketSellHandler(const Com::Message::S_TRADE_MARKET_SELL& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandlerTradeMarketSellHandler_S_TRADE_MARKET_SELL_Void__Delegate", this,
                     &msg);
    // A reply without an entry changes nothing and posts nothing.
    if (!msg.has_trademarketmsg()) return;
    const TradeMarketMsg& m = msg.trademarketmsg();
    if (m.buyorsell() == kMarketSell) {
        // Stored by trade id, so a second reply for the same trade replaces the entry instead of
        // doubling it.
        MarketSoldData.Set(m.tradeid(), m);
        PostUi(PadMarketEvents::UpdateSoldItem);
    } else if (m.buyorsell() == kMarketAskBuy) {
        MarketAskBuyData.Set(m.tradeid(), m);
        PostUi(PadMarketEvents::UpdateMyAskBuy);
        // Only a new ask-buy entry shows the success tip; a new sale just refreshes its list.
        MarketPop(common::GameTexts::Language("askbuy", "suctip"));
    }
}

void Pad_ShoppingMallData::HandleSTradeMarketGetBack(const Com::Message::S_TRADE_MARKET_GET_BACK& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleSTradeMarketGetBack_S_TRADE_MARKET_GET_BACK_Void__Delegate", this,
                     &msg);
    // The type picks the list to remove from, and the refresh is posted whether or not the trade
    // was held.
    if (msg.type() == kMarketSell) {
        MarketSoldData.Remove(msg.tradeid());
        PostUi(PadMarketEvents::UpdateSoldItem);
    } else if (msg.type() == kMarketAskBuy) {
        MarketAskBuyData.Remove(msg.tradeid());
        PostUi(PadMarketEvents::UpdateMyAskBuy);
    }
}

void Pad_ShoppingMallData::HandleSynTradeMarketUpdate(const Com::Message::S_SYN_TRADE_MARKET_UPDATE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleSynTradeMarketUpdate_S_SYN_TRADE_MARKET_UPDATE_Void__Delegate",
                     this, &msg);
    if (msg.buyorsell() == kMarketSell) {
        // The states are applied before the message goes out, so the panel redraws from the
        // changed list.
        ApplyUpdates(MarketSoldData, msg.updatemsg());
        PostUi(PadMarketEvents::UpdateSoldItem);
        // The main screen's notice is limited to sale updates of type 2; ask-buy updates do not
        // raise it.
        if (msg.type() == 2) PostUi(kMarketNotice);
    } else if (msg.buyorsell() == kMarketAskBuy) {
        ApplyUpdates(MarketAskBuyData, msg.updatemsg());
        PostUi(PadMarketEvents::UpdateMyAskBuy);
    }
}

void Pad_ShoppingMallData::HandleSynTradeMarketDiamond(const Com::Message::S_SYN_TRADE_MARKET_DIAMOND& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleSynTradeMarketDiamond_S_SYN_TRADE_MARKET_DIAMOND_Void__Delegate",
                     this, &msg);
    // Stored before the red-dot message is posted, because CheckMarketRed decides from this field.
    MyProfit = msg.diamond();
    PostUi<int32_t>(PadMarketEvents::UpdateProfit, MyProfit);
    PostUi(kMarketCheckRedMsg);
}

void Pad_ShoppingMallData::HandleTradeMarketBuyHandler(const Com::Message::S_TRADE_MARKET_BUY& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleTradeMarketBuyHandler_S_TRADE_MARKET_BUY_Void__Delegate", this,
                     &msg);
    const auto it = FindTrade(tmpTradeList, msg.tradeid());
    // A trade that is not in the current listing list needs no redraw, so nothing is posted.
    if (it == tmpTradeList.end()) return;
    tmpTradeList.erase(it);
    // The 0 stands where HandleTradeMarketList passes the reply's type and marks the list as sale
    // entries; the deal handler below passes 1 for ask-buy entries.
    PostUi<const TradeList*, int32_t>(PadMarketEvents::UpdateSellItemDetail, &tmpTradeList, 0);
}

void Pad_ShoppingMallData::HandleTradeMarketAsBuyerDeal(const Com::Message::S_TRADE_MARKET_AS_BUYER_DEAL& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_ShoppingMallData__HandleTradeMarketAsBuyerDeal_S_TRADE_MARKET_AS_BUYER_DEAL_Void__Delegate",
                     this, &msg);
    const auto it = FindTrade(tmpTradeList, msg.tradeid());
    if (it == tmpTradeList.end()) return;
    // The name and the amount are read through the iterator, so the tip has to be built before the
    // erase below invalidates it.
    const std::string name = common::GameTexts::Language("ItemName", std::to_string(it->pbmsg().itemid()));
    MarketPop(common::StringFormat::Format(common::GameTexts::Language("otheraskbuy", "soldtip"), name, it->pbmsg().num()));
    tmpTradeList.erase(it);
    PostUi<const TradeList*, int32_t>(PadMarketEvents::UpdateSellItemDetail, &tmpTradeList, 1);
}

void Pad_ShoppingMallData::HandleTradeMarketLog(const Com::Message::S_TRADE_MARKET_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleTradeMarketLog_S_TRADE_MARKET_LOG_Void__Delegate", this, &msg);
    // The old log is replaced, not extended, and the panel again gets a pointer to the member.
    _marketLog.assign(msg.loglist().begin(), msg.loglist().end());
    PostUi<const TradeLogList*>(PadMarketEvents::UpdateMarketLog, &_marketLog);
}

void Pad_ShoppingMallData::InitSellTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__InitSellTime_Void__Delegate", this);
    // Restarts the full cool-down, 30 seconds with the default AskSellCD, even if an earlier one
    // is still running.
    LeftAskSellTime = float(AskSellCD);
}

void Pad_ShoppingMallData::UpdateAskSellTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__UpdateAskSellTime_Void__Delegate", this);
    // Unscaled time keeps the count independent of the game's time scale. The last step can go
    // slightly below zero (0.01 left minus a 0.016 frame gives -0.006), so test for "not above 0"
    // rather than for equality.
    if (LeftAskSellTime > 0) LeftAskSellTime -= engine::Time().unscaledDeltaTime();
}

bool Pad_ShoppingMallData::CheckMarketRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__CheckMarketRed_Boolean__Delegate", this);
    const auto role = Links::Role ? Links::Role() : std::nullopt;
    // Both bounds matter: level 15 is enough, but a profit of exactly 20 is not; the dot starts at
    // 21.
    return role && role->level >= 15 && MyProfit > 20;
}

std::string Pad_ShoppingMallData::Md532(const std::string& text) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_ShoppingMallData__Md532_String_String__Delegate", nullptr, text);
    // The view passes the bytes as they are, with their length, so nothing is converted and the
    // text is not copied for the call.
    return engine::digest::Md5Hex(std::string_view(text));
}
