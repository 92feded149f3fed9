/*
 * Builds the mall's lookup maps from the config tables and answers questions about shop rows,
 * ownership, coupons, recharges, VIP boxes and red dots. InitData has to run before the coupon
 * calls, because it creates the coupon ids that GetDiscountList fills and HaveDicount then reads.
 * The server's VIP replies first replace the held state and then post UI messages, so a listener
 * that reads back finds the new values. A VIP red dot combines the VIP table, the role, the bought
 * boxes and the levels already clicked today, which are kept in the local settings.
 */
#include "features/shop/Pad_ShoppingMallData.h"

#include <algorithm>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/DataBaseRecords.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_shop.h"
#include "config/tables/T_base_trade_market.h"
#include "config/tables/T_base_vip.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "features/shop/ShopHandlers.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "platform/PlatformSdkConnector.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/vip.pb.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"

namespace {

// The name has to equal the one Instance() asks for, since that lookup goes by this text.
const PadDataManager::Registration<Pad_ShoppingMallData> kRegistration("_shopData");

using Links = NetSocket::Handler::ShopLinks;

// The main screen's messages the VIP replies post.
constexpr auto kSetVip = MainGuiEvents::SetVip;
constexpr auto kSendCheckRedMsg = MainGuiEvents::SendCheckRedMsg;

// A link that is not set and a link that has no role both give nullopt, so callers need a single
// test.
std::optional<Links::RoleValues> Role() { return Links::Role ? Links::Role() : std::nullopt; }

// The shop table is keyed by text: id 101 is looked up as "101". Callers must handle null, which
// also stands for a table that is not loaded.
const T_base_shop* ShopRow(int32_t shopId) {
    const auto* table = LoadConfigManager::ShopContainer;
    return table ? table->dict.Get(std::to_string(shopId)) : nullptr;
}

// Unlike the shop and reward tables, this one is keyed by the number itself.
const T_base_vip* VipRow(int32_t level) {
    const auto* table = LoadConfigManager::VipContainer;
    return table ? table->dict.Get(level) : nullptr;
}

// Turns the numeric BOX_ID into the reward table's text key. VipRedHolds compares the REQUIREMENT
// of the row found here with the role's yb.
const T_base_common_reward* BoxRow(const T_base_vip& vip) {
    const auto* table = LoadConfigManager::CommonRewardContainer;
    return table ? table->dict.Get(std::to_string(vip.BOX_ID)) : nullptr;
}

// The shop id an item has on a page of the container's lookup, 0 when none.
int32_t PageShopId(int32_t page, int32_t itemId) {
    // The lookup goes page first, then item; a missing table, page or item each falls through to
    // 0.
    const auto* table = LoadConfigManager::ShopContainer;
    const auto* items = table ? table->ShopItemIDList.Find(page) : nullptr;
    const int32_t* id = items ? items->Find(itemId) : nullptr;
    return id ? *id : 0;
}

}  // namespace

Pad_ShoppingMallData::Pad_ShoppingMallData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_ShoppingMallData* Pad_ShoppingMallData::Instance() {
    CORV_HOTFIX_HOOK(Pad_ShoppingMallData*, "__Pad_ShoppingMallData__get_Instance_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_ShoppingMallData>("_shopData");
}

// ---- set-up and lookups ----

void Pad_ShoppingMallData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__InitData_Void__Delegate", this);
    // Clearing first lets InitData run again without listing rows twice. The maps hold pointers
    // into the tables' own lists, so they are valid only while those lists stay in place; after a
    // table reload they must be rebuilt.
    ShopItems.clear();
    if (const auto* shops = LoadConfigManager::ShopContainer) {
        for (const T_base_shop& row : shops->list) {
            // Hidden rows are kept out of the tabs only. GetShopIDByItemID reads the container's
            // own lookup and does not apply this test.
            if (row.SHOW == 0) continue;
            auto& tab = ShopItems[row.PAGE];
            // Indexing alone creates the two lists, so a tab with at least one shown row has the
            // hot and new keys even when no row is tagged.
            tab[kHotKey];
            tab[kNewKey];
            // A tagged row is listed twice: with TAG 1 and PAGING 0 it goes under key 0 here and
            // under key 2 below.
            if (row.TAG == 1) tab[kHotKey].push_back(&row);
            if (row.TAG == 2) tab[kNewKey].push_back(&row);
            // The offset keeps the sub-pages clear of the hot and new keys: PAGING 0 becomes key 2
            // and PAGING 3 becomes key 5. This relies on PAGING not being negative.
            tab[row.PAGING + kPagingBase].push_back(&row);
        }
    }
    MarketTitle.clear();
    if (const auto* market = LoadConfigManager::TradeMarketContainer)
        for (const T_base_trade_market& row : market->list) MarketTitle[row.TYPE].push_back(&row);
    InitDiscount();
}

