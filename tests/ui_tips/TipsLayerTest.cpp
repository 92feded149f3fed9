// The tip manager on its template: every field has its node, the message table, the show and
// hide rules.
#include <gtest/gtest.h>

#include "engine/dump/ScreenDump.h"
#include "engine_dump/OwnLines.h"
#include "ui/tips/UIToolTipBase_lable.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolHelpTip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/tables/T_base_chapter_reward.h"
#include "config_tables/TableFixture.h"
#include "TipsFixture.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "ui/PadHost.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_rank_show.h"
#include "config/tables/T_base_shop.h"
#include "common/GameTexts.h"
#include "features/team/UIToolTeamTip.h"
#include "items/BagItem.h"
#include "ui/UIToolRightBottonTip.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/ToolCountDown.h"
#include "items/GuiBagItem.h"
#include "ui/tips/ToolItemDialogTip.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/tips/UIToolInputTips.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/tips/UIToolTipPopMsgNew.h"
#include "ui/widgets/BubbleText.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIMath.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "common/GameEvents.h"
#include "common/TimerHeap.h"
#include "world/player/AutoGameManager.h"

namespace {

using tipstest::TipsFixture;

// Adds readers over the feed's bubbles to the shared fixture. Both take an entry whose time is not
// 0 as shown and pass over the others, so the number of entries alone says nothing about what is
// on screen.
class TipsLayer : public TipsFixture {
protected:
    const BubbleText& bubble() const { return *tips->ToolPopTip->bubble; }
    int ShownBubbles() const {
        int n = 0;
        for (const auto& e : bubble().entries())
            if (e.time != 0) ++n;
        return n;
    }
    // Picks the shown entry with the greatest time. The comparison is >=, so of two bubbles with
    // the same time the one later in the list wins. With no shown bubble, or one without a label,
    // it returns an empty string, and a test that expects a text fails instead of crashing.
    std::string NewestBubbleText() const {
        const BubbleText::Entry* newest = nullptr;
        for (const auto& e : bubble().entries())
            if (e.time != 0 && (!newest || e.time >= newest->time)) newest = &e;
        return newest && newest->label ? newest->label->text() : std::string();
    }
};

TEST_F(TipsLayer, EveryFieldHasItsNodeAndTheBuiltTipsTheirComponents) {
    // The lookup goes by the type's name, as a string, so it holds only while the manager is
    // registered under exactly this name.
    const engine::TypeInfo* info = engine::TypeRegistry::Find("UIToolTipManager");
    ASSERT_NE(info, nullptr);
    // These are EXPECTs with the name in the message, so a single run reports each missing node
    // and does not stop at the first.
    for (const char* name : {"ToolPopTip", "ToolDialogTip", "ToolSystemTip", "ToolReconnect", "ToolCountDown",
                             "ToolNumKeyBoard", "ToolInputTips", "ToolItemDialogTip", "toolDialogBuyTip", "newShowPower",
                             "ToolHelpTip", "ToolFlop", "LoadLogo", "LoadChildLogo", "bg", "TipPanel", "TipSpriteGrid",
                             "touchSprite", "PowerList", "TempBossNotice"})
        EXPECT_TRUE(Node(name)) << name;
    EXPECT_TRUE(tips->ToolPopTip && tips->ToolDialogTip && tips->ToolSystemTip && tips->ToolReconnect &&
                tips->ToolCountDown && tips->ToolNumKeyBoard && tips->ToolInputTips && tips->ToolItemDialogTip &&
                tips->toolDialogBuyTip && tips->newShowPower && tips->ToolHelpTip && tips->bg && tips->TipPanel);
    // The feature tips have their nodes (their components: FeatureTipsTest).
    for (const char* name : {"ToolTipItem", "ToolMarryTip", "ToolRightBottonTip", "ToolTeamTip", "ToolBuyGold",
                             "BossReliveList", "ToolShowReward", "previewTpis"})
        EXPECT_TRUE(Node(name)) << name;
    EXPECT_EQ(tips->transform()->localPosition(), engine::Vector3(0, 0, -1200));
    // The right-bottom intake test below relies on this list: its item 523301 is used at once
    // because the id is in here.
    EXPECT_EQ(tips->autoItem, (std::vector<int>{523301, 523302, 523303, 523304, 523305, 523306}));
    EXPECT_EQ(tips->offlineIndex, -99);
}

TEST_F(TipsLayer, FloatingMessagesByKind) {
    auto& pop = *tips->ToolPopTip;
    auto& lab5 = *pop.lab5;
    tips->ShowPopTipMessage("", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    EXPECT_EQ(ShownBubbles(), 0);
    // The same text is sent again below as TYPE_YB and does fill the cache, so the empty cache
    // here comes from the type and not from the text.
    tips->ShowPopTipMessage("+500", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_GOLD, 0);
    EXPECT_TRUE(lab5._cacheMoney.empty()) << "the pop area ignores gold";
    tips->ShowPopTipMessage("+500", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_YB, 0);
    // The amount is cached as its single characters joined by g, with type2 as the last part: +,
    // 5, 0, 0 and type2 give +g5g0g0gtype2.
    EXPECT_EQ(lab5._cacheMoney, (std::vector<std::string>{"+g5g0g0gtype2"}));
    for (TipType t : {TipType::TYPE_TUJIAN_EXP, TipType::TYPE_GOLDBUFF, TipType::TYPE_ITEMBUFF})
        tips->ShowPopTipMessage("+5", PopTipMsgType::SYSMSG_TYPE_MIDMSG, t, 0);
    EXPECT_TRUE(lab5._cacheExp.empty() && lab5._cacheBuff.empty());

    // TYPE_ITEM reads name,id,count, so this is item 10012 three times. It starts a flight,
    // counted apart from the bubbles.
    tips->ShowPopTipMessage("Sword,10012,3", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_ITEM, 0);
    EXPECT_EQ(pop.GetActiveGUIBagItemNum(), 1) << "one flight starts at once";
    // TYPE_ITEM6 has no name in front: the id comes first, then the count. A third part, here 9,
    // does not make the text malformed.
    tips->ShowPopTipMessage("10012,3,9", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_ITEM6, 0);
    // One bubble for the two item messages together, which keeps flights and bubbles apart.
    EXPECT_EQ(ShownBubbles(), 1);
    EXPECT_EQ(bubble().entries().back().bagtext->gameObject()->activeSelf(), true);
}

// A bubble's background is as wide as its text plus 100, for a text and for an item line: the
// labels take the width of what they print.
TEST_F(TipsLayer, ABubbleIsAsWideAsItsText) {
    BubbleText& feed = *tips->ToolPopTip->bubble;
    // Goes by the entries' order number and not their time, so bubbles added right after one
    // another can still be told apart. It starts from front() and so may only be called once
    // something was added.
    const auto newest = [this]() -> const BubbleText::Entry& {
        const BubbleText::Entry* e = &bubble().entries().front();
        for (const auto& x : bubble().entries())
            if (x.order > e->order) e = &x;
        return *e;
    };
    // Zero means that no text has been measured yet. The first pass stores its width here and the
    // second is compared with it, so the short text has to stay first in the list.
    int shortWidth = 0;
    for (const std::string text : {"好", "这是一条比气泡标签原本的宽度长得多的提示消息"}) {
        SCOPED_TRACE(text);
        feed.Add(text, 1, 0.1f, 0, 0);
        const BubbleText::Entry& e = newest();
        ASSERT_TRUE(e.label && e.Bg);
        EXPECT_EQ(e.label->text(), text);
        EXPECT_EQ(e.Bg->width(), e.label->width() + 100);
        if (shortWidth == 0) shortWidth = e.label->width();
        else EXPECT_GT(e.label->width(), shortWidth) << "a longer text makes a wider bubble";
    }
    EXPECT_LT(shortWidth, 100) << "one character is far narrower than the template's 300";
    // The last two arguments are the item id and the count. Both were 0 for the plain texts above;
    // with 10012 and 3 the entry prints through bagtext, and the background has to follow that
    // label instead of the text label.
    feed.Add("", 1, 0.1f, 10012, 3);
    const BubbleText::Entry& item = newest();
    ASSERT_TRUE(item.bagtext && item.Bg);
    EXPECT_EQ(item.Bg->width(), item.bagtext->width() + 100);
    EXPECT_NE(item.bagtext->width(), 300) << "the item line takes its own width";
}

TEST_F(TipsLayer, MalformedItemTextsAreLoggedAndShowNothing) {
    // The capture has to exist before the calls, since their log lines are what is checked at the
    // end.
    engine::LogCapture log;
    // Each text breaks the form in its own way: no count, an id that is no number, a count with a
    // letter behind its digits, and nothing at all. The 3x case shows that a number must be read
    // to its end.
    for (const char* text : {"Sword,10012", "Sword,x,3", "Sword,10012,3x", ""})
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_ITEM, 0);
    // The shorter form is refused on the same grounds: 10012 has no count, and a is no id.
    for (const char* text : {"10012", "a,3"})
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_ITEM6, 0);
    EXPECT_EQ(tips->ToolPopTip->GetActiveGUIBagItemNum(), 0);
    EXPECT_EQ(ShownBubbles(), 0);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "is not name,id,count"));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "is not id,count"));
}

