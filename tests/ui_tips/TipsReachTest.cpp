// Every tip of the tips layer, shown on its own over the 1280 x 720 screen from its real template:
// each control it shows takes a finger (a collider, a centre on the screen that a finger
// reaches), as the reach check of the running client finds them. What answers a tip's taps is
// bound when the tip is shown with its data, so that part of the check is the panel sweep's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TipsFixture.h"
#include "common/GameTexts.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_item.h"
#include "engine/io/Device.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/widgets/BubbleText.h"
#include "ui/tips/UIToolDialogBuyTip.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/PadHost.h"
#include "uikit/UICamera.h"
#include "uikit/UIReach.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"

namespace tipstest {
namespace {

class TipsReach : public TipsFixture {
protected:
    void SetUp() override {
        engine::Device::Reset();
        UICamera::ResetInputState();
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        engine::GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
        TipsFixture::SetUp();
        go->transform()->SetParent(root->transform(), false);
        rt.Frames(1);
    }
    void TearDown() override {
        TipsFixture::TearDown();
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        UICamera::ResetInputState();
    }
    engine::Ref<engine::GameObject> root;
};

TEST_F(TipsReach, EveryTipsControlsTakeAFinger) {
    std::string faults;
    int tips = 0;
    auto layer = go->transform();
    for (int i = 0; i < layer->childCount(); ++i) {
        engine::Ref<engine::GameObject> tip = layer->GetChild(i)->gameObject();
        const bool was = tip->activeSelf();
        for (int j = 0; j < layer->childCount(); ++j) layer->GetChild(j)->gameObject()->SetActive(j == i);
        rt.Frames(2);
        if (!tip->activeInHierarchy()) continue;  // a tip that puts itself away without its data
        ++tips;
        for (const UIReachFault& f : UIReachFaults(tip))
            if (f.what.find("nothing answers") == std::string::npos) faults += "  " + f.path + ": " + f.what + "\n";
        tip->SetActive(was);
    }
    EXPECT_GE(tips, 20) << "the tips were not shown";
    EXPECT_TRUE(faults.empty()) << "controls a finger cannot use:\n" << faults;
}

// The buy dialog as a finger meets it: each caption lies on the button it names, so a finger on
// "购买" buys and one on "取消" cancels; +1, -1 and +10 count; a finger beside the dialog lands
// on its backdrop, never on what lies under it.
TEST_F(TipsReach, TheBuyDialogsCaptionsLieOnTheirButtons) {
    common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) -> std::string {
        const std::string k = std::string(group) + "." + std::string(key);
        if (k == "common.buy") return "购买";
        if (k == "common.cancel") return "取消";
        if (k == "shop.ten") return "10";
        if (k == "shop.tip_0") return "购买数量";
        return k;
    });
    UIToolDialogBuyTip& buy = *tips->toolDialogBuyTip;
    std::vector<int> bought;
    auto open = [&] {
        tips->ShowToolDialogBuyTip(true, "Potion", 1, 7, 99, [&](int n) { bought.push_back(n); });
        rt.Frames(1);
    };
    open();
    auto labelAt = [&](const std::string& text) {
        for (auto& l : buy.gameObject()->GetComponentsInChildren<UILabel>())
            if (l->text() == text) return l->gameObject();
        return engine::Ref<engine::GameObject>();
    };
    auto underCaption = [&](const std::string& text) {
        auto l = labelAt(text);
        EXPECT_TRUE(l) << "no caption " << text;
        if (!l) return std::string();
        auto hit = UICamera::ObjectAt(UICamera::ScreenPointOf(l));
        return hit ? std::string(hit->name()) : std::string("nothing");
    };
    EXPECT_EQ(underCaption("购买"), "Buy");
    EXPECT_EQ(underCaption("取消"), "Cancel");
    EXPECT_EQ(underCaption("+10"), "Add10");
    EXPECT_EQ(underCaption("+1"), "Add");
    EXPECT_EQ(underCaption("-1"), "minus");
    // Every button shows a sprite.
    for (const char* name : {"Buy", "Cancel", "Add", "minus", "Add10"}) {
        auto b = Node(std::string("toolDialogBuyTip/") + name);
        ASSERT_TRUE(b) << name;
        EXPECT_FALSE(b->GetComponent<UISprite>()->spriteName().empty()) << name;
    }
    // The count by finger: +10, +1, -1 from 1 make 11; 购买 hands it over.
    for (const char* caption : {"+10", "+1", "-1", "+1"}) UICamera::Tap(UICamera::ScreenPointOf(labelAt(caption)));
    EXPECT_EQ(buy.NumInput->text(), "12");
    UICamera::Tap(UICamera::ScreenPointOf(labelAt("购买")));
    EXPECT_EQ(bought, (std::vector<int>{12}));
    EXPECT_FALSE(buy.gameObject()->activeSelf());
    open();
    UICamera::Tap(UICamera::ScreenPointOf(labelAt("取消")));
    EXPECT_EQ(bought.size(), 1u) << "cancel bought";
    EXPECT_FALSE(buy.gameObject()->activeSelf());
    // Beside the dialog a finger meets its backdrop, above the tips that lie under it.
    open();
    for (engine::Vector2 p : {engine::Vector2(60, 60), engine::Vector2(1220, 660), engine::Vector2(640, 650)}) {
        auto hit = UICamera::ObjectAt(p);
        ASSERT_TRUE(hit) << p.x << "," << p.y << ": nothing takes the finger";
        EXPECT_TRUE(hit->transform()->IsChildOf(*buy.transform())) << hit->transform()->GetPath();
    }
    common::GameTexts::SetLanguage(nullptr);
}

