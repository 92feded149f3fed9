// The buy tips on the real tips layer over stored shop, item and constant rows: their nodes bind
// every widget they drive; the quantity tip's caps from both holdings; the shop row's day limit
// with the privilege and the VIP doubling; the counted resources priced from the ext constants;
// the counts that buy nothing; the buy-gold tip with no purchase left; the second currency asked
// for once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../features_role/RoleFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_money_buy.h"
#include "config/tables/T_base_shop.h"
#include "config_tables/TableFixture.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/role/PlayerFunData.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/ShopPanelLinks.h"
#include "features/shop/panels/ToolAttriTip.h"
#include "features/shop/panels/ToolBuyGold.h"
#include "features/shop/panels/ToolBuyTip.h"
#include "features/shop/panels/ToolNormanBuyTip.h"
#include "items/GuiBagItem.h"
#include "ui/NormalBuyInfo.h"
#include "ui/PadDataManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"

namespace {

using config_tables_test::Store;

// Keys are the text's group and key joined by a dot, as the lookup in SetUp builds them. A key
// missing here comes back as itself, so the tests expect plain keys such as shop.tip_3 for texts
// without an entry. The placeholders let a test read the arguments: "bnd{0}/{1}" filled with 10
// and 50 reads "bnd10/50".
const std::map<std::string, std::string> kTipTexts = {
    {"shop.bndtip", "bnd{0}/{1}"}, {"shop.tip_1", "left"}, {"shop.tip_2", "nolimit"}, {"ItemName.142110", "energy"},
    {"buygold.lefttime", "vip{0} {1}"}};

// Fixture that hands every test the four buy tips, already cast to their concrete types, over
// freshly stored tables. The tips layer, the role, the call log and the node lookup come from
// RoleFixture.
class BuyTips : public roletest::RoleFixture {
protected:
    // The order matters: tables and pad data are cleared first so that no row of an earlier test
    // survives, then the texts, player data and links are set, and InitData runs after the shop
    // rows are stored.
    void SetUp() override {
        RoleFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            const std::string key = std::string(g) + "." + std::string(k);
            auto it = kTipTexts.find(key);
            return it == kTipTexts.end() ? key : it->second;
        });
        GameDataManager::playerFunData = std::make_shared<PlayerFunData>();
        InstallShopLinks();
        // MAX_NUM is the stack size, which bounds a row without a limit: item 1002 may be bought
        // up to 50 at once. Items 142110 and 142117 have no shop row, so the tests open them with
        // the third argument false.
        Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,MAX_NUM\n"
                                            "1001,a,1,99\n1002,b,1,50\n142110,e,1,999\n142117,f,1,999\n");
        // Row 101 sells item 1001 for 20 bound diamonds with a limit of 5. Row 102 sells item 1002
        // for 300 money, and its LIMIT_NUM of 0 means no limit.
        Store<T_base_shop>("ShopContainer",
                           "SHOP_ID,PAGE,PAGING,TAG,MONEY,BIND_DIAMOND,DIAMOND,LIMIT_NUM,ITEM_ID,SAVE_TYPE,IS_DOUBLE\n"
                           "101,1,0,1,0,20,0,5,1001,0,0\n"
                           "102,0,0,1,300,0,0,0,1002,0,0\n");
        // Keys 23 and 24 hold "type,value" pairs parted by semicolons: type 11 costs 30 a unit and
        // gives 500 a unit. Key 61 is left out on purpose of the default-price case below.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                          "KEY,VALUE\n23,\"11,30;12,40\"\n24,\"11,500\"\n43,1501\n");
        Pad_ShoppingMallData::Instance()->InitData();
        // A dynamic_cast to the wrong type gives null, so the closing ASSERT also proves the tip
        // types. A fatal failure in SetUp keeps the test body from running, so the tests use the
        // four pointers without checking them.
        attr = dynamic_cast<ToolAttriTip*>(tips->toolAttrTip.get());
        plain = dynamic_cast<ToolBuyTip*>(tips->ToolBuyTip.get());
        norman = dynamic_cast<ToolNormanBuyTip*>(tips->ToolNormanBuyTip.get());
        gold = dynamic_cast<ToolBuyGold*>(tips->ToolBuyGold.get());
        ASSERT_TRUE(attr && plain && norman && gold);
    }
    // The player data, pad data and tables are static and would outlive the fixture, so they are
    // dropped here, before the base fixture takes down its own part.
    void TearDown() override {
        GameDataManager::playerFunData.reset();
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }
    // Records how many of an item the player has already bought. The whole record is replaced, so
    // one item has a count at a time and a second call forgets the first. A tip opened before the
    // call must be opened again to show the new count.
    void Bought(int32_t item, uint32_t count) {
        auto& fun = *GameDataManager::playerFunData;
        fun._itemCanBuyData = std::make_shared<item_can_buy>();
        fun._itemCanBuyData->bndsell.emplace();
        (*fun._itemCanBuyData->bndsell)[item] = {uint32_t(item), count};
    }
    // Hands out the recorded calls and leaves the log empty, so the next assertion sees only what
    // happened since. Tests also call it for its effect alone, to drop what opening a tip
    // recorded.
    std::vector<std::string> Take() {
        std::vector<std::string> c;
        c.swap(calls);
        return c;
    }
    // Goes through Take, so the pops recorded alongside the sends are dropped too. A test that
    // wants both must call Take and compare the full list.
    std::vector<std::string> Sends() {
        std::vector<std::string> out;
        for (const std::string& c : Take())
            if (c.rfind("send ", 0) == 0) out.push_back(c);
        return out;
    }
    // Reads the question's title whether or not the dialog is showing; a dialog without a bound
    // title reads as empty. Check activeSelf where the visibility itself counts.
    std::string DialogText() const {
        const UIToolDialogTip& d = *tips->ToolDialogTip;
        return d.labTitle ? d.labTitle->text() : std::string();
    }

    // Borrowed pointers into the tips layer: they own nothing and are null until SetUp has run.
    ToolAttriTip* attr = nullptr;
    ToolBuyTip* plain = nullptr;
    ToolNormanBuyTip* norman = nullptr;
    ToolBuyGold* gold = nullptr;
};

