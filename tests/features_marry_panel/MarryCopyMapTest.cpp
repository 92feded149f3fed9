// The couple instance tab: its bound widgets, the left count, the reward cells, the enter checks,
// buying and asking the mate, and the invitations.
#include <string>
#include <vector>

#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_instance.h"
#include "features/instance/CopyMapData.h"
#include "features/marry/ToolMarryTip.h"
#include "features/marry/pages/MarryCopyMap.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "MarryPanelFixture.h"

namespace marrypaneltest {
namespace {

using config_tables_test::Store;

// Every table the tests pass to Instances goes under this header, so a row needs these five
// columns in this order. ITEM_REWARD_INFO holds commas itself and must be quoted; an empty one
// still needs its comma.
constexpr const char* kInstanceHeader = "INSTANCE_ID,TYPE,MIN_LEVEL,MAX_LEVEL,ITEM_REWARD_INFO\n";

// Adds to the panel fixture what the couple instance tab reads or calls: constants, instance rows,
// a reward, a confirm dialog and the link hook. Tests set the marriage, team and counters, then
// call the page or tap a button, and compare the tip, the dialog and the sent messages.
class MarryCopyMapTest : public MarryPanelFixture {
protected:
    void SetUp() override {
        MarryPanelFixture::SetUp();
        // The buy dialog later shows 200 and 1 out of these rows. Key 1717 is left out on purpose:
        // without it the entry level has to come from the instance table.
        Store<T_base_common_constant>("CommonConstantContainer",
                                      "KEY,VALUE,DESC\n1714,200,\n1715,1,\n1716,1,\n");
        // The two type 350 bands meet at 50, which makes the edge testable. 35012 has another type
        // but covers nearly all levels, so a lookup that forgets the type would pick it up.
        Instances("35010,350,30,50,\"1,1001,2;1,1005,1\"\n35011,350,50,999,\n35012,1,1,999,\n");
        // Item 1001 is also in the reward of 35010 and 1006 is not, so one table covers both the
        // merged cell and the added one.
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REWARD\n1452,\"1,1001,3;1,1006,1\"\n");
        dialogGo_ = engine::GameObject::Create("ToolMarryTip");
        dialog = dialogGo_->AddComponent<ToolMarryTip>().get();
        // The dialog starts hidden, so an active object later means that the page opened it.
        dialogGo_->SetActive(false);
        auto content = engine::GameObject::Create("Content");
        content->transform()->SetParent(dialogGo_->transform());
        dialog->ContentLab = content->AddComponent<UILabel>();
        tips->ToolMarryTip = engine::Ref<engine::Behaviour>(dialog);
        savedLink_ = PadHost::Linkfun;
        // The hook captures this fixture, so it must not outlive it; TearDown puts the saved one
        // back.
        PadHost::Linkfun = [this](const std::string& url, PadConst::OpenUiType) {
            links.push_back(url);
            return true;
        };
        page = panel->CopyMapPage.get();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null page.
        ASSERT_NE(page, nullptr);
        // The counters live in a singleton and would carry over from one test to the next; they
        // are cleared here and again in TearDown.
        CopyMapData::Instance().CopyTimes.Clear();
    }
    void TearDown() override {
        PadHost::Linkfun = savedLink_;
        CopyMapData::Instance().CopyTimes.Clear();
        MarryPanelFixture::TearDown();
    }
    static void Instances(const std::string& rows) {
        Store<T_base_instance>("InstanceContainer", std::string(kInstanceHeader) + rows);
    }
    // Stores n used entries for type 350, the number GetLeftCnt subtracts. With one purchase,
    // Used(1) leaves 1 + 1 - 1 = 1.
    void Used(int32_t n) {
        Com::Message::PlayerInsTimesMsg r;
        r.set_type(350);
        r.set_times(n);
        CopyMapData::Instance().CopyTimes.Set(350, r);
    }
    void Show() {
        page->ShowPage(true);
        // Showing the page sends requests of its own. Dropping them lets a test compare the whole
        // list with what a click sent.
        sent.clear();
    }
    // Goes through the listener the page hooked to the button, so the wiring is tested along with
    // the handler. The assertions here leave only this helper, not the calling test.
    static void Tap(const engine::Ref<UIButton>& button) {
        ASSERT_TRUE(button);
        auto l = UIEventListener::Get(button->gameObject());
        ASSERT_TRUE(l->onClick);
        l->onClick(button->gameObject());
    }
    // The dialog is up with that text; confirming it runs its action.
    bool DialogUp() const { return dialog->gameObject()->activeSelf(); }
    std::string DialogText() const { return dialog->ContentLab->text(); }
    // Calls the dialog's own confirm handler, which runs the action the page handed over.
    void Confirm() { dialog->OnClickSure(); }
    // A married leader in a team with the mate (levels given).
    void TeamWithMate(int32_t ownLevel, int32_t mateLevel, bool leader = true) {
        Com::Message::S_REQ_TEAM_DATA msg;
        // The fighter id on the message itself names the leader, so passing false makes the mate
        // the leader. Both literals must agree with the "F" plus player id given to the members
        // below.
        msg.set_fighterid(leader ? "F5001" : "F2002");
        msg.set_teamid(9);
        for (auto [id, sex, level] : {std::tuple{kOwn, 1, ownLevel}, std::tuple{kMate, 2, mateLevel}}) {
            Com::Message::TeamPlayerMsg* p = msg.add_playermsg();
            p->set_fighterid("F" + std::to_string(id));
            p->mutable_baseplayermsg()->set_playerid(id);
            p->mutable_baseplayermsg()->set_gender(sex);
            p->mutable_baseplayermsg()->set_level(level);
        }
        // The team goes in through the reply handler, so the page reads it from Pad_TeamData as it
        // would after a server answer.
        Pad_TeamData::Instance().ResTeamData(msg);
    }
    std::string Left() const { return page->LeftCnt ? page->LeftCnt->text() : "<none>"; }
    // Shown cells as "id:number text".
    std::vector<std::string> Cells() const {
        std::vector<std::string> out;
        // Cells are built once and reused, so inactive ones may be left in the list and have to be
        // skipped. The number comes from the label, because a merged cell shows more than its item
        // holds.
        for (const auto& c : page->_costItem)
            if (c && c->gameObject()->activeSelf())
                out.push_back(std::to_string(c->bagItem()->ItemId) + ":" + (c->CountLabel ? c->CountLabel->text() : ""));
        return out;
    }

