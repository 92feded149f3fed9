/*
 * Runs one page that serves as two shops, with _type (0 or 1) choosing the texts, currency, goods
 * list, stored record and refresh prices. ShowPage sets _type first, then restores the drawn
 * number, checks for a refresh and fills a pool of rows from the lists held in PvpData. A row's
 * buy button and the detail panel both lead to BuyConfirm, whose dialog sends the exchange
 * request. FixedUpdate keeps the countdown current and calls CheckRefresh close to the refresh
 * moment. RefreshShopItem and RefreshItem redraw rows from newer data.
 */
#include "features/shop/panels/PvpShop.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpData.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using namespace shoppanels;

CORV_TYPE(PvpShopItem, engine::Behaviour, Field("ItemNameLab", &PvpShopItem::ItemNameLab),
          Field("PriceLab", &PvpShopItem::PriceLab), Field("Item", &PvpShopItem::Item),
          Field("GreyBg", &PvpShopItem::GreyBg), Field("State", &PvpShopItem::State),
          Field("BuyBtn", &PvpShopItem::BuyBtn), Field("GoldTexture", &PvpShopItem::GoldTexture),
          Field("GoldSprite", &PvpShopItem::GoldSprite), Field("LimitNum", &PvpShopItem::LimitNum));

// No click methods are registered for the page or its row: InitUiEvents and the row's first
// SetShopItem attach the handlers in code, so a new button needs a Field here and a Bind there.
CORV_TYPE(PvpShop, PageBase, Field("TitleLab", &PvpShop::TitleLab), Field("RefreshBtn", &PvpShop::RefreshBtn),
          Field("RefreshLabel", &PvpShop::RefreshLabel), Field("NextRefreshLab", &PvpShop::NextRefreshLab),
          Field("OwnGoldLab", &PvpShop::OwnGoldLab), Field("GoldTexture", &PvpShop::GoldTexture),
          Field("GoldSprite", &PvpShop::GoldSprite), Field("ItemParent", &PvpShop::ItemParent),
          Field("CloseBtn", &PvpShop::CloseBtn), Field("RefreshPanel", &PvpShop::RefreshPanel),
          Field("SelectTip", &PvpShop::SelectTip), Field("CloseSelectBtn", &PvpShop::CloseSelectBtn),
          Field("GreySelectBtn", &PvpShop::GreySelectBtn), Field("SelectTypeTogs", &PvpShop::SelectTypeTogs),
          Field("SelectTypeTogsLab", &PvpShop::SelectTypeTogsLab), Field("SelectTypeSp", &PvpShop::SelectTypeSp),
          Field("SelectTypeTexture", &PvpShop::SelectTypeTexture), Field("SecondSelectBtn", &PvpShop::SecondSelectBtn),
          Field("SecondSelectLab", &PvpShop::SecondSelectLab), Field("BuyItemPanel", &PvpShop::BuyItemPanel),
          Field("CloseBuyBtn", &PvpShop::CloseBuyBtn), Field("GreyeBuytBtn", &PvpShop::GreyeBuytBtn),
          Field("BuyItemName", &PvpShop::BuyItemName), Field("BuyItem", &PvpShop::BuyItem),
          Field("BuyItemTypeTips", &PvpShop::BuyItemTypeTips), Field("BuyItemTips", &PvpShop::BuyItemTips),
          Field("PriceTip", &PvpShop::PriceTip), Field("BuyItemPrice", &PvpShop::BuyItemPrice),
          Field("PreceTexture", &PvpShop::PreceTexture), Field("SecondBuyBtn", &PvpShop::SecondBuyBtn),
          Field("SecondBuyLab", &PvpShop::SecondBuyLab), Field("SecondCancelBtn", &PvpShop::SecondCancelBtn),
          Field("SecondCancelLab", &PvpShop::SecondCancelLab), Field("ShopItemTemp", &PvpShop::ShopItemTemp),
          Field("Svrollview", &PvpShop::Svrollview), Field("Title", &PvpShop::Title),
          Field("bServerRandomShop", &PvpShop::bServerRandomShop));

