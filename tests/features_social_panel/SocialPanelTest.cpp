// The social panel: its template's bound paths, the friend lists and their pools, the contact
// groups, the add-friend page, the private chat view and the friend rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialPanelFixture.h"
#include "features/social/panels/ChatEmoji.h"
#include "features/social/panels/TemplateTalkCtr.h"
#include "features/social/panels/tempSearchFriend.h"
#include "uikit/TweenScale.h"
#include "common/SingleMsg.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIPopupList.h"
#include "uikit/UIScrollBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "uikit/UIScrollView.h"
#include "protocol/proto/social.pb.h"
#include "ui/tips/UIToolDialogTip.h"
#include "../ui/ShippedDialogTip.h"

namespace {

using socialpaneltest::SocialPanelFixture;
using E = PadSocialEvents;

// Fixture that opens the panel and leaves it on the second main tab, where every test here begins.
// A test first fills the lists of `social`, then posts a panel event, and finally reads the
// panel's public fields. The order matters: changing the data alone redraws nothing, so the
// matching event has to follow it.
class SocialPanel : public SocialPanelFixture {
protected:
    void SetUp() override {
        SocialPanelFixture::SetUp();
        Open();
        // The panel opens on its Mail tab; the friend tests start on the Friend tab.
        EXPECT_EQ(panel->CurrentToggleIndex, 0);
        Post(E::SetCurrentToggle, int32_t(1));
        rt.Frames(1);
    }
    std::string LabelText(const std::string& path) const {
        engine::Ref<engine::Transform> t = panel->transform()->Find(path);
        engine::Ref<UILabel> lab = t ? t->gameObject()->GetComponent<UILabel>() : nullptr;
        return lab ? lab->text() : "<none>";
    }
    // The ASSERT returns from this helper only, not from the test that called it, and it needs the
    // helper to return void.
    void TapHeader(int group) {
        UIButton* button = panel->ContactToggles[size_t(group)]->gameObject()->GetComponent<UIButton>().get();
        ASSERT_NE(button, nullptr);
        button->OnClick();
    }
    // The y scale is how the tests tell a group's fold state: exactly 1 is fully open, anything
    // below 1 is closing or closed.
    float GroupScaleY(int group) const { return panel->ContactGroups[size_t(group)]->transform()->localScale().y; }
};

// Checks the references that the panel takes from its template by path. A renamed or moved
// template node shows up here as a null reference or a wrong name, before the behaviour tests
// depend on it.
TEST_F(SocialPanel, TheTemplateBindsEveryPartThePanelReads) {
    const Pad_SocialInfo& p = *panel;
    // All parts share one expectation, so a failure says that some part is unbound without naming
    // it.
    EXPECT_TRUE(p.TitleLab && p.TitleTex && p.MailRed && p.FriendRed && p.CurrentRed && p.FriendScroll &&
                p.CurrentListObj && p.CurrentGrid && p.ContactsObj && p.ContactsTable && p.FriendTemplate &&
                p.ChatBg && p.TalkTips && p.TalkScroll && p.TalkScrollBar && p.TalkTable && p.TalkTemplate &&
                p.ChatInput && p.Emoji && p.VoiceAnim && p.VoiceBtn && p.AddFriendPanel && p.AddFriendScroll &&
                p.AddFriendGrid && p.SearchTemplate && p.SearchInput && p.NoSearchTip && p.PopList && p.PopLab);
    // The sizes are asserted, not just expected, because the loops below index these lists.
    ASSERT_EQ(p.Toggles.size(), 2u);
    ASSERT_EQ(p.ChildPanel.size(), 2u);
    // The array order is the index order that SetCurrentToggle uses: 0 is Mail and 1 is Friend.
    const char* tabs[] = {"Mail", "Friend"};
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(p.Toggles[i] && p.ChildPanel[i]);
        EXPECT_EQ(p.Toggles[i]->gameObject()->name(), tabs[i]);
        EXPECT_EQ(p.Toggles[i]->group, Pad_SocialInfo::kMainGroup);
    }
    EXPECT_EQ(p.ChildPanel[0]->name(), "MailPage");
    ASSERT_EQ(p.FriendToggles.size(), 2u);
    const char* subTabs[] = {"Recent", "Contacts"};
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(p.FriendToggles[i]);
        EXPECT_EQ(p.FriendToggles[i]->gameObject()->name(), subTabs[i]);
        EXPECT_EQ(p.FriendToggles[i]->group, Pad_SocialInfo::kFriendGroup);
    }
    // Three groups, each header named by its index, two count labels per group.
    ASSERT_EQ(p.ContactGroups.size(), 3u);
    ASSERT_EQ(p.ContactToggles.size(), 3u);
    ASSERT_EQ(p.CountLabs.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        // A group's two count labels sit three apart: group 1 owns CountLabs[1] and CountLabs[4].
        ASSERT_TRUE(p.ContactGroups[i] && p.ContactToggles[i] && p.CountLabs[i] && p.CountLabs[i + 3]);
        EXPECT_EQ(p.ContactToggles[i]->gameObject()->name(), std::to_string(i));
        EXPECT_TRUE(p.ContactGroups[i]->GetComponent<TweenScale>());
    }
    // The row templates carry their rows with every part bound.
    engine::Ref<tempFriend> row = p.FriendTemplate->GetComponent<tempFriend>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Bg && row->HeadIcon && row->Carr && row->Name && row->Lvl && row->Red && row->IconBg &&
                row->Love && row->GiveFlowersBtn);
    engine::Ref<tempSearchFriend> search = p.SearchTemplate->GetComponent<tempSearchFriend>();
    ASSERT_TRUE(search);
    EXPECT_TRUE(p.TalkTemplate->GetComponent<TemplateTalkCtr>());
    EXPECT_TRUE(search->HeadIcon && search->Name && search->Lvl && search->Des && search->FunBtn &&
                search->HaveAddLab && search->Sex);
    // Labels named after their key take their texts; the gender filter has its three options.
    EXPECT_EQ(LabelText("FriendPage/SubTabs/Recent/RecentTog"), "social.RecentTog");
    EXPECT_EQ(LabelText("AddFriendPanel/ChangeGroupBtn/ChangeGroup"), "social.ChangeGroup");
    // The positions matter: the add-friend filter is driven by item index, where item 1 keeps sex
    // 0 and item 2 keeps sex 1.
    EXPECT_EQ(p.PopList->items, (std::vector<std::string>{"social.PopOption0", "social.PopOption1",
                                                          "social.PopOption2"}));
    EXPECT_EQ(p.PopList->value(), "social.PopOption0");
}