TEST_F(BuyTips, TheTipNodesBindEveryWidgetTheTipsDrive) {
    // Both tips derive from ShopBuyTipBase, so their shared widgets are checked in one loop. The
    // casts are needed because a braced list in a range-for must have one element type.
    for (ShopBuyTipBase* tip : {static_cast<ShopBuyTipBase*>(attr), static_cast<ShopBuyTipBase*>(plain)}) {
        EXPECT_TRUE(tip->bagItem && tip->ItemName && tip->BuyNum && tip->SumPrice && tip->NumInput && tip->BuyBtn &&
                    tip->CancelBtn && tip->moneySprite);
        for (const auto& l : tip->panelLabel) EXPECT_TRUE(l);
    }
    EXPECT_EQ(attr->panelLabel.size(), 4u);
    EXPECT_EQ(plain->panelLabel.size(), 6u);
    EXPECT_TRUE(plain->titleDes2 && plain->titleDes4 && plain->table);
    // The count buttons are checked by node path, the same paths the finger test below taps.
    for (const char* button : {"Add", "minus", "Add10"}) {
        EXPECT_TRUE(Node(std::string("toolAttrTip/Bg/") + button)) << button;
        EXPECT_TRUE(Node(std::string("ToolBuyTip/Bg/") + button)) << button;
    }
    const ToolNormanBuyTip& n = *norman;
    EXPECT_TRUE(n.Title && n.BuyTip && n.MinusTenBtn && n.MinusTenLab && n.MinusBtn && n.AddTenLab && n.AddTenBtn &&
                n.AddBtn && n.CountLab && n.AllPriceLab && n.TypeSp && n.PriceLab && n.BuyBtn && n.BuyLab &&
                n.CloseBtn && n.BottomLab && n.Input);
    const ToolBuyGold& g = *gold;
    EXPECT_TRUE(g.LeftTimes && g.Diamond && g.DiamondSp && g.Gold && g.symbol && g.DesLab2 && g.TempBuyLog && g.Grid &&
                g.TitleLab && g.DesLab && g.BtnLab1 && g.BtnLab2);
    EXPECT_TRUE(g.TempBuyLog->Title && g.TempBuyLog->Diamond && g.TempBuyLog->GoldNum && g.TempBuyLog->Baoji);
}

