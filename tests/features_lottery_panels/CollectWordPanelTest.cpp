// The word collection panel from its packaged template, through its opener: the word page with
// the first word pressed when no shakes are left (the team's counts in a team, red below the
// need, green at it), the hand-in's bytes, and a shake (one lever run for two taps, the balls
// rolled, the request after the box's two seconds, the answer greying the button).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_collect_word.h"
#include "features/activity/RedPacketHandlers.h"
#include "features/lottery/EggBall.h"
#include "features/lottery/Pad_CollectWordData.h"
#include "features/lottery/panels/Pad_CollectWord.h"
#include "features/lottery/panels/TempCollectWord.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/FillSlot.h"
#include "protocol/proto/red_packet.pb.h"
#include "uikit/TweenRotation.h"

namespace {

namespace M = Com::Message;
using engine::Ref;

// Supplies the tables, language and bag that the word panel reads. Words 4 and 7 are of type 1 and
// word 2 is of type 2, so the panel is expected to list two words, not three.
class CollectWordPanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Texts come back as "group.key", so a check can name the key it expects. The egg time
        // also gets a "{0}" slot, which lets one shake left read "collectword.eggtime 1".
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (g == "collectword" && k == "eggtime") text += " {0}";
            return text;
        });
        config_tables_test::Store<T_base_item>("ItemContainer",
                                                "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n1001,1000,0,1\n3301,1000,1005,2\n"
                                                "3302,1000,1005,2\n3303,1000,1005,2\n");
        // COST_ITEM holds entries split by ';', with the item and the count as the last two
        // numbers: "1,3301,1;1,3302,2" asks for one 3301 and two 3302. The quotes keep those
        // commas inside one column.
        config_tables_test::Store<T_base_collect_word>(
                "CollectWordContainer",
                "ID,TYPE,NAME,COST_ITEM,REWARD,ICON\n4,1,a,\"1,3301,1;1,3302,2\",\"1,1001,5\",word_bg_4\n"
                "2,2,skip,\"1,3303,1\",,x\n7,1,b,\"1,3303,1\",\"1,1001,1\",word_bg_7\n");
        // The link reads the member at call time, so a test may fill the bag after SetUp. The
        // lambda holds this fixture and has to be removed in TearDown.
        CollectWordLinks::links().bagItems = [this] { return bag; };
        data = Pad_CollectWordData::Get();
        ASSERT_NE(data, nullptr);
        data->InitData();
        // The data object comes from a shared Get(), so counts put in by one test must not reach
        // the next.
        data->_teamItemNum.clear();
        savedTeam = Pad_TeamData::Instance().TeamId;
    }
    void TearDown() override {
        // The team id sits in a shared instance. Without this line the next test would run as a
        // member of team 9.
        Pad_TeamData::Instance().TeamId = savedTeam;
        CollectWordLinks::links().bagItems = nullptr;
        PanelFixture::TearDown();
    }
    // A missing cell or label gives "<unset>", so a broken binding shows up as a failed comparison
    // and not as a null access.
    static std::string HeldText(const Ref<GuiBagItem>& cell) { return cell && cell->HaveNum ? cell->HaveNum->text() : "<unset>"; }

    std::vector<BagItemPtr> bag;
    Pad_CollectWordData* data = nullptr;
    int32_t savedTeam = 0;
};

