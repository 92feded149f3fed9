// The BBT result page inside the end panel as the package ships it: a won floor with a floor above
// counts 5 to 1 with a filling bar and then asks for the next floor; a won top floor or a loss
// shows the settlement with the climb's rewards merged and sorted, counts 20 to 1 and leaves the
// map; the exit button leaves at once.
#include <gtest/gtest.h>

#include "uikit/TweenPosition.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/guild/ClanData.h"
#include "features/instance/guide/CopyEndPanel.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "features/trial/views/GS_BaBieEnd.h"
#include "features_trial/TrialFixture.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild_battle.pb.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace bbtend {
namespace {

using engine::Ref;

// The main screen's messages the page posts, each with its values written out.
class MainScreenPosts : public CorvEventFrame::KrellBase {
public:
    MainScreenPosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~MainScreenPosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        std::string line = std::to_string(msg.msgId);
        if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&msg)) line += b->Data() ? " true" : " false";
        if (auto* p = dynamic_cast<MsgParams<bool, const std::vector<int>*>*>(&msg))
            line += std::string(p->Data() ? " true" : " false") + (p->DataTwo() ? " parts" : " all");
        got.push_back(line);
    }
    std::vector<std::string> got;

private:
    inline static const std::vector<uint16_t> kIds{39146, 39126, 39121};
};

class BbtEndPage : public trialtest::TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        config_tables_test::Store<T_base_instance>("InstanceContainer",
                                                   "INSTANCE_ID,NAME,TYPE,ITEM_REWARD_INFO\n"
                                                   "2701,一层,27,\"1,500,10\"\n"
                                                   "1001,别的,1,\"1,600,99\"\n"
                                                   "2702,二层,27,\"1,500,5;1,600,1;1,999,3\"\n"
                                                   "2703,三层,27,\"1,500,2;1,700,1\"\n");
        config_tables_test::Store<T_base_item>("ItemContainer",
                                               "ITEM_ID,NAME,TYPE,QUALITY\n500,石,1000,1\n600,丹,1000,3\n700,剑,6000,1\n");
        // Reward grids make their items from the reward texts as the guild's installer sets it.
        savedCells_ = RewardCell::services();
        RewardCell::Services cells = savedCells_;
        cells.makeItem = [](const std::vector<std::string>& fields, bool needsex) -> std::optional<RewardItem> {
            BagItemPtr item = ClanData::GetBagItem(fields, needsex);
            if (!item) return std::nullopt;
            return RewardItem{item->ItemId, item->Num};
        };
        RewardCell::SetServices(cells);
        const char* bin = std::getenv("CORV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        auto t = engine::Template::Load(std::filesystem::path(bin) / "package" / "UIPrefabs" / "pad_CopyEnd.json");
        ASSERT_TRUE(t);
        endGo = t->Instantiate();
        endGo->SetActive(true);
        end = endGo->GetComponent<CopyEndPanel>();
        ASSERT_TRUE(end);
        page = dynamic_cast<GS_BaBieEnd*>(end->BaBieEnd.get());
        ASSERT_NE(page, nullptr);
        rt.Frames(1);
    }
    void TearDown() override {
        if (endGo) engine::DestroyImmediate(Ref<engine::Object>(endGo));
        RewardCell::SetServices(savedCells_);
        TrialFixture::TearDown();
    }
    static Com::Message::BattleResultMsg Result(bool win, int32_t floor, std::vector<int32_t> climbed) {
        Com::Message::BattleResultMsg m;
        m.set_iswin(win ? 1 : 0);
        m.set_bbtinsfloor(floor);
        m.set_getexp(9999);
        m.set_getmoney(321);
        for (int32_t f : climbed) m.add_continueinsfloor(f);
        return m;
    }
    // The grid's shown cells: item id and count, in order.
    std::vector<std::pair<int32_t, int32_t>> Shown() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const Ref<GuiBagItem>& c : page->RewardGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(false))
            if (c->bagItem()) out.emplace_back(c->bagItem()->ItemId, c->bagItem()->Num);
        return out;
    }
    // Frames of a quarter second until the page hides or the time runs out; each new text of the
    // label, in order.
    std::vector<std::string> Count(const Ref<UILabel>& label, float seconds) {
        std::vector<std::string> seen;
        for (float t = 0; t < seconds && page->gameObject()->activeSelf(); t += 0.25f) {
            rt.Frames(1, 0.25f);
            const std::string text = label->text();
            if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
        }
        return seen;
    }

    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> endGo;
    Ref<CopyEndPanel> end;
    GS_BaBieEnd* page = nullptr;

