// The market panel as its template ships, the trade window and the auction panel as the tip
// manager's template ships them, over stored item, market and constant rows: bound paths, row
// texts, sorting, filters, the buy password, what the booth offers, the advert cool-down, the
// trade request's countdown and grids, the recommended bid, the bid rule and the bid window.
#include <gtest/gtest.h>

#include "../ui/UiTestFixture.h"

#include "ui/UIToolTipBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../features_role/RoleFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_trade_market.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/shop/panels/UIToolMarketBuy.h"
#include "features/bag/BagPacks.h"
#include "features/boss/AuctionInfo.h"
#include "features/boss/BossLinks.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/UIToolPublicSale.h"
#include "features/shop/panels/AskBuy.h"
#include "features/shop/panels/MarketRows.h"
#include "features/shop/panels/NewPopList.h"
#include "features/shop/panels/OtherAskBuy.h"
#include "features/shop/panels/Pad_Market.h"
#include "features/shop/panels/ShopPanelLinks.h"
#include "features/trade/ToolDealPanel.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagConst.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/trade.pb.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/TweenScale.h"
#include "uikit/UITweener.h"
#include "uikit/UIRoot.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIInput.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

namespace {

using config_tables_test::Store;
using engine::Ref;
using Com::Message::TradeMarketMsg;

// Rows the tests lean on: 1001 is a plain item with a price range of 10 to 30 and an auction
// minimum of 50, 1005 is the equipment row (TYPE 6000) of quality 3, and 300001 is neither bound
// nor equipment, yet the booth test expects it to be left out. Changing a number here changes
// expected texts further down.
constexpr char kItems[] =
    "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY,IS_BIND,MIN_DIAMOND_PRICE,MAX_DIAMOND_PRICE,CAREER,AUCTION_MINPRICE,BASE_PRICE\n"
    "1001,a,5,1000,301,2,0,10,30,0,50,10\n"
    "1005,b,10,6000,100,3,0,10,30,0,0,0\n"
    "300001,c,1,1000,301,4,0,10,30,0,0,0\n";

// Builds a listing by hand. The total and the unit price (diamond) are set independently, nothing
// derives one from the other, so a test that sorts by unit price has to pass diamond itself or it
// stays 0. The seller is player 5 throughout; a test that needs the player's own listing
// overwrites that id with role.cid.
TradeMarketMsg Listing(int32_t trade, int32_t item, int32_t num, int32_t total, int32_t diamond = 0) {
    TradeMarketMsg m;
    m.set_tradeid(trade);
    m.set_totaldiamond(total);
    m.set_diamond(diamond);
    m.mutable_pbmsg()->set_itemid(item);
    m.mutable_pbmsg()->set_num(num);
    m.mutable_pbmsg()->set_playerid(5);
    return m;
}

// A UI root and its camera, for a finger's touches; the input state is fresh on both sides.
struct FingerRoot {
    // The members below are initialised before this body runs, so both objects exist when the
    // components are added. The input state is reset before the camera component arrives, so that
    // a touch left over from an earlier test cannot take part in the first stroke.
    FingerRoot() {
        UICamera::ResetInputState();
        root->AddComponent<UIRoot>();
        camera->AddComponent<UICamera>();
    }
    // The camera hangs under the root, so destroying the root is enough for both. A test that puts
    // its panel or the tip manager under this root places them in the same tree, and this runs at
    // the end of the test body, before the fixture's TearDown.
    ~FingerRoot() {
        UICamera::ResetInputState();
        engine::DestroyImmediate(Ref<engine::Object>(root));
    }
    // Must stay declared before camera: members are initialised in the order of declaration, and
    // the camera's initialiser reads root's transform.
    Ref<engine::GameObject> root = engine::GameObject::Create("UI Root");
    Ref<engine::GameObject> camera = engine::GameObject::Create("Camera", root->transform());
};

// Each test starts from freshly stored tables and emptied data managers. The market panel exists
// only in tests that call Open; the trade window and the auction panel come with the tip manager
// instead. What the code under test shows or sends arrives as strings in calls, such as "pop
// market.leftcd:24" or "send C_TRADE_MARKET_BUY 08 4D", and Clear empties that record so a test
// can judge a single step.
class MarketPanel : public roletest::RoleFixture {
protected:
    // The order matters: old tables and data managers are dropped first, then the rows are stored,
    // and InitData comes after them so that the mall data is built over these rows. A test that
    // stores another market table later has to call InitData again, as the sub-category icon test
    // does.
    void SetUp() override {
        RoleFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        Store<T_base_item>("ItemContainer", kItems);
        // One category (TYPE 1) with one sub-category covering the pairs "100,301", which is why
        // tests expect a single category title, and why both the equipment sub type 100 and the
        // plain sub type 301 can appear among its candidates.
        Store<T_base_trade_market>("TradeMarketContainer",
                                   "ID,TYPE,SUBTYPE,ITEM_SUBTYPE,CAREER,COND_TYPE\n1,1,1,\"100,301\",0,\"1,2\"\n");
        // Key 40 feeds the level filter and is deliberately uneven: pieces are split at the
        // semicolon into "1,49", "50" and "7,8,9", so one text covers a range, a single level and
        // a piece with too many numbers.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                          "KEY,VALUE\n40,\"1,49;50;7,8,9\"\n39,\"2,3\"\n95,\"5,4\"\n43,1501\n");
        if (Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance()) data->InitData();
        // Records the style name last given to a label, because the tests judge a text's colour by
        // that name and not by the label's own colour value. The map is keyed by the raw label
        // pointer, so lookups go through get() on the bound Ref.
        Watch<UILabel*, std::string>("__UIUtility__ChangeFontStyle_UILabel_String_Void__Delegate",
                                     [this](UILabel* const& l, const std::string& s) { styles[l] = s; });
    }
    // The panel goes first, while the tables and data managers it was built on are still there.
    // The bag packs are a singleton that outlives the test, so entries put in by one test have to
    // be removed here or the next test would find them. The base fixture is torn down last,
    // mirroring SetUp.
    void TearDown() override {
        if (panel) engine::DestroyImmediate(Ref<engine::Object>(panel));
        BagPacks::Instance().BagItemPackIndexs.Clear();
        BagPacks::Instance().SuitBagItemPackIndexs.Clear();
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }
    // Loads the shipped template from the source tree, shows it and runs one frame so that the
    // panel has built its titles before the test looks at it. A test that needs other table rows
    // must store them before calling this. The checks are EXPECT and not ASSERT because a fatal
    // gtest assertion returns from its function without a value, which a function returning a
    // reference cannot do.
    Pad_Market& Open() {
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/shop/panels/ui/Pad_Market.json");
        EXPECT_TRUE(t);
        panel = t->Instantiate();
        panel->SetActive(true);
        rt.Frames(1);
        market = panel->GetComponent<Pad_Market>();
        EXPECT_TRUE(market);
        return *market;
    }
    // Stays empty in tests that work on the trade window or the auction panel alone, which is why
    // TearDown checks it before destroying.
    Ref<engine::GameObject> panel;
    Ref<Pad_Market> market;
    std::map<UILabel*, std::string> styles;
};

// Walks the bound fields of the market panel, its row templates, the trade window and the auction
// panel. A failure here usually means a node or path in a template no longer matches the code, and
// it will drag other tests down with it. Texts come back as their key followed by ":{0}" or by the
// filled-in value, so an expected text states which key was asked for, not a translation.
TEST_F(MarketPanel, TheTemplateBindsThePanelItsRowsAndTheTipManagerNodes) {
    Pad_Market& m = Open();
    EXPECT_TRUE(m.MarketTitleGrid && m.tempMarketTitle && m.MarketTitleSmallGrid && m.tempSamllTitle && m.NoItemTip &&
                m.SmallSellGrid && m.tempSmallSellItem && m.BigSellGrid && m.tempBigSellItem && m.ContentScrollTrs &&
                m.PageUpLabel && m.PageDownLabel && m.SearchInput && m.SearchHover && m.SearchHoverGrid && m.SellBuyPanel &&
                m.SellBuySingle && m.BuyPasswordPanel && m.BuyPasswordUnit && m.BuyPasswordInput && m.MyBoothValue &&
                m.MyProfitValue && m.ReceiveBtn && m.tempsoldItem && m.SoldGrid && m.ItemGrid && m.tempBagitem &&
                m.ItemDetailPanel && m.ItemDetailSingleInput && m.ItemDetailNumInput && m.PasswordInput && m.PasswordUnit &&
                m.tempotherSoldItem && m.ItemDetailGrid && m.tempLogItem && m.LogGrid && m.LogRabbit);
    EXPECT_EQ(m.PopList.size(), 3u);
    EXPECT_EQ(m.ChildPanel.size(), 5u);
    // The count and the price of the sell dialog sit in branches named "Num" and "Single". A
    // bound, non-empty field alone would not show that the count input was taken from the right
    // branch; the name of its grandparent does.
    EXPECT_EQ(m.ItemDetailNumInput->transform()->parent()->parent()->gameObject()->name(), "Num");
    for (const auto& p : m.PopList) EXPECT_TRUE(p && p->Droplist && p->Bg && p->tempLab && p->Grid);
    Ref<SmallGroupSellItem> row = m.tempSmallSellItem->GetComponent<SmallGroupSellItem>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Bg && row->Name && row->Level && row->Quality && row->SingleCost && row->TotalCost && row->BagItem &&
                row->FightValue && row->Lock);
    Ref<tempSoldItem> sold = m.tempsoldItem->GetComponent<tempSoldItem>();
    ASSERT_TRUE(sold);
    EXPECT_TRUE(sold->Parent && sold->Name && sold->Bagitem && sold->ReSellLab && sold->ExTip && sold->AskSellBtn && sold->Lock);
    Ref<tempMarketLog> log = m.tempLogItem->GetComponent<tempMarketLog>();
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->Bg && log->Time && log->Type && log->Item && log->SingleCost && log->TotalCost);
    Ref<MarketTitleBig> title = m.tempMarketTitle->GetComponent<MarketTitleBig>();
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->Parent && title->Name && title->Icon && title->Select);
    // The password captions of the sell dialog and of its keypad.
    ASSERT_EQ(m.SellPasswordLab.size(), 1u);
    ASSERT_EQ(m.SoldPasswordLab.size(), 1u);
    EXPECT_EQ(m.SellPasswordLab[0]->text(), "market.SoldPasswordLab0:{0}");
    EXPECT_EQ(m.SoldPasswordLab[0]->text(), "market.SoldPasswordLab0:{0}");
    // The buy page's tip and the newest listings' caption, found by their names.
    for (const auto& [path, text] : {std::pair<const char*, const char*>{"BuyPage/SellTip", "shop.SellTip:{0}"},
                                     {"BuyPage/SmallGroup/NewestSellLab", "market.NewestSellLab:{0}"}}) {
        // These two labels are reached by path under the panel and not through a field, so the
        // check depends on the node names. The ASSERT prints the path, which tells which of the
        // two went missing.
        Ref<engine::Transform> node = m.transform()->Find(path);
        ASSERT_TRUE(node) << path;
        Ref<UILabel> label = node->gameObject()->GetComponent<UILabel>();
        ASSERT_TRUE(label) << path;
        EXPECT_EQ(label->text(), text);
    }
    // The building made the category title of the one stored category and asked for page 1.
    ASSERT_EQ(m.MarketTitleList.size(), 1u);
    EXPECT_EQ(m.MarketTitleList[0]->Name->text(), "market.bigtitle_1:{0}");
    // A finger on the category title unfolds it: its fold tween plays backwards and it is the
    // page's selected title; a refresh folds it again.
    {
        Ref<MarketTitleBig> big = m.MarketTitleList[0];
        ASSERT_TRUE(big->Anim);
        rt.Frames(1);
        UICamera::ResetInputState();
        ASSERT_TRUE(UICamera::TapObject(big->gameObject()));
        rt.Frames(1);
        // Reverse is the unfolded direction and Forward the folded one. The selection is a raw
        // pointer to the title, compared with big.get(), and the refresh below has to clear it as
        // well as replay the tween.
        EXPECT_EQ(big->Anim->direction(), UITweener::Direction::Reverse);
        EXPECT_EQ(m.CurSelectMarketTitle, big.get());
        m.OnCLickRefresh();
        EXPECT_EQ(big->Anim->direction(), UITweener::Direction::Forward);
        EXPECT_EQ(m.CurSelectMarketTitle, nullptr);
        Clear();
    }

    // The trade window and the auction panel belong to the tip manager's template, so they are
    // found without any part of the market panel being involved.
    ToolDealPanel* deal = ToolDealPanel::Instance();
    ASSERT_NE(deal, nullptr);
    EXPECT_TRUE(deal->DealAsk && deal->DealDetail && deal->SubmitBtn && deal->ConfirmBtn && deal->tempBagItem &&
                deal->BagSelect && deal->SplitPanel && deal->AskerName && deal->AcceptBtnLab && deal->DetailName &&
                deal->SplitInput && deal->MyBagGrid && deal->MyDealGrid && deal->OtherDealGrid && deal->SplitItem);
    EXPECT_EQ(deal->DealState.size(), 3u);
    // The tip manager holds this panel through a more general type. The cast gives null if the
    // node carries a different component, and the ASSERT stops the test before it is used.
    auto* sale = dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get());
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->SaleItemGrid && sale->tempPublicSaleItem && sale->Tip && sale->MostBid && sale->MostBidPlayer &&
                sale->SaleLeftTime && sale->SaleCalDes && sale->HaveBid && sale->GetDiamondUrl && sale->BidTip && sale->CurBid &&
                sale->CommondBid && sale->LogName && sale->LogPrice && sale->Progress && sale->State && sale->SelectSpr &&
                sale->OutTexture);
    Ref<TempPublicSaleItem> saleRow = sale->tempPublicSaleItem->GetComponent<TempPublicSaleItem>();
    ASSERT_TRUE(saleRow);
    EXPECT_TRUE(saleRow->Item && saleRow->StateTexture && saleRow->State1Texture && saleRow->SelectEffect &&
                saleRow->DoneState && saleRow->FailState);
}

