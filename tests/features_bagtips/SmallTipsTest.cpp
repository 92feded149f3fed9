// The small bag tips on the tips layer: every bound field of their nodes, the cell purchase,
// batch use, the experience choice, the item list popup and the item source tips.
#include <gtest/gtest.h>

#include <any>

#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/ItemLinkObj.h"
#include "features/bag/ItemOrigion.h"
#include "features/bag/ToolOpenBox.h"
#include "features/bag/ToolUseItem.h"
#include "features/bag/UIToolAddExp.h"
#include "features/bag/UIToolBatchUseTip.h"
#include "features/bag/UIToolLinkBag.h"
#include "features/bag/UIToolLinkFuncTips.h"
#include "features/bag/UIToolTipsItemShow.h"
#include "features/bag/BagLinks.h"
#include "features/equip/EquipStrengthenHandlers.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "features_bagtips/BagTipsFixture.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "protocol/proto/bag.pb.h"
#include "ui/PadHost.h"
#include "ui/widgets/RichText.h"
#include "common/GameTexts.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

constexpr int32_t kPotion = 1001, kOther = 1002;

class SmallTips : public bagtips_test::BagTips {
protected:
    void SetUp() override {
        BagTips::SetUp();
        // Item 1234 serves the source tests, where its name has to appear as the list's heading.
        Items(kItemColumns,
              "1001,小还丹,1,0,2,2,1000,0,1,0,0,0,0,0,0,0,0,,0\n"
              "1002,大还丹,1,0,2,2,1000,0,2,0,0,0,0,0,0,0,0,,0\n"
              "1234,玄铁,1,0,2,2,1000,0,2,0,0,0,0,0,0,0,0,,0\n");
    }
};

// Every reference field of each bag tip (and of each use panel entry) resolves in the template.
TEST_F(SmallTips, EveryBoundFieldOfTheBagTipNodesResolves) {
    // Each pair is a node path under the layer and the registered name of the component expected
    // on it.
    const std::pair<const char*, const char*> nodes[] = {
        {"ToolUseItems", "ToolUseItem"},         {"ToolOpenBox", "ToolOpenBox"},
        {"itemShow", "UIToolTipsItemShow"},      {"ToolLinkFuncTips", "UIToolLinkFuncTips"},
        {"ToollinkbagTip", "UIToolLinkBag"},     {"ToolBatchUseTip", "UIToolBatchUseTip"},
        {"ToolAddExp", "UIToolAddExp"},          {"ItemSource", "ItemOrigion"},
        {"ItemSource/LinkEntry", "ItemLinkObj"},
    };
    for (const auto& [path, type] : nodes) {
        auto t = go->transform()->Find(path);
        ASSERT_TRUE(t) << path;
        const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
        ASSERT_NE(info, nullptr) << type;
        engine::Component* c = nullptr;
        // The type has to match exactly; a component of a derived type is not taken for it.
        for (auto& comp : t->gameObject()->components())
            if (engine::TypeRegistry::OfObject(*comp) == info) c = comp;
        ASSERT_NE(c, nullptr) << path;
        for (const engine::FieldInfo& f : info->ownFields()) {
            const engine::FieldValue v = f.get(*c);
            if (v.kind == engine::FieldValue::Kind::ObjectRef)
                EXPECT_TRUE(engine::Ref<engine::Object>(v.object)) << path << "." << f.name;
            // UseItemData is left out because its entries are structs, not object references; they
            // are checked one by one below. An empty list passes here.
            if (v.kind == engine::FieldValue::Kind::List && f.name != "UseItemData")
                for (const engine::FieldValue& item : v.list)
                    EXPECT_TRUE(engine::Ref<engine::Object>(item.object)) << path << "." << f.name;
        }
    }
    const ToolUseItem& dialog = Tip<ToolUseItem>("ToolUseItems");
    ASSERT_EQ(dialog.UseItemData.size(), 5u);
    for (const UseItemInfo& e : dialog.UseItemData) {
        EXPECT_TRUE(e.Master && e.DesLabel && e.Input && e.Bg && e.ScrollView && e.OprationBtn && e.CancelBtn)
            << int(e.UseType);
    }
}