// Sets up the ids only; the lists stay empty until GetDiscountList runs. If the constant is
// missing, the map stays empty and no bag item is recognised as a coupon.
void Pad_ShoppingMallData::InitDiscount() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__InitDiscount_Void__Delegate", this);
    _discountDic.clear();
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = table ? table->Dic.Get(kCouponConstant) : nullptr;
    if (!row) return engine::LogError("Pad_ShoppingMallData: ext constant 43 (the coupon ids) is missing");
    // Indexing the map without assigning creates an empty list for the id. A repeated id collapses
    // into one key, so "12,15,12" gives two.
    for (const std::string& part : ExtensionMethods::StringSplit(row->VALUE, ","))
        _discountDic[ExtensionMethods::ToInt(part)];
}

// Weighs the two pages against each other only when both sell the item. Example: LIMIT_NUM 5, a
// privilege of 2 and VIP level 16 give (5 + 2) * 2 = 14, so after 13 purchases the page 1 id is
// still returned and after 14 the page 0 id is.
int32_t Pad_ShoppingMallData::GetShopIDByItemID(int32_t ItemID) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShoppingMallData__GetShopIDByItemID_Int32_Int32__Delegate", nullptr, ItemID);
    const int32_t bound = PageShopId(1, ItemID), normal = PageShopId(0, ItemID);
    if (bound != 0 && normal != 0) {
        const T_base_shop* row = ShopRow(bound);
        // A limit below 1 means the row is unlimited, so page 1 wins without asking for the
        // purchase count.
        if (!row || row->LIMIT_NUM < 1) return bound;
        // With no link set, nothing counts as bought and the full limit applies.
        const int32_t bought =
            Links::ItemLeftCanBuyCnt ? Links::ItemLeftCanBuyCnt(ExtensionMethods::ToInt(row->ITEM_ID), 0) : 0;
        int32_t limit = row->LIMIT_NUM;
        const Pad_ShoppingMallData* self = Instance();
        // The privilege is added before the doubling below, so it is doubled as well; swapping the
        // two steps would change the limit from 14 to 12 in the example above.
        if (row->SAVE_TYPE == 0 && self) limit += self->GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_BND);
        const auto role = Role();
        // IS_DOUBLE 0 is the value that allows doubling, and it starts at VIP level 16. Without a
        // role the limit stays as it is.
        if (row->IS_DOUBLE == 0 && role && role->viplvl > 15) limit *= 2;
        if (limit - bought < 1) return normal;
    }
    // An item found on one page gets that page's id with no limit check; found on neither, it
    // gives 0.
    if (bound != 0) return bound;
    return normal;
}

// Returns the member map itself, not a copy, so the next call empties and refills the lists a
// caller may still be reading.
Pad_ShoppingMallData::DiscountMap& Pad_ShoppingMallData::GetDiscountList() {
    CORV_HOTFIX_HOOK(DiscountMap&,
                     "__Pad_ShoppingMallData__GetDiscountList_Dictionary_Int32_List_BagItem__Delegate", this);
    // Only the lists are emptied. The keys must survive, because they are the filter that decides
    // which bag items are coupons.
    for (auto& [id, list] : _discountDic) list.clear();
    if (!Links::MainPack) return _discountDic;
    const int64_t now = TimerManager::Main().GetServerSeconds();
    for (const BagItemPtr& item : Links::MainPack()) {
        if (!item) continue;
        auto it = _discountDic.find(item->ItemId);
        // A coupon must have time left: with AvoidTime 1000 it is listed at second 999 and dropped
        // at second 1000.
        if (it != _discountDic.end() && int64_t(item->AvoidTime) - now > 0) it->second.push_back(item);
    }
    return _discountDic;
}

// Reports what the last GetDiscountList call left behind and does not look at the bag itself, so
// call that first for a current answer.
bool Pad_ShoppingMallData::HaveDicount() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HaveDicount_Boolean__Delegate", this);
    return std::any_of(_discountDic.begin(), _discountDic.end(), [](const auto& kv) { return !kv.second.empty(); });
}

