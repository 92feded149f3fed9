/*
 * Drives private chat through SocialData and checks the stored conversation, the recent contacts
 * and the chat requests sent. SaveChatData takes a line built by Chat(), writes it to the
 * conversation's enciphered file and updates the contact list; GetChatData reads the file back,
 * and Lines() turns its record into pairs to compare. The steps of a test share one SocialData and
 * one data folder, so later checks depend on files and contacts left by earlier steps.
 */
#include <gtest/gtest.h>

#include "engine/io/Cipher.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "features_social_data/SocialFixture.h"

namespace {

using socialtest::SocialFixture;
class PrivateChat : public SocialFixture {
protected:
    std::filesystem::path FileOf(const std::string& key) const {
        return std::filesystem::path(dataDir.string() + "/assetbundles_android//" + key + ".dat");
    }
    std::vector<std::pair<bool, std::string>> Lines(const std::string& key) {
        std::vector<std::pair<bool, std::string>> out;
        // A null record and an empty conversation both give an empty vector, so checks that must
        // tell them apart call GetChatData directly.
        if (auto record = social->GetChatData(key))
            for (const TalkData& t : record->talkList) out.emplace_back(t.isMyTalk, t.content);
        return out;
    }
};

TEST_F(PrivateChat, BothSidesOfAConversationShareOneFileUnderTheRolesKey) {
    social->SaveChatData(Chat(2002, 1001, "你好 <b>&amp;"));
    social->SaveChatData(Chat(1001, 2002, "回复"));
    social->SaveChatData(Chat(1001, 2002, "  "));
    social->SaveChatData(Chat(2002, 1001, "a\r\nb"));
    EXPECT_TRUE(engine::files::Exists(FileOf("1001_2002")));
    // The flag is true for lines sent by role 1001. The blank line and the CR LF pair must come
    // back unchanged, although an XML reader turns an unescaped CR LF into a single LF.
    EXPECT_EQ(Lines("1001_2002"), (std::vector<std::pair<bool, std::string>>{
                                      {false, "你好 <b>&amp;"}, {true, "回复"}, {true, "  "}, {false, "a\r\nb"}}));
    EXPECT_EQ(social->GetSaveChatTime(2002), TimerManager::Main().GetServerSeconds());
    EXPECT_EQ(social->GetSaveChatTime(3003), 0);
    EXPECT_EQ(recorder.posted.size(), 8u);
    EXPECT_EQ(std::vector<uint16_t>(recorder.posted.begin(), recorder.posted.begin() + 2), (std::vector<uint16_t>{39307, 39190}));

    // The file: Base64 of the XML record enciphered under the kept 32-digit key.
    const std::string key = engine::Settings::GetString("ChatRecord_key");
    ASSERT_EQ(key.size(), 32u);
    auto text = engine::files::ReadAllText(FileOf("1001_2002"));
    ASSERT_TRUE(text);
    auto sealed = engine::digest::Base64Decode(*text);
    ASSERT_TRUE(sealed);
    // The key's 32 characters serve directly as the 32 bytes AES-256 needs; reading them as hex
    // digits would give 16.
    auto plain = engine::cipher::Aes256EcbDecrypt(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(key.data()), key.size()), *sealed);
    ASSERT_TRUE(plain);
    const std::string xml(plain->begin(), plain->end());
    EXPECT_NE(xml.find("<SaveChatData>"), std::string::npos);
    EXPECT_NE(xml.find("<key>1001_2002</key>"), std::string::npos);
    EXPECT_NE(xml.find("<content>你好 &lt;b&gt;&amp;amp;</content>"), std::string::npos);
    EXPECT_EQ(xml.find(key), std::string::npos);
}

TEST_F(PrivateChat, MissingFilesReadEmptyAndUnreadableOnesAreKeptAside) {
    // A missing file is not a failure: it gives an empty record with its key filled in, and
    // reading does not create the file. Null is the answer to a key with a path in it and to
    // unreadable text, both tried below.
    auto fresh = social->GetChatData("1001_3003");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->key, "1001_3003");
    EXPECT_TRUE(fresh->talkList.empty());
    EXPECT_FALSE(engine::files::Exists(FileOf("1001_3003")));
    social->DeleteChatData("1001_3003");
    EXPECT_FALSE(social->GetChatData("../1001_3003"));

    ASSERT_TRUE(engine::files::WriteAllText(FileOf("1001_2002"), "not a record"));
    EXPECT_FALSE(social->GetChatData("1001_2002"));
    EXPECT_TRUE(engine::files::Exists(std::filesystem::path(FileOf("1001_2002").string() + ".bad")));
    social->SaveChatData(Chat(2002, 1001, "again"));
    EXPECT_EQ(Lines("1001_2002"), (std::vector<std::pair<bool, std::string>>{{false, "again"}}));
    // Unreadable when the line is saved: the file starts over with that line and no key.
    ASSERT_TRUE(engine::files::WriteAllText(FileOf("1001_2002"), "not a record either"));
    social->SaveChatData(Chat(2002, 1001, "once more"));
    auto restarted = social->GetChatData("1001_2002");
    ASSERT_TRUE(restarted);
    EXPECT_EQ(restarted->key, "");
    EXPECT_EQ(Lines("1001_2002"), (std::vector<std::pair<bool, std::string>>{{false, "once more"}}));
    social->DeleteChatData("1001_2002");
    EXPECT_FALSE(engine::files::Exists(FileOf("1001_2002")));
}