// A buy tip that nothing fills (the item has no shop row, or no item row outside the shop)
// offers no purchase of nothing: it is not shown, nor is the dim background, and the log says
// why; a sold item shows it.
TEST_F(TipsLayer, ABuyTipWithoutItsRowIsRefusedAndLeavesNoBackground) {
    // A shop of one row, which sells item 10012 and nothing else, so 10013 has no shop row in the
    // cases below.
    config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,BIND_DIAMOND,ITEM_ID\n31,0,20,10012\n");
    struct Case {
        int item;
        bool isShop, shown;
        const char* why;
    };
    // The same id 10013 is refused for two different reasons: as a shop item for its missing shop
    // row, outside the shop for its missing item row. Only 10012 is sold and shown, so its reason
    // stays empty and is not looked up.
    for (const Case& c : {Case{10013, true, false, "no shop row sells it"},
                          Case{10013, false, false, "the item table has no row for it"}, Case{10012, true, true, ""}}) {
        SCOPED_TRACE(c.item);
        // A new capture for each case, so the reason logged for one case cannot satisfy the check
        // of the next.
        engine::LogCapture log;
        // Each case starts with the layer hidden, so a tip or background seen afterwards comes
        // from the call below.
        tips->SetToolTipsHide();
        tips->ShowBuyTipPad(true, c.item, c.isShop);
        EXPECT_EQ(Node("ToolBuyTip")->activeSelf(), c.shown);
        EXPECT_EQ(tips->bg->activeSelf(), c.shown);
        if (!c.shown) EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, c.why));
    }
    // The stored tables belong to the config manager and not to this test, so the one-row shop
    // must be dropped before other tests read the table.
    LoadConfigManager::ResetTables();
}