// Main tab and sub-tab are separate state: SetCurrentToggle moves CurrentToggleIndex and
// SetFriendToggle moves CurrentIndex. Each swaps its own pair of pages, so both directions are
// tried.
TEST_F(SocialPanel, TabsFollowTheirMessagesAndTheCallBackLinkNamesTheMainTab) {
    Post(E::SetCurrentToggle, int32_t(0));
    EXPECT_EQ(panel->CurrentToggleIndex, 0);
    EXPECT_TRUE(Active(panel->ChildPanel[0]));
    EXPECT_FALSE(Active(panel->ChildPanel[1]));
    // The link ends in the main tab's index, so tab 0 gives "openui_social_0" and tab 1 gives
    // "openui_social_1".
    EXPECT_EQ(panel->GetCallBackUrl(), "openui_social_0");
    Post(E::SetCurrentToggle, int32_t(1));
    EXPECT_EQ(panel->CurrentToggleIndex, 1);
    EXPECT_TRUE(Active(panel->ChildPanel[1]));
    EXPECT_EQ(panel->TitleLab->text(), "social.title1");
    EXPECT_EQ(panel->GetCallBackUrl(), "openui_social_1");
    // Sub-tab 1 shows the contact groups and 0 the recent list, and exactly one of the two objects
    // is active after each message.
    Post(E::SetFriendToggle, int32_t(1));
    EXPECT_EQ(panel->CurrentIndex, 1);
    EXPECT_TRUE(Active(panel->ContactsObj));
    EXPECT_FALSE(Active(panel->CurrentListObj));
    Post(E::SetFriendToggle, int32_t(0));
    EXPECT_EQ(panel->CurrentIndex, 0);
    EXPECT_FALSE(Active(panel->ContactsObj));
    EXPECT_TRUE(Active(panel->CurrentListObj));
}

