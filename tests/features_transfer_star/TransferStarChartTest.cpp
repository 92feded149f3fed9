// The star chart: stars and lines placed from the chart rows, line lengths and angles, the
// current step from the lit big stars, a star's click, the requirement state and the buttons.
#include <cmath>

#include "../ui/ShownSprites.h"
#include "TransferStarFixture.h"
#include "engine/object/Transform.h"
#include "features/transfer/TransferLine.h"
#include "features/transfer/TransferStar.h"
#include "features/transfer/TransferStarControl.h"
#include "features/transfer/TransferStarLooks.h"
#include "protocol/proto/role.pb.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace transferstar_test {
namespace {

// A chart control with one star layer, a big-star parent, a star and a line template and the
// requirement block, as the star pages hold it.
constexpr const char* kChart = R"({"root": {"name": "Chart", "components": [{"type": "TransferStarControl", "fields": {
  "starParent": {"ref": "Stars"}, "lineParent": {"ref": "Lines"}, "starParent1": {"ref": "Stars1"},
  "lineParent1": {"ref": "Lines1"}, "starParent2": {"ref": "Stars2"}, "lineParent2": {"ref": "Lines2"}, "bigStarParent": {"ref": "BigStars/Parent"},
  "tempStar": {"ref": "TempStar"}, "tempLine": {"ref": "TempLine"},
  "NeedLabelTrans": {"ref": "Need"}, "NeedTitle": {"ref": "Need/Title"}, "NeedSamllStarName": {"ref": "Need/StarName"},
  "NeedSamllStar": {"ref": "Need/Star"}, "NeedOperationName": {"ref": "Need/OpName"}, "NeedOperation": {"ref": "Need/Op"},
  "TransferBtn": {"ref": "TransferBtn"}, "TransferBtnLabel": {"ref": "TransferBtn/Label"},
  "InstanceBtn": {"ref": "InstanceBtn"}, "InstanceLabel": {"ref": "InstanceBtn/Label"},
  "HelpBtn": {"ref": "HelpBtn"}, "TransferOverShow": {"ref": "Over"}}}],
 "children": [
  {"name": "Stars"}, {"name": "Lines"}, {"name": "Stars1"}, {"name": "Lines1"}, {"name": "Stars2"}, {"name": "Lines2"},
  {"name": "BigStars", "children": [{"name": "Parent"}]},
  {"name": "TempStar", "active": false, "components": [{"type": "TransferStar", "fields": {
     "StarSprite": {"ref": "TempStar/Sprite"}, "bigStarNum": {"ref": "TempStar/Num"}, "StarEffect": {"ref": "TempStar/Effect"}}}],
   "children": [{"name": "Sprite", "components": [{"type": "UISprite"}]}, {"name": "Num", "components": [{"type": "UISprite"}]},
                {"name": "Effect", "components": [{"type": "UISprite"}]}]},
  {"name": "TempLine", "active": false, "components": [{"type": "UISprite"}, {"type": "TransferLine", "fields": {
     "StarLine": {"ref": "TempLine"}, "LineEffect": {"ref": "TempLine/Effect"}}}],
   "children": [{"name": "Effect", "components": [{"type": "UISprite"}]}]},
  {"name": "Need", "children": [{"name": "Title", "components": [{"type": "UILabel"}]},
     {"name": "StarName", "components": [{"type": "UILabel"}]}, {"name": "Star", "components": [{"type": "UILabel"}]},
     {"name": "OpName", "components": [{"type": "UILabel"}]}, {"name": "Op", "components": [{"type": "UILabel"}]}]},
  {"name": "TransferBtn", "components": [{"type": "UIButton"}], "children": [{"name": "Label", "components": [{"type": "UILabel"}]}]},
  {"name": "InstanceBtn", "components": [{"type": "UISprite"}, {"type": "UIButton"}],
   "children": [{"name": "Label", "components": [{"type": "UILabel"}]}]},
  {"name": "HelpBtn", "components": [{"type": "UIButton"}]}, {"name": "Over"}]}})";

// Level 4's three stars at the given places and line style.
std::string Level4(int subType, const char* pos2 = "100,0") {
    // POS is quoted because its value contains the column separator. With the default pos2 the
    // stars form a right angle, (0,0), (100,0), (100,100), which gives two sides of length 100 and
    // a diagonal back to the start.
    std::string rows =
        "TRANSFER_STAR_ID,CAREER,SUB_TYPE,TRANSFER_CARR,ZZ_LEVEL,STAR_LEVEL,STAR_ORDER_LEVEL,NEED_EXP,NEED_ITEM,POS\n";
    // The sub type decides how the stars are joined: 1 closes the ring from star 3 back to star 1,
    // 2 leaves the chain open.
    const std::string s = std::to_string(subType);
    rows += "401,1," + s + ",11,4,1,1,25000,\"800,5\",\"0,0\"\n";
    rows += "402,1," + s + ",11,4,2,1,25000,\"800,5\",\"" + pos2 + "\"\n";
    rows += "403,1," + s + ",11,4,3,1,25000,\"800,5\",\"100,100\"\n";
    return rows;
}