// The box a node's own widget covers, in the coordinates of the tip that holds it.
engine::Bounds Box(const engine::Ref<engine::GameObject>& tip, const engine::Ref<engine::GameObject>& node) {
    // The box is relative to the tip's own transform. Boxes of two nodes can therefore be compared
    // only when they were taken with the same tip.
    return UIMath::CalculateRelativeWidgetBounds(&tip->transformRef(), &node->transformRef(), true, false);
}
// Touching edges count as inside: a box from 0 to 100 fits a frame from 0 to 100. Depth is not
// compared.
bool Inside(const engine::Bounds& in, const engine::Bounds& frame) {
    return in.min().x >= frame.min().x && in.max().x <= frame.max().x && in.min().y >= frame.min().y &&
           in.max().y <= frame.max().y;
}
// The comparisons are strict, so boxes that only share an edge, such as 0..10 and 10..20, do not
// overlap. Lines may therefore sit flush against a control.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

// As the template ships and lays out: the buy tip's description lines lie inside its frame and
// beside their captions; the PK picker's lines stay clear of its close button, which lies on
// its frame.
TEST_F(TipsLayer, TheBuyTipAndThePkPickerKeepTheirLinesInTheirFrameAndOffTheirControls) {
    // The paths are relative to the tip. Each entry of lines must lie in the frame and must not
    // overlap any entry of clearOf.
    struct Case {
        const char* tip;
        const char* frame;
        std::vector<const char*> lines;
        std::vector<const char*> clearOf;
    };
    // BtnClose stands in both lists of the PK picker: as a line it must lie within the frame, and
    // as a control the two descriptions must keep off it.
    const Case cases[] = {
        {"ToolBuyTip", "Bg", {"Bg/table/titleDes2", "Bg/table/titleDes4"}, {"Bg/panelLabel4", "Bg/panelLabel5", "Bg/bagItem"}},
        {"ToolChangePk", "Bg", {"Des1", "Des2", "BtnClose"}, {"BtnClose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        const auto tip = Node(c.tip);
        ASSERT_TRUE(tip);
        tip->SetActive(true);
        // Only a tip with a UITable needs this. The table places its rows here, and the boxes
        // below are measured from those places, so it has to run before them.
        if (auto table = tip->GetComponentsInChildren<UITable>(true); !table.empty()) table[0]->Reposition();
        rt.Frames(1);
        const engine::Bounds frame = Box(tip, Node(std::string(c.tip) + "/" + c.frame));
        for (const char* line : c.lines) {
            const auto node = Node(std::string(c.tip) + "/" + line);
            ASSERT_TRUE(node) << line;
            const engine::Bounds box = Box(tip, node);
            EXPECT_TRUE(Inside(box, frame)) << line << " spans x " << box.min().x << ".." << box.max().x << " y "
                                            << box.min().y << ".." << box.max().y;
            for (const char* other : c.clearOf) {
                // Through string_view the characters are compared; two plain char pointers would
                // compare addresses. Without the skip BtnClose would be tested against itself, and
                // a box with any area overlaps itself.
                if (std::string_view(other) == line) continue;
                EXPECT_FALSE(Overlap(box, Box(tip, Node(std::string(c.tip) + "/" + other)))) << line << " on " << other;
            }
        }
        tip->SetActive(false);
    }
}

// The shipped tables: every item the shop sells has the two description lines the buy tip shows
// under its name.
TEST(BuyTipTexts, EveryItemTheShopSellsHasItsTwoDescriptionLines) {
    // A file that cannot be opened gives an empty list and no error. For the shop the size check
    // below catches that; without the language file no text is found, and the expectation fails
    // for each item.
    auto lines = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    };
    // Starts with one empty cell and opens another at each comma, so "a,,b" gives a, an empty cell
    // and b. Quotes have no special meaning, so a comma within quotes splits as well.
    auto cells = [](const std::string& line) {
        std::vector<std::string> out(1);
        for (char ch : line) {
            if (ch == ',') out.emplace_back();
            else out.back() += ch;
        }
        return out;
    };
    const auto shop = lines(tipstest::SourceDir() / "assets/config/t_base_shop.csv");
    // The column names are on the second line and the rows start at the third, so a table with at
    // least one row has more than two lines.
    ASSERT_GT(shop.size(), 2u);
    const std::vector<std::string> header = cells(shop[1]);
    // When the column is missing, find returns end() and the index equals the header's size. The
    // assertion below stops the test then, before the index is used on a row.
    const size_t item = size_t(std::find(header.begin(), header.end(), "ITEM_ID") - header.begin());
    ASSERT_LT(item, header.size());
    std::set<std::string> texts;
    for (const std::string& line : lines(tipstest::SourceDir() / "assets/bundles/texture/database.corvpak/language.csv")) {
        const std::vector<std::string> c = cells(line);
        // Keeps only rows whose third cell holds a text, under their first two cells:
        // ShopDesc_1,10012,text is stored as "ShopDesc_1,10012". An empty description thus counts
        // as a missing one.
        if (c.size() >= 3 && !c[2].empty()) texts.insert(c[0] + "," + c[1]);
    }
    for (size_t i = 2; i < shop.size(); ++i) {
        const std::vector<std::string> c = cells(shop[i]);
        // A row that ends before the ITEM_ID column is passed over, which also keeps the index
        // below in range.
        if (c.size() <= item) continue;
        for (const char* group : {"ShopDesc_1", "ShopDesc_2"})
            EXPECT_TRUE(texts.count(std::string(group) + "," + c[item])) << group << " " << c[item];
    }
}

// Every button of the death tip shows a button face under its caption.
TEST_F(TipsLayer, EveryButtonOfTheDeathTipWearsAFace) {
    const auto death = Node("ToolDeathTip");
    ASSERT_TRUE(death);
    const auto buttons = death->GetComponentsInChildren<UIButton>(true);
    // The fixed count keeps the loop from passing on an empty list. A button added to or taken
    // from the tip's template has to be counted here too.
    ASSERT_EQ(buttons.size(), 8u);
    for (const auto& b : buttons) {
        const auto sprite = b->gameObject()->GetComponent<UISprite>();
        ASSERT_TRUE(sprite) << b->gameObject()->name();
        EXPECT_FALSE(sprite->spriteName().empty()) << b->gameObject()->name();
    }
}

TEST_F(TipsLayer, ShowPadHidesTheWholeLayerAndAMissingItemChangesNothing) {
    tips->ShowDialogTip("sure?", [] {}, nullptr);
    // A show without an item leaves the layer active; only the call with false below hides it.
    tips->ShowPad(true, nullptr, true);
    EXPECT_TRUE(go->activeSelf());
    tips->ShowPad(false, nullptr, true);
    EXPECT_FALSE(go->activeSelf());
    // Asks for the state within the hierarchy: the dialog vanishes because the layer above it is
    // off, whatever its own flag says.
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeInHierarchy());
}