// Covers how a listing row and a log row turn numbers into text. The rows are made by the panel's
// own update methods, so the values have gone through the same path as a server reply's.
TEST_F(MarketPanel, RowsShowTheUnitPriceLiftEquipmentNamesAndColourTheLog) {
    Pad_Market& m = Open();
    struct Case {
        int32_t total, num;
        const char* unit;
    };
    // A total that does not divide evenly is rounded up and marked: 10 for 3 pieces is 3.33, shown
    // as "<4". 9 for 3 is exact and shows "3". A count of 0 must not divide, so the total 7 is
    // shown as it is.
    for (const Case c : {Case{10, 3, "<4"}, Case{9, 3, "3"}, Case{7, 0, "7"}}) EXPECT_EQ(market::UnitPriceText(c.total, c.num), c.unit);

    m.UpdateSmallSellItem({Listing(1, 1001, 3, 10), Listing(2, 1005, 1, 9)});
    ASSERT_EQ(m.SmallSellList.size(), 2u);
    // Row order follows the list that was passed in, so index 0 is item 1001 and index 1 is the
    // equipment 1005. The difference between the rows comes from the item table's TYPE: equipment
    // gets a fight value text and its name moves up, while a plain item keeps its name at 0 and
    // the value empty.
    const SmallGroupSellItem& plain = *m.SmallSellList[0];
    const SmallGroupSellItem& equip = *m.SmallSellList[1];
    EXPECT_EQ(plain.SingleCost->text(), "<4");
    EXPECT_EQ(plain.TotalCost->text(), "10");
    EXPECT_FLOAT_EQ(plain.Name->transform()->localPosition().y, 0);
    EXPECT_EQ(plain.FightValue->text(), "");
    EXPECT_FLOAT_EQ(equip.Name->transform()->localPosition().y, 15) << "equipment lifts its name by 15";
    EXPECT_NE(equip.FightValue->text().find("market.zhanli"), std::string::npos);

    // Operation 1 is money spent and operation 2 money earned. The two messages differ in nothing
    // else, so the sign and the style in the rows below can only come from the operation: 300
    // becomes "-300" in style c17 or "+300" in style c7.
    Com::Message::TradeMarketLogMsg bought, sold;
    bought.set_operation(1);
    bought.set_totaldiamond(300);
    bought.set_diamond(3);
    sold = bought;
    sold.set_operation(2);
    m.UpdateMarketLog({bought, sold});
    ASSERT_EQ(m.MarketLogList.size(), 2u);
    EXPECT_EQ(m.MarketLogList[0]->TotalCost->text(), "-300");
    EXPECT_EQ(styles[m.MarketLogList[0]->TotalCost.get()], "c17");
    EXPECT_EQ(m.MarketLogList[1]->TotalCost->text(), "+300");
    EXPECT_EQ(styles[m.MarketLogList[1]->TotalCost.get()], "c7");

    // Trades 1 and 2 share the unit price 5 and trade 3 costs 3. The cheapest comes first, and the
    // tie comes out as 2 before 1, the reverse of the order they went in.
    std::vector<TradeMarketMsg> list{Listing(1, 1001, 1, 5, 5), Listing(2, 1001, 1, 5, 5), Listing(3, 1001, 1, 3, 3)};
    BigGroupSellItem::SortListByPrice(list);
    EXPECT_EQ(list[0].tradeid(), 3);
    EXPECT_EQ(list[1].tradeid(), 2);
    EXPECT_EQ(list[2].tradeid(), 1);
}

TEST_F(MarketPanel, TheUnitPriceHeaderSortsAscendingThenDescending) {
    Pad_Market& m = Open();
    m.UpdateSmallSellItem({Listing(1, 1001, 1, 20, 20), Listing(2, 1001, 1, 5, 5), Listing(3, 1001, 1, 9, 9)});
    // Reads the order from the grid's children and not from SmallSellList, since the grid decides
    // where a row appears. Children without a row component are passed over.
    auto order = [&] {
        std::vector<int32_t> ids;
        for (const Ref<engine::Transform>& t : m.SmallSellGrid->GetChildList())
            if (Ref<SmallGroupSellItem> r = t->gameObject()->GetComponent<SmallGroupSellItem>()) ids.push_back(r->Config.tradeid());
        return ids;
    };
    // The same header method serves both directions and flips on every call: unit prices 20, 5 and
    // 9 give trades 2, 3, 1 on the first click and the exact reverse on the second.
    m.OnClickSortSingle();
    EXPECT_EQ(order(), (std::vector<int32_t>{2, 3, 1}));
    m.OnClickSortSingle();
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 3, 2}));

    // The total-price header keeps its own flag and reads the totals, not the unit prices.
    m.UpdateSmallSellItem({Listing(4, 1001, 3, 30, 10), Listing(5, 1001, 1, 12, 12), Listing(6, 1001, 2, 22, 11)});
    // The numbers are chosen so that the two headers disagree. Totals 12, 22 and 30 rise in the
    // order 5, 6, 4, while the unit prices 10, 11 and 12 would rise in the order 4, 6, 5, so
    // reading the wrong field fails on the first click.
    m.OnClickSortTotal();
    EXPECT_EQ(order(), (std::vector<int32_t>{5, 6, 4}));
    m.OnClickSortTotal();
    EXPECT_EQ(order(), (std::vector<int32_t>{4, 6, 5}));
}

TEST_F(MarketPanel, TheLevelFilterSkipsOddPiecesAndABuyPasswordWithLeadingZerosMatches) {
    Pad_Market& m = Open();
    ASSERT_EQ(m._levelFilter.size(), 2u) << "1,49 and 50; the three-number piece adds none";
    // The filter is looked up by its display text, whose key ends in the piece's number, and holds
    // an inclusive-looking pair of lowest and highest level: the first piece "1,49" becomes 1 and
    // 49. With no level chosen the panel uses 0 to 9999 instead of an entry of this map.
    EXPECT_EQ(m._levelFilter.at("market.levelfilter1:1"), (std::pair<int32_t, int32_t>{1, 49}));
    EXPECT_EQ(m.GetFilterLevel(), (std::pair<int32_t, int32_t>{0, 9999})) << "the all entry";

    // The password is a number in the message but is typed as digits, so 42 has to match an entry
    // that fills the four places with leading zeros. A comparison as text would reject "0042".
    TradeMarketMsg locked = Listing(7, 1001, 1, 10);
    locked.set_password(42);
    m.UpdateSmallSellItem({locked});
    m.OnClickSmallSellItem(*m.SmallSellList[0]);
    EXPECT_TRUE(m.BuyPasswordPanel->activeSelf());
    // Keys arrive one at a time, as from the keypad. After 0, 0, 4, 2 the entry is full, the 9 is
    // dropped, and once "o" has been pressed the password panel has given way to the buy panel.
    for (const char* key : {"0", "0", "4", "2", "9", "o"}) m.OnChangeBuyPasswordInput(key);
    EXPECT_FALSE(m.BuyPasswordPanel->activeSelf());
    EXPECT_TRUE(m.SellBuyPanel->activeSelf()) << "0042 (the fifth digit ignored) matches 42";
}

// One of a kind in the bag, with its item row.
BagItemPtr BagEntry(int32_t backpackId, int32_t itemId) {
    BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
    // The config comes from the loaded item table, looked up by the id as text, so the row must be
    // stored before an entry is made. BagItem::Create is given the id too, but the tests set the
    // fields they rely on themselves.
    bi->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
    bi->PlayerBackpackID = backpackId;
    bi->ItemId = itemId;
    bi->Num = 1;
    return bi;
}