TEST_F(CollectWordPanel, WithNoShakesLeftTheFirstWordIsPressedAndHandedInWithTheTeamsCounts) {
    // Zero shakes is what makes the panel open on the word page; the next test has one shake and
    // opens on the egg page.
    data->EggLeftTimes = 0;
    Pad_TeamData::Instance().TeamId = 9;
    data->_teamItemNum = {{3301, 1}, {3302, 1}};
    // 3303 is in the bag but not in the team's counts. The red dot of word 7 follows the bag,
    // while its cost text follows the team.
    bag.push_back(BagItem::Create(BagItemType::Generic, 3303));
    Pad_CollectWord* pad = OpenPanel<Pad_CollectWord>("Pad_CollectWord", "ShowPad_CollectWord");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    // Each pair holds the path of a bound component below the panel's root and the path expected
    // in the template, so a renamed or moved node fails by name.
    const std::pair<std::string, std::string> bound[] = {
            {PathOf(pad->WordGrid, root), "WordPanel/WordGrid"},
            {PathOf(pad->CostGrid, root), "WordPanel/CostGrid"},
            {PathOf(pad->EggBtn, root), "EggPanel/EggBtn"},
            {PathOf(pad->SwitchEffect, root), "EggPanel/SwitchEffect"},
            {PathOf(pad->EggBox, root), "EggPanel/EggBox"},
            {PathOf(pad->TimeLab, root), "TimeLab"},
            {PathOf(pad->TipLab, root), "TipPanel/TipLab"},
            {PathOf(pad->YaoziBtnLab, root), "EggPanel/EggBtn/Label"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    EXPECT_EQ(pad->EggBalls.size(), 3u);
    EXPECT_EQ(pad->TipLab->text(), "collectword.helptips");
    EXPECT_EQ(pad->needCallBackUrl, "openui_collectword");

    // Two words of type 1, the first (id 4) pressed: its page, its tile under the frame.
    ASSERT_EQ(pad->WordList.size(), 2u);
    EXPECT_FALSE(Active(pad->EggPanel));
    EXPECT_TRUE(Active(pad->WordPanel));
    EXPECT_EQ(pad->_selectWordID, 4);
    EXPECT_EQ(pad->WordList[1]->Name->text(), "collectword.7");
    EXPECT_EQ(pad->WordList[0]->Bg->spriteName(), "word_bg_4");
    EXPECT_TRUE(Active(pad->WordList[1]->Red)) << "3303 is in the bag";
    EXPECT_FALSE(Active(pad->WordList[0]->Red));
    ASSERT_TRUE(pad->WordSelectBg);
    EXPECT_EQ(pad->WordSelectBg->transform()->parent(), pad->WordList[0]->transform());
    ASSERT_EQ(pad->CostList.size(), 2u);
    EXPECT_EQ(HeldText(pad->CostList[0]), "[198F4E]1/1") << "held exactly the need";
    // The team holds one 3302 and the word needs two, so the text turns red; one 3301 of one
    // needed is already enough for green.
    EXPECT_EQ(HeldText(pad->CostList[1]), "[E74444]1/2");
    ASSERT_EQ(pad->RewardList.size(), 1u);
    EXPECT_EQ(pad->RewardList[0]->bagItem()->ItemId, 1001);

    // A team with no reported counts holds nothing, whatever the bag holds.
    data->_teamItemNum.clear();
    // The bag still holds a 3303 at this tap, yet the cost reads 0/1, because a team member's
    // count comes from the team alone.
    Tap(pad->WordList[1]->gameObject());
    EXPECT_EQ(pad->_selectWordID, 7);
    EXPECT_EQ(pad->WordSelectBg->transform()->parent(), pad->WordList[1]->transform());
    EXPECT_EQ(HeldText(pad->CostList[0]), "[E74444]0/1");
    // Word 7 has one cost where word 4 had two. The second cell is kept in the list and hidden.
    EXPECT_FALSE(Active(pad->CostList[1]));

    tables.sent.clear();
    // The egg page is hidden here, so the handler is called directly: it has to refuse by itself
    // when no shakes are left.
    pad->EggBtn->OnClick();
    EXPECT_TRUE(tables.sent.empty()) << "no shakes left";
    const Ref<UIButton> submit = root->transform()->Find("WordPanel/SubmitBtn")->gameObject()->GetComponent<UIButton>();
    ASSERT_TRUE(submit);
    submit->OnClick();
    M::C_COLLECT_WORD hand;
    // The hand-in must carry the word tapped last, 7, and not 4, which was pressed on opening.
    hand.set_collectid(7);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(hand));
}

TEST_F(CollectWordPanel, AShakeRunsOnceForTwoTapsAndItsAnswerGreysTheButton) {
    data->EggLeftTimes = 1;
    Pad_CollectWord* pad = OpenPanel<Pad_CollectWord>("Pad_CollectWord", "ShowPad_CollectWord");
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(Active(pad->EggPanel));
    EXPECT_FALSE(Active(pad->WordPanel));
    EXPECT_TRUE(Active(pad->EggRed));
    EXPECT_TRUE(Active(pad->EggBtnRed));
    EXPECT_EQ(pad->EggTime->text(), "collectword.eggtime 1");
    EXPECT_FALSE(Active(pad->WordSelectBg)) << "no word pressed with shakes left";

    tables.sent.clear();
    const engine::Vector3 ballStart = pad->EggBalls[0]->transform()->localPosition();
    pad->EggBtn->OnClick();
    // No frame passes between the two clicks, so the second one meets the lock that the first has
    // set.
    pad->EggBtn->OnClick();
    EXPECT_TRUE(pad->_lockEggBox);
    // The wait is split in two: after these 25 frames the box is shaking and nothing is sent, and
    // the next 100 carry it past the two seconds.
    rt.Frames(25);  // the lever's run and its way back
    EXPECT_TRUE(pad->EggBox->enabled());
    EXPECT_NE(pad->EggBalls[0]->transform()->localPosition().y, ballStart.y) << "the balls roll";
    EXPECT_TRUE(tables.sent.empty()) << "the box shakes for two seconds first";
    rt.Frames(100);
    // A single request also shows that the second click was dropped and not queued.
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(M::C_YAOWORD()));
    // The lock opens once the request is out, before any answer has come.
    EXPECT_FALSE(pad->_lockEggBox);
    EXPECT_FALSE(pad->EggBox->enabled());

    M::S_YAOWORD answer;
    answer.set_yaowordtimes(0);
    answer.set_itemid(3301);
    lotterytest::Deliver<NetSocket::Handler::SYaoWordHandler>(answer, 5267);
    rt.Frames(2);
    EXPECT_EQ(pad->EggTime->text(), "collectword.eggtime 0");
    EXPECT_FALSE(Active(pad->EggRed));
    EXPECT_FALSE(Active(pad->EggBtnRed));
    EXPECT_TRUE(ExtensionMethods::isGray(pad->EggBtn));
    EXPECT_TRUE(Active(pad->EggPanel)) << "the egg page stays";
    pad->EggBtn->OnClick();
    // The first shake was through after 125 frames, so a request wrongly started by this click
    // would have shown up within 150.
    rt.Frames(150);
    EXPECT_EQ(tables.sent.size(), 1u) << "greyed: no shake";
}