TEST_F(TipsLayer, TheHelpTipsCloseButtonClosesTheOtherTipsToo) {
    tips->ShowDialogTip("sure?", [] {}, nullptr);
    tips->ToolHelpTip->show("rules", true, false, engine::Vector3(0, 0, 0));
    // Both tips must be up before the close, or the two expectations at the end would hold without
    // it doing anything.
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    ASSERT_TRUE(tips->ToolHelpTip->gameObject()->activeSelf());
    tips->ToolHelpTip->OnCloseTip();
    EXPECT_FALSE(tips->ToolHelpTip->gameObject()->activeSelf());
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeSelf());
}

// The item dialog copies its cell template once per item: the template is an item cell with the
// icon, quality frame and count it fills.
// The item tip's row template as it ships: a row with a gem hole shows the hole's frame at its
// left, a title row its background, each a picture of the common atlas in the dump.
TEST_F(TipsLayer, TheItemTipsRowShowsItsGemHoleAndTitleBackground) {
    engine::Ref<engine::GameObject> row = Node("ToolTipItem/Template");
    ASSERT_TRUE(row);
    engine::Ref<UIToolTipBase_lable> lable = row->GetComponent<UIToolTipBase_lable>();
    ASSERT_TRUE(lable && lable->hole && lable->titlebg);
    // Switches on the row and each of its parents up to the top, since one hidden parent would
    // hide the row. The check for empty lines below would then pass for the wrong reason.
    for (auto t = row->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
    // With its three flags off the row must show neither picture. That is the baseline for the
    // second call, where the first and third flags are on and both pictures appear.
    lable->SetData("", "", "", false, false, false);
    std::string dump = engine::ScreenDump::Render();
    EXPECT_TRUE(dumplines::OwnLines(dump, "Hole").empty() && dumplines::OwnLines(dump, "TitleBg").empty()) << dump;
    lable->SetData("攻击", "+10", "", true, false, true);
    dump = engine::ScreenDump::Render();
    const std::vector<std::string> hole = dumplines::OwnLines(dump, "Hole"), title = dumplines::OwnLines(dump, "TitleBg");
    ASSERT_EQ(hole.size(), 1u) << dump;
    EXPECT_NE(hole[0].find("sprite \"宝石槽\""), std::string::npos) << dump;
    ASSERT_EQ(title.size(), 1u) << dump;
    EXPECT_NE(title[0].find("sprite \"icon底\""), std::string::npos) << dump;
}

TEST_F(TipsLayer, TheItemDialogsCellTemplateCarriesItsParts) {
    ASSERT_TRUE(tips->ToolItemDialogTip->TempItem);
    engine::Ref<GuiBagItem> cell = tips->ToolItemDialogTip->TempItem->GetComponent<GuiBagItem>();
    ASSERT_TRUE(cell) << "no item cell on the template";
    EXPECT_TRUE(cell->IconSprite && cell->QualSprite && cell->CountLabel);
    // Compares addresses: the icon has to be a direct child of the template, not just somewhere
    // below it.
    EXPECT_EQ(cell->IconSprite->gameObject()->transformRef().parentPtr(),
              &tips->ToolItemDialogTip->TempItem->transformRef());
}

TEST_F(TipsLayer, HideAllLeavesTheItemDialogAndClosesTheRest) {
    tips->ShowItemDialogTip("items", "", [] {}, nullptr, false);
    tips->ShowDialogTip("sure?", [] {}, [] {});
    tips->ShowSystemTip("system", [] {}, nullptr);
    tips->ShowInputTips(true, [](const std::string&) {}, nullptr, engine::Vector3(0, 0, 0), 10);
    // The background must be up before the hide, or finding it off afterwards would prove nothing.
    ASSERT_TRUE(tips->bg->activeSelf());
    tips->SetToolTipsHide();
    EXPECT_TRUE(tips->ToolItemDialogTip->gameObject()->activeSelf());
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeSelf());
    EXPECT_FALSE(tips->ToolSystemTip->IsShown());
    EXPECT_FALSE(tips->ToolInputTips->gameObject()->activeSelf());
    EXPECT_FALSE(tips->bg->activeSelf());
    EXPECT_TRUE(go->activeSelf()) << "the layer's own object stays";
}

