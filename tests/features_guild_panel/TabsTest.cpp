// The guild panel's tabs: opening a tab and, half a second later, one of its entry pages; the
// open check of the activity entries by role level; the entry rows and their red dots.
#include <gtest/gtest.h>

#include "ClanPanelFixture.h"
#include "features/guild/panels/TempClanActiveItem.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using clanpaneltest::ClanPanelFixture;

// The task page's sub-tab as the activities tab sets it.
class SubTabPage : public ClanPageBase {
public:
    // Keeps every index received, so a test can tell no call, one call and repeated calls apart.
    void SetTogIndex(int i) override { tabs.push_back(i); }
    std::vector<int> tabs;
};

// Does not open the panel in SetUp, because the rows are built from the guild list and each test
// has to store its own with Entries first.
class ClanTabs : public ClanPanelFixture {
protected:
    // The shown pages of a tab's Panels, by index.
    template <class Tab>
    static std::vector<int> ShownPages(const Tab& tab) {
        std::vector<int> shown;
        for (size_t i = 0; i < tab.Panels.size(); ++i)
            if (Active(tab.Panels[i])) shown.push_back(int(i));
        return shown;
    }
    // Shows a list tab for a frame, so its rows exist.
    void StartTab(int tab) {
        // The tab creates its rows in the frame after it is shown, so _activeItemList can be used
        // only after this.
        panel->SetCurrentToggle(tab);
        rt.Frames(1);
    }
    // An index beyond the list gives an empty reference, which a test can assert on, instead of a
    // read past the end.
    engine::Ref<TempClanActiveItem> Row(const std::vector<engine::Ref<TempClanActiveItem>>& rows, size_t i) {
        return i < rows.size() ? rows[i] : engine::Ref<TempClanActiveItem>{};
    }
};

TEST_F(ClanTabs, OpenChildViewOpensTheTabNowAndTheEntryPageHalfASecondLater) {
    Entries({"201,2,5,30", "202,2,4,-1"});
    Open();
    // The recording page sits on the same object as the real task page and takes over the field,
    // so the tab shows the usual panel while SetTogIndex is caught.
    auto page = panel->TogActive->Panels[5]->AddComponent<SubTabPage>();
    panel->TogActive->clan_activity = page;
    panel->OpenChildView(2, 5, 1);
    EXPECT_EQ(panel->CurrentToggleIndex, 2);
    EXPECT_TRUE(Active(panel->TogActive->gameObject()));
    EXPECT_FALSE(Active(panel->TogHome->transform()->parent()->gameObject()));
    EXPECT_TRUE(Active(panel->ClanCommoBgObj));
    // 9 frames of 50 ms are still short of the half second; the 100 ms further down bring the
    // total to 550 ms and pass it.
    Wait(450);
    EXPECT_TRUE(ShownPages(*panel->TogActive).empty());
    EXPECT_TRUE(page->tabs.empty());
    Wait(100);
    EXPECT_EQ(ShownPages(*panel->TogActive), std::vector<int>{5});
    // An open entry page replaces the list, so the list and its background are hidden together.
    EXPECT_FALSE(Active(panel->TogActive->InfoObj) || Active(panel->TogActive->CommonBg));
    EXPECT_EQ(page->tabs, std::vector<int>{1});
}

TEST_F(ClanTabs, TabZeroAndTabsOutsideTheRangeCloseBothListsPages) {
    Entries({"101,1,3,-1", "201,2,4,-1"});
    Open();
    for (int tab : {0, -1, 9}) {
        SCOPED_TRACE(tab);
        // AdjustShow opens a page at once, without the delay of OpenChildView, so each round
        // starts with pages open that have to be closed.
        panel->TogWelfare->AdjustShow(3, 0);
        panel->TogActive->AdjustShow(4, 0);
        ASSERT_EQ(ShownPages(*panel->TogWelfare), std::vector<int>{3});
        // The entry number 3 is passed along but opens nothing, since these tab values lead to
        // closing only.
        panel->OpenChildView(tab, 3, 0);
        Wait(550);
        EXPECT_TRUE(ShownPages(*panel->TogWelfare).empty());
        EXPECT_TRUE(ShownPages(*panel->TogActive).empty());
        EXPECT_TRUE(Active(panel->TogWelfare->InfoObj) && Active(panel->TogWelfare->CommonBg));
        EXPECT_TRUE(Active(panel->TogActive->InfoObj) && Active(panel->TogActive->CommonBg));
    }
    // Only tab 0 is a tab: the outside ones left it open.
    EXPECT_EQ(panel->CurrentToggleIndex, 0);
}