// A purchase may be paid from both currencies at once. The role holds 50 + 60 = 110 and a cell
// costs 10: ten cells cost 100, more than either currency alone, and still reach the question,
// while twelve cost 120 and are refused.
TEST_F(SmallTips, TheCellPurchaseTestsBothCurrenciesTogether) {
    role.yb = 50;
    role.bndyb = 60;
    ToolOpenBox& box = Tip<ToolOpenBox>("ToolOpenBox");
    struct Case {
        int num;
        bool asks;
    };
    for (const Case& c : {Case{10, true}, Case{12, false}}) {
        // The requests of the round before would otherwise be counted again.
        sent.clear();
        tips->ShowOpenBox(true, c.num, 280, 10, true, false);
        EXPECT_EQ(box.Price->text(), std::to_string(c.num * 10));
        EXPECT_EQ(box.PiiceType->spriteName(), "新绑钻（小）");
        box.OnClickBuy();
        // The box closes on the buy click whether the purchase is asked about or refused.
        EXPECT_FALSE(Shown("ToolOpenBox"));
        // The refused round also relies on the first round's Confirm having closed the dialog.
        EXPECT_EQ(DialogShown(), c.asks) << c.num;
        if (!c.asks) {
            EXPECT_EQ(tips->lastPopTip, "require.diamond");
            continue;
        }
        Confirm();
        const auto open = SentOf<Com::Message::C_OPEN_BACKPACK_GRID>();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].opennum(), 10);
    }
    // Plus stops at what is left; the warehouse buys its own cells.
    tips->ShowOpenBox(true, 119, 120, 10, false, true);
    // From 119 the first click reaches the limit of 120 and the second changes nothing.
    box.OnClickAdd();
    box.OnClickAdd();
    EXPECT_EQ(box.InputNum->text(), "120");
    // One cell costs 10, which the 110 covers; the 120 cells on show would cost 1200 and end in
    // the refusal instead of the question.
    box._num = 1;
    sent.clear();
    box.OnClickBuy();
    Confirm();
    ASSERT_EQ(SentOf<Com::Message::C_STORAGE_BUY>().size(), 1u);
    EXPECT_EQ(SentOf<Com::Message::C_STORAGE_BUY>()[0].gridnum(), 1);
}

TEST_F(SmallTips, BatchUseTakesWhatTheStackStillHolds) {
    BagPacks& s = Store();
    // 301 is the id of the stack in the bag, the one a use request carries, and not the item id.
    const BagItemPtr stack = Put(s.BagItemPackIndexs, 301, kPotion, 8);
    UIToolBatchUseTip& batch = Tip<UIToolBatchUseTip>("ToolBatchUseTip");
    batch.Show(stack, true);
    EXPECT_EQ(batch.labNum->text(), "8");
    // The tip opens at the whole stack, so plus has nowhere to go.
    batch.OnClickAdd();
    EXPECT_EQ(batch.labNum->text(), "8");
    // The stack shrinks while the tip still shows 8. The request has to carry the 5 that are left,
    // so the count is checked again at the click.
    stack->Num = 5;
    batch.OnClickBatchUse();
    EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{301, 5}}));
    // A stack that left the bag sends nothing.
    sent.clear();
    batch.Show(stack, true);
    // The test still holds the stack with its count of 5, so the tip can't go by the item alone;
    // it has to notice that the bag no longer contains it.
    s.BagItemPackIndexs.Clear();
    batch.OnClickBatchUse();
    EXPECT_TRUE(sent.empty());
}

