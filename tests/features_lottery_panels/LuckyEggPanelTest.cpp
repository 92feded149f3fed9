// The lucky egg panel from its packaged template over a stand-in of the activity data object
// that offers the golden eggs' state: bound paths of every class, the smash paths (smash-all of
// the ordinary eggs, the free smash, the paid confirmation and its day-long skip, the end of the
// activity), the count-award rows, the big-award page and the reward dialog's countdown; the
// sub-pages' lists start inside their clips and scroll under a finger.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "features/activity/BackStageAppData.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadLuckyEggEvents.h"
#include "features/lottery/panels/LuckyEgg.h"
#include "features/lottery/panels/LuckyEggBigAwdPage.h"
#include "features/lottery/panels/LuckyEggDialogs.h"
#include "features/lottery/panels/LuckyEggSubPages.h"
#include "features/lottery/panels/Pad_LuckyEgg.h"
#include "ui/GuiModelBag.h"
#include "engine/physics/BoxCollider.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "protocol/proto/golden_egg.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIProgressBar.h"

namespace {

using engine::Ref;

class FakeEggs : public BackStageAppData {
public:
    using BackStageAppData::BackStageAppData;
    const std::map<int32_t, int32_t>& GetEggState() const override { return states; }
    int32_t GetSmashAllCost() const override {
        int32_t n = 0;
        for (const auto& [k, v] : states) n += v == 1;
        return n * price;
    }
    void GetEggCost(int32_t& type, int32_t& cost) const override {
        type = costType;
        cost = price;
    }
    int64_t GetEggActEndTime() const override { return end; }
    bool isRedEggsCntAwd() const override { return red; }
    bool isFreeEgg() const override { return free; }
    std::string GetNextFreeTime() const override { return "01:02:03"; }
    bool isEggsEnd() const override { return ended; }
    const std::vector<Com::Message::GoldenEggsLogMsg>& GetEggsLogList() const override { return logs; }
    const std::vector<Com::Message::GoldenEggsCntAwdMsg>& GetGoldenEggsCntAwdList() const override { return cntAwds; }
    void DailyFirstOpen(int32_t param) override { dailyOpens.push_back(param); }
    int32_t MaxLuckyValue() const override { return maxLucky; }

    std::map<int32_t, int32_t> states{{1, 1}, {2, 2}, {3, 3}};
    int32_t costType = 1, price = 20, maxLucky = 0;
    int64_t end = 0;
    bool red = false, free = false, ended = false;
    std::vector<Com::Message::GoldenEggsLogMsg> logs;
    std::vector<Com::Message::GoldenEggsCntAwdMsg> cntAwds;
    std::vector<int32_t> dailyOpens;
};

class LuckyEggPanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        engine::Settings::DeleteKey(LuckyEggConfirmDialog::kSkipKey);
        PadDataManager::Registration<FakeEggs> fake("BackStageAppData");
        PadDataManager::DisposAll();
        eggs = PadDataManager::Get<FakeEggs>("BackStageAppData");
        ASSERT_NE(eggs, nullptr);
        eggs->maxLucky = 200;
        eggs->goldenEggsLucky = 50;
        for (int32_t cnt : {10, 50}) {
            Com::Message::GoldenEggsCntAwdMsg& a = eggs->cntAwds.emplace_back();
            a.set_cnt(cnt);
            a.set_reward("1,1005,1;1,1006,2");
        }
        for (int32_t idx : {1, 2}) {
            Com::Message::GoldenEggsAwdMsg& a = eggs->eggsGoldenItemAwdMsg.emplace_back();
            a.set_idx(idx);
            a.set_reward("1," + std::to_string(1006 + idx) + ",1");
            a.set_param(idx == 1 ? "888,100,7,10,20" : "999,150,3,5,6,120");
        }
        Com::Message::GoldenEggsAwdMsg& n = eggs->eggsNormalItemAwdMsg.emplace_back();
        n.set_reward("1,1003,1");
    }
    void TearDown() override {
        engine::Settings::DeleteKey(LuckyEggConfirmDialog::kSkipKey);
        PadDataManager::Registration<BackStageAppData> real("BackStageAppData");
        PanelFixture::TearDown();
    }
    Pad_LuckyEgg* Open() { return OpenPanel<Pad_LuckyEgg>("Pad_LuckyEgg", "ShowPad_LuckyEgg"); }
    static std::vector<uint8_t> Smash(int32_t type, std::vector<int32_t> index, int32_t cnt) {
        Com::Message::C_DO_GOLDEN_EGGS m;
        m.set_type(type);
        for (int32_t i : index) m.add_index(i);
        m.set_cnt(cnt);
        return Tables::Frame(m);
    }
    FakeEggs* eggs = nullptr;
};