// Level -1 means no limit, so link 1 opens even at level 0; link 4 opens at exactly 30 but not at
// 29. Link 6 has the rows 99 and then -1, and the later one lets level 1 in. Link 7 has them the
// other way round, so level 50 is refused and 99 passes.
TEST_F(ClanTabs, AnActivityEntryOpensFromItsLevelAndTheLaterOfTwoRowsDecides) {
    Entries({"201,2,4,30", "202,2,1,-1", "203,2,6,99", "204,2,6,-1", "205,2,7,-1", "206,2,7,99"});
    Open();
    StartTab(2);
    Tog_Active& a = *panel->TogActive;
    ASSERT_EQ(a._activeItemList.size(), 6u);
    struct Case {
        uint32_t level;
        int link;
        bool opens;
    } cases[] = {{29, 4, false}, {30, 4, true}, {0, 1, true}, {1, 6, true}, {50, 7, false}, {99, 7, true}};
    for (const Case& c : cases) {
        // Link and level in one number: 4029 is link 4 at level 29.
        SCOPED_TRACE(c.link * 1000 + int(c.level));
        role.level = c.level;
        // Brings the list back and closes the page opened by the previous case, which would
        // otherwise count as shown in this one.
        a.CloseAllChild();
        a.AdjustShow(c.link, 0);
        EXPECT_EQ(a.activeIsOpen(c.link), c.opens);
        EXPECT_EQ(ShownPages(a), c.opens ? std::vector<int>{c.link} : std::vector<int>{});
        // Taking the tip also clears it, so a refusal in one case cannot be mistaken for one in
        // the next.
        EXPECT_EQ(TakeTip(), c.opens ? "" : "guildActive.noOpen");
        // A refused entry leaves the list as it was.
        EXPECT_EQ(Active(a.InfoObj), !c.opens);
    }
}

TEST_F(ClanTabs, TheShopEntryClearsItsDotAtOnceTheDonationEntryKeepsItsDot) {
    Entries({"101,1,1,-1", "102,1,3,-1"});
    Open();
    StartTab(1);
    Tog_Welfare& w = *panel->TogWelfare;
    ASSERT_EQ(w._activeItemList.size(), 2u);
    clan->Red.DonationRed = true;
    clan->Red.ShopRed = true;
    // The flags in clan->Red do not reach the rows by themselves; this call copies them to the
    // dots.
    w.UpdateRedPot();
    auto donation = Row(w._activeItemList, 0), shop = Row(w._activeItemList, 1);
    ASSERT_TRUE(donation && shop);
    ASSERT_TRUE(Active(donation->RedObj) && Active(shop->RedObj));
    // Opening the donation entry clears only its first-visit mark, and the row's dot stays lit.
    // The shop entry below clears both its flag and its dot at once.
    w.AdjustShow(1, 0);
    EXPECT_TRUE(Active(donation->RedObj));
    EXPECT_FALSE(clan->firstDonationRed());
    w.AdjustShow(3, 0);
    EXPECT_FALSE(Active(shop->RedObj));
    EXPECT_FALSE(clan->Red.ShopRed);
    EXPECT_EQ(ShownPages(w), std::vector<int>{3});
}

