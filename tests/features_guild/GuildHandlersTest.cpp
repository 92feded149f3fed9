// The guild membership messages from their payload bytes to what the guild data did.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "net/MessageHandler.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/guild_task.pb.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/DataRedCheckCommonds.h"

namespace guildtest {
namespace {

using Calls = std::vector<std::string>;

// Adds a lookup that answers "clanData" with the fixture's guild data and every other name with
// null, so code that finds the data by name works on the same object the test inspects.
class GuildHandlers : public GuildFixture {
protected:
    void SetUp() override {
        GuildFixture::SetUp();
        savedLookup_ = DataRedCheckCommond::GameDataObject;
        DataRedCheckCommond::GameDataObject = [this](std::string_view f) -> PadData_base* {
            return f == "clanData" ? &clan : nullptr;
        };
    }
    void TearDown() override {
        DataRedCheckCommond::GameDataObject = savedLookup_;
        GuildFixture::TearDown();
    }
    // Builds the handler for the id from raw bytes and runs it at once, so the guild data can be
    // checked on the next line. The id is printed when no handler is made.
    void Receive(int32_t id, const std::string& payload) {
        std::vector<uint8_t> bytes(payload.begin(), payload.end());
        auto h = NetSocket::MessageHandler::Handler(bytes, id);
        ASSERT_TRUE(h) << id;
        h->action();
    }

private:
    decltype(DataRedCheckCommond::GameDataObject) savedLookup_;
};

// The cases share one guild and run in order, so the checks after the loop see their combined
// result; moving or adding a case can change it.
TEST_F(GuildHandlers, MessagesReachTheirGuildOperation) {
    clan.WhenGetGuildInfo(Info(2, {Member(100, 1), Member(55, 5)}));
    struct Case {
        const char* what;
        int32_t id;
        std::string payload;
        Calls calls;
    };
    // Payloads are protobuf bytes with an explicit length. 08 64 is field 1 = 100, the fund. In
    // the next case 08 46 sets it to 70, and 10 E2 FF FF FF 0F is field 2 holding 0xFFFFFFE2,
    // which is -30 in 32 bits; the tip shows it without the sign. 08 37 names member 55.
    const Case cases[] = {
        {"a join answer without a guild id", 8108, std::string("\x08\x01", 2), {"ui 39490"}},
        {"the fund without a change", 3834, std::string("\x08\x64", 2), {"ui 39519"}},
        {"the fund down by 30", 3834, std::string("\x08\x46\x10\xE2\xFF\xFF\xFF\x0F", 8),
         {"tip guildContribution.downjijing:30", "ui 39519"}},
        {"the auto-join switch", 8120, std::string("\x08\x01", 2), {"ui 39508"}},
        {"the guild's contribution total", 3519, std::string("\x08\x05", 2), {"ui 39492"}},
        {"a member expelled", 8122, std::string("\x08\x37", 2), {"ui 39494"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops lines left from the preparation or from a failed case, so each comparison covers
        // one message.
        Take();
        Receive(c.id, c.payload);
        EXPECT_EQ(Take(), c.calls);
    }
    // The fund is 70 because the later push replaced the 100, and one player is left of the two
    // since 55 was expelled.
    EXPECT_EQ(clan.myGuild.baseData->fund(), 70);
    EXPECT_EQ(clan.myGuild.baseData->autoagree(), 1);
    EXPECT_EQ(clan.myGuild.baseData->guildtotalcontribution(), 5);
    EXPECT_EQ(clan.myGuildPlayers.size(), 1u);
}

// A fund push before the guild's own record has no record to change, and takes nothing down.
TEST_F(GuildHandlers, AFundPushBeforeTheGuildsRecordChangesNothing) {
    // Without the record the pushed 100 has nowhere to go: the panel event is still raised, and no
    // record is created for it.
    clan.myGuild.baseData.reset();
    Take();
    Receive(3834, std::string("\x08\x64", 2));
    EXPECT_EQ(Take(), Calls{"ui 39519"});
    EXPECT_FALSE(clan.myGuild.baseData);
}

TEST_F(GuildHandlers, AnInvitationIsDroppedWhileThePlayerRefusesThem) {
    // The setting belongs to a shared instance that outlives the test, so its value is kept and
    // put back at the end.
    const bool saved = Pad_SystemSetData::Instance().Invitetoguild;
    // Guild 9 "K" from "Bo".
    const std::string invite("\x0A\x02" "Bo" "\x10\x09\x1A\x01" "K", 9);
    Pad_SystemSetData::Instance().Invitetoguild = false;
    Receive(8162, invite);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(clan._guildId, 0);
    Pad_SystemSetData::Instance().Invitetoguild = true;
    // The same bytes are delivered a second time, so the setting alone accounts for the different
    // outcome.
    Receive(8162, invite);
    EXPECT_EQ(Take(), (Calls{"ui 39139"}));
    EXPECT_EQ(clan._guildId, 9);
    EXPECT_EQ(clan._playerName, "Bo");
    Pad_SystemSetData::Instance().Invitetoguild = saved;
}

// The aid answers: the own asks listed then raised, the members' asks listed, one of them helped,
// and the help log handed on whole.
TEST_F(GuildHandlers, AidAnswersReachTheirGuildOperation) {
    const auto bytes = [](const google::protobuf::Message& m) { return m.SerializeAsString(); };
    Com::Message::S_ASK_OWN_ASK_HELP own;
    // This starting amount matters later: item 1001 is listed with 2 here, and the ask for 3 more
    // has to add to it.
    auto* pair = own.add_itemlist();
    pair->set_key(1001);
    pair->set_value(2);
    Take();
    Receive(8195, bytes(own));
    EXPECT_EQ(Take(), (Calls{"ui 39515"}));
    Com::Message::S_ASK_GUILD_HELP ask;
    ask.set_itemid(1001);
    ask.set_itemnum(3);
    ask.set_askhelpnum(4);
    Receive(8189, bytes(ask));
    EXPECT_EQ(Take(), (Calls{"ui 39515"}));
    // 2 from the list plus 3 from the ask gives 5. The times asked are not added up but taken from
    // the message, which says 4.
    EXPECT_EQ(clan.asklist.At(1001), 5);
    EXPECT_EQ(clan.qiuZhuTimes, 4);

    Com::Message::S_SHOW_GUILD_HELP list;
    list.add_playerhelpinfo()->set_id(7);
    list.set_helpnum(2);
    Receive(8193, bytes(list));
    EXPECT_EQ(Take(), (Calls{"ui 39506"}));
    ASSERT_EQ(clan.clanHelpList.size(), 1u);
    EXPECT_EQ(clan.helpTimes, 2);
    Com::Message::S_HELP_GUILD_MEMBER helped;
    // The id matches the ask listed just before, and it is the one expected in helpedIds.
    helped.set_id(7);
    helped.set_num(1);
    Receive(8191, bytes(helped));
    EXPECT_EQ(Take(), (Calls{"ui 39507"}));
    EXPECT_EQ(clan.helpedIds, (std::vector<int32_t>{7}));

    // An empty message serializes to no bytes at all, and the handler must still raise its panel
    // event.
    Receive(2867, bytes(Com::Message::S_GET_ASK_HELP_INFO{}));
    EXPECT_EQ(Take(), (Calls{"ui 39529"}));
}

}  // namespace
}  // namespace guildtest
