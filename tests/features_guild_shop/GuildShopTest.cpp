// The guild shop pages from the panel's template: bindings, rows made once and reused, the
// remaining counts, the plus button's caps, the refresh price table; the reward tip; the feast
// page's time text and first player's fashions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../features_guild_panel/ClanPanelFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "features/guild/panels/ClanShopRules.h"
#include "features/guild/panels/Clan_Feast.h"
#include "features/guild/panels/Clan_JieBiaoShop.h"
#include "features/guild/panels/Clan_Transport.h"
#include "features/guild/panels/Clan_Shop.h"
#include "features/guild/panels/ItemTipPanel.h"
#include "features/guild/panels/clan_shop_item.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/ModelEquipInfo.h"
#include "../ui/ShippedDialogTip.h"
#include "ui/tips/UIToolDialogTip.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// The rows below are written by position, so a column moved here shifts their values. A row's
// opening guild level goes into CONDITION; GUILD_LEVEL is 1 in each row.
constexpr const char* kShopHeader =
    "SHOP_ID,TYPE,TAG,CONDITION,COST_CURRENCY,COST_ITEM,GET_ITEM_INFO,LIMIT_NUM,GUILD_LEVEL,STOCK_MAX_NUM,INFINITE,"
    "REBATE,SHOW_LEVEL\n";

// Opens the real panel from its template and records what the client would send, so tests can tap
// a control and read both the labels and the outgoing message.
class GuildShop : public clanpaneltest::ClanPanelFixture {
protected:
    void SetUp() override {
        ClanPanelFixture::SetUp();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The handler is process-wide and the replacement captures this, so TearDown puts the
        // saved one back before the fixture dies.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // Stores the message name, followed by its fields if it has any, such as
            // "C_SHOP_EXCHANGE ShopID: 3 Num: 2".
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,QUALITY\n1001,药,1,2\n");
        // 2301 to 2303 are the refresh thresholds 1, 3 and 5; 2306 to 2308 are their prices 10, 20
        // and 30 in the same order.
        Store<T_base_common_constant>("CommonConstantContainer",
                                      "KEY,VALUE,DESC\n2301,1,\n2302,3,\n2303,5,\n2306,10,\n2307,20,\n2308,30,\n");
        clan->myGuild.baseData = std::make_shared<Com::Message::GuildMsg>();
        clan->myGuild.baseData->set_level(3);
        // At a price of 100 this pays for two and not for three, which is what the plus button
        // tests rely on.
        clan->myGuild.currentContribution = 250;
        Items(7);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        ClanPanelFixture::TearDown();
    }
    // Contribution-shop rows 1..n: price 100, limit 5 (row 1: limit 3), guild level 1 (row 2: 9).
    void Items(int n) {
        std::string csv = kShopHeader;
        // A new list on each call, since the old entries refer to rows of the table about to be
        // replaced.
        clan->GuildShopItems = std::make_shared<PvpShopList>();
        for (int i = 1; i <= n; ++i)
            csv += std::to_string(i) + ",1,1," + (i == 2 ? "9" : "1") + ",100,,\"1,1001,2\"," + (i == 1 ? "3" : "5") +
                   ",1,0,1,0,-1\n";
        // Comes before the loop below, which takes each entry's row from the table just stored.
        Store<T_base_exchange_shop>("ExchangeShopContainer", csv);
        for (int i = 1; i <= n; ++i)
            clan->GuildShopItems->Set(i, PvpShopData{LoadConfigManager::ExchangeShopContainer->dict.Get(i), 0});
    }
    // Callers get the shop page active and bound in shop. A failed assertion returns from this
    // function only, so a test that would go on to use a null shop checks HasFatalFailure itself.
    void OpenShop() {
        Open();
        // A fatal failure inside Open ends just Open; without this check the next line would use a
        // panel that may not be there.
        if (HasFatalFailure()) return;
        panel->SetCurrentToggle(1);
        rt.Frames(1);
        panel->TogWelfare->AdjustShow(3, 0);
        shop = panel->TogWelfare->Panels[3]->GetComponent<Clan_Shop>();
        ASSERT_TRUE(shop);
        rt.Frames(1);
    }
    // Counts the visible rows. showlist also keeps hidden ones, so its size can be larger.
    int ShownRows() const {
        return int(std::count_if(shop->showlist.begin(), shop->showlist.end(),
                                 [](const auto& r) { return r && r->gameObject()->activeSelf(); }));
    }

