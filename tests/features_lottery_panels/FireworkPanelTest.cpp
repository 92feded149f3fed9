// The firework panel from its packaged template over a stand-in of the activity data object that
// offers the fireworks' state: bound paths of every class, the show's animations (start delay,
// a pause after each pass, all stopped on hide), the buy dialog's count and the requests of the
// buy and the exchange rows with their limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "common/TimerManager.h"
#include "features/activity/BackStageAppData.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/panels/FireworkPages.h"
#include "features/lottery/panels/Pad_Firework.h"
#include "hotfix/FillSlot.h"
#include "protocol/proto/golden_egg.pb.h"
#include "ui/PadDataManager.h"
#include "uikit/UIInput.h"

namespace {

using engine::Ref;

class FakeFireworks : public BackStageAppData {
public:
    using BackStageAppData::BackStageAppData;
    void GetFireworkCost(int32_t& type, int32_t& cost) const override {
        type = costType;
        cost = price;
    }
    std::string GetFireworkNeedItem() const override { return "1001"; }
    int64_t GetFireworkActEndTime() const override { return end; }
    void DailyFirstOpen(int32_t param) override { dailyOpens.push_back(param); }
    int32_t costType = 2, price = 30;
    int64_t end = 0;
    std::vector<int32_t> dailyOpens;
};

class FireworkPanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        PadDataManager::Registration<FakeFireworks> fake("BackStageAppData");
        PadDataManager::DisposAll();
        fw = PadDataManager::Get<FakeFireworks>("BackStageAppData");
        ASSERT_NE(fw, nullptr);
        for (const char* param : {"2,500,3000", "7,0,1000", "1"}) {
            Com::Message::FireworksItemMsg& m = fw->fireworksItems.emplace_back();
            m.set_reward("1,1004,1");
            m.set_param(param);
        }
        for (int32_t id : {5, 6}) {
            Com::Message::FireworksItemComposeMsg& c = fw->fireworksItemComposes.emplace_back();
            c.set_id(id);
            c.set_costitem("2001,4");
            c.set_reward("1,1006,1");
            c.set_limitcnt(id == 5 ? 200 : 3);
        }
        fw->fireworksItemsState[6] = 3;
        fw->fireworksExchangeNeedItemId = 2001;
        role.bndyb = 1234;
    }
    void TearDown() override {
        PadDataManager::Registration<BackStageAppData> real("BackStageAppData");
        PanelFixture::TearDown();
    }
    Pad_Firework* Open() { return OpenPanel<Pad_Firework>("Pad_Firework", "ShowPad_Firework"); }
    static std::vector<uint8_t> Do(int32_t type, int32_t cnt, int32_t id) {
        Com::Message::C_DO_FIREWORKS m;
        m.set_type(type);
        m.set_cnt(cnt);
        m.set_fireworkscomposeid(id);
        return Tables::Frame(m);
    }
    FakeFireworks* fw = nullptr;
};

