/*
 * Runs the guild escort page: one tab to choose a reward offer and a route and start the escort,
 * one for blessings and one for carts. Init wires the rows once; OnEnable then sends requests and
 * draws what is already held, and the update methods redraw from ClanData and RoleInfo. A start
 * passes through OnClickStartYaBiao, the start dialog and ConfirmStart, which sends the choices at
 * once or after the map transfer. Blessing bonuses feed the reward totals, so a change on one tab
 * matters on another. Role and clan data may be absent and are tested before use.
 */
#include "features/guild/panels/Clan_Transport.h"

#include <cmath>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_guild_biaoche.h"
#include "config/tables/T_base_guild_luxian.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanBossModel.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Pad_Clan.h"
#include "features/guild/panels/StartYaBiaoTips.h"
#include "features/guild/panels/TempBiaoCheItem.h"
#include "features/guild/panels/TempRewardItem.h"
#include "features/guild/panels/TempZhuFuItem.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/instance/LevelData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/GuiModelBag.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/SceneHandlers.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// OnClickRoute, OnClickRewardItem and OnClickBiaoCheItem are not registered here because the page
// attaches them itself as listeners, in Init and InitBiaoCheList.
CORV_TYPE(Clan_Transport, ClanPageBase, Field("Toggles", &Clan_Transport::Toggles),
          Field("YaBiaoObj", &Clan_Transport::YaBiaoObj), Field("ZhuFuObj", &Clan_Transport::ZhuFuObj),
          Field("BiaoWuObj", &Clan_Transport::BiaoWuObj), Field("textureTitle", &Clan_Transport::textureTitle),
          Field("TextDes", &Clan_Transport::TextDes), Field("JieBiaoTextDes", &Clan_Transport::JieBiaoTextDes),
          Field("TextZhuFuDes", &Clan_Transport::TextZhuFuDes),
          Field("TextBiaoCheDes", &Clan_Transport::TextBiaoCheDes),
          Field("ItemList", &Clan_Transport::ItemList), Field("RouteObjs", &Clan_Transport::RouteObjs),
          Field("CurnSelectRouteLab", &Clan_Transport::CurnSelectRouteLab),
          Field("AcceptCount", &Clan_Transport::AcceptCount), Field("DoubleTimeDes", &Clan_Transport::DoubleTimeDes),
          Field("DoubleRewardDes", &Clan_Transport::DoubleRewardDes),
          Field("ExpRewardDes", &Clan_Transport::ExpRewardDes), Field("GoldRewardDes", &Clan_Transport::GoldRewardDes),
          Field("NoSelectRewardItemObj", &Clan_Transport::NoSelectRewardItemObj),
          Field("SelectRewardInfoObj", &Clan_Transport::SelectRewardInfoObj),
          Field("StatrTips", &Clan_Transport::StatrTips), Field("JieBiaoObj", &Clan_Transport::JieBiaoObj),
          Field("JieBiaoBtn", &Clan_Transport::JieBiaoBtn), Field("FangQiBtn", &Clan_Transport::FangQiBtn),
          Field("JieBiaoCount", &Clan_Transport::JieBiaoCount), Field("ZhuFuZhi", &Clan_Transport::ZhuFuZhi),
          Field("ZhuFuAddZhi", &Clan_Transport::ZhuFuAddZhi),
          Field("ZhuFuAddJianTou", &Clan_Transport::ZhuFuAddJianTou),
          Field("ZhuFuPriceLab", &Clan_Transport::ZhuFuPriceLab), Field("ZhuFuParent", &Clan_Transport::ZhuFuParent),
          Field("ZhuItem", &Clan_Transport::ZhuItem), Field("NoListObj", &Clan_Transport::NoListObj),
          Field("BiaoCheParent", &Clan_Transport::BiaoCheParent), Field("BiaoCheItem", &Clan_Transport::BiaoCheItem),
          Field("ShiYongZhongTexture", &Clan_Transport::ShiYongZhongTexture),
          Field("JiHuoBtnObj", &Clan_Transport::JiHuoBtnObj), Field("ShiYongBtnObj", &Clan_Transport::ShiYongBtnObj),
          Field("NeedItemObj", &Clan_Transport::NeedItemObj), Field("NeedItemName", &Clan_Transport::NeedItemName),
          Field("NeedItem", &Clan_Transport::NeedItem), Field("JiaChengZhi", &Clan_Transport::JiaChengZhi),
          Field("BiaoCheMode", &Clan_Transport::BiaoCheMode), Field("DragBg", &Clan_Transport::DragBg),
          Field("TogActive", &Clan_Transport::TogActive), Field("JieBiaoShop", &Clan_Transport::JieBiaoShop),
          Method("OnClickChangeToggle", &Clan_Transport::OnClickChangeToggle),
          Method("OnClickResetYaBiao", &Clan_Transport::OnClickResetYaBiao),
          Method("OnClickStartYaBiao", &Clan_Transport::OnClickStartYaBiao),
          Method("OnClickOpenJieBiao", &Clan_Transport::OnClickOpenJieBiao),
          Method("OnClickCloseJieBiao", &Clan_Transport::OnClickCloseJieBiao),
          Method("OnClickJieBiao", &Clan_Transport::OnClickJieBiao),
          Method("OnClickFangQiJieBiao", &Clan_Transport::OnClickFangQiJieBiao),
          Method("OnClickShop", &Clan_Transport::OnClickShop), Method("OnClose", &Clan_Transport::OnClose),
          Method("OnClickBenison", &Clan_Transport::OnClickBenison),
          Method("OnClickJiHuo", &Clan_Transport::OnClickJiHuo),
          Method("OnClickShiYong", &Clan_Transport::OnClickShiYong));