TEST_F(LuckyEggPanel, TheTemplateBindsEveryClass) {
    Pad_LuckyEgg* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    const std::pair<std::string, std::string> bound[] = {
        {PathOf(pad->SmashOneBtn, root), "Smash/SmashOneBtn"}, {PathOf(pad->SmashAllLab, root), "Smash/SmashAllBtn/Label"},
        {PathOf(pad->SmashFreeRed, root), "Smash/SmashOneBtn/SmashFreeRed"}, {PathOf(pad->CostDiamond, root), "Smash/CostDiamond"},
        {PathOf(pad->LuckySlider, root), "Lucky/LuckySlider"}, {PathOf(pad->ShowRewardGrid, root), "Preview/ShowRewardGrid"},
        {PathOf(pad->ShowBigRewardItem, root), "Preview/ShowBigRewardItem"}, {PathOf(pad->EggsCntAwdRed, root), "Toggles/TotalAwd/EggsCntAwdRed"},
        {PathOf(pad->ActTimeLab, root), "ActTimeLab"}, {PathOf(pad->HelpPage, root), "Pages/HelpPage"},
        {PathOf(pad->LogPage, root), "Pages/LogPage"}, {PathOf(pad->TotalAwdPage, root), "Pages/TotalAwdPage"},
        {PathOf(pad->BigAwdPage, root), "Pages/BigAwdPage"}, {PathOf(pad->ReceiveDialog, root), "Pages/ReceiveDialog"},
        {PathOf(pad->ConfirmDialog, root), "Pages/ConfirmDialog"}, {PathOf(pad->ConfirmDialog->notShowAgain, root), "Pages/ConfirmDialog/notShowAgain"},
        {PathOf(pad->ConfirmDialog->sureBtn, root), "Pages/ConfirmDialog/sureBtn"}, {PathOf(pad->ReceiveDialog->grid, root), "Pages/ReceiveDialog/grid"},
        {PathOf(pad->BigAwdPage->ModelBag, root), "Pages/BigAwdPage/ModelBag"}, {PathOf(pad->BigAwdPage->temp, root), "Pages/BigAwdPage/leftScroll/Grid/temp"},
        {PathOf(pad->LogPage->Temp, root), "Pages/LogPage/Temp"}, {PathOf(pad->TotalAwdPage->Temp, root), "Pages/TotalAwdPage/Scroll/Grid/Temp"},
        // The log and the count awards scroll their rows: each grid lies under its page's scroll view.
        {PathOf(pad->LogPage->Grid, root), "Pages/LogPage/Scroll/Grid"},
        {PathOf(pad->TotalAwdPage->Grid, root), "Pages/TotalAwdPage/Scroll/Grid"},
        {PathOf(pad->LogPage->ScrollView, root), "Pages/LogPage/Scroll"},
        {PathOf(pad->TotalAwdPage->ScrollView, root), "Pages/TotalAwdPage/Scroll"},
        {PathOf(pad->BigAwdPage->Grid, root), "Pages/BigAwdPage/leftScroll/Grid"},
        {PathOf(pad->BigAwdPage->leftScrollView, root), "Pages/BigAwdPage/leftScroll"},
        {PathOf(pad->HelpPage->ExplanationContent, root), "Pages/HelpPage/Scroll/ExplanationContent"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    ASSERT_EQ(pad->Toggles.size(), 3u);
    EXPECT_EQ(pad->Toggles[1]->gameObject()->name(), "Log");
    EXPECT_EQ(pad->Toggles[1]->group, Pad_LuckyEgg::kToggleGroup);
    ASSERT_EQ(pad->LuckyEggs.size(), 8u);
    EXPECT_EQ(eggs->dailyOpens, std::vector<int32_t>{3});
    EXPECT_FALSE(eggs->FirstLoginLuckyEggRed);
    // The eggs drawn by state, the price of the one ordinary egg, the lucky bar.
    EXPECT_EQ(pad->LuckyEggs[0]->EggSprite->spriteName(), "普通彩蛋");
    EXPECT_EQ(pad->LuckyEggs[1]->EggSprite->spriteName(), "至尊彩蛋");
    EXPECT_EQ(pad->LuckyEggs[2]->EggSprite->spriteName(), "普通彩蛋-破碎");
    // Each state is a picture of the eggs' atlas: a smashed or a supreme egg is drawn.
    for (int state = 1; state <= 4; ++state) {
        LuckyEgg& egg = *pad->LuckyEggs[0];
        egg.SetEgg(egg.Index, state);
        const Ref<UISprite>& face = egg.EggSprite;
        ASSERT_TRUE(face->atlas()) << state;
        EXPECT_TRUE(face->atlas()->GetSprite(face->spriteName())) << face->atlas()->name() << " lacks " << face->spriteName();
    }
    pad->LuckyEggs[0]->SetEgg(pad->LuckyEggs[0]->Index, 1);
    EXPECT_EQ(pad->CostDiamond->text(), "20");
    EXPECT_FLOAT_EQ(pad->LuckySlider->value(), 0.25f);
    EXPECT_EQ(pad->LuckySliderLab->text(), "50/200");
    EXPECT_EQ(pad->ActTimeLab->text(), "RichmanTip.ActiveEnd");
    EXPECT_EQ(pad->SmashOneLab->text(), "LuckyEgg.SmashOne");
    EXPECT_EQ(pad->SmashFreeTime->text(), "01:02:03");
    // Count awards: 9 smashes of 10 needed is not claimable; 10 is, and its claim goes out.
    eggs->DoEggsCnt = 9;
    pad->Toggles[2]->Set(true);
    ASSERT_TRUE(pad->TotalAwdPage->IsShow());
    ASSERT_GE(pad->TotalAwdPage->LuckyEggTotalAwdInfos.size(), 2u);
    LuckyEggTotalAwdInfo& row = *pad->TotalAwdPage->LuckyEggTotalAwdInfos[0];
    EXPECT_FALSE(row._canGet);
    EXPECT_EQ(row.BtnLab->text(), "common.notreceive");
    Tap(row.GetBtn->gameObject());
    EXPECT_TRUE(tables.sent.empty());
    eggs->DoEggsCnt = 10;
    PostUi(PadLuckyEggEvents::UpdateEggsCntAwd);
    EXPECT_TRUE(row._canGet);
    EXPECT_EQ(row.GetBtn->normalSprite(), "加价未选中按钮");
    Tap(row.GetBtn->gameObject());
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Smash(3, {}, 10));
    EXPECT_EQ(eggs->eggsCurrCntAwdState, 10);
    Tap(pad->TotalAwdPage->CloseBtn);
    for (const Ref<UIToggle>& t : pad->Toggles) EXPECT_FALSE(t->value());
}

TEST_F(LuckyEggPanel, SmashPaths) {
    LoadTips();
    Pad_LuckyEgg* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Smash-all takes the ordinary eggs only, at the price of each: confirmed, type 1 with [1].
    Tap(pad->SmashAllBtn);
    EXPECT_TRUE(pad->ConfirmDialog->IsShow());
    EXPECT_EQ(pad->ConfirmDialog->content->text(), "LuckyEgg.ConfirmDesc 20 common.yb");
    EXPECT_TRUE(tables.sent.empty());
    Tap(pad->ConfirmDialog->sureBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Smash(1, {1}, 1));
    EXPECT_FALSE(pad->ConfirmDialog->IsShow());
    EXPECT_TRUE(pad->ConfirmDialog->sureAction.empty());
    // A broken egg ignores taps; cancelling sends nothing.
    tables.sent.clear();
    Tap(pad->LuckyEggs[2]->gameObject());
    EXPECT_FALSE(pad->ConfirmDialog->IsShow());
    Tap(pad->LuckyEggs[1]->gameObject());
    EXPECT_TRUE(pad->ConfirmDialog->IsShow());
    Tap(pad->ConfirmDialog->cancelBtn);
    EXPECT_TRUE(tables.sent.empty());
    // The free smash of a tapped ordinary egg asks through the system tip and sends type 4.
    eggs->free = true;
    Tap(pad->LuckyEggs[0]->gameObject());
    EXPECT_FALSE(pad->ConfirmDialog->IsShow());
    ASSERT_TRUE(tips->ToolSystemTip);
    tips->ToolSystemTip->Confirm();
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Smash(4, {1}, 1));
    // A supreme egg is never free; confirming with not-again on skips the dialog for today.
    tables.sent.clear();
    Tap(pad->LuckyEggs[1]->gameObject());
    ASSERT_TRUE(pad->ConfirmDialog->IsShow());
    pad->ConfirmDialog->notShowAgain->Set(true);
    Tap(pad->ConfirmDialog->sureBtn);
    EXPECT_EQ(engine::Settings::GetString(LuckyEggConfirmDialog::kSkipKey), LuckyEggConfirmDialog::TodayValue());
    Tap(pad->LuckyEggs[1]->gameObject());
    EXPECT_FALSE(pad->ConfirmDialog->IsShow());
    ASSERT_EQ(tables.sent.size(), 2u);
    EXPECT_EQ(tables.sent[0], Smash(2, {2}, 1));
    EXPECT_EQ(tables.sent[1], Smash(2, {2}, 1));
    // Another day's value shows the dialog again.
    engine::Settings::SetString(LuckyEggConfirmDialog::kSkipKey, "0_0_0");
    EXPECT_FALSE(pad->ConfirmDialog->IsSkip());
    // No ordinary egg left: smash-all still asks, at a price of 0, and sends type 1 without positions.
    tables.sent.clear();
    eggs->states = {{1, 3}, {2, 2}};
    Tap(pad->SmashAllBtn);
    ASSERT_TRUE(pad->ConfirmDialog->IsShow());
    Tap(pad->ConfirmDialog->sureBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Smash(1, {}, 1));
    tables.sent.clear();
    // Every big award won: each smash ends in the end tip.
    eggs->ended = true;
    Tap(pad->SmashOneBtn);
    EXPECT_EQ(tips->lastPopTip, "LuckyEgg.EndTip");
    EXPECT_TRUE(tables.sent.empty());
}