    Ref<Clan_Shop> shop;
    // Tests clear this after OpenShop so that they count only what their own taps send.
    std::vector<std::string> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST(ClanShopRulesTest, RefreshPricesPlusCapsAndTypedQuantities) {
    const ClanShopRules::PriceTable table{{1, 10}, {3, 20}, {5, 30}};
    struct {
        int32_t count, price;
    } prices[] = {{0, 10}, {1, 20}, {2, 20}, {4, 30}, {5, 30}, {9, 30}};
    // The count is the refreshes already made and the price is for the next one: the lowest
    // threshold above the count. After 2 refreshes the next is the third, so 20; from 5 on no
    // threshold is higher and the last price, 30, stays.
    for (auto c : prices) EXPECT_EQ(ClanShopRules::RefreshPrice(table, c.count), c.price) << c.count;
    EXPECT_EQ(ClanShopRules::RefreshPrice({}, 3), 0);

    struct {
        int32_t q, maxNum;
        int64_t currency;
        int32_t price, want;
    } plus[] = {{1, 5, 250, 100, 2}, {2, 5, 250, 100, 2}, {1, 5, 50, 100, 1}, {1, 5, 0, 0, 2}, {5, 5, 0, 0, 5}};
    // Plus adds one only if the new quantity stays within the limit and can be paid: from 2 it
    // would cost 300 against 250, so it stays 2. A refusal keeps the old quantity even when that
    // one isn't affordable, and a price of 0 leaves just the limit.
    for (auto c : plus)
        EXPECT_EQ(ClanShopRules::PlusQuantity(c.q, c.maxNum, c.currency, c.price), c.want) << c.q << " " << c.currency;
    EXPECT_EQ(ClanShopRules::ParseQuantity("7"), 7);
    // Text that doesn't start as a number, or no text, counts as 1 and not 0.
    EXPECT_EQ(ClanShopRules::ParseQuantity("x7"), 1);
    EXPECT_EQ(ClanShopRules::ParseQuantity(""), 1);
}

TEST_F(GuildShop, ARepeatedRefreshThresholdKeepsItsFirstPrice) {
    // The pairs are 1:10, 1:20 and 5:30. The second 1 is dropped with its price of 20, and key
    // 2305 adds nothing to the table.
    Store<T_base_common_constant>("CommonConstantContainer",
                                  "KEY,VALUE,DESC\n2301,1,\n2302,1,\n2303,5,\n2306,10,\n2307,20,\n2308,30,\n2305,7,\n");
    EXPECT_EQ(ClanShopRules::BuildRefreshPrices(), (ClanShopRules::PriceTable{{1, 10}, {5, 30}}));
}

// A control that is renamed or moved in the template leaves its field null, and this is where that
// shows, before a page uses it.
TEST_F(GuildShop, TheTemplateBindsThePagesRowsAndTip) {
    OpenShop();
    const Clan_Shop& s = *shop;
    EXPECT_TRUE(s.shopTitle && s.time && s.ItemName && s.info && s.btn_buy_text && s.shopitem && s.ListParent);
    EXPECT_TRUE(s.buy_num && s.price && s.money && s.opt_num && s.opt_cost && s.opt_own && s.RefreshBtnObj);
    EXPECT_TRUE(s.refreshBtnName && s.RefreshPanel && s.SelectTip && s.CloseSelectBtn && s.SecondSelectBtn);
    EXPECT_TRUE(s.SecondSelectLab && s.TogActive);
    ASSERT_EQ(s.SelectTypeTogsLab.size(), 2u);
    for (const auto& l : s.SelectTypeTogsLab) EXPECT_TRUE(l);
    // The template row has to stay hidden: it is the pattern that rows are copied from, not an
    // item.
    EXPECT_FALSE(s.shopitem->activeSelf());
    auto row = s.shopitem->GetComponent<clan_shop_item>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->bagitem && row->Icon && row->name && row->num && row->price);
    auto tip = s.gameObject()->transform()->Find("ItemTipPanel");
    ASSERT_TRUE(tip);
    auto t = tip->gameObject()->GetComponent<ItemTipPanel>();
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Des && t->RewardTitle && t->FunBtnLab && t->Grid && t->tempBagItem);
    EXPECT_EQ(s.btn_buy_text->text(), "guild.shopBuy");
    EXPECT_EQ(s.SecondSelectLab->text(), "common.confirm");

    Ref<Clan_Feast> feast;
    // Looks the page up by name, since its place in the list isn't fixed here and slots may be
    // null.
    for (const auto& p : panel->TogActive->Panels)
        if (p && p->name() == "Clan_Feast") feast = p->GetComponent<Clan_Feast>();
    ASSERT_TRUE(feast);
    const Clan_Feast& f = *feast;
    EXPECT_TRUE(f.Name && f.ActiveTime && f.Model && f.tempBagitem && f.Grid && f.TogActive && f.LeftTitle);
    EXPECT_TRUE(f.ActiveDes && f.RewardTitle && f.Condition && f.EnterBtnLab);
}

