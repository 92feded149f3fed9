// The PvP shop page as the PvP panel's template ships it, over stored exchange rows and
// constants: every widget bound; the refresh moment; a used-up row; the stored drawn type; the
// paid refresh's price by the refreshes done.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../features_role/RoleFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_item.h"
#include "config_tables/TableFixture.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/pvp/PvpData.h"
#include "hotfix/FillSlot.h"
#include "features/shop/panels/PvpShop.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "items/GuiBagItem.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/UIUtility.h"

namespace {

using config_tables_test::Store;

// 2026-01-01 00:00:06 at UTC+8.
constexpr int64_t kSixPastMidnightMs = 1767196806000LL;

// Prices, texts and times can be compared exactly because SetUp supplies small tables, one fixed
// server time and two stored rows. The tables and PvpData are shared objects that outlive a test,
// so TearDown empties both. SetUp leaves the page unopened; a test that needs it shown calls
// ShowPage itself.
class PvpShopPage : public roletest::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        rt.clock().SetTimeZoneOffsetSeconds(8 * 3600);
        TimerManager::Main().SetServerTime(kSixPastMidnightMs);
        LoadConfigManager::ResetTables();
        // The stored type is later read back under "PvpPrefs77", whose ending is this player id,
        // so the id is set before PrefsKey is called further down.
        role.playerid = 77;
        role.Honor_Gold = 345;
        Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,QUALITY\n1001,a,1\n1003,b,2\n");
        // The last number in GET_ITEM_INFO is the count granted: "1,1001,2" gives two of item
        // 1001, and "1,1003,1" gives one of item 1003. The count labels are checked against these
        // numbers.
        Store<T_base_exchange_shop>("ExchangeShopContainer",
                                    "SHOP_ID,TYPE,COST_CURRENCY,GET_ITEM_INFO,LIMIT_NUM\n"
                                    "4001,4,30,\"1,1001,2\",5\n4002,4,60,\"1,1003,1\",2\n");
        std::string constants = "KEY,VALUE\n";
        // Keys 2331 to 2335 hold the refresh steps 2, 4, 6, 8, 10, and keys 2336 to 2340 in the
        // next loop hold their prices 10, 20, 30, 40, 50. A step and its price are five keys
        // apart.
        for (int i = 0; i < 5; ++i) constants += std::to_string(2331 + i) + "," + std::to_string(2 * (i + 1)) + "\n";
        for (int i = 0; i < 5; ++i) constants += std::to_string(2336 + i) + "," + std::to_string(10 * (i + 1)) + "\n";
        // The multi-player shop's refresh steps and prices.
        for (int i = 0; i < 5; ++i) constants += std::to_string(2321 + i) + "," + std::to_string(2 * i + 1) + "\n";
        // The steps here are 1, 3, 5, 7, 9 and the prices 5, 15, 25, 35, 45. They share no price
        // with the other shop, so a mix-up of the two key ranges shows in the expected costs.
        for (int i = 0; i < 5; ++i) constants += std::to_string(2326 + i) + "," + std::to_string(10 * i + 5) + "\n";
        Store<T_base_common_constant>("CommonConstantContainer", constants);
        const auto* table = LoadConfigManager::ExchangeShopContainer;
        ASSERT_TRUE(table);
        auto items = std::make_shared<PvpShopList>();
        // The second value counts purchases already made, not those left: 5 of LIMIT_NUM 5 uses
        // row 4001 up, while 0 of 2 leaves row 4002 open.
        items->Set(4001, PvpShopData{table->dict.Get(4001), 5});
        items->Set(4002, PvpShopData{table->dict.Get(4002), 0});
        PvpData::Instance().PvpShopItems = items;
        // A type left over from an earlier run would take the place of the draw that the first
        // test checks, so the key is removed before the page exists.
        engine::Settings::DeleteKey(PvpShop::PrefsKey(0));