// Stops at the first place that holds the item, with the bag asked first.
bool Pad_ShoppingMallData::HasOwn(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HasOwn_Int32_Boolean__Delegate", this, itemId);
    return UIUtility::HasEngouchItem(itemId, 1) || HasOwnEquip(itemId) || HasOwnWareHouse(itemId) || HasOwnPet(itemId) ||
           HasOwnFashion(itemId) || HasOwnMount(itemId);
}

// A pack is owned when the pack item itself is in the bag or when each item inside it is owned
// somewhere.
bool Pad_ShoppingMallData::HasOwnPackage(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HasOwnPackage_Int32_Boolean__Delegate", this, itemId);
    if (UIUtility::HasEngouchItem(itemId, 1)) return true;
    const std::vector<ItemInfoData> content = LoadConfigManager::GetItemPackList(itemId);
    // Needed because all_of is true for an empty range: an item without pack contents would
    // otherwise count as owned.
    if (content.empty()) return false;
    // Only ids are compared, so the amounts in the pack play no part; one piece of each item is
    // enough.
    return std::all_of(content.begin(), content.end(), [this](const ItemInfoData& e) { return HasOwn(e.Id); });
}

// A link that is not set counts as not owned; the warehouse, fashion and mount checks follow the
// same rule.
bool Pad_ShoppingMallData::HasOwnEquip(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HasOwnEquip_Int32_Boolean__Delegate", this, itemId);
    return Links::OwnEquip && Links::OwnEquip(itemId);
}
bool Pad_ShoppingMallData::HasOwnWareHouse(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HasOwnWareHouse_Int32_Boolean__Delegate", this, itemId);
    return Links::OwnWareHouse && Links::OwnWareHouse(itemId);
}
bool Pad_ShoppingMallData::HasOwnPet(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HasOwnPet_Int32_Boolean__Delegate", this, itemId);
    return UIUtility::HasEngouchItem(itemId, 1);
}
bool Pad_ShoppingMallData::HasOwnFashion(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HasOwnFashion_Int32_Boolean__Delegate", this, itemId);
    return Links::OwnFashion && Links::OwnFashion(itemId);
}
bool Pad_ShoppingMallData::HasOwnMount(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HasOwnMount_Int32_Boolean__Delegate", this, itemId);
    return Links::OwnMount && Links::OwnMount(itemId);
}

// ---- recharge ----

std::vector<const Rechargeinfo*> Pad_ShoppingMallData::GetChargeData() const {
    CORV_HOTFIX_HOOK(std::vector<const Rechargeinfo*>, "__Pad_ShoppingMallData__GetChargeData_List__Delegate", this);
    std::vector<const Rechargeinfo*> out;
    const DataBase* db = LoginSession::database();
    if (!db) return out;
    // The running store channel is the system manager's scene setting.
    const std::string channel = LoginSession::instance ? LoginSession::instance->SdkType : std::string();
    // The result points into the database's own list, in its order, so it must not be kept longer
    // than that list. chargeType and SDKType are compared as text.
    for (const Rechargeinfo& r : db->RechargesAll)
        if (r.chargeType == "0" && r.SDKType == channel) out.push_back(&r);
    return out;
}

// An amount that is not in the counts gives 0, and the lookup adds no entry for it.
int32_t Pad_ShoppingMallData::GetChargeTimes(int32_t yb) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShoppingMallData__GetChargeTimes_Int32_Int32__Delegate", this, yb);
    auto it = _chargeTimes.find(yb);
    return it == _chargeTimes.end() ? 0 : it->second;
}

// Collects the pairs into a map, where the last of two equal keys wins, and hands it to the other
// overload. That one replaces the counts instead of merging, so an amount absent from the message
// goes back to 0.
void Pad_ShoppingMallData::UpdateChargeTimes(
    const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__UpdateChargeTimes_List_Void__Delegate", this, data);
    std::map<int32_t, int32_t> times;
    for (const auto& pair : data) times[pair.key()] = pair.value();
    UpdateChargeTimes(std::move(times));
}

void Pad_ShoppingMallData::UpdateChargeTimes(std::map<int32_t, int32_t> data) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__UpdateChargeTimes_Dictionary_Void__Delegate", this, data);
    _chargeTimes = std::move(data);
}

