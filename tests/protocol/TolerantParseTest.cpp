// Server texts that are not valid UTF-8 are kept (each malformed sequence as U+FFFD) instead
// of failing the whole message; a broken wire form still fails.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/IMessageHandler.h"
#include "protocol/TolerantParse.h"
#include "protocol/proto/scene.pb.h"

using namespace Com::Message;

namespace {

struct AroundHandler : NetSocket::MessageHandlerOf<S_SYN_AROUND_DATA> {
    void action() override {}
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(TolerantParse, MalformedTextsBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD"},  // 你好 stays
        {"ab\xE4\xBD", "ab" + fffd},                              // cut inside a character
        {"\xFF" "a", fffd + "a"},
        {"\xC0\xAF", fffd + fffd},              // overlong form
        {"\xED\xA0\x80", fffd + fffd + fffd},  // surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
        {"\xE4\xBD" "x\xF0\x9F\x98\x80", fffd + "x\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.in), c.out) << c.in;
}

TEST(TolerantParse, ACutNameInARecordKeepsTheMessageAndTheOtherFields) {
    S_SYN_AROUND_DATA good;
    good.set_mapid(1001);
    PlayerDataMsg* p = good.add_playerlist();
    p->set_fighterid("F1");
    p->set_name("NAMEX");
    p->set_level(42);
    good.add_playerlist()->set_name("second");
    std::string wire = good.SerializeAsString();
    // Make the first name end inside a three-byte character (same length, so the frame stays whole).
    const size_t at = wire.find("NAMEX");
    ASSERT_NE(at, std::string::npos);
    wire.replace(at, 5, "NAM\xE4\xBD");

    S_SYN_AROUND_DATA strict;
    ASSERT_FALSE(strict.ParseFromString(wire));  // what a strict parse does with it

    AroundHandler h;
    ASSERT_NO_THROW(h.buildMessage(Bytes(wire), 4010));
    const S_SYN_AROUND_DATA& m = *h.message();
    EXPECT_EQ(m.mapid(), 1001);
    ASSERT_EQ(m.playerlist_size(), 2);
    EXPECT_EQ(m.playerlist(0).name(), "NAM\xEF\xBF\xBD");
    EXPECT_EQ(m.playerlist(0).fighterid(), "F1");
    EXPECT_EQ(m.playerlist(0).level(), 42);
    EXPECT_EQ(m.playerlist(1).name(), "second");
}

TEST(TolerantParse, ABrokenWireFormStillFails) {
    S_SYN_AROUND_DATA good;
    good.add_playerlist()->set_name("\xE4\xBD\xA0");
    std::string wire = good.SerializeAsString();
    wire[wire.size() - 1] = '\xFF';  // now also malformed text ...
    const std::vector<uint8_t> cut(wire.begin(), wire.end() - 1);  // ... and cut short
    AroundHandler h;
    EXPECT_THROW(h.buildMessage(cut, 4010), std::runtime_error);
    S_SYN_AROUND_DATA m;
    EXPECT_FALSE(ParseTolerant(m, std::vector<uint8_t>{0x0A, 0x05, 0x01}));  // length past the end
    EXPECT_FALSE(ParseTolerant(m, std::vector<uint8_t>{0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
}