TEST_F(GuildShop, RowsAreMadeOnceAndHiddenBeyondTheItems) {
    OpenShop();
    ASSERT_EQ(shop->showlist.size(), 7u);
    EXPECT_EQ(ShownRows(), 7);
    const clan_shop_item& first = *shop->showlist[0];
    // The reward text 1,1001,2 is read as kind, item id and count, which gives the name followed
    // by *2.
    EXPECT_EQ(first.name->text(), "ItemName.1001*2");
    EXPECT_EQ(first.price->text(), "100");
    EXPECT_EQ(first.Icon->spriteName(), "军团贡献（小）");
    // Row 2 opens at guild level 9: its open level instead of the count.
    EXPECT_EQ(shop->showlist[1]->num->text(), "guildShop.openlevel");
    EXPECT_EQ(shop->money->text(), "250");
    // Kept as a plain address to show later that the refreshed page still uses the same row
    // object.
    const auto before = shop->showlist[0].get();

    // Three items after seven: all seven row objects stay in showlist and four of them are hidden.
    Items(3);
    shop->HandleClanShopLog(true);
    EXPECT_EQ(shop->showlist.size(), 7u);
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(shop->showlist[0].get(), before);
}

// The rows fill the three-wide grid from its first slot: the hidden row template under it
// takes no slot.
TEST_F(GuildShop, TheFirstItemTakesTheGridsFirstSlot) {
    OpenShop();
    ASSERT_GE(shop->showlist.size(), 4u);
    // Cells are 190 wide and 230 high, three to a line, so index 3 wraps to x 0 and y -230. If the
    // hidden template took a slot, the first item would sit at x 190.
    const struct {
        size_t row;
        float x, y;
    } slots[] = {{0, 0, 0}, {1, 190, 0}, {2, 380, 0}, {3, 0, -230}};
    for (const auto& s : slots) {
        const engine::Vector3 at = shop->showlist[s.row]->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, s.x) << s.row;
        EXPECT_FLOAT_EQ(at.y, s.y) << s.row;
    }
}

TEST_F(GuildShop, ASoldOutItemTellsSoAndSendsNothing) {
    OpenShop();
    sent.clear();
    // Row 1 has a limit of 3, so three logged purchases leave none. UpdateShop then redraws the
    // rows from the log before the tap.
    clan->guildExchangeLog.Set(1, 3);
    shop->UpdateShop(false);
    shop->showlist[0]->ItemClick();
    EXPECT_EQ(TakeTip(), "common.buymaxtip");
    EXPECT_TRUE(sent.empty());
}