// The caps come from dividing the holdings by the unit price: 300 / 10 = 30 units in the first
// currency, and (300 + 200) / 10 - 30 = 20 more in the second. The purchase limit of 3 then cuts
// the count below both.
TEST_F(BuyTips, QuantityTipCapsByTheLimitAndBothHoldingsAndFillsThePriceText) {
    std::vector<int> bought;
    NormalBuyInfo info;
    info.CionType = 14;
    info.OtherCionType = 15;
    info.UintPrice = 10;
    info.AddCnt = 10;
    info.LimitBuyCnt = 3;
    info.Tip = "pay %s now";
    info.BuyAct = [&](int n) { bought.push_back(n); };
    role.bndyb = 300;
    role.yb = 200;  // holdings for 50 units
    tips->ShowNormalBuyTip(true, &info);
    EXPECT_EQ(norman->_limitCnt, 30);
    EXPECT_EQ(norman->_OtherlimitCnt, 20) << "both holdings over the price, less the first currency's units";
    // The count starts at 1, so ten more would make 11; the limit holds it at 3, and the text's %s
    // becomes 3 x 10 = 30.
    norman->OnClickAddTen();
    EXPECT_EQ(norman->Input->text(), "3");
    EXPECT_EQ(norman->BuyTip->text(), "pay 30 now");
    Take();
    // At the cap another step leaves the count alone and pops the maximum message, so the purchase
    // that follows still hands on 3.
    norman->OnClickAdd();
    EXPECT_EQ(Take(), (std::vector<std::string>{"pop NormalTip.MaxTip"}));
    norman->OnClickBuy();
    EXPECT_EQ(bought, (std::vector<int>{3}));

    // Holdings below one unit price and no second currency: the count shows 0 and Buy hands 0 on.
    info.OtherCionType = 0;
    // With the second currency set to 0 the 200 diamonds no longer count, and 5 / 10 rounds down
    // to no unit at all.
    role.bndyb = 5;
    tips->ShowNormalBuyTip(true, &info);
    EXPECT_EQ(norman->_maxCnt, 0);
    EXPECT_EQ(norman->Input->text(), "0");
    norman->OnClickBuy();
    EXPECT_EQ(bought, (std::vector<int>{3, 0}));

    // A unit price below 1 is refused.
    info.UintPrice = 0;
    // The caps are quotients by the unit price, so a price of 0 cannot be worked with: the call
    // must leave the tip hidden rather than fill it.
    tips->ShowNormalBuyTip(true, &info);
    EXPECT_FALSE(norman->gameObject()->activeSelf());
}

// The row's own limit of 5 grows by the privilege's 3 and is then doubled for the VIP level: (5 +
// 3) x 2 = 16. With 2 bought that leaves 14, with 16 bought it leaves 0. Adding before doubling
// matters, since 5 x 2 + 3 would give 13.
TEST_F(BuyTips, AShopRowsDayLimitTakesThePrivilegeAndTheVipDoubling) {
    Pad_ShoppingMallData::Instance()->UpdatePrivilege("3");
    role.viplvl = 16;
    struct Case {
        uint32_t bought;
        const char* line;
        const char* count;
    };
    // The line's colour code changes once nothing is left, so both the colour and the number are
    // compared.
    for (const Case& c : {Case{2, "[198F4E]left14", "14"}, Case{16, "[E74444]left0", "0"}}) {
        Bought(1001, c.bought);
        tips->ShowBuyAttrTipPad(true, 1001, true, nullptr);
        EXPECT_EQ(attr->BuyNum->text(), c.line) << c.bought;
        // A typed 99 is cut to the remainder. With nothing left that gives 0, not a minimum of 1.
        attr->NumInput->SetText("99");
        attr->OnChangeInputNum();
        EXPECT_EQ(attr->NumInput->text(), c.count) << c.bought;
        EXPECT_EQ(attr->moneySprite->spriteName(), "新绑钻");
    }
    Take();
    attr->OnClickBuy();
    EXPECT_EQ(Take(), (std::vector<std::string>{"pop shop.tip_3"})) << "nothing left: nothing sent";

    Bought(1001, 2);
    tips->ShowBuyAttrTipPad(true, 1001, true, nullptr);
    // One step from the starting count of 1, giving the 2 in the message below.
    attr->ChangeInputNumBy("Add");
    attr->OnClickBuy();
    // C_SHOP_BUY ShopID 101, Num 2, Type 14.
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_SHOP_BUY 08 65 10 02 18 0E"}));
}