TEST_F(SocialPanel, ContactGroupsCountOnlineOfTotalAndOtherWhichChangesNothing) {
    // The second argument is the online state. Only 1 counts as online here, so the states 1, 0
    // and -1 give "1/3"; a negative value must not be counted.
    social->buddy_friend_list = {Buddy(2002, 1), Buddy(2003, 0), Buddy(2004, -1)};
    // Blacklisted players fill the third group, while the middle one stays empty and reads "0/0",
    // not blank.
    social->buddy_badFriend_list = {Buddy(2005, 1, SocialData::BadFriend)};
    // The argument selects what is redrawn: 1 the contact groups, 0 the recent contacts.
    Post(E::UpdateFriendPanel, int32_t(1));
    const char* expected[] = {"1/3", "0/0", "1/1"};
    for (size_t g = 0; g < 3; ++g) {
        EXPECT_EQ(panel->CountLabs[g]->text(), expected[g]) << g;
        EXPECT_EQ(panel->CountLabs[g + 3]->text(), expected[g]) << g;
    }
    EXPECT_EQ(ActiveRows(panel->_list), 3);
    EXPECT_EQ(ActiveRows(panel->_BadFriendlist), 1);
    // Rows hang under their group's table.
    EXPECT_EQ(panel->_list[0]->transform()->parent(), panel->ContactGroups[0]->transform());
    // The data is emptied before the message with 2, so the unchanged "1/3" and three active rows
    // prove that this value redraws nothing. The same data sent with 1 then brings the count to
    // "0/0".
    social->buddy_friend_list.clear();
    Post(E::UpdateFriendPanel, int32_t(2));
    EXPECT_EQ(panel->CountLabs[0]->text(), "1/3");
    EXPECT_EQ(ActiveRows(panel->_list), 3);
    Post(E::UpdateFriendPanel, int32_t(1));
    EXPECT_EQ(panel->CountLabs[0]->text(), "0/0");
    EXPECT_EQ(ActiveRows(panel->_list), 0);
    EXPECT_EQ(panel->_list.size(), 3u) << "rows stay in their pool";
}

TEST_F(SocialPanel, TheRecentDotFollowsTheUnreadContactsAndRowsArePooled) {
    // With no recent contacts the refresh creates no row and leaves the dot off.
    Post(E::UpdateFriendPanel, int32_t(0));
    EXPECT_FALSE(Active(panel->CurrentRed));
    EXPECT_EQ(panel->_Currentlist.size(), 0u);
    // The test keeps this pointer, so changing `red` later changes the same buddy that the recent
    // list holds.
    BuddyPtr unread = Buddy(2002, 1);
    unread->red = true;
    social->buddy_currentfriend_list = {Buddy(2003, 1), unread};
    Post(E::UpdateFriendPanel, int32_t(0));
    EXPECT_TRUE(Active(panel->CurrentRed));
    EXPECT_EQ(ActiveRows(panel->_Currentlist), 2);
    EXPECT_EQ(panel->_Currentlist[0]->transform()->parent(), panel->CurrentGrid->transform());
    unread->red = false;
    // UpdateRed carries no arguments and no list refresh goes with it, so the dot must be worked
    // out again from the buddies' current flags. The message is released only after SendMsg has
    // finished with it.
    SingleMsg* red = SingleMsg::Allocate(uint16_t(E::UpdateRed));
    CorvEventFrame::UIBase::SendMsg(*red);
    SingleMsg::Release(red);
    EXPECT_FALSE(Active(panel->CurrentRed));
    social->buddy_currentfriend_list.clear();
    Post(E::UpdateFriendPanel, int32_t(0));
    EXPECT_FALSE(Active(panel->CurrentRed));
    EXPECT_EQ(ActiveRows(panel->_Currentlist), 0);
    // Emptying the list hides both rows but keeps them for the next refresh, so active rows and
    // pool size have to be checked separately.
    EXPECT_EQ(panel->_Currentlist.size(), 2u);
}