// Four entries, two of them refused. 300001 is kept out by its id, and the quality 3 equipment
// 1005 is kept out only when it lies in the main bag: the same item in the suit bag is still
// offered.
TEST_F(MarketPanel, TheBoothNeverOffersTheListedIdsNorLowEquipmentOfTheMainBag) {
    Pad_Market& m = Open();
    BagPacks& bag = BagPacks::Instance();
    bag.BagItemPackIndexs.Set(1, BagEntry(1, 1001));
    bag.BagItemPackIndexs.Set(2, BagEntry(2, 300001));
    bag.BagItemPackIndexs.Set(3, BagEntry(3, 1005));  // equipment of quality 3
    bag.SuitBagItemPackIndexs.Set(4, BagEntry(4, 1005));
    std::vector<int32_t> offered;
    // Entries are told apart by their backpack id, because 1005 is present twice. The expected
    // order also fixes that the main bag's entries come before the suit bag's.
    for (const BagItemPtr& bi : m.FilterCanSoldItem()) offered.push_back(bi->PlayerBackpackID);
    EXPECT_EQ(offered, (std::vector<int32_t>{1, 4}));
}

// The booth's bag cells, made from the shipped cell: the one chosen for sale is marked, and the
// one chosen before loses its mark.
TEST_F(MarketPanel, TheChosenBagCellIsMarkedAndThePreviousOneUnmarked) {
    Pad_Market& m = Open();
    BagPacks& bag = BagPacks::Instance();
    bag.BagItemPackIndexs.Set(1, BagEntry(1, 1001));
    bag.SuitBagItemPackIndexs.Set(4, BagEntry(4, 1005));
    // The bag was filled after Open, so the cells must be refreshed by hand before they show the
    // two entries.
    m.UpdateCanSoldItem();
    ASSERT_GE(m.CanSoldItemList.size(), 2u);
    // The Refs are copied out of the list, so both names stay on the same two cells even if a
    // click rebuilds CanSoldItemList.
    const Ref<GuiBagItem> first = m.CanSoldItemList[0], second = m.CanSoldItemList[1];
    ASSERT_TRUE(first->SelectedSprite && second->SelectedSprite) << "the cell template carries its mark";
    EXPECT_FALSE(first->SelectedSprite->gameObject()->activeSelf());
    m.OnItemClicked(*first);
    EXPECT_TRUE(first->SelectedSprite->gameObject()->activeSelf());
    m.OnItemClicked(*second);
    EXPECT_FALSE(first->SelectedSprite->gameObject()->activeSelf()) << "the earlier choice loses its mark";
    EXPECT_TRUE(second->SelectedSprite->gameObject()->activeSelf());
}

TEST_F(MarketPanel, AnAdvertDuringTheCoolDownSaysTheWholeSecondsLeft) {
    Pad_Market& m = Open();
    Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
    ASSERT_NE(data, nullptr);
    m.OnClickAskSell(Listing(9, 1001, 1, 10));
    // The first advert starts the cool-down at 30 seconds. It lives in the mall data and not in
    // the panel, so the test shortens it there instead of running frames.
    EXPECT_FLOAT_EQ(data->LeftAskSellTime, 30.0f);
    data->LeftAskSellTime -= 5.7f;
    Clear();
    m.OnClickAskSell(Listing(9, 1001, 1, 10));
    // 30 less 5.7 leaves 24.3, shown as 24: the fraction is dropped and not rounded up to 25. The
    // exact comparison of calls also shows that the second advert sent nothing to the server.
    EXPECT_EQ(calls, (std::vector<std::string>{"pop market.leftcd:24"}));
}

// Fills the list with six entries, then with three. Clear hides the labels and keeps them for the
// next fill, so the second round reuses three of the six and makes none.
TEST_F(MarketPanel, APopListsBackgroundCountsEveryLabelUnderItsGrid) {
    Pad_Market& m = Open();
    NewPopList& list = *m.PopList[0];
    list.Clear();
    for (int i = 0; i < 6; ++i) list.AddItem("e" + std::to_string(i));
    list.Show();
    list.Clear();
    for (int i = 0; i < 3; ++i) list.AddItem("e" + std::to_string(i));
    list.Show();
    EXPECT_EQ(list._tempList.size(), 6u);
    // The expected height is worked out from the grid's live child count, hidden labels included.
    // The check after it asks for at least six and not exactly six, as the template may have
    // children of its own under the grid.
    EXPECT_EQ(list.Bg->height(), list.BgHeight(size_t(list.Grid->transform()->childCount())));
    EXPECT_GE(list.Grid->transform()->childCount(), 6) << "six labels made, three hidden: the height stays for six";
    EXPECT_GT(list.Bg->height(), list.BgHeight(3));
    // current is shared by all pop lists, so it is emptied first. If it is still empty after the
    // list is given the text it already shows, that assignment did not run the change path.
    NewPopList::current = nullptr;
    const std::string before = list.value();
    list.value(before);
    EXPECT_EQ(NewPopList::current, nullptr) << "the same text changes nothing";
}

TEST_F(MarketPanel, ATradeRequestCountsFromFiveAndLapsesAndTheBagGridShowsTwentyCells) {
    ToolDealPanel* deal = ToolDealPanel::Instance();
    ASSERT_NE(deal, nullptr);
    Com::Message::S_TRADE_REQUEST req;
    req.mutable_baseplayermsg()->set_playerid(2002);
    req.mutable_baseplayermsg()->set_name("x");
    deal->HandleTradeRequest(req);
    // One very short frame lets the caption be written while the countdown still reads 5. With
    // 0.01 s gone, the 245 frames below bring the total to 4.91 s, just inside the limit, and six
    // more bring it to 5.03 s, just past it.
    rt.Frames(1, 0.01f);
    EXPECT_NE(deal->AcceptBtnLab->text().find("(5)"), std::string::npos) << deal->AcceptBtnLab->text();
    rt.Frames(245, 0.02f);
    EXPECT_TRUE(deal->gameObject()->activeSelf()) << "open 4.9 s on";
    rt.Frames(6, 0.02f);
    EXPECT_FALSE(deal->gameObject()->activeSelf()) << "closed 4.99 s later without a word to the server";

    // 25 cells made once; with 3 entries cells 4-20 are empty and 21-25 hidden.
    for (int32_t i = 0; i < 25; ++i) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, 1001);
        bi->PlayerBackpackID = 100 + i;
        bi->Num = 2;
        deal->MyBagItems.Set(100 + i, bi);
    }
    // The first refresh with 25 entries makes 25 cells. The bag is then cut to three, and the
    // second refresh has to reuse those cells, which is why the list still counts 25 afterwards.
    deal->RefreshMybag();
    deal->MyBagItems.Clear();
    for (int32_t i = 0; i < 3; ++i) {
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, 1001);
        bi->PlayerBackpackID = 200 + i;
        bi->Num = 2;
        deal->MyBagItems.Set(200 + i, bi);
    }
    deal->RefreshMybag();
    ASSERT_EQ(deal->MyBagItemList.size(), 25u);
    for (size_t i = 0; i < 25; ++i) {
        const bool shown = deal->MyBagItemList[i]->gameObject()->activeSelf();
        // Twenty cells are the least that is shown. Index 0 to 2 hold the entries, 3 to 19 stay
        // visible as empty cells, and 20 to 24 are hidden.
        EXPECT_EQ(shown, i < 20) << i;
        // An empty cell still holds a bag item, one with id 0, and not a null pointer; the check
        // relies on that when it reads ItemId.
        if (i >= 3 && i < 20) EXPECT_EQ(deal->MyBagItemList[i]->bagItem()->ItemId, 0) << i;
    }
}

TEST_F(MarketPanel, TradeRepliesNeverGoNegativeThePartnersCellsTakeNoTapAndRefusingSendsNothing) {
    ToolDealPanel* deal = ToolDealPanel::Instance();
    ASSERT_NE(deal, nullptr);
    // The reply carries the id of the player who put the item in. Comparing it with this id
    // decides whether it is taken from the own bag and shown on the own side, or only shown on the
    // partner's side.
    role.playerid = 9001;
    Com::Message::S_TRADE_CREATE create;
    create.add_playerlist()->set_name("p");
    deal->HandleTradeCreate(create);
    BagItemPtr stack = BagItem::Create(BagItemType::Generic, 1001);
    stack->PlayerBackpackID = 301;
    stack->Num = 3;
    deal->MyBagItems.Set(301, stack);
    Com::Message::S_TRADE_PUT_ITEM put;
    put.set_playerid(9001);
    put.mutable_pbmsg()->set_playerbackpackid(301);
    put.mutable_pbmsg()->set_itemid(1001);
    put.mutable_pbmsg()->set_num(5);  // more than the entry holds
    deal->HandleTradePutItem(put);
    // Taking 5 from an entry of 3 would leave -2. The whole entry is removed from the trade bag
    // instead, and the item object keeps its own count of 3 since it is not written to.
    EXPECT_FALSE(deal->MyBagItems.ContainsKey(301)) << "the entry leaves, never a negative count";
    EXPECT_EQ(stack->Num, 3);

    Com::Message::S_TRADE_PUT_ITEM theirs;
    theirs.set_playerid(2002);
    theirs.mutable_pbmsg()->set_playerbackpackid(77);
    theirs.mutable_pbmsg()->set_itemid(1001);
    theirs.mutable_pbmsg()->set_num(1);
    deal->HandleTradePutItem(theirs);
    ASSERT_FALSE(deal->OtherDealItemList.empty());
    // Both sides use the same kind of cell, and the click action is what separates them: the own
    // cell has one for taking the item back, the partner's has none, so a tap there has nothing to
    // run.
    EXPECT_FALSE(deal->OtherDealItemList[0]->ActionOnClick) << "a take-back of the partner's item is never sent";
    ASSERT_FALSE(deal->MyDealItemList.empty());
    EXPECT_TRUE(deal->MyDealItemList[0]->ActionOnClick);

    Com::Message::S_TRADE_REQUEST req;
    req.mutable_baseplayermsg()->set_playerid(2002);
    deal->HandleTradeRequest(req);
    Clear();
    deal->OnClickRefuseAsk();
    EXPECT_FALSE(deal->gameObject()->activeSelf());
    // The streamed calls.front() is evaluated only when the check fails, and then calls is not
    // empty. On success the empty vector is not touched.
    EXPECT_TRUE(calls.empty()) << calls.front();
}

