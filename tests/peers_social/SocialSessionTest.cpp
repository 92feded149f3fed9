// The relation stand-in answering the real client over loopback: the whole list makes 2002 a
// friend and a recent contact with his account name and 2003 a request; adds, batch adds and
// deletes come back as the server's syncs; a private line comes back as the server's copy and
// lands in the conversation's record file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesRelation.h"
#include "features/social/SocialData.h"
#include "peers/gameserver/SocialSession.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::SocialSession;

class SocialStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "corv_socialpeer_XXXXXX").string();
        // mkdtemp writes the unique name over the X characters in place, so the template has to be
        // a mutable string and not a temporary.
        dataDir = mkdtemp(tmpl.data());
        engine::paths::SetDataFolder(dataDir);
        // Comes after the folder switch, so that the settings are those of the new folder.
        engine::Settings::Reload();
        role.cid = 9001;
        role.playerid = 9001;
        PlayerManager::characterInfo = &role;
        // Drops the data objects an earlier test may have left, before Get hands out the one this
        // test watches.
        PadDataManager::Dispos();
        social = PadDataManager::Get<SocialData>("_socialData");
        record = SocialSession::Install(server, [] { return int64_t(1767225600000LL); });
    }
    // The role is a member of the fixture, so the global pointer to it is cleared before the
    // fixture goes. The second settings reload comes after the loopback has been torn down.
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::Dispos();
        Loopback::TearDown();
        engine::Settings::Reload();
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::filesystem::remove_all(dataDir, ec);
    }
    // Copies the ids out under the record's lock, because the server side appends to the same
    // list; the order of arrival is kept.
    std::vector<int32_t> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        std::vector<int32_t> ids;
        for (const auto& r : record->requests) ids.push_back(r.id);
        return ids;
    }

    std::filesystem::path dataDir;
    RoleInfo role;
    SocialData* social = nullptr;
    std::shared_ptr<SocialSession::Record> record;
};

TEST_F(SocialStandIn, TheListMakesAFriendWithAnAccountAContactAndARequest) {
    ASSERT_NE(social, nullptr);
    CServicesRelation::SendRelationGetList();
    // The wait is on the friend list alone. The contact and request lists are read without another
    // pump, so they have to be filled by the time the friend is seen.
    ASSERT_TRUE(Pump([&] { return !social->buddy_friend_list.empty(); }));
    const BuddyPtr f = social->buddy_friend_list[0];
    EXPECT_EQ(f->fcid, uint32_t(SocialSession::kFriendId));
    EXPECT_EQ(f->name, SocialSession::kFriendName);
    EXPECT_EQ(f->online, 1);
    EXPECT_EQ(f->UserName, SocialSession::kFriendAccount);
    ASSERT_EQ(social->buddy_currentfriend_list.size(), 1u);
    // Compares pointers, not contents: the contact list must share the friend's entry, so that a
    // change to one shows in both.
    EXPECT_EQ(social->buddy_currentfriend_list[0], f);
    ASSERT_EQ(social->buddy_askfriend_list.size(), 1u);
    EXPECT_EQ(social->buddy_askfriend_list[0]->fcid, uint32_t(SocialSession::kRequestId));
    EXPECT_EQ(Recorded(), std::vector<int32_t>{SocialSession::kGetList});
}

TEST_F(SocialStandIn, AddsBatchesAndDeletesComeBackAsSyncs) {
    // The proof is in the record at the end, which starts with a single batch add although this
    // was called twice.
    social->AgreeAllAsk();  // nothing waits yet: nothing sent
    // The waiting request is planted by hand with nothing but its id, so no list has to be fetched
    // first.
    social->buddy_askfriend_list = {std::make_shared<msg_buddy>()};
    social->buddy_askfriend_list[0]->fcid = SocialSession::kRequestId;
    social->AgreeAllAsk();
    ASSERT_TRUE(Pump([&] { return social->CheckIsFriend(SocialSession::kRequestId); }));
    EXPECT_TRUE(social->buddy_askfriend_list.empty());
    // The second argument picks the relation: 2 shows up through IsBadFriend, while the next test
    // deletes a friend with 1.
    social->add_buddy(2004, 2);
    // Waiting for the add first matters: without it the wait after the delete would be true before
    // anything had arrived.
    ASSERT_TRUE(Pump([&] { return social->IsBadFriend(2004); }));
    social->rmv_buddy(2004, 2);
    ASSERT_TRUE(Pump([&] { return !social->IsBadFriend(2004); }));
    CServicesRelation::SendRelationRecommendFriend();
    ASSERT_TRUE(Pump([&] { return social->becomeBuddy_list.size() == 2; }));
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{SocialSession::kAddBatch, SocialSession::kAdd, SocialSession::kDelete,
                                                SocialSession::kRecommend}));
}

// The server keeps what a delete took away: the list asked for again comes without the friend
// (the request is still there, so the second list has arrived).
TEST_F(SocialStandIn, ADeletedFriendIsNotInTheListAskedForAgain) {
    CServicesRelation::SendRelationGetList();
    ASSERT_TRUE(Pump([&] { return social->CheckIsFriend(SocialSession::kFriendId); }));
    social->rmv_buddy(SocialSession::kFriendId, 1);
    ASSERT_TRUE(Pump([&] { return !social->CheckIsFriend(SocialSession::kFriendId); }));
    // Emptied by hand, since the entry from the first list would otherwise end the next wait at
    // once and the friend check would prove nothing.
    social->buddy_askfriend_list.clear();
    CServicesRelation::SendRelationGetList();
    ASSERT_TRUE(Pump([&] { return !social->buddy_askfriend_list.empty(); }));
    EXPECT_FALSE(social->CheckIsFriend(SocialSession::kFriendId));
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{SocialSession::kGetList, SocialSession::kDelete, SocialSession::kGetList}));
}

TEST_F(SocialStandIn, APrivateLineComesBackAsTheCopyAndIsFiled) {
    social->SendTalkMsg("你好", SocialSession::kFriendId);
    // The file name is the own id, then the other's, here 9001 and 2002; the same text is the key
    // for GetChatData. The doubled slash counts as one separator.
    const std::filesystem::path file(dataDir.string() + "/assetbundles_android//9001_2002.dat");
    ASSERT_TRUE(Pump([&] { return engine::files::Exists(file); }));
    auto talk = social->GetChatData("9001_2002");
    ASSERT_TRUE(talk);
    ASSERT_EQ(talk->talkList.size(), 1u);
    // The line arrives from the server like any other, yet it must still be marked as the player's
    // own.
    EXPECT_TRUE(talk->talkList[0].isMyTalk);
    EXPECT_EQ(talk->talkList[0].content, "你好");
}

}  // namespace
