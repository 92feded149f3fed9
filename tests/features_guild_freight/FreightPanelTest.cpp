// The freight panel from its template: the rows it builds, what a redraw and a selection show,
// the help countdown and the submits.
#include <gtest/gtest.h>

#include "../ui/ShippedDialogTip.h"
#include "engine/object/Objects.h"


#include "FreightFixture.h"
#include "engine/object/Transform.h"
#include "features/guild/ClanData.h"
#include "features/guild/Pad_GuildFreight.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/DataRedCheckCommonds.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIScrollView.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config_tables/TableFixture.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

namespace {

using namespace Com::Message;
using freighttest::FillStates;
using freighttest::FreightFixture;
using freighttest::Task;

std::string ButtonLabel(const engine::Ref<UIButton>& b) {
    auto l = b ? b->gameObject()->GetComponentInChildren<UILabel>(true) : engine::Ref<UILabel>();
    return l ? l->text() : std::string("<none>");
}

// Adds a live panel to the freight fixture, together with the clan data and guild id the panel
// works with. The tests call the panel's click handlers directly and read its labels, its buttons
// and the captured requests.
class FreightPanel : public FreightFixture {
protected:
    void SetUp() override {
        FreightFixture::SetUp();
        clan = std::make_shared<ClanData>();
        // Any test that expects a submit to go out relies on this being nonzero; with 0 the panel
        // holds the submit back.
        clan->myGuild.position = 5;
        role.clanid = 7;
        // Hands out a plain pointer while `clan` keeps the object alive. Other names get null, and
        // TearDown must clear the hook because it captures this fixture.
        DataRedCheckCommond::GameDataObject = [this](std::string_view f) -> PadData_base* {
            return f == "clanData" ? clan.get() : nullptr;
        };
        // The template is read from the source tree, so without the variable the test has to run
        // from the source root.
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/guild/ui/Pad_GuildFreight.json");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        go->SetActive(true);
        panel = go->GetComponent<Pad_GuildFreight>();
        ASSERT_TRUE(panel);
        rt.Frames(1);  // its start
    }
    void TearDown() override {
        DataRedCheckCommond::GameDataObject = nullptr;
        FreightFixture::TearDown();
    }
    // The own freight with these states (fixed-item tasks unless given).
    void Own(const std::vector<int32_t>& states, std::vector<GuildCarrySelectItemMsg> tasks = {}) {
        // Once tasks are given, the states argument is ignored and each task carries its own
        // state.
        S_GUILD_CARRY_SELECT msg;
        if (tasks.empty())
            FillStates(msg, states);
        else
            for (auto& t : tasks) *msg.add_selectitems() = t;
        // First the data object takes the list, then the refresh makes the open panel redraw from
        // it. The tests read the rows right after this call, without running a frame.
        data->InitMyGuildFreightInfo(msg);
        data->ReFreshGuildFreightShow();
    }

