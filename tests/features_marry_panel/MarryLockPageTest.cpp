// The lock tab: its template, every lock state, the requests and their tips, the auto-upgrade
// animation and the hold to repeat.
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "common/ExtensionMethods.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_marry_up.h"
#include "engine/dump/ScreenDump.h"
#include "engine/object/Transform.h"
#include "features/marry/pages/MarryLockPage.h"
#include "features_marry_panel/MarryPanelFixture.h"
#include "features/partner/pages/NormalItem.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "protocol/proto/marry.pb.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace marrypaneltest {
namespace {

// Activation at (0, 0); stage 1 of levels 1..13; stage 2 of levels 1..2. Costs in item 1001.
std::string LockRows() {
    // NEED_EXP is 0 for the activation row and 100 for the rows after it, so a test's exp reads
    // directly as a percentage of the bar.
    std::string s = "ID,TYPE,STAGE,LEVEL,NEED_EXP,ADD_EXP,COST_ITEM,PRO,ADD_PRO,ICON\n"
                    "100,1,0,0,0,0,\"1001,1\",\"1,100\",\"1,10\",\n";
    // PRO grows by 100 and ADD_PRO by 10 a level, so level 2 gives 200 and 20 and level 13 gives
    // 1300 and 130. Thirteen levels run past the ten stars, which lets the tests see the wrap:
    // level 11 is one star and one heart.
    for (int lv = 1; lv <= 13; ++lv)
        s += std::to_string(100 + lv) + ",1,1," + std::to_string(lv) + ",100,10,\"1001,2\",\"1," +
             std::to_string(100 * lv) + "\",\"1," + std::to_string(10 * lv) + "\",lock1\n";
    // Stage 2 brings attribute 3, which stage 1 lacks, so a step up from stage 1 must show a row
    // that starts at +0. Its level 2 costs two different items and has no row after it, which
    // makes it both the two-slot case and the top of the lock.
    s += "201,1,2,1,100,10,\"1001,3\",\"1,2000;3,50\",\"1,200\",lock2\n"
         "202,1,2,2,100,10,\"1001,3;1002,1\",\"1,2100;3,60\",\"1,210\",lock2\n";
    return s;
}

// Each test writes the player's lock state with Lock, sets the bag, and then calls the page's
// SetInfo, which redraws from the role, the table and the bag. Checks read the widgets afterwards,
// through helpers that turn them into counts and strings. A change to the role or the bag shows
// nothing until the page is refreshed.
class MarryLockPageTest : public MarryPanelFixture {
protected:
    void SetUp() override {
        MarryPanelFixture::SetUp();
        config_tables_test::Store<T_base_marry_up>("MarryUpContainer", LockRows());
        // The cell services are global to RewardCell, so the present set is kept for TearDown. The
        // copy changes bagCount and leaves the other services as they were.
        savedServices_ = RewardCell::services();
        RewardCell::Services s = savedServices_;
        // The count is looked up at call time, so a test can replace the bag at any moment. An
        // item missing from the map counts as 0, and find keeps the lookup from adding an entry
        // for it.
        s.bagCount = [this](int32_t id) -> int64_t {
            auto it = bag.find(id);
            return it == bag.end() ? 0 : it->second;
        };
        RewardCell::SetServices(s);
        page = panel->LockPage.get();
        ASSERT_NE(page, nullptr);
        // The page has to be active here: the screen dump leaves out the lock lines when its
        // object is off.
        page->gameObject()->SetActive(true);
    }
    void TearDown() override {
        // The lambda set in SetUp holds this fixture's pointer, so it must be taken out of the
        // global services before the fixture goes away.
        RewardCell::SetServices(savedServices_);
        MarryPanelFixture::TearDown();
    }
    // Writes the role's three lock fields and nothing else. The page keeps its old look until
    // SetInfo runs, which some tests use to tell a redraw from a leftover.
    void Lock(int stage, int level, int exp) {
        role.MarryUpStage = stage;
        role.MarryUpLevel = level;
        role.MarryUpExp = exp;
    }
    template <class W>
    static bool On(const engine::Ref<W>& w) {
        // Reads the object's own flag, not its parents', so a widget under a hidden parent can
        // still count as on. An unbound reference counts as off; TemplateBindsEveryField is what
        // tells a missing field from a hidden one.
        return w && w->gameObject()->activeSelf();
    }
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // A sprite is lit when it isn't grey. The same count serves stars and hearts, and it says
    // nothing about which ones are lit.
    static int Bright(const std::vector<engine::Ref<UISprite>>& sprites) {
        int n = 0;
        for (const auto& s : sprites) n += ExtensionMethods::IsGray(engine::Ref<UIWidget>(s)) ? 0 : 1;
        return n;
    }
    // The star count as the stars read: the bright ones must be the first ones.
    int StarsShown() const {
        // With three lit, indexes 0 to 2 must be the bright ones. Stars 0, 1 and 5 would also
        // count as three, but the loop reports index 2. The expectation doesn't stop the test, so
        // the count is still returned.
        const int n = Bright(page->Stars);
        for (int i = 0; i < n; ++i) EXPECT_FALSE(ExtensionMethods::IsGray(engine::Ref<UIWidget>(page->Stars[size_t(i)])));
        return n;
    }
    // Joins the shown buttons in a fixed order, each with a trailing space, so one comparison
    // checks all four: "up " means that the other three are hidden, and an empty string that none
    // is shown.
    std::string Buttons() const {
        std::string s;
        if (On(page->ActiveBtn)) s += "active ";
        if (On(page->UpLevelBtn)) s += "up ";
        if (On(page->AutoUpLevelBtn)) s += "auto ";
        if (On(page->UpGradeBtn)) s += "grade ";
        return s;
    }
    // The shown rows of an attribute list as "current|increase".
    static std::vector<std::string> Rows(const AttUiControl& list) {
        std::vector<std::string> out;
        // Hidden rows are skipped because the list holds a fixed six rows and shows as many as
        // there are attributes. Row i of Objs, CurAtts and NextAtts belong together.
        for (size_t i = 0; i < list.Objs.size(); ++i)
            if (list.Objs[i] && list.Objs[i]->activeSelf()) {
                // Attribute names come from the attribute table, absent here: the current value from "+" on.
                const std::string& cur = list.CurAtts[i]->text();
                // Cutting at the plus sign drops the colour code and the name in front of it, so a
                // current value of 200 reads "+200". A text without a plus is kept whole, which
                // makes an unexpected format visible in the failure.
                const size_t plus = cur.find('+');
                out.push_back((plus == std::string::npos ? cur : cur.substr(plus)) + "|" + list.NextAtts[i]->text());
            }
        return out;
    }
    // Looks for the name as a key in the page's texture list; it doesn't tell whether the texture
    // itself is there.
    bool Requested(const char* texture) const { return page->TextureList.count(texture) > 0; }