        // The page's atlases as the package ships them, so a sprite is looked up as it draws.
        savedResolver = uitest::ResolveShippedAtlases();
        auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/pvp/panel/ui/Pad_Pvp.json");
        ASSERT_TRUE(t);
        panel = t->Instantiate();
        Ref<engine::Transform> node = panel->transform()->Find("ShopPanel");
        ASSERT_TRUE(node);
        // Once detached, the page is a root of its own. Destroying the panel no longer destroys
        // it, which is why TearDown handles the two separately.
        node->SetParent(Ref<engine::Transform>());
        page = node->gameObject()->GetComponent<PvpShop>();
        ASSERT_TRUE(page);
    }
    // GoogleTest runs this even after a fatal assertion in SetUp, so page and panel may still be
    // null here and are checked first.
    void TearDown() override {
        if (page) engine::DestroyImmediate(Ref<engine::Object>(page->gameObject()));
        if (panel) engine::DestroyImmediate(Ref<engine::Object>(panel));
        engine::SetAssetResolver(savedResolver);
        PvpData::Instance().PvpShopItems.reset();
        LoadConfigManager::ResetTables();
        RoleFixture::TearDown();
    }
    // The alias has to stand before the member declarations below that use it. The bodies of SetUp
    // and TearDown above can use it too, because they are compiled as if the class were complete.
    template <class T>
    using Ref = engine::Ref<T>;
    engine::AssetResolver savedResolver;
    Ref<engine::GameObject> panel;
    Ref<PvpShop> page;
};

TEST_F(PvpShopPage, ThePageListsItsRowsAndRefusesAUsedUpOne) {
    page->ShowPage(true, 0);
    rt.Frames(1);
    const PvpShop& p = *page;
    EXPECT_TRUE(p.TitleLab && p.RefreshBtn && p.RefreshLabel && p.NextRefreshLab && p.OwnGoldLab && p.GoldTexture &&
                p.ItemParent && p.CloseBtn && p.RefreshPanel && p.SelectTip && p.CloseSelectBtn && p.GreySelectBtn &&
                p.SecondSelectBtn && p.BuyItemPanel && p.CloseBuyBtn && p.GreyeBuytBtn && p.BuyItemName && p.BuyItem &&
                p.BuyItemTypeTips && p.BuyItemTips && p.PriceTip && p.BuyItemPrice && p.PreceTexture && p.SecondBuyBtn &&
                p.SecondCancelBtn && p.ShopItemTemp && p.Svrollview && p.Title && p._itemGrid);
    EXPECT_EQ(p.SelectTypeTogs.size(), 2u);
    EXPECT_EQ(p.SelectTypeTogsLab.size(), 2u);
    // The items follow the order of the stored rows, so index 0 is the used-up row 4001 and index
    // 1 is row 4002.
    ASSERT_EQ(p._shopItems.size(), 2u);
    const PvpShopItem& used = *p._shopItems[0];
    EXPECT_TRUE(used.ItemNameLab && used.PriceLab && used.Item && used.GreyBg && used.BuyBtn && used.LimitNum);
    EXPECT_TRUE(used.GreyBg->activeSelf());
    EXPECT_EQ(used.LimitNum->text(), "common.limitnum:0") << "formatted with 0 left";
    EXPECT_EQ(used.PriceLab->text(), "30");
    EXPECT_FALSE(p._shopItems[1]->GreyBg->activeSelf());
    EXPECT_EQ(p.OwnGoldLab->text(), "345");
    // Earlier calls are dropped so that the comparison below covers the tap alone. The whole list
    // must equal one popup, which also proves that no request went out.
    Clear();
    p._shopItems[0]->OnClickBuy();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop common.buymaxtip:{0}"}));

    // The first showing drew a type among the two arena rows and stored it with today's date.
    const std::string stored = engine::Settings::GetString("PvpPrefs77");
    // The draw may give either type, so both are accepted. Month and day are written without
    // leading zeros.
    EXPECT_TRUE(stored == "2026_1_1,1" || stored == "2026_1_1,2") << stored;
}