TEST_F(TipsLayer, HideAllReachesTheFeatureTipsThroughTheirCalls) {
    tips->ShowApplyPanelTip();
    tips->ShowMarryDialogTip("marry?", "", "", "", [] {}, [] {}, false, 0);
    // The buy tip needs a shop row for its item, so the table is stored before the show, as are
    // the two tables further down. The ids match the calls: 10012, 42 and 3.
    config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,BIND_DIAMOND,ITEM_ID\n31,0,20,10012\n");
    tips->ShowBuyTipPad(true, 10012, true);
    // The chapter tip shows for a task with a chapter row.
    config_tables_test::Store<T_base_chapter_reward>("ChapterRewardContainer", "TASK_ID,CHAPTER_TYPE\n42,1\n");
    tips->ShowOpenChapter(true, 42);
    // The stage-up show shows only for a stage row.
    config_tables_test::Store<T_base_rank_show>("RankShowContainer", "ID,TYPE,STAGE,STAR\n3,1,1,3\n");
    tips->ShowToolShowRank(true, 3);
    // All five tips must be up before the hide. The list after it has only four, as the chapter
    // tip is expected to stay.
    for (const char* n : {"ToolApplyPanelTip", "ToolMarryTip", "ToolBuyTip", "ToolTipOpenChapter", "toolShowRank"})
        ASSERT_TRUE(Node(n)->activeSelf()) << n;
    tips->SetToolTipsHide();
    for (const char* n : {"ToolApplyPanelTip", "ToolMarryTip", "ToolBuyTip", "toolShowRank"})
        EXPECT_FALSE(Node(n)->activeSelf()) << n;
    EXPECT_TRUE(Node("ToolTipOpenChapter")->activeSelf()) << "the chapter tip acts only on a show";
    // Drops the three tables stored above, which would otherwise outlive this test.
    LoadConfigManager::ResetTables();
}