// The first argument picks a list and with it the sub-tab; the second picks a row in that list.
// The sub-tab changes even when no row matches, but a chat opens only for a match.
TEST_F(SocialPanel, SelectFriendByIdChoosesTheSubTabAndOpensOnlyAnExistingRow) {
    social->buddy_friend_list = {Buddy(2002, 1)};
    social->buddy_currentfriend_list = {Buddy(2003, 1)};
    // Selection looks for an existing row, so both lists are drawn before the first case.
    Post(E::UpdateFriendPanel, int32_t(1));
    Post(E::UpdateFriendPanel, int32_t(0));
    struct Case {
        int type, id;
        int subTab;  // -1: unchanged
        // The expected CurrentTalkCid, where 0 means that no conversation is open and the tips
        // object shows in place of the chat.
        int talk;
    };
    const Case cases[] = {
        {1, 2002, 1, 2002},  // a friend: the contacts sub-tab, his chat
        {0, 4242, 0, 0},     // no such recent contact: the recent sub-tab, no chat
        {0, 2003, 0, 2003},  // a recent contact
        {3, -1, 1, 0},       // a negative id matches nothing
        {7, 2002, -1, 0},    // no rows of that type, no sub-tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id));
        panel->NeedHoldChat = false;
        // Starting on the other sub-tab makes the move visible: a case expecting 1 starts from 0,
        // and one expecting 0 starts from 1. The -1 case starts from 0 and must still be there
        // afterwards.
        Post(E::SetFriendToggle, int32_t(c.subTab == 0 ? 1 : 0));  // start from the other sub-tab
        const int before = panel->CurrentIndex;
        Post(E::SelectFriendByID, int32_t(c.type), int32_t(c.id));
        EXPECT_EQ(panel->CurrentIndex, c.subTab < 0 ? before : c.subTab);
        // The case 0/4242 follows one that opened 2002, so its 0 also shows that the earlier
        // conversation does not stay open.
        EXPECT_EQ(panel->CurrentTalkCid, c.talk);
        EXPECT_EQ(Active(panel->ChatBg), c.talk != 0);
        EXPECT_EQ(Active(panel->TalkTips), c.talk == 0);
    }
}

TEST_F(SocialPanel, OpeningACollapsedGroupClosesTheOthersAndTappingTheOpenOneClosesIt) {
    Post(E::SetFriendToggle, int32_t(1));
    // Tapping an open group closes it.
    TapHeader(0);
    // Closing is animated: thirty frames at a step of 0.02 add up to 0.6 for the scale to move.
    // The check is "below 1", so it does not depend on the exact closed scale.
    rt.Frames(30, 0.02f);
    EXPECT_LT(GroupScaleY(0), 1.f);
    EXPECT_EQ(GroupScaleY(1), 1.f);
    // All groups are flattened by hand, so the next tap meets a collapsed group wherever the
    // earlier animation had got to.
    for (const auto& g : panel->ContactGroups) g->transform()->SetLocalScale({1, 0, 1});
    TapHeader(1);
    // No frame has run since the tap: opening sets the full scale at once, whereas closing needs
    // frames.
    EXPECT_EQ(GroupScaleY(1), 1.f);
    rt.Frames(30, 0.02f);
    EXPECT_EQ(GroupScaleY(1), 1.f);
    EXPECT_LT(GroupScaleY(0), 1.f);
    EXPECT_LT(GroupScaleY(2), 1.f);
    TapHeader(1);
    rt.Frames(30, 0.02f);
    // The second tap on group 1 closes it and opens no other in its place, so all three end below
    // 1 and its toggle is off.
    for (int g = 0; g < 3; ++g) EXPECT_LT(GroupScaleY(g), 1.f) << g;
    EXPECT_FALSE(panel->ContactToggles[1]->value());
}