TEST_F(LuckyEggPanel, BigAwardPageAndRewardDialog) {
    eggs->goldenEggsBestAwdState[2] = 1;
    Pad_LuckyEgg* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tap(pad->BigAwdBtn);
    LuckyEggBigAwdPage& page = *pad->BigAwdPage;
    ASSERT_TRUE(page.IsShow());
    EXPECT_EQ(page.luckyValue->text(), "LuckyEgg.LuckyValue 200");
    ASSERT_EQ(page.items.size(), 2u);
    // Both awards have a row the player sees (the hidden row template is none), and the first starts selected.
    for (const auto& row : page.items) EXPECT_TRUE(row->gameObject()->activeInHierarchy()) << row->gameObject()->name();
    ASSERT_EQ(page.toggles.size(), 2u);
    EXPECT_TRUE(page.toggles[0]->startsActive);
    EXPECT_EQ(page.toggles[0]->gameObject().get(), page.items[0]->gameObject().get());
    EXPECT_EQ(page.items[0]->price->text(), "888");
    EXPECT_EQ(page.items[0]->needLucky->text(), "LuckyEgg.NeedLucky 100");
    EXPECT_EQ(page.items[0]->itemId, 1007);
    // The won award is black and takes no taps.
    EXPECT_EQ(page.items[1]->bg->color().r, 0.0f);
    EXPECT_FALSE(page.items[1]->bgCollider->enabled());
    EXPECT_TRUE(page.items[0]->bgCollider->enabled());
    // Six fields price the right side; five leave the price as it was.
    page.UpdateRightPage(1);
    EXPECT_EQ(page.rightPrice->text(), "999");
    page.UpdateRightPage(0);
    EXPECT_EQ(page.rightPrice->text(), "999");
    EXPECT_EQ(page.helpLab->text(), "LuckyEggBigAwdDesc.1007");

    // Three won items: three slots, their names joined by commas; closed after five seconds.
    std::vector<BagItemPtr> won = UIUtility::GetRechargeInfo("1,1001,1;1,1002,1;1,1003,1");
    PostUi<std::vector<BagItemPtr>>(PadLuckyEggEvents::ReceiveReward, won);
    LuckyEggReceiveDialog& dialog = *pad->ReceiveDialog;
    ASSERT_TRUE(dialog.IsShow());
    EXPECT_EQ(dialog.itemName->text(), "ItemName.1001,ItemName.1002,ItemName.1003");
    EXPECT_EQ(dialog.autoCloseTime->text(), "LuckyEgg.AutoCloseTime 5");
    rt.Frames(200, 0.02f);
    EXPECT_TRUE(dialog.IsShow());
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(dialog.IsShow());
}