// Gathers the session, the role and the product into one record and leaves the text form to the
// connector. The role's values are those at the moment of the call.
std::string Pad_ShoppingMallData::PayJson(const Rechargeinfo& Info) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_ShoppingMallData__PayJson_Object_String__Delegate", nullptr, &Info);
    SdkPaymentInfo pay;
    pay.ServerName = LoginSession::server_name;
    pay.ServerID = LoginSession::sid;
    pay.uid = LoginSession::Username;
    // Without a role these fields keep the defaults of SdkPaymentInfo, and the text is still
    // built.
    if (const auto role = Role()) {
        pay.roleID = role->cid;
        pay.roleName = role->name;
        pay.roleLevel = role->level;
        pay.vipLevel = role->viplvl;
        pay.coinNum = role->yb;
    }
    pay.productId = Info.gid;
    pay.productName = Info.ProductName;
    pay.productDesc = Info.ProductDes;
    pay.price = Info.Price;
    pay.currency = Info.moneyType;
    pay.chargetype = Info.chargeType;
    return PlatformSdkConnector::PaymentJson(pay);
}

void Pad_ShoppingMallData::Charge(const Rechargeinfo& Info) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__Charge_Rechargeinfo_Void__Delegate", this, &Info);
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    // Without a connector no purchase starts: the purchase flag stays down, so nothing waits
    // for an answer that never comes.
    if (!sdk || !sdk->Connector()) return engine::LogError("Pad_ShoppingMallData.Charge: no SDK connector");
    // Raised before the call, so an answer that arrives while ExchangeGoods is still running
    // already finds the flag up.
    GameServices::IsExchangeGoods = true;
    sdk->Connector()->ExchangeGoods(PayJson(Info));
}

// ---- VIP ----

void Pad_ShoppingMallData::UpdateHaveBuyVipReward(std::vector<int32_t> data) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__UpdateHaveBuyVipReward_List_Void__Delegate", this, data);
    // The list is replaced as a whole, so a level absent from the new one counts as not bought.
    _haveBuyVipReward = std::move(data);
}

bool Pad_ShoppingMallData::IsBuyVipReward(int32_t viplvl) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__IsBuyVipReward_Int32_Boolean__Delegate", this, viplvl);
    return std::find(_haveBuyVipReward.begin(), _haveBuyVipReward.end(), viplvl) != _haveBuyVipReward.end();
}

// Stores the level and the counts before posting anything, because listeners may read them back
// through this object.
void Pad_ShoppingMallData::HandleVipInfo(const Com::Message::S_VIP_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleVipInfo_S_VIP_INFO_Void__Delegate", this, &msg);
    // The level belongs to the role, not to this object; VipRedHolds later reads it back through
    // Role().
    if (Links::SetVipLevel) Links::SetVipLevel(msg.viplevel());
    UpdateChargeTimes(msg.vipmap());
    PostUi(PadShopEvents::UpdateCharge);
    PostUi<bool>(PadShopEvents::UpdateVipInfo, true);
    PostUi<int32_t>(kSetVip, msg.viplevel());
    // Posted after the level is set, since a higher level can light further red dots.
    PostUi(kSendCheckRedMsg);
}

void Pad_ShoppingMallData::HandleBuyVipBox(const Com::Message::S_BUY_VIP_BOX& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__HandleBuyVipBox_S_BUY_VIP_BOX_Void__Delegate", this, &msg);
    UpdateHaveBuyVipReward(std::vector<int32_t>(msg.viplevel().begin(), msg.viplevel().end()));
    // Carries false where HandleVipInfo sends true, so listeners can tell a box purchase from a
    // VIP info reply.
    PostUi<bool>(PadShopEvents::UpdateVipInfo, false);
    PostUi(kSendCheckRedMsg);
}

// The position in the text becomes the key: "3,1,0" sets key 0 to 3, key 1 to 1 and key 2 to 0.
// Values are overwritten one by one without clearing the map, so a shorter text leaves the later
// keys as they were.
void Pad_ShoppingMallData::UpdatePrivilege(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__UpdatePrivilege_String_Void__Delegate", this, value);
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(value, ",");
    for (size_t i = 0; i < parts.size(); ++i) _privilige[Privilege(int32_t(i))] = ExtensionMethods::ToInt(parts[i]);
}

// A privilege that was not sent is worth 0, so callers can add the result without a test.
int32_t Pad_ShoppingMallData::GetPrivilegeValue(Privilege key) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShoppingMallData__GetPrivilegeValue_Privilege_Int32__Delegate", this, key);
    auto it = _privilige.find(key);
    return it == _privilige.end() ? 0 : it->second;
}

// ---- red dots ----

bool Pad_ShoppingMallData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__CheckSingleRed_Boolean__Delegate", this);
    const auto role = Role();
    // The dot starts at level 15; level 14 and a missing role give none.
    if (!role || role->level <= 14) return false;
    return CheckVipRed();
}