    // Borrowed from the panel; the fixture does not own or free it.
    MarryCopyMap* page = nullptr;
    ToolMarryTip* dialog = nullptr;
    std::vector<std::string> links;

private:
    engine::Ref<engine::GameObject> dialogGo_;
    PadLinkHook savedLink_;
};

TEST_F(MarryCopyMapTest, EveryBoundPathOfThePageResolves) {
    EXPECT_TRUE(page->LeftCnt);
    EXPECT_TRUE(page->BuyRed);
    EXPECT_TRUE(page->BuyCntBtn);
    EXPECT_TRUE(page->EnterBtn);
    EXPECT_TRUE(page->InviteMateBtn);
    EXPECT_TRUE(page->InviteOtherPlayerBtn);
    EXPECT_TRUE(page->AskMateBuyBtn);
    EXPECT_TRUE(page->Item);
    EXPECT_TRUE(page->BagitemGrid);
    for (const auto* lab : {&page->TitleLab, &page->LimitLab, &page->HelpTitleLab, &page->BottomTipLab,
                            &page->AskMateLab, &page->AwdLab, &page->InviteOtherLab, &page->InviteMateLab,
                            &page->EnterLab})
        EXPECT_TRUE(*lab);
    ASSERT_EQ(page->DescLabs.size(), 3u);
    for (const auto& lab : page->DescLabs) EXPECT_TRUE(lab);
    // The button captions are the buttons' own labels, the red dot sits on the buy button.
    EXPECT_EQ(page->EnterLab->gameObject()->transform()->parent(), page->EnterBtn->gameObject()->transform());
    EXPECT_EQ(page->BuyRed->transform()->parent(), page->BuyCntBtn->gameObject()->transform());
    // The cell object stays hidden itself, yet it must carry a GuiBagItem with its count and icon
    // bound.
    EXPECT_FALSE(page->Item->activeSelf());
    GuiBagItem* cell = page->Item->GetComponent<GuiBagItem>().get();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->CountLabel);
    EXPECT_TRUE(cell->IconSprite);
}