// The refresh button opens the paid-refresh panel: the bound-diamond option shows its sprite,
// drawn from the option's atlas, with the cost beside both options.
TEST_F(PvpShopPage, TheRefreshPanelsBoundDiamondOptionDrawsItsSprite) {
    page->ShowPage(true, 0);
    rt.Frames(1);
    ASSERT_TRUE(page->RefreshBtn);
    Ref<UIEventListener> listener = UIEventListener::Get(page->RefreshBtn);
    ASSERT_TRUE(listener && listener->onClick);
    // The handler is called directly with the button as its argument, so this checks the page's
    // wiring and not the hit testing of a tap.
    listener->onClick(page->RefreshBtn);
    ASSERT_TRUE(page->RefreshPanel->activeSelf());
    ASSERT_EQ(page->SelectTypeSp.size(), 2u);
    const UISprite& diamond = *page->SelectTypeSp[1];
    EXPECT_EQ(diamond.spriteName(), "新绑钻（小）");
    EXPECT_NE(diamond.DumpDetails().find("atlas=Common_Atlas"), std::string::npos) << diamond.DumpDetails();
    // The sprite is found only through the atlas resolver installed in SetUp; a matching name
    // alone would not show that the atlas contains it.
    EXPECT_TRUE(diamond.GetAtlasSprite()) << diamond.DumpDetails();
    EXPECT_EQ(page->SelectTypeTogsLab[1]->text(), page->SelectTypeTogsLab[0]->text());
}

// Every row's icon carries its count, a single item's "1" included; the detail panel asks first
// and its OK sends only while the row has purchases left.
TEST_F(PvpShopPage, RowCountsShowAndTheDetailPanelChecksTheLimitOnOk) {
    page->ShowPage(true, 0);
    rt.Frames(1);
    ASSERT_EQ(page->_shopItems.size(), 2u);
    ASSERT_TRUE(page->_shopItems[1]->Item && page->_shopItems[1]->Item->CountLabel);
    EXPECT_EQ(page->_shopItems[0]->Item->CountLabel->text(), UIUtility::GetSuitBagItemNum(2));
    EXPECT_EQ(page->_shopItems[1]->Item->CountLabel->text(), UIUtility::GetSuitBagItemNum(1));
    // Without this, the comparison above would also pass if both the label and the helper's answer
    // for 1 were empty.
    EXPECT_FALSE(UIUtility::GetSuitBagItemNum(1).empty());

    const PvpShopList& items = *PvpData::Instance().PvpShopItems;
    // The row with purchases left comes first and must send; the used-up row must not. Both still
    // get the question, so the limit is applied when OK is pressed and not when the panel's buy
    // button is.
    for (const auto& [data, wantSent] : {std::pair{items.Find(4002), true}, std::pair{items.Find(4001), false}}) {
        ASSERT_NE(data, nullptr);
        page->SetSecondItemInfo(*data);
        EXPECT_TRUE(page->BuyItemPanel->activeSelf());
        // The first pass records a send, which would make the second pass look as if it had sent
        // too.
        Clear();
        page->OnClickSecondBuy();
        EXPECT_FALSE(page->BuyItemPanel->activeSelf()) << "the panel closes in every case";
        ASSERT_TRUE(tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf()) << "asked first";
        tips->ToolDialogTip->OnClickSure();
        bool sentExchange = false;
        // Only the start of the entry is compared, so the bytes of the request are not checked
        // here.
        for (const std::string& c : calls) sentExchange = sentExchange || c.rfind("send C_SHOP_EXCHANGE", 0) == 0;
        EXPECT_EQ(sentExchange, wantSent) << data->ShopData->SHOP_ID;
    }
}

TEST_F(PvpShopPage, TheNextRefreshAfterItsMomentIsTomorrowsAndThePriceFollowsTheRefreshesDone) {
    // 00:00:06: one second past today's moment, so tomorrow's 00:00:05.
    EXPECT_EQ(PvpShop::NextRefreshTime(), 1767196805 + 86400);
    struct Case {
        int32_t done, cost;
    };
    // The price is that of the first step above the refreshes done. With 2 done, step 2 is passed
    // and step 4 costs 20; with 9 done, step 10 costs 50; from 10 on no step is left and the cost
    // is 0.
    for (const Case& c : {Case{0, 10}, Case{2, 20}, Case{9, 50}, Case{10, 0}, Case{40, 0}})
        EXPECT_EQ(PvpShop::RefreshCost(0, c.done), c.cost) << c.done;
}