namespace {

// What differs between the arena shop (0) and the holy shop (1).
struct ShopKind {
    const char* goldTexture;
    const char* title;
    const char* refresh;
    const char* titleTexture;
    // Starts the settings key that PrefsKey builds. It must differ between the kinds, or one
    // shop's record would overwrite the other's.
    const char* prefsPrefix;
    // Each is the first of five consecutive config constant ids, which RefreshCost walks in step.
    // For the arena shop the bounds are 2331 to 2335 and their costs 2336 to 2340.
    int32_t boundsFrom, costsFrom;
};
constexpr ShopKind kKinds[] = {
    {"pvpgold", "PvpShop", "Refrshimmediately", "jingjishangdian", "PvpPrefs", 2331, 2336},
    {"holygold", "PvpHolyShop", "RefrshHolyImmediately", "shenshengshangdian", "2PvpPrefs", 2321, 2326},
};

// Any type other than 1 falls back to the arena shop, so the index stays inside kKinds.
const ShopKind& Kind(int32_t type) { return kKinds[type == 1 ? 1 : 0]; }

// Drops the clicked object that the listener passes, so handlers can take no arguments. A missing
// object is skipped, and binding again replaces the earlier handler.
void Bind(const Ref<engine::GameObject>& go, std::function<void()> act) {
    if (go) UIEventListener::Get(go)->onClick = [act = std::move(act)](Ref<engine::GameObject>) { act(); };
}

// The reward is parsed from the row's comma-separated text. Without a shop row the result is an
// empty pointer, and callers must also be ready for a null item: they fall back to id 0 and count
// 0.
BagItemPtr RewardOf(const PvpShopData& data) {
    return data.ShopData ? ClanData::GetBagItem(ExtensionMethods::StringSplit(data.ShopData->GET_ITEM_INFO, ","), false)
                         : BagItemPtr();
}

std::string ColouredName(const BagItemPtr& item) {
    if (!item) return "";
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(item->ItemId));
    return (row ? UIUtility::GetItemColorbyQual(row->QUALITY) : std::string()) +
           Text("ItemName", std::to_string(item->ItemId)) + "[-]";
}

}  // namespace

// ---- a row ----

void PvpShopItem::SetShopItem(const PvpShopData& data) {
    CORV_HOTFIX_HOOK(void, "__PvpShopItem__SetShopItem_PvpShopData_Void__Delegate", this, &data);
    // Pooled rows are filled again and again, so the button is bound on the first fill alone. This
    // comes before the data check, so even a first call without a shop row leaves the button
    // bound.
    if (_first) {
        _first = false;
        Bind(BuyBtn, [this] { OnClickBuy(); });
    }
    if (!data.ShopData) return;
    // The row keeps its own copy for the later click. Its bought count stays as it is until
    // SetShopItem runs again, which RefreshItem does after a change.
    _data = data;
    const BagItemPtr item = RewardOf(data);
    itemNum = item ? item->Num : 0;
    SetText(ItemNameLab, common::StringFormat::Format("{0}*{1}", Text("ItemName", std::to_string(item ? item->ItemId : 0)),
                                                      itemNum));
    SetShown(GreyBg, !data.CheckCanBuy());
    if (Item && item) {
        item->posType = PositionType(6);
        Item->SetBagItemValue(item);
        // The count shows for every row, a single item included.
        Item->SetCountLabel(UIUtility::GetSuitBagItemNum(item->Num));
    }
    // The currency picture depends on which shop the page is showing, so Father must be set before
    // this call; SetItems sets it right after creating the row.
    if (Father && GoldTexture) Father->LoadTextureUi(GoldTexture, Father->GoldTextureName(), false, {});
    SetText(PriceLab, std::to_string(data.ShopData->COST_CURRENCY));
    SetText(LimitNum, common::StringFormat::Format(Text("common", "limitnum"), data.ShopData->LIMIT_NUM - data.BuyCnt));
}