private:
    RewardCell::Services savedCells_;
};

TEST_F(BbtEndPage, AWonFloorBelowTheTopCountsFiveFillsTheBarAndAsksForTheNextFloor) {
    MainScreenPosts posts;
    page->Show(Result(true, 2701, {2701}), Ref<PadBase>(end));
    EXPECT_EQ(Pad_BaBieTaData::Get()->CurnFloorInstanceId(), 2701);
    EXPECT_EQ(posts.got, std::vector<std::string>{"39146"}) << "auto-play stops";
    ASSERT_TRUE(page->gameObject()->activeSelf());
    EXPECT_TRUE(page->WinObj->activeSelf());
    EXPECT_FALSE(page->LoseObj->activeSelf());
    EXPECT_EQ(page->expValue->text(), "9999");
    EXPECT_FLOAT_EQ(page->PrgBarSpr->fillAmount(), 0.f);
    // Only the continue view's widgets show.
    for (const Ref<UILabel>& l : {page->WinTimeLab, page->NextDes})
        EXPECT_TRUE(l->gameObject()->activeInHierarchy()) << l->gameObject()->name();
    for (const Ref<UILabel>& l : {page->TimeLab, page->expValue, page->RewardLab, page->ButtonLab})
        EXPECT_FALSE(l->gameObject()->activeInHierarchy()) << l->gameObject()->name();
    rt.Frames(4, 0.25f);
    EXPECT_NEAR(page->PrgBarSpr->fillAmount(), 0.2f, 0.06f) << "the bar fills in five seconds";
    EXPECT_TRUE(Shown().empty()) << "the continue view draws no rewards";
    EXPECT_EQ(Count(page->WinTimeLab, 10.f), (std::vector<std::string>{"c5", "c4", "c3", "c2", "c1"}));
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_FALSE(endGo->activeSelf()) << "the end panel hides";
    ASSERT_EQ(SentNames(), std::vector<std::string>{"C_ENTER_GUILD_INSTANCE_NEXT"});
    Com::Message::C_ENTER_GUILD_INSTANCE_NEXT next;
    ASSERT_TRUE(next.ParseFromArray(sent[0].bytes.data(), int(sent[0].bytes.size())));
    EXPECT_EQ(next.instanceid(), 2702);
    EXPECT_EQ(posts.got, (std::vector<std::string>{"39146", "39126 true", "39121 true all"}));
    // Counting has stopped: later frames send nothing more.
    rt.Frames(12, 0.5f);
    EXPECT_EQ(sent.size(), 1u);
}

// The countdown's first tick comes with the page's first frame, not a second later.
TEST_F(BbtEndPage, TheFirstTickComesAtOnce) {
    rt.Frames(8, 0.25f);  // the page's last tick lies two seconds back
    page->WinTimeLab->SetText("c1");
    page->Show(Result(true, 2701, {2701}), Ref<PadBase>(end));
    rt.Frames(1, 0.01f);
    EXPECT_EQ(page->WinTimeLab->text(), "c5");
}

TEST_F(BbtEndPage, TheTopFloorWonShowsTheMergedSortedRewardsCountsTwentyAndLeavesTheMap) {
    page->Show(Result(true, 2703, {2701, 2702, 1001}), Ref<PadBase>(end));
    EXPECT_FALSE(page->WinObj->activeSelf());
    EXPECT_TRUE(page->LoseObj->activeSelf());
    EXPECT_EQ(page->WinBg->spriteName(), "胜利底");
    // Only the settlement's widgets show.
    for (const Ref<UILabel>& l : {page->TimeLab, page->expValue, page->goldValue, page->RewardLab, page->ButtonLab})
        EXPECT_TRUE(l->gameObject()->activeInHierarchy()) << l->gameObject()->name();
    EXPECT_FALSE(page->WinTimeLab->gameObject()->activeInHierarchy());
    EXPECT_FALSE(page->PrgBarSpr->gameObject()->activeInHierarchy());
    rt.Frames(1);
    EXPECT_EQ(page->ButtonLab->text(), "copyend.exitbutton") << "its caption once the page has run";
    // 500: 10 + 5; 600 of quality 3 first; 999 has no item row; floor 1001 is not a tower floor.
    EXPECT_EQ(Shown(), (std::vector<std::pair<int32_t, int32_t>>{{600, 1}, {500, 15}}));
    std::vector<std::string> want;
    for (int s = 20; s >= 1; --s) want.push_back("[68ff54]" + std::to_string(s) + "[-]copyend.timeextdes");
    EXPECT_EQ(Count(page->TimeLab, 30.f), want);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_FALSE(endGo->activeSelf());
    EXPECT_EQ(SentNames(), std::vector<std::string>{"C_QUIT_MAP"});
}