    MarryLockPage* page = nullptr;
    // Ten of item 1001 pay for activation and for any stage 1 level. There is none of item 1002,
    // so tests that need stage 2 level 2 to be payable set their own bag.
    std::map<int32_t, int64_t> bag{{1001, 10}};

private:
    RewardCell::Services savedServices_;
};

// Guards the link between the template and the page's fields. The checks before SetInfo cover what
// the template alone provides, the ones after it what the first refresh adds.
TEST_F(MarryLockPageTest, TemplateBindsEveryField) {
    MarryLockPage& p = *page;
    EXPECT_EQ(p.Father.get(), panel);
    EXPECT_EQ(p.HeartSprites.size(), 10u);
    EXPECT_EQ(p.Stars.size(), 10u);
    for (const auto& s : p.HeartSprites) EXPECT_TRUE(s);
    for (const auto& s : p.Stars) EXPECT_TRUE(s);
    // The references become plain bools so that one loop can check them. A failure prints the
    // position in this list, counted from 0: field 0 is StarGrid.
    const bool bound[] = {bool(p.StarGrid), bool(p.Slider), bool(p.SliderLab), bool(p.StageLab), bool(p.UnActiveIocn),
                          bool(p.ActiveIocn), bool(p.LockLab), bool(p.IsActive), bool(p.LockAciveLab),
                          bool(p.CombptLab), bool(p.RightAttControl), bool(p.RightGrid), bool(p.BottomAttControl),
                          bool(p.BottomGrid), bool(p.BottomLab), bool(p.AttAddLab), bool(p.Max), bool(p.ActiveBtn),
                          bool(p.UpLevelBtn), bool(p.AutoUpLevelBtn), bool(p.UpGradeBtn), bool(p.ActiveBtnLab),
                          bool(p.UpLevelBtnLab), bool(p.AutoUpLevelBtnLab), bool(p.UpGradeBtnLab),
                          bool(p.BagitemGrid), bool(p.DownItem)};
    for (size_t i = 0; i < std::size(bound); ++i) EXPECT_TRUE(bound[i]) << "field " << i;
    // Stops here if a list is missing, since the loop below dereferences both.
    ASSERT_TRUE(p.RightAttControl && p.BottomAttControl);
    // The rows of both lists have their parts.
    for (AttUiControl* list : {p.RightAttControl.get(), p.BottomAttControl.get()}) {
        list->Init();
        ASSERT_EQ(list->Objs.size(), 6u);
        for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(list->CurAtts[i] && list->NextAtts[i] && list->NextArrow[i]);
    }

    // The first refresh makes the three cost slots under the grid, each with its parts, and the texts.
    Lock(0, 0, 0);
    // Even the unactivated state must build all the cost slots, although its row costs a single
    // item.
    p.SetInfo(false);
    ASSERT_EQ(p._costItems.size(), size_t(MarryLockPage::kCostSlots));
    for (const auto& slot : p._costItems) {
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->ItemName && slot->ItemCnt && slot->Item);
        // The copy's parts are its own, not the template's.
        EXPECT_TRUE(slot->ItemName->transform()->IsChildOf(*slot->transform()));
    }
    // The slot template itself has to be off after copying, or it would show as an extra slot.
    EXPECT_FALSE(p.DownItem->activeSelf());
    // The captions are compared as text keys, which is how they read under this fixture.
    EXPECT_EQ(p.ActiveBtnLab->text(), "Marry.Active");
    EXPECT_EQ(p.UpLevelBtnLab->text(), "Marry.UpLevelBtnLab");
    EXPECT_EQ(p.AutoUpLevelBtnLab->text(), "Marry.AutoUpLevelBtnLab");
    EXPECT_EQ(p.UpGradeBtnLab->text(), "Marry.UpGradeBtnLab");
    EXPECT_EQ(p.BottomLab->text(), "Marry.MarryAtt");
    EXPECT_EQ(p.AttAddLab->text(), "Marry.AttAdd");
}