// A row with purchases left asks first; its cancel button only closes the question, its confirm
// buys one.
TEST_F(GuildShop, ABuyAsksWithACancelThatSendsNothing) {
    engine::Ref<engine::GameObject> tipsCopy;
    tips->ToolDialogTip = uitest::ShippedDialogTip(tipsCopy);
    ASSERT_TRUE(tips->ToolDialogTip);
    OpenShop();
    if (HasFatalFailure()) return;
    sent.clear();
    shop->showlist[0]->ItemClick();
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    ASSERT_TRUE(tips->ToolDialogTip->CancelBtn);
    EXPECT_TRUE(tips->ToolDialogTip->CancelBtn->activeSelf());
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeSelf());
    EXPECT_TRUE(sent.empty());
    // Asking again after the cancel shows that it left nothing pending: the confirm sends exactly
    // one message, not two.
    shop->showlist[0]->ItemClick();
    tips->ToolDialogTip->OnClickSure();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("EXCHANGE"), std::string::npos) << sent[0];
}

TEST_F(GuildShop, PlusIsCappedByContributionAndTheBuySendsTheQuantity) {
    OpenShop();
    sent.clear();
    // Nothing chosen yet: the quantity buttons do nothing.
    shop->OnClickBuy();
    EXPECT_TRUE(sent.empty());
    // The third entry, shop row 3, with a price of 100 and a limit of 5.
    GuildShopItemConfig item = clan->GuildShopItemConfig(1)[2];
    shop->UpdateItemClick(item);
    // Choosing an item presets the quantity to what its limit leaves, without regard to the
    // contribution: 5 although 250 pays for two. That is why the test types 1 before it tries
    // plus.
    EXPECT_EQ(shop->buy_num->value(), "5");
    shop->buy_num->SetValue("1");
    shop->OnClickPlus();
    EXPECT_EQ(shop->buy_num->value(), "2");
    // A third piece would cost 300 against 250, so the second tap changes nothing and the price
    // label stays at 200.
    shop->OnClickPlus();
    EXPECT_EQ(shop->buy_num->value(), "2");
    EXPECT_EQ(shop->price->text(), "200");
    // Even one piece is out of reach now. Plus leaves the 1 as it is and doesn't drop it to 0.
    clan->myGuild.currentContribution = 50;
    shop->buy_num->SetValue("1");
    shop->OnClickPlus();
    EXPECT_EQ(shop->buy_num->value(), "1");
    shop->OnClickBuy();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("3"), std::string::npos) << sent[0];
}

// A row's tap, as the template binds it, also hands its item to the quantity panel: minus,
// plus and buy act on it from then on, and the buy sends the chosen quantity.
TEST_F(GuildShop, ARowTapChoosesItsItemForTheQuantityButtons) {
    engine::Ref<engine::GameObject> tipsCopy;
    tips->ToolDialogTip = uitest::ShippedDialogTip(tipsCopy);
    ASSERT_TRUE(tips->ToolDialogTip);
    OpenShop();
    if (HasFatalFailure()) return;
    // Finds a button by its path in the template and returns an empty reference if the path is
    // gone, so the assertion below reports it. Clicking it runs the callback the template binds,
    // unlike calling the shop's method directly.
    const auto button = [&](const char* path) {
        auto t = shop->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<UIButton>() : Ref<UIButton>();
    };
    const Ref<UIButton> minus = button("Buy/btn_min"), plus = button("Buy/btn_plus"), buy = button("Buy/btn_buy");
    ASSERT_TRUE(minus && plus && buy);
    sent.clear();
    // No item has been chosen yet, so the buy button must send nothing.
    buy->OnClick();
    EXPECT_TRUE(sent.empty());

    // Row 3: limit 5, price 100, 250 contribution held.
    const Ref<UIButton> row = shop->showlist[2]->gameObject()->GetComponent<UIButton>();
    ASSERT_TRUE(row);
    row->OnClick();
    // One tap does two things: it stores the item for the quantity panel and it opens the question
    // about buying one. Both are checked separately.
    ASSERT_TRUE(shop->currentItemConfig);
    EXPECT_EQ(shop->currentItemConfig->shopId, 3);
    EXPECT_EQ(shop->ItemName->text(), "ItemName.1001");
    EXPECT_EQ(shop->buy_num->value(), "5");
    // The tap still asks to buy one; cancelling leaves the panel's choice.
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_TRUE(sent.empty());

    // Minus asks nothing about contribution: 4 pieces would cost 400 with 250 held, and the
    // quantity is still accepted.
    minus->OnClick();
    EXPECT_EQ(shop->buy_num->value(), "4");
    // Starting again from 1 is needed because plus would refuse from 4, where the next piece is
    // not affordable.
    shop->buy_num->SetValue("1");
    plus->OnClick();
    EXPECT_EQ(shop->buy_num->value(), "2");
    EXPECT_EQ(shop->price->text(), "200");
    buy->OnClick();
    ASSERT_EQ(sent.size(), 1u);
    // The whole text is compared, so both the id from the tapped row and the quantity from the
    // panel must have arrived.
    EXPECT_EQ(sent[0], "C_SHOP_EXCHANGE ShopID: 3 Num: 2");
}