// The filter works on the list already received: choosing an option hides or shows the existing
// rows without a new message. When it leaves none, a hint appears, and its text depends on whether
// the list came from a search.
TEST_F(SocialPanel, TheAddFriendPageFiltersByGenderAndExplainsAnEmptyList) {
    BuddyList players = {Buddy(3001, 1), Buddy(3002, 1)};
    Post(E::UpdateAddFriendPanel, players, false, true);
    EXPECT_TRUE(Active(panel->AddFriendPanel));
    EXPECT_FALSE(Active(panel->NoSearchTip->gameObject()));
    ASSERT_EQ(panel->AddFriendContainer.size(), 2u);
    // Rows follow the order of the posted list, so index 1 is player 3002.
    EXPECT_EQ(panel->AddFriendContainer[1]->Name->text(), "p3002");
    struct Case {
        bool search;
        const char* hint;
    };
    // The same players are posted in both passes and only the search flag differs, so the change
    // of hint can come from nothing else.
    for (const Case c : {Case{false, "social.NoSearchTipLab2"}, Case{true, "social.NoSearchTipLab"}}) {
        Post(E::UpdateAddFriendPanel, players, c.search, false);
        // Both players have sex 0, so this option hides both rows and raises the hint, although
        // the list itself is not empty.
        panel->PopList->SetValue(panel->PopList->items[2]);  // only sex 1: none of them
        EXPECT_EQ(panel->PopLab->text(), "social.PopOption2");
        EXPECT_TRUE(Active(panel->NoSearchTip->gameObject()));
        EXPECT_EQ(panel->NoSearchTip->text(), c.hint);
        for (const auto& row : panel->AddFriendContainer) EXPECT_FALSE(row->gameObject()->activeSelf());
        panel->PopList->SetValue(panel->PopList->items[1]);  // sex 0: both
        EXPECT_FALSE(Active(panel->NoSearchTip->gameObject()));
        for (const auto& row : panel->AddFriendContainer) EXPECT_TRUE(row->gameObject()->activeSelf());
        // Puts the filter back on its first option, so the next pass and the list after the loop
        // do not inherit the last choice.
        panel->PopList->SetValue(panel->PopList->items[0]);
    }
    // Each sex's mark draws from the row's atlas.
    BuddyList both = {Buddy(3001, 1), Buddy(3003, 1)};
    both[1]->sex = 1;
    Post(E::UpdateAddFriendPanel, both, false, true);
    // The list holds sex 0 at index 0 and sex 1 at index 1, so the loop variable serves as both
    // row index and sex.
    for (int sex = 0; sex < 2; ++sex) {
        const auto& mark = panel->AddFriendContainer[size_t(sex)]->Sex;
        EXPECT_EQ(mark->spriteName(), "sex_" + std::to_string(sex));
        // A sprite name can be set without existing in the atlas, so the lookup is checked as well
        // as the name.
        EXPECT_TRUE(mark->GetAtlasSprite()) << mark->DumpDetails();
    }
    panel->CloseFriendPanel();
    EXPECT_FALSE(Active(panel->AddFriendPanel));
}