// The text lookup answers with "group.key" here, so the expected strings show which key and which
// colour mark each label gets.
TEST_F(MarryCopyMapTest, FirstShowSetsTextsAndAsksForTheMatesRecords) {
    Married();
    page->ShowPage(true);
    EXPECT_EQ(page->TitleLab->text(), "Marry.Copymap");
    EXPECT_EQ(page->LimitLab->text(), "[CC6686]Marry.CopymapLevelLimit");
    EXPECT_EQ(page->DescLabs[2]->text(), "[CC6686]Marry.CopymapDesc2");
    EXPECT_EQ(page->EnterLab->text(), "Marry.EnterMapLab");
    EXPECT_EQ(Sent("C_SELECT_BASE_PLAYER").size(), 1u);
    EXPECT_EQ(Sent("C_SHOW_PLAYER_INFO").size(), 1u);
    EXPECT_EQ(page->_costItem.size(), size_t(MarryCopyMap::kCells));
    // A second show builds no more cells but asks again.
    sent.clear();
    // Hiding and showing again separates the two jobs of a show: building the cells happens once,
    // asking for the mate's record happens on both shows.
    page->ShowPage(false);
    page->ShowPage(true);
    EXPECT_EQ(page->_costItem.size(), size_t(MarryCopyMap::kCells));
    EXPECT_EQ(Sent("C_SELECT_BASE_PLAYER").size(), 1u);
}

TEST_F(MarryCopyMapTest, TheLimitLabelNamesTheEntryLevel) {
    // Only this key gets a "%s", so the label shows the level that was found, while other keys
    // still read as "group.key".
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return k == "CopymapLevelLimit" ? std::string("level %s up") : std::string(g) + "." + std::string(k);
    });
    struct Case {
        const char* constants;  // rows after the header
        const char* instances;
        const char* label;
    };
    static constexpr Case kCases[] = {
        // The constant names the level.
        {"1717,40,\n", "35010,350,30,50,\n35011,350,50,999,\n", "[CC6686]level 40 up"},
        // Without it (or at 0) the couple instances' lowest band start, other instance types aside.
        {"", "35011,350,50,999,\n35010,350,30,50,\n35012,1,1,999,\n", "[CC6686]level 30 up"},
        {"1717,0,\n", "35010,350,30,50,\n", "[CC6686]level 30 up"},
        // Neither: the fixed text stays.
        {"", "35012,1,1,999,\n", "[CC6686]Marry.CopymapLimitLab"},
    };
    // In the second case the row starting at 50 comes first and the row of type 1 starts at 1. The
    // expected 30 therefore needs both the type filter and a real minimum, not the first match.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        Store<T_base_common_constant>("CommonConstantContainer", std::string("KEY,VALUE,DESC\n") + c.constants);
        Instances(c.instances);
        // InitLanguage has to run first: it writes the fixed text, and SetLevel replaces it when
        // it finds a level. Running both per case also wipes the label of the case before.
        page->InitLanguage();
        page->SetLevel();
        EXPECT_EQ(page->LimitLab->text(), c.label);
    }
}