namespace {

constexpr char kGroup[] = "guildyabiao";
constexpr char kZhuFu[] = "guildzhufu";
constexpr auto kSetHeadMenu = MainGuiEvents::SetHeadMenu;

std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Can be null, so callers test it and fall back to a count of 0 or a hidden button.
RoleInfo* Role() { return PlayerManager::characterInfo; }

// Asks only whether the constant exists, so ReadPrices can drop an incomplete entry instead of
// using whatever the value lookup gives for a missing key.
bool HasConstant(const std::string& key) {
    const auto* c = LoadConfigManager::CommonConstantContainer;
    return c && c->dict.Get(key);
}

// A price list from the constants "<base>1".."<base>3" (keys) and the three after them
// (prices); an entry needs both constants, a repeated key keeps the first.
CountPrices ReadPrices(int firstKey, int& max) {
    // With firstKey 2101 the keys are constants 2101 to 2103 and their prices 2104 to 2106, so
    // 2102 is paired with 2105. The entries stay in the order of the constants and are not sorted.
    CountPrices prices;
    for (int n = 0; n < 3; ++n) {
        const std::string key = std::to_string(firstKey + n), price = std::to_string(firstKey + 3 + n);
        const bool hasKey = HasConstant(key);
        // The third key doubles as the maximum count shown in the dialogs. It is taken before the
        // price is tested, so a missing price does not lose it; if the key itself is missing, max
        // keeps its earlier value.
        if (hasKey && n == 2) max = LoadConfigManager::GetCommonConstant(key);
        if (!hasKey || !HasConstant(price)) continue;
        const int k = LoadConfigManager::GetCommonConstant(key);
        // PriceFor stops at the first key that fits, so a second entry with the same key could not
        // be reached.
        bool repeated = false;
        for (const auto& e : prices) repeated = repeated || e.first == k;
        if (repeated) {
            engine::LogErrorF("escort price key {} repeats in constant {}: the first is kept", k, key);
            continue;
        }
        prices.emplace_back(k, LoadConfigManager::GetCommonConstant(price));
    }
    return prices;
}

// Thousandths as a percent text ("0.#" then "%").
std::string Percent(int thousandths) {
    // 125 gives 12.5 and the text "12.5%"; 100 gives "10%", as the format drops a zero decimal.
    return common::NumberFormat::Format(float(thousandths) * 0.1f, "0.#") + "%";
}

template <class W>
Ref<W> Part(const Ref<engine::GameObject>& go, std::string_view path) {
    // A null object or a path that is not found gives an empty ref, which the users of a route's
    // parts test before drawing.
    if (!go) return {};
    auto t = go->transform()->Find(std::string(path));
    return t ? t->gameObject()->template GetComponent<W>() : Ref<W>();
}

}  // namespace

// Gives null for other kinds of child page, and also for the shop when it is not assigned.
ClanPageBase* Clan_Transport::ChildPage(ClanChildPage kind) {
    CORV_HOTFIX_HOOK(ClanPageBase*, "__Clan_Transport__ChildPage_ClanChildPage_ClanPageBase__Delegate", this, kind);
    return kind == ClanChildPage::JieBiaoShop && JieBiaoShop ? JieBiaoShop.get() : nullptr;
}

void Clan_Transport::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__Start_Void__Delegate", this);
    Init();
}

void Clan_Transport::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__Init_Void__Delegate", this);
    // Both Start and OnEnable call Init; whichever comes first does the work, and the flag turns
    // later calls into nothing.
    if (created_) return;
    created_ = true;
    for (size_t i = 0; i < TextDes.size(); ++i) clanpage::Lang(TextDes[i], kGroup, "textdes" + std::to_string(i));
    for (size_t i = 0; i < JieBiaoTextDes.size(); ++i)
        clanpage::Lang(JieBiaoTextDes[i], kGroup, "jiebiaotipsdes" + std::to_string(i));
    for (size_t i = 0; i < TextZhuFuDes.size(); ++i) clanpage::Lang(TextZhuFuDes[i], kZhuFu, "textdes" + std::to_string(i));
    for (size_t i = 0; i < TextBiaoCheDes.size(); ++i)
        clanpage::Lang(TextBiaoCheDes[i], "guildbiaoche", "textdes" + std::to_string(i));
    clanpage::Text(CurnSelectRouteLab, "");
    MapRoute.clear();
    Ref<Clan_Transport> self(this);
    // The listener holds a ref and tests it before use, because a drag event may still arrive
    // after the page is gone.
    if (DragBg)
        UIEventListener::Get(DragBg)->onDrag = [self](Ref<engine::GameObject> go, engine::Vector2 delta) {
            if (self) self->OnDragObject(go, delta);
        };
    for (const auto& obj : RouteObjs) {
        if (!obj) continue;
        // A route's position in MapRoute is compared in OnClickRoute with the number in the
        // object's name, so the objects have to be named "0", "1", "2" in list order.
        MapRoute.push_back({obj, Part<UISprite>(obj, "IconSpr"), Part<UISprite>(obj, "LableSpr"),
                            Part<UILabel>(obj, "NameLab")});
        UIEventListener::Get(obj)->onClick = [self](Ref<engine::GameObject> go) {
            if (self) self->OnClickRoute(go);
        };
    }
    for (const auto& row : ItemList) {
        if (!row) continue;
        // A copy for this row, so that its listener passes on its own item when clicked.
        Ref<TempRewardItem> item = row;
        UIEventListener::Get(row->gameObject())->onClick = [self, item](Ref<engine::GameObject>) {
            if (self) self->OnClickRewardItem(item);
        };
    }
    // Two lists of the same shape: constants 2101 to 2106 price the offer reset, 2111 to 2116 the
    // blessing.
    _RewardCountPrice = ReadPrices(2101, _MaxResetCount);
    _ZhuFuCountPrice = ReadPrices(2111, _MaxZhuFuCount);
    touBaoPrice = LoadConfigManager::GetCommonConstant("2360");
    ShowDoubleTime();
    UpdateZhuFuData();
}