TEST_F(TipsLayer, ATapOutsideHidesNothingUnderAnOpenDialog) {
    int joystick = 0;
    // The hook is shared by the whole program and this one writes to a local counter, so it has to
    // be cleared before the test returns.
    PadHost::ShowJoyStick = [&](bool) { ++joystick; };
    tips->ShowDialogTip("sure?", [] {}, nullptr);
    tips->ShowSystemTip("system", [] {}, nullptr);
    tips->OnClick();
    EXPECT_TRUE(tips->ToolSystemTip->IsShown());
    EXPECT_EQ(joystick, 1) << "no panel is open";
    // With the dialog out of the way the same tap now hides the system tip, which shows that the
    // open dialog was what held it back.
    tips->ToolDialogTip->Show(false);
    tips->OnClick();
    EXPECT_FALSE(tips->ToolSystemTip->IsShown());
    PadHost::ShowJoyStick = nullptr;
}

TEST_F(TipsLayer, RepeatSlotTwoStopsAskingOnceSwitchedOffUntilTheTeamIsLeft) {
    ASSERT_EQ(tips->ToolRepeatDialogTips.size(), 3u);
    EXPECT_TRUE(tips->isRepeatDialogShowTips(2));
    tips->ShowRepeatDialogTip(2, "join?", [] {}, [] {}, 15, true, 5);
    // Slots count from 1 while the vector counts from 0, so slot 2 is at index 1, and with three
    // entries the valid slots are 1 to 3.
    auto slot2 = tips->ToolRepeatDialogTips[1].as<UIToolTeamTip>();
    ASSERT_TRUE(slot2->Switch && slot2->titleLab);
    EXPECT_TRUE(slot2->Switch->gameObject()->activeSelf());
    EXPECT_EQ(slot2->titleLab->text(), common::GameTexts::Language("teaminfo", "titlelab5"));
    slot2->ShowTips_ = false;  // the player's switch
    EXPECT_FALSE(tips->isRepeatDialogShowTips(2));
    // Switching off slot 2 leaves slot 1 asking, so the choice is kept for each slot on its own.
    EXPECT_TRUE(tips->isRepeatDialogShowTips(1));
    tips->ClearRepeatDialogShowTips(2);  // leaving the team
    EXPECT_FALSE(slot2->Switch->gameObject()->activeSelf());
}

TEST_F(TipsLayer, RightBottomIntakeUsesTimedAutoItemsAndListsTheRestOnce) {
    // Static, because the items hold plain pointers to these rows and a tip can keep an item
    // longer than this function runs.
    static T_base_item consumable, special;
    consumable.TYPE = 100;
    special.TYPE = 6200;
    std::vector<int> used;
    auto& s = TipServices::Get();
    s.bagHasItem = [](int) { return true; };
    // Packs the item and the number used into one value: 523301 * 10 + 1 = 5233011. The stack
    // holds 4, so a use of the whole stack would show as 5233014.
    s.useItem = [&](BagItemPtr b, int n) { used.push_back(b->ItemId * 10 + n); };
    auto make = [](int id, int avoid, const T_base_item* row) {
        BagItemPtr b = BagItem::Create(BagItemType::Generic, id);
        b->ItemId = id;
        b->AvoidTime = avoid;
        b->ItemConfig = row;
        b->Num = 4;
        return b;
    };
    // The first two items share an id from autoItem and differ only in AvoidTime, 60 against 0.
    // That alone decides between being used at once and being listed.
    BagItemPtr timed = make(523301, 60, &consumable);
    BagItemPtr plain = make(523301, 0, &consumable);
    BagItemPtr typed = make(777, 0, &special);
    // The plain item arrives twice as the same object, to show that it is listed once.
    std::vector<BagItemPtr> arrived{timed, plain, typed, plain};
    tips->ShowRightBottonTip(&arrived, true);
    auto rb = tips->ToolRightBottonTip.as<UIToolRightBottonTip>();
    ASSERT_TRUE(rb);
    EXPECT_EQ(used, (std::vector<int>{5233011})) << "the timed one is used at once, one of it";
    EXPECT_EQ(rb->ItemList(), (std::vector<BagItemPtr>{plain})) << "listed once; type 6200 never";
    rt.Frames(1);  // the queue shows its first item a frame later
    EXPECT_EQ(rb->GetCurItem(), plain);
    EXPECT_TRUE(rb->ItemList().empty());
    // The services are shared, and the hook above writes to a local vector, so they are reset
    // before that vector is gone.
    s = {};
}