// A row with nothing left of its limit, the count buttons pressed by a finger on each tip as its
// template ships: the count stays 0 on both; only the attribute tip says nothing is left, after
// every press.
TEST_F(BuyTips, OnlyTheAttributeTipsCountButtonsSayNothingIsLeft) {
    // The layer under a UI root with its camera, as the client holds it, so that a finger's tap
    // hits what lies on top.
    UICamera::ResetInputState();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    engine::GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
    // The layer moves under the new root with its local placement kept. It has to leave the root
    // again at the end of the test.
    go->transform()->SetParent(root->transform(), false);
    rt.Frames(1);
    // All 5 of the row's limit are used up. Neither the privilege nor the VIP level of the test
    // above is set here, so the limit stays 5 and the remainder is 0.
    Bought(1001, 5);
    struct Case {
        const char* tip;
        std::function<void()> open;
        size_t warnings;  // "tip_3" pops for the three presses
    } cases[] = {
        {"toolAttrTip", [&] { tips->ShowBuyAttrTipPad(true, 1001, true, nullptr); }, 3},
        {"ToolBuyTip", [&] { tips->ShowBuyTipPad(true, 1001, true); }, 0},
    };
    for (const Case& c : cases) {
        c.open();
        rt.Frames(1);
        const std::string bg = std::string(c.tip) + "/Bg/";
        ASSERT_EQ(Node(bg + "NumInput")->GetComponent<UILabel>()->text(), "0") << c.tip;
        // Drops what opening the tip recorded, so the pops counted below come from the three
        // presses.
        Take();
        for (const char* button : {"Add", "minus", "Add10"}) {
            const engine::Ref<engine::GameObject> b = Node(bg + button);
            ASSERT_TRUE(b) << c.tip << " " << button;
            // The topmost object at the button's screen point must be the button itself. Without
            // this check a widget lying over it could swallow the tap, and the unchanged count of
            // 0 would still pass.
            ASSERT_EQ(UICamera::ObjectAt(UICamera::ScreenPointOf(b)), b) << c.tip << " " << button << " is under the finger";
            EXPECT_TRUE(UICamera::Tap(UICamera::ScreenPointOf(b)));
            EXPECT_EQ(Node(bg + "NumInput")->GetComponent<UILabel>()->text(), "0") << c.tip << " " << button;
        }
        const std::vector<std::string> got = Take();
        EXPECT_EQ(size_t(std::count(got.begin(), got.end(), "pop shop.tip_3")), c.warnings) << c.tip;
        EXPECT_TRUE(Sends().empty()) << c.tip;
        // Hides this tip before the next one opens, so that it cannot lie over the next tip's
        // buttons.
        tips->SetToolTipsHide();
    }
    // The layer is taken out before the root is destroyed; left inside, it would go down with its
    // parent although the base fixture made it.
    go->transform()->SetParent(nullptr, false);
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    // The camera's input state is static, so it is reset once more to keep this test's taps out of
    // later tests.
    UICamera::ResetInputState();
}

// Type 11 has the pair "11,30" under key 23 and "11,500" under key 24, so each unit costs 30 and
// the name carries 500 times the count: two units read 60 and x1000.
TEST_F(BuyTips, CountedResourcesTakeTheirPriceAndAmountFromTheExtConstants) {
    role.bndyb = 10;
    tips->ShowBuyAttrTipPad(true, 142110, false, nullptr);
    EXPECT_EQ(attr->singlePrice, 30);
    EXPECT_EQ(attr->ItemName->text(), "energyx500");
    attr->ChangeInputNumBy("Add");
    EXPECT_EQ(attr->SumPrice->text(), "60");
    EXPECT_EQ(attr->ItemName->text(), "energyx1000");
    Take();
    attr->OnClickBuy();
    // Two units want 60 bound diamonds and 10 are held. The question names the 10 held and the 50
    // missing, and the request goes out only after the player's yes.
    EXPECT_TRUE(Sends().empty()) << "short of bound diamonds: asked first";
    EXPECT_EQ(DialogText(), "bnd10/50");
    tips->ToolDialogTip->OnClickSure();
    // C_BUY_CONSTANT Type 11, Num 2, Currency 0.
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_BUY_CONSTANT 08 0B 10 02"}));

    tips->ShowBuyAttrTipPad(true, 142117, false, nullptr);
    EXPECT_EQ(attr->singlePrice, 20) << "no key 61: the default price";
    // This resource is paid in another currency than the one above, so the cost type and the money
    // picture must change with the item on a tip that is opened again.
    EXPECT_EQ(attr->_costType, 1);
    EXPECT_EQ(attr->moneySprite->spriteName(), "新钻石");
}