// A married player has one entry plus the couple's purchases, a single one has just the one entry.
// Used entries are subtracted from that.
TEST_F(MarryCopyMapTest, LeftCountNeverShowsBelowZero) {
    struct Case {
        bool married;
        int32_t bought, used;
        const char* shown;
    } cases[] = {
        {true, 1, 0, "2"}, {true, 1, 1, "1"}, {true, 0, 1, "0"}, {true, 0, 5, "0"},
        // Single: the couple's purchases do not count.
        {false, 0, 0, "1"}, {false, 0, 3, "0"},
    };
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + "=%s";
    });
    for (const Case& c : cases) {
        if (c.married) {
            Married();
            Marry().MyMarryInfo->set_marryinsbuycnt(c.bought);
        } else {
            // No marriage record is what single means to these tests.
            Marry().MyMarryInfo.reset();
        }
        Used(c.used);
        page->SetInfo(c.married);
        EXPECT_EQ(Left(), std::string("Marry.MapLeftCount=") + c.shown) << c.bought << " bought, " << c.used << " used";
        // GetLeftCnt itself is not clamped. With 0 bought and 5 used it returns 0 + 1 - 5 = -4
        // while the label shows 0, so callers must expect negative values.
        EXPECT_EQ(MarryCopyMap::GetLeftCnt(c.married), c.married ? c.bought + 1 - c.used : 1 - c.used);
    }
}

// SetInfo has to switch the dot both ways; a page that only turned it on would fail the second
// half.
TEST_F(MarryCopyMapTest, BuyRedFollowsTheDailyFlag) {
    Marry().MarryRed.DailyCopyMapRed = true;
    page->SetInfo(false);
    EXPECT_TRUE(page->BuyRed->activeSelf());
    Marry().MarryRed.DailyCopyMapRed = false;
    page->SetInfo(false);
    EXPECT_FALSE(page->BuyRed->activeSelf());
}

TEST_F(MarryCopyMapTest, RewardCellsMergeTheDoubleReward) {
    Show();
    // 1001 is both an instance reward (2) and a double reward (3): one cell showing 5, whose
    // item keeps 2; 1006 takes a new cell.
    EXPECT_EQ(Cells(), (std::vector<std::string>{"1001:5", "1005:1", "1006:1"}));
    EXPECT_EQ(page->_costItem[0]->bagItem()->Num, 2);
}

TEST_F(MarryCopyMapTest, RewardsBeyondEightCellsAreLeftOut) {
    std::string many = "\"";
    // Builds "1,2001,1;1,2002,1" and so on up to 2007, inside quotes because the field contains
    // commas. None of these ids is in the double reward, so nothing merges.
    for (int i = 0; i < 7; ++i) many += (i ? ";" : "") + std::string("1,") + std::to_string(2001 + i) + ",1";
    Instances("35010,350,30,999," + many + "\"\n");
    Show();  // seven instance items and two new double-reward items: one is logged, not shown
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 8u);
    // Seven instance items plus 1001 fill the eight cells and 1006 is dropped. 1001 shows a plain
    // 3 because no instance reward adds to it here.
    EXPECT_EQ(cells.back(), "1001:3");
}

// With no instance row there is nothing to merge with, and the page must still show the double
// reward by itself.
TEST_F(MarryCopyMapTest, RewardsWithoutInstanceRowsShowOnlyTheDoubleReward) {
    Instances("");
    Show();
    EXPECT_EQ(Cells(), (std::vector<std::string>{"1001:3", "1006:1"}));
}

// The single case has a valid team of two with the mate, so only the marriage check can refuse it.
// The later cases are married and fail on team size first, then on sex.
TEST_F(MarryCopyMapTest, EnterChecksInOrder) {
    struct Case {
        const char* what;
        bool married;
        std::vector<Member> team;
        const char* tip;
    } cases[] = {
        {"single", false, {{kOwn, 1, "Me"}, {kMate, 2, "M"}}, "Marry.NoMarry"},
        {"no team", true, {}, "Marry.Only2PeopleCanEnter"},
        {"three", true, {{kOwn, 1, "Me"}, {kMate, 2, "M"}, {7, 2, "X"}}, "Marry.Only2PeopleCanEnter"},
        {"same sex", true, {{kOwn, 1, "Me"}, {7, 1, "X"}}, "Marry.OnlyOtherSexCanEnter"},
    };
    for (const Case& c : cases) {
        if (c.married) Married(); else Marry().MyMarryInfo.reset();
        // The player leads the team in all cases, which keeps the question of calling the leader
        // out of the way.
        Team(c.team, "F5001");
        // Two neighbouring cases expect the same tip; without clearing, the old one could satisfy
        // the second.
        tips->lastPopTip.clear();
        sent.clear();
        page->OnClickEnter();
        EXPECT_EQ(Tip(), c.tip) << c.what;
        EXPECT_TRUE(sent.empty()) << c.what;
        EXPECT_FALSE(DialogUp()) << c.what;
    }
}