// UpdateTalk names the player a line belongs to, and the panel compares that id with
// CurrentTalkCid before drawing it. The test then follows one short and one long line into their
// rows.
TEST_F(SocialPanel, TheChatViewShowsOnlyTheOpenConversationsLines) {
    social->buddy_currentfriend_list = {Buddy(2002, 1), Buddy(2003, 1)};
    // The recent rows must be drawn first, because SelectFriendByID opens a chat only through an
    // existing row.
    Post(E::UpdateFriendPanel, int32_t(0));
    Post(E::SelectFriendByID, int32_t(0), int32_t(2002));
    ASSERT_EQ(panel->CurrentTalkCid, 2002);
    // Never stored: an empty view.
    EXPECT_EQ(panel->CurrentTalkCount, 0);
    for (const auto& row : panel->_talkList) EXPECT_FALSE(row->activeSelf());
    // Another player's line only redraws the recent contacts.
    TalkData other{false, 100, "from 2003"};
    Post(E::UpdateTalk, int32_t(2003), other);
    EXPECT_EQ(panel->CurrentTalkCount, 0);
    // The open player's line adds one row; scrolled to the end, the view follows it.
    panel->TalkScrollBar->SetValueSilently(1.f);
    // The count is raised by hand, so the 0 expected below proves that the arriving line reset it
    // and not that it was never raised.
    panel->UnReadCount = 3;
    TalkData line{false, 101, "你好"};
    Post(E::UpdateTalk, int32_t(2002), line);
    EXPECT_EQ(panel->CurrentTalkCount, 1);
    // The pool may hold more rows than there are lines, so only a lower bound is checked;
    // CurrentTalkCount gives the number in use.
    ASSERT_GE(panel->_talkList.size(), 1u);
    EXPECT_TRUE(panel->_talkList[0]->activeSelf());
    engine::Ref<TemplateTalkCtr> drawn = panel->_talkList[0]->GetComponent<TemplateTalkCtr>();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->LContentlab->text(), "你好");
    // A line whose first field is false is drawn on the left: its text goes to LContentlab and the
    // right half is switched off.
    EXPECT_FALSE(drawn->Right->activeSelf());
    EXPECT_EQ(panel->UnReadCount, 0);
    // A short line keeps its own width; a long one wraps at 360 and its row grows in height.
    EXPECT_LT(drawn->LContentlab->width(), 360);
    EXPECT_EQ(drawn->LContentlab->overflowMethod(), UILabel::Overflow::ResizeFreely);
    // The 120 x's hold no space to break at, so the wrapping cannot rely on word boundaries.
    TalkData longLine{false, 102, std::string(40 * 3, 'x') + "这是一句很长很长的私聊消息，长到一行放不下，要折成好几行才能看完"};
    Post(E::UpdateTalk, int32_t(2002), longLine);
    ASSERT_EQ(panel->CurrentTalkCount, 2);
    engine::Ref<TemplateTalkCtr> wrapped = panel->_talkList[1]->GetComponent<TemplateTalkCtr>();
    ASSERT_TRUE(wrapped);
    // Once wrapped, the width is pinned to 360 and the label grows in height, the reverse of the
    // short line, whose width follows its text.
    EXPECT_EQ(wrapped->LContentlab->width(), 360);
    EXPECT_EQ(wrapped->LContentlab->overflowMethod(), UILabel::Overflow::ResizeHeight);
    EXPECT_GT(wrapped->LContentlab->height(), 30) << "the long line did not wrap";
    // The emoji button opens the picker under the chat input.
    panel->OnClickEmojiBtn();
    EXPECT_TRUE(panel->Emoji->gameObject()->activeSelf());
    EXPECT_EQ(panel->Emoji->_openType, PadConst::OpenUiType::OPENTYPE_HEADMENU);
}