TEST_F(SmallTips, TheExperienceChoiceSendsTheChosenOption) {
    UIToolAddExp& exp = Tip<UIToolAddExp>("ToolAddExp");
    // The 1000 is the base of all three offers (1000 x 1.2 = 1200), and 301 comes back as the bag
    // id in the request.
    exp.Show(true, 1000, 301);
    rt.Frames(1);
    EXPECT_EQ(exp.LebelShow[0]->text(), "直接获得1000经验");
    EXPECT_EQ(exp.LebelShow[1]->text(), "VIP免费获得1200经验（1.2倍）");
    EXPECT_EQ(exp.LebelShow[2]->text(), "消耗20钻石获得1200经验（1.2倍经验）");
    // Options count from 1 and labels from 0, so toggle 3 belongs to LebelShow[2]. Setting the
    // toggle rather than NowSelection also proves that the two are connected.
    Tip<UIToggle>("ToolAddExp/3").Set(true);
    EXPECT_EQ(exp.NowSelection, 3);
    exp.OnClickSure();
    const auto uses = SentOf<Com::Message::C_USE_BACKPACK_ITEM>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].getexpcondition(), 3);
    EXPECT_EQ(uses[0].num(), 1);
    EXPECT_EQ(uses[0].playerbackpackid(), 301);
    EXPECT_FALSE(Shown("ToolAddExp"));
}

// The server's experience offer (S_BAOHU_EXP) is parsed and left to the downloaded scripts: with
// the bag's hooks installed, the compiled handler opens no tip and sends nothing.
TEST_F(SmallTips, TheServersExperienceOfferIsParsedAndLeftToTheScripts) {
    InstallBagLinks();
    tips->gameObject()->SetActive(false);
    Com::Message::S_BAOHU_EXP offer;
    offer.set_exp(500);
    offer.set_playerbackpackid(302);
    // The handler is given a pointer into this string, so it has to be a named local that outlives
    // the call.
    const std::string bytes = offer.SerializeAsString();
    NetSocket::Handler::SBaohuExp h;
    h.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 5905);
    ASSERT_TRUE(h.message());
    EXPECT_EQ(h.message()->exp(), 500);
    EXPECT_EQ(h.message()->playerbackpackid(), 302);
    // Parsing and acting are separate steps; the fields are checked before the action runs.
    h.action();
    rt.Frames(1);
    EXPECT_FALSE(Shown("ToolAddExp"));
    EXPECT_TRUE(SentOf<Com::Message::C_USE_BACKPACK_ITEM>().empty());
}

TEST_F(SmallTips, TheItemListShowsOwnedCountsAndReusesItsCells) {
    // The cell factory over a cell of the layer itself.
    auto factoryGo = engine::GameObject::Create("Factory");
    auto factory = factoryGo->AddComponent<GuiBagItemTools>();
    // The factory needs its cell before the first ShowItem, which builds the list's cells.
    factory->guiBagItem = go->transform()->Find("ToolBatchUseTip/Item")->gameObject();
    BagPacks& s = Store();
    // Two potions and none of kOther give one entry with enough and one without.
    Put(s.BagItemPackIndexs, 301, kPotion, 2);
    auto make = [](int32_t id) {
        BagItemPtr b = BagItem::Create(BagItemType::Generic, id);
        b->ItemId = id;
        b->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
        // The count of a listed item is the amount needed, the figure after the slash.
        b->Num = 1;
        return b;
    };
    std::vector<BagItemPtr> five{make(kPotion), make(kOther), make(kPotion), make(kOther), make(kPotion)};
    int acted = 0;
    tips->ShowItem(true, &five, [&acted] { ++acted; }, "T", "D", "B", false);
    UIToolTipsItemShow& list = Tip<UIToolTipsItemShow>("itemShow");
    ASSERT_EQ(list._bagitems.size(), 5u);
    // Owned stands before needed: 2 of 1 is enough and takes the first colour, 0 of 1 falls short
    // and takes the other.
    EXPECT_EQ(list._bagitems[0]->CountLabel->text(), "[198F4E]2/1");
    EXPECT_EQ(list._bagitems[1]->CountLabel->text(), "[E74444]0/1");
    std::vector<BagItemPtr> three(five.begin(), five.begin() + 3);
    tips->ShowItem(true, &three, nullptr, "", "", "", true);
    // Going from five items to three destroys nothing: the cells stay in the list and the surplus
    // ones, from index 3 on, are switched off.
    EXPECT_EQ(list._bagitems.size(), 5u);
    EXPECT_FALSE(list._bagitems[3]->gameObject()->activeSelf());
    // Empty texts are not treated alike: an empty title clears the "T" of the first call, while an
    // empty button text leaves its "B" standing.
    EXPECT_EQ(list._title->text(), "");
    EXPECT_EQ(list.btn_act_text->text(), "B");
    // The stored action runs once.
    tips->ShowItem(true, &three, [&acted] { ++acted; }, "", "", "", false);
    // Only the action of the latest call may run, and the first click uses it up. A count of 1
    // therefore also shows that the action given with the five items was dropped.
    list.OnClickAct();
    list.OnClickAct();
    EXPECT_EQ(acted, 1);
    // The factory stands outside the layer, so TearDown would not remove it.
    engine::DestroyImmediate(engine::Ref<engine::Object>(factoryGo));
}