TEST_F(MarryCopyMapTest, NonLeaderCallsTheLeaderOnlyOnConfirm) {
    Married();
    // Level 60 for both lies inside the band of 35011, so the only thing keeping the instance from
    // opening is that the mate leads.
    TeamWithMate(60, 60, false);
    Show();
    Tap(page->EnterBtn);
    ASSERT_TRUE(DialogUp());
    EXPECT_NE(DialogText().find("Marry.CallLeaderToEnter"), std::string::npos);
    EXPECT_TRUE(sent.empty());
    Confirm();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_CALL_TEAMLEADER type: 1"}));
}

// Bands include MIN_LEVEL and exclude MAX_LEVEL. (49 + 50) / 2 is cut to 49 and stays in 30 to 50,
// while (50 + 51) / 2 gives 50 and moves to the next band. For 20 and 30 the average 25 lies
// inside 35012, but its type rules it out.
TEST_F(MarryCopyMapTest, LevelBandTakesTheIntegerAverage) {
    Married();
    struct Case {
        int32_t own, mate;
        std::vector<std::string> sent;
    } cases[] = {
        {49, 50, {"C_OPEN_INSTANCE instanceId: 35010"}},  // average 49: below MIN_LEVEL 50 of 35011
        {50, 51, {"C_OPEN_INSTANCE instanceId: 35011"}},
        {20, 30, {}},                                     // no band: nothing, no tip
    };
    for (const Case& c : cases) {
        TeamWithMate(c.own, c.mate);
        sent.clear();
        tips->lastPopTip.clear();
        page->OnClickEnter();
        EXPECT_EQ(sent, c.sent) << c.own << "+" << c.mate;
        EXPECT_EQ(Tip(), "");
    }
    EXPECT_EQ(MarryCopyMap::GetInstanceByLevel(999), nullptr);  // MAX_LEVEL is exclusive
}

TEST_F(MarryCopyMapTest, BuyAsksWithTheCountsAndSendsOnConfirm) {
    // Gives the buy question two marks, so the test can see which numbers are filled in and in
    // what order.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + (k == "BuyCopyCntTip" ? "(%s,%s)" : "");
    });
    Married();
    Marry().MarryRed.DailyCopyMapRed = true;
    Show();
    EXPECT_TRUE(page->BuyRed->activeSelf());
    Tap(page->BuyCntBtn);
    // The click alone clears the daily flag and the dot, before the purchase is confirmed.
    EXPECT_FALSE(Marry().MarryRed.DailyCopyMapRed);
    EXPECT_FALSE(page->BuyRed->activeSelf());
    ASSERT_TRUE(DialogUp());
    EXPECT_NE(DialogText().find("Marry.BuyCopyCntTip(200,1)"), std::string::npos);
    EXPECT_TRUE(sent.empty());
    Confirm();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_MARRY_INS_BUY Type: 1 Cnt: 1"}));
}

// The player's own purchases are checked before the marriage: the first case is single too, yet
// gets the limit tip. Neighbouring cases expect different tips, so a stale one would show up as a
// failure.
TEST_F(MarryCopyMapTest, BuyRefusals) {
    struct Case {
        const char* what;
        bool married;
        int32_t ownBuys, coupleBuys;
        const char* tip;
    } cases[] = {
        {"own purchase first, even single", false, 1, 0, "Marry.MapBuyIslimit"},
        {"single", false, 0, 0, "Marry.NoMarry"},
        {"couple at the limit", true, 0, 1, "Marry.MapBuyIslimit"},
    };
    for (const Case& c : cases) {
        if (c.married) {
            Married();
            Marry().MyMarryInfo->set_marryinsbuycnt(c.coupleBuys);
        } else {
            Marry().MyMarryInfo.reset();
        }
        role.MarryCopyBuyCnt = c.ownBuys;
        sent.clear();
        page->OnClickBuyCnt();
        EXPECT_EQ(Tip(), c.tip) << c.what;
        EXPECT_FALSE(DialogUp()) << c.what;
        EXPECT_TRUE(sent.empty()) << c.what;
    }
}

