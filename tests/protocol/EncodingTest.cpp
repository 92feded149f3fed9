// Wire encoding of the shared records and of the connection messages.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/ClientHandler.h"
#include "protocol/MessageID.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/message_enum.pb.h"

using namespace Com::Message;

namespace {

std::vector<uint8_t> Bytes(const google::protobuf::Message& m) {
    const std::string s = m.SerializeAsString();
    EXPECT_EQ(s.size(), m.ByteSizeLong());
    return {s.begin(), s.end()};
}

using V = std::vector<uint8_t>;

}  // namespace

TEST(MapRecords, EncodeAsTheProtocolSays) {
    IntIntMapMsg ii;
    ii.set_key(1);
    ii.set_value(2);
    EXPECT_EQ(Bytes(ii), (V{0x08, 0x01, 0x10, 0x02}));
    EXPECT_TRUE(Bytes(IntIntMapMsg()).empty());

    IntObjMapMsg io;
    io.set_key(5);
    io.set_intvalue(4294967296LL);
    EXPECT_EQ(Bytes(io), (V{0x08, 0x05, 0x10, 0x80, 0x80, 0x80, 0x80, 0x10}));

    StringIntMapMsg si;
    si.set_key("ab");
    si.set_value(3);
    EXPECT_EQ(Bytes(si), (V{0x0A, 0x02, 0x61, 0x62, 0x10, 0x03}));

    IntIntStringMsg is;
    is.set_value(-1);
    EXPECT_EQ(Bytes(is), (V{0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
}

TEST(MapRecords, ZeroPairStillCountsAsAListElement) {
    S_USER_RECONNECTION r;
    r.add_auctionstate();
    EXPECT_EQ(Bytes(r), (V{0x22, 0x00}));
    S_USER_RECONNECTION back;
    ASSERT_TRUE(back.ParseFromString(r.SerializeAsString()));
    EXPECT_EQ(back.auctionstate_size(), 1);
}

TEST(ConnectionMessages, LoginRequestFields) {
    C_USER_LOGIN_NEW m;
    m.set_username("u");
    m.set_key("");
    m.set_time(0);
    // Empty key and a zero time stay off the wire.
    EXPECT_EQ(Bytes(m), (V{0x0A, 0x01, 'u'}));
    // A time from 2^31 on travels as the same 32 bits, i.e. negative.
    m.set_time(static_cast<int32_t>(uint32_t(0x80000000u)));
    C_USER_LOGIN_NEW back;
    ASSERT_TRUE(back.ParseFromString(m.SerializeAsString()));
    EXPECT_EQ(uint32_t(back.time()), 0x80000000u);
}

TEST(ConnectionMessages, UnknownFieldsAreSkippedAndLaterFieldsRead) {
    // field 9 varint (unknown), field 15 length-delimited (unknown), then field 1 = 7
    const V wire{0x48, 0x05, 0x7A, 0x02, 0x01, 0x02, 0x08, 0x07};
    S_EXCEPTION_MSG m;
    ASSERT_TRUE(m.ParseFromArray(wire.data(), int(wire.size())));
    EXPECT_EQ(m.code(), 7);
}

TEST(ConnectionMessages, EmptyPayloadIsAllDefaults) {
    S_USER_RECONNECTION m;
    ASSERT_TRUE(m.ParseFromArray(nullptr, 0));
    EXPECT_EQ(m.mapid(), 0);
    EXPECT_EQ(m.auctionstate_size(), 0);
}

TEST(MessageIds, ListMatchesTheEnumeration) {
    const auto entries = MessageIdEntries();
    EXPECT_EQ(entries.size(), 1657u);
    std::set<int32_t> ids;
    for (const auto& e : entries) ids.insert(e.id);
    EXPECT_EQ(ids.size(), 1650u);
    EXPECT_EQ(int32_t(MessageID::SCrossEnter), 300011);
    EXPECT_EQ(int32_t(MessageID::K2SCrossMapEnter), 30011);
    EXPECT_EQ(int32_t(MessageID::CYabiaoBenison), int32_t(MessageID::SYabiaoBenison));
    EXPECT_EQ(entries.front().name, "InitNoUse");
}

TEST(MessageIds, ConvertedNamesAreUnique) {
    std::set<std::string> names;
    for (const auto& e : MessageIdEntries()) {
        const std::string n = NetSocket::ClientHandler::ConvertMsgName(e.name);
        EXPECT_TRUE(names.insert(n).second) << n;
    }
}

// The carrier of the id enumeration is a message of its own with no fields: it writes
// nothing and reading skips whatever fields the bytes hold.
TEST(MessageEnumMsg, WritesNothingAndSkipsEveryField) {
    MessageEnum e;
    EXPECT_EQ(e.ByteSizeLong(), 0u);
    EXPECT_TRUE(Bytes(e).empty());
    EXPECT_EQ(e.GetDescriptor()->field_count(), 0);
    const std::string someFields = std::string("\x08\x96\x01\x12\x02hi", 7);  // field 1 = 150, field 2 = "hi"
    ASSERT_TRUE(e.ParseFromString(someFields));
    e.DiscardUnknownFields();
    EXPECT_TRUE(Bytes(e).empty());
}