    std::shared_ptr<ClanData> clan;
    engine::Ref<engine::GameObject> go;
    engine::Ref<Pad_GuildFreight> panel;
};

TEST_F(FreightPanel, TheTemplateBindsItsPartsAndBuildsEightNamedRows) {
    EXPECT_TRUE(panel->RightPanel && panel->HelpBtn && panel->FreightBtn && panel->HelpFreightBtn && panel->CompleteAllBtn);
    EXPECT_TRUE(panel->NowSelectFreightItemNow && panel->HelpShowLabel && panel->GuildReward && panel->NowSelectFreightItem);
    EXPECT_TRUE(panel->ShowRewardGrid && panel->ShowReward && panel->SelectMask && panel->GuildFreightItem &&
                panel->GuildFreightGrid);
    // The candidate popup: its grid sits in a scroll view, its row template has the parts a row reads.
    ASSERT_TRUE(panel->GemShowPanel && panel->GemPanelBg && panel->GemShowGrid && panel->GemShowItem);
    EXPECT_FALSE(panel->GemShowPanel->activeSelf());
    EXPECT_TRUE(panel->GemShowGrid->gameObject()->GetComponentInParent<UIScrollView>());
    const GemStoneShow row = GemStoneShow::FromRow(panel->GemShowItem);
    EXPECT_TRUE(row.GemStoneItemBtn && row.item && row.GemStoneName && row.Addition);
    // No task list has arrived yet, so the eight rows come from the panel's start and not from
    // server data.
    ASSERT_EQ(panel->GuildFreightItemList.size(), 8u);
    auto grid = panel->GuildFreightGrid->gameObject()->transform();
    ASSERT_EQ(grid->childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const auto& row = panel->GuildFreightItemList[size_t(i)];
        // Row names count from 0 while the task numbers in these tests mostly count from 1, so the
        // two must not be mixed up.
        EXPECT_EQ(grid->GetChild(i)->gameObject()->name(), std::to_string(i));
        EXPECT_TRUE(row.FreightItemBtn && row.FreightItem && row.CompleteMask && row.StateText);
    }
}

TEST_F(FreightPanel, TheRedrawSelectsTheFirstOpenRowAndShowsTheStates) {
    // State 2 is complete, 1 asks for help and 0 is open. Rows 0 and 1 are passed over, which
    // makes index 2 the first open one.
    Own({2, 2, 0, 1, 0, 0, 0, 0});
    EXPECT_EQ(panel->NowSelectFreightIndex, 2);
    EXPECT_TRUE(panel->RightPanel->activeSelf());
    EXPECT_FALSE(panel->CompleteAllBtn->isEnabled());  // two complete
    const auto& rows = panel->GuildFreightItemList;
    EXPECT_EQ(rows[0].StateText->text(), "guildfreight.freightstate4");
    EXPECT_TRUE(rows[0].CompleteMask->activeSelf());
    EXPECT_FALSE(rows[0].FreightItemBtn->isEnabled());
    EXPECT_EQ(rows[2].StateText->text(), "guildfreight.freightstate1");
    EXPECT_EQ(rows[3].StateText->text(), "guildfreight.freightstate3");
    // A complete row cannot be selected on the own freight.
    panel->OnClickFreightItem(rows[1].FreightItemBtn);
    EXPECT_EQ(panel->NowSelectFreightIndex, 2);

    // Another member's freight selects only a row asking for help.
    data->NowShowPlayer = 7002;
    // A count of 3 is at the help limit: the help submit stays visible, but disabled, and the
    // label shows the maximum text.
    data->HelpOtherCarryCount = 3;
    data->ReFreshGuildFreightShow();
    // The tasks are the same as before; only the shown player changed. Row 2 is open but asks for
    // no help, so the selection moves on to row 3, the one with state 1.
    EXPECT_EQ(panel->NowSelectFreightIndex, 3);
    // State 0 reads differently by owner: freightstate1 on the own freight, freightstate2 on
    // another member's.
    EXPECT_EQ(rows[2].StateText->text(), "guildfreight.freightstate2");
    EXPECT_FALSE(panel->HelpBtn->gameObject()->activeSelf());
    EXPECT_TRUE(panel->HelpFreightBtn->gameObject()->activeSelf());
    EXPECT_FALSE(panel->HelpFreightBtn->isEnabled());
    EXPECT_EQ(panel->HelpShowLabel->text(), "guildfreight.freightmax");
}

TEST_F(FreightPanel, TheSubmitLabelFollowsTheCountHeldAndTheSubmitCarriesThePick) {
    struct Case {
        const char* what;
        int held;
        const char* label;
    };
    // The two cases sit on either side of the rule: 3 of 5 leaves a shortage to buy, while exactly
    // 5 is already enough.
    const Case cases[] = {{"3 of 5 held", 3, "guildfreight.buyandfreight"}, {"5 of 5 held", 5, "guildfreight.freightbtn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each round with an empty bag, so the second one counts 5 potions and nothing from
        // the first.
        BagPacks::Renew();
        auto potion = std::make_shared<BagItem>();
        potion->ItemId = 1005;
        potion->Num = c.held;
        potion->PlayerBackpackID = 61;
        BagPacks::Instance().BagItemPackIndexs.TryAdd(61, potion);
        std::vector<GuildCarrySelectItemMsg> tasks;
        // Asks for 5 of item 1005. Its number 11 differs from its row index 0, so the request
        // below proves that the task's idx is sent and not the row's position.
        tasks.push_back(Task({2, 1005, 5, 0, 1005}, 0, 11));
        // The other seven are complete, which leaves row 0 as the only one the redraw can select.
        for (int i = 1; i < 8; ++i) tasks.push_back(Task({1, 0, 0, 0, 1001}, 2, 11 + i));
        Own({}, tasks);
        EXPECT_EQ(panel->NowSelectFreightIndex, 0);
        EXPECT_EQ(ButtonLabel(panel->FreightBtn), c.label);
        sent.clear();
        panel->OnClickFreight();
        // Both cases send the same single request. The shortage changes only the button's label,
        // and no bag id is added, since nothing was picked by hand.
        EXPECT_EQ(sent, std::vector<std::string>{"C_GUILD_CARRY_SUBMIT_ONE idx: 11"});
    }
    // Without the guild information the submit waits.
    clan->myGuild.position = 0;
    sent.clear();
    panel->OnClickFreight();
    EXPECT_TRUE(sent.empty());
    // The submit is not dropped: it is held in this callback while the guild information is
    // missing.
    EXPECT_TRUE(bool(panel->SendFreightMsgAC));
}

TEST_F(FreightPanel, HelpCountsDownTwentySecondsThenOffersHelpAgain) {
    Own({0, 0, 0, 0, 0, 0, 0, 0});
    sent.clear();
    // The redraw selected row 0, whose task has number 1, and that number goes into the request.
    panel->OnClickHelp();
    EXPECT_EQ(sent, std::vector<std::string>{"C_GUILD_CARRY_WANT_HELP idx: 1"});
    rt.Frames(1);
    EXPECT_EQ(ButtonLabel(panel->HelpBtn), "19");  // 20 s less one frame, cut to a whole number
    EXPECT_FALSE(panel->HelpBtn->isEnabled());
    // Ten seconds on the real clock leave a little under 10, because the frames run so far count
    // as well; cut to a whole number this shows 9.
    rt.clock().AdvanceReal(10);
    rt.Frames(1);
    EXPECT_EQ(ButtonLabel(panel->HelpBtn), "9");
    rt.clock().AdvanceReal(10);
    rt.Frames(1);
    // The two jumps of 10 s and the frames between them add up to more than 20 s, so the countdown
    // has ended and the label and button are back.
    EXPECT_EQ(ButtonLabel(panel->HelpBtn), "guildfreight.help");
    EXPECT_TRUE(panel->HelpBtn->isEnabled());
    EXPECT_FALSE(panel->StartTimeCount);
}

TEST_F(FreightPanel, SubmitAllNeedsFiveAndAsksBelowEight) {
    struct Case {
        int complete;
        const char* tip;
        bool sentAtOnce;
    };
    // Below five complete only a tip appears. Seven give neither a pop tip nor a request, because
    // the panel asks first. All eight are sent without a question.
    const Case cases[] = {{4, "guildfreight.freightless", false}, {7, "", false}, {8, "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        std::vector<int32_t> states(8, 0);
        for (int i = 0; i < c.complete; ++i) states[size_t(i)] = 2;
        Own(states);
        sent.clear();
        // Drops any tip left by the redraw or the round before, so the next check sees only what
        // the submit shows.
        TakeTip();
        panel->OnSubmitAllBtnClick();
        EXPECT_EQ(TakeTip(), c.tip);
        EXPECT_EQ(sent, c.sentAtOnce ? std::vector<std::string>{"C_GUILD_CARRY_SUBMIT_ALL "} : std::vector<std::string>{});
    }
}

// Five to seven done: the question offers both buttons, and its cancel sends nothing.
TEST_F(FreightPanel, SubmittingSevenOfEightAsksWithACancel) {
    engine::Ref<engine::GameObject> tipsCopy;
    // The question needs a dialog to appear in, which the base fixture does not provide, so the
    // test attaches one for its own duration.
    tips->ToolDialogTip = uitest::ShippedDialogTip(tipsCopy);
    ASSERT_TRUE(tips->ToolDialogTip && tips->ToolDialogTip->CancelBtn);
    std::vector<int32_t> states(8, 2);
    // Seven complete and one open is the upper end of the range that asks; one more would send at
    // once.
    states[7] = 0;
    Own(states);
    sent.clear();
    panel->OnSubmitAllBtnClick();
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    EXPECT_TRUE(tips->ToolDialogTip->CancelBtn->activeSelf());
    EXPECT_TRUE(sent.empty());
    engine::DestroyImmediate(tips->ToolDialogTip->gameObject());
    // The tooltip component belongs to the fixture and outlives this body, so it must not keep a
    // reference to the destroyed dialog.
    tips->ToolDialogTip = nullptr;
    engine::DestroyImmediate(tipsCopy);
}

TEST_F(FreightPanel, TheCandidatePopupGrowsByTheMissingRowsAndAPickIsSubmitted) {
    // Gems of sub type 12000 in backpack ids 71..75.
    std::vector<T_base_item> configs(5);
    // Rebuilds the bag from nothing on each call, so addGems(5) after addGems(3) holds five gems
    // and not eight. Gem i has item id 2000 + i and backpack id 71 + i.
    auto addGems = [&](int count) {
        BagPacks::Renew();
        for (int i = 0; i < count; ++i) {
            configs[size_t(i)].ITEM_ID = 2000 + i;
            configs[size_t(i)].SUB_TYPE = 12000;
            configs[size_t(i)].NAME = "gem" + std::to_string(i);
            auto gem = std::make_shared<BagItem>();
            gem->ItemId = 2000 + i;
            // Points into `configs`, which gets its five elements once and never grows, so the
            // addresses stay valid while gems are added.
            gem->ItemConfig = &configs[size_t(i)];
            gem->PlayerBackpackID = 71 + i;
            BagPacks::Instance().BagItemPackIndexs.TryAdd(71 + i, gem);
        }
    };
    std::vector<GuildCarrySelectItemMsg> tasks;
    // Kind 4 leaves the choice of item to the player: a tap on its icon lists the fitting bag
    // items. The remaining tasks are complete, so this one is selected.
    tasks.push_back(Task({4, 0, 0, 0, 1005}, 0, 21));
    for (int i = 1; i < 8; ++i) tasks.push_back(Task({1, 0, 0, 0, 1001}, 2, 21 + i));

    // Nothing fits: the tip, no popup.
    Own({}, tasks);
    TakeTip();
    panel->NowSelectFreightItem->OnClickItem();
    EXPECT_EQ(TakeTip(), "guildfreight.noitemtips");
    EXPECT_FALSE(panel->GemShowPanel->activeSelf());

    addGems(3);
    // The bag was changed without telling the panel, so the row is selected again before its label
    // is read.
    panel->OnClickFreightItem(panel->GuildFreightItemList[0].FreightItemBtn);
    EXPECT_EQ(ButtonLabel(panel->FreightBtn), "guildfreight.buyandfreight");  // none picked yet
    panel->NowSelectFreightItem->OnClickItem();  // the selected task's icon opens the candidates
    EXPECT_TRUE(panel->GemShowPanel->activeSelf());
    EXPECT_EQ(panel->CurrentGemShowNum, 3);
    addGems(5);
    panel->OnClickFreightItem(panel->GuildFreightItemList[0].FreightItemBtn);
    panel->NowSelectFreightItem->OnClickItem();
    ASSERT_EQ(panel->CurrentGemShowNum, 5);
    auto grid = panel->GemShowGrid->transform();
    // Three rows remained from the first opening and only two were added. Building all of them
    // anew on top would give 3 + 5 = 8 children.
    ASSERT_EQ(grid->childCount(), 5);
    // The added rows carry on the numbering after 0, 1 and 2.
    EXPECT_EQ(grid->GetChild(3)->gameObject()->name(), "3");
    EXPECT_EQ(grid->GetChild(4)->gameObject()->name(), "4");
    EXPECT_EQ(panel->GemStoneShowList[4].GemStoneName->text(), "gem4");

    panel->OnClickAddEuqip(grid->GetChild(4)->gameObject());
    EXPECT_FALSE(panel->GemShowPanel->activeSelf());
    // Candidate 4 is the gem with backpack id 71 + 4 = 75. The row remembers that id and not the
    // item id, since the submit has to name the exact bag entry.
    EXPECT_EQ(panel->GuildFreightItemList[0].PlayerBackpackID, 75);
    EXPECT_EQ(ButtonLabel(panel->FreightBtn), "guildfreight.freightbtn");
    sent.clear();
    panel->OnClickFreight();
    EXPECT_EQ(sent, std::vector<std::string>{"C_GUILD_CARRY_SUBMIT_ONE idx: 21 costBackpackID: 75"});
    // The selected task names the picked item, not its own display item.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME\n1005,宝石袋\n2004,gem4\n");
    // Selects the row once more so that the name is read with the table just stored; 2004 is the
    // item id of the picked gem.
    panel->OnClickFreightItem(panel->GuildFreightItemList[0].FreightItemBtn);
    EXPECT_EQ(panel->NowSelectFreightItemNow->text(), "gem4");
    LoadConfigManager::ResetTables();

    // A tap on the popup's background closes it.
    panel->NowSelectFreightItem->OnClickItem();
    ASSERT_TRUE(panel->GemShowPanel->activeSelf());
    // Runs the click callback as a tap would. Without a listener nothing happens here, and the
    // check below then fails.
    if (auto l = panel->GemPanelBg->GetComponent<UIEventListener>(); l && l->onClick) l->onClick(panel->GemPanelBg);
    EXPECT_FALSE(panel->GemShowPanel->activeSelf());
}

TEST_F(FreightPanel, AFreshPanelDrawsTheHeldTasksAndSelectsTheFirstOpenRow) {
    // Turns off the fixture's panel, so that the new one is the only one in use.
    go->SetActive(false);
    S_GUILD_CARRY_SELECT msg;
    FillStates(msg, {2, 2, 0, 0, 0, 0, 0, 0});
    // The tasks are stored before the new panel exists and no refresh follows, so what it draws
    // must come from its own start.
    data->InitMyGuildFreightInfo(msg);
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/guild/ui/Pad_GuildFreight.json");
    ASSERT_TRUE(t);
    auto fresh = t->Instantiate();
    fresh->SetActive(true);
    auto p = fresh->GetComponent<Pad_GuildFreight>();
    rt.Frames(1);  // its start draws the rows
    EXPECT_EQ(p->GuildFreightItemList[2].StateText->text(), "guildfreight.freightstate1");
    // The state texts are checked after the first frame, but the selection only after this second
    // one.
    rt.Frames(1);
    EXPECT_EQ(p->NowSelectFreightIndex, 2);
}

}  // namespace