TEST_F(FireworkPanel, TheTemplateBindsEveryClassAndTheShowPlays) {
    Pad_Firework* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    const std::pair<std::string, std::string> bound[] = {
        {PathOf(pad->closeBtn, root), "closeBtn"}, {PathOf(pad->currDiamond, root), "Diamond/currDiamond"},
        {PathOf(pad->needItem, root), "Sale/needItem"}, {PathOf(pad->buyDialog, root), "Pages/buyDialog"},
        {PathOf(pad->shopPage, root), "Pages/shopPage"}, {PathOf(pad->helpPage, root), "Pages/helpPage"},
        {PathOf(pad->buyDialog->NumInput, root), "Pages/buyDialog/NumInput"},
        {PathOf(pad->buyDialog->minusBtn, root), "Pages/buyDialog/minus"},
        {PathOf(pad->shopPage->Item, root), "Pages/shopPage/Grid/Item"},
        {PathOf(pad->shopPage->Father, root), "Pages/shopBg"},
        {PathOf(pad->helpPage->ExplanationContent, root), "Pages/helpPage/Scroll/ExplanationContent"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    ASSERT_EQ(pad->items.size(), 6u);
    ASSERT_EQ(pad->effects.size(), 6u);
    EXPECT_EQ(fw->dailyOpens, std::vector<int32_t>{4});
    EXPECT_EQ(pad->items[0]->bagItem()->ItemId, 1004);
    EXPECT_EQ(pad->needItem->bagItem()->ItemId, 1001);
    EXPECT_EQ(pad->needItemPrice->text(), "30");
    EXPECT_EQ(pad->needItemSprite->spriteName(), "新绑钻");
    EXPECT_EQ(pad->currDiamond->text(), "1234");
    EXPECT_EQ(pad->currDiamondPic->spriteName(), "新绑钻（小）");
    EXPECT_EQ(pad->actEndTime->text(), "RichmanTip.ActiveEnd");

    // "2,500,3000": the "04_00" frames half a second after the show; after a pass, 3 s hidden.
    const Ref<UISpriteAnimation> first = pad->effects[0], second = pad->effects[1];
    EXPECT_EQ(first->namePrefix(), "04_00");
    EXPECT_EQ(second->namePrefix(), "03_00");
    EXPECT_FALSE(Active(first));
    rt.Frames(5, 0.02f);
    EXPECT_TRUE(Active(second));  // no delay
    rt.Frames(15, 0.02f);
    EXPECT_FALSE(Active(first));
    rt.Frames(10, 0.02f);
    EXPECT_TRUE(Active(first));
    // The pass plays the panel's own frames and, at its end, vanishes by itself.
    EXPECT_GE(first->frames(), 2);
    EXPECT_EQ(first->GetComponent<UISprite>()->spriteName().rfind("04_00", 0), 0u);
    int passFrames = 0;
    while (Active(first) && passFrames < 200) {
        rt.Frames(1, 0.02f);
        ++passFrames;
    }
    EXPECT_FALSE(Active(first));
    EXPECT_LT(passFrames, 200) << "the pass never ended";
    rt.Frames(140, 0.02f);
    EXPECT_FALSE(Active(first));
    rt.Frames(20, 0.02f);
    EXPECT_TRUE(Active(first));
    // "1" has no delay part: no animation. Hiding stops everything.
    EXPECT_FALSE(Active(pad->effects[2]));
    first->onFinished();
    pad->ShowPad(false);
    rt.Frames(200, 0.02f);
    for (const Ref<UISpriteAnimation>& e : pad->effects) EXPECT_FALSE(Active(e));
}

TEST_F(FireworkPanel, BuyCountAndExchangeLimits) {
    LoadTips();
    Pad_Firework* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tap(pad->buyBtn);
    FireworkBuyDialog& buy = *pad->buyDialog;
    ASSERT_TRUE(buy.IsShow());
    EXPECT_EQ(buy.NumInput->value(), "1");
    Tap(buy.minusBtn);
    EXPECT_EQ(buy.NumInput->value(), "1");
    EXPECT_EQ(buy.SumPrice->text(), "30");
    buy.NumInput->SetValue("abc");
    buy.OnChangeInputNum();
    EXPECT_EQ(buy.NumInput->value(), "1");
    buy.NumInput->SetValue("5");
    Tap(buy.add10Btn);
    EXPECT_EQ(buy.NumInput->value(), "15");
    EXPECT_EQ(buy.SumPrice->text(), "450");
    Tap(buy.BuyBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Do(1, 15, 0));
    EXPECT_FALSE(buy.IsShow());

    tables.sent.clear();
    Tap(pad->exchangeBtn);
    FireworkShopPage& shop = *pad->shopPage;
    ASSERT_TRUE(shop.IsShow());
    EXPECT_TRUE(Active(shop.Father));
    ASSERT_EQ(shop._items.size(), 2u);
    // 200 allowed, none used: no limit text, the button live; sends the exchange.
    EXPECT_EQ(shop._items[0]->Limit->text(), "");
    EXPECT_EQ(shop._items[0]->Price->text(), "4");
    Tap(shop._items[0]->BuyBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Do(2, 1, 5));
    // 3 of 3 used: greyed, "IsLimit", nothing sent.
    EXPECT_EQ(shop._items[1]->LeftCnt, 0);
    EXPECT_EQ(shop._items[1]->Limit->text(), "LotteryTip.ExchangeCnt 0");
    // Greyed: the label gives way to its grey copy; the live row keeps its label.
    EXPECT_FALSE(Active(shop._items[1]->BuyBtnLab));
    EXPECT_TRUE(Active(shop._items[0]->BuyBtnLab));
    Tap(shop._items[1]->BuyBtn);
    EXPECT_EQ(tips->lastPopTip, "LotteryTip.IsLimit");
    EXPECT_EQ(tables.sent.size(), 1u);

    // The row's steps are its own operations: a fix in a slot runs where the row calls it, from
    // the page's showing and from the finger on the buy button.
    struct Case {
        const char* slot;
        bool tap;
    };
    for (const Case& c : {Case{"__FireworkExchangeItem__SetPrice_String_Void__Delegate", false},
                          Case{"__FireworkExchangeItem__OnClickBuy_Void__Delegate", true}}) {
        SCOPED_TRACE(c.slot);
        std::vector<void*> callers;
        const bool filled = c.tap ? hotfix::FillSlot<void(void*)>(c.slot, [&](void* self) { callers.push_back(self); })
                                  : hotfix::FillSlot<void(void*, const std::string&)>(
                                        c.slot, [&](void* self, const std::string&) { callers.push_back(self); });
        ASSERT_TRUE(filled);
        shop._items[0]->Price->SetText("");
        tables.sent.clear();
        if (c.tap) Tap(shop._items[0]->BuyBtn);
        else shop.ShowPage(true);
        hotfix::ClearSlot(c.slot);
        ASSERT_FALSE(callers.empty());
        EXPECT_EQ(callers[0], static_cast<void*>(shop._items[0].get()));
        EXPECT_TRUE(tables.sent.empty()) << "the replaced tap sends nothing";
        if (!c.tap) EXPECT_EQ(shop._items[0]->Price->text(), "") << "the replaced price writes nothing";
    }
    shop.ShowPage(true);
    EXPECT_EQ(shop._items[0]->Price->text(), "4") << "without the fix the row shows its price again";
    Tap(shop.CloseBtn);
    EXPECT_FALSE(Active(shop.Father));
}

// The help button opens the help page over the panel: its text starts at the top of the page's
// view, inside the view's clip, and the close button takes a finger over it.
TEST_F(FireworkPanel, TheHelpTextStartsInsideItsView) {
    UseFingers();
    Pad_Firework* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tap(pad->helpBtn);
    FireworkHelpPage& help = *pad->helpPage;
    ASSERT_TRUE(help.gameObject()->activeInHierarchy());
    rt.Frames(1);
    ASSERT_TRUE(help.ScrollView && help.ExplanationContent);
    const Ref<UIPanel> view = help.ScrollView->panel();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->hasClipping()) << "the help text clips";
    EXPECT_TRUE(view->IsVisible(*help.ExplanationContent));
    const float top = help.ExplanationContent->worldCorners()[1].y, viewTop = view->worldCorners()[1].y;
    EXPECT_LT(top, viewTop + 5) << "the text's top lies at the view's top";
    EXPECT_GT(top, viewTop - 5) << "the text's top lies at the view's top";
    EXPECT_TRUE(Reached(help.CloseBtn));
}

}  // namespace
