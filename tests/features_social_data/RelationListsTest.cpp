/*
 * Checks how SocialData keeps its friend, request, blacklist, enemy and recent-contact lists in
 * step with server messages and player actions. Tests fill the lists by hand or build relation
 * messages, pass them to the matching operation and compare the resulting ids, tips, requests and
 * posted message ids. One record can stand in a relation list and in the contacts at once, so some
 * checks compare pointers and not just ids. The last test follows the way from a closing player
 * card back to the social panel.
 */
#include <gtest/gtest.h>

#include <span>

#include "features/social/SocialHandlers.h"
#include "features_social_data/SocialFixture.h"

namespace {

using socialtest::SocialFixture;
class RelationLists : public SocialFixture {};

BuddyPtr Buddy(uint32_t id, int online, uint32_t lvl, int32_t stamp = 0) {
    auto b = std::make_shared<msg_buddy>();
    b->fcid = id;
    b->online = online;
    b->lvl = lvl;
    b->timeStamp = stamp;
    return b;
}

TEST_F(RelationLists, SelectorsNameTheirListsSortedInPlace) {
    for (int selector : {0, 4, 6, 7, 9}) EXPECT_EQ(social->getBuddyList(selector), nullptr) << selector;
    social->buddy_friend_list = {Buddy(1, 0, 5), Buddy(2, 1, 30), Buddy(3, 1, 20)};
    social->buddy_askfriend_list = {Buddy(4, 0, 1), Buddy(5, 1, 9)};
    social->buddy_currentfriend_list = {Buddy(6, 1, 1, 300), Buddy(7, 1, 1, 100), Buddy(8, 1, 1, 200)};
    // Selectors are not relation types: the blacklist is selector 3 but type 2 in messages, and
    // enemies are selector 2 but type 4. Friends are 1 and requests 5 in both.
    const struct {
        int selector;
        BuddyList* list;
        std::vector<uint32_t> order;
    } cases[] = {{1, &social->buddy_friend_list, {3, 2, 1}},
                 {5, &social->buddy_askfriend_list, {5, 4}},
                 {8, &social->buddy_currentfriend_list, {7, 8, 6}},
                 {2, &social->buddy_enemy_list, {}},
                 {3, &social->buddy_badFriend_list, {}}};
    for (const auto& c : cases) {
        // The call sorts the member list itself and returns its address, so the order is read
        // through c.list afterwards. Friends go online first, then by rising level: 3 (level 20),
        // 2 (level 30), then 1, which is offline. Contacts go by time: 100, 200, 300.
        EXPECT_EQ(social->getBuddyList(c.selector), c.list) << c.selector;
        EXPECT_EQ(Ids(*c.list), c.order) << c.selector;
    }
    EXPECT_EQ(social->getOLBuddyCnt(1), 2);
    EXPECT_EQ(social->getBuddyCnt(1), 3);
    // The request list holds 4 and 5, yet counting it gives 0 and looking up 4 fails: these two
    // calls leave requests out.
    EXPECT_EQ(social->getBuddyCnt(5), 0);
    EXPECT_TRUE(social->isBuddyInList(1, 2));
    EXPECT_FALSE(social->isBuddyInList(5, 4));
    EXPECT_EQ(Ids(social->GetOnlineFriends()), (std::vector<uint32_t>{3, 2}));
    // Matching goes by id: this 2 is a separate record with other values, and it is dropped
    // because friend 2 exists.
    EXPECT_EQ(Ids(social->removeDuplicateFriend({Buddy(2, 0, 0), Buddy(9, 0, 0)})), (std::vector<uint32_t>{9}));
}

TEST_F(RelationLists, TheWholeListRebuildsRelationsAndKeepsContactsAndRecommendations) {
    social->becomeBuddy_list = {Buddy(50, -1, 1)};
    social->buddy_currentfriend_list = {Buddy(60, 1, 1, 10)};
    social->buddy_friend_list = {Buddy(70, 1, 1)};
    // A message with no entries still replaces the relations, so friend 70 goes, and the update is
    // posted.
    social->OnGetAllFriends(Com::Message::S_RELATION_GET_LIST());
    EXPECT_TRUE(social->buddy_friend_list.empty());
    EXPECT_EQ(Ids(social->becomeBuddy_list), (std::vector<uint32_t>{50}));
    EXPECT_EQ(Ids(social->buddy_currentfriend_list), (std::vector<uint32_t>{60}));
    EXPECT_EQ(recorder.posted, (std::vector<uint16_t>{39311}));

    Com::Message::S_RELATION_GET_LIST msg;
    *msg.add_msglist() = Relation(2002, 1, 1, 500);
    auto* account = msg.mutable_msglist(0)->add_extraldatamap();
    account->set_key(1);
    account->set_strvalue("acc2002");
    *msg.add_msglist() = Relation(2003, 5);
    *msg.add_msglist() = Relation(2003, 5);
    *msg.add_msglist() = Relation(2004, 3, 1, 50);
    *msg.add_msglist() = Relation(2005, 2);
    *msg.add_msglist() = Relation(60, 4, 0, 20);
    // Entries with a contact time also join the contacts: 60 at 20, 2004 at 50 and 2002 at 500,
    // which gives the order checked below. 2003 and 2005 have none and stay out. 2003 arrives
    // twice but makes one request.
    social->OnGetAllFriends(msg);
    EXPECT_EQ(Ids(social->buddy_friend_list), (std::vector<uint32_t>{2002}));
    EXPECT_EQ(social->buddy_friend_list[0]->UserName, "acc2002");
    EXPECT_EQ(Ids(social->buddy_askfriend_list), (std::vector<uint32_t>{2003}));
    EXPECT_TRUE(social->buddy_askfriend_list[0]->red);
    EXPECT_EQ(Ids(social->buddy_badFriend_list), (std::vector<uint32_t>{2005}));
    EXPECT_EQ(Ids(social->buddy_enemy_list), (std::vector<uint32_t>{60}));
    // Contacts oldest first; the type-3 entry is a contact only; the enemy replaced the old contact.
    EXPECT_EQ(Ids(social->buddy_currentfriend_list), (std::vector<uint32_t>{60, 2004, 2002}));
    EXPECT_EQ(social->buddy_currentfriend_list[0], social->buddy_enemy_list[0]);
    // One record in both lists: an unread mark set through one shows in the other.
    EXPECT_EQ(social->buddy_currentfriend_list[2], social->buddy_friend_list[0]);
    social->CheckCurrentList(2002, true);
    EXPECT_TRUE(social->buddy_friend_list[0]->red);
}

TEST_F(RelationLists, AddedRelationsMoveBetweenListsAndAnEmptyAddPostsNothing) {
    social->OnAddFriends(Com::Message::S_RELATION_SYN_ADD());
    EXPECT_TRUE(recorder.posted.empty());

    social->buddy_badFriend_list = {Buddy(7, 1, 1)};
    social->buddy_askfriend_list = {Buddy(7, 1, 1), Buddy(8, 1, 1)};
    social->buddy_enemy_list = {Buddy(9, 1, 1)};
    Com::Message::S_RELATION_SYN_ADD msg;
    *msg.add_playerrelationlist() = Relation(7, 1, 1, 1700);
    *msg.add_playerrelationlist() = Relation(9, 4, 0, 0, 44);
    // Player 7 becomes a friend and leaves both the blacklist and the requests. Enemy 9 is already
    // listed, so its entry now shows level 44 and is not doubled. The tip key ends in the relation
    // type, here 4 from the last entry, and the two messages are posted once for the whole batch.
    social->OnAddFriends(msg);
    EXPECT_EQ(Ids(social->buddy_friend_list), (std::vector<uint32_t>{7}));
    EXPECT_EQ(social->buddy_friend_list[0]->timeStamp, 0) << "an added relation's record has no last contact";
    EXPECT_TRUE(social->buddy_badFriend_list.empty());
    EXPECT_EQ(Ids(social->buddy_askfriend_list), (std::vector<uint32_t>{8}));
    ASSERT_EQ(social->buddy_enemy_list.size(), 1u);
    EXPECT_EQ(social->buddy_enemy_list[0]->lvl, 44u);
    EXPECT_EQ(tips->lastPopTip, "social.HaveAddFriend4");
    EXPECT_EQ(recorder.posted, (std::vector<uint16_t>{39303, 39311}));

    Com::Message::S_RELATION_SYN_ADD black;
    *black.add_playerrelationlist() = Relation(7, 2);
    social->OnAddFriends(black);
    EXPECT_TRUE(social->buddy_friend_list.empty());
    EXPECT_EQ(Ids(social->buddy_badFriend_list), (std::vector<uint32_t>{7}));
    EXPECT_EQ(tips->lastPopTip, "social.HaveAddFriend2");
}

TEST_F(RelationLists, DeletesDropFriendsFromTheContactsButNotTheBlacklisted) {
    const BuddyPtr f = Buddy(5, 1, 1), b = Buddy(6, 1, 1);
    social->buddy_friend_list = {f};
    social->buddy_badFriend_list = {b};
    // Both records stand in the contacts too. Deleting friend 5 removes it there as well, while
    // taking 6 off the blacklist leaves its contact entry.
    social->buddy_currentfriend_list = {f, b};
    for (const auto& [type, id, key] : {std::tuple{1, 5, "social.HaveDelFriend1"}, std::tuple{2, 6, "social.HaveDelFriend2"}}) {
        Com::Message::S_RELATION_DELETE del;
        del.set_type(type);
        del.set_playerid(id);
        social->OnRelationDelete(del);
        EXPECT_EQ(tips->lastPopTip, key);
    }
    EXPECT_TRUE(social->buddy_friend_list.empty());
    EXPECT_TRUE(social->buddy_badFriend_list.empty());
    EXPECT_EQ(Ids(social->buddy_currentfriend_list), (std::vector<uint32_t>{6}));
    EXPECT_EQ(recorder.posted, (std::vector<uint16_t>{39311, 39311}));
}

TEST_F(RelationLists, AFriendRequestWaitsOutTheLockOtherRequestsDoNot) {
    // The first friend request starts a lock, so the second, though for another player, gives a
    // tip and is not sent. Type 2 ignores the lock, which makes two requests sent before the clock
    // moves.
    social->add_buddy(2002, 1);
    social->add_buddy(2003, 1);
    EXPECT_EQ(tips->lastPopTip, "textmsg.text59");
    social->add_buddy(2004, 2);
    EXPECT_EQ(Count("Com.Message.C_RELATION_ADD"), 2);
    rt.clock().AdvanceReal(3.1);
    TimerManager::Main().update();
    social->add_buddy(2003, 1);
    EXPECT_EQ(Count("Com.Message.C_RELATION_ADD"), 3);

    social->AgreeAllAsk();
    EXPECT_EQ(Count("Com.Message.C_RELATION_ADD_BATCH"), 0);
    social->buddy_askfriend_list = {Buddy(1, 1, 1)};
    // Refusing empties the request list without a message: the three requests sent are the adds
    // above.
    social->RefuseAllAsk();
    EXPECT_TRUE(social->buddy_askfriend_list.empty());
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(RelationLists, RequestsCountWhateverTheirMarkAndNoticesStopAtTheCap) {
    EXPECT_FALSE(social->CheckApplyList(-1, false));
    social->buddy_askfriend_list = {Buddy(3, 1, 1)};
    // The mark is cleared, yet the request still counts, unlike a contact, whose cleared mark ends
    // the alert.
    social->CheckApplyList(3, false);
    EXPECT_TRUE(social->CheckApplyList(-1, false));
    EXPECT_TRUE(social->CheckFriendRed());

    Com::Message::S_RELATION_NOTICE_ADD notice;
    *notice.mutable_playermsg() = Player(40, "Ann");
    social->OnOtherAddMe(notice);
    // A repeated notice from 40 leaves one request, placed ahead of 3, but is kept again in
    // OtherMsgs and posted again.
    social->OnOtherAddMe(notice);
    EXPECT_EQ(Ids(social->buddy_askfriend_list), (std::vector<uint32_t>{40, 3}));
    EXPECT_EQ(social->OtherMsgs.size(), 2u);
    EXPECT_EQ(recorder.posted, (std::vector<uint16_t>{39139, 39139}));

    // Cleared so that the empty check below covers just the next notice. With three friends the
    // cap is reached, and the notice from 41 changes neither the requests nor OtherMsgs.
    recorder.posted.clear();
    social->buddy_friend_list = {Buddy(1, 1, 1), Buddy(2, 1, 1), Buddy(3, 1, 1)};
    *notice.mutable_playermsg() = Player(41, "Bo");
    social->OnOtherAddMe(notice);
    EXPECT_TRUE(recorder.posted.empty());
    EXPECT_EQ(social->OtherMsgs.size(), 2u);
    EXPECT_EQ(social->buddy_askfriend_list.size(), 2u);
}

TEST_F(RelationLists, RecommendationsAndSearchesArriveAsPlayerRecords) {
    social->buddy_askfriend_list = {Buddy(3, 1, 1)};
    Com::Message::S_RELATION_RECOMMEND_FRIEND rec;
    *rec.add_playermsglist() = Player(70, "r");
    social->OnGetRecommendFriend(rec);
    ASSERT_EQ(Ids(social->becomeBuddy_list), (std::vector<uint32_t>{70}));
    // Player() sets no online state, so the value depends on the source: -1 for a recommendation,
    // 1 for a search result.
    EXPECT_EQ(social->becomeBuddy_list[0]->online, -1);
    Com::Message::S_RELATION_FRIEND_SEARCH search;
    *search.add_playermsg() = Player(71, "s");
    social->SearchFriendsList(search);
    ASSERT_EQ(Ids(social->SearchMsg), (std::vector<uint32_t>{71}));
    EXPECT_EQ(social->SearchMsg[0]->online, 1);
    EXPECT_EQ(recorder.posted, (std::vector<uint16_t>{39303, 39303}));
}

// Each relation reply reaches its operation through the handler registry's classes.
TEST_F(RelationLists, HandlersHandTheirMessageToTheSocialData) {
    Com::Message::S_RELATION_GET_LIST list;
    *list.add_msglist() = Relation(2002, 1);
    std::string bytes = list.SerializeAsString();
    NetSocket::Handler::SRelationGetListHandler h;
    // The span borrows bytes, so the string is refilled for the next handler after this one has
    // acted. The result shows in social because handler and test work on the same SocialData.
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8702);
    h.action();
    EXPECT_TRUE(social->CheckIsFriend(2002));

    Com::Message::S_RELATION_CHAT chat = Chat(2002, 1001, "hi");
    bytes = chat.SerializeAsString();
    NetSocket::Handler::SRelationChatHandler c;
    c.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8713);
    c.action();
    EXPECT_EQ(Ids(social->buddy_currentfriend_list), (std::vector<uint32_t>{2002}));

