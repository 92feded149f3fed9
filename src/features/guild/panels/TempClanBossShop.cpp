/*
 * Shows one exchange-shop offer and starts its purchase. SetData binds the offer and draws it with
 * zero counts, and UpdateNum then supplies the real stock and daily numbers. Those stored counts
 * feed BuyCheck, whose result is either empty or the key of a refusal text. A click runs that
 * check against the guild's boss shop score and, if it passes, asks for confirmation before the
 * exchange request is sent.
 */
#include "features/guild/panels/TempClanBossShop.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_exchange_shop.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIConst.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace clanpage;

CORV_TYPE(TempClanBossShop, engine::Behaviour, Field("bagItem", &TempClanBossShop::bagItem),
          Field("ItemName", &TempClanBossShop::ItemName), Field("NeedNum", &TempClanBossShop::NeedNum),
          Field("DayNum", &TempClanBossShop::DayNum), Field("MaxNum", &TempClanBossShop::MaxNum),
          Field("ButtonName", &TempClanBossShop::ButtonName),
          Method("OnClickBuyItem", &TempClanBossShop::OnClickBuyItem));

namespace {

// Each of these opens a label colour, which [-] in the format strings closes again.
constexpr std::string_view kBlue = "[2E5B90]";
constexpr std::string_view kGreen = UIConst::Font_C7;
constexpr std::string_view kRed = UIConst::Font_C17;

std::string Lg(std::string_view key) { return common::GameTexts::Language("bossshop", key); }

std::string ItemText(int itemId) { return common::GameTexts::Language("ItemName", std::to_string(itemId)); }

}  // namespace

void TempClanBossShop::Start() {
    CORV_HOTFIX_HOOK(void, "__TempClanBossShop__Start_Void__Delegate", this);
    Lang(ButtonName, "Pvp", "Shop");
}

void TempClanBossShop::SetData(const T_base_exchange_shop* row) {
    CORV_HOTFIX_HOOK(void, "__TempClanBossShop__SetData_T_base_exchange_shop_Void__Delegate", this, row);
    _shopConf = row;
    if (!row) return;
    _shopId = row->SHOP_ID;
    if (!row->GET_ITEM_INFO.empty()) {
        if (itemStr.empty()) itemStr = ExtensionMethods::StringSplit(row->GET_ITEM_INFO, ",");
        BagItemPtr item = ClanData::GetBagItem(itemStr, false);
        if (!item) return;
        // The second comma-separated field is the item ID: for 1,2001,5 it is 2001, and with a
        // single field it falls back to 0.
        _itemId = itemStr.size() > 1 ? ExtensionMethods::ToInt(itemStr[1]) : 0;
        item->posType = PositionType::Other;
        if (bagItem) bagItem->SetBagItemValue(item);
        Text(ItemName, ItemText(_itemId));
        Text(NeedNum, common::StringFormat::Format("{0}{1}[-]{2}{3}[-]", std::string(kBlue), Lg("neednum"),
                                                   std::string("[407FDC]"), row->COST_CURRENCY));
    }
    // Until UpdateNum brings real counts, an offer with limited stock reads as having none left,
    // so BuyCheck refuses it.
    UpdateNum(0, 0);
}

// The two counts run in opposite directions: maxCount is what remains of the stock and turns red
// below 1, while dayCount is what has been used of the daily limit and turns red on reaching it.
// With LIMIT_NUM 5, a dayCount of 4 is green and 5 is red.
void TempClanBossShop::UpdateNum(int maxCount, int dayCount) {
    CORV_HOTFIX_HOOK(void, "__TempClanBossShop__UpdateNum_Int32_Int32_Void__Delegate", this, maxCount, dayCount);
    _maxCount = maxCount;
    _dayCount = dayCount;
    if (!_shopConf) return;
    const T_base_exchange_shop& row = *_shopConf;
    Text(DayNum, common::StringFormat::Format("{0}{1}[-]{2}{3}/{4}[-]", std::string(kBlue), Lg("daynum"),
                                              std::string(dayCount < row.LIMIT_NUM ? kGreen : kRed), dayCount,
                                              row.LIMIT_NUM));
    // A nonzero INFINITE lifts the stock limit alone; the daily limit still applies.
    if (row.INFINITE != 0)
        Text(MaxNum, std::string(kGreen) + Lg("nomax"));
    else
        Text(MaxNum, common::StringFormat::Format("{0}{1}[-]{2}{3}/{4}[-]", std::string(kBlue), Lg("maxnum"),
                                                  std::string(maxCount < 1 ? kRed : kGreen), maxCount,
                                                  row.STOCK_MAX_NUM));
}

// The first failing test decides the message: stock, then daily limit, then points. Points equal
// to the price are enough, so at a cost of 100 a score of 100 passes and 99 gives buyerrtip3.
// Without a bound offer the answer is the same as for empty stock.
std::string TempClanBossShop::BuyCheck(int points) const {
    CORV_HOTFIX_HOOK(std::string, "__TempClanBossShop__BuyCheck_Int32_String__Delegate", this, points);
    if (!_shopConf) return "buyerrtip1";
    if (_maxCount <= 0 && _shopConf->INFINITE == 0) return "buyerrtip1";
    if (_dayCount >= _shopConf->LIMIT_NUM) return "buyerrtip2";
    if (points < _shopConf->COST_CURRENCY) return "buyerrtip3";
    return {};
}

void TempClanBossShop::OnClickBuyItem() {
    CORV_HOTFIX_HOOK(void, "__TempClanBossShop__OnClickBuyItem_Void__Delegate", this);
    const ClanData* clan = Clan();
    // Missing guild data counts as a score of 0, which refuses any offer with a price above 0.
    const std::string failed = BuyCheck(clan ? clan->BossShopScore : 0);
    if (!failed.empty() || !_shopConf) {
        Tip(Lg(failed));
        ClickSound();
        return;
    }
    const std::string name = ItemText(_itemId);
    Text(ItemName, name);
    // The confirm callback runs later, so it captures the ID by value and needs neither this row
    // nor its table entry by then.
    const int shopId = _shopConf->SHOP_ID;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        static const std::function<void()> kNothing = [] {};
        // Confirming exchanges a single unit; cancelling runs an empty function and sends nothing.
        tips->ShowDialogTip(common::StringFormat::Format(Lg("buytips"), _shopConf->COST_CURRENCY, name),
                            [shopId] { CServicesShop::SendShopExchange(shopId, 1); }, kNothing);
    }
    ClickSound();
}