void PvpShopItem::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__PvpShopItem__OnClickBuy_Void__Delegate", this);
    ClickSound();
    if (!_data.ShopData || !Father) return;
    // Uses the same difference as the label: a limit of 5 with 5 bought leaves 0, so the tip
    // appears and no dialog opens.
    if (_data.ShopData->LIMIT_NUM - _data.BuyCnt < 1) return Pop(Text("common", "buymaxtip"));
    Father->BuyConfirm(_data, Text("Pvp", "Coin" + std::to_string(Father->GetShopType())), itemNum);
}

// ---- the page ----

void PvpShop::Awake() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__Awake_Void__Delegate", this);
    PageBase::Awake();
    // A sub-page sets itself up once, when it first comes alive.
    InitPage();
}

void PvpShop::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // The grid is looked up once and kept. Without it SetItems logs an error and shows no rows.
    if (ItemParent) _itemGrid = ItemParent->GetComponent<UIGrid>();
}

void PvpShop::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetText(SelectTip, Text("Pvp", "SelectGoldType"));
    SetText(SecondSelectLab, Text("common", "confirm"));
    SetText(PriceTip, Text("Pvp", "PriceTip"));
    SetText(SecondBuyLab, Text("Pvp", "Buy"));
    SetText(SecondCancelLab, Text("common", "cancel"));
}

void PvpShop::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Bind(CloseBtn, [this] {
        gameObject()->SetActive(false);
        ClickSound();
    });
    Bind(RefreshBtn, [this] { OpenRefreshPanel(); });
    // One closure serves both the close button and the grey backdrop; each Bind stores its own
    // copy.
    auto closeRefresh = [this] {
        SetShown(RefreshPanel, false);
        ClickSound();
    };
    Bind(CloseSelectBtn, closeRefresh);
    Bind(GreySelectBtn, closeRefresh);
    Bind(SecondSelectBtn, [this] { OnClickSecondSelect(); });
    // Handlers are appended to the toggle's list here, unlike the clicks, which are assigned, so
    // running this method twice would call OnSelectType twice per change. All toggles share the
    // one handler, which reads their state to see which is on.
    for (const auto& tog : SelectTypeTogs)
        if (tog) tog->onChange.push_back(EventDelegate([this] { OnSelectType(); }));
    auto closeBuy = [this] {
        SetShown(BuyItemPanel, false);
        ClickSound();
    };
    Bind(CloseBuyBtn, closeBuy);
    Bind(GreyeBuytBtn, closeBuy);
    Bind(SecondCancelBtn, closeBuy);
    Bind(SecondBuyBtn, [this] { OnClickSecondBuy(); });
}

int32_t PvpShop::GetSelfGold(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpShop__GetSelfGold_Int32_Int32__Delegate", this, type);
    const RoleInfo* role = Role();
    if (!role) return 0;
    return type == 1 ? role->Sacred_Gold : role->Honor_Gold;
}

// The pointer is borrowed from PvpData, which keeps the list. It is null while that list does not
// exist, so callers test it before filling rows.
const PvpShopList* PvpShop::GetShowItems(int32_t type) const {
    CORV_HOTFIX_HOOK(const PvpShopList*, "__PvpShop__GetShowItems_Int32_Dictionary__Delegate", this, type);
    const PvpData& pvp = PvpData::Instance();
    return (type == 1 ? pvp.MultiplayerPvpShopItems : pvp.PvpShopItems).get();
}

// The argument is the shop kind, but the result is the number last drawn for that kind by DrawType
// or read back by ReadStored.
int32_t PvpShop::GetShowType(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpShop__GetShowType_Int32_Int32__Delegate", this, type);
    return type == 1 ? _shopType2 : _shopType;
}

const char* PvpShop::GoldTextureName() const {
    CORV_HOTFIX_HOOK(const char*, "__PvpShop__GoldTextureName_String__Delegate", this);
    return Kind(_type).goldTexture;
}

// The page and the callback are taken by value so that the coroutine's frame owns them; references
// could dangle once the caller returns. Nothing is awaited, so one resume marks the page done,
// sends the event and then runs the callback.
engine::Routine PvpShop::CheckResource(engine::Ref<PvpShop> page, std::function<void()> act) {
    if (page) page->IsDone = true;
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, false);
    if (act) act();
    co_return;
}