void Clan_Transport::ShowDoubleTime() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__ShowDoubleTime_Void__Delegate", this);
    auto* active = PadDataManager::Get<Pad_ActiveData>("_activeData");
    // The windows are fetched while none are held, so an empty result is asked for again on the
    // next call and a filled one is reused.
    if (_doubleTime.empty() && active) _doubleTime = active->GetDoubleTime(kActiveYaBiao);
    // The label shows two windows of four parts; what is configured short of that shows as far
    // as present.
    std::string parts[8];
    // Counts the parts found. Each window has its own four places, so part 2 of the second window
    // goes to parts[6]. If the first window has three parts, parts[3] stays empty, the second
    // still starts at parts[4], and 7 of 8 is logged.
    int have = 0;
    for (size_t w = 0; w < 2 && w < _doubleTime.size(); ++w)
        for (size_t k = 0; k < 4 && k < _doubleTime[w].size(); ++k, ++have) parts[w * 4 + k] = _doubleTime[w][k];
    if (have < 8) engine::LogErrorF("escort double windows: {} of 8 parts configured", have);
    clanpage::Text(DoubleTimeDes, common::StringFormat::Format("{0}:{1}-{2}:{3}\n{4}:{5}-{6}:{7}", parts[0], parts[1],
                                                               parts[2], parts[3], parts[4], parts[5], parts[6],
                                                               parts[7]));
}

void Clan_Transport::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnEnable_Void__Delegate", this);
    // Called here as well as in Start, since the steps below need the wired rows and the prices,
    // whichever of the two runs first.
    Init();
    ClanData* clan = clanpage::Clan();
    // Offers are asked for only while none are held, so a set already received survives closing
    // and reopening the page. The blessing ranking is asked for on each showing.
    if (clan && clan->GuildYaBiaoRewardMsg.empty()) CServicesGuild::SendGetRewardYaBiao();
    CServicesGuild::SendGetBenisonRank();
    InitBiaoCheList();
    if (textureTitle) LoadTextureUi(textureTitle, "yabiaotitle", true, nullptr);
    // Each showing starts with the hint to choose an offer; the details appear when
    // OnClickRewardItem accepts a row.
    clanpage::Show(NoSelectRewardItemObj, true);
    clanpage::Show(SelectRewardInfoObj, false);
    InitCount();
    UpdataYaBiaoData();
    UpdataJieBiaoState();
}

// Switches the three tab contents by the name of the toggle that changed, so those object names
// are part of the logic and must match the strings here.
void Clan_Transport::OnClickChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickChangeToggle_Void__Delegate", this);
    UIToggle* cur = UIToggle::current;
    // A tab switch changes two toggles, the one going off and the one going on. The value test
    // lets only the second through, and the group test keeps out toggles that are not tabs.
    if (cur && cur->value() && cur->group == kToggleGroup) {
        const std::string& name = cur->gameObject()->name();
        if (name == "ToggleYaBiao") {
            clanpage::Show(YaBiaoObj, true);
            clanpage::Show(ZhuFuObj, false);
            clanpage::Show(BiaoWuObj, false);
            // The blessing bonus may have changed while another tab was open, and the totals are
            // computed only when SetRewardAdd runs.
            SetRewardAdd(_curnRewardItem);
        } else if (name == "ToggleZhuFu" || name == "ToggleBiaoWu") {
            clanpage::Show(YaBiaoObj, false);
            clanpage::Show(ZhuFuObj, name == "ToggleZhuFu");
            clanpage::Show(BiaoWuObj, name == "ToggleBiaoWu");
        }
    }
    ExtensionMethods::SetActiveRightToggleTextColor(Toggles);
    clanpage::ClickSound();
}

void Clan_Transport::UpdataYaBiaoData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__UpdataYaBiaoData_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    if (clan) {
        const auto& offers = clan->GuildYaBiaoRewardMsg;
        // Offer i goes to row i. When there are fewer offers than rows, the remaining rows keep
        // what they show.
        for (size_t i = 0; i < ItemList.size() && i < offers.size(); ++i)
            if (ItemList[i]) ItemList[i]->SetData(offers[i]);
    }
    // The chosen row may have just received new values, so its totals are computed again; with no
    // row chosen this does nothing.
    SetRewardAdd(_curnRewardItem);
}

void Clan_Transport::SetRewardAdd(Ref<TempRewardItem> row) {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__SetRewardAdd_Object_Void__Delegate", this, row);
    if (!row) return;
    auto* active = PadDataManager::Get<Pad_ActiveData>("_activeData");
    // Asked again on each call, because a double window can begin or end while the page is open.
    isDoubleTime = active && active->IsDoubleTime(kActiveYaBiao);
    clanpage::Text(DoubleRewardDes,
                   common::StringFormat::Format(Lang(kGroup, "shijianjiacheng"), isDoubleTime ? "100%" : "0%"));
    const int one = row->RewardOneValue(), two = row->RewardTwoValue();
    const RewardTotals t = Totals(one, two, isDoubleTime, clanpage::Clan());
    const int64_t expTotal = t.exp, moneyTotal = t.money;
    const std::string &expPct = t.expPct, &moneyPct = t.moneyPct;
    clanpage::Text(ExpRewardDes, common::StringFormat::Format(Lang(kGroup, "expjiacheng"),
                                                              UIUtility::GetSuitBagItemNum(one),
                                                              UIUtility::GetSuitBagItemNum(expTotal), expPct));
    clanpage::Text(GoldRewardDes, common::StringFormat::Format(Lang(kGroup, "goldjiacheng"),
                                                               UIUtility::GetSuitBagItemNum(two),
                                                               UIUtility::GetSuitBagItemNum(moneyTotal), moneyPct));
}