// The dialog's go button as a finger meets it: shown only for a message that carries a link, it
// takes the finger on its place, follows the first link and then confirms; a message without a
// usable link hides it, and a finger on its place follows nothing.
TEST_F(TipsReach, TheDialogsGoButtonIsThereOnlyForALinkAndFollowsIt) {
    std::vector<std::string> links;
    PadHost::Linkfun = [&](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    UIToolDialogTip& dialog = *tips->ToolDialogTip;
    auto goBtn = Node("ToolDialogTip/Go");
    ASSERT_TRUE(goBtn);
    int sure = 0;
    tips->ShowDialogTip("前往 [url=KEY_1]那里[/url] 或 [url=KEY_2]", [&] { ++sure; }, [] {});
    rt.Frames(1);
    ASSERT_TRUE(goBtn->activeInHierarchy()) << "a message with a link offers no go";
    for (const UIReachFault& f : UIReachFaults(dialog.gameObject()))
        EXPECT_EQ(f.path.find("/Go"), std::string::npos) << f.path << ": " << f.what;
    const engine::Vector2 at = UICamera::ScreenPointOf(goBtn);
    auto hit = UICamera::ObjectAt(at);
    ASSERT_TRUE(hit);
    EXPECT_EQ(std::string(hit->name()), "Go");
    EXPECT_TRUE(UICamera::Tap(at));
    EXPECT_EQ(links, (std::vector<std::string>{"KEY_1"}));
    EXPECT_EQ(sure, 1);
    EXPECT_FALSE(dialog.gameObject()->activeSelf());
    for (const char* text : {"没有链接", "[url=]空的", "[url=KEY_3 未闭合"}) {
        SCOPED_TRACE(text);
        tips->ShowDialogTip(text, [&] { ++sure; }, [] {});
        rt.Frames(1);
        EXPECT_FALSE(goBtn->activeInHierarchy());
        UICamera::Tap(at);
        EXPECT_EQ(links.size(), 1u);
    }
    PadHost::Linkfun = nullptr;
}

int ItemQueueNo() {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == "ItemContainer") return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// The item cells a tip shows a player's rewards in: a finger on a cell of the reward tip or on
// the item of an item bubble opens that item's tip, as any item cell does.
TEST_F(TipsReach, AFingerOnARewardCellOrABubblesItemOpensItsTip) {
    LoadConfigManager manager;
    LoadConfigManager::ResetTables();
    config_test::Bytes b = config_test::Table(1, 2);
    config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 30001}, {"QUALITY", 2}});
    config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", 30002}, {"QUALITY", 3}});
    LoadConfigManager::StoreTable(ItemQueueNo(), b.b, "ItemContainer");
    std::vector<int> opened;
    const auto keep = GuiBagItem::links().showTip;
    GuiBagItem::links().showTip = [&](const BagItemPtr& item) { opened.push_back(item ? item->ItemId : 0); };

    tips->ToolShowReward->ShowRewardTip(30001, 2, false);
    rt.Frames(2);
    auto grid = Node("ToolShowReward/Grid");
    ASSERT_TRUE(grid);
    engine::Ref<engine::GameObject> cell;
    for (int i = 0; i < grid->transform()->childCount(); ++i)
        if (auto c = grid->transform()->GetChild(i)->gameObject(); c->activeInHierarchy()) cell = c;
    ASSERT_TRUE(cell) << "the reward tip shows no cell";
    EXPECT_TRUE(UICamera::Tap(UICamera::AimPointOf(cell))) << "nothing takes a finger on the cell";
    EXPECT_EQ(opened, (std::vector<int>{30001}));
    std::string faults;
    for (const UIReachFault& f : UIReachFaults(Node("ToolShowReward"))) faults += "  " + f.path + ": " + f.what + "\n";
    EXPECT_TRUE(faults.empty()) << faults;
    tips->ToolShowReward->ClosePanel(cell);

    tips->ToolPopTip->ShowItemPop(30002, 4);
    rt.Frames(1);
    engine::Ref<engine::GameObject> item;
    for (const auto& e : tips->ToolPopTip->bubble->entries())
        if (e.time > 0 && e.bagitem) item = e.bagitem->gameObject();
    ASSERT_TRUE(item) << "no item bubble";
    EXPECT_TRUE(UICamera::Tap(UICamera::AimPointOf(item))) << "nothing takes a finger on the bubble's item";
    EXPECT_EQ(opened, (std::vector<int>{30001, 30002}));

    GuiBagItem::links().showTip = keep;
    LoadConfigManager::ResetTables();
}

}  // namespace
}  // namespace tipstest