// The multi-player shop prices its next refresh with GetPvpCost from the refreshes the server
// counted; the refresh panel of that shop shows what it gives, a fix's answer included.
TEST_F(PvpShopPage, TheMultiPlayerShopsRefreshPriceIsGetPvpCost) {
    PvpData& pvp = PvpData::Instance();
    struct Case {
        int32_t done, cost;
    };
    // The same rule runs on the odd steps: 2 done falls under step 3 and costs 15, 8 done falls
    // under step 9 and costs 45, and 9 done is past the last step and costs 0.
    for (const Case& c : {Case{0, 5}, Case{2, 15}, Case{8, 45}, Case{9, 0}}) {
        pvp.PvpRefreshCnt = c.done;
        EXPECT_EQ(PvpShop::GetPvpCost(), c.cost) << c.done;
    }
    pvp.PvpRefreshCnt = 2;
    constexpr const char* kSlot = "__PvpShop__GetPvpCost_Int32__Delegate";
    // While the slot is filled its answer replaces the computed price. 77 is no price in the
    // table, so "x77" can only come from the slot.
    ASSERT_TRUE(hotfix::FillSlot<int32_t(void*)>(kSlot, [](void*) { return 77; }));
    page->ShowPage(true, 1);
    page->OpenRefreshPanel();
    // The slot is global, so it is emptied before the assertions that could leave the test early.
    // The next opening then shows the table's 15 for 2 refreshes done.
    hotfix::ClearSlot(kSlot);
    ASSERT_FALSE(page->SelectTypeTogsLab.empty());
    EXPECT_EQ(page->SelectTypeTogsLab[0]->text(), "x77");
    page->OpenRefreshPanel();
    EXPECT_EQ(page->SelectTypeTogsLab[0]->text(), "x15");
    // PvpData is a singleton and TearDown does not reset this counter.
    pvp.PvpRefreshCnt = 0;
}

TEST_F(PvpShopPage, TheRefreshMomentIsTheServersWhateverTheDevicesZone) {
    // 1767283205: 2026-01-02 00:00:05 at UTC+8, 2026-01-01 16:00:05 at UTC.
    constexpr int32_t kMoment = 1767283205;
    struct Case {
        int zone;
        int32_t now;  // server seconds
        int32_t next;
    };
    for (const int zone : {0, -5 * 3600, 8 * 3600}) {
        rt.clock().SetTimeZoneOffsetSeconds(zone);
        // The third time is midnight at UTC, 08:00 at UTC+8. Code that followed a device at UTC
        // would answer five seconds later; the right answer is the next UTC+8 moment, kMoment +
        // 86400.
        for (const Case& c : {Case{zone, kMoment - 60, kMoment}, Case{zone, kMoment + 1, kMoment + 86400},
                              Case{zone, kMoment + 8 * 3600 - 5, kMoment + 86400}}) {
            // The clock takes milliseconds. Widening comes before the multiplication because
            // 1767283205 * 1000 does not fit in 32 bits.
            TimerManager::Main().SetServerTime(int64_t(c.now) * 1000);
            EXPECT_EQ(PvpShop::NextRefreshTime(), c.next) << "zone " << c.zone << " at " << c.now;
            const int32_t left = PvpShop::NextRefreshTime() - TimerManager::Main().GetServerSeconds();
            EXPECT_GT(left, 0) << "zone " << c.zone << " at " << c.now;
            EXPECT_LE(left, 86400) << "zone " << c.zone << " at " << c.now;
        }
    }
}

// The page has nothing to load: its resource check ends within its start, marks the page loaded,
// lowers the loading mark and runs what waited for it, once.
TEST_F(PvpShopPage, TheResourceCheckEndsAtOnceMarksThePageLoadedAndRunsItsAction) {
    std::vector<bool> childLogo;
    auto listener = GameCallBack<bool>([&childLogo](bool v) { childLogo.push_back(v); });
    GameEvents::AddGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    // The flag is lowered first so that finding it true afterwards proves the check raised it.
    page->IsDone = false;
    page->gameObject()->SetActive(true);
    int ran = 0;
    page->StartCoroutine(PvpShop::CheckResource(page, [&ran] { ++ran; }));
    // The callback captures a local vector by reference, so it must be unregistered before the
    // test returns. No frame has run by now, which is how the checks below show that the coroutine
    // ended within its start.
    GameEvents::RemoveGameEvent(eGameEventTypes::ShowChildLoadResouseLogo, listener);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(page->IsDone);
    EXPECT_EQ(childLogo, (std::vector<bool>{false}));
    rt.Frames(2);
    EXPECT_EQ(ran, 1);
}

}  // namespace