// A trade that fails or is cancelled, or that a new request replaces, gives the bag back the part
// of a stack that was put in; one that went through leaves the count to the bag's next update.
TEST_F(MarketPanel, AFailedOrReplacedTradeGivesThePutPartOfAStackBack) {
    ToolDealPanel* deal = ToolDealPanel::Instance();
    ASSERT_NE(deal, nullptr);
    role.playerid = 9001;
    Com::Message::S_TRADE_CREATE create;
    create.add_playerlist()->set_name("p");
    // In each case a stack of 5 has 2 put in and stands at 3. Failed and NewRequest must bring it
    // back to 3 + 2 = 5, while Done leaves 3, since the two pieces really are gone.
    enum class End { Failed, Done, NewRequest };
    const struct {
        End end;
        int32_t num;
    } cases[] = {{End::Failed, 5}, {End::Done, 3}, {End::NewRequest, 5}};
    for (const auto& c : cases) {
        // Every round opens a new trade and stores a new stack under the same backpack id 301, so
        // a round cannot inherit the count the one before it ended with.
        deal->HandleTradeCreate(create);
        BagItemPtr stack = BagItem::Create(BagItemType::Generic, 1001);
        stack->PlayerBackpackID = 301;
        stack->Num = 5;
        deal->MyBagItems.Set(301, stack);
        Com::Message::S_TRADE_PUT_ITEM put;
        put.set_playerid(9001);
        put.mutable_pbmsg()->set_playerbackpackid(301);
        put.mutable_pbmsg()->set_itemid(1001);
        put.mutable_pbmsg()->set_num(2);
        deal->HandleTradePutItem(put);
        ASSERT_EQ(stack->Num, 3);
        if (c.end == End::NewRequest) {
            Com::Message::S_TRADE_REQUEST ask;
            ask.mutable_baseplayermsg()->set_playerid(9002);
            ask.mutable_baseplayermsg()->set_name("q");
            deal->HandleTradeRequest(ask);
            // The pieces come back when the new request arrives, before the old trade has been
            // closed by the server. The own deal items are emptied at the same moment; this is
            // what keeps the late finish message from adding the 2 again and reaching 7.
            EXPECT_EQ(stack->Num, 5);
            EXPECT_EQ(deal->MyDealItems.Count(), 0u);
            // The old trade's end, should the server still send it, gives nothing back twice.
            Com::Message::S_TRADE_FINISH late;
            late.set_rlt(1);
            deal->HandleTradeFinish(late);
        } else {
            Com::Message::S_TRADE_FINISH finish;
            // Result 0 means the trade went through; 1 stands for the failed case.
            finish.set_rlt(c.end == End::Failed ? 1 : 0);
            deal->HandleTradeFinish(finish);
        }
        EXPECT_EQ(stack->Num, c.num) << int(c.end);
    }
}

// The auction info carries an id and a state but no items, so there is no item row to take a
// minimum price from. The panel has to fall back to 0 instead of reading a first item that is not
// there, and the log background's height must not drop below 0 with no lines in it.
TEST_F(MarketPanel, AnAuctionWithoutItemsStartsAtBasePriceZeroAndAnEmptyLogKeepsItsBackgroundAtZero) {
    auto* sale = dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get());
    ASSERT_NE(sale, nullptr);
    AuctionInfo empty;
    empty.AuctionID = 4;
    empty.State = 1;
    sale->SetInfo(empty);
    EXPECT_EQ(sale->_minNum, 0);
    EXPECT_EQ(sale->CurBid->text(), "0");
    EXPECT_GE(sale->OutTexture->height(), 0);
}

// An auction tip row, cloned from the row template as the tip ships it: the entries waiting, sold
// and not sold are dimmed by the item cell's mask, the one up for auction is not.
TEST_F(MarketPanel, TheAuctionRowDimsItsItemUnlessTheItemIsUpForAuction) {
    auto* sale = dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get());
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(sale->tempPublicSaleItem && sale->SaleItemGrid);
    // The clone is put under the grid where the tip places its rows and is then switched on, so
    // the mask's state is read from a row that is really shown.
    Ref<engine::GameObject> go = engine::Instantiate(sale->tempPublicSaleItem, sale->SaleItemGrid->transform());
    go->SetActive(true);
    Ref<TempPublicSaleItem> row = go->GetComponent<TempPublicSaleItem>();
    ASSERT_TRUE(row && row->Item);
    ASSERT_TRUE(row->Item->MaskSprite) << "the row's item cell carries its mask";
    // Bright first, so each state's look is its own and not the one before.
    for (int32_t state : {1, 0, 1, 2, 1, 3}) {
        SCOPED_TRACE(state);
        row->SetState(state);
        const bool dimmed = state != 1;
        EXPECT_EQ(row->Item->MaskSprite->gameObject()->activeSelf(), dimmed);
        // The sprite name is checked only while the mask is shown; state 1 says nothing about
        // which sprite the hidden mask carries.
        if (dimmed) EXPECT_EQ(row->Item->MaskSprite->spriteName(), BagConst::BAGITEM_MASK_BG_NAME);
    }
    // The clone hangs under the auction panel and not under the market panel, so the destroy call
    // in TearDown would not reach it.
    engine::DestroyImmediate(Ref<engine::Object>(go));
}

TEST_F(MarketPanel, TheAuctionRecommendsABidRefusesTheTopBidAndCountsTheWindowFromItsStart) {
    auto* sale = dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get());
    ASSERT_NE(sale, nullptr);
    struct Case {
        int32_t top, recommended;
    };
    AuctionInfo info;
    // The recommendation is the top bid plus a tenth, as a whole number: 5 gives 5.5 and becomes
    // 6, and 100 gives 110. The second case also guards the arithmetic, because 100 x 1.1 in
    // double is slightly above 110 and a plain ceiling would turn it into 111.
    for (const Case c : {Case{5, 6}, Case{100, 110}}) {
        info.CurMostBid = c.top;
        EXPECT_EQ(sale->RecommendedBid(info), c.recommended) << c.top;
    }
    // With no bid yet the item's auction minimum takes the place of the top bid, so the info needs
    // an item whose row has one: 1001 with 50.
    info.CurMostBid = 0;
    Com::Message::AuctionItemMessage item;
    item.set_id(1001);
    item.set_cnt(1);
    info.Items.push_back(item);
    EXPECT_EQ(sale->RecommendedBid(info), 55) << "no bid yet: AUCTION_MINPRICE 50 x 1.1";

    // The server time is given in milliseconds and the window's start in seconds, so the same
    // moment appears with and without the last three zeros.
    TimerManager::Main().SetServerTime(1767225600000LL);
    // The window lasts 20 seconds from its start. Begun 5 seconds ago, 15 are left; a start 3
    // seconds ahead is capped at 20 and does not give 23; begun 25 seconds ago the result stays at
    // 0.01 instead of going to 0 or below.
    EXPECT_FLOAT_EQ(sale->WindowLeft(1767225600 - 5), 15.0f);
    EXPECT_FLOAT_EQ(sale->WindowLeft(1767225600 + 3), 20.0f);
    EXPECT_FLOAT_EQ(sale->WindowLeft(1767225600 - 25), 0.01f);

    // A typed bid that is no whole number is left as typed.
    sale->CurBid->SetText("12-3");
    sale->OnChangeInput();
    EXPECT_EQ(sale->CurBid->text(), "12-3");

    // Bidding is switched on by hand because no running auction was loaded into the panel. The two
    // amounts are equal on purpose: 30 against 30 is the edge, and a bid has to be higher than the
    // top one to be sent.
    sale->CanBid = true;
    sale->MostBid->SetText("30");
    sale->CurBid->SetText("30");
    Clear();
    sale->OnClickBidBtn();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop publicsale.CurBidTips:{0}"})) << "an equal bid sends nothing";
}

// The boss panel's auction history is filled through the installed hook, one sale row per past
// auction: the row template as the boss panel ships it must carry the sale row and its cells.
TEST_F(MarketPanel, TheBossPanelsHistoryRowIsASaleRowFilledFromItsAuction) {
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/boss/views/ui/Pad_Boss.json");
    ASSERT_TRUE(t);
    Ref<engine::GameObject> boss = t->Instantiate();
    Ref<Pad_BossNew> page = boss->GetComponent<Pad_BossNew>();
    ASSERT_TRUE(page && page->TempSaleItem);
    // The history row is cloned from the boss panel's own template and not built by hand, so a
    // sale row component missing from that template shows up here.
    Ref<engine::GameObject> go = engine::Instantiate(page->TempSaleItem, boss->transform());
    Ref<SaleItem> row = go->GetComponent<SaleItem>();
    EXPECT_TRUE(row) << "the history row template carries no SaleItem";
    if (row) {
        EXPECT_TRUE(row->DropItem && row->ItemBg && row->DoneMoney && row->PlayerName && row->Sale && row->Log &&
                    row->Operate);
        // Fills the boss side's table of hooks with the shop's functions. The boss code reaches
        // the sale row only through that table, so this has to run before SetSaleItemInfo can be
        // called.
        InstallShopLinks();
        ASSERT_TRUE(BossLinks::links().SetSaleItemInfo);
        AuctionInfo past;
        past.AuctionID = 9;
        past.State = 2;
        past.CurMostBid = 120;
        past.MostBidPlayerName = "bidder";
        Com::Message::AuctionItemMessage item;
        item.set_id(1001);
        item.set_cnt(3);
        past.Items.push_back(item);
        // The hook is handed the plain object, the row's index and the auction, and finds the row
        // component itself. Index 1 selects the strip for odd rows, and state 2 shows the Sale
        // part and hides the Log part.
        BossLinks::links().SetSaleItemInfo(go, 1, past);
        EXPECT_EQ(row->_index, 1);
        EXPECT_EQ(row->DoneMoney->text(), "120");
        EXPECT_EQ(row->PlayerName->text(), "bidder");
        EXPECT_EQ(row->ItemBg->spriteName(), "底条浅（宽）") << "odd rows are the light strip";
        EXPECT_TRUE(row->Sale->activeSelf());
        EXPECT_FALSE(row->Log->activeSelf());
        ASSERT_TRUE(row->DropItem->bagItem());
        // The cell shows the auction's first item; the id is read back from the bag item the row
        // made for it.
        EXPECT_EQ(row->DropItem->bagItem()->ItemId, 1001);
    }
    engine::DestroyImmediate(Ref<engine::Object>(boss));
}