// Stars are the level within its group of ten and hearts the finished groups. Level 13 gives 3
// stars and 1 heart. Level 10 still shows ten stars, and its heart lights when its exp is full.
TEST_F(MarryLockPageTest, EveryStateShowsItsButtonsStarsAndHearts) {
    struct Case {
        int stage, level, exp;
        const char* buttons;
        int stars, hearts;  // stars -1: the star grid hidden
        bool max, cost;
        const char* why;
    };
    // One page goes through all the states in order, so a widget left over from the state before
    // fails the next row: the grade button of (1, 13, 100) must be gone again at (2, 2, 40).
    const Case cases[] = {
        {0, 0, 0, "active ", -1, 0, false, true, "unactivated: only activation"},
        {1, 1, 0, "up ", 1, 0, false, true, "just activated"},
        {1, 10, 50, "up ", 10, 0, false, true, "level 10 below need: ten stars, no heart"},
        {1, 10, 100, "up ", 10, 1, false, true, "level 10 full with a level 11: a heart"},
        {1, 11, 0, "up ", 1, 1, false, true, "level 11: one star, one heart"},
        {1, 13, 100, "grade ", 3, 1, false, true, "last level of stage 1, full: grade"},
        {2, 2, 40, "up ", 2, 0, false, true, "last level of the last stage below need"},
        {2, 2, 100, "", 2, 0, true, false, "last level of the last stage, full: the top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Lock(c.stage, c.level, c.exp);
        page->SetInfo(false);
        EXPECT_EQ(Buttons(), c.buttons);
        // The bar follows the star grid: both are hidden before activation and shown after it, at
        // the top as well.
        EXPECT_EQ(On(page->StarGrid), c.stars >= 0);
        EXPECT_EQ(On(page->Slider), c.stars >= 0);
        // Skipped for the hidden grid, where the case gives no star count to compare with.
        if (c.stars >= 0) EXPECT_EQ(StarsShown(), c.stars);
        EXPECT_EQ(Bright(page->HeartSprites), c.hearts);
        EXPECT_EQ(On(page->Max), c.max);
        EXPECT_EQ(On(page->BagitemGrid), c.cost);
        // Stage 0 also gets its number here, as "common.Number0common.Grade".
        EXPECT_EQ(page->StageLab->text(), "common.Number" + std::to_string(c.stage) + "common.Grade");
        if (c.stage == 0) {
            EXPECT_EQ(page->LockLab->text(), "");
            EXPECT_TRUE(On(page->UnActiveIocn));
            EXPECT_FALSE(On(page->ActiveIocn));
            EXPECT_TRUE(Requested("weishengxiao"));
            EXPECT_EQ(page->LockAciveLab->text(), "Marry.ActiveLock");
        } else {
            // The key joins the stage digit and the heart digit, so stage 1 with one heart reads
            // "MarryStage.11common.level". The heart count comes from the lit hearts, so a full
            // level 10 already uses the key of the next heart.
            EXPECT_EQ(page->LockLab->text(),
                      "MarryStage." + std::to_string(c.stage) + std::to_string(c.hearts) + "common.level");
            EXPECT_FALSE(On(page->UnActiveIocn));
            EXPECT_TRUE(On(page->ActiveIocn));
            // The sprite name comes from the ICON column, which LockRows fills with "lock" and the
            // stage.
            EXPECT_EQ(page->ActiveIocn->spriteName(), "lock" + std::to_string(c.stage));
            EXPECT_TRUE(Requested("shengxiaozhong"));
            EXPECT_EQ(page->SliderLab->text(), std::to_string(c.exp) + "/100");
            // The fill is exp over NEED_EXP: 40 of 100 gives 0.4, and a full level stays at 1
            // instead of starting over.
            EXPECT_FLOAT_EQ(page->Slider->value(), float(c.exp) / 100.0f);
            EXPECT_EQ(page->LockAciveLab->text(), "Marry.LockUpGrade");
        }
    }
}

// Ties the text dump to what the page shows. Before activation the star part drops out because the
// star grid is hidden, while the hearts are still counted.
TEST_F(MarryLockPageTest, DumpCountsTheLitStarsAndHearts) {
    Lock(1, 1, 0);
    page->SetInfo(false);
    EXPECT_NE(engine::ScreenDump::Render().find("marry lock stars 1/10 hearts 0/10"), std::string::npos);
    Lock(0, 0, 0);
    page->SetInfo(false);
    EXPECT_NE(engine::ScreenDump::Render().find("marry lock hearts 0/10"), std::string::npos);
    page->gameObject()->SetActive(false);
    EXPECT_EQ(engine::ScreenDump::Render().find("marry lock"), std::string::npos);
}

// The right list shows PRO and the bottom list ADD_PRO, each as the current value and the gain up
// to the target row. From stage 1 level 13 at full exp the target is stage 2 level 1: 2000 less
// 1300 is 700, 200 less 130 is 70, and attribute 3 goes from nothing to 50.
TEST_F(MarryLockPageTest, ListsShowIncreasesToTheTarget) {
    struct Case {
        int stage, level, exp;
        std::vector<std::string> right, bottom;  // "current|increase" with the lists' colours
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 0, {"+0|[198F4E]100"}, {"+0|[68FF54]10"}, "activation grants over nothing"},
        {1, 2, 0, {"+200|[198F4E]100"}, {"+20|[68FF54]10"}, "the next level's increase"},
        {1, 13, 100, {"+1300|[198F4E]700", "+0|[198F4E]50"}, {"+130|[68FF54]70"}, "grade-ready: to stage 2 level 1"},
        {2, 2, 40, {"+2100|", "+60|"}, {"+210|"}, "no target: no increases"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Lock(c.stage, c.level, c.exp);
        page->SetInfo(false);
        EXPECT_EQ(Rows(*page->RightAttControl), c.right);
        EXPECT_EQ(Rows(*page->BottomAttControl), c.bottom);
    }
    // Rows cuts the colour off the current value, so it is checked here on its own. Calling rfind
    // from position 0 and expecting 0 is a starts-with test.
    EXPECT_EQ(page->RightAttControl->CurAtts[0]->text().rfind("[A16868]", 0), 0u);
    EXPECT_EQ(page->BottomAttControl->CurAtts[0]->text().rfind("[FFFFFF]", 0), 0u);
    // The combat value reads the current row's attributes.
    EXPECT_EQ(page->CombptLab->text().rfind("ToopTip.Compbt:", 0), 0u);
}

// Follows the cost from the slots to canUp and on to the click handlers: a refresh compares bag
// and cost and stores the result, and a click reads that result to send a request or show a tip.
TEST_F(MarryLockPageTest, CostSlotsAndRequests) {
    Lock(2, 2, 40);
    // The row needs three of item 1001 and one of item 1002, so five and one just cover it. Two
    // costs fill slots 0 and 1, and slot 2 must be hidden.
    bag = {{1001, 5}, {1002, 1}};
    page->SetInfo(false);
    ASSERT_EQ(page->_costItems.size(), 3u);
    EXPECT_TRUE(page->_costItems[0]->gameObject()->activeSelf());
    EXPECT_TRUE(page->_costItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(page->_costItems[2]->gameObject()->activeSelf());
    EXPECT_EQ(page->_costItems[0]->ItemName->text(), "ItemName.1001");
    // Held comes before needed. The pair is searched for inside the text, so a colour code around
    // it doesn't matter.
    EXPECT_NE(page->_costItems[0]->ItemCnt->text().find("5/3"), std::string::npos);
    EXPECT_TRUE(page->canUp);

    // The upgrade request, byte for byte on the wire.
    std::vector<std::vector<uint8_t>> frames;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    // The present handler is kept and still called first, so the fixture's own handling of
    // requests goes on while the frames are collected.
    auto keep = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        keep(m);
        NetSocket::ClientHandler::Bytes f;
        NetSocket::ClientHandler::BuildFrame(m, NetSocket::ClientHandler::GetMsgId(m.GetDescriptor()->name()), f);
        frames.push_back(f);
    };
    // The click goes through the button's listener here, which also proves that the page wired it.
    // The later clicks call the handlers directly.
    UIEventListener::Get(page->UpLevelBtn)->onClick(page->UpLevelBtn);
    // Put back at once, because the temporary handler refers to the local frames vector.
    h.OnClientSendRpcData = keep;
    ASSERT_EQ(frames.size(), 1u);
    // The whole frame is compared, so a changed message id, field number or value fails here even
    // if the readable form of the request looks the same.
    EXPECT_EQ(frames[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x22, 0xCF, 0x08, 0x02, 0x10, 0x01}));

    // Each button's type and use type; the auto button is never shown but sends (2, 2).
    sent.clear();
    // SetInfo has to follow each Lock, because the click handlers rely on the canUp of the last
    // refresh. The bag of five covers the cost in both states.
    Lock(0, 0, 0);
    page->SetInfo(false);
    page->OnClickActive();
    Lock(1, 13, 100);
    page->SetInfo(false);
    page->OnClickGrade();
    page->OnClickAutoUpLevel();
    EXPECT_EQ(Sent("C_MARRY_UP"), (std::vector<std::string>{"C_MARRY_UP Type: 1", "C_MARRY_UP Type: 3",
                                                            "C_MARRY_UP Type: 2 UseType: 2"}));
    EXPECT_FALSE(On(page->AutoUpLevelBtn));

    // Short: nothing is sent; the tip names the first short item.
    sent.clear();
    // Two of three for item 1001 and none of item 1002: both are short, and the first in cost
    // order is the one reported.
    bag = {{1001, 2}};
    Lock(2, 2, 40);
    page->SetInfo(false);
    EXPECT_FALSE(page->canUp);
    EXPECT_EQ(page->notEnoughItemId, 1001);
    // Gives the item a readable name, so the tip can be checked with the name filled in.
    NameItems({{1001, "同心锁"}});
    page->OnClickUpLevel();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Tip(), "同心锁不足");

    // The bag refresh recomputes the cost without touching buttons.
    bag = {{1001, 9}, {1002, 1}};
    // This is the path for a change in the bag alone: canUp turns from false to true without a
    // SetInfo in between.
    page->RefreshGoldAndItem();
    EXPECT_TRUE(page->canUp);
    EXPECT_EQ(Buttons(), "up ");

    // No row for the state: the refresh stops after clearing canUp; the widgets stay.
    Lock(7, 7, 0);
    page->SetInfo(false);
    EXPECT_FALSE(page->canUp);
    EXPECT_EQ(Buttons(), "up ");
    page->OnClickUpLevel();
    // With no short item to name, the tip falls back to the general text.
    EXPECT_EQ(Tip(), "common.NoEngoughItem");
    EXPECT_TRUE(sent.empty());
}