// FirstCheckVipRed switches off this overall answer only; the checks for a single level and for
// the arrows do not read it.
bool Pad_ShoppingMallData::CheckVipRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__CheckVipRed_Boolean__Delegate", this);
    if (!FirstCheckVipRed) return false;
    const auto* table = LoadConfigManager::VipContainer;
    if (!table) return false;
    for (const T_base_vip& row : table->list)
        if (CheckVipRed(row.VIP_LEVEL)) return true;
    return false;
}

bool Pad_ShoppingMallData::CheckVipRed(int32_t vip) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__CheckVipRed_Int32_Boolean__Delegate", this, vip);
    return VipRedHolds(vip);
}

// The one rule behind the VIP dots: the level has a row, was not clicked today, is reached by the
// role, its box is not bought yet and the role can pay for it. With REQUIREMENT 200, a yb of 200
// lights the dot and 199 does not.
bool Pad_ShoppingMallData::VipRedHolds(int32_t vip) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__VipRedHolds_Int32_Boolean__Delegate", this, vip);
    const T_base_vip* row = VipRow(vip);
    if (!row || HasClickedVipRed(vip)) return false;
    const auto role = Role();
    if (!role || role->viplvl < vip || IsBuyVipReward(vip)) return false;
    const T_base_common_reward* box = BoxRow(*row);
    return box && role->yb >= box->REQUIREMENT;
}

// Tells whether an arrow should show a dot because some level on its side has one.
bool Pad_ShoppingMallData::CheckArrorVipRed(int32_t vip, bool isLeft) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__CheckArrorVipRed_Int32_Boolean_Boolean__Delegate", this, vip, isLeft);
    const auto* table = LoadConfigManager::VipContainer;
    if (!table) return false;
    for (const T_base_vip& row : table->list) {
        const int32_t k = row.VIP_LEVEL;
        // The level itself is tested on both sides: with vip 4, the left arrow skips 5 and above,
        // and the right arrow skips 3 and below.
        if (isLeft ? k > vip : k < vip) continue;
        if (VipRedHolds(k)) return true;
    }
    return false;
}

// Server, character and local day of the year are all part of the key, so clicks are kept apart
// per character and a new day starts under a new key. Server 7, cid 1234 and day 32 give
// "vipClickedRed_7_1234_32".
std::string Pad_ShoppingMallData::VipClickedRedKey() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_ShoppingMallData__VipClickedRedKey_String__Delegate", nullptr);
    const auto role = Role();
    return "vipClickedRed_" + std::to_string(LoginSession::sid) + "_" + std::to_string(role ? role->cid : 0) + "_" +
           std::to_string(common::DateTime::LocalNow().DayOfYear());
}

void Pad_ShoppingMallData::LoadClickedVipRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__LoadClickedVipRed_Void__Delegate", this);
    // The optional tells "not read yet" from "read and empty", so the settings are read once per
    // object even when nothing was stored.
    if (_vipClickedRed) return;
    // Has to come before the early return below: HasClickedVipRed and SetClickedVipRed dereference
    // the set without testing it.
    _vipClickedRed.emplace();
    const std::string stored = engine::Settings::GetString(VipClickedRedKey());
    if (stored.empty()) return;
    for (const std::string& part : ExtensionMethods::StringSplit(stored, ","))
        _vipClickedRed->insert(ExtensionMethods::ToInt(part));
}

bool Pad_ShoppingMallData::HasClickedVipRed(int32_t vipLvl) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShoppingMallData__HasClickedVipRed_Int32_Boolean__Delegate", this, vipLvl);
    LoadClickedVipRed();
    return _vipClickedRed->count(vipLvl) > 0;
}

void Pad_ShoppingMallData::SetClickedVipRed(int32_t vipLvl) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__SetClickedVipRed_Int32_Void__Delegate", this, vipLvl);
    // Loading first keeps the levels stored earlier; otherwise the write below would replace them
    // with this one level.
    LoadClickedVipRed();
    _vipClickedRed->insert(vipLvl);
    std::string text;
    // The set is sorted and free of duplicates, so clicking 5, then 2, then 5 stores "2,5", the
    // comma form that LoadClickedVipRed splits.
    for (int32_t lvl : *_vipClickedRed) text += (text.empty() ? "" : ",") + std::to_string(lvl);
    engine::Settings::SetString(VipClickedRedKey(), text);
}