// The single-listing buy confirmation as the market's template ships it, opened by a tap on a row
// of the sell dialog's price reference: a price equal to the diamonds held buys the listing while
// one diamond short shows the diamonds tip and closes; one's own listing and a locked one do not
// open it.
TEST_F(MarketPanel, APriceReferenceRowOpensTheBuyConfirmationWhichBuysAtItsPrice) {
    Pad_Market& m = Open();
    ASSERT_TRUE(m.MarketBuy);
    UIToolMarketBuy& buy = *m.MarketBuy;
    Ref<engine::GameObject> go = buy.gameObject();
    EXPECT_TRUE(buy.gbi && buy.labName && buy.labCnt && buy.labPrice);
    EXPECT_FALSE(go->activeSelf());
    // Same item and price as the locked listing below, with the seller changed to the player. Row
    // 0 is then the only one that may be bought, and each refused row has a single reason for it.
    TradeMarketMsg mine = Listing(78, 1001, 1, 5);
    mine.mutable_pbmsg()->set_playerid(int64_t(role.cid));
    TradeMarketMsg locked = Listing(79, 1001, 1, 5);
    locked.set_password(1234);
    m.UpdateItemDetail({Listing(77, 1001, 3, 50), mine, locked});
    ASSERT_EQ(m.OtherSoldItemList.size(), 3u);
    // Calls the row's click handler directly, so no camera or touch is needed. The listener is
    // fetched by object, which gives the handler the panel attached when it made the row.
    auto tapRow = [&](size_t i) {
        Ref<engine::GameObject> row = m.OtherSoldItemList[i]->gameObject();
        UIEventListener::Get(row)->onClick(row);
    };
    for (const auto& [i, text] : {std::pair{size_t(1), "pop shop.cantbuyself:{0}"}, std::pair{size_t(2), "pop market.passquickbuy:{0}"}}) {
        SCOPED_TRACE(i);
        Clear();
        tapRow(i);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), text);
        EXPECT_FALSE(go->activeSelf());
    }
    // The listing costs 50. Holding exactly 50 is enough and 49 is not, which places the limit at
    // "at least the price" and not "more than the price".
    for (const auto& [yb, buys] : {std::pair{int64_t(50), true}, std::pair{int64_t(49), false}}) {
        SCOPED_TRACE(yb);
        role.yb = yb;
        tapRow(0);
        EXPECT_TRUE(go->activeSelf());
        EXPECT_EQ(buy.labCnt->text(), "3");
        EXPECT_EQ(buy.labPrice->text(), "50");
        EXPECT_EQ(buy._tradeId, 77);
        // The record is emptied after the tap, so that only what the buy button itself shows or
        // sends is judged.
        Clear();
        buy.OnClickBuy();
        bool sent = false, tipped = false;
        for (const std::string& c : calls) {
            // The message bytes are protobuf's wire form: 08 is the tag of field 1 as a varint,
            // and hex 4D is 77. The tip in the next line is matched by prefix, since rfind with
            // position 0 can only find the text at the very start.
            sent |= c == "send C_TRADE_MARKET_BUY 08 4D";  // trade 77
            tipped |= c.rfind("pop growthfund.yb", 0) == 0;
        }
        EXPECT_EQ(sent, buys);
        EXPECT_EQ(tipped, !buys);
        EXPECT_FALSE(go->activeSelf()) << "the confirmation closes either way";
    }
}

// The request page's category titles are laid out again three frames after they are made.
TEST_F(MarketPanel, TheRequestPagesTitlesAreLaidOutAgainThreeFramesLater) {
    Pad_Market& m = Open();
    ASSERT_TRUE(m.AskBuy);
    AskBuy& page = *m.AskBuy;
    m.SetCurrentToggle(int(MarketTog::AskBuy));  // the page wakes when first shown
    ASSERT_FALSE(page.MarketTitleList.empty());
    rt.Frames(1);  // the grid's own first pass
    const Ref<engine::Transform> first = page.MarketTitleList[0]->transform();
    const engine::Vector3 laid = first->localPosition();
    // The title is pushed far out of place, so the delayed layout can be seen as it puts the title
    // back. Counting from the toggle, it is still displaced after the second frame and has
    // returned by the fourth.
    first->SetLocalPosition({999, 999, 0});
    rt.Frames(1);
    EXPECT_NE(first->localPosition(), laid) << "nothing lays the grid out every frame";
    rt.Frames(2);
    EXPECT_EQ(first->localPosition(), laid);
}

// Each show of either request page puts the search field back to the input's own default text,
// whatever was typed before.
TEST_F(MarketPanel, TheRequestPagesSearchReturnsToTheInputsDefaultWhenShownAgain) {
    Pad_Market& m = Open();
    ASSERT_TRUE(m.AskBuy && m.OtherAskBuy);
    const struct {
        MarketTog tog;
        engine::Ref<engine::GameObject> page;
        engine::Ref<UIInput> search;
    } pages[] = {{MarketTog::AskBuy, m.AskBuy->gameObject(), m.AskBuy->SearchInput},
                 {MarketTog::OtherAskBuy, m.OtherAskBuy->gameObject(), m.OtherAskBuy->SearchInput}};
    for (const auto& p : pages) {
        ASSERT_TRUE(p.search) << int(p.tog);
        m.SetCurrentToggle(int(p.tog));
        // An empty and a non-empty default are both tried: with the empty one alone, simply
        // clearing the field would pass as well.
        for (const char* prompt : {"", "神兵"}) {
            p.search->SetDefaultText(prompt);
            p.search->SetValue("玄铁");
            // Showing another tab hides the page, and the ASSERT makes sure it really is hidden;
            // without that, the next toggle would not count as a new show and the reset would have
            // no cause to run.
            m.SetCurrentToggle(0);
            ASSERT_FALSE(p.page->activeInHierarchy());
            m.SetCurrentToggle(int(p.tog));
            ASSERT_TRUE(p.page->activeInHierarchy());
            EXPECT_EQ(p.search->value(), prompt) << int(p.tog);
        }
    }
}

TEST_F(MarketPanel, TheRequestPageMakesTwentyCandidatesAPageAndScalesTheTotalByTheCount) {
    // Stored before Open, because the page builds its candidates from the item table. 41 usable
    // rows fill pages of 20, 20 and 1. The last two rows fit the category as well, but 6000 is
    // bound and 6001 is equipment of quality 3.
    std::string items = "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY,IS_BIND,MIN_DIAMOND_PRICE,CAREER,MAX_NUM\n";
    for (int i = 0; i < 41; ++i) items += std::to_string(5000 + i) + ",x,10,1000,301,3,0,5,0,10\n";
    items += "6000,bound,10,1000,301,3,1,5,0,10\n6001,weak,10,6000,100,3,0,5,0,10\n";
    Store<T_base_item>("ItemContainer", items);
    Pad_Market& m = Open();
    ASSERT_TRUE(m.AskBuy);
    AskBuy& page = *m.AskBuy;
    EXPECT_TRUE(page.MarketTitleGrid && page.MarketTitleSmallGrid && page.AskBuySellGrid && page.tempAskBuySellItem &&
                page.SelectBg && page.ContentScrollTrs && page.SearchInput && page.Name && page.NumInput && page.TotalInput &&
                page.PageUpLabel && page.PageDownLabel && page.PopGrid);
    EXPECT_EQ(page.PopList.size(), 3u);
    page.ChooseSmallTitle(1);
    EXPECT_EQ(page._tempItemList.size(), 41u) << "bound items and low equipment are never candidates";
    EXPECT_EQ(page.TotalPage, 3);
    // The page number counts from 1, so page 3 starts after 40 items and holds the single one
    // left.
    page.CurPage = 3;
    EXPECT_EQ(page.GetItemPageData().size(), 1u);

    ASSERT_NE(page.CurSelectItem, nullptr) << "the first row of a page is chosen";
    // OnChangeNum multiplies the total it is handed by the count now in the input: 30 x 2 is 60,
    // then 60 x 3 is 180. The later calls pass a total that differs from the text on screen, which
    // shows that the argument is used and not the input's text.
    page.TotalInput->SetText("30");
    page.NumInput->SetText("2");
    page.OnChangeNum(30);
    EXPECT_EQ(page.TotalInput->text(), "60");
    page.NumInput->SetText("3");
    page.OnChangeNum(60);
    EXPECT_EQ(page.TotalInput->text(), "180");
    // A count on a large total stays within the request's price field, unwrapped and unclamped
    // to the keypad's 9999.
    page.NumInput->SetText("10");
    page.OnChangeNum(300000000);
    // 10 x 300000000 is 3000000000, more than a signed 32-bit number can hold, so the largest such
    // number is shown.
    EXPECT_EQ(page.TotalInput->text(), "2147483647");
    page.NumInput->SetText("7");
    page.OnChangeNum(1000);
    EXPECT_EQ(page.TotalInput->text(), "7000") << "no upper bound of 9999";
    // A total typed directly is bounded at both ends, unlike the one scaled by the count just
    // above: 12000 comes back as 9999 and 1 as 2.
    page.TotalInput->SetText("12000");
    page.OnChangeTotal();
    EXPECT_EQ(page.TotalInput->text(), "9999");
    page.TotalInput->SetText("1");
    page.OnChangeTotal();
    EXPECT_EQ(page.TotalInput->text(), "2");
    // Shown as tab 4, the page sets its static texts from group "askbuy" under the labels' own
    // names, the column titles under "TitleLab" and their index.
    m.SetCurrentToggle(int(MarketTog::AskBuy));
    rt.Frames(1);
    // Pairs each label field with its own name. Pointers to the fields are kept instead of copies,
    // so the labels are read when the loop reaches them.
    const std::pair<const Ref<UILabel>*, const char*> captions[] = {
        {&page.NumLab, "NumLab"},       {&page.TotalLab, "TotalLab"},           {&page.RecomTotalLab, "RecomTotalLab"},
        {&page.TipLab, "TipLab"},       {&page.PublishBtnLab, "PublishBtnLab"}, {&page.ResetBtnLab, "ResetBtnLab"},
        {&page.DownTipLab, "DownTipLab"}, {&page.DownInputLab, "DownInputLab"}};
    for (const auto& [label, key] : captions) {
        ASSERT_TRUE(*label) << key;
        EXPECT_EQ((*label)->text(), std::string("askbuy.") + key + ":{0}");
    }
    ASSERT_EQ(page.TitleLab.size(), 2u);
    for (size_t i = 0; i < page.TitleLab.size(); ++i)
        EXPECT_EQ(page.TitleLab[i]->text(), "askbuy.TitleLab" + std::to_string(i) + ":{0}");

    // The candidate list and the sub-titles start at the top again three frames after a refill.
    ASSERT_TRUE(page.SmallGroupScrollView);
    Ref<UIScrollView> small = page.MarketTitleSmallGrid->gameObject()->GetComponentInParent<UIScrollView>();
    ASSERT_TRUE(small);
    // Both views are put at their start first to learn what the start position is, then moved away
    // by 200. The four frames after the refill cover the three-frame delay.
    for (const Ref<UIScrollView>& view : {page.SmallGroupScrollView, small}) view->ResetPosition();
    const engine::Vector3 listTop = page.SmallGroupScrollView->transform()->localPosition();
    const engine::Vector3 titleTop = small->transform()->localPosition();
    for (const Ref<UIScrollView>& view : {page.SmallGroupScrollView, small}) view->MoveRelative({0, 200, 0});
    page.CurPage = 2;
    page.UpdateAskBuySellItem(page.GetItemPageData());
    page.UpdateSmallTitle(page.CurSelectMarketTitle ? page.CurSelectMarketTitle->Config : std::vector<const T_base_trade_market*>{}, false);
    rt.Frames(4);
    EXPECT_EQ(page.SmallGroupScrollView->transform()->localPosition().y, listTop.y);
    EXPECT_EQ(small->transform()->localPosition().y, titleTop.y);
}