TEST_F(BuyTips, ThePlainTipBoundsUnlimitedRowsByTheStackAndRefusesWhatBuysNothing) {
    Bought(1001, 4);
    tips->ShowBuyTipPad(true, 1001, true);
    EXPECT_EQ(plain->_max, 1) << "5 less 4 bought";
    // The same tip is opened straight after a limited row, which would show a bound carried over
    // from it: 50 is expected, not 1.
    tips->ShowBuyTipPad(true, 1002, true);
    EXPECT_EQ(plain->BuyNum->text(), "[198F4E]leftnolimit");
    EXPECT_EQ(plain->_max, 50) << "the stack, never the earlier row's remainder";
    plain->NumInput->SetText("0");
    Take();
    // The qualified call skips virtual dispatch, so the base's own check of the count is tested
    // whatever ToolBuyTip does in its version.
    plain->ShopBuyTipBase::OnClickBuy();
    EXPECT_TRUE(Sends().empty()) << "a count of 0 is refused";

    Bought(1001, 5);
    tips->ShowBuyTipPad(true, 1001, true);
    Take();
    plain->OnClickBuy();
    EXPECT_EQ(Take(), (std::vector<std::string>{"pop shop.tip_3"}));

    // More bought than the limit: the bound is what is left, below 0, and nothing is bought.
    Bought(1001, 7);
    tips->ShowBuyTipPad(true, 1001, true);
    // The bound is 5 - 7 = -2 and the field shows it unclamped, so the click has to treat a
    // negative remainder like 0.
    EXPECT_EQ(plain->_max, -2);
    EXPECT_EQ(plain->NumInput->text(), "-2");
    Take();
    plain->OnClickBuy();
    EXPECT_EQ(Take(), (std::vector<std::string>{"pop shop.tip_3"})) << "nothing sent, the limit's tip only";

    // An item that is no counted resource of this tip buys nothing.
    tips->ShowBuyTipPad(true, 142117, false);
    // The attribute tip offers this same item at its default price; on the plain tip even a click
    // must send nothing.
    plain->OnClickBuy();
    EXPECT_TRUE(Sends().empty());
}

TEST_F(BuyTips, BuyGoldWithNoPurchaseLeftSaysSoAndSendsNothing) {
    // Five rows for VIP level 3 make five purchases, the second number in "vip3 5/5". The first
    // number is the used count, so no row is left to price a sixth purchase.
    Store<T_base_money_buy>("MoneyBuyContainer", "VIP_LV,TIMES,BIND_DIAMOND,DIAMOND,MONEY_NUM\n"
                                                 "3,1,10,10,1000\n3,2,10,10,1000\n3,3,10,10,1000\n"
                                                 "3,4,10,10,1000\n3,5,10,10,1000\n");
    role.viplvl = 3;
    role.vipGoldBuy = 5;
    gold->Show(true);
    EXPECT_EQ(gold->LeftTimes->text(), "vip3 5/5");
    EXPECT_TRUE(gold->DesLab2->gameObject()->activeSelf());
    EXPECT_FALSE(gold->DiamondSp->gameObject()->activeSelf());
    Take();
    // The full list is compared, so the message is the one thing recorded and a send would fail
    // the test too.
    gold->OnClickBuy();
    EXPECT_EQ(Take(), (std::vector<std::string>{"pop buygold.notimes"}));
}