// The stars and the bar after an auto reply, frame by frame in game time.
TEST_F(MarryLockPageTest, AutoAnimationRunsStarsAndBar) {
    struct Case {
        int lastLevel, level, exp;
        std::vector<int> stars;  // stars after each step
        float stepSeconds;
        const char* why;
    };
    // The whole run takes 1.5 s divided by its steps. From 8 to 13 there are five steps of 0.3 s;
    // an unchanged level makes ten steps of 0.15 s, starting one star further on and ending on the
    // star it began with.
    const Case cases[] = {
        {8, 13, 30, {9, 10, 1, 2, 3}, 0.3f, "8 to 13 wraps after the tenth"},
        {3, 3, 30, {4, 5, 6, 7, 8, 9, 10, 1, 2, 3}, 0.15f, "no level change: one full turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Lock(1, c.level, c.exp);
        page->SetInfo(false);
        // The plain refresh first puts the page in a settled state. The refresh with true then
        // stands for the one that goes with an auto reply, and the animation starts after it.
        page->SetInfo(true);
        page->PlayAutoAnimiton(0, c.lastLevel, 1);
        // The first step shows at once; then one change per step, each a frame or so late at most.
        std::vector<int> seen{StarsShown()};
        int lastChange = 0;
        // Three seconds of frames are well past the 1.5 s run, so a step too many would also be
        // caught. At 0.01 s a frame no step of 0.15 s can slip between two looks.
        for (int frame = 1; frame <= 300; ++frame) {
            rt.Frames(1, 0.01f);
            if (StarsShown() != seen.back()) {
                seen.push_back(StarsShown());
                lastChange = frame;
            }
        }
        EXPECT_EQ(seen, c.stars);
        // The first step shows at time 0, so five steps span four intervals, 1.2 s, and ten steps
        // span nine, 1.35 s. The tolerance allows two frames of delay per step.
        const float expected = c.stepSeconds * float(c.stars.size() - 1);
        EXPECT_NEAR(float(lastChange) * 0.01f, expected, 0.02f * float(c.stars.size()));
        EXPECT_EQ(StarsShown(), c.stars.back());
        // The bar ran its lap and stopped at the new fill.
        EXPECT_NEAR(page->Slider->value(), float(c.exp) / 100.0f, 0.031f);
    }
}

TEST_F(MarryLockPageTest, AutoToAFillOfZeroAndANewReplyRunsBesideTheRunningPair) {
    Lock(1, 5, 0);
    page->SetInfo(false);
    page->SetInfo(true);
    // The new exp is 0, so the bar's end is its empty position. A bar that merely jumped there
    // would pass the final check, which is why the peak is recorded too.
    page->PlayAutoAnimiton(90, 5, 1);
    float peak = 0;
    for (int i = 0; i < 200; ++i) {
        rt.Frames(1, 0.01f);
        peak = std::max(peak, page->Slider->value());
    }
    EXPECT_GE(peak, 0.96f);
    // Compared exactly: a new fill of 0 must leave no remainder of the last animation step.
    EXPECT_EQ(page->Slider->value(), 0.0f);

    // A second pair 0.1 s into a full turn (ten steps of 0.15 s) does not stop it: the new pair
    // reaches 9 after 1.125 s, and the turn still running shows its last step, 5, 0.125 s later.
    // The auto reply and the preview start their pairs alike.
    struct Case {
        const char* why;
        std::function<void()> first, second;
    };
    const Case cases[] = {
        {"auto replies",
         [&] {
             Lock(1, 5, 50);
             page->SetInfo(true);
             // Level 5 to level 5 is the full turn: 6 to 10, then 1 to 5.
             page->PlayAutoAnimiton(0, 5, 1);
         },
         [&] {
             Lock(1, 9, 50);
             page->SetInfo(true);
             page->PlayAutoAnimiton(0, 5, 1);
         }},
        {"previews",
         [&] {
             // The preview takes its start and end from the page's own fields instead of a reply.
             // Equal star values ask for the full turn here as well.
             page->From = page->To = 5;
             page->SliderFrom = page->SliderTo = 0.5f;
             page->Test();
         },
         [&] {
             page->To = 9;
             page->Test();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.first();
        // Ten frames of 0.01 s put the second start 0.1 s into the first turn, between its first
        // and second step.
        rt.Frames(10, 0.01f);
        c.second();
        bool reachedNine = false;
        for (int i = 0; i < 400; ++i) {
            rt.Frames(1, 0.01f);
            reachedNine = reachedNine || StarsShown() == 9;
        }
        EXPECT_TRUE(reachedNine) << "the new pair ran";
        // Both runs write the same stars, so whichever steps last decides the final picture. The
        // first turn ends at 1.35 s, after the second run's 1.225 s, and leaves 5.
        EXPECT_EQ(StarsShown(), 5) << "the earlier turn ran to its end";
        EXPECT_NEAR(page->Slider->value(), 0.5f, 0.031f);
    }
}

// With NEED_EXP 0 the fill would be 0 divided by 0, which isn't a number and would compare unequal
// to everything. The page must give 0 instead, in the plain refresh and throughout the animation's
// end. These rows replace the fixture's table for this test; the second level keeps the first from
// being the last.
TEST_F(MarryLockPageTest, NeedOfZeroIsAnEmptyBar) {
    config_tables_test::Store<T_base_marry_up>("MarryUpContainer",
                                              "ID,TYPE,STAGE,LEVEL,NEED_EXP,ADD_EXP,COST_ITEM,PRO,ADD_PRO,ICON\n"
                                              "1,1,1,1,0,0,\"1001,1\",,,a\n"
                                              "2,1,1,2,0,0,\"1001,1\",,,a\n");
    Lock(1, 1, 0);
    page->SetInfo(false);
    EXPECT_EQ(page->Slider->value(), 0.0f);
    page->SetInfo(true);
    page->PlayAutoAnimiton(0, 1, 1);
    rt.Frames(300, 0.01f);
    EXPECT_EQ(page->Slider->value(), 0.0f);
}

TEST_F(MarryLockPageTest, HoldRepeatsOnTheFixedStep) {
    Lock(1, 2, 0);
    page->SetInfo(false);
    auto press = UIEventListener::Get(page->UpLevelBtn)->onPress;
    ASSERT_TRUE(press);
    // The steps of 0.02 s on which a hold repeats, by the interval an earlier hold left: 0.5 s of
    // holding, then 0.3 s less what was left, then each repeat 0.01 s sooner.
    struct Case {
        float left;
        std::vector<int> repeats;
    };
    // With nothing left over, 0.5 s is 25 steps and 0.3 s another 15, so the first repeat falls on
    // step 40. With 0.29 s left over, just 0.01 s remains after the 25 steps, and step 25 itself
    // repeats. The gaps then shrink from 15 steps to 14 as the interval gets shorter.
    const Case cases[] = {{0.0f, {40, 55, 70, 84}}, {0.29f, {25, 40, 55, 69, 83}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // Ends the hold of the case before, so the 0.5 s are counted afresh.
        press(page->UpLevelBtn, false);
        page->_timer = c.left;
        press(page->UpLevelBtn, true);
        EXPECT_EQ(page->_timer, c.left) << "a press keeps what the last hold left";
        std::vector<int> repeats;
        for (int step = 1; step <= 90; ++step) {
            const size_t before = sent.size();
            // The step is called directly, without engine frames, so that the step numbers are
            // exact. A repeat is recognised by a new entry in sent; the bag isn't used up, so the
            // cost never stops the run.
            page->CheckOnPress(0.02f);
            if (sent.size() > before) repeats.push_back(step);
        }
        EXPECT_EQ(repeats, c.repeats);
    }

    // Release ends the hold; so does the button leaving the scene.
    press(page->UpLevelBtn, false);
    const size_t n = sent.size();
    // Sixty steps are 1.2 s, longer than the 0.8 s that a held button needs for its first repeat.
    for (int step = 0; step < 60; ++step) page->CheckOnPress(0.02f);
    EXPECT_EQ(sent.size(), n);
    // The engine's fixed step drives the same hold.
    sent.clear();
    page->_timer = 0;
    press(page->UpLevelBtn, true);
    // 37 steps make 0.74 s, short of the first repeat at 0.8 s. Six more reach 0.86 s, past step
    // 40 and well before the second repeat at step 55, so exactly one request is due.
    rt.Frames(37, 0.02f);
    EXPECT_TRUE(sent.empty());
    rt.Frames(6, 0.02f);
    EXPECT_EQ(Sent("C_MARRY_UP").size(), 1u);
    // No release arrives when the button is switched off while held, so the page's own step has to
    // notice it and drop the hold.
    page->UpLevelBtn->SetActive(false);
    rt.Frames(1, 0.02f);
    EXPECT_FALSE(page->_pressState);
}

}  // namespace
}  // namespace marrypaneltest