    Com::Message::S_DELETE_CONTACT del;
    del.set_playerid(2002);
    bytes = del.SerializeAsString();
    NetSocket::Handler::SRelationDeleteContactHandler d;
    d.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8718);
    d.action();
    EXPECT_TRUE(social->buddy_currentfriend_list.empty());
}

TEST_F(RelationLists, DaysOfFriendshipCountWholeDays) {
    msg_buddy b;
    EXPECT_EQ(b.online, -1);
    EXPECT_EQ(b.flag, -1);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    for (const auto& [ago, days] : {std::pair{86399, 0}, std::pair{86400, 1}, std::pair{2 * 86400 + 5, 2}}) {
        // Whole days of 86400 seconds, rounded down: 86399 gives 0 and 172805 gives 2.
        b.AddTime = now - ago;
        EXPECT_EQ(b.GetMakeFriendTime(), days) << ago;
    }
}

}  // namespace

#include "common/CorvEventFrame/MsgParams.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/role/Pad_LookInfo.h"
#include "features/social/SocialLinks.h"
#include "ui/PadConst.h"

namespace {

// A player card opened from the friend list brings the social panel back on its first tab
// when it closes; the flag is used up.
TEST_F(RelationLists, ClosingAPlayerCardOpenedFromTheFriendListReturnsToIt) {
    struct Social : CorvEventFrame::KrellBase {
        std::vector<std::function<void()>> opened;
        std::vector<int32_t> tabs;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            // Both messages come to one method and are told apart by their parameter types: the
            // open request carries a callback as its third value, the tab choice a single number.
            if (auto* p = dynamic_cast<MsgParams<bool, bool, std::function<void()>, PadConst::OpenUiType>*>(&m))
                opened.push_back(p->DataThree());
            else if (auto* t = dynamic_cast<MsgOneParam<int32_t>*>(&m))
                tabs.push_back(t->Data());
        }
    } panel;
    static constexpr uint16_t kIds[] = {39013, 39313};
    CorvEventFrame::UIBase::RegistSelf(&panel, kIds);
    // ReturnToFriendPanel is static and outlives the test, so its value is kept before the links
    // are installed and put back at the end.
    auto saved = Pad_LookInfo::ReturnToFriendPanel;
    InstallSocialLinks();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Pad_LookInfo");
    Pad_LookInfo* card = go->AddComponent<Pad_LookInfo>().get();

    card->Closed();  // not opened from the friend list
    EXPECT_TRUE(panel.opened.empty());
    social->NeedReturnToFriendPanel = true;
    card->Closed();
    ASSERT_EQ(panel.opened.size(), 1u);
    ASSERT_TRUE(panel.opened[0]);
    EXPECT_TRUE(panel.tabs.empty()) << "the tab is chosen once the panel is shown";
    // The test runs the callback itself, in place of a shown panel; that selects tab 0.
    panel.opened[0]();
    EXPECT_FALSE(social->NeedReturnToFriendPanel);
    EXPECT_EQ(panel.tabs, (std::vector<int32_t>{0}));

    CorvEventFrame::UIBase::UnRegistSelf(&panel, kIds);
    engine::DestroyImmediate(go);
    Pad_LookInfo::ReturnToFriendPanel = saved;
}

}  // namespace