// Doubling and blessing both start from the single amount, so the bonus itself is not doubled.
// With one = 1000, doubled, and an experience bonus of 100 thousandths, the result is 2000 + 100 =
// 2100 and not 2200. Without blessing data the percent texts keep their initial values.
Clan_Transport::RewardTotals Clan_Transport::Totals(int one, int two, bool doubled, const ClanData* clan) {
    CORV_HOTFIX_HOOK(Clan_Transport::RewardTotals,
                     "__Clan_Transport__Totals_Int32_Int32_Boolean_ClanData_Object__Delegate", nullptr, one, two,
                     doubled, clan);
    RewardTotals t;
    t.exp = one;
    t.money = two;
    if (doubled) t.exp *= 2, t.money *= 2;
    if (clan && !clan->YaBiaoBenisonMsg.empty()) {
        const auto& b = clan->YaBiaoBenisonMsg;
        // Entry 0 is the money bonus and entry 1 the experience bonus, while the arguments come as
        // experience first. A missing or null entry counts as 0.
        const int moneyBonus = b[0] ? b[0]->value() : 0;
        const int expBonus = b.size() > 1 && b[1] ? b[1]->value() : 0;
        t.expPct = Percent(expBonus);
        t.moneyPct = Percent(moneyBonus);
        // The conversion cuts off fractions: a bonus of 15 thousandths on 110 is 1.65 and adds 1.
        t.exp += int64_t(float(expBonus) * 0.001f * float(one));
        t.money += int64_t(float(moneyBonus) * 0.001f * float(two));
    }
    return t;
}

void Clan_Transport::InitCount() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__InitCount_Void__Delegate", this);
    const RoleInfo* role = Role();
    // The limit of 2 stands here for the text and its colour, and again in OnClickStartYaBiao
    // where it blocks the start; the two have to change together.
    const int num = role ? role->yabiaoNum : 0;
    clanpage::Text(AcceptCount, common::StringFormat::Format("{0}{1}[-]{2}({3}/2)[-]", "[2E5B90]",
                                                             Lang(kGroup, "jiequcishu"),
                                                             num < 2 ? "[198F4E]" : "[E74444]", num));
}

void Clan_Transport::OnClickRewardItem(Ref<TempRewardItem> row) {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickRewardItem_TempRewardItem_Void__Delegate", this, row);
    // One offer in state 1 blocks the choice of every row: the tip is shown and the method returns
    // before _curnRewardItem and _selectRewardIndex change. OnClickStartYaBiao makes the same
    // test.
    for (const auto& item : ItemList) {
        if (!item) continue;
        item->ShowSelect(false);
        if (item->Data() && item->Data()->state() == 1) {
            clanpage::Tip(Lang(kGroup, "tipsstate"));
            return;
        }
    }
    if (!row) return;
    row->ShowSelect(true);
    // The index is what the start request carries; the row itself is kept for its state and for
    // computing the totals.
    _selectRewardIndex = row->Index();
    _curnRewardItem = row;
    clanpage::Show(NoSelectRewardItemObj, false);
    clanpage::Show(SelectRewardInfoObj, true);
    SetRewardAdd(row);
    clanpage::ClickSound();
}

// The object's name is its index. A click on "1" highlights MapRoute[1], loads route row 2 and
// shows the caption "curntselectroute1".
void Clan_Transport::OnClickRoute(Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickRoute_GameObject_Void__Delegate", this, obj);
    if (!obj) return;
    int index = -1;
    // std::stoi throws on a name without a leading number and on one out of range; the click is
    // then logged and the earlier route stays chosen.
    try {
        index = std::stoi(obj->name());
    } catch (...) {
        engine::LogErrorF("escort route object '{}' is not named by its index", obj->name());
        return;
    }
    // The engine colour takes parts from 0 to 1, so the 0 to 255 values are divided by 255.
    const engine::Color grey(98 / 255.f, 98 / 255.f, 98 / 255.f), chosen(173 / 255.f, 61 / 255.f, 24 / 255.f);
    // Every route is redrawn, not just the clicked one, so the one chosen before turns grey again.
    for (size_t i = 0; i < MapRoute.size(); ++i) {
        const bool on = int(i) == index;
        const TransportRoute& r = MapRoute[i];
        if (r.IconSpr) ExtensionMethods::SetGray(Ref<UIWidget>(r.IconSpr), !on);
        if (r.LableSpr) ExtensionMethods::SetGray(Ref<UIWidget>(r.LableSpr), !on);
        if (r.NameLab) r.NameLab->SetEffectColor(on ? chosen : grey);
    }
    const auto* routes = LoadConfigManager::LuXianContainer;
    // Route ids start at 1 while the index starts at 0. If the row is missing, the pointer becomes
    // null and a start is refused, so the older _selectPathId left in place is not sent from
    // there.
    _curnLuXianCof = routes ? routes->dict.Get(int32_t(index + 1)) : nullptr;
    if (_curnLuXianCof) _selectPathId = _curnLuXianCof->ID;
    clanpage::Lang(CurnSelectRouteLab, kGroup, "curntselectroute" + std::to_string(index));
    clanpage::ClickSound();
}

// Prices the next use: the first entry whose key reaches done + 1, or the last entry beyond that.
// With (1,10), (3,20), (5,50), done 0 gives 10, done 1 gives 20, and done 3 or 7 gives 50. This
// needs ascending keys. An empty list gives 0.
int Clan_Transport::PriceFor(const CountPrices& prices, int done) {
    CORV_HOTFIX_HOOK(int, "__Clan_Transport__PriceFor_List_Int32_Int32__Delegate", nullptr, prices, done);
    if (prices.empty()) return 0;
    for (const auto& [key, price] : prices)
        if (key >= done + 1) return price;
    return prices.back().second;
}