float Angle(const engine::Ref<TransferLine>& line) {
    float z = line->transform()->localEulerAngles().z;
    // fmod keeps the sign of its first argument, so -135 stays -135 here and becomes 225 in the
    // next step.
    z = std::fmod(z, 360.0f);
    // The small tolerance keeps a rounding error such as -0.001 near 0. Without it that angle
    // would turn into 359.999 and fail a comparison with 0.
    return z < -0.01f ? z + 360.0f : z;
}

// Each test builds its own chart, since SetData, the lit stars and a running reveal all leave
// state in the control.
class TransferStarChartTest : public TransferStarFixture {
protected:
    void SetUp() override {
        TransferStarFixture::SetUp();
        auto t = engine::Template::Parse(kChart, "chart");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        go->SetActive(true);
        chart = go->GetComponent<TransferStarControl>();
        ASSERT_TRUE(chart);
    }
    // The chart goes first, while what the base fixture set up still exists. go is null if the
    // template did not parse.
    void TearDown() override {
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        TransferStarFixture::TearDown();
    }
    // allLines also holds the lines that are placed but hidden, so its size says nothing about
    // what is visible. The order is kept, so index i of the result follows the star order.
    std::vector<engine::Ref<TransferLine>> ShownLines() const {
        std::vector<engine::Ref<TransferLine>> out;
        for (const auto& l : chart->allLines)
            if (l && l->gameObject()->activeSelf()) out.push_back(l);
        return out;
    }
    // Paths are relative to the chart's root, as in "Need/Star". The result is the object's own
    // active flag.
    bool Shown(const std::string& path) const { return go->transform()->Find(path)->gameObject()->activeSelf(); }
    std::string Label(const std::string& path) const {
        return go->transform()->Find(path)->gameObject()->GetComponent<UILabel>()->text();
    }

    engine::Ref<engine::GameObject> go;
    engine::Ref<TransferStarControl> chart;
};

// Career 9 stands for one without art: star and line names come back empty, the step number loses
// its colour prefix and leaves "3", and the glow is white. The unlit big star and its number have
// one grey look that does not depend on the career, so even 9 gets those names.
TEST(TransferStarLooksTest, NamesAndGlowByCareer) {
    struct Case {
        int32_t career;
        const char* small;
        const char* bigLit;
        const char* numberLit;
        engine::Color glow;
    } cases[] = {
        {2, "骑士小球", "骑士大球", "红色3", engine::Color(1, 0, 0, 1)},
        {4, "法师小球", "法师大球", "蓝色3", engine::Color(0, 171.0f / 255.0f, 1, 1)},
        {9, "", "", "3", engine::Color(1, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TransferStarLooks::SmallStar(c.career, true), c.small) << c.career;
        EXPECT_EQ(TransferStarLooks::BigStar(c.career, true), c.bigLit) << c.career;
        EXPECT_EQ(TransferStarLooks::BigStarNumber(c.career, true, 3), c.numberLit) << c.career;
        EXPECT_EQ(TransferStarLooks::BigStar(c.career, false), "大球-灰") << c.career;
        EXPECT_EQ(TransferStarLooks::BigStarNumber(c.career, false, 3), "灰色3") << c.career;
        EXPECT_EQ(TransferStarLooks::Glow(c.career), c.glow) << c.career;
    }
    EXPECT_EQ(TransferStarLooks::Line(3, false), "小丑-连接线-未点亮");
    EXPECT_EQ(TransferStarLooks::Line(9, false), "");
    // Every career's stars, lines, big stars and step numbers, lit and unlit, ship in the atlas
    // the chart's star and line sprites draw from.
    std::shared_ptr<UIAtlas> atlas = uitest::ShippedAtlas("Pad_Transfer_Atlas");
    // The loop below dereferences the atlas, so a failed load has to end the test here.
    ASSERT_TRUE(atlas);
    for (int32_t career = 1; career <= 4; ++career)
        for (bool lit : {true, false}) {
            std::vector<std::string> names{TransferStarLooks::SmallStar(career, lit), TransferStarLooks::Line(career, lit),
                                           TransferStarLooks::BigStar(career, lit)};
            // With three step numbers each combination yields six names, 4 careers x 2 states x 6
            // = 48 lookups. The grey names repeat between careers and are simply looked up again.
            for (int32_t step = 1; step <= 3; ++step) names.push_back(TransferStarLooks::BigStarNumber(career, lit, step));
            for (const std::string& n : names) EXPECT_TRUE(atlas->GetSprite(n)) << career << " " << n;
        }
}

TEST_F(TransferStarChartTest, RingJoinsEveryStarToTheNextWithLengthAndAngle) {
    // The chart for transfer 5 draws the stars stored under level 4, the level the role has before
    // that transfer. The same offset of one holds for the charts 6, 7 and 8 below.
    chart->SetData(5, false);
    ASSERT_EQ(chart->AllSmallStars.size(), 3u);
    EXPECT_EQ(chart->AllSmallStars[2]->transform()->localPosition(), engine::Vector3(100, 100, 0));
    // The copies are named by their index from 0, so "Stars/2" is the third star, whose star level
    // is 3.
    EXPECT_EQ(go->transform()->Find("Stars/2")->gameObject()->GetComponent<TransferStar>(), chart->AllSmallStars[2]);
    const auto lines = ShownLines();
    ASSERT_EQ(lines.size(), 3u);
    // The third line runs from (100,100) back to (0,0): its length is the square root of 20000,
    // 141.42, cut to a whole width of 141, and its direction is 180 + 45 = 225 degrees.
    const int widths[] = {100, 100, 141};
    const float angles[] = {0.0f, 90.0f, 225.0f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]->StarLine->width(), widths[i]) << i;
        EXPECT_NEAR(Angle(lines[i]), angles[i], 0.01f) << i;
        // A line carries the star level of the star it starts from, so the closing line of the
        // ring has level 3.
        EXPECT_EQ(lines[i]->StarLevel(), int32_t(i) + 1) << i;
    }
    // Nothing lit: the unlit looks of the career.
    EXPECT_EQ(chart->AllSmallStars[0]->StarSprite->spriteName(), "剑士小球-未点亮");
    EXPECT_EQ(lines[0]->StarLine->spriteName(), "剑士-连接线-未点亮");
    EXPECT_FALSE(lines[0]->LineEffect->gameObject()->activeSelf());
}