int32_t PvpShop::GetItemSubType(int32_t tpid) {
    CORV_HOTFIX_HOOK(int32_t, "__PvpShop__GetItemSubType_Int32_Int32__Delegate", nullptr, tpid);
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(tpid));
    return row ? row->SUB_TYPE : 0;
}

// The player id keeps accounts on one device apart. Player 42 gets "PvpPrefs42" for the arena shop
// and "2PvpPrefs42" for the holy shop; without a role the id is 0.
std::string PvpShop::PrefsKey(int32_t type) {
    CORV_HOTFIX_HOOK(std::string, "__PvpShop__PrefsKey_Int32_String__Delegate", nullptr, type);
    const RoleInfo* role = Role();
    return std::string(Kind(type).prefsPrefix) + std::to_string(role ? role->playerid : 0);
}

// Month and day are not zero-padded, so the text does not sort by date. It is compared for
// equality alone, and the format must stay the same or stored records would look like another day.
std::string PvpShop::TodayText() {
    CORV_HOTFIX_HOOK(std::string, "__PvpShop__TodayText_String__Delegate", nullptr);
    const common::DateTime now = TimerManager::Main().GetServerTime();
    return std::to_string(now.Year()) + "_" + std::to_string(now.Month()) + "_" + std::to_string(now.Day());
}

int32_t PvpShop::NextRefreshTime() {
    CORV_HOTFIX_HOOK(int32_t, "__PvpShop__NextRefreshTime_Int32__Delegate", nullptr);
    const TimerManager& timers = TimerManager::Main();
    // The moment is a server-zone (UTC+8) time of day, so today is read in that zone too: with
    // the device's date a device west of it would get yesterday's moment, already past.
    const common::DateTime now = TimerManager::StampToDateTime(timers.GetServerSeconds());
    int32_t moment = TimerManager::createByYMDHMS(now.Year(), now.Month(), now.Day(), 0, 0, kRefreshSecond, 0);
    // A moment already past moves on by one day. If it was 100 seconds ago, the result lies
    // kDaySeconds - 100 ahead; a moment equal to the current second is kept, so the time left can
    // reach 0.
    if (moment < timers.GetServerSeconds()) moment += kDaySeconds;
    return moment;
}

// Takes the cost beside the first bound above n, so the bounds must rise. With bounds starting 3,
// 6, a count of 2 takes the first cost and a count of 3 the second, because 3 < 3 fails. A count
// at or above all five bounds gives 0.
int32_t PvpShop::RefreshCost(int32_t type, int32_t n) {
    CORV_HOTFIX_HOOK(int32_t, "__PvpShop__RefreshCost_Int32_Int32_Int32__Delegate", nullptr, type, n);
    const ShopKind& kind = Kind(type);
    for (int32_t i = 0; i < 5; ++i)
        if (n < LoadConfigManager::GetCommonConstant(kind.boundsFrom + i))
            return LoadConfigManager::GetCommonConstant(kind.costsFrom + i);
    return 0;
}

// Despite its name this is the holy shop's price: it passes kind 1 and that shop's own refresh
// count.
int32_t PvpShop::GetPvpCost() {
    CORV_HOTFIX_HOOK(int32_t, "__PvpShop__GetPvpCost_Int32__Delegate", nullptr);
    return RefreshCost(1, PvpData::Instance().PvpRefreshCnt);
}

void PvpShop::ShowPage(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__PvpShop__ShowPage_Boolean_Int32_Void__Delegate", this, isShow, type);
    PageBase::ShowPage(isShow, type);
    SetShown(RefreshPanel, false);
    if (!isShow) return;
    // Everything below, from the texts to the settings key and the goods list, reads _type, so it
    // is settled first and narrowed to 0 or 1.
    _type = type == 1 ? 1 : 0;
    const ShopKind& kind = Kind(_type);
    SetText(TitleLab, Text("Pvp", kind.title));
    SetText(RefreshLabel, Text("Pvp", kind.refresh));
    if (GoldTexture) LoadTextureUi(GoldTexture, kind.goldTexture, false, {});
    gameObject()->SetActive(true);
    ReadStored();
    CheckRefresh();
    // If the goods list does not exist yet, the page still opens with its titles, and the rows and
    // currency keep their earlier state until a later call fills them.
    if (const PvpShopList* items = GetShowItems(_type)) {
        SetItems(*items);
        SetSelfGold(GetSelfGold(_type));
        if (Svrollview) Svrollview->ResetPosition();
    }
    if (Title) LoadTextureUi(Title, kind.titleTexture, false, {});
}