// Scrolled up by more than a tenth a new line counts as unread and the view stays; from 0.9 it
// follows. Clearing the history (after its confirmation) empties the view and the record, and
// the next line is the only one shown.
TEST_F(SocialPanel, UnreadLinesWhileScrolledUpAndAClearedHistoryStartsOver) {
    engine::Ref<engine::GameObject> tipsCopy;
    // DeleteChatData asks its question through this dialog, so it has to be in place before that
    // call.
    tips->ToolDialogTip = uitest::ShippedDialogTip(tipsCopy);
    ASSERT_TRUE(tips->ToolDialogTip);

    // The name is given explicitly because the clear-history question quotes it.
    social->buddy_currentfriend_list = {Buddy(2002, 1, SocialData::Friend, "路人甲")};
    Post(E::UpdateFriendPanel, int32_t(0));
    Post(E::SelectFriendByID, int32_t(0), int32_t(2002));
    ASSERT_EQ(panel->CurrentTalkCid, 2002);
    for (int i = 0; i < 20; ++i) {
        // Each line arrives with the bar at the end, so all twenty are followed and none counts as
        // unread.
        panel->TalkScrollBar->SetValueSilently(1.f);
        Post(E::UpdateTalk, int32_t(2002), TalkData{false, 100 + i, "line " + std::to_string(i)});
    }
    rt.Frames(4);
    EXPECT_EQ(panel->CurrentTalkCount, 20);
    EXPECT_EQ(panel->UnReadCount, 0);
    // The rule for unread lines needs a view that can scroll, so the test stops here if twenty
    // lines did not overflow it.
    ASSERT_TRUE(panel->TalkScroll->shouldMoveVertically());
    // 0.89 is 0.11 from the end, just over a tenth, so the two lines make the count 2. The next
    // one arrives at exactly 0.9, the limit itself, and clears the whole count, not just one.
    panel->TalkScrollBar->SetValueSilently(0.89f);
    Post(E::UpdateTalk, int32_t(2002), TalkData{false, 200, "while away"});
    Post(E::UpdateTalk, int32_t(2002), TalkData{false, 201, "still away"});
    EXPECT_EQ(panel->UnReadCount, 2);
    panel->TalkScrollBar->SetValueSilently(0.9f);
    Post(E::UpdateTalk, int32_t(2002), TalkData{false, 202, "back"});
    EXPECT_EQ(panel->UnReadCount, 0);

    // The unread label counts the lines that came while away; scrolling back to the end reads them.
    ASSERT_TRUE(panel->UnReadLab);
    // Only UnReadTalk gets a real pattern, because a plain "group.key" text has no {0} to carry
    // the number. Other keys keep the usual form.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return k == "UnReadTalk" ? std::string("{0}条新消息") : std::string(g) + "." + std::string(k);
    });
    // With nothing unread the label is empty and does not show a zero count.
    EXPECT_EQ(panel->UnReadLab->text(), "");
    panel->TalkScrollBar->SetValueSilently(0.5f);
    Post(E::UpdateTalk, int32_t(2002), TalkData{false, 203, "away again"});
    Post(E::UpdateTalk, int32_t(2002), TalkData{false, 204, "and again"});
    EXPECT_EQ(panel->UnReadLab->text(), "2条新消息");
    // SetValue is used here instead of the silent setter, and no line arrives, so the scrolling
    // itself must clear the count and the label.
    panel->TalkScrollBar->SetValue(0.95f);
    EXPECT_EQ(panel->UnReadCount, 0);
    EXPECT_EQ(panel->UnReadLab->text(), "");
    // Restores the "group.key" texts, which the "common.cancel" check below relies on.
    common::GameTexts::SetLanguage(
        [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });

    Com::Message::S_RELATION_CHAT stored;
    stored.set_sendplayerid(2002);
    stored.set_receiveplayerid(9001);
    stored.set_content("kept");
    // Stores a line directly, so there is a record to clear. The message from 2002 to 9001 is
    // found under the key "9001_2002".
    social->SaveChatData(stored);
    ASSERT_TRUE(social->GetChatData("9001_2002").has_value());
    // This call only raises the question; the history goes when OnClickSure runs.
    panel->DeleteChatData();
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    // The bracketed codes are the label's colour markup: [53ff6b] starts a colour and [-] ends it,
    // so only the name is tinted.
    EXPECT_EQ(tips->ToolDialogTip->tempUrl, "是否清空与[53ff6b]路人甲[-]的聊天记录");
    // The question offers its cancel button, which only closes it: the history stays.
    ASSERT_TRUE(tips->ToolDialogTip->CancelBtn);
    EXPECT_TRUE(tips->ToolDialogTip->CancelBtn->activeSelf());
    auto cancelCaption = tips->ToolDialogTip->CancelBtn->GetComponentInChildren<UILabel>();
    ASSERT_TRUE(cancelCaption);
    EXPECT_EQ(cancelCaption->text(), "common.cancel");
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_FALSE(tips->ToolDialogTip->gameObject()->activeSelf());
    const std::optional<SaveChatData> kept = social->GetChatData("9001_2002");
    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(kept->talkList.empty());
    panel->DeleteChatData();
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(panel->CurrentTalkCount, 0);
    for (const auto& row : panel->_talkList) EXPECT_FALSE(row->activeSelf());
    // The record may be removed or left with no lines; either counts as cleared.
    const std::optional<SaveChatData> left = social->GetChatData("9001_2002");
    EXPECT_TRUE(!left || left->talkList.empty());
    Post(E::UpdateTalk, int32_t(2002), TalkData{false, 300, "after"});
    EXPECT_EQ(panel->CurrentTalkCount, 1);
    int shown = 0;
    // Counts over the whole pool, which still holds the rows of the earlier lines, so an old row
    // left visible would be noticed.
    for (const auto& row : panel->_talkList) shown += row->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panel->_talkList[0]->GetComponent<TemplateTalkCtr>()->LContentlab->text(), "after");
}