// A finger pages the request page's candidates: the rows, as the template ships them, drag their
// list, and a lift past the list's bottom shows the next twenty, past its top the previous ones.
TEST_F(MarketPanel, AFingerDraggingTheCandidatesPastTheListsEndsTurnsTheirPage) {
    std::string items = "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY,IS_BIND,MIN_DIAMOND_PRICE,CAREER,MAX_NUM\n";
    for (int i = 0; i < 41; ++i) items += std::to_string(5000 + i) + ",x,10,1000,301,3,0,5,0,10\n";
    Store<T_base_item>("ItemContainer", items);
    FingerRoot finger;
    Ref<engine::GameObject> camera = finger.camera;
    Pad_Market& m = Open();
    // The panel has to hang under the finger's camera before any stroke, or the hit tests would
    // not find its rows. Passing false keeps its local position and scale instead of its place in
    // the world.
    panel->transform()->SetParent(camera->transform(), false);
    m.SetCurrentToggle(int(MarketTog::AskBuy));
    rt.Frames(1);
    ASSERT_TRUE(m.AskBuy);
    AskBuy& page = *m.AskBuy;
    page.ChooseSmallTitle(1);
    // Five frames let the delayed scroll to the top run out. Were it still pending, it could move
    // the list in the middle of the first stroke.
    rt.Frames(5);
    ASSERT_EQ(page.TotalPage, 3);
    ASSERT_EQ(page.CurPage, 1);
    auto pullY = [&] { return page.ContentScrollTrs->localPosition().y; };
    // Gives -1 when there is no row or the first row has no item, so that a failed check prints a
    // number instead of crashing.
    auto firstShown = [&]() -> int32_t {
        return page.AskBuySellList.empty() || !page.AskBuySellList[0]->Config ? -1 : page.AskBuySellList[0]->Config->ITEM_ID;
    };
    ASSERT_EQ(firstShown(), 5000);
    // One stroke from the middle of a candidate row in view; the tips are read before the lift.
    std::string upTip, downTip;
    // Tries rows until it finds one whose aim point really hits that row, since rows outside the
    // visible part of the list or covered by something else cannot be touched. The drag is split
    // into six moves, as a finger would make, the tips are read while it is still down, and 20
    // frames of 0.05 s give the list a second to settle.
    auto stroke = [&](float dy) {
        for (const auto& r : page.AskBuySellList) {
            if (!r->gameObject()->activeInHierarchy()) continue;
            const engine::Vector2 at = UICamera::AimPointOf(r->gameObject());
            if (UICamera::ObjectAt(at) != r->gameObject()) continue;
            UICamera::TouchDown(at);
            for (int i = 1; i <= 6; ++i) UICamera::TouchMove(at + engine::Vector2(0, dy * float(i) / 6));
            upTip = page.PageUpLabel->text();
            downTip = page.PageDownLabel->text();
            UICamera::TouchUp(at + engine::Vector2(0, dy));
            rt.Frames(20, 0.05f);
            return;
        }
        ADD_FAILURE() << "no candidate row lies under a finger";
    };

    // A negative distance pulls the content down past its top. Page 1 has no page before it, so
    // the tip says so and the lift changes nothing.
    stroke(-200);
    EXPECT_EQ(upTip, "padrank.noUpPageTip:{0}") << "pulled past the first page's top, at " << pullY();
    EXPECT_EQ(page.CurPage, 1);
    // Twenty rows may need several strokes before the bottom is reached, so the loop pushes until
    // the page turns and gives up after ten. The ASSERT below reports the case where it did not
    // turn.
    for (int i = 0; i < 10 && page.CurPage == 1; ++i) stroke(300);
    ASSERT_EQ(page.CurPage, 2) << "pushed past the bottom, at " << pullY();
    EXPECT_EQ(downTip, "padrank.DownPageTip:{0}");
    EXPECT_EQ(firstShown(), 5020) << "the second twenty are shown";
    EXPECT_EQ(page.PageDownLabel->text(), "") << "the tip goes with the finger";
    // The new page also scrolls to its top with a delay. Waiting for it makes the next pull begin
    // at the top, where 200 is enough to go past the end.
    rt.Frames(5);
    stroke(-200);
    EXPECT_EQ(upTip, "padrank.upPageTip:{0}");
    EXPECT_EQ(page.CurPage, 1);
    EXPECT_EQ(firstShown(), 5000);
}

// Base equipment scores by backpack id, in place of the attribute sums.
class ScoreByBackpack final : public hotfix::TypedReplacement<int32_t, bool, bool> {
public:
    explicit ScoreByBackpack(std::map<int32_t, int32_t> s) : scores_(std::move(s)) {}
    // self arrives untyped; the cast holds because this replacement is published only in the slot
    // of a BagItem method. Both flags are ignored, and an item whose backpack id is not in the map
    // scores 0.
    int32_t Invoke(void* self, const bool&, const bool&) const override {
        const auto it = scores_.find(static_cast<BagItem*>(self)->PlayerBackpackID);
        return it == scores_.end() ? 0 : it->second;
    }

private:
    std::map<int32_t, int32_t> scores_;
};

TEST_F(MarketPanel, TheRequestListSwitchesModesShowsRequestRepliesAndPicksBagItemsForASale) {
    // Equipment 1005 has quality 4 here, not the 3 of the fixture's row, which other tests treat
    // as too low to trade.
    Store<T_base_item>("ItemContainer",
                       "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY,IS_BIND,MIN_DIAMOND_PRICE,CAREER\n"
                       "1001,stone,5,1000,301,2,0,10,0\n1005,blade,10,6000,100,4,0,10,0\n");
    Pad_Market& m = Open();
    ASSERT_TRUE(m.OtherAskBuy);
    OtherAskBuy& page = *m.OtherAskBuy;
    // Tab 3 shown: the page builds, and its first title (all requests) asks for page 1 of all requests.
    Clear();
    m.SetCurrentToggle(int(MarketTog::OtherAskBuy));
    rt.Frames(1);
    EXPECT_EQ(page.CurSmallToggleIndex, 0);
    ASSERT_FALSE(calls.empty());
    // Only the last call is looked at, as showing the tab may record others before it. rfind with
    // position 0 tests that the text begins with the message name, leaving its bytes open.
    EXPECT_EQ(calls.back().rfind("send C_TRADE_MARKET_LIST", 0), 0u) << calls.back();
    EXPECT_TRUE(page.MyAskBuyRabbit && page.MyAskBuyRabbit->activeSelf());
    EXPECT_TRUE(page.Parent && page.MarketTitleGrid && page.MarketTitleSmallGrid && page.OtherAskBuySellGrid &&
                page.tempOtherAskBuySellItem && page.NoItemTip && page.SearchTip && page.MyAskBuyRabbit &&
                page.MyAskBuyNoneRabbit && page.SellBuyPanel && page.SellBuyMask && page.MyAskSelectBg &&
                page.ContentScrollTrs && page.SmallGroupScrollView && page.SearchInput && page.SellBuySingle &&
                page.SellBuyNum && page.SellBuyTotal && page.SellHave && page.MyAskBuyRabbitLab && page.PopGrid);
    EXPECT_EQ(page.PopList.size(), 3u);
    Ref<OtherAskBuySellItem> tmpl = page.tempOtherAskBuySellItem->GetComponent<OtherAskBuySellItem>();
    ASSERT_TRUE(tmpl);
    EXPECT_TRUE(tmpl->Bg && tmpl->Name && tmpl->AskBuyName && tmpl->Num && tmpl->SingleCost && tmpl->TotalCost && tmpl->BagItem);
    // The two mode titles first, then the one stored category.
    ASSERT_EQ(page.MarketTitleList.size(), 3u);
    EXPECT_EQ(page.MarketTitleList[0]->gameObject()->name(), "0");
    EXPECT_EQ(page.MarketTitleList[1]->gameObject()->name(), "99999");
    EXPECT_EQ(page.MarketTitleList[0]->Name->text(), "otheraskbuy.MyAskBuyRabbitLab2:{0}");
    EXPECT_EQ(page.MarketTitleList[1]->Name->text(), "otheraskbuy.MyAskBuyRabbitLab:{0}");

    // A search on this tab shows the panel's suggestion list (the Buy page is hidden here),
    // and its entry searches requests.
    ASSERT_FALSE(m.ChildPanel[0]->activeSelf());
    page.SearchInput->SetValue("1005");
    page.OnClickSearch();
    ASSERT_TRUE(m.SearchHover->activeInHierarchy()) << "the suggestion list is under a hidden page";
    ASSERT_FALSE(m.SearchHoverGrid->GetChildList().empty());
    Ref<engine::GameObject> entry = m.SearchHoverGrid->GetChildList()[0]->gameObject();
    EXPECT_TRUE(entry->activeInHierarchy());
    // In the expected bytes, ED 07 is the varint of 1005: 109 + 7 x 128. The last pair, 18 01,
    // sets field 3 to 1, the same type number that marks a request list in the reply further down.
    Clear();
    UIEventListener::Get(entry)->onClick(entry);
    EXPECT_EQ(calls, (std::vector<std::string>{"send C_TRADE_MARKET_SEARCH 08 ED 07 18 01"}));
    EXPECT_FALSE(m.SearchHover->activeSelf());

    // The my-requests title shows the own requests without asking the server.
    Pad_ShoppingMallData::Instance()->MarketAskBuyData.Set(90, Listing(90, 1001, 2, 8));
    Clear();
    page.MarketTitleList[1]->OnClickBigTitle(page.MarketTitleList[1]->gameObject(), true);
    EXPECT_EQ(page.CurSmallToggleIndex, OtherAskBuy::kMyMode);
    EXPECT_TRUE(calls.empty()) << calls.front();
    ASSERT_FALSE(page.OtherAskBuySellList.empty());
    EXPECT_TRUE(page.OtherAskBuySellList[0]->IsMyAsk);
    ASSERT_TRUE(page.CurSelectItem);
    EXPECT_EQ(page.CurSelectItem->tradeid(), 90) << "the first own request is selected";
    // Cancelling works on the selected request, so this step depends on the selection checked just
    // before it.
    page.OnClickCancelAskBuyBtn();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().rfind("send C_TRADE_MARKET_GET_BACK", 0), 0u) << calls.back();

    // A list reply of Type 1 reaches this page, not the Buy tab.
    std::vector<TradeMarketMsg> requests{Listing(77, 1001, 3, 10, 4), Listing(78, 1001, 3, 9, 3)};
    requests[0].set_name("asker");
    // The message carries a pointer to the vector and not a copy. The vector must stay alive until
    // ProcessEvent returns; the final 1 is the type that sends the list to this page.
    MsgParams<const std::vector<TradeMarketMsg>*, int32_t> reply(uint16_t(PadMarketEvents::UpdateSellItemDetail), &requests, 1);
    m.ProcessEvent(reply);
    ASSERT_GE(page.OtherAskBuySellList.size(), 2u);
    // 10 for 3 pieces is rounded up and marked, 9 for 3 is exact: the same unit price text as on
    // the Buy tab.
    EXPECT_EQ(page.OtherAskBuySellList[0]->SingleCost->text(), "<4");
    EXPECT_EQ(page.OtherAskBuySellList[1]->SingleCost->text(), "3");
    EXPECT_EQ(page.OtherAskBuySellList[0]->AskBuyName->text(), "asker");
    for (const auto& row : m.SmallSellList) EXPECT_FALSE(row->gameObject()->activeSelf()) << "the Buy tab keeps its rows";
    // Total header: ascending, then descending; the unit-price header then ascending by Diamond.
    auto order = [&page] {
        // Rows left over from a longer list stay under the grid but are hidden, so only active
        // ones count towards the order.
        std::vector<int32_t> trades;
        for (const Ref<engine::Transform>& t : page.OtherAskBuySellGrid->GetChildList())
            if (Ref<OtherAskBuySellItem> r = t->gameObject()->GetComponent<OtherAskBuySellItem>(); r && r->gameObject()->activeSelf())
                trades.push_back(r->Config.tradeid());
        return trades;
    };
    page.OnClickSortTotal();
    EXPECT_EQ(order(), (std::vector<int32_t>{78, 77}));
    page.OnClickSortTotal();
    EXPECT_EQ(order(), (std::vector<int32_t>{77, 78}));
    // Trade 78 costs 3 a piece and 77 costs 4. The descending sort before it left 77 first, so
    // this click has to change the order to pass.
    page.OnClickSortSingle();
    EXPECT_EQ(order(), (std::vector<int32_t>{78, 77}));
    // An empty reply with no pages shows the no-request tip.
    Pad_ShoppingMallData::Instance()->CurTotalPages = 0;
    std::vector<TradeMarketMsg> none;
    MsgParams<const std::vector<TradeMarketMsg>*, int32_t> empty(uint16_t(PadMarketEvents::UpdateSellItemDetail), &none, 1);
    m.ProcessEvent(empty);
    EXPECT_TRUE(page.NoItemTip->activeSelf());

    // Selling to one's own request is refused before the bag is read.
    TradeMarketMsg mine = Listing(79, 1001, 1, 5);
    mine.mutable_pbmsg()->set_playerid(int64_t(role.cid));
    page.CurSelectItem = mine;
    Clear();
    page.OnClickBuySellItem();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop market.cantsellself:{0}"}));

    // Stacks are used in bag order, the last in part; equipment goes one by one, lowest score first.
    auto item = [](int32_t backpackId, int32_t itemId, int32_t num) {
        // Unlike BagEntry above, the count is free, so that a request can be met from several
        // stacks.
        BagItemPtr bi = BagItem::Create(BagItemType::Generic, itemId);
        bi->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
        bi->PlayerBackpackID = backpackId;
        bi->ItemId = itemId;
        bi->Num = num;
        return bi;
    };
    BagPacks& bag = BagPacks::Instance();
    bag.BagItemPackIndexs.Set(11, item(11, 1001, 3));
    bag.BagItemPackIndexs.Set(12, item(12, 1001, 4));
    bag.BagItemPackIndexs.Set(21, item(21, 1005, 1));
    bag.BagItemPackIndexs.Set(22, item(22, 1005, 1));
    bag.BagItemPackIndexs.Set(23, item(23, 1005, 1));
    bag.BagItemPackIndexs.Set(24, item(24, 1005, 1));
    // The slot is found by its full name, which spells out the parameter and return types; a
    // changed signature makes Find return null. While the replacement is published it scores all
    // equipment, so it is removed again at the end of the test.
    hotfix::Slot* score = hotfix::ILHFieldDelegateName::Find("__BagItem__CollcetEquipScore_Boolean_Boolean_Int32__Delegate");
    ASSERT_NE(score, nullptr);
    ASSERT_TRUE(score->Publish(new ScoreByBackpack({{21, 500}, {22, 300}, {23, 400}, {24, 400}})));
    const T_base_item* stone = LoadConfigManager::GetItemBaseConfig("1001");
    const T_base_item* blade = LoadConfigManager::GetItemBaseConfig("1005");
    ASSERT_TRUE(stone && blade);
    // The pick is written as "backpack id,count" pieces joined by semicolons. 5 stones take all 3
    // of entry 11 and 2 of entry 12; 3 stones end exactly with entry 11 and add no "12,0". Asking
    // for 9 stones or 6 blades gives everything there is, 7 and 4.
    struct Case {
        const T_base_item* item;
        int32_t num;
        const char* pick;
    } cases[] = {{stone, 5, "11,3;12,2"}, {stone, 3, "11,3"}, {stone, 9, "11,3;12,4"},
                 {blade, 2, "22,1;23,1"},  // 23 and 24 tie: the earlier in bag order
                 {blade, 6, "22,1;23,1;24,1;21,1"}};
    for (const Case& c : cases) EXPECT_EQ(page.GetBagItemValue(*c.item, c.num), c.pick) << c.item->ITEM_ID << " x" << c.num;
    score->Clear();
}