// A record reads "date,number", as DrawType writes it. The number alone is used here; CheckRefresh
// judges the date. A record without a second part gives 0, and with no record at all DrawType
// makes and stores one.
void PvpShop::ReadStored() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__ReadStored_Void__Delegate", this);
    const std::string stored = engine::Settings::GetString(PrefsKey(_type));
    if (stored.empty()) return DrawType();
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(stored, ",");
    const int32_t drawn = parts.size() > 1 ? ExtensionMethods::ToInt(parts[1]) : 0;
    (_type == 1 ? _shopType2 : _shopType) = drawn;
    PvpData::Instance().ShopType = drawn;
}

void PvpShop::DrawType() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__DrawType_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    const int32_t n = pvp.PvpShopItems ? int32_t(pvp.PvpShopItems->size()) : 0;
    int32_t& current = _type == 1 ? _shopType2 : _shopType;
    // With fewer than two arena rows only 1 can be drawn: take it rather than draw without end.
    int32_t drawn = 1;
    // The range runs from 1 to n and repeats the current number until another comes up. With n = 5
    // and current 3 the result is 1, 2, 4 or 5. At least two candidates are needed for the loop to
    // end. The count comes from the arena list for both kinds.
    if (n >= 2) {
        do drawn = engine::Random::Range(1, n + 1);
        while (drawn == current);
    }
    // The reference writes straight into the field for this kind, so the next draw avoids this
    // number. PvpData and the stored record get the same value, which keeps the three in step.
    current = drawn;
    PvpData::Instance().ShopType = drawn;
    engine::Settings::SetString(PrefsKey(_type), TodayText() + "," + std::to_string(drawn));
}

bool PvpShop::CheckRefresh() {
    CORV_HOTFIX_HOOK(bool, "__PvpShop__CheckRefresh_Boolean__Delegate", this);
    // The arena shop's record decides the day for both kinds.
    const std::string stored = engine::Settings::GetString(PrefsKey(0));
    // An absent record does not count as a new day. The stored date moves when DrawType saves the
    // arena record, so until then each call on a later day asks the server again.
    const bool newDay = !stored.empty() && ExtensionMethods::StringSplit(stored, ",")[0] != TodayText();
    UpdateRefreshLabel();
    const int32_t left = NextRefreshTime() - TimerManager::Main().GetServerSeconds();
    // NextRefreshTime does not return a past moment, so in practice this asks whether the moment
    // is less than kRefreshSecond away. A new day skips that test.
    if (!newDay && std::abs(left) >= kRefreshSecond) return false;
    PvpData::Instance().GameStarInit = true;
    CServicesShop::SendShopBuyLog();
    return true;
}

void PvpShop::UpdateRefreshLabel() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__UpdateRefreshLabel_Void__Delegate", this);
    if (!bServerRandomShop) return SetText(NextRefreshLab, Text("Pvp", "NextRefreshLimit"));
    const int32_t left = NextRefreshTime() - TimerManager::Main().GetServerSeconds();
    SetText(NextRefreshLab, Text("Pvp", "NextRefreshTime") + ExtensionMethods::TimeFormat(left));
}

void PvpShop::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__FixedUpdate_Void__Delegate", this);
    if (!IsShow()) return;
    // Elapsed time is gathered until a full second has passed, so the label and the check run
    // about once a second. A hidden page gathers nothing.
    _t += engine::Time().fixedDeltaTime();
    if (_t < 1.0f) return;
    _t = 0;
    UpdateRefreshLabel();
    // Once the moment passes, the time left jumps up by a day, so a test for exactly 0 could be
    // missed between two ticks. Below 2 leaves room: with 3, 2, 1, 0 left, the last two ticks call
    // CheckRefresh.
    if (NextRefreshTime() - TimerManager::Main().GetServerSeconds() < 2) CheckRefresh();
}