TEST_F(CollectWordPanel, TheBallRollOfAShakeIsAStepAFixCanReplace) {
    // The slots are found by these exact strings; a different spelling would not reach the panel's
    // step.
    constexpr const char* kMove = "__Pad_CollectWord__AllMoveOnce_Void__Delegate";
    constexpr const char* kBall = "__EggBall__MoveOnce_Void__Delegate";
    // The replacements capture local vectors by reference and outlive the test body unless
    // removed. A destructor does this even when an ASSERT returns early; an empty function empties
    // the slot.
    struct Clear {
        ~Clear() {
            hotfix::FillSlot(kMove, std::function<void(void*)>());
            hotfix::FillSlot(kBall, std::function<void(void*)>());
        }
    } clear;
    // Two shakes are needed because the test runs the lever twice and delivers no answer in
    // between.
    data->EggLeftTimes = 2;
    Pad_CollectWord* pad = OpenPanel<Pad_CollectWord>("Pad_CollectWord", "ShowPad_CollectWord");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->EggBalls.size(), 3u);
    std::vector<void*> moved, balls;
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>(kMove, [&moved](void* self) { moved.push_back(self); })));
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>(kBall, [&balls](void* self) { balls.push_back(self); })));
    pad->EggBtn->OnClick();
    rt.Frames(25);  // the lever's run and its way back
    // The slot receives the object whose step it replaces, here the panel, and is called once for
    // the shake.
    EXPECT_EQ(moved, (std::vector<void*>{pad}));
    EXPECT_TRUE(balls.empty()) << "the replaced step rolled no ball";
    EXPECT_TRUE(pad->EggBox->enabled()) << "the rest of the shake runs as before";

    // Without the fix the next shake rolls every ball once.
    hotfix::FillSlot(kMove, std::function<void(void*)>());
    // The first shake has to finish and release the lock, or the second click would be ignored.
    rt.Frames(100);
    ASSERT_FALSE(pad->_lockEggBox);
    pad->EggBtn->OnClick();
    rt.Frames(25);
    std::vector<void*> each;
    for (const Ref<EggBall>& ball : pad->EggBalls) each.push_back(ball.get());
    // The ball slot is still filled, so it records the balls: one entry for each, in the order of
    // EggBalls.
    EXPECT_EQ(balls, each);
    EXPECT_EQ(moved.size(), 1u);
}

}  // namespace
