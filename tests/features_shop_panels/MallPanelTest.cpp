// The mall opened from its packaged template over stored shop rows: the template binds every
// field the panel, its cards and coupon cards read; a card's list price, its limit and the
// quantity it allows; a coupon whose condition the total misses; the bound-diamond shortfall.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "ui/tips/UIToolDialogTip.h"
#include "ui_tips/TipsFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/DataBaseRecords.h"
#include "config/tables/T_base_shop.h"
#include "config_tables/TableFixture.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/ShopHandlers.h"
#include "features/shop/panels/Pad_ShoppingMall.h"
#include "features/shop/panels/Pad_Exchange.h"
#include "features/shop/panels/Pad_CrossShop.h"
#include "features/pvp/PvpData.h"
#include "items/GuiBagItem.h"
#include "features/shop/panels/Pad_SilverCoin.h"
#include "features/shop/Pad_ExchangeData.h"
#include "config/tables/T_base_exchange_shop.h"
#include "uikit/UIInput.h"
#include "uikit/UIButton.h"
#include "features/shop/panels/ShopDiscount.h"
#include "features/shop/panels/ShopItem.h"
#include "features/shop/panels/ShowModeTip.h"
#include "uikit/UISprite.h"
#include "features/shop/panels/ShopPanelLinks.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/shop.pb.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Texts as "group.key", the formatted ones with their placeholders.
const std::map<std::string, std::string> kTexts = {
    {"shop.itemlimitday", "day{0}"}, {"shop.itemlimitweek", "week{0}"}, {"shop.bndtip", "bnd{0}/{1}"},
    {"shop.DiscountTip", "need{0}"}, {"common.limitnum", "left{0}"}, {"crossshop.limit", "has{0}"}, {"crossshop.limit2", "mine{0}"}, {"crosssingle.discount", "off{0}"}, {"SilverCoin.PriceTip", "total{0}"}, {"shop.ConfirmTxt", "buy{0}x{1}for{2}{3}"}};