void Clan_Transport::OnClickResetYaBiao() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickResetYaBiao_Void__Delegate", this);
    const RoleInfo* role = Role();
    const int done = role ? role->refreshYabiaoNum : 0;
    const int price = PriceFor(_RewardCountPrice, done);
    // The click only opens the question with price, resets done and maximum; the request goes out
    // from the confirm callback.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(Lang(kGroup, "resetyabiaotip"), price, done, _MaxResetCount),
                            [] { CServicesGuild::SendResetYaBiaoReward(); }, nullptr);
    clanpage::ClickSound();
}

// Runs through the reasons against a start, showing the tip for the first one that applies, and
// opens the dialog when none does. Nothing is sent here; that is left to ConfirmStart.
void Clan_Transport::OnClickStartYaBiao() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickStartYaBiao_Void__Delegate", this);
    clanpage::ClickSound();
    const RoleInfo* role = Role();
    if (!_curnLuXianCof) return clanpage::Tip(Lang(kGroup, "selectluxian"));
    if (role && role->yabiaoNum >= 2) return clanpage::Tip(Lang(kGroup, "maxcounttips"));
    if (GameDataManager::levelData && GameDataManager::levelData->InLevel)
        return clanpage::Tip(Lang(kGroup, "tipsstate3"));
    // State 2 matters on the chosen offer alone, while state 1 in the loop below blocks the start
    // wherever it is in the list. Without a chosen offer this test passes.
    if (_curnRewardItem && _curnRewardItem->Data() && _curnRewardItem->Data()->state() == 2)
        return clanpage::Tip(Lang(kGroup, "tipsstate2"));
    for (const auto& item : ItemList)
        if (item && item->Data() && item->Data()->state() == 1) return clanpage::Tip(Lang(kGroup, "tipsstate"));
    if (!StatrTips) {
        engine::LogError("escort page without its start dialog");
        return;
    }
    Ref<Clan_Transport> self(this);
    // The dialog reports back in two ways: the switch goes to SelectTouBao, which stores the
    // choice, and the confirm button goes to ConfirmStart, which reads it. Both callbacks test the
    // page ref first, since the dialog may answer later.
    StatrTips->ShowTip(
        touBaoPrice,
        [self] {
            if (self) self->ConfirmStart();
        },
        nullptr,
        [self](bool on) {
            if (self) self->SelectTouBao(on);
        });
}

void Clan_Transport::SelectTouBao(bool on) {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__SelectTouBao_Boolean_Void__Delegate", this, on);
    // One choice in two forms: needTouBao decides whether ConfirmStart checks the price, and
    // safety is the 0 or 1 that the request carries. They must stay equal in meaning.
    needTouBao = on;
    safety = on ? 1 : 0;
}

void Clan_Transport::ConfirmStart() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__ConfirmStart_Void__Delegate", this);
    const RoleInfo* role = Role();
    if (needTouBao) {
        // Both ingot balances count together: with a price of 300, 200 of one and 150 of the other
        // are enough. Without role data the sum is 0 and a positive price is refused.
        const int64_t ingots = role ? role->yb + role->bndyb : 0;
        if (ingots < int64_t(touBaoPrice)) return clanpage::Tip(Lang("common", "noyb"));
    }
    // Tested again although the click did so, because the dialog was open in between and the row
    // is read just below.
    if (!_curnLuXianCof) return;
    // The panel is closed and the head menu message posted only after the checks, so a refused
    // start leaves the player on the page.
    if (Pad_Clan* pad = Pad_Clan::Shown()) pad->ShowPad(false);
    PostUi(kSetHeadMenu, false);
    const int npcId = _curnLuXianCof->START_NPC_ID;
    CServicesMap::Transfer(npcId, 0, 0, 0, 0, false);
    const auto* npcs = LoadConfigManager::NpcContainer;
    const T_base_npc* npc = npcs ? npcs->dict.Get(int32_t(npcId)) : nullptr;
    if (!npc) {
        engine::LogErrorF("escort start NPC {} missing: no start request", npcId);
        return;
    }
    // The send may wait for the transfer, and closing the panel can destroy this page before the
    // map change ends: it keeps the page's choice by value and takes the page's own values while
    // the page still lives. The cart is the role's choice when the send runs.
    Ref<Clan_Transport> self(this);
    auto send = [self, npcId, pathId = _selectPathId, rewardIndex = _selectRewardIndex, insured = safety] {
        const RoleInfo* r = Role();
        CServicesGuild::SendStartYaBiao(self ? self->_selectPathId : pathId,
                                        self ? self->_selectRewardIndex : rewardIndex, npcId,
                                        r ? r->saveBiaoCheId : 0, self ? self->safety : insured);
    };
    PlayController* pc = PlayController::Instance();
    // The table's POS_Y is the position along the ground, which is the z axis here; the height is
    // left at 0.
    const engine::Vector3 target(float(npc->POS_X), 0, float(npc->POS_Y));
    // Near the NPC there is no need to wait and the request goes out at once. Otherwise it is left
    // with the transfer handler, and the assignment replaces a callback stored there earlier.
    if (pc && pc->IsInRange(target, int(kEndTransferDistance))) {
        send();
    } else {
        NetSocket::Handler::SMapTransferHandler::actionBack = send;
    }
}

void Clan_Transport::OnClickOpenJieBiao() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickOpenJieBiao_Void__Delegate", this);
    clanpage::Show(JieBiaoObj, true);
    clanpage::ClickSound();
}

void Clan_Transport::OnClickCloseJieBiao() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickCloseJieBiao_Void__Delegate", this);
    clanpage::Show(JieBiaoObj, false);
    clanpage::ClickSound();
}