// The attribute tip's purchase callbacks follow a purchase request only: a cancelled tip and one
// refused at the day's limit close and drop them unrun, so the next purchase runs its own alone.
// A shop row with no price column buys nothing.
TEST_F(BuyTips, PurchaseCallbacksGoWithTheirTipAndAnUnpricedRowBuysNothing) {
    std::vector<std::string> ran;
    // Each callback copies its name but refers to ran, so ran is declared in the test body, where
    // it outlives any callback a tip still holds.
    const auto call = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    Bought(1001, 2);
    tips->ShowBuyAttrTipPad(true, 1001, true, call("cancelled"));
    attr->OnClickCancel();
    EXPECT_FALSE(attr->gameObject()->activeSelf());
    // With 16 bought against the plain limit of 5 the row is overdrawn, and the click ends in the
    // refusal.
    Bought(1001, 16);
    tips->ShowBuyAttrTipPad(true, 1001, true, call("refused"));
    Take();
    attr->OnClickBuy();
    EXPECT_EQ(Take().front(), "pop shop.tip_3");
    EXPECT_FALSE(attr->gameObject()->activeSelf()) << "the refused purchase closes the tip";
    EXPECT_TRUE(ran.empty()) << "nothing was sent, so nothing runs";
    // An item without a shop row is refused and hides the tip: its call goes with it.
    tips->ShowBuyAttrTipPad(true, 424242, true, call("unfilled"));
    EXPECT_FALSE(attr->gameObject()->activeSelf()) << "an item without a shop row is offered";
    Bought(1001, 2);
    tips->ShowBuyAttrTipPad(true, 1001, true, call("bought"));
    attr->OnClickBuy();
    // 3 of the 5 are left, so the starting count of 1 is sent: shop row 101, count 1, type 14.
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_SHOP_BUY 08 65 10 01 18 0E"}));
    // No server answer is delivered here, so the callback runs along with the request, not on its
    // success.
    EXPECT_EQ(ran, (std::vector<std::string>{"bought"})) << "only the purchase's own callback";

    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,MAX_NUM\n1003,c,1,99\n");
    Store<T_base_shop>("ShopContainer",
                       "SHOP_ID,PAGE,PAGING,TAG,MONEY,BIND_DIAMOND,DIAMOND,LIMIT_NUM,ITEM_ID,SAVE_TYPE,IS_DOUBLE\n"
                       "103,1,0,1,0,0,0,0,1003,0,0\n");
    // The shop data is built again because the rows stored in SetUp have just been replaced.
    Pad_ShoppingMallData::Instance()->InitData();
    tips->ShowBuyAttrTipPad(true, 1003, true, nullptr);
    // Proves the tip found its row, so the missing send below comes from the absent price and not
    // from an absent row.
    ASSERT_TRUE(attr->shopInfo);
    attr->OnClickBuy();
    EXPECT_TRUE(Sends().empty()) << "no price, no purchase";
}

// Paying partly with the second currency asks once: after the player's first yes, the next such
// purchase goes through at once. A typed 0 or a negative count becomes 1; the two-integer action
// hears its fixed first argument, then the count.
TEST_F(BuyTips, TheSecondCurrencyIsAskedForOnceAndTypedCountsStayInBounds) {
    std::vector<int> bought;
    NormalBuyInfo info;
    info.CionType = 14;
    info.OtherCionType = 15;
    info.UintPrice = 10;
    info.AddCnt = 10;
    info.LimitBuyCnt = 99;
    info.BuyAct = [&](int n) { bought.push_back(n); };
    role.bndyb = 20;
    role.yb = 100;  // 2 units in bound diamonds, 12 with both
    for (const char* typed : {"0", "-4"}) {
        // The tip is opened anew for each typed value, so the second one is not judged against the
        // first one's outcome.
        tips->ShowNormalBuyTip(true, &info);
        norman->Input->SetText(typed);
        norman->OnChangeCnt();
        EXPECT_EQ(norman->Input->text(), "1") << typed;
    }
    // Five units cost 50 and the 20 bound diamonds pay for two, so the rest needs the second
    // currency.
    norman->Input->SetText("5");
    norman->OnChangeCnt();
    norman->OnClickBuy();
    EXPECT_TRUE(bought.empty()) << "bought before the player agreed to pay in diamonds";
    EXPECT_EQ(DialogText(), "NormalTip.OutOfCion");
    // The tip closes as the question opens, yet the count of 5 must be kept until the answer,
    // since the yes buys exactly that many.
    EXPECT_FALSE(norman->gameObject()->activeSelf());
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(bought, (std::vector<int>{5}));

    tips->ShowNormalBuyTip(true, &info);
    // From 1 to 11, within the 12 units both currencies pay for, and again beyond the 2 that bound
    // diamonds cover.
    norman->OnClickAddTen();
    ASSERT_EQ(norman->Input->text(), "11");
    // Hidden by hand, so that finding it still hidden after the purchase proves no second question
    // was opened.
    tips->ToolDialogTip->gameObject()->SetActive(false);
    norman->OnClickBuy();
    EXPECT_EQ(bought, (std::vector<int>{5, 11})) << "asked a second time";
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeSelf());

    std::vector<std::pair<int, int>> pairs;
    // The one-integer action is cleared so that the purchase has the two-integer one to call. The
    // count of 2 costs 20, which bound diamonds cover.
    info.BuyAct = nullptr;
    info.BuyTwoParaAct = [&](int a, int b) { pairs.emplace_back(a, b); };
    info.FixOneParam = 7;
    tips->ShowNormalBuyTip(true, &info);
    norman->OnClickAdd();
    norman->OnClickBuy();
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{7, 2}}));
}