// The settlement slides in from above each time it opens and comes to rest where the page ships;
// its title rides the slide and rests at the top of the page.
TEST_F(BbtEndPage, TheSettlementSlidesInFromAboveEachTimeItOpens) {
    ASSERT_TRUE(page->TweenPos && page->WinTitle && page->WinBg);
    Ref<engine::Transform> block = page->TweenPos->transform();
    // The title's height on the page, whatever lies between them.
    auto titleY = [&] { return page->transform()->InverseTransformPoint(page->WinTitle->transform()->position()).y; };
    for (int opening = 0; opening < 2; ++opening) {
        page->Show(Result(false, 2701, {}), Ref<PadBase>(end));
        EXPECT_FLOAT_EQ(block->localPosition().y, 250.0f) << "opening " << opening;
        const float start = titleY();
        rt.Frames(8, 0.02f);
        EXPECT_GT(block->localPosition().y, 1.0f) << "opening " << opening;
        EXPECT_LT(block->localPosition().y, 249.0f) << "on its way, opening " << opening;
        const float midway = titleY();
        EXPECT_LT(midway, start - 1.0f) << "the title comes down with the slide, opening " << opening;
        rt.Frames(20, 0.02f);
        EXPECT_FLOAT_EQ(block->localPosition().y, 0.0f) << "opening " << opening;
        EXPECT_NEAR(start - titleY(), 250.0f, 0.01f) << "the whole slide, opening " << opening;
        EXPECT_GT(titleY(), 100.0f) << "at the top of the page, opening " << opening;
        EXPECT_TRUE(page->WinTitle->gameObject()->activeInHierarchy());
        EXPECT_TRUE(page->WinBg->gameObject()->activeInHierarchy());
    }
}

TEST_F(BbtEndPage, ALossShowsTheSettlementOnAnyFloorAndAnEmptyClimbKeepsTheGrid) {
    struct Case {
        int32_t floor;
        std::vector<int32_t> climbed;
        std::vector<std::pair<int32_t, int32_t>> shown;
    } cases[] = {
        // Equipment first; the counts of 500 add over both floors.
        {2701, {2703, 2701}, {{700, 1}, {500, 12}}},
        {2702, {}, {{700, 1}, {500, 12}}},  // nothing climbed: the grid as it was
    };
    for (const Case& c : cases) {
        page->Show(Result(false, c.floor, c.climbed), Ref<PadBase>(end));
        EXPECT_FALSE(page->WinObj->activeSelf()) << c.floor;
        EXPECT_TRUE(page->LoseObj->activeSelf()) << c.floor;
        EXPECT_EQ(page->WinBg->spriteName(), "失败底") << c.floor;
        EXPECT_EQ(Shown(), c.shown) << c.floor;
    }
    EXPECT_TRUE(sent.empty());
    // The exit button leaves at once.
    ASSERT_TRUE(page->gameObject()->activeSelf());
    Ref<engine::Transform> exitT = page->transform()->Find("LoseObj/ExitBtn");
    ASSERT_TRUE(exitT);
    Ref<UIButton> exit = exitT->gameObject()->GetComponent<UIButton>();
    EXPECT_EQ(page->ButtonLab->transform()->parent(), exitT) << "the button carries its caption";
    ASSERT_TRUE(exit) << "the page's exit button";
    exit->OnClick();
    EXPECT_EQ(SentNames(), std::vector<std::string>{"C_QUIT_MAP"});
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_FALSE(endGo->activeSelf());
}

TEST_F(BbtEndPage, WithoutAFloorAboveTheNextFloorRequestChangesNothing) {
    page->Show(Result(true, 2703, {}), Ref<PadBase>(end));
    ASSERT_EQ(page->nextTempCof, nullptr);
    page->OnNextMap();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_TRUE(endGo->activeSelf());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(page->remainTime, 20);
}

}  // namespace
}  // namespace bbtend