TEST_F(TransferStarChartTest, ChainShowsTwoLinesAndKeepsTheThirdHidden) {
    // Sub type 2 replaces the ring rows before SetData reads them. A line is still made for the
    // last star, but it has no next star to run to and is kept inactive.
    config_tables_test::Store<T_base_transfer_star>("TransferStarContainer", Level4(2));
    chart->SetData(5, false);
    EXPECT_EQ(chart->allLines.size(), 3u);
    EXPECT_EQ(ShownLines().size(), 2u);
}

TEST_F(TransferStarChartTest, LineAnglesAndTheLineOfTwoStarsAtOnePlace) {
    struct Case {
        float qx, qy, angle;
    } cases[] = {{100, 0, 0}, {0, 100, 90}, {0, -50, 270}, {-50, -50, 225}, {-50, 50, 135}};
    // The cases cover both axes and the left half, where one ratio alone is ambiguous: the sine of
    // (-50,50) is that of 45 degrees, while the right answer is 135. (0,-50) checks that the
    // result runs from 0 to 360, with 270 instead of -90.
    for (const Case& c : cases) {
        const float len = std::sqrt(c.qx * c.qx + c.qy * c.qy);
        EXPECT_NEAR(TransferStarControl::LineAngle(0, 0, c.qx, c.qy, len), c.angle, 0.01f) << c.qx << "," << c.qy;
    }
    // Stars 1 and 2 share (0,0): their line has no direction and stays hidden; the others show.
    config_tables_test::Store<T_base_transfer_star>("TransferStarContainer", Level4(1, "0,0"));
    engine::LogCapture cap;
    chart->SetData(5, false);
    const auto lines = ShownLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->StarLevel(), 2);
    EXPECT_EQ(lines[1]->StarLevel(), 3);
    // Dividing by a length of 0 would give NaN, and a NaN that reached a transform would spoil its
    // rotation, so the lines that remain are checked for it.
    for (const auto& l : lines) EXPECT_FALSE(std::isnan(Angle(l)));
}