TEST_F(SmallTips, TheSourceTipAndTheSourceList) {
    // The three items cover two sources, six and one; a quoted cell keeps its commas.
    config_tables_test::Store<T_base_itemlink>("ItemLinkContainer", "ID,LINK\n1234,\"1,5\"\n1001,\"1,2,3,4,5,6\"\n1002,5\n");
    config_tables_test::Store<T_base_link>("LinkContainer",
                                           "LINL_ID,NAME,LINK,TYPE,DES\n1,摆摊,[url=playerShop],1,\n5,商城,[url=openui_shop_1],1,\n");
    std::vector<std::string> ran;
    auto saved = PadHost::Linkfun;
    // The hook is global and this one writes to a local, so the saved one has to be back before
    // the test ends.
    PadHost::Linkfun = [&ran](const std::string& link, PadConst::OpenUiType) { ran.push_back(link); };
    UIToolLinkFuncTips& src = Tip<UIToolLinkFuncTips>("ToolLinkFuncTips");
    tips->ShowLinkFuncTips(true, 1234, engine::Vector3(0, 0, 0));
    ASSERT_EQ(src.LinkItemList.size(), 2u);
    // The player shop link gets the item id appended, so playerShop becomes playerShop_1234; the
    // shop link of source 5 stays as its row has it.
    EXPECT_EQ(src.LinkItemList[0].LinkText->text(), "[url=playerShop_1234]LinkName.1");
    EXPECT_EQ(src.Bg->height(), 250);
    src.OnLinkItemBtnClick(*src.LinkItemList[1].LinkText);
    // The click passes on the bare link, without the url markup around it.
    EXPECT_EQ(ran, (std::vector<std::string>{"openui_shop_1"}));
    EXPECT_FALSE(Shown("ToolLinkFuncTips"));
    src.Show(true, 1001);
    // The background doesn't grow by 100 for every id: one source gives 150 and two give 250, but
    // six give 450, not 650.
    EXPECT_EQ(src.Bg->height(), 450);
    // One source: the first button keeps the shop link, the others hide.
    src.Show(true, 1002);
    EXPECT_EQ(src.Bg->height(), 150);
    EXPECT_EQ(src.LinkItemList[0].LinkText->text(), "[url=openui_shop_1]LinkName.5");
    EXPECT_FALSE(src.LinkItemList[1].LinkBtn->gameObject()->activeSelf());
    // An item id of 0 closes the tip even though the first argument asks to show it.
    src.Show(true, 0);
    EXPECT_FALSE(Shown("ToolLinkFuncTips"));
    PadHost::Linkfun = saved;

    ItemOrigion& list = Tip<ItemOrigion>("ItemSource");
    const std::vector<std::string> three{"a", "b", "c"};
    list.SetData(&three, 1234);
    // The height is 200 for the first line and 42 for each further one: 200 + 2 x 42 = 284.
    EXPECT_EQ(list.BG->GetComponent<UISprite>()->height(), 284);
    EXPECT_EQ(list.nameLab->text(), "玄铁");
    // Lines are named from 0, so Line2 is the third and last one in use.
    EXPECT_TRUE(Shown("ItemSource/List/Line2"));
    EXPECT_FALSE(Shown("ItemSource/List/Line3"));
    // Each shown source text takes a finger over the text it shows (a source can hold a link).
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::Transform> text = list.List->GetChild(i)->GetChild(0);
        auto label = text->gameObject()->GetComponent<UILabel>();
        auto box = text->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(label && box) << "line " << i;
        // The vector holds left, bottom, right and top, so z - x is the width of the drawn text
        // and w - y its height.
        const engine::Vector4 d = label->drawingDimensions();
        EXPECT_FLOAT_EQ(box->size.x, d.z - d.x) << "line " << i;
        EXPECT_FLOAT_EQ(box->size.y, d.w - d.y) << "line " << i;
    }
    // A source text with an emoticon code shows the picture through the line's emoticon label;
    // the line then takes its earlier text back (no stale repeat check keeps the code's text).
    common::GameTexts::SetLanguage([](std::string_view, std::string_view key) {
        return key == "smile" ? std::string("up @ef001 now") : std::string(key);
    });
    const std::vector<std::string> smile{"smile"}, plain{"a"};
    auto line0 = list.List->GetChild(0)->GetChild(0)->gameObject()->GetComponent<RichText>();
    ASSERT_TRUE(line0);
    list.SetData(&smile, 1234);
    EXPECT_EQ(line0->text().find("@ef001"), std::string::npos) << line0->text();
    EXPECT_EQ(line0->sprites().size(), 1u);
    // The label is set to "a" behind the list's back, and then the list asks for that same "a".
    // The next smile has to be parsed afresh and give exactly one picture, neither none nor a
    // second one.
    line0->SetText("a");
    list.SetData(&plain, 1234);
    list.SetData(&smile, 1234);
    EXPECT_EQ(line0->sprites().size(), 1u) << line0->text();
    // The language function is global too and is cleared for the tests that follow.
    common::GameTexts::SetLanguage(nullptr);
    // More sources than lines: the extra ones are dropped.
    const std::vector<std::string> seven(7, "x");
    list.SetData(&seven, 1234);
    // Seven sources stop at five lines, 200 + 4 x 42 = 368.
    EXPECT_EQ(list.BG->GetComponent<UISprite>()->height(), 200 + 4 * 42);
}