TEST_F(SocialPanel, SendingToABlacklistedPlayerTipsAndStillEmptiesTheInput) {
    social->buddy_badFriend_list = {Buddy(2005, 1, SocialData::BadFriend)};
    // CurrentBuddy is a copy of a second object, separate from the one in the blacklist; the two
    // share only their data, such as the id 2005.
    panel->CurrentBuddy = *Buddy(2005, 1, SocialData::BadFriend);
    panel->CurrentTalkCid = 2005;
    panel->ChatInput->SetValue("hello");
    panel->SendTalkMsg();
    EXPECT_EQ(TakeTip(), "social.canttalk");
    EXPECT_EQ(panel->ChatInput->value(), "");
    // An empty input does nothing.
    panel->SendTalkMsg();
    EXPECT_EQ(TakeTip(), "");
}

class FriendRows : public SocialPanel {
protected:
    // Gets a real row by way of the panel: the buddy goes into the friend list whatever its
    // relation, the refresh draws it, and SetInfo then redraws it as the wanted kind. The tests
    // use 1 for a friend, 2 for an enemy and 5 for a request.
    engine::Ref<tempFriend> Row(BuddyPtr b, int kind) {
        social->buddy_friend_list = {b};
        Post(E::UpdateFriendPanel, int32_t(1));
        engine::Ref<tempFriend> row = panel->_list.at(0);
        row->SetInfo(b, kind);
        return row;
    }
};

TEST_F(FriendRows, AFriendRequestRowIgnoresATapAndKeepsItsDot) {
    BuddyPtr b = Buddy(2003, 1, SocialData::Apply);
    // Set before the row is built, because the dot is drawn from the buddy's flag.
    b->red = true;
    engine::Ref<tempFriend> row = Row(b, 5);
    EXPECT_TRUE(row->Red->activeSelf());
    row->OnClick(row->Bg->gameObject());
    EXPECT_TRUE(row->Red->activeSelf());
    // The id stays 0, so the tap opened no chat with the applicant.
    EXPECT_EQ(panel->CurrentTalkCid, 0);
}

TEST_F(FriendRows, LooksFollowOnlineStateAndSelection) {
    engine::Ref<tempFriend> row = Row(Buddy(2003, 0), 1);
    EXPECT_EQ(row->Bg->spriteName(), "侧标签_灰化");
    EXPECT_TRUE(row->GiveFlowersBtn->gameObject()->activeSelf());
    EXPECT_EQ(row->Lvl->text(), "Lv.20");
    EXPECT_EQ(row->Carr->spriteName(), "Carr_1");
    row->Select();
    // Selection takes precedence over the offline look. UnSelect then returns to the grey sprite,
    // not to the ordinary unselected one, because the buddy is still offline.
    EXPECT_EQ(row->Bg->spriteName(), "侧标签_选中");
    EXPECT_EQ(panel->CurSelect, row);
    row->UnSelect();
    EXPECT_EQ(row->Bg->spriteName(), "侧标签_灰化");
    // Writing the state changes only the data; SetOnlineState picks the sprite again from it.
    row->MyBuddy->online = 1;
    row->SetOnlineState();
    EXPECT_EQ(row->Bg->spriteName(), "侧标签_未选中");
}

TEST_F(FriendRows, AnEnemyShowsHatredUntilGivenAnIntimacy) {
    BuddyPtr b = Buddy(2006, 1, SocialData::Enemy);
    b->hatred = 7;
    engine::Ref<tempFriend> row = Row(b, 2);
    EXPECT_EQ(row->Love->text(), "social.enemyvalue7");
    EXPECT_FALSE(row->GiveFlowersBtn->gameObject()->activeSelf());
    // Hatred and intimacy share the Love label, so the new value replaces "social.enemyvalue7"
    // completely.
    row->UpdateLove(5);
    EXPECT_EQ(row->Love->text(), "giveflowers.love5");
}

}  // namespace