// Two refreshes made means the third comes next, at 20; after five the top price, 30, holds. Both
// labels in the panel show the same figure.
TEST_F(GuildShop, TheRefreshPanelShowsThePriceOfTheNextRefresh) {
    OpenShop();
    struct {
        int32_t count;
        const char* price;
    } cases[] = {{2, "20"}, {5, "30"}};
    for (auto c : cases) {
        clan->GuildShopRefrshCount = c.count;
        shop->OnClickRefrsh();
        EXPECT_TRUE(shop->RefreshPanel->activeSelf());
        for (const auto& l : shop->SelectTypeTogsLab) EXPECT_EQ(l->text(), c.price) << c.count;
    }
    sent.clear();
    // Confirming hides the panel and sends a single request.
    shop->OnClickSecondRefrsh();
    EXPECT_FALSE(shop->RefreshPanel->activeSelf());
    ASSERT_EQ(sent.size(), 1u);
}

TEST_F(GuildShop, TheFeastShowsWeaponAndClothFashionsOnly) {
    Store<T_base_fashion>("FashionContainer", "ID,TYPE,STYLE\n1,1,11\n2,2,22\n3,3,33\n");
    Com::Message::PlayerFacadeMsg face;
    // Id 99 has no row in the table and must be passed over without stopping the rest.
    for (int id : {1, 2, 3, 99}) face.add_fashionidlist(id);
    ModelEquipInfo info;
    Clan_Feast::ApplyFashions(face, info);
    EXPECT_EQ(info.RightWeaponStyle, 11);
    EXPECT_EQ(info.ClothStyle, 22);
    // Fashion 3 is in the player's list and in the table, but its type is not one the feast
    // applies, so the field keeps its starting 0.
    EXPECT_EQ(info.WingsStyle, 0);
}

TEST_F(GuildShop, TheFeastTimeTextInsideAndBeforeItsWindow) {
    // Every day, 12:00-13:00.
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,START_HOUR,START_MIN,END_HOUR,END_MIN,DATE,OPEN_DAY,REWARD_INFO\n"
                                 "80,12,0,13,0,\"1,2,3,4,5,6,7\",0,\n");
    Open();
    Ref<Clan_Feast> feast;
    for (const auto& p : panel->TogActive->Panels)
        if (p && p->name() == "Clan_Feast") feast = p->GetComponent<Clan_Feast>();
    ASSERT_TRUE(feast);
    const int64_t day = 1798416000000LL;  // a midnight, on the server clock
    // 12:30, inside the window. The times are milliseconds added to midnight.
    TimerManager::Main().SetServerTime(day + 12 * 3600000LL + 30 * 60000);
    feast->InitInfo();
    EXPECT_EQ(feast->ActiveTime->text(), "[198F4E]activeitem.opendoor[-]");
    TimerManager::Main().SetServerTime(day + 11 * 3600000LL);
    // The text is made inside InitInfo, so moving the clock changes nothing until it runs again.
    // At 11:00 the window is still ahead, and both the colour and the text key differ.
    feast->InitInfo();
    EXPECT_EQ(feast->ActiveTime->text(), "[E74444]activeitem.opentime[-]");
    sent.clear();
    // No first player was set for the feast, so a tap on the place has nobody to ask about and
    // sends nothing.
    feast->OnClickFirstPlayer();
    EXPECT_TRUE(sent.empty());
}