void Clan_Transport::OnClickJieBiao() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickJieBiao_Void__Delegate", this);
    // Confirming first sends the request and then closes the panels. The callback captures nothing
    // of the page, so it does not matter to it whether the page still exists.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Lang(kGroup, "jiebiaoquerendes"), [] {
            CServicesGuild::SendInterceptBiaoChe();
            PadBase::CloseAllPanel(true);
        }, nullptr);
    clanpage::ClickSound();
}

void Clan_Transport::OnClickFangQiJieBiao() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickFangQiJieBiao_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Lang(kGroup, "jiebiaofangqides"), [] { CServicesGuild::SendGiveupJieBiao(); }, nullptr);
    clanpage::ClickSound();
}

void Clan_Transport::OnClickShop() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickShop_Void__Delegate", this);
    if (JieBiaoShop) JieBiaoShop->gameObject()->SetActive(true);
    clanpage::ClickSound();
}

void Clan_Transport::OnClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (TogActive) TogActive->SetCommonShow(true);
    clanpage::ClickSound();
}

// State 0 shows the first button and state 1 the second. The -1 used without role data matches
// neither, so both are hidden, as with other states.
void Clan_Transport::UpdataJieBiaoState() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__UpdataJieBiaoState_Void__Delegate", this);
    const RoleInfo* role = Role();
    const int state = role ? role->jieBiaoState : -1;
    clanpage::Show(JieBiaoBtn, state == 0);
    clanpage::Show(FangQiBtn, state == 1);
    clanpage::Text(JieBiaoCount,
                   common::StringFormat::Format(Lang(kGroup, "jiebiaonum"), role ? role->jieBiaoNum : 0));
}

// Reuses the rows already under parent, shows the first count of them and clones the template for
// the rest. With 3 rows, count 5 adds two and count 1 hides two. The rows are not filled here; the
// caller does that by child index.
void Clan_Transport::UpdateList(int count, Ref<engine::GameObject> parent, Ref<engine::GameObject> temp) {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__UpdateList_Int32_GameObject_GameObject_Void__Delegate", nullptr, count,
                     parent, temp);
    if (!parent) return;
    auto tr = parent->transform();
    // Taken before rows are added, so the second loop starts exactly where the existing rows end.
    const int have = int(tr->childCount());
    for (int i = 0; i < have; ++i) tr->GetChild(i)->gameObject()->SetActive(i < count);
    // Without a template no rows are added, so there may be fewer than count; callers therefore
    // also bound their loops by childCount.
    for (int i = have; i < count && temp; ++i) {
        Ref<engine::GameObject> row = engine::Instantiate(temp, tr, false);
        // The clone starts from the template's own scale and position; both are reset before the
        // grid places the rows.
        row->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        row->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        row->SetActive(true);
    }
    if (auto grid = parent->GetComponent<UIGrid>()) grid->Reposition();
}

// ---- Blessing tab ----

void Clan_Transport::UpdateZhuFuData() {
    // Writes two figures per bonus: the value in force from YaBiaoBenisonMsg and the change from
    // NewYaBiaoBenisonMsg, matched by index.
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__UpdateZhuFuData_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    if (clan) {
        const auto& bonus = clan->YaBiaoBenisonMsg;
        const auto& change = clan->NewYaBiaoBenisonMsg;
        for (size_t i = 0; i < bonus.size(); ++i) {
            if (i < ZhuFuZhi.size() && bonus[i])
                clanpage::Text(ZhuFuZhi[i], Lang(kZhuFu, "jiangli" + std::to_string(i)) + Percent(bonus[i]->value()));
            // The first label is already written at this point. Without a change entry or its
            // widgets, the second label and arrow keep what they show.
            if (i >= change.size() || !change[i] || i >= ZhuFuAddZhi.size() || i >= ZhuFuAddJianTou.size()) continue;
            const int v = change[i]->value();
            // A change of 15 shows "1.5%" in the first colour with the arrow. 0 and negative
            // values share the other branch, where -5 reads "-0.5%" with the minus from the number
            // itself.
            const bool up = v >= 1;
            if (ZhuFuAddJianTou[i]) {
                ZhuFuAddJianTou[i]->SetSpriteName(up ? "提升箭头" : "不显示");
                if (up) ZhuFuAddJianTou[i]->gameObject()->SetActive(true);
            }
            clanpage::Text(ZhuFuAddZhi[i], std::string(up ? "[198F4E]" : "[E74444]") +
                                               common::NumberFormat::Format(float(v) * 0.1f, "0.#") + "%");
        }
    }
    // Outside the clan test, so the price label is filled even before clan data is there; the
    // count is then taken as 0.
    UpdataZhuFuPrice();
}

// Writes the label and returns the same number, so that OnClickBenison can name in its question
// the price the player sees.
int Clan_Transport::UpdataZhuFuPrice() {
    CORV_HOTFIX_HOOK(int, "__Clan_Transport__UpdataZhuFuPrice_Int32__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    const int price = PriceFor(_ZhuFuCountPrice, clan ? clan->YaBiaoBenisonCount : 0);
    clanpage::Text(ZhuFuPriceLab, std::to_string(price));
    return price;
}

void Clan_Transport::OnClickBenison() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickBenison_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    // Computed at the click, because the number of blessings done may have grown since the label
    // was last written.
    const int price = UpdataZhuFuPrice();
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(Lang(kZhuFu, "resetyabiaotip"), price,
                                                         clan ? clan->YaBiaoBenisonCount : 0, _MaxZhuFuCount),
                            [] { CServicesGuild::SendYaBiaoBenison(); }, nullptr);
    clanpage::ClickSound();
}