// The sub-pages' lists as they ship: each starts at its top inside its own clip; a finger's drag
// scrolls the log, the count awards and the big awards, and the first rows' controls take it.
TEST_F(LuckyEggPanel, TheSubPageListsStartInsideTheirClipAndTakeTheFinger) {
    UseFingers();
    for (int32_t i = 0; i < 15; ++i) {
        Com::Message::GoldenEggsLogMsg& l = eggs->logs.emplace_back();
        l.set_id(i + 1);
        l.set_time(1767225600 - i * 60);
        l.set_itemawd("1,1003,1");
    }
    for (int32_t cnt : {100, 200, 300, 400}) {
        Com::Message::GoldenEggsCntAwdMsg& a = eggs->cntAwds.emplace_back();
        a.set_cnt(cnt);
        a.set_reward("1,1005,1");
    }
    for (int32_t idx : {3, 4, 5, 6}) {
        Com::Message::GoldenEggsAwdMsg& a = eggs->eggsGoldenItemAwdMsg.emplace_back();
        a.set_idx(idx);
        a.set_reward("1," + std::to_string(1006 + idx) + ",1");
        a.set_param("888,100,7,10,20");
    }
    Pad_LuckyEgg* pad = Open();
    ASSERT_NE(pad, nullptr);

    // The help text starts at the top of its view, inside it.
    pad->Toggles[0]->Set(true);
    ASSERT_TRUE(pad->HelpPage->IsShow());
    rt.Frames(1);
    const Ref<UIPanel> help = pad->HelpPage->ScrollView->panel();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->hasClipping()) << "the help text clips";
    EXPECT_TRUE(help->IsVisible(*pad->HelpPage->ExplanationContent));
    EXPECT_LT(pad->HelpPage->ExplanationContent->worldCorners()[1].y, help->worldCorners()[1].y + 5)
        << "the text's top lies at the view's top";

    // The log: 15 rows, the first in view, the thirteenth below it; a drag lifts them all.
    pad->Toggles[1]->Set(true);
    ASSERT_TRUE(pad->LogPage->IsShow());
    std::vector<Ref<engine::GameObject>> logs;
    for (const auto& row : pad->LogPage->logInfos) logs.push_back(row->gameObject());
    ASSERT_EQ(logs.size(), 15u);
    ExpectDragScrollsClippedRows(pad->LogPage->ScrollView, logs, logs[1], logs[12]);

    // The count awards: six rows, the first's claim button takes a finger, the fifth is out of view.
    pad->Toggles[2]->Set(true);
    ASSERT_TRUE(pad->TotalAwdPage->IsShow());
    rt.Frames(1);
    std::vector<Ref<engine::GameObject>> awards;
    for (const auto& row : pad->TotalAwdPage->LuckyEggTotalAwdInfos) awards.push_back(row->gameObject());
    ASSERT_EQ(awards.size(), 6u);
    EXPECT_TRUE(Reached(pad->TotalAwdPage->LuckyEggTotalAwdInfos[0]->GetBtn->gameObject()));
    ExpectDragScrollsClippedRows(pad->TotalAwdPage->ScrollView, awards,
                                 pad->TotalAwdPage->LuckyEggTotalAwdInfos[0]->GetBtn->gameObject(), awards[4]);
    Tap(pad->TotalAwdPage->CloseBtn);

    // The big awards: six rows on the left, the first takes a finger, the fifth is out of view.
    Tap(pad->BigAwdBtn);
    LuckyEggBigAwdPage& page = *pad->BigAwdPage;
    ASSERT_TRUE(page.IsShow());
    rt.Frames(1);
    std::vector<Ref<engine::GameObject>> big;
    for (const auto& row : page.items) big.push_back(row->gameObject());
    ASSERT_EQ(big.size(), 6u);
    EXPECT_TRUE(Reached(big[0]));
    ExpectDragScrollsClippedRows(page.leftScrollView, big, big[1], big[4]);
}

// Fixes address these functions of the lottery panels and data by the names their signatures
// give: a setter as set_, a number as Int32, the type lookup by its own name.
TEST(LotterySlotNames, TheSlotsCarryTheirFunctionsSignatures) {
    for (const char* name : {"__LuckyEggConfirmDialog__set_IsSkip_Boolean_Void__Delegate",
                             "__LuckyEggTotalAwdInfo__SetBtn_Int32_Void__Delegate",
                             "__FestivalLoginAwdItem__SetBtn_Int32_Void__Delegate",
                             "__Pad_TreasureData__HasSameTypeAct_Dictionary_T_base_secret_treasure_TrasureAct_Boolean__Delegate"})
        EXPECT_NE(hotfix::ILHFieldDelegateName::Find(name), nullptr) << name;
    for (const char* old : {"__LuckyEggConfirmDialog__SetIsSkip_Void__Delegate", "__LuckyEggTotalAwdInfo__SetBtn_int32_Void__Delegate",
                            "__FestivalLoginAwdItem__SetBtn_int32_Void__Delegate"})
        EXPECT_EQ(hotfix::ILHFieldDelegateName::Find(old), nullptr) << old;
}

}  // namespace