// The link tip's three link handlers can be bound by name (by a template or a script), each
// taking the tapped object; each puts the open tips away.
TEST_F(SmallTips, TheLinkTipsHandlersAreBoundByNameAndCloseTheTips) {
    UIToolLinkBag& link = Tip<UIToolLinkBag>("ToollinkbagTip");
    // The type comes from the object itself, and the handlers are then looked up by name as a
    // template would do it.
    const engine::TypeInfo* type = engine::TypeRegistry::OfObject(link);
    ASSERT_NE(type, nullptr);
    for (const char* name : {"OnclickStrengthenTip", "OnclickInlayTip", "OnclickSoulTip"}) {
        const engine::MethodInfo* method = type->FindMethod(name);
        ASSERT_NE(method, nullptr) << name;
        EXPECT_EQ(method->argCount, 1) << name;
        // The handler of the round before has closed the item tip, so it is opened again and
        // checked; otherwise the test for a closed tip would prove nothing.
        tips->ToolTipItem->gameObject()->SetActive(true);
        ASSERT_TRUE(Shown("ToolTipItem")) << name;
        // std::any is matched by exact type, so the argument is wrapped as a Ref to GameObject
        // explicitly.
        method->call(link, std::any(engine::Ref<engine::GameObject>(link.gameObject())));
        EXPECT_FALSE(Shown("ToolTipItem")) << name << ": the item tip stays open";
    }
}

}  // namespace