// Each digit is one row in stored order. TaskRed gives "00010" on the activities tab because its
// fourth row has link 5, the task page. Both QiuZhuRed and BangZhuRed light the row with link 2 on
// the welfare tab. Links without a flag, such as 4 there, stay dark, and so do all rows for
// UpgradeRed and SkillRed.
TEST_F(ClanTabs, EachRowTakesTheRedDotOfItsLink) {
    Entries({"101,1,0,-1", "102,1,1,-1", "103,1,2,-1", "104,1,3,-1", "105,1,4,-1",
             "201,2,2,-1", "202,2,3,-1", "203,2,4,-1", "204,2,5,-1", "205,2,0,-1"});
    Open();
    StartTab(1);
    // Starting the second tab hides the first, but the rows already made remain and still take
    // their dots.
    StartTab(2);
    Tog_Welfare& w = *panel->TogWelfare;
    Tog_Active& a = *panel->TogActive;
    ASSERT_EQ(w._activeItemList.size(), 5u);
    ASSERT_EQ(a._activeItemList.size(), 5u);
    auto dots = [](const std::vector<engine::Ref<TempClanActiveItem>>& rows) {
        std::string s;
        for (const auto& r : rows) s += Active(r->RedObj) ? '1' : '0';
        return s;
    };
    struct Case {
        // A pointer to member lets the table name the flag that the loop sets on a fresh ClanRed,
        // so exactly one is true in each case.
        bool ClanRed::*flag;
        const char* welfare;
        const char* active;
    } cases[] = {
        {&ClanRed::WellfareRed, "10000", "00000"}, {&ClanRed::DonationRed, "01000", "00000"},
        {&ClanRed::QiuZhuRed, "00100", "00000"},   {&ClanRed::BangZhuRed, "00100", "00000"},
        {&ClanRed::ShopRed, "00010", "00000"},     {&ClanRed::YuanGuBossRed, "00000", "10000"},
        {&ClanRed::TaskRed, "00000", "00010"},     {&ClanRed::UpgradeRed, "00000", "00000"},
        {&ClanRed::SkillRed, "00000", "00000"},
    };
    for (const Case& c : cases) {
        clan->Red = ClanRed{};
        clan->Red.*c.flag = true;
        w.UpdateRedPot();
        a.UpdateRedPot();
        EXPECT_EQ(dots(w._activeItemList), c.welfare);
        EXPECT_EQ(dots(a._activeItemList), c.active);
    }
}

// The three rows cover the three states: link 0 without a limit is open, link 999 is still to
// come, and link 2 needs level 40 while the role has 30, so it shows the level in place of the
// button.
TEST_F(ClanTabs, RowsShowTheirEntryLockedOpenOrStillToComeAndTheirButtonOpensThePage) {
    Entries({"101,1,0,-1", "102,1,999,-1", "103,1,2,40"});
    Open();
    StartTab(1);
    Tog_Welfare& w = *panel->TogWelfare;
    ASSERT_EQ(w._activeItemList.size(), 3u);
    auto open = Row(w._activeItemList, 0), later = Row(w._activeItemList, 1), locked = Row(w._activeItemList, 2);
    EXPECT_EQ(open->gameObject()->name(), "0");
    EXPECT_EQ(locked->transform()->parent(), w.ActiveItemParent);
    EXPECT_EQ(open->ActiveName->text(), "guildActiveName.id101");
    EXPECT_EQ(open->ActiveDes->text(), "guildActiveDes.id101");
    EXPECT_EQ(open->IconBg->spriteName(), "icon101");
    EXPECT_TRUE(Active(open->GoToBtnObj));
    EXPECT_FALSE(Active(open->OpenLevelObj->gameObject()));
    EXPECT_EQ(open->ButtonName->text(), "clanActiveItem.gotobtnname");
    EXPECT_TRUE(Active(later->NoOpenInfoObj));
    EXPECT_FALSE(Active(later->ActiveInfoObj));
    EXPECT_TRUE(Active(locked->OpenLevelObj->gameObject()));
    EXPECT_FALSE(Active(locked->GoToBtnObj));
    // The role reaches the level: the next showing of the tab opens the row.
    role.level = 40;
    // Leaving the tab and coming back makes the existing rows check the level again, with no frame
    // in between.
    panel->SetCurrentToggle(0);
    panel->SetCurrentToggle(1);
    EXPECT_TRUE(Active(locked->GoToBtnObj));
    // A row's "go" button opens its entry page in place of the list.
    UIEventListener::Get(open->GoToBtnObj)->onClick(open->GoToBtnObj);
    EXPECT_EQ(w._curnActiveItem, open);
    EXPECT_EQ(ShownPages(w), std::vector<int>{0});
    EXPECT_FALSE(Active(w.InfoObj));
}

// Switching a toggle on is not enough; its group has to be the panel's tab group as well. With
// group 4 the second toggle leaves tab 3 current and its own page hidden.
TEST_F(ClanTabs, OnlyAnOnTabToggleOfTheTabGroupChangesTheTab) {
    Open();
    panel->SetCurrentToggle(3);
    EXPECT_EQ(panel->CurrentToggleIndex, 3);
    EXPECT_TRUE(Active(panel->ChildPanel[3]));
    EXPECT_FALSE(Active(panel->ChildPanel[0]) || Active(panel->ChildPanel[1]) || Active(panel->ChildPanel[2]));
    // A toggle of another group is not a tab.
    panel->Toggles[1]->group = 4;
    panel->Toggles[1]->Set(true, true);
    EXPECT_EQ(panel->CurrentToggleIndex, 3);
    EXPECT_FALSE(Active(panel->ChildPanel[1]));
}

}  // namespace