void PvpShop::SetItems(const PvpShopList& items) {
    CORV_HOTFIX_HOOK(void, "__PvpShop__SetItems_Dictionary_Void__Delegate", this, &items);
    if (!_itemGrid || !ShopItemTemp) return engine::LogError("PvpShop: the template gives no row grid or row");
    // Rows are pooled: the list grows to the largest count seen and does not shrink. With 6 rows
    // built and 4 items, the first 4 are filled and the last 2 hidden below.
    while (_shopItems.size() < items.size()) {
        Ref<engine::GameObject> go = engine::Instantiate(ShopItemTemp->gameObject(), _itemGrid->transform());
        Ref<PvpShopItem> row = go ? go->GetComponent<PvpShopItem>() : Ref<PvpShopItem>();
        // Without a new row the list would not grow and the loop would never end. The fill below
        // then stops at the rows that exist.
        if (!row) break;
        row->Father = this;
        _shopItems.push_back(row);
    }
    size_t i = 0;
    for (const auto& entry : items) {
        if (i >= _shopItems.size()) break;
        if (Ref<PvpShopItem> row = _shopItems[i++]) {
            row->gameObject()->SetActive(true);
            row->SetShopItem(entry.second);
        }
    }
    for (; i < _shopItems.size(); ++i) SetShown(_shopItems[i], false);
    // Laid out after the surplus rows are hidden, so that the grid works on the final set.
    _itemGrid->Reposition();
    // Its address, not its value, identifies this timer action together with the page. It is
    // static so that the address stays valid and the same after the method returns.
    static const char kResetKey = 0;
    // The timer fires later, when the page may be gone, so the callback holds a Ref and tests it
    // before touching the scroll view.
    Ref<PvpShop> self(this);
    TimerManager::Main().doOnce(100, common::Action(this, &kResetKey, [self] {
                                    if (self && self->Svrollview) self->Svrollview->ResetPosition();
                                }));
}

void PvpShop::RefreshShopItem() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__RefreshShopItem_Void__Delegate", this);
    // The draw comes first so that the new number is stored before the rows are filled again.
    DrawType();
    if (const PvpShopList* items = GetShowItems(_type)) SetItems(*items);
    SetSelfGold(GetSelfGold(_type));
}

void PvpShop::SetSelfGold(int selfGold) {
    CORV_HOTFIX_HOOK(void, "__PvpShop__SetSelfGold_Int32_Void__Delegate", this, selfGold);
    SetText(OwnGoldLab, std::to_string(selfGold));
}

void PvpShop::RefreshItem(const PvpShopData& data) {
    CORV_HOTFIX_HOOK(void, "__PvpShop__RefreshItem_PvpShopData_Void__Delegate", this, &data);
    // A hidden page can skip the update because ShowPage fills its rows again from PvpData when it
    // opens.
    if (!IsShow() || !data.ShopData) return;
    for (const auto& row : _shopItems)
        if (row && row->CurData().ShopData && row->CurData().ShopData->SHOP_ID == data.ShopData->SHOP_ID)
            row->SetShopItem(data);
}

void PvpShop::BuyConfirm(const PvpShopData& data, const std::string& coinName, int32_t count, bool checkLimitOnOk) {
    CORV_HOTFIX_HOOK(void, "__PvpShop__BuyConfirm_Object_String_Int32_Boolean_Void__Delegate", this, &data, coinName,
                     count, checkLimitOnOk);
    if (!data.ShopData) return;
    const std::string text = common::StringFormat::Format(Text("common", "buytip"), data.ShopData->COST_CURRENCY, coinName,
                                                          ColouredName(RewardOf(data)), count);
    // The id is copied because the callback runs after this method has returned, when the caller's
    // data may no longer exist. The count appears in the question alone; the request always asks
    // for one exchange.
    const int32_t shopId = data.ShopData->SHOP_ID;
    engine::Ref<PvpShop> self(this);
    auto ok = [self, shopId, checkLimitOnOk] {
        // The detail panel's purchase asks first and checks the limit only on OK.
        if (checkLimitOnOk && (!self || !self->_selectData.ShopData || !self->_selectData.CheckCanBuy())) return;
        CServicesShop::SendShopExchange(shopId, 1);
    };
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(text, ok, [] {});
}