void Clan_Transport::UpdateBenisonRankData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__UpdateBenisonRankData_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    // No data and an empty ranking are treated alike: the placeholder is shown and the rows are
    // not touched.
    if (!clan || clan->BenisonRankData.empty()) {
        clanpage::Show(NoListObj, true);
        return;
    }
    clanpage::Show(NoListObj, false);
    const auto& ranks = clan->BenisonRankData;
    // Must come before the loop, which fills rows by child index and needs them to exist.
    UpdateList(int(ranks.size()), ZhuFuParent, ZhuItem);
    if (!ZhuFuParent) return;
    auto tr = ZhuFuParent->transform();
    for (size_t i = 0; i < ranks.size() && i < size_t(tr->childCount()); ++i) {
        const auto& e = ranks[i];
        if (!e) continue;
        if (Ref<TempZhuFuItem> row = tr->GetChild(int(i))->gameObject()->GetComponent<TempZhuFuItem>())
            row->SetData(e.get(), int(i));
        else
            engine::LogWarning("escort page: blessing ranking row " + std::to_string(i) + " has no row component");
    }
}

// ---- Cart tab ----

namespace {

// The cart page class's one loaded callback, reused by every spawn.
const GuiModelBag::ModelLoaded& CartLoaded() {
    // Being static, the callback outlives the call, so the returned reference stays valid.
    static const GuiModelBag::ModelLoaded callback = &ClanBossModel::OnModelLoaded;
    return callback;
}

}  // namespace

// A result other than null also proves that _curnBiaoChe is in range and its row exists.
// UpdataBiaoCheInfo and OnClickShiYong rely on that when they index BiaoCheList directly
// afterwards.
const T_base_guild_biaoche* Clan_Transport::ChosenCart() const {
    CORV_HOTFIX_HOOK(const T_base_guild_biaoche*, "__Clan_Transport__ChosenCart_Object__Delegate", this);
    if (_curnBiaoChe < 0 || _curnBiaoChe >= int(BiaoCheList.size()) || !BiaoCheList[_curnBiaoChe]) return nullptr;
    return BiaoCheList[_curnBiaoChe]->Conf();
}

void Clan_Transport::InitBiaoCheList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__InitBiaoCheList_Void__Delegate", this);
    const auto* carts = LoadConfigManager::BiaoCheContainer;
    // The rows are built while the list is empty, so reopening the page reuses them and repeats
    // only the marking below.
    if (BiaoCheList.empty() && carts && BiaoCheParent) {
        UpdateList(int(carts->list.size()), BiaoCheParent, BiaoCheItem);
        auto tr = BiaoCheParent->transform();
        Ref<Clan_Transport> self(this);
        for (size_t i = 0; i < carts->list.size() && i < size_t(tr->childCount()); ++i) {
            Ref<engine::GameObject> go = tr->GetChild(int(i))->gameObject();
            Ref<TempBiaoCheItem> row = go->GetComponent<TempBiaoCheItem>();
            if (!row) {
                engine::LogError("escort cart row template without its row behaviour");
                // Stopping instead of skipping keeps positions in BiaoCheList equal to positions
                // in the cart table.
                break;
            }
            row->SetData(&carts->list[i]);
            row->SetSelect(false);
            // Rows start unlocked; the real state is set in UpdateOwnBiaoCheData from the list of
            // owned carts.
            row->SetClock(false);
            row->SetLab(false);
            BiaoCheList.push_back(row);
            UIEventListener::Get(go)->onClick = [self, row](Ref<engine::GameObject>) {
                if (self) self->OnClickBiaoCheItem(row);
            };
        }
    }
    RoleInfo* role = Role();
    if (role && !BiaoCheList.empty()) {
        // An id below 1 means that no cart was chosen yet, and cart 1 becomes the default. This
        // counts on the first table row being the cart with ID 1.
        if (role->saveBiaoCheId < 1) {
            // Set before the click, because OnClickBiaoCheItem compares the row's ID with it to
            // decide whether the in-use picture shows.
            role->saveBiaoCheId = 1;
            OnClickBiaoCheItem(BiaoCheList[0]);
            BiaoCheList[0]->SetLab(true);
        } else {
            // Runs on each showing, so the selection goes back to the cart in use even if another
            // one was being looked at before.
            for (const auto& row : BiaoCheList) {
                const bool inUse = row->Conf() && row->Conf()->ID == role->saveBiaoCheId;
                row->SetLab(inUse);
                if (inUse) OnClickBiaoCheItem(row);
            }
        }
    }
    CServicesGuild::SendGetOwnBiaoCheRank();
}

// One pass clears the selection marks and finds the row's position. A null row or one not in the
// list leaves chosen at -1, so _curnBiaoChe and the details stay as they were.
void Clan_Transport::OnClickBiaoCheItem(Ref<TempBiaoCheItem> row) {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickBiaoCheItem_TempBiaoCheItem_Void__Delegate", this, row);
    int chosen = -1;
    for (size_t i = 0; i < BiaoCheList.size(); ++i) {
        if (BiaoCheList[i]) BiaoCheList[i]->SetSelect(false);
        if (row && BiaoCheList[i] == row) chosen = int(i);
    }
    if (chosen >= 0) {
        // Stored before UpdataBiaoCheInfo, which finds the cart through this index.
        _curnBiaoChe = chosen;
        const RoleInfo* role = Role();
        clanpage::Show(ShiYongZhongTexture, role && row->Conf() && role->saveBiaoCheId == row->Conf()->ID);
        row->SetSelect(true);
        UpdataBiaoCheInfo();
    }
    clanpage::ClickSound();
}