TEST_F(PrivateChat, RecentContactsComeFromTheListsTheSenderOrNobody) {
    auto friendRec = std::make_shared<msg_buddy>();
    friendRec->fcid = 2002;
    friendRec->timeStamp = 5;
    social->buddy_friend_list = {friendRec};
    auto old = std::make_shared<msg_buddy>();
    old->fcid = 4004;
    old->timeStamp = 10;
    social->buddy_currentfriend_list = {old};

    social->SaveChatData(Chat(2002, 1001, "a"));
    ASSERT_EQ(Ids(social->buddy_currentfriend_list), (std::vector<uint32_t>{2002, 4004}));
    // The contact is the friend's own record, not a copy, so the unread mark shows through
    // friendRec. A first line leaves the old time 5 in place; the next one sets it to the
    // server's.
    EXPECT_EQ(social->buddy_currentfriend_list[0], friendRec);
    EXPECT_TRUE(friendRec->red);
    EXPECT_EQ(friendRec->timeStamp, 5);

    // A second line refreshes the contact's time and sorts the list oldest first.
    social->SaveChatData(Chat(2002, 1001, "b"));
    EXPECT_EQ(Ids(social->buddy_currentfriend_list), (std::vector<uint32_t>{4004, 2002}));
    EXPECT_EQ(friendRec->timeStamp, TimerManager::Main().GetServerSeconds());

    social->SaveChatData(Chat(3003, 1001, "stranger"));
    ASSERT_EQ(social->buddy_currentfriend_list[0]->fcid, 3003u);
    EXPECT_EQ(social->buddy_currentfriend_list[0]->name, "p3003");
    EXPECT_TRUE(social->buddy_currentfriend_list[0]->red);
    EXPECT_TRUE(social->CheckFriendRed());

    // Player 5005 is in no list, and Chat() describes the sender, so the message holds nothing to
    // fill a contact record with. The line still goes to the file, while the contacts stay at
    // 3003, 4004 and 2002.
    social->SaveChatData(Chat(1001, 5005, "to nobody"));
    EXPECT_EQ(social->buddy_currentfriend_list.size(), 3u);
    EXPECT_EQ(Lines("1001_5005"), (std::vector<std::pair<bool, std::string>>{{true, "to nobody"}}));

    // With an id the call sets that contact's mark to the second argument; with -1 it asks whether
    // a contact is still unread.
    EXPECT_TRUE(social->CheckCurrentList(-1, true));
    social->CheckCurrentList(3003, false);
    social->CheckCurrentList(2002, false);
    EXPECT_FALSE(social->CheckCurrentList(-1, true));
    EXPECT_FALSE(social->CheckFriendRed());
}

TEST_F(PrivateChat, BlacklistedPlayersGetNoLineAndALocalLineIsRecordedUnsent) {
    auto bad = std::make_shared<msg_buddy>();
    bad->fcid = 6006;
    social->buddy_badFriend_list = {bad};
    social->SendTalkMsg("x", 6006);
    EXPECT_EQ(tips->lastPopTip, "social.canttalk");
    social->SendTalkMsg2("x", 6006, "acc", "n");
    EXPECT_TRUE(sent.empty());

    social->SendTalkMsg("hello", 2002);
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(chats[0].content(), "hello");
    EXPECT_EQ(chats[0].receiveplayerid(), 2002);
    EXPECT_EQ(chats[0].islink(), 0);

    // SendMsg writes to the file without sending. The record holds just this line, so SendTalkMsg
    // above did not store its hello when sending it.
    social->SendMsg("refused line", 2002, nullptr);
    EXPECT_EQ(chats.size(), 1u);
    EXPECT_EQ(Lines("1001_2002"), (std::vector<std::pair<bool, std::string>>{{true, "refused line"}}));
}

}  // namespace