// Closing the quick-use tip ends a countdown that runs on it, so it cannot press the button of
// the next item; the handle is forgotten only with its timer.
TEST_F(TipsLayer, ClosingTheQuickUseTipRemovesItsCountdownTimer) {
    auto rb = tips->ToolRightBottonTip.as<UIToolRightBottonTip>();
    ASSERT_TRUE(rb);
    // The heap is shared, so other timers may already be on it. The checks compare with this count
    // and not with zero.
    const int before = Tavik::Util::TimerHeap::Count();
    // The timer's action holds a copy of this pointer, so its use count is above 1 as long as the
    // action exists. Back at 1, the action itself was destroyed and not merely skipped.
    auto token = std::make_shared<int>(0);
    rb->_timerHandle = Tavik::Util::TimerHeap::AddTimer(1000, 1000, [token, rb] { rb->leftTime(); });
    ASSERT_EQ(Tavik::Util::TimerHeap::Count(), before + 1);
    rb->CLoseThis();
    // A handle of 0 stands for no countdown, which is why the second close below has nothing to
    // remove.
    EXPECT_EQ(rb->_timerHandle, 0u);
    EXPECT_EQ(Tavik::Util::TimerHeap::Count(), before) << "the countdown is off the heap";
    EXPECT_EQ(token.use_count(), 1) << "and its action is gone with it";
    rb->CLoseThis();  // no countdown: closing again removes nothing else
    EXPECT_EQ(Tavik::Util::TimerHeap::Count(), before);
}

TEST_F(TipsLayer, RepeatSlotsOutsideTheRegistryAreRefused) {
    EXPECT_FALSE(tips->isRepeatDialogShowTips(0));
    EXPECT_FALSE(tips->isRepeatDialogShowTips(99));
    // These two calls have nothing to check afterwards: it is enough that they return with a slot
    // the registry does not have.
    tips->ClearRepeatDialogShowTips(99);
    tips->ShowRepeatDialogTip(-1, "t", nullptr, nullptr, 15, true, 5);
}

TEST_F(TipsLayer, TheBagFullCodeIsHeldBackForAboutTenSeconds) {
    // The three messages carry the same code, and only the first makes a bubble. The hold-back
    // belongs to that code: code 7 right after it is shown.
    for (int i = 0; i < 3; ++i) tips->ShowPopTipMessage("bag full", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 1101);
    EXPECT_EQ(ShownBubbles(), 1);
    tips->ShowPopTipMessage("other", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 7);
    EXPECT_EQ(ShownBubbles(), 2);
    rt.Frames(600, 0.02f);  // 12 s: the hold-back ran out
    tips->ShowPopTipMessage("bag full", PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 1101);
    // The other message came later than the first bag-full bubble, so this text can be the newest
    // only if a new bubble was made.
    EXPECT_EQ(NewestBubbleText(), "bag full");
    EXPECT_TRUE(tips->ToolPopTip->StarTime);
}

// The auto-run driver's use-item command presses the quick-use tip's button a second after the
// tip announced its item: the item goes to the use-item tool and the tip closes.
TEST_F(TipsLayer, AutoRunUseItemCommandPressesTheQuickUseTipButton) {
    static T_base_item consumable;
    consumable.TYPE = 100;
    auto& s = TipServices::Get();
    std::vector<int> asked;
    // Notes each id it is asked for, so the test can tell that the press, and only the press,
    // checked the bag.
    s.bagHasItem = [&asked](int backpackId) {
        asked.push_back(backpackId);
        return true;
    };
    BagItemPtr item = BagItem::Create(BagItemType::Generic, 523301);
    item->ItemId = 523301;
    item->PlayerBackpackID = 42;
    item->ItemConfig = &consumable;
    item->Num = 2;
    auto rb = tips->ToolRightBottonTip.as<UIToolRightBottonTip>();
    ASSERT_TRUE(rb);
    AutoGameManager driver;
    GameEvents::TriggerCheckEvent(eGameEventTypes::StartAutoGame);
    // Empties the list after the start, so the single command counted below is the one the tip
    // asked for.
    driver.commands.clear();
    rb->ItemList().push_back(item);
    rb->SetShowData();
    rt.Frames(1);  // the queue shows the item a frame later and asks the driver for a use
    ASSERT_EQ(rb->GetCurItem(), item);
    ASSERT_TRUE(rb->gameObject()->activeSelf());
    ASSERT_EQ(driver.commands.size(), 1u);
    EXPECT_EQ(driver.commands.front()->CommandType, eAutoGameCommandType::UseItem);
    // One frame of 1.1 s takes the clock past the second the command waits; the driver then runs
    // it when updated by hand.
    rt.Frames(1, 1.1f);
    driver.Update();
    EXPECT_EQ(driver.executed, 1);
    // The bag is asked for the item's place in the backpack, 42, and not for its item id 523301.
    EXPECT_EQ(asked, (std::vector<int>{42})) << "the press checks the bag for the shown item";
    EXPECT_FALSE(rb->gameObject()->activeSelf()) << "the pressed tip closes";
    ASSERT_TRUE(tips->ToolUseItems);
    EXPECT_TRUE(tips->ToolUseItems->gameObject()->activeInHierarchy()) << "the use-item tool opened for it";
    // Ends the auto run while the driver still exists, as it is a local object of this test.
    GameEvents::TriggerCheckEvent(eGameEventTypes::StopAutoGame);
    s = {};
}