TEST_F(TransferStarChartTest, LitStarsAndLinesGlowInTheCareerColour) {
    // The text is level and step written together, a semicolon, then the lit star levels: "41;1,2"
    // lights stars 1 and 2 of level 4, step 1. A 0 in the list stands for the step's big star.
    data->InitServerTransferStarData("41;1,2");
    chart->SetData(5, false);
    EXPECT_EQ(chart->AllSmallStars[0]->StarSprite->spriteName(), "剑士小球");
    EXPECT_TRUE(chart->AllSmallStars[0]->StarEffect->gameObject()->activeSelf());
    EXPECT_FALSE(chart->AllSmallStars[2]->StarEffect->gameObject()->activeSelf());
    const auto lines = ShownLines();
    EXPECT_TRUE(lines[0]->BOpen());   // 1 to 2: both lit
    EXPECT_FALSE(lines[1]->BOpen());  // 2 to 3
    EXPECT_EQ(lines[0]->StarLine->spriteName(), "剑士-连接线");
    // The colour is 255, 235, 4 divided by 255, the glow of career 1.
    EXPECT_EQ(lines[0]->LineEffect->color(), engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}

TEST_F(TransferStarChartTest, CurrentStepFollowsTheLitBigStars) {
    // SetData is not called here, so the level that the step methods use as their key into
    // ServerBigStarData has to be set by hand.
    chart->BeforeTransferLevel = 5;
    struct Case {
        std::vector<int32_t> lit;
        // The current step is one past the latest lit big star and may pass the last step: with 1
        // and 2 lit it is 3, although level 5 has two steps. Having only 2 lit also gives 3, so
        // the gap at step 1 is not gone back to. The latest lit step does not drop below 1, even
        // with nothing lit.
        int32_t now, has;
    } cases[] = {{{1}, 2, 1}, {{1, 2}, 3, 2}, {{2}, 3, 2}, {{}, 1, 1}};
    for (const Case& c : cases) {
        data->ServerBigStarData.Set(5, c.lit);
        EXPECT_EQ(chart->GetNowStarStep(), c.now) << c.lit.size();
        EXPECT_EQ(chart->GetHasStarStep(), c.has) << c.lit.size();
    }
    // A level without an entry must act like one with an empty list, since nothing has been stored
    // before the first big star is lit.
    data->ServerBigStarData.Remove(5);
    EXPECT_EQ(chart->GetNowStarStep(), 1);
    // The big star worked on: the first unlit one, or the first when all are lit.
    data->ServerBigStarData.Set(5, {1});
    EXPECT_EQ(chart->GetNowShowServerBigStarInfo(), Star(5, 2, 0));
    data->ServerBigStarData.Set(5, {1, 2});
    // Here the two methods differ: with both big stars lit GetNowStarStep gives 3, for which there
    // is no row, so the big star to show falls back to step 1 instead of being null.
    EXPECT_EQ(chart->GetNowShowServerBigStarInfo(), Star(5, 1, 0));
    EXPECT_EQ(chart->GetMaxBigStarNum(), 2);
}

TEST_F(TransferStarChartTest, ClickOnAnUnlitStarAsksForItsRequirementsALitOneSaysItIsOpen) {
    // Star 1 is lit and star 2 is not, so one chart gives both outcomes of a click.
    data->InitServerTransferStarData("41;1");
    chart->SetData(5, false);
    chart->AllSmallStars[1]->OnClickThisStar();
    ASSERT_EQ(starMsgs.opened.size(), 1u);
    // Compares pointers: the message must carry the very table row of the clicked star, not an
    // equal copy.
    EXPECT_EQ(starMsgs.opened[0], Star(4, 1, 2).get());
    EXPECT_TRUE(tips->lastPopTip.empty());
    chart->AllSmallStars[0]->OnClickThisStar();
    // The count is still 1, so the click on the lit star posted nothing and just raised the tip.
    EXPECT_EQ(starMsgs.opened.size(), 1u);
    EXPECT_EQ(tips->lastPopTip, "transfer.starIsOpen");
}

// The first two cases miss one condition each, the third meets both. They run on the same chart,
// so every SetData must also undo what the previous one showed.
TEST_F(TransferStarChartTest, OneStepChartOffersTheTransferOnceEveryStarIsLitAndTheLevelReached) {
    struct Case {
        const char* lit;
        int32_t level;
        const char* stars;
        const char* op;
        bool button;
    } cases[] = {
        {"41;1,2", 60, "[e74444](2/3)", "[198f4e](60/50)", false},
        {"41;1,2,3", 49, "[198f4e](3/3)", "[e74444](49/50)", false},
        {"41;1,2,3", 60, "[198f4e](3/3)", "[198f4e](60/50)", true},
    };
    // Lit stars and role level are set before SetData, which works out the texts and the visible
    // block from them at that moment.
    for (const Case& c : cases) {
        data->InitServerTransferStarData(c.lit);
        role.level = c.level;
        chart->SetData(5, false);
        EXPECT_EQ(Label("Need/Star"), c.stars) << c.lit;
        EXPECT_EQ(Label("Need/Op"), c.op) << c.lit;
        EXPECT_EQ(Shown("TransferBtn"), c.button) << c.lit << " " << c.level;
        // The requirement block and the transfer button exclude each other. The instance button
        // belongs to charts with big stars and stays hidden throughout.
        EXPECT_EQ(Shown("Need"), !c.button);
        EXPECT_FALSE(Shown("InstanceBtn"));
    }
    EXPECT_EQ(Label("TransferBtn/Label"), "common.Transfer");
    // The transfer in Chinese numerals, from the language table.
    EXPECT_EQ(Label("Need/Title"), "common.Number5transfer.transferRequire");
    chart->OnClickTransferBtn();
    const auto asks = Sent("C_TRANSFER_LEVEL");
    ASSERT_EQ(asks.size(), 1u);
    // The request has no fields, so its body is empty and the message id is all that tells the
    // server what is asked.
    EXPECT_TRUE(asks[0].empty());
    EXPECT_EQ(NetSocket::ClientHandler::GetMsgId("C_TRANSFER_LEVEL"), 7311);
    // Transfer done: only the finished mark.
    role.ZzLevel = 5;
    // The role's level now equals the chart's transfer number, and that is what marks the transfer
    // as done. The lit stars from the last case are still there and must not bring the button
    // back.
    chart->SetData(5, false);
    EXPECT_TRUE(Shown("Over"));
    EXPECT_FALSE(Shown("TransferBtn"));
    EXPECT_FALSE(Shown("Need"));
    EXPECT_EQ(Label("TransferBtn/Label"), "padTransfer.TransferOver");
}

TEST_F(TransferStarChartTest, BigStarStepWaitsForItsStarsThenPaysWithTheItem) {
    role.ZzLevel = 5;
    // Star 1 of step 1 is lit and the bag holds none of item 900, so both conditions of the step
    // are open: 1 of 2 stars, 0 of 2 items.
    data->InitServerTransferStarData("51;1");
    chart->SetData(6, false);
    // Step 1 of two: its two stars in the layer, the two big stars under their parent.
    EXPECT_EQ(chart->AllSmallStars.size(), 2u);
    ASSERT_EQ(chart->AllBigStars.size(), 2u);
    EXPECT_EQ(chart->AllBigStars[0]->StarSprite->spriteName(), "大球-灰");
    EXPECT_EQ(chart->AllBigStars[0]->bigStarNum->spriteName(), "灰色1");
    // Big stars are placed by their own position, independent of the small stars of the current
    // step, and all steps' big stars are shown together.
    EXPECT_EQ(chart->AllBigStars[1]->transform()->localPosition(), engine::Vector3(20, 20, 0));
    EXPECT_EQ(Label("Need/Star"), "[e74444](1/2)");
    EXPECT_EQ(Label("Need/Op"), "[e74444](0/2)");
    EXPECT_EQ(Label("Need/OpName"), "transfer.bossRequireItemName.900");
    EXPECT_TRUE(go->transform()->Find("InstanceBtn")->gameObject()->GetComponent<UISprite>()->isGray());
    // The handler is called directly, past the grey button, so it must itself refuse to send while
    // the step is not ready.
    chart->OnInstanceBtnClick();
    EXPECT_TRUE(sent.empty());

    data->InitServerTransferStarData("51;1,2");
    // Both conditions have to be met before the button turns: the second star is lit above, and
    // the bag now has the 2 items that the text asked for.
    PutInBag(900, 2);
    chart->SetData(6, false);
    EXPECT_FALSE(go->transform()->Find("InstanceBtn")->gameObject()->GetComponent<UISprite>()->isGray());
    EXPECT_EQ(Label("InstanceBtn/Label"), "transfer.starsubmit");
    chart->OnInstanceBtnClick();
    const auto asks = Sent("C_TRANSFER_LEVEL_STAR");
    ASSERT_EQ(asks.size(), 1u);
    Com::Message::C_TRANSFER_LEVEL_STAR ask;
    ASSERT_TRUE(ask.ParseFromString(asks[0]));
    EXPECT_EQ(ask.subtype(), 2);
    EXPECT_EQ(ask.type(), 2);
    EXPECT_EQ(ask.zzlevel(), 5);
    EXPECT_EQ(ask.orderlevel(), 1);
    // Star level 0 names the big star of the step; level 5 and order level 1 say which step it
    // closes. Type and sub type 2 set the request apart from the small star's.
    EXPECT_EQ(ask.starlevel(), 0);

    // The server lights big star 1: the chart moves on to step 2 and lights the first big star.
    data->InitServerTransferStarData("51;1,2,0");
    chart->SetData(6, false);
    // The table is nested by level and then by step, so this is level 5, step 2.
    EXPECT_EQ(chart->NowTransferStarInfo, data->NotSelectTransferStar()->Find(5)->Find(2));
    // The first big star stays on the chart after its step is closed and takes its lit look there,
    // while the small stars move on to the new step.
    EXPECT_EQ(chart->AllBigStars[0]->StarSprite->spriteName(), "骑士大球");
    EXPECT_EQ(chart->AllBigStars[0]->bigStarNum->spriteName(), "红色1");
    // Drawn unlit for a reveal, a big star hides its number; drawn lit again, it shows it.
    TransferStar& big = *chart->AllBigStars[0];
    big.SetAnimationEffect(false);
    EXPECT_EQ(big.StarSprite->spriteName(), "大球-灰");
    EXPECT_FALSE(big.bigStarNum->gameObject()->activeSelf());
    big.SetAnimationEffect(true);
    EXPECT_TRUE(big.bigStarNum->gameObject()->activeSelf());
}

TEST_F(TransferStarChartTest, ThreeLayerChartShowsLitAndCurrentStepsAndSkipsAStepBeyondThree) {
    // The chart for transfer 7 needs its own row in the transfer table besides the stars of level
    // 6.
    config_tables_test::Store<T_base_transfer_pro>("TransferProContainer",
                                                   "TRANSFER_ID,CAREER,TRANSFER_CARR,LEVEL,PLAYER_LEVEL,MAX_LEVEL\n"
                                                   "107,1,11,7,-1,90\n");
    std::string rows =
        "TRANSFER_STAR_ID,CAREER,SUB_TYPE,TRANSFER_CARR,ZZ_LEVEL,STAR_LEVEL,STAR_ORDER_LEVEL,NEED_ITEM,POS,POS_ORDER\n";
    // Each step gets small stars 1 and 2 and a big star with star level 0. Small stars have their
    // place in POS, the big star leaves POS empty and uses POS_ORDER. Step 4 is one more than the
    // chart has layers for.
    for (int step : {1, 2, 3, 4}) {
        const std::string s = std::to_string(step);
        rows += "6" + s + "1,1,2,11,6,1," + s + ",\"900,1\",\"0,0\",\n";
        rows += "6" + s + "2,1,2,11,6,2," + s + ",\"900,1\",\"50,0\",\n";
        rows += "6" + s + "0,1,2,11,6,0," + s + ",\"900,1\",,\"0,0\"\n";
    }
    config_tables_test::Store<T_base_transfer_star>("TransferStarContainer", rows);
    role.ZzLevel = 6;
    // The 0 after the two stars closes step 1 with its big star, which makes step 2 the current
    // one.
    data->InitServerTransferStarData("61;1,2,0");
    engine::LogCapture cap;
    chart->SetData(7, false);
    // Step 4 has three rows but is reported once, as a step and not per star, and the three steps
    // before it are still drawn.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
    // Step 1 (always), step 2 (current) shown; step 3 placed but hidden until lit or current.
    EXPECT_EQ(chart->AllSmallStars.size(), 2u);
    // Each layer belongs to a fixed step, AllSmallStars1 to step 2, whichever step is current.
    // Step 3 is filled in as well, so its stars count although the layer is hidden.
    EXPECT_EQ(chart->AllSmallStars1.size(), 2u);
    EXPECT_EQ(chart->AllSmallStars2.size(), 2u);
    EXPECT_TRUE(Shown("Stars"));
    EXPECT_TRUE(Shown("Stars1"));
    EXPECT_FALSE(Shown("Stars2"));
    EXPECT_FALSE(Shown("Lines2"));
    EXPECT_EQ(chart->AllSmallStars1[0]->NowStarData(), Star(6, 2, 1));
}

TEST_F(TransferStarChartTest, LastChartRevealsOnEveryConfirmedBigStarWithItsOneBigStar) {
    config_tables_test::Store<T_base_transfer_pro>("TransferProContainer",
                                                   "TRANSFER_ID,CAREER,TRANSFER_CARR,LEVEL,PLAYER_LEVEL,MAX_LEVEL\n"
                                                   "108,1,11,8,-1,99\n");
    // The star rows have CAREER 3 while the transfer row above has 1. The lit big star checked
    // below has the look of career 3, so the look follows the star's own row. SHOW_ORDER is filled
    // in for the reveal.
    config_tables_test::Store<T_base_transfer_star>(
        "TransferStarContainer",
        "TRANSFER_STAR_ID,CAREER,SUB_TYPE,TRANSFER_CARR,ZZ_LEVEL,STAR_LEVEL,STAR_ORDER_LEVEL,NEED_ITEM,POS,POS_ORDER,SHOW_ORDER\n"
        "711,3,2,11,7,1,1,\"900,1\",\"0,0\",,1\n712,3,2,11,7,2,1,\"900,1\",\"50,0\",,2\n"
        "710,3,2,11,7,0,1,\"900,1\",,\"5,5\",0\n"
        "721,3,2,11,7,1,2,\"900,1\",\"0,0\",,1\n720,3,2,11,7,0,2,\"900,1\",,\"6,6\",0\n");
    role.ZzLevel = 7;
    // Step 1 is complete, its big star included, so the chart moves to step 2, which has a single
    // small star.
    data->InitServerTransferStarData("71;1,2,0");
    chart->SetData(8, false);
    // The current step is 2: its big star alone, unlit; its one star in the layer.
    ASSERT_TRUE(chart->bigStar7);
    EXPECT_EQ(chart->bigStar7->NowStarData(), Star(7, 2, 0));
    EXPECT_EQ(chart->bigStar7->StarSprite->spriteName(), "大球-灰");
    // This chart has one layer for the current step instead of one per step, so AllSmallStars now
    // holds the star of step 2.
    EXPECT_EQ(chart->AllSmallStars[0]->NowStarData(), Star(7, 2, 1));
    Com::Message::S_TRANSFER_LEVEL_STAR reply;
    // Type 2 reports a big star, here that of level 7, step 1. The lit state was already set
    // above; the reply is what starts the reveal.
    reply.set_type(2);
    reply.set_zzlevel(7);
    reply.set_orderlevel(1);
    chart->OnTransferStarMsgReturn(&reply);
    EXPECT_TRUE(chart->bShowAnimation);
    // The reveal shows the latest lit step's big star, lit.
    EXPECT_EQ(chart->bigStar7->NowStarData(), Star(7, 1, 0));
    EXPECT_EQ(chart->bigStar7->StarSprite->spriteName(), "小丑大球");
    // At 25 frames per half second, 100 frames are two seconds, enough for this step's reveal to
    // run out.
    rt.Frames(100);
    EXPECT_FALSE(chart->bShowAnimation);
}

TEST_F(TransferStarChartTest, ConfirmedStarCompletingTheChartRevealsItStarByStar) {
    data->InitServerTransferStarData("41;1,2,3");
    chart->SetData(5, false);
    // A full chart that is merely drawn does not play the reveal; it takes the server's
    // confirmation of a star. Otherwise every opening of the page would replay it.
    EXPECT_FALSE(chart->bShowAnimation);
    Com::Message::S_TRANSFER_LEVEL_STAR reply;
    // Type 1 reports a small star. It is star 3 of level 4, step 1, the last of the three, so the
    // chart is complete with it.
    reply.set_type(1);
    reply.set_zzlevel(4);
    reply.set_orderlevel(1);
    reply.set_starlevel(3);
    chart->OnTransferStarMsgReturn(&reply);
    ASSERT_TRUE(chart->bShowAnimation);
    // A star counts as lit by its glow object, which the reveal switches star by star, although
    // the data has all three lit from the start.
    auto lit = [&] {
        int n = 0;
        for (const auto& s : chart->AllSmallStars) n += s->StarEffect->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    // The reveal begins by switching every star off, before the first tick, so the stars can light
    // up again one after another.
    EXPECT_EQ(lit(), 0);
    // One star (by its show order) every half second, then the reveal ends.
    for (int tick = 1; tick <= 3; ++tick) {
        rt.Frames(25);
        EXPECT_EQ(lit(), tick) << tick;
        EXPECT_TRUE(chart->bShowAnimation);
    }
    // The reveal does not end together with the last star: after 75 frames all three are lit and
    // the flag is still set, and one more half second clears it. In total it takes 100 frames.
    rt.Frames(25);
    EXPECT_FALSE(chart->bShowAnimation);
    // The ring must be whole again afterwards: three visible lines, each with its glow, as a plain
    // drawing of the lit chart would have.
    EXPECT_EQ(ShownLines().size(), 3u);
    for (const auto& l : ShownLines()) EXPECT_TRUE(l->LineEffect->gameObject()->activeSelf());
}

}  // namespace
}  // namespace transferstar_test