void Clan_Transport::UpdateOwnBiaoCheData() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__UpdateOwnBiaoCheData_Void__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    for (const auto& row : BiaoCheList) {
        if (!row) continue;
        // A cart is owned when its ID is in OwnBiaoCheData. Without clan data, or for a row
        // without config, it stays false and the row is locked.
        bool owned = false;
        if (clan && row->Conf())
            for (int id : clan->OwnBiaoCheData) owned = owned || id == row->Conf()->ID;
        row->SetClock(!owned);
    }
    // The lock decides between the activate and the use button, so the details of the chosen cart
    // are drawn again.
    UpdataBiaoCheInfo();
}

void Clan_Transport::UpdataBiaoCheInfo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__UpdataBiaoCheInfo_Void__Delegate", this);
    const T_base_guild_biaoche* chosen = ChosenCart();
    if (!chosen) return;
    const T_base_guild_biaoche& conf = *chosen;
    const RoleInfo* role = Role();
    // Only a cart of TYPE 2 that is still locked offers activation and its item cost. The others
    // get the use button, which is hidden for the cart already in use.
    if (conf.TYPE == 2 && BiaoCheList[_curnBiaoChe]->IsClock()) {
        clanpage::Show(JiHuoBtnObj, true);
        clanpage::Show(NeedItemObj, true);
        clanpage::Show(ShiYongBtnObj, false);
        // "501,3" has its comma at 3 and gives item 501 and a need of 3. Without a comma both stay
        // 0, and the bag is not asked for item 0.
        const size_t comma = conf.ITEM_COST.find(',');
        int itemId = 0, need = 0;
        if (comma == std::string::npos) {
            engine::LogErrorF("cart {}: ITEM_COST '{}' has no count", conf.ID, conf.ITEM_COST);
        } else {
            try {
                itemId = std::stoi(conf.ITEM_COST.substr(0, comma));
                need = std::stoi(conf.ITEM_COST.substr(comma + 1));
            } catch (...) {
                engine::LogErrorF("cart {}: ITEM_COST '{}' is not two numbers", conf.ID, conf.ITEM_COST);
            }
        }
        const int own = itemId ? BagPacks::Instance().GetItemCount(itemId) : 0;
        if (NeedItem) {
            // A broken cost (logged above) shows an empty slot rather than another cart's item.
            if (itemId) NeedItem->SetIntValue(itemId);
            else NeedItem->ResetBagItem(true);
            NeedItem->SetCountLabel(std::to_string(own) + "/" + std::to_string(need));
            // Owning exactly the needed count is enough: 3 of 3 takes the second style, 2 of 3 the
            // first.
            if (NeedItem->CountLabel) UIUtility::ChangeFontStyle(*NeedItem->CountLabel, own < need ? "a25" : "a1");
        }
        clanpage::Lang(NeedItemName, "ItemName", std::to_string(itemId));
    } else {
        clanpage::Show(ShiYongBtnObj, !role || role->saveBiaoCheId != conf.ID);
        clanpage::Show(NeedItemObj, false);
        clanpage::Show(JiHuoBtnObj, false);
    }
    // Here index 0 is experience and index 1 gold, the reverse of the blessing list. The table
    // holds tenths of a percent, so an EXP of 125 is shown as 12.5.
    if (JiaChengZhi.size() > 0)
        clanpage::Text(JiaChengZhi[0], common::StringFormat::Format(Lang("biaoche", "proexp"), float(conf.EXP) * 0.1f));
    if (JiaChengZhi.size() > 1)
        clanpage::Text(JiaChengZhi[1], common::StringFormat::Format(Lang("biaoche", "progold"), float(conf.GOLD) * 0.1f));
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    // The monster table is keyed by text, so the number is converted first. A cart without a
    // matching monster leaves the model as it is.
    if (const T_base_scene_monster* mon = monsters ? monsters->dict.Get(std::to_string(conf.MON_ID)) : nullptr)
        SpawnMonster(mon);
}

void Clan_Transport::SpawnMonster(const T_base_scene_monster* mon) {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__SpawnMonster_T_base_scene_monster_Void__Delegate", this, mon);
    ClanBossModel::Spawn(BiaoCheMode, mon, LastMonID, _dragRotate, ClanBossModel::kPageScale, CartLoaded());
}

// Works on the same BiaoCheMode and _dragRotate as SpawnMonster, so a drag turns the model that
// was spawned there.
void Clan_Transport::OnDragObject(Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    ClanBossModel::Turn(BiaoCheMode, _dragRotate, delta, ClanBossModel::RotationFind::TakeOrAdd);
}

void Clan_Transport::OnClickJiHuo() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickJiHuo_Void__Delegate", this);
    // Only sends the request. The lock stays until UpdateOwnBiaoCheData runs with a list that
    // contains this cart.
    if (const T_base_guild_biaoche* conf = ChosenCart()) CServicesGuild::SendActivateBiaoCheRank(conf->ID);
    clanpage::ClickSound();
}

void Clan_Transport::OnClickShiYong() {
    CORV_HOTFIX_HOOK(void, "__Clan_Transport__OnClickShiYong_Void__Delegate", this);
    RoleInfo* role = Role();
    const T_base_guild_biaoche* conf = ChosenCart();
    // A locked cart is refused. ChosenCart is tested first, which makes the index into BiaoCheList
    // valid.
    if (role && conf && !BiaoCheList[_curnBiaoChe]->IsClock()) {
        // Every row is set, so the in-use label leaves the earlier cart in the same pass.
        for (size_t i = 0; i < BiaoCheList.size(); ++i)
            if (BiaoCheList[i]) BiaoCheList[i]->SetLab(int(i) == _curnBiaoChe);
        // The choice is kept in the role data and no request goes out here; the id travels with
        // the start request, which reads it when it is sent.
        role->saveBiaoCheId = conf->ID;
        clanpage::Show(ShiYongBtnObj, false);
        clanpage::Show(ShiYongZhongTexture, true);
    }
    clanpage::ClickSound();
}