// The interception shop is the escort page's own sub-page: its shop button shows it, its rows
// are priced in the interception currency and its close button hides it again.
TEST_F(GuildShop, TheEscortPageOpensTheInterceptionShopFromItsTemplate) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // The field holds the page as its base type. The cast gives null if the template put another
    // class there, and the assertion catches it.
    auto page = Ref<Clan_Transport>(dynamic_cast<Clan_Transport*>(panel->TogActive->clan_transport.get()));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->JieBiaoShop);
    auto jb = Ref<Clan_JieBiaoShop>(dynamic_cast<Clan_JieBiaoShop*>(page->JieBiaoShop.get()));
    ASSERT_TRUE(jb);
    EXPECT_EQ(page->ChildPage(ClanChildPage::JieBiaoShop), jb.get());
    // Being a child of the escort page, the shop can be visible only while that page is.
    EXPECT_EQ(jb->gameObject()->transform()->parent(), page->transform());
    const Clan_JieBiaoShop& s = *jb;
    EXPECT_TRUE(s.shopTitle && s.time && s.ItemName && s.info && s.btn_buy_text && s.shopitem && s.ListParent);
    EXPECT_TRUE(s.buy_num && s.price && s.money && s.opt_num && s.opt_cost && s.opt_own && s.RefreshBtnObj);
    EXPECT_TRUE(s.refreshBtnName && s.RefreshPanel && s.SelectTip && s.CloseSelectBtn && s.SecondSelectBtn);
    ASSERT_EQ(s.SelectTypeTogsLab.size(), 2u);
    for (const auto& l : s.SelectTypeTogsLab) EXPECT_TRUE(l);
    EXPECT_FALSE(jb->gameObject()->activeSelf());

    // Interception-shop rows (type 10) and the role's interception currency.
    std::string csv = kShopHeader;
    clan->GuildJieBiaoShopItems = std::make_shared<PvpShopList>();
    for (int i = 1; i <= 2; ++i) csv += std::to_string(i) + ",10,1,1,40,,\"1,1001,1\",5,1,0,1,0,-1\n";
    // Stored before the loop, because the list entries take their rows from this table.
    Store<T_base_exchange_shop>("ExchangeShopContainer", csv);
    for (int i = 1; i <= 2; ++i)
        clan->GuildJieBiaoShopItems->Set(i, PvpShopData{LoadConfigManager::ExchangeShopContainer->dict.Get(i), 0});
    // Differs from the guild contribution of 250, so the 75 in the money label proves which
    // currency the page reads.
    role.jieBiaoHuoBi = 75;
    // The test doesn't go through the toggles, so it switches on the page's ancestors itself.
    // activeInHierarchy is true only if every parent is active too.
    for (auto t = page->transform()->parent(); t; t = t->parent()) t->gameObject()->SetActive(true);
    page->gameObject()->SetActive(true);
    rt.Frames(1);
    page->OnClickShop();
    rt.Frames(1);
    EXPECT_TRUE(jb->gameObject()->activeInHierarchy());
    ASSERT_EQ(jb->showlist.size(), 2u);
    EXPECT_EQ(jb->showlist[0]->Icon->spriteName(), "血斗币（小）");
    EXPECT_EQ(jb->showlist[0]->price->text(), "40");
    EXPECT_EQ(jb->money->text(), "75");
    // Close hides the shop's own object and leaves the escort page beneath it open.
    jb->OnClickClose();
    EXPECT_FALSE(jb->gameObject()->activeSelf());
    EXPECT_TRUE(page->gameObject()->activeSelf());
}

}  // namespace