// The second click comes at the same server time and is refused with a tip, leaving one message
// sent. Asking the mate is Type 2 of the message that buys with Type 1.
TEST_F(MarryCopyMapTest, AskingTheMateWaitsTenSeconds) {
    At(12, 0);
    Married();
    page->OnClickAskMateBuy();
    EXPECT_EQ(Tip(), "Marry.BuyCopyCntTip2");
    page->OnClickAskMateBuy();
    EXPECT_EQ(Tip(), "Marry.CallCd");
    EXPECT_EQ(Sent("C_MARRY_INS_BUY"), (std::vector<std::string>{"C_MARRY_INS_BUY Type: 2"}));
    // Eleven seconds past noon, just beyond the wait. The server clock takes milliseconds, so the
    // seconds are widened to 64 bits before multiplying to avoid overflow.
    TimerManager::Main().SetServerTime((int64_t(TimerManager::createByYMDHMS(2026, 12, 28, 12, 0, 11, 0))) * 1000);
    page->OnClickAskMateBuy();
    EXPECT_EQ(Sent("C_MARRY_INS_BUY").size(), 2u);
}

TEST_F(MarryCopyMapTest, TheMateOfflineOrUnknownIsNotAsked) {
    // The second argument is the online state: 0 offline, 1 online.
    Married(1, 0);
    page->OnClickAskMateBuy();
    EXPECT_EQ(Tip(), "Marry.NoMateOnline");
    Marry().MateBasePlayerMsg.reset();  // no record yet: offline
    page->OnClickAskMateBuy();
    EXPECT_EQ(Tip(), "Marry.NoMateOnline");
    EXPECT_TRUE(Sent("C_MARRY_INS_BUY").empty());
}

TEST_F(MarryCopyMapTest, InvitingTheMate) {
    Married(1, 0);
    page->OnClickInviteMate();  // offline: her records asked again, no invitation
    EXPECT_EQ(Tip(), "Marry.NoMateOnline");
    EXPECT_EQ(Sent("C_SELECT_BASE_PLAYER").size(), 1u);
    EXPECT_TRUE(Sent("C_INVITE_JOIN_TEAM").empty());
    Married(1, 1);
    page->OnClickInviteMate();
    // Despite its key, this tip goes with an invitation that was sent, not with a refusal.
    EXPECT_EQ(Tip(), "Marry.NoMateOnline2");
    EXPECT_EQ(Sent("C_INVITE_JOIN_TEAM"), (std::vector<std::string>{"C_INVITE_JOIN_TEAM inviteePlayerID: 2002"}));
}

TEST_F(MarryCopyMapTest, InvitingAFriendOpensTheFriendsTab) {
    page->OnClickInviteOtherPlayer();
    EXPECT_EQ(Tip(), "Marry.NoMarry");
    EXPECT_TRUE(links.empty());
    Married();
    page->OnClickInviteOtherPlayer();
    // The friends tab is reached through the link hook, so the test sees the link and no panel has
    // to open.
    EXPECT_EQ(links, (std::vector<std::string>{"openui_social_1"}));
}

TEST_F(MarryCopyMapTest, EverySingleButtonSaysNotMarried) {
    Show();
    for (const auto* b : {&page->EnterBtn, &page->AskMateBuyBtn, &page->InviteMateBtn, &page->InviteOtherPlayerBtn,
                          &page->BuyCntBtn}) {
        // The same tip is expected from all five buttons, so each has to raise it afresh.
        tips->lastPopTip.clear();
        Tap(*b);
        EXPECT_EQ(Tip(), "Marry.NoMarry");
    }
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace marrypaneltest