// The item tip the buy dialog opened closes with it: through the dialog's mask (which also
// drops the tips layer's background) and once the purchase confirmation is up; the request
// list page's sell dialog closes its tip the same two ways.
TEST_F(MarketPanel, ClosingTheBuyAndSellDialogsClosesTheItemTip) {
    Pad_Market& m = Open();
    ASSERT_TRUE(tips->ToolTipItem && tips->bg);
    Ref<engine::GameObject> itemTip = tips->ToolTipItem->gameObject();
    m.UpdateSmallSellItem({Listing(1, 1001, 3, 10)});
    // The tips background is switched on first, so that its going dark after the tap on the mask
    // is a change the test can see.
    auto openBuyDialog = [&] {
        tips->bg->SetActive(true);
        m.OnClickSmallSellItem(*m.SmallSellList[0]);
        ASSERT_TRUE(m.SellBuyPanel->activeSelf());
        ASSERT_TRUE(itemTip->activeSelf()) << "the dialog shows its item";
    };
    openBuyDialog();
    UIEventListener::Get(m.SellBuyMask)->onClick(m.SellBuyMask);
    EXPECT_FALSE(m.SellBuyPanel->activeSelf());
    EXPECT_FALSE(itemTip->activeSelf());
    EXPECT_FALSE(tips->bg->activeSelf());

    // The listing costs 10, so with 100 diamonds held the purchase gets as far as its confirmation
    // instead of ending in a tip about missing diamonds.
    role.yb = 100;
    openBuyDialog();
    Clear();
    m.OnClickBuySellItem();
    EXPECT_FALSE(m.SellBuyPanel->activeSelf());
    EXPECT_FALSE(itemTip->activeSelf()) << "the confirmation is up without the item tip";
    EXPECT_TRUE(tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf());

    ASSERT_TRUE(m.OtherAskBuy);
    OtherAskBuy& page = *m.OtherAskBuy;
    m.SetCurrentToggle(int(MarketTog::OtherAskBuy));
    rt.Frames(1);
    page.CurSelectItem = Listing(2, 1001, 1, 5);
    // Switched off beforehand, so that finding it still off at the end proves the request page
    // opened the item tip without the background.
    tips->bg->SetActive(false);
    page.OpenSellBuyPanel();
    ASSERT_TRUE(page.SellBuyPanel->activeSelf());
    ASSERT_TRUE(itemTip->activeSelf());
    // The request page shows the item tip itself, with its buttons, over no tip background.
    auto* shown = dynamic_cast<UIToolTipBase*>(tips->ToolTipItem.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->_isShowBtn);
    ASSERT_TRUE(shown->_currentBagItem);
    EXPECT_EQ(shown->_currentBagItem->ItemId, 1001);
    EXPECT_EQ(shown->_currentBagItem->posType, PositionType::Market);
    EXPECT_FALSE(tips->bg->activeSelf());
    UIEventListener::Get(page.SellBuyMask)->onClick(page.SellBuyMask);
    EXPECT_FALSE(page.SellBuyPanel->activeSelf());
    EXPECT_FALSE(itemTip->activeSelf());
}

// The panel's frame update and the buy confirmation's cancel do nothing of their own: a fix gives
// them work through their slots (the update runs each frame only while the panel is shown; a
// finger on the confirmation's cancel runs the cancel's and buys nothing).
TEST_F(MarketPanel, AFixGivesTheFrameUpdateAndTheBuyCancelTheirWork) {
    int updates = 0;
    Watch<>("__Pad_Market__Update_Void__Delegate", [&] { ++updates; });
    Watch<>("__Pad_Market___OnClickBuySellItem_m__0_Void__Delegate", [this] { Call("cancel fix"); });
    FingerRoot finger;
    // The cancel button belongs to the tip manager's side and not to the market panel. Its tree is
    // moved under the finger's root so that the touch at the end can reach it.
    go->transform()->SetParent(finger.root->transform(), false);
    Pad_Market& m = Open();
    // Open has already run a frame with the panel shown, so the counter starts again from 0 and
    // the three frames below count exactly three.
    updates = 0;
    rt.Frames(3);
    EXPECT_EQ(updates, 3);
    panel->SetActive(false);
    rt.Frames(2);
    EXPECT_EQ(updates, 3) << "a hidden panel has no frame update";
    panel->SetActive(true);
    rt.Frames(1);

    role.yb = 100;
    m.UpdateSmallSellItem({Listing(1, 1001, 3, 10)});
    m.OnClickSmallSellItem(*m.SmallSellList[0]);
    ASSERT_TRUE(m.SellBuyPanel->activeSelf());
    m.OnClickBuySellItem();
    ASSERT_TRUE(tips->ToolDialogTip);
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    Ref<engine::GameObject> cancel = tips->ToolDialogTip->CancelBtn;
    ASSERT_TRUE(cancel && cancel->activeInHierarchy());
    rt.Frames(1);
    Clear();
    UICamera::ResetInputState();
    const engine::Vector2 at = UICamera::AimPointOf(cancel);
    // Asks first what lies under the finger. If something covered the button, this would say so,
    // instead of leaving only a missing call to explain.
    ASSERT_EQ(UICamera::ObjectAt(at), cancel) << "the finger reaches the cancel button";
    EXPECT_TRUE(UICamera::Tap(at));
    rt.Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel fix"}) << "the cancel's slot ran and nothing was bought";
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeSelf());
}

// A sub-category row shows its table icon, drawn from the common atlas at the icon's own size.
TEST_F(MarketPanel, SubCategoryRowsDrawTheirTableIcons) {
    // Both rows share TYPE 1 and differ in SUBTYPE, so they form one category with two
    // sub-category rows, each with its own icon name. InitData is repeated below because the
    // fixture ran it over the old table.
    Store<T_base_trade_market>("TradeMarketContainer",
                               "ID,TYPE,SUBTYPE,ITEM_SUBTYPE,CAREER,COND_TYPE,SUBTYPE_ICON\n"
                               "1,1,1,\"100,301\",0,\"1,2\",market_sub_101\n2,1,2,\"100,302\",0,\"1,2\",market_sub_102\n");
    if (Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance()) data->InitData();
    // The resolver must be in place before Open, as the template's sprites look up their atlases
    // while it is built. It is put back right after, so the setting does not outlive this test.
    const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
    Pad_Market& m = Open();
    engine::SetAssetResolver(saved);
    ASSERT_TRUE(m.CurSelectMarketTitle);
    m.UpdateSmallTitle(m.CurSelectMarketTitle->Config, false);
    size_t shown = 0;
    for (const Pad_Market::MarketTitleSamll& row : m.SmallTitleList) {
        // The list keeps rows from earlier fills and hides those it does not need, so only visible
        // ones are counted.
        if (!row.go || !row.go->activeSelf()) continue;
        ++shown;
        ASSERT_TRUE(row.Icon);
        EXPECT_TRUE(row.Icon->GetAtlasSprite()) << row.Icon->DumpDetails();
    }
    EXPECT_EQ(shown, 2u);
}