void PvpShop::SetSecondItemInfo(const PvpShopData& data) {
    CORV_HOTFIX_HOOK(void, "__PvpShop__SetSecondItemInfo_PvpShopData_Void__Delegate", this, &data);
    if (!data.ShopData) return;
    // The panel's purchase works from this copy: OnClickSecondBuy builds the question from it, and
    // the OK callback reads its limit again.
    _selectData = data;
    const BagItemPtr item = RewardOf(data);
    SetShown(BuyItemPanel, true);
    SetText(BuyItemName, common::StringFormat::Format("{0}x{1}", Text("ItemName", std::to_string(item ? item->ItemId : 0)),
                                                      item ? item->Num : 0));
    if (BuyItem && item) BuyItem->SetBagItemValue(item);
    SetText(BuyItemTypeTips, Text("ItemDesc", std::to_string(item ? item->ItemId : 0)));
    SetText(BuyItemTips, "");
    SetText(BuyItemPrice, "x" + std::to_string(data.ShopData->COST_CURRENCY));
    if (PreceTexture) LoadTextureUi(PreceTexture, GoldTextureName(), false, {});
}

void PvpShop::OnClickSecondBuy() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__OnClickSecondBuy_Void__Delegate", this);
    SetShown(BuyItemPanel, false);
    if (!_selectData.ShopData) return;
    // Passing true moves the limit check to the moment of OK, where it reads _selectData as it
    // stands by then.
    BuyConfirm(_selectData, Text("Pvp", "Coin"), 1, true);
}

void PvpShop::OpenRefreshPanel() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__OpenRefreshPanel_Void__Delegate", this);
    SetShown(RefreshPanel, true);
    const PvpData& pvp = PvpData::Instance();
    // Each kind has its own count of refreshes, so the price of one shop does not rise with
    // refreshes of the other.
    const int32_t cost = _type == 1 ? GetPvpCost() : RefreshCost(_type, pvp.AreanRefreshCnt);
    if (!SelectTypeTexture.empty() && SelectTypeTexture[0]) LoadTextureUi(SelectTypeTexture[0], GoldTextureName(), false, {});
    if (SelectTypeSp.size() > 1 && SelectTypeSp[1]) SelectTypeSp[1]->SetSpriteName(BagConst::BND_YB_SP);
    for (const auto& lab : SelectTypeTogsLab) SetText(lab, "x" + std::to_string(cost));
    if (!SelectTypeTogs.empty() && SelectTypeTogs[0]) SelectTypeTogs[0]->Set(true);
    // Set explicitly so that the flag agrees with the first toggle even if that toggle was already
    // on and Set raises no change.
    _useMoney = false;
}

// The first toggle wins if both are on. If neither is on, which can happen midway through a
// switch, the earlier choice stays.
void PvpShop::OnSelectType() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__OnSelectType_Void__Delegate", this);
    if (!SelectTypeTogs.empty() && SelectTypeTogs[0] && SelectTypeTogs[0]->value()) _useMoney = false;
    else if (SelectTypeTogs.size() > 1 && SelectTypeTogs[1] && SelectTypeTogs[1]->value()) _useMoney = true;
}

void PvpShop::OnClickSecondSelect() {
    CORV_HOTFIX_HOOK(void, "__PvpShop__OnClickSecondSelect_Void__Delegate", this);
    if (!bServerRandomShop) return;
    // The request carries 1 for money, the second toggle, and 2 for the shop's own currency, the
    // first toggle.
    const int payment = _useMoney ? 1 : 2;
    if (_type == 1) CServicesPvp::RefreshMuiltipPvpShop(payment);
    else CServicesPvp::RefreshBuyPvpShop(payment);
    SetShown(RefreshPanel, false);
}