// The next purchase is priced by the row at the used count; too few bound diamonds for one or ten
// purchases warn once for both buttons, and a second purchase goes at once; the answer's entries go
// to the top of the log, the newest first, and the counts follow the server's.
TEST_F(BuyTips, BuyGoldPricesTheNextRowWarnsOnceAndLogsTheNewestFirst) {
    // A VIP 2 row stands between the VIP 3 rows, so picking a row by position in the table instead
    // of by level and TIMES would show its 99s.
    Store<T_base_money_buy>("MoneyBuyContainer", "VIP_LV,TIMES,BIND_DIAMOND,DIAMOND,MONEY_NUM\n"
                                                 "3,1,10,5,1000\n2,1,99,99,99\n3,2,20,10,2000\n"
                                                 "3,3,30,15,3000\n3,4,40,20,4000\n3,5,50,25,5000\n");
    role.viplvl = 3;
    role.vipGoldBuy = 2;
    role.bndyb = 25;
    // Two purchases are used, so the third VIP 3 row sets the price: 30 bound diamonds or 15
    // diamonds for 3000 gold. With 25 bound ones held, the diamond price is shown.
    gold->Show(true);
    EXPECT_EQ(gold->LeftTimes->text(), "vip3 2/5");
    EXPECT_EQ(gold->Diamond->text(), "15") << "the third row's diamonds, bound ones short";
    EXPECT_EQ(gold->DiamondSp->spriteName(), ToolBuyGold::kDiamondSprite);
    EXPECT_EQ(gold->Gold->text(), "3000");
    EXPECT_FALSE(gold->DesLab2->gameObject()->activeSelf());

    Take();
    // Three purchases remain, so the ten button stands for those three: 120 bound diamonds in
    // total.
    gold->OnClickBuyTen();  // 30 + 40 + 50 over 25
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(DialogText(), "textmsg.text39");
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_TRUE(Sends().empty()) << "the cancelled warning bought";
    // Cancelling sent nothing but used up the warning, so both buttons now send at once, with 1
    // for the single purchase and 2 for the ten.
    gold->OnClickBuy();
    gold->OnClickBuyTen();
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_BUY_MONEY 08 01", "send C_BUY_MONEY 08 02"}))
        << "the warning is shown once for both buttons";

    Com::Message::S_BUY_MONEY answer;
    answer.set_buymoneycount(4);
    // The entries are added in the server's order, the older one first, with cost types that need
    // different pictures.
    for (auto [type, cost] : {std::pair{1, 30}, std::pair{2, 20}}) {
        auto* e = answer.add_buymoneyinfo();
        e->set_costtype(type);
        e->set_cost(cost);
        e->set_money(cost * 100);
    }
    gold->HandleBuyMoney(answer);
    EXPECT_EQ(role.vipGoldBuy, 4);
    ASSERT_EQ(gold->LogData.size(), 2u);
    EXPECT_EQ(gold->LogData[0].cost(), 20) << "the later entry is the newest";
    EXPECT_EQ(gold->LogData[1].cost(), 30);
    ASSERT_GE(gold->BuyLog.size(), 2u);
    // Cost type 2 takes the diamond picture and type 1 the bound one; the log's rows follow the
    // order of LogData.
    EXPECT_EQ(gold->BuyLog[0]->Diamond->spriteName(), ToolBuyGold::kDiamondSprite);
    EXPECT_EQ(gold->BuyLog[1]->Diamond->spriteName(), ToolBuyGold::kBindDiamondSprite);
    EXPECT_EQ(gold->LeftTimes->text(), "vip3 4/5");
    // Four used makes the fifth row next: it asks 50 bound diamonds, over the 25 held, so its 25
    // diamonds are shown.
    EXPECT_EQ(gold->Diamond->text(), "25") << "the fifth row's diamonds";
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_ACTIVE_INFO"}));

    role.viplvl = 4;
    gold->Show(true);
    // VIP level 4 has no rows, so the total falls to 0 while the gold text keeps the fifth row's
    // 5000.
    EXPECT_EQ(gold->LeftTimes->text(), "vip4 4/0");
    EXPECT_EQ(gold->Gold->text(), "5000") << "a level without rows changes nothing else";
}

}  // namespace