// Fixture that opens shop panels from their packaged templates and records what they send. Most
// tests open a panel through Open, choose a tab through Tab and then read its widgets or sent.
class MallPanelTest : public uitest::UiFixture {
protected:
    // Static state is cleared before anything is stored, the role and player data exist before a
    // panel opens, and the shop data is built after its tables.
    void SetUp() override {
        UiFixture::SetUp();
        // The mall opens on its first shop tab, whose cards load their badge and discount pictures.
        for (const char* picture : {"rexiao", "xinpin", "discount_8"}) WriteTexture(picture);
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            const std::string key = std::string(g) + "." + std::string(k);
            auto it = kTexts.find(key);
            return it == kTexts.end() ? key : it->second;
        });
        // The player manager gets a raw pointer into role_, so TearDown must set it back to null
        // before the fixture frees the role.
        role_ = std::make_unique<RoleInfo>();
        role_->level = 40;
        role_->camp = 1;
        PlayerManager::characterInfo = role_.get();
        GameDataManager::playerFunData = std::make_shared<PlayerFunData>();
        InstallShopLinks();
        // Item 1501 is the coupon: EFFECT_VALUE 50 is what it takes off and EFFECT_VALUE1 300 is
        // the total it asks for.
        Store<T_base_item>("ItemContainer",
                           "ITEM_ID,NAME,CAREER,SEX,CAMP,QUALITY,EFFECT_VALUE,EFFECT_VALUE1\n"
                           "1001,a,0,2,2,1,0,0\n1003,b,0,2,2,2,0,0\n1501,c,0,2,2,1,50,300\n");
        // Row 201 costs 80 diamonds at a discount of 8; row 202 costs 50 bound diamonds with a
        // limit of 3; row 301 on page 3 costs 5000 money with a limit of 2 and feeds the silver
        // coin panel.
        Store<T_base_shop>("ShopContainer",
                           "SHOP_ID,PAGE,PAGING,TAG,BIND_DIAMOND,DIAMOND,LIMIT_NUM,ITEM_ID,SAVE_TYPE,SHOW,DISCOUNT,MONEY\n"
                           "201,0,0,1,0,80,0,1003,0,1,8,0\n"
                           "202,1,0,1,50,0,3,1001,1,1,0,0\n"
                           "301,3,0,0,0,0,2,1001,0,1,0,5000\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n43,1501\n");
        Pad_ShoppingMallData::Instance()->InitData();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The send hook belongs to the global client handler, so the old one is kept for TearDown
        // to put back.
        savedSend_ = h.OnClientSendRpcData;
        // Messages are kept as name and serialized bytes, so a test can check the order of the
        // names or parse the bytes back into the message it expects.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back({m.GetDescriptor()->name(), m.SerializeAsString()});
        };
    }
    void TearDown() override {
        // The recording hook captures this fixture, so it is replaced before anything else; a
        // later send would otherwise write into a destroyed object.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = nullptr;
        GameDataManager::playerFunData.reset();
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // Copies the packaged template into the test's package folder, runs the opener and some
    // frames, and returns the panel's component. On failure it records the failure and returns
    // null, so callers must assert the result before using it. The pointer is borrowed: the UI
    // owns the panel.
    template <class Pad = Pad_ShoppingMall>
    Pad* Open(const std::string& name = "Pad_ShoppingMall", const char* opener = "ShowPad_ShopMall") {
        // The build directory comes from the environment; without it there is no packaged template
        // to open.
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / (name + ".json"),
                                   packageDir() / "UIPrefabs" / (name + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
        // Captures the log while the panel opens, so an error logged by the opener or in the first
        // three frames fails the test even if the panel itself looks complete.
        engine::LogCapture cap;
        ui->RunOpener(opener, true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(3);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        Ref<engine::Transform> node = ui->UIParent->Find(name);
        auto* pad = node ? node->gameObject()->GetComponent<Pad>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Sets how many of an item are already bought. The whole record is replaced, so earlier counts
    // of other items are gone.
    void Bought(int32_t item, uint32_t count) {
        auto& fun = *GameDataManager::playerFunData;
        fun._itemCanBuyData = std::make_shared<item_can_buy>();
        fun._itemCanBuyData->bndsell.emplace();
        (*fun._itemCanBuyData->bndsell)[item] = {uint32_t(item), count};
    }
    // The bag holds one coupon (item 1501: 50 off a total of 300), for an hour yet.
    void HoldACoupon() {
        auto coupon = std::make_shared<BagItem>();
        coupon->ItemId = 1501;
        coupon->PlayerBackpackID = 77;
        coupon->AvoidTime = TimerManager::Main().GetServerSeconds() + 3600;
        // The link is global and its function keeps the coupon alive through the shared pointer,
        // so a test that calls this runs InstallShopLinks at its end to put the usual link back.
        NetSocket::Handler::ShopLinks::MainPack = [coupon] { return std::vector<BagItemPtr>{coupon}; };
    }
    // Selects a main tab and lets four frames pass, so that its cards are there before the test
    // reads them. Card references taken before this call should be fetched again.
    void Tab(Pad_ShoppingMall& pad, int index) {
        pad.SetCurrentToggle(index, -1, 0);
        rt.Frames(4);
    }

    struct Sent {
        std::string name, bytes;
    };
    std::vector<Sent> sent;
    std::unique_ptr<RoleInfo> role_;

private:
    // The hook that was set before this fixture, put back in TearDown.
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(MallPanelTest, TemplateBindsWhatThePanelItsCardsAndCouponsRead) {
    Pad_ShoppingMall* pad = Open();
    ASSERT_TRUE(pad);
    ASSERT_EQ(pad->Toggles.size(), 5u);
    for (const auto& t : pad->Toggles) EXPECT_EQ(t->group, Pad_ShoppingMall::kMainGroup);
    // Four of the five main tabs have sub-tabs, five each.
    ASSERT_EQ(pad->MallUpTog.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(pad->MallUpTog[i].UpTogs.size(), 5u);
        for (size_t k = 0; k < 5; ++k) {
            ASSERT_TRUE(pad->MallUpTog[i].UpTogs[k]);
            // Toggles of one group switch each other off, so each tab's sub-tabs need a group
            // number of their own, counted up from kFirstChildGroup; a shared one would let a
            // choice in one tab undo another's.
            EXPECT_EQ(pad->MallUpTog[i].UpTogs[k]->group, int(Pad_ShoppingMall::kFirstChildGroup + i));
            EXPECT_EQ(pad->MallUpTog[i].UpTogs[k]->gameObject()->name(), std::to_string(k));
        }
    }
    EXPECT_EQ(pad->ChildPanel.size(), 5u);
    EXPECT_TRUE(pad->Bg && pad->Mall && pad->showModeTip && pad->TempShopItem && pad->CenterGrid &&
                pad->CenterScrollView && pad->SelectBg && pad->Detail && pad->DetailTitle && pad->DetailScrollView &&
                pad->DetailContent && pad->SingleCost && pad->TotalCost && pad->Discount && pad->DiscountValue &&
                pad->FinalPrice && pad->BuyBtn && pad->PresentBtn && pad->VipLimitLab && pad->NumInput);
    EXPECT_EQ(pad->CostType.size(), 8u);
    EXPECT_TRUE(pad->DiscountPanel && pad->DiscountMask && pad->DiscountSv && pad->DiscountGrid &&
                pad->tempShopDiscount && pad->DiscountTip && pad->ConfirmPanel && pad->ConfirmPanelCost &&
                pad->ConfirmPanelItemInfo && pad->PresentPanel && pad->PresentChangePanel && pad->PresentGrid &&
                pad->tempFriendName && pad->FriendName && pad->PresentSelectBg && pad->NumRow && pad->TotalRow);
    EXPECT_EQ(pad->ConfirmPanelMoneyType.size(), 4u);
    EXPECT_EQ(pad->LeftTog.size(), 12u);
    for (const auto* labels : {&pad->ShopMallTog, &pad->BangMallTog, &pad->IntegralMallTog, &pad->JinbiMallTog})
        EXPECT_EQ(labels->size(), 10u);
    EXPECT_TRUE(pad->tempChargeItem && pad->ChargeGrid && pad->Charge && pad->VipInfo && pad->ProValue &&
                pad->ProBar && pad->FunBtnLab && pad->PrivilegeGrid && pad->MailRewardGrid && pad->BuyRewardGrid &&
                pad->BuyRewardCostBtn && pad->BuyRewardCostBtnRed && pad->ArrowLeftRed && pad->ArrowRightRed &&
                pad->BuyRewardCost && pad->HaveVipTip && pad->noVipTip && pad->tempBagitem && pad->NextVipTips &&
                pad->VipRed && pad->VipTogRed && pad->VipNum1 && pad->VipNum2 && pad->playerVipNum1 &&
                pad->playerVipNum2 && pad->VipBuyBtnLab);
    EXPECT_EQ(pad->Privileges.size(), 6u);
    EXPECT_EQ(pad->ChargeChildPanel.size(), 3u);
    const ShopItem& card = *pad->TempShopItem;
    EXPECT_TRUE(card.Type && card.Bagitem && card.ItemNum && card.Name && card.DianCost && card.JinbiCost &&
                card.YinbiCost && card.CostNum && card.LimitNum && card.VipBuy && card.Vip16Obj && card.Vip16Des &&
                card.Cost && card.Vip && card.Discount && card.DiscountLab);
    const ShopDiscount& coupon = *pad->tempShopDiscount;
    EXPECT_TRUE(coupon.Bg && coupon.Item && coupon.Name && coupon.Des && coupon.TimeLab && coupon.NotAchieve &&
                coupon.FunBtn && coupon.FunBtnLab);
    EXPECT_EQ(pad->needCallBackUrl, "openui_shop");
    // Opening the mall asks the server for the bought counts, and that request is the last message
    // sent.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "C_SHOP_BUY_LOG");
}

// The VIP head's digits and the recharge products' icons are drawn from the mall's atlas for every
// level the digits can show and for the products the recharge list gives.
TEST_F(MallPanelTest, VipDigitsAndProductIconsAreInTheMallsAtlas) {
    Pad_ShoppingMall* pad = Open();
    ASSERT_TRUE(pad);
    // The single levels run through every digit, and the two-digit ones fill both places: tens of
    // 1, 2, 4, 6 and 8 with ones of 0, 3, 5, 6, 7 and 9.
    for (int level : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 23, 45, 67, 89}) {
        pad->SetPlayerVipNum(level);
        pad->SetVipNum(level);
        // A hidden digit is skipped because its picture is not drawn; a visible one without an
        // atlas sprite would show as a gap.
        for (const auto* digit : {pad->playerVipNum1.get(), pad->playerVipNum2.get(), pad->VipNum1.get(), pad->VipNum2.get()})
            if (digit && digit->gameObject()->activeSelf()) EXPECT_TRUE(digit->GetAtlasSprite()) << level << ": " << digit->DumpDetails();
    }
    ChargeItem product(pad->tempChargeItem);
    ASSERT_TRUE(product.Icon);
    Rechargeinfo info;
    // The info stays empty, so the icon under test depends on the index alone.
    for (int index : {0, 1, 2}) {
        product.SetInfo(info, index);
        EXPECT_TRUE(product.Icon->GetAtlasSprite()) << index << ": " << product.Icon->DumpDetails();
    }
}

TEST_F(MallPanelTest, CardsShowTheListPriceAndTheLimitLeftWhichBoundsTheQuantity) {
    Pad_ShoppingMall* pad = Open();
    ASSERT_TRUE(pad);
    Tab(*pad, 0);
    ASSERT_FALSE(pad->CenterShopList.empty());
    ShopItem& diamond = *pad->CenterShopList[0];
    EXPECT_EQ(diamond.SingleCost, 80);
    // DISCOUNT counts tenths and the stored price is the reduced one, so the list price is worked
    // backwards: 80 x 10 / 8 = 100.
    EXPECT_EQ(diamond.DiscountLab->text(), "100") << "80 at 8 tenths";

    struct Case {
        uint32_t bought;
        const char* limit;
        int maxBuy;
    };
    // With a limit of 3, one bought leaves 2 and three bought leave 0. The label tells the true
    // remainder, while the quantity field stops at 1.
    for (const Case& c : {Case{1, "week2", 2}, Case{3, "week0", 1}}) {
        Bought(1001, c.bought);
        // The tab is selected again after the count changes, because the cards take their limit
        // text when they are filled.
        Tab(*pad, 1);
        ASSERT_TRUE(pad->CurSelectShopItem);
        EXPECT_EQ(pad->CurSelectShopItem->LimitNum->text(), c.limit);
        // 9 lies above either bound, so the field must come back cut to what the row allows.
        pad->NumInput->SetText("9");
        pad->OnChangeInputNum();
        EXPECT_EQ(pad->NumInput->text(), std::to_string(c.maxBuy)) << "never 0";
    }
}

TEST_F(MallPanelTest, ACouponWhoseConditionTheTotalMissesIsShownButNotSent) {
    Pad_ShoppingMall* pad = Open();
    ASSERT_TRUE(pad);
    Tab(*pad, 0);
    // The coupon has to be in the bag before UpdateDiscount, which builds the coupon list from it.
    HoldACoupon();
    pad->UpdateDiscount(true);
    ASSERT_FALSE(pad->_shopDiscount.empty());
    pad->OnClickDiscountItem(pad->_shopDiscount[0].get());
    // 80 + 80 + 40 of the diamond row's total 200: the coupon's 300 is not reached.
    pad->SingleCost->SetText("100");
    // 100 x 2 makes a total of 200, short of the coupon's 300.
    pad->NumInput->SetText("2");
    pad->OnChangeInputNum();
    // The price after the coupon, 200 - 50, is worked out all the same; the hidden label and the
    // tip are what tell the player that it does not apply yet.
    EXPECT_EQ(pad->FinalPrice->text(), "150");
    EXPECT_FALSE(pad->FinalPriceLab->gameObject()->activeSelf());
    EXPECT_EQ(pad->DiscountTip->text(), "need300");
    sent.clear();
    pad->OnClickConfirmBuy();
    ASSERT_EQ(sent.size(), 1u);
    Com::Message::C_SHOP_BUY buy;
    ASSERT_TRUE(buy.ParseFromString(sent[0].bytes));
    // The coupon held has the bag id 77; a 0 in the request means none is used.
    EXPECT_EQ(buy.dikouid(), 0);
    EXPECT_EQ(buy.type(), 15);
    InstallShopLinks();
}

// A coupon purchase's answer drops the used coupon from the mall while the mall lives; after the
// panel cache unloaded the mall the answer touches nothing.
TEST_F(MallPanelTest, ACouponPurchasesAnswerReachesTheMallOnlyWhileItLives) {
    Pad_ShoppingMall* pad = Open();
    ASSERT_TRUE(pad);
    Tab(*pad, 0);
    HoldACoupon();
    BagPacks& bag = BagPacks::Instance();
    // Both rounds use the same panel, and the unloading one must come last because pad points to a
    // destroyed object afterwards.
    for (const bool unloaded : {false, true}) {
        pad->UpdateDiscount(true);
        ASSERT_FALSE(pad->_shopDiscount.empty());
        pad->OnClickDiscountItem(pad->_shopDiscount[0].get());
        pad->SingleCost->SetText("200");
        // 200 x 2 = 400 reaches the coupon's 300, so this time the coupon goes with the purchase.
        pad->NumInput->SetText("2");
        pad->OnChangeInputNum();
        // Cleared first, so that finding a callback after the click proves this purchase
        // registered it.
        bag._buy_callback = nullptr;
        pad->OnClickConfirmBuy();
        ASSERT_TRUE(bag._buy_callback) << "a coupon the total reaches waits for the answer";
        // The callback is moved out of the bag so the test can play the server and choose when the
        // answer comes, here before or after the panel is gone.
        auto answer = std::move(bag._buy_callback);
        if (!unloaded) {
            answer(0);
            EXPECT_FALSE(pad->SelectDiscount) << "the used coupon is dropped";
            continue;
        }
        // Destroyed at once, not at the end of a frame, so the answer below surely finds the panel
        // gone. A callback that used the panel unchecked would touch freed memory.
        engine::DestroyImmediate(engine::Ref<engine::Object>(pad->gameObject()));
        answer(0);  // nothing left to refresh
    }
    InstallShopLinks();
}

TEST_F(MallPanelTest, TooFewBoundDiamondsSaysHowManyComeFromDiamonds) {
    role_->bndyb = 60;
    role_->yb = 50;
    Pad_ShoppingMall* pad = Open();
    ASSERT_TRUE(pad);
    Tab(*pad, 1);
    ASSERT_TRUE(pad->CurSelectShopItem);
    // Two units of row 202 cost 100, with 60 bound diamonds held: 40 must come from diamonds, and
    // 50 are there.
    pad->NumInput->SetText("2");
    pad->OnChangeInputNum();
    ASSERT_EQ(pad->TotalCost->text(), "100");
    Pad_ShoppingMall::BuyDialog d = pad->BuyDialogOf(*pad->CurSelectShopItem);
    EXPECT_EQ(d.text, "bnd60/40");
    EXPECT_FALSE(d.toRecharge);
    // The missing 40 now exceeds the 30 diamonds, so the question offers the recharge instead of
    // the purchase.
    role_->yb = 30;
    d = pad->BuyDialogOf(*pad->CurSelectShopItem);
    EXPECT_EQ(d.text, "shop.diatip");
    EXPECT_EQ(d.ok, "shop.gocharge");
    EXPECT_TRUE(d.toRecharge);
    sent.clear();
    // The confirm click sends the request without asking BuyDialogOf again, so the choice between
    // buying and recharging has to be made from the dialog before this step.
    pad->OnClickConfirmBuy();
    ASSERT_EQ(sent.size(), 1u);
    Com::Message::C_SHOP_BUY buy;
    ASSERT_TRUE(buy.ParseFromString(sent[0].bytes));
    EXPECT_EQ(buy.shopid(), 202);
    EXPECT_EQ(buy.num(), 2);
    EXPECT_EQ(buy.type(), 14);
}

// The purchase question keeps its text's own colours: the title is not recoloured blue.
TEST_F(MallPanelTest, ThePurchaseQuestionKeepsItsTextsOwnColours) {
    // The purchase question is shown on the tips layer, so one is made before the mall opens. It
    // is separate from the panel and is destroyed at the end of the test.
    engine::Ref<engine::GameObject> tipsGo = tipstest::MakeTipsLayer(rt);
    ASSERT_TRUE(tipsGo);
    engine::Ref<UIToolTipManager> layer = tipsGo->GetComponent<UIToolTipManager>();
    ASSERT_TRUE(layer && layer->ToolDialogTip);
    auto* dialog = dynamic_cast<UIToolDialogTip*>(layer->ToolDialogTip.get());
    ASSERT_TRUE(dialog && dialog->labTitle);
    // Enough for the row's price of 50, so the click leads to the plain question and not to the
    // shortfall's.
    role_->bndyb = 500;
    Pad_ShoppingMall* pad = Open();
    ASSERT_TRUE(pad);
    Tab(*pad, 1);
    ASSERT_TRUE(pad->CurSelectShopItem);
    pad->OnClickBuy();
    ASSERT_TRUE(dialog->gameObject()->activeSelf()) << "no purchase question";
    // A label's colour tints its whole text; white leaves the colours written inside the text as
    // they are.
    EXPECT_EQ(dialog->labTitle->color(), engine::Color::white()) << "the title was recoloured";
    engine::DestroyImmediate(tipsGo);
}

TEST_F(MallPanelTest, SilverCoinCardsOfPageThreeCountTheDayAndTheBuyPanelBuysItsCount) {
    // Both purchases of row 301 are used before the panel opens, so its card is filled with
    // nothing left.
    Bought(1001, 2);
    Pad_SilverCoin* pad = Open<Pad_SilverCoin>("Pad_SilverCoin", "ShowPad_SilverCoin");
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->title && pad->info && pad->silverNum && pad->silvercoin && pad->parent && pad->buyPanel &&
                pad->bagitem && pad->itemname && pad->itemdesc && pad->pricedesc && pad->price && pad->btn_buy_text &&
                pad->Input);
    const template_silvercoin_item& tmpl = *pad->silvercoin;
    EXPECT_TRUE(tmpl.title && tmpl.item && tmpl.coinnum && tmpl.box && tmpl.Limit);
    // Of the three stored shop rows, just row 301 lies on page 3, so one card is expected.
    ASSERT_EQ(pad->itemlist.size(), 1u);
    template_silvercoin_item& card = *pad->itemlist[0];
    EXPECT_EQ(card.coinnum->text(), "5000");
    EXPECT_EQ(card.Limit->text(), "left0");
    sent.clear();
    // The card's own button is stopped by the used-up limit before any request is made.
    card.OnClickBox(card.box);
    EXPECT_TRUE(sent.empty()) << "no purchase left today";

    card.OnClickMore();
    EXPECT_TRUE(pad->buyPanel->activeSelf());
    // The count starts at 1 and minus does not take it lower.
    pad->OnCLickMinus();
    EXPECT_EQ(pad->Input->value(), "1");
    // The template binds the field's change to OnChangeValue: what is typed is checked at once.
    pad->Input->SetValue("x");
    EXPECT_EQ(pad->Input->value(), "1");
    pad->Input->SetValue("0");
    EXPECT_EQ(pad->Input->value(), "1");
    // Two steps from 1 to 3, priced at 3 x 5000.
    pad->OnCLickAdd();
    pad->OnCLickAdd();
    EXPECT_EQ(pad->pricedesc->text(), "total15000");
    // 3000000 x 5000 is 15000000000, beyond what 32 bits can hold, so the product has to be formed
    // in a wider type.
    pad->Input->SetValue("3000000");
    EXPECT_EQ(pad->pricedesc->text(), "total15000000000") << "a large count does not wrap the total";
    // Emptied to type another count, the field stays empty and is priced as one.
    pad->Input->SetValue("");
    EXPECT_EQ(pad->Input->value(), "");
    EXPECT_EQ(pad->pricedesc->text(), "total5000");
    // Typed after the field was emptied, so this also shows that an empty field takes a new count
    // normally.
    pad->Input->SetValue("3");
    pad->OnClickBuy();
    ASSERT_EQ(sent.size(), 1u);
    Com::Message::C_SHOP_BUY buy;
    ASSERT_TRUE(buy.ParseFromString(sent[0].bytes));
    EXPECT_EQ(buy.shopid(), 301);
    EXPECT_EQ(buy.num(), 3);
    EXPECT_EQ(buy.type(), 1);
    EXPECT_FALSE(pad->buyPanel->activeSelf());
}

TEST_F(MallPanelTest, ExchangeRowsOfAnNpcCountTheirUsesAgainstTheLimit) {
    // Two rows of type 8 share the tag 3001: the first is paid with a cost item, the second with a
    // currency amount of 50 and no item. The row of type 4 is there to be filtered out.
    Store<T_base_exchange_shop>("ExchangeShopContainer",
                                "SHOP_ID,TYPE,TAG,COST_CURRENCY,COST_ITEM,GET_ITEM_INFO,LIMIT_NUM\n"
                                "2001,8,3001,0,\"0,1,12000\",\"1,1003,1\",3\n"
                                "2002,8,3001,50,,\"1,1001,1\",1\n"
                                "4001,4,1,0,,\"1,1001,1\",5\n");
    Pad_ExchangeData& data = *Pad_ExchangeData::Get();
    data.InitData();
    // Both type 8 rows carry the same tag, so they make one NPC entry.
    ASSERT_EQ(data.NpcShopData().size(), 1u) << "only the NPC rows of type 8";
    Pad_Exchange* pad = Open<Pad_Exchange>("Pad_Exchange", "ShowPad_Exchange");
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->NpcInfoObj && pad->ShopInfoObj && pad->BackBtnObj && pad->NpcItems && pad->TempItem &&
                pad->ChangeItems && pad->ChangeScroll && pad->TempChangeItem && pad->TitleName && pad->TipLab &&
                pad->PlayerCoin && pad->PlayerCoinLab);
    const exchangItem& tmpl = *pad->TempChangeItem;
    EXPECT_TRUE(tmpl.Bg && tmpl.Button && tmpl.ButtonLab && tmpl.NeedItems && tmpl.GetItems && tmpl.tempBagItem &&
                tmpl.Num && tmpl.NeedMoney);
    EXPECT_TRUE(pad->TempItem->Bg && pad->TempItem->NpcIcon && pad->TempItem->NpcName && pad->TempItem->NpcTitle &&
                pad->TempItem->Red);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "C_SHOP_GET_EXCHANGE_LOG");
    // Rows made from the templates take their own size whatever the template rows' scale.
    pad->TempItem->transform()->SetLocalScale({2, 2, 2});
    pad->TempChangeItem->transform()->SetLocalScale({2, 2, 2});
    // Shows the panel again so that the NPC list is built anew from the template that was just
    // enlarged.
    pad->ShowPad(true);
    ASSERT_EQ(pad->NpcList.size(), 1u);
    npcitem& npc = *pad->NpcList[0];
    EXPECT_EQ(npc.transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(npc.Id(), 3001);
    EXPECT_EQ(npc.Bg->spriteName(), "内容 浅蓝底") << "the first entry is light";
    EXPECT_EQ(npc.NpcIcon->spriteName(), "npc_3001");
    EXPECT_FALSE(npc.Red->enabled()) << "an NPC the red data does not hold has no dot";
    data.RedData[3001] = true;
    // The dot is read from the red data when SetRed runs, so a change to the data needs this call
    // to show.
    npc.SetRed();
    EXPECT_TRUE(npc.Red->enabled());
    // The last argument is the entry's index; index 1 takes the dark background, so neighbouring
    // entries can be told apart.
    npc.SetData(3001, {}, 1);
    EXPECT_EQ(npc.Bg->spriteName(), "内容 深蓝底");
    // Choosing the NPC lists the rows of its tag, in table order: 2001 first, then 2002.
    pad->SetCurrentNpcShop(3001);
    ASSERT_EQ(pad->ExchangList.size(), 2u);
    exchangItem& gold = *pad->ExchangList[0];
    exchangItem& money = *pad->ExchangList[1];
    EXPECT_EQ(money.transform()->localScale(), engine::Vector3(1, 1, 1));
    ASSERT_EQ(gold._tempList.size(), 1u);
    EXPECT_TRUE(money._tempList.empty()) << "no cost item, no cost cell";
    EXPECT_TRUE(money.NeedMoney->gameObject()->activeSelf());

    Com::Message::S_SHOP_EXCHANGE reply;
    reply.set_shopid(2001);
    struct Step {
        int32_t count;
        bool enabled;
    };
    // The reply carries the new used count. The limit of row 2001 is 3, so 2 leaves the button on,
    // 3 turns it off, and 4 shows "4/3" with the button on again.
    for (const Step& step : {Step{2, true}, Step{3, false}, Step{4, true}}) {
        SCOPED_TRACE(step.count);
        reply.set_newnum(step.count);
        data.ExChangeResult(reply);
        EXPECT_EQ(gold.Num->text(), std::to_string(step.count) + "/3");
        EXPECT_EQ(gold.Button->isEnabled(), step.enabled) << "only a count equal to the limit disables";
    }
    // The replies named shop row 2001, so the other row keeps its state.
    EXPECT_TRUE(money.Button->isEnabled());
    sent.clear();
    money.OnClickExchange();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_SHOP_EXCHANGE");
}

TEST_F(MallPanelTest, CrossShopRowsFollowTheServersEntriesAndHideTheUnknown) {
    // The second number of COST_ITEM is the currency and the third the price: "0,14,2500" costs
    // 2500 of currency 14. Currency 7 in the second row has no picture among the three the row can
    // show.
    Store<T_base_exchange_shop>("ExchangeShopContainer",
                                "SHOP_ID,TYPE,COST_ITEM,GET_ITEM_INFO,LIMIT_NUM,REBATE\n"
                                "9001,11,\"0,14,2500\",\"1,1001,2\",3,8\n"
                                "9002,11,\"0,7,100\",\"1,1003,1\",0,0\n");
    PvpData& pvp = PvpData::Instance();
    // The first list holds what the server says is left of each entry, the second what the player
    // has bought. Entry 9999 has no table row, and 4 bought of 9001 is more than its limit of 3.
    pvp._crossShopLeft = {{9001, 2}, {9002, 1}, {9999, 1}};
    pvp._crossShopLog = {{9001, 4}};
    auto* pad = Open<Pad_CrossShop>("Pad_CrossShop", "ShowPad_CrossShop");
    ASSERT_TRUE(pad);
    ASSERT_TRUE(pad->Grid && pad->tempShopItem);
    std::vector<std::string> names;
    for (const Sent& m : sent) names.push_back(m.name);
    // Opening may send other messages first, so just the last two are compared, in their order.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"C_CROSS_SINGLE_GET_MYSSHOP", "C_SHOP_GET_EXCHANGE_LOG"}));
    // No server answer arrives in the test, so the rows are filled by a direct call from the lists
    // set above.
    pad->UpdateShopItems();
    ASSERT_EQ(pad->_shopitems.size(), 3u);
    const auto& bound = pad->_shopitems[0];
    EXPECT_TRUE(bound.Name && bound.Item && bound.LimitNum && bound.LimitNum2 && bound.Diamond && bound.Bind &&
                bound.Coin && bound.CostValue && bound.Discount);
    EXPECT_TRUE(bound.Bind->activeSelf());
    EXPECT_FALSE(bound.Diamond->activeSelf() || bound.Coin->activeSelf());
    EXPECT_EQ(bound._moneyType, 14);
    EXPECT_EQ(bound.CostValue->text(), "2500");
    EXPECT_EQ(bound.LimitNum->text(), "has2");
    EXPECT_EQ(bound.LimitNum2->text(), "mine0") << "bought beyond the limit shows 0";
    EXPECT_EQ(bound.Discount->text(), "off8");
    const auto& other = pad->_shopitems[1];
    EXPECT_FALSE(other.Bind->activeSelf() || other.Diamond->activeSelf() || other.Coin->activeSelf());
    EXPECT_EQ(other._cost, 100);
    EXPECT_EQ(other.LimitNum->text(), "") << "no own limit";
    // A REBATE of 0 hides the whole badge, the label's parent, and not just the text.
    EXPECT_FALSE(other.Discount->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(pad->_shopitems[2].Go->activeSelf()) << "an entry the table does not know";

    // Fewer entries: the surplus rows hide; a row with nothing left buys nothing.
    pvp._crossShopLeft = {{9001, 0}};
    // Row objects are kept and reused: the list may stay longer than the entries, so visibility
    // and not its size tells what is shown.
    pad->UpdateShopItems();
    EXPECT_TRUE(pad->_shopitems[0].Go->activeSelf());
    EXPECT_FALSE(pad->_shopitems[1].Go->activeSelf());
    sent.clear();
    pad->_shopitems[0].OnClickThis();
    EXPECT_TRUE(sent.empty());
    // PvpData is a singleton that outlives the fixture, so the lists are emptied for the tests
    // that follow.
    pvp._crossShopLeft.clear();
    pvp._crossShopLog.clear();
}

TEST_F(MallPanelTest, ASecondTapOnTheSelectedCardPreviewsItsRowForTenSeconds) {
    // Row 201 has a STYLE and a SHOW_ID and therefore a preview picture; row 203 has neither.
    Store<T_base_shop>("ShopContainer",
                       "SHOP_ID,PAGE,PAGING,TAG,BIND_DIAMOND,DIAMOND,LIMIT_NUM,ITEM_ID,SAVE_TYPE,SHOW,STYLE,SHOW_ID\n"
                       "201,0,0,1,0,80,0,1003,0,1,2,icon_1003\n"
                       "203,0,0,1,0,90,0,1001,0,1,0,\n");
    Pad_ShoppingMallData::Instance()->InitData();
    // The server clock is set before the preview opens, because the closing time is worked out
    // from it at that moment.
    TimerManager::Main().SetServerTime(1767225600000LL);
    Pad_ShoppingMall* pad = Open();
    ASSERT_TRUE(pad);
    Tab(*pad, 0);
    ASSERT_GE(pad->CenterShopList.size(), 2u);
    ShowModeTip* tip = pad->showModeTip ? pad->showModeTip->GetComponent<ShowModeTip>().get() : nullptr;
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->mode && tip->icon && tip->TitleName && tip->ButtonName && tip->ShopItem && tip->CloseBg &&
                tip->OpenTime && tip->Mask);
    EXPECT_TRUE(tip->ShopItem->Bagitem && tip->ShopItem->CostNum) << "the tip's card binds its own widgets";
    ShopItem& iconRow = *pad->CenterShopList[0];
    // The first call selects the card and the second, on the card already selected, opens the
    // preview.
    pad->SelectShopItem(&iconRow, true);
    pad->SelectShopItem(&iconRow, true);
    ASSERT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_TRUE(tip->icon->gameObject()->activeSelf());
    EXPECT_EQ(tip->icon->spriteName(), "icon_1003");
    ASSERT_TRUE(tip->ShopItem->Config);
    EXPECT_EQ(tip->ShopItem->Config->SHOP_ID, 201);
    // The clock is set in milliseconds while the end time is kept in seconds: 1767225600 plus the
    // ten seconds of the preview.
    EXPECT_EQ(tip->_endTime, 1767225600 + 10);

    // Ten server seconds on, the next check closes it.
    TimerManager::Main().SetServerTime(1767225610000LL);
    // Seventy frames of 0.02 seconds make 1.4 seconds of game time, enough for a check that does
    // not run on every frame; the ten seconds themselves come from the server clock.
    rt.Frames(70, 0.02f);
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    // A row without a preview opens nothing; tapping another card closes an open tip.
    ShopItem& plain = *pad->CenterShopList[1];
    // The same two calls as above, on the row without a picture, so the difference lies in the row
    // and not in the taps.
    pad->SelectShopItem(&plain, true);
    pad->SelectShopItem(&plain, true);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

}  // namespace