namespace transferstar_test {
namespace {

// The star page's template as the transfer panel loads it: every field of its chart is bound,
// and the chart it draws works through the template's own bindings.
class MediumTransferTemplateTest : public TransferStarFixture {};

TEST_F(MediumTransferTemplateTest, ChartOfTheStarPageIsFullyBoundAndDraws) {
    // The capture starts before the template is loaded, so messages from parsing, binding and
    // activating are all caught. Any line fails the test with its own text, which names the cause
    // better than the checks below could.
    engine::LogCapture cap;
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/transfer/ui/Pad_Transfer/MediumTransfer.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> page = t->Instantiate();
    page->SetActive(true);
    for (const auto& l : cap.Lines()) ADD_FAILURE() << l.message;
    engine::Ref<TransferStarControl> c = page->transform()->Find("StarControl")->gameObject()->GetComponent<TransferStarControl>();
    ASSERT_TRUE(c);
    const bool bound[] = {bool(c->starParent), bool(c->lineParent), bool(c->starParent1), bool(c->lineParent1),
                          bool(c->starParent2), bool(c->lineParent2), bool(c->bigStarParent), bool(c->tempStar),
                          bool(c->tempLine), bool(c->StarBg), bool(c->TransferBg6Parent), bool(c->StarBgLeft),
                          bool(c->StarBgMid), bool(c->StarBgRight), bool(c->bigStarBg5), bool(c->bigStarBg7),
                          bool(c->BeforeCareerName), bool(c->NowCareerName), bool(c->HelpInfo), bool(c->OpenLevelLimit),
                          bool(c->OpenSuit), bool(c->TransferOverTip), bool(c->TransferBtnDes), bool(c->TransferBtn),
                          bool(c->TransferBtnLabel), bool(c->InstanceBtn), bool(c->InstanceLabel), bool(c->HelpBtn),
                          bool(c->TransferOverShow), bool(c->NeedLabelTrans), bool(c->NeedTitle),
                          bool(c->NeedSamllStarName), bool(c->NeedSamllStar), bool(c->NeedOperationName),
                          bool(c->NeedOperation), bool(c->BagItemTemplate), bool(c->OpenSuitGrid), bool(c->AnimLimit)};
    // A failure prints the index from 0 into the list above, so field 0 is starParent. Fields
    // added in the middle shift the numbers.
    for (size_t i = 0; i < std::size(bound); ++i) EXPECT_TRUE(bound[i]) << "field " << i;
    ASSERT_EQ(c->DesList.size(), 3u);
    for (const auto& d : c->DesList) EXPECT_TRUE(d);
    ASSERT_EQ(c->Transfer5BgPos.size(), 4u);
    EXPECT_EQ(c->tansfer5BgPos.at(2).BgPos, engine::Vector3(0, -80, 0));
    EXPECT_EQ(c->tansfer6BgPos.at(1).BgPos2, engine::Vector3(300, 0, 0));
    // The template binds one handler. A second one would make a single press act twice.
    EXPECT_EQ(c->InstanceBtn->onClick.size(), 1u);

    c->InitLanguage();
    EXPECT_EQ(c->OpenSuit->text(), "padTransfer.OpenSuit");
    c->SetData(5, false);
    ASSERT_EQ(c->AllSmallStars.size(), 3u);
    // Counts the children in the parents and not just the control's lists, so a copy left over or
    // placed under another parent would be noticed.
    EXPECT_EQ(c->starParent->childCount(), 3);
    EXPECT_EQ(c->lineParent->childCount(), 3);
    EXPECT_EQ(c->NeedSamllStar->text(), "[e74444](0/3)");
    // Every star, line and button face the chart shows, lit or not, is a picture of its atlas
    // as the package ships it.
    EXPECT_NE(c->AllSmallStars[0]->StarSprite->spriteName(), "");
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // entries that were found.
    EXPECT_EQ(uitest::UndrawnSprites(page), std::vector<std::string>{});
    // A copied star's click is bound to that copy.
    engine::Ref<UIButton> click = c->AllSmallStars[1]->gameObject()->GetComponent<UIButton>();
    ASSERT_TRUE(click);
    // The click goes through the button's delegate list and not straight to OnClickThisStar, so
    // the binding itself is tested. If the copy still pointed at the template or at another star,
    // the opened row would not be star 2.
    EventDelegate::Execute(click->onClick);
    ASSERT_EQ(starMsgs.opened.size(), 1u);
    EXPECT_EQ(starMsgs.opened[0], Star(4, 1, 2).get());
    // Lit stars and lines too.
    data->InitServerTransferStarData("41;1,2");
    // The same page is drawn a second time with stars 1 and 2 lit, because the lit sprites and
    // glows are not used by the first drawing and could be absent unnoticed.
    c->SetData(5, false);
    EXPECT_EQ(uitest::UndrawnSprites(page), std::vector<std::string>{});
    // The page was created inside the test and the fixture does not know it, so it is destroyed
    // here.
    engine::DestroyImmediate(engine::Ref<engine::Object>(page));
}

}  // namespace
}  // namespace transferstar_test