// The quick-use tip's put-on of a better pet-carrying piece for slot 18 asks the pet home's sender
// for the pet first (type 1), then puts the piece on; it builds no request of its own.
TEST_F(TipsLayer, QuickUsePutOnOfAPetPieceSendsThePetRequestThroughThePetSender) {
    static T_base_item petPiece;
    petPiece.TYPE = 6000;
    petPiece.SUB_TYPE = 18;
    auto& s = TipServices::Get();
    // Two records are kept: this one holds the sequence across both services, petPuts the
    // arguments of the pet requests.
    std::vector<std::string> order;
    std::vector<std::pair<int, int>> petPuts;
    std::vector<std::string> sent;
    s.bagHasItem = [](int) { return true; };
    // Returns the sub type unchanged as the slot, so the 18 of the item's row comes back as the
    // middle number in "wear 77 18 0".
    s.equipSvrPos = [](int subType, bool) { return subType; };
    s.petPutFeed = [&](int type, int petId) {
        petPuts.emplace_back(type, petId);
        order.push_back("pet");
    };
    s.equipPutOn = [&](int bagId, int slot, int type) {
        order.push_back("wear " + std::to_string(bagId) + " " + std::to_string(slot) + " " + std::to_string(type));
    };
    // Catches any request that the tip would send on its own; it must still be empty at the end.
    s.sendRequest = [&](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
    auto rb = tips->ToolRightBottonTip.as<UIToolRightBottonTip>();
    ASSERT_TRUE(rb);
    for (const int petId : {9, 0}) {
        SCOPED_TRACE(petId);
        // Only the order is cleared for each pass. The pet requests add up over both, so the
        // single pair {1, 9} at the end also shows that the pass without a pet sent none.
        order.clear();
        BagItemPtr item = BagItem::Create(BagItemType::Generic, 18001);
        item->ItemId = 18001;
        item->PlayerBackpackID = 77;
        item->posType = PositionType::Bag;
        item->PetId = petId;
        item->ItemConfig = &petPiece;
        item->Num = 1;
        rb->ItemList().push_back(item);
        rb->SetShowData();
        rt.Frames(1);
        ASSERT_EQ(rb->GetCurItem(), item);
        rb->OnClickBtn();
        if (petId) EXPECT_EQ(order, (std::vector<std::string>{"pet", "wear 77 18 0"}));
        else EXPECT_EQ(order, (std::vector<std::string>{"wear 77 18 0"})) << "no pet, no pet request";
    }
    EXPECT_EQ(petPuts, (std::vector<std::pair<int, int>>{{1, 9}}));
    EXPECT_TRUE(sent.empty());
    s = {};
}

// The notice of a bag cell opens one cell through the bag's sender; it builds no request itself.
TEST_F(TipsLayer, TheCellNoticeOpensOneCellThroughTheBagSender) {
    auto& s = TipServices::Get();
    std::vector<int> opened;
    std::vector<std::string> sent;
    s.openBagCells = [&](int num) { opened.push_back(num); };
    s.sendRequest = [&](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
    auto rb = tips->ToolRightBottonTip.as<UIToolRightBottonTip>();
    ASSERT_TRUE(rb);
    // The type is set directly, so the button can be pressed without queueing an item first.
    rb->_type = UIToolRightBottonTip::UseType::openbackpack;
    rb->OnClickBtn();
    EXPECT_EQ(opened, (std::vector<int>{1}));
    EXPECT_TRUE(sent.empty());
    s = {};
}

}  // namespace

// The item tip's money icon as it ships: the coin picture of the item icon atlas, and the tip
// that sets its price area hides it with the price texts.
TEST_F(TipsLayer, TheItemTipsMoneyIconIsTheCoinAndThePriceAreaHidesIt) {
    engine::Ref<engine::GameObject> item = Node("ToolTipItem");
    ASSERT_TRUE(item);
    engine::Ref<UIToolTipBase> tip = item->GetComponent<UIToolTipBase>();
    ASSERT_TRUE(tip && tip->GoldIcon);
    EXPECT_EQ(tip->GoldIcon.get(), Node("ToolTipItem/MainPage/Table/Bottom/Gold").get());
    // Switches on the icon and each of its parents, so that it can appear in the dump. It also
    // means that the icon being off at the end is the work of SetItemPrice.
    for (auto t = tip->GoldIcon->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
    const std::vector<std::string> shown = dumplines::OwnLines(engine::ScreenDump::Render(), "Gold");
    // The message of the check below reads shown[0], so an empty list has to stop the test here.
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const std::string& l) { return l.find("sprite \"icon_gold\"") != std::string::npos; }))
        << shown[0];
    tip->SetItemPrice();
    EXPECT_FALSE(tip->GoldIcon->activeSelf());
}