// Three frames after the sub-categories are refilled, their scroll view is back at its start.
TEST_F(MarketPanel, RefilledSubCategoriesScrollBackToTheirStartAfterThreeFrames) {
    Pad_Market& m = Open();
    ASSERT_TRUE(m.CurSelectMarketTitle);
    Ref<UIScrollView> view = m.MarketTitleSmallGrid->gameObject()->GetComponentInParent<UIScrollView>();
    ASSERT_TRUE(view);
    // Opening the panel has filled the sub-categories once already, with a delayed scroll of its
    // own. These frames let it finish; otherwise it could undo the shift made below and the test
    // would measure the wrong refill.
    rt.Frames(4);
    view->ResetPosition();
    const float top = view->transform()->localPosition().y;
    view->MoveRelative({0, 200, 0});
    // Makes sure the move had an effect. Had the view not moved, the last check would pass without
    // any scroll back.
    ASSERT_NE(view->transform()->localPosition().y, top);
    m.UpdateSmallTitle(m.CurSelectMarketTitle->Config, false);
    rt.Frames(1);
    EXPECT_NE(view->transform()->localPosition().y, top) << "the grid is laid out first";
    rt.Frames(3);
    EXPECT_EQ(view->transform()->localPosition().y, top);
}

// The request page's sub-categories follow the same layout and delayed scroll back.
TEST_F(MarketPanel, TheRequestPagesSubCategoriesScrollBackAfterThreeFrames) {
    Pad_Market& m = Open();
    m.SetCurrentToggle(int(MarketTog::OtherAskBuy));
    rt.Frames(1);
    OtherAskBuy& page = *m.OtherAskBuy;
    ASSERT_EQ(page.MarketTitleList.size(), 3u);
    // Titles 0 and 1 are the two modes, so index 2 is the stored category and the first title with
    // sub-categories to refill from.
    ASSERT_FALSE(page.MarketTitleList[2]->Config.empty());
    Ref<UIScrollView> view = page.MarketTitleSmallGrid->gameObject()->GetComponentInParent<UIScrollView>();
    ASSERT_TRUE(view);
    rt.Frames(4);
    view->ResetPosition();
    const float top = view->transform()->localPosition().y;
    view->MoveRelative({0, 200, 0});
    ASSERT_NE(view->transform()->localPosition().y, top);
    const float moved = view->transform()->localPosition().y;
    page.UpdateSmallTitle(page.MarketTitleList[2]->Config, false);
    rt.Frames(1);
    EXPECT_EQ(view->transform()->localPosition().y, moved) << "the grid is laid out first";
    rt.Frames(3);
    const float after = view->transform()->localPosition().y;
    EXPECT_NE(after, moved);
    // The start position depends on the content, so it is not compared with the one measured
    // before the refill. The view is reset once more and must not move, which shows that it
    // already stood at the start.
    view->ResetPosition();
    EXPECT_EQ(view->transform()->localPosition().y, after) << "back at the start of the new content";
}

// The per-item overview message shows one row per item of the map, in the map's order, with
// its number of listings.
TEST_F(MarketPanel, ThePerItemOverviewMessageShowsEachItemWithItsListingCount) {
    Pad_Market& m = Open();
    // 1005 is set before 1001 and is expected first, so the container has to keep the order of
    // insertion; one sorted by id would turn the rows round.
    Pad_ShoppingMallData::SellByItem byItem;
    byItem.Set(1005, {Listing(1, 1005, 1, 9), Listing(2, 1005, 1, 8)});
    byItem.Set(1001, {Listing(3, 1001, 2, 5)});
    MsgParams<const Pad_ShoppingMallData::SellByItem*> msg(uint16_t(PadMarketEvents::UpdateSellItem), &byItem);
    m.ProcessEvent(msg);
    EXPECT_TRUE(m.BigGroup->activeSelf());
    EXPECT_FALSE(m.SmallGroup->activeSelf());
    ASSERT_EQ(m.BigSellList.size(), 2u);
    EXPECT_EQ(m.BigSellList[0]->ItemID, 1005);
    // Counts listings, not pieces: 1005 has two listings of one piece and shows 2, while 1001 has
    // one listing of two pieces and shows 1.
    EXPECT_EQ(m.BigSellList[0]->ItemNum, 2);
    EXPECT_EQ(m.BigSellList[1]->ItemID, 1001);
    EXPECT_EQ(m.BigSellList[1]->ItemNum, 1);
    for (const auto& row : m.BigSellList) EXPECT_TRUE(row->gameObject()->activeSelf());
}

// The sell dialog's minus and plus buttons, as the template ships them, each step their own
// input; a count step carries the untouched default price along.
TEST_F(MarketPanel, TheSellDialogsStepButtonsEachStepTheirOwnInput) {
    Pad_Market& m = Open();
    ASSERT_TRUE(m.ItemDetailNumMinus && m.ItemDetailNumAdd && m.ItemDetailSingleMinus && m.ItemDetailSingleAdd);
    EXPECT_EQ(m.ItemDetailNumMinus->transform()->parent()->gameObject()->name(), "Num");
    EXPECT_EQ(m.ItemDetailSingleAdd->transform()->parent()->gameObject()->name(), "Single");
    // Three pieces leave room to step the count up from 1 without meeting the limit of the stack.
    BagItemPtr stack = BagItem::Create(BagItemType::Generic, 1001);
    stack->ItemConfig = LoadConfigManager::GetItemBaseConfig("1001");
    stack->PlayerBackpackID = 11;
    stack->Num = 3;
    m.UpdateItemDetailPanel(stack);
    ASSERT_EQ(m.ItemDetailSingleInput->text(), "20") << "the middle of 10 and 30";
    struct Case {
        const char* what;
        Ref<UIButton> button;
        const char *num, *single;
    };
    // The cases run in this order and build on each other: from 1 piece at 20 the count goes to 2
    // at 40 and back to 1 at 20, then the price alone goes to 21 and back to 20. Moving a case
    // changes what the next one must expect.
    const Case cases[] = {
        {"count plus doubles the default price", m.ItemDetailNumAdd, "2", "40"},
        {"count minus", m.ItemDetailNumMinus, "1", "20"},
        {"price plus", m.ItemDetailSingleAdd, "1", "21"},
        {"price minus", m.ItemDetailSingleMinus, "1", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.button->OnClick();
        EXPECT_EQ(m.ItemDetailNumInput->text(), c.num);
        EXPECT_EQ(m.ItemDetailSingleInput->text(), c.single);
    }
    // A count that is no number is not stepped: it stays, and the price check still runs.
    for (const Ref<UIButton>& step : {m.ItemDetailNumAdd, m.ItemDetailNumMinus}) {
        // Set again before each button, so that both start from the same bad text and neither sees
        // what the other left.
        m.ItemDetailNumInput->SetText("abc");
        step->OnClick();
        EXPECT_EQ(m.ItemDetailNumInput->text(), "abc");
        EXPECT_EQ(m.ItemDetailSingleInput->text(), "0") << "no count allows no price";
    }
}

// The sell confirm lists the chosen bag entry: the whole quantity's price, the count, the entry, the
// password (none while it is empty, still the hint, or all zeros) and the item reward type 6.
TEST_F(MarketPanel, TheSellConfirmSendsThePriceCountEntryAndPassword) {
    Pad_Market& m = Open();
    BagItemPtr stack = BagItem::Create(BagItemType::Generic, 1001);
    stack->ItemConfig = LoadConfigManager::GetItemBaseConfig("1001");
    stack->PlayerBackpackID = 11;
    stack->Num = 3;
    // Any cell of the panel will do, hidden ones included, since the confirm needs a chosen cell
    // while the entry itself comes from the stack passed to UpdateItemDetailPanel.
    Ref<GuiBagItem> cell = m.gameObject()->GetComponentInChildren<GuiBagItem>(true);
    ASSERT_TRUE(cell && m.PasswordInput);
    const struct {
        const char* password;
        const char* wire;
    } cases[] = {
        {"", "send C_TRADE_MARKET_SELL 08 28 10 06 18 0B 20 02"},
        {"market.codetip", "send C_TRADE_MARKET_SELL 08 28 10 06 18 0B 20 02"},
        {"0000", "send C_TRADE_MARKET_SELL 08 28 10 06 18 0B 20 02"},
        {"1234", "send C_TRADE_MARKET_SELL 08 28 10 06 18 0B 20 02 28 D2 09"},
    };
    // The bytes read as tag and value pairs: price 40 (hex 28), reward type 6, entry 11 (0B) and
    // count 2. The password 1234 is D2 09, that is 82 + 9 x 128. In the other three cases field 5
    // is left out altogether.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        // The choice and the dialog are set up again in every round, because the confirm closes
        // the dialog.
        m.CurSelectBagItem = cell;
        m.UpdateItemDetailPanel(stack);
        m.ItemDetailNumAdd->OnClick();  // two of the three, at twice the default price
        m.PasswordInput->SetText(c.password);
        calls.clear();
        m.OnClickItemDetailConfirmBtn();
        EXPECT_EQ(calls, (std::vector<std::string>{c.wire}));
        EXPECT_FALSE(m.ItemDetailPanel->activeSelf());
    }
}

// The profit button takes no tap while there is nothing to collect.
TEST_F(MarketPanel, TheProfitButtonCollectsOnlyAProfitAboveZero) {
    Pad_Market& m = Open();
    Ref<UIButton> receive = m.ReceiveBtn->GetComponent<UIButton>();
    ASSERT_TRUE(receive);
    // The button has to switch both ways, so a 0 follows the 21, and 1 is the smallest profit that
    // may be collected.
    for (const auto& [profit, collects] : {std::pair{0, false}, std::pair{21, true}, std::pair{0, false}, std::pair{1, true}}) {
        SCOPED_TRACE(profit);
        m.UpdateProfit(profit);
        EXPECT_EQ(receive->isEnabled(), collects);
        Clear();
        // The click is made even when the button is disabled, so the test shows that a disabled
        // button swallows it and does not merely look inactive.
        receive->OnClick();
        bool sent = false;
        for (const std::string& c : calls) sent |= c.rfind("send C_TRADE_MARKET_RECEIVE_DIAMOND", 0) == 0;
        EXPECT_EQ(sent, collects);
    }
}

}  // namespace
