/*
 * Applies two shop replies to the client. The purchase log replaces the role's two per-day stores,
 * and then the panels that depend on them are told to refresh; the stores must be written before
 * the refresh so that the panels read the new counts. The buy-gold answer is handed to the
 * buy-gold tip. A handler whose message is absent does nothing, and a missing target object is
 * logged as an error.
 */
#include "features/shop/panels/ShopPanelHandlers.h"

#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "features/glove/Pad_GloveData.h"
#include "features/holyequip/PadHolyEquipEvents.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/role/PlayerFunData.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/ToolBuyGold.h"
#include "features/tail/PadTailEvents.h"
#include "features/transform/PadTransformEvents.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/combat/UIToolDeathTip.h"

namespace NetSocket::Handler {

namespace {

// Adds to the map without clearing it; the caller does that first. A key that comes twice keeps
// its last value.
void Fill(item_can_buy::SellMap& into, const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& from) {
    for (const auto& pair : from) into[pair.key()] = {uint32_t(pair.key()), uint32_t(pair.value())};
}

}  // namespace

// Static and given its target, so it works on any PlayerFunData without a handler object. logmsg
// goes to bndsell and diamandshopmsg to sell. The message is a full replacement, not a difference:
// with logmsg {101: 3} and an empty diamandshopmsg, bndsell ends up holding just 101 with count 3
// and sell ends up empty.
void SShopBuyLogHandler::ApplyBuyLog(PlayerFunData& fun, const Com::Message::S_SHOP_BUY_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShopBuyLogHandler__ApplyBuyLog_Object_Object_Void__Delegate", nullptr,
                     &fun, &msg);
    // The store and its two maps are created on first use; the code below dereferences all three.
    if (!fun._itemCanBuyData) fun._itemCanBuyData = std::make_shared<item_can_buy>();
    item_can_buy& store = *fun._itemCanBuyData;
    if (!store.bndsell) store.bndsell.emplace();
    if (!store.sell) store.sell.emplace();
    if (msg.logmsg().empty()) {
        store.bndsell->clear();
        PostUi<bool>(PadShopEvents::UpdateShopItem, false);
    }
    if (msg.diamandshopmsg().empty()) {
        store.sell->clear();
        PostUi<bool>(PadShopEvents::UpdateShopItem, false);
    }
    // With both lists empty, the maps are already cleared and the refreshes posted.
    if (msg.logmsg().empty() && msg.diamandshopmsg().empty()) return;
    store.bndsell->clear();
    store.sell->clear();
    Fill(*store.bndsell, msg.logmsg());
    Fill(*store.sell, msg.diamandshopmsg());
    PostUi<bool>(PadShopEvents::UpdateShopItem, false);
}

void SShopBuyLogHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShopBuyLogHandler__action_Void__Delegate", this);
    if (!_msg) return;
    PlayerFunData* fun = GameDataManager::playerFunData.get();
    if (!fun) return engine::LogError("S_SHOP_BUY_LOG: no player function data");
    ApplyBuyLog(*fun, *_msg);
    RefreshOtherPad();
}

void SShopBuyLogHandler::RefreshOtherPad() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShopBuyLogHandler__RefreshOtherPad_Void__Delegate", this);
    // The PvP shop's daily check waits for this log.
    PvpData& pvp = PvpData::Instance();
    // GameStarInit works as a one-time request: the PvP shop refresh goes out with the first log
    // that finds it set, and later logs skip it until it is set again.
    if (pvp.GameStarInit) {
        PostUi(PadPvpEvents::RefreshShopItem);
        pvp.GameStarInit = false;
    }
    PostUi(PadGloveEvents::UpdateData);
    PostUi(PadTailEvents::UpdateData);
    PostUi(PadTransformEvents::UpdateData);
    PostUi(PadHolyEquipEvents::UpdateEquipCost);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* death = dynamic_cast<UIToolDeathTip*>(tips->ToolDeathTip.get())) death->UpdateRelifeCnt();
}

void SBuyMoneyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyMoneyHandler__action_Void__Delegate", this);
    if (!_msg) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    auto* gold = tips ? dynamic_cast<::ToolBuyGold*>(tips->ToolBuyGold.get()) : nullptr;
    if (!gold) return engine::LogError("S_BUY_MONEY: the tips layer has no buy-gold tip");
    gold->HandleBuyMoney(*_msg);
}

namespace {

// Pairs each message id with the factory of its handler. Both kRegistered and
// ShopPanelHandlerEntries use this table, so a new handler needs just one row here.
constexpr HandlerEntry kEntries[] = {
    {7552, "SShopBuyLogHandler", &MakeHandler<SShopBuyLogHandler>},
    {7556, "SBuyMoneyHandler", &MakeHandler<SBuyMoneyHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

// The span points into a static array and stays valid for the whole run.
std::span<const HandlerEntry> ShopPanelHandlerEntries() { return kEntries; }

}  // namespace NetSocket::Handler
