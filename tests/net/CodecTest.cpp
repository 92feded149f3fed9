// The binary message stream and the bit array.
#include <any>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/BitsArray.h"
#include "common/MsgStream.h"
#include "net/Protocol_base.h"

using namespace NetSocket;
using V = std::vector<uint8_t>;

TEST(MsgStream, ByteOrderFollowsTheSwitch) {
    MsgStream big;
    // True selects big-endian for reads and writes; a new stream is little-endian.
    big.bool_ = true;
    big.WriteBytes(int32_t(0x01020304));
    EXPECT_EQ(big.OutByte(), (V{1, 2, 3, 4}));
    MsgStream little;
    little.WriteBytes(int32_t(0x01020304));
    EXPECT_EQ(little.OutByte(), (V{4, 3, 2, 1}));

    const V sixteen{0, 0, 0, 0x10};
    int32_t v = 0;
    // The read starts at position 0, since OutByte has emptied the stream, and moves on by the
    // four bytes it takes.
    big.Read(sixteen, v);
    EXPECT_EQ(v, 16);
    EXPECT_EQ(big.position(), 4u);
}

TEST(MsgStream, TextHeaderAndPieces) {
    MsgStream big;
    big.bool_ = true;
    big.WriteBytes(std::string_view("ab"));
    // The two header bytes fit ((length + 1) << 4) | 3, where the extra one is the closing 0 byte:
    // for "ab", 3 << 4 | 3 = 0x33. The header follows the stream's byte order; the characters do
    // not.
    EXPECT_EQ(big.OutByte(), (V{0x00, 0x33, 0x61, 0x62, 0x00}));
    MsgStream little;
    little.WriteBytes(std::string_view("ab"));
    EXPECT_EQ(little.OutByte(), (V{0x33, 0x00, 0x61, 0x62, 0x00}));
    // With the closing 0 this text counts 4,096 bytes, and 4096 << 4 no longer fits in 16 bits.
    // Only the low 3 is left, so the header reads 00 03.
    big.WriteBytes(std::string_view(std::string(4095, 'x')));
    const V longText = big.OutByte();
    EXPECT_EQ(longText[0], 0x00);
    EXPECT_EQ(longText[1], 0x03);
    EXPECT_TRUE(big.OutByte().empty());
    // Writes the bare characters, with neither header nor closing 0.
    big.WriteBytesText("ab");
    EXPECT_EQ(big.OutByte(), (V{0x61, 0x62}));
    // A negative int8_t is refused before anything is written, so the position stays at 0.
    EXPECT_THROW(big.WriteBytes(int8_t(-1)), std::overflow_error);
    EXPECT_EQ(big.GetPosition(), 0u);
}

TEST(MsgStream, ReadsCheckTheLength) {
    MsgStream s;
    const V data{1, 2, 3};
    int32_t v = 0;
    EXPECT_THROW(s.Read(data, v), std::out_of_range);
    V out;
    s.setReadIndex(2);
    // Copies bytes 0 and 1 although the position is 2, and still moves the position on by the
    // length: 2 + 2 = 4, beyond the three bytes of data.
    s.Read(data, 0, 2, out);  // from the offset, not the position
    EXPECT_EQ(out, (V{1, 2}));
    EXPECT_EQ(s.position(), 4u);
    EXPECT_FALSE(MsgStream().IsAvailable(10));

    MsgStream t;
    std::string text = "kept";
    t.ReadStr(V{'a', 'b'}, text);  // no 0 byte: unchanged
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(t.position(), 0u);
    // Stops at the 0 byte and steps over it, so the position is 3 and 'c' is next.
    t.ReadStr(V{'a', 'b', 0, 'c'}, text);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(t.position(), 3u);
}

TEST(MsgStream, CharactersAreCodesZeroTo255) {
    MsgStream s;
    const V data{0x41, 0xE9, 0xFF};
    // Each read takes one byte. The two values above 0x7F show that the byte is not sign-extended;
    // 0xE9 would otherwise become 0xFFE9.
    for (const int want : {0x41, 0xE9, 0xFF}) {
        char16_t c = 0;
        s.Read(data, c);
        EXPECT_EQ(int(c), want);
    }
    EXPECT_EQ(s.position(), 3u);
    MsgStream w;
    w.WriteBytes(char16_t(0x01E9));  // only the low 8 bits go out
    w.WriteBytes(char16_t(0x00FF));
    EXPECT_EQ(w.OutByte(), (V{0xE9, 0xFF}));
}

TEST(BitsArray, PacksLeastSignificantBitFirst) {
    BitsArray a;
    a.write_bool(true);
    // The bool takes bit 0 and the 5 (binary 101) takes bits 1 to 3, so the byte is 1 + (5 << 1) =
    // 0x0B.
    a.write_uint(5, 3);
    EXPECT_EQ(a.get_byte_size(), 1u);
    EXPECT_EQ(a.bytes()[0], 0x0B);

    BitsArray s;
    s.write_str("ab");
    EXPECT_EQ(s.get_byte_size(), 3u);
    EXPECT_EQ(V(s.bytes().begin(), s.bytes().begin() + 3), (V{0x61, 0x62, 0x00}));
}

TEST(BitsArray, RoundTrips) {
    BitsArray w;
    // The fields carry no type or width of their own, so the reads below must repeat the same
    // order and widths. The first four take 4 + 20 + 1 + 8 = 33 bits, so the text is written after
    // an uneven number of bits.
    w.write_int(-3, 4);
    w.write_uint(0xABCDE, 20);
    w.write_bool(false);
    w.write_decimal(0.0f, 8);
    w.write_str("hi");
    BitsArray r;
    r.set_byte_ary(std::vector<uint8_t>(w.bytes().begin(), w.bytes().begin() + w.get_byte_size()));
    EXPECT_EQ(r.read_int(4), -3);
    EXPECT_EQ(r.read_uint(20), 0xABCDEu);
    EXPECT_FALSE(r.read_bool());
    EXPECT_EQ(r.read_uint(8), 127u);  // decimal 0.0 in 8 bits
    EXPECT_EQ(r.read_str(), "hi");
    EXPECT_EQ(r.read_str(), "");  // past the data

    BitsArray full;
    full.set_byte_ary(V{0xFF});
    // All bits set is the top of the range, 1.0, while 0.0 was stored as 127, just below the
    // middle of 0 to 255.
    EXPECT_FLOAT_EQ(full.read_decimal(8), 1.0f);
}

// The byte-order helpers of the two fractions reverse the whole value only when the stream is
// big-endian: a float's four bytes, a double's eight.
TEST(MsgStream, FractionByteOrderHelpers) {
    const float f = 1.5f;          // 3F C0 00 00
    const double d = -2.25;        // C0 02 00 00 00 00 00 00
    MsgStream little;
    // Bit patterns are compared because a reversed fraction is an arbitrary number, possibly a
    // NaN, which never equals itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(little.ntoh32(f)), std::bit_cast<uint32_t>(f));
    EXPECT_EQ(std::bit_cast<uint64_t>(little.ntoh32(d)), std::bit_cast<uint64_t>(d));
    MsgStream big;
    big.bool_ = true;
    EXPECT_EQ(std::bit_cast<uint32_t>(big.ntoh32(f)), 0x0000C03Fu);
    EXPECT_EQ(std::bit_cast<uint64_t>(big.ntoh32(d)), 0x00000000000002C0ull);
    // Reversing twice restores the number, so plain comparison works here.
    EXPECT_EQ(big.ntoh32(big.ntoh32(d)), d);
}

// A package of the older protocol: each read or write starts from a fresh stream and the
// reads hand the package itself back.
TEST(OlderProtocol, PackagesStartFreshStreamsAndKeepTheirType) {
    Protocol_base p;
    p.msg_type_ = send_rpc_id_define::C2S_MOVE;
    EXPECT_EQ(p.getType(), 60009u);
    p.writebyte();
    ASSERT_NE(p.ms, nullptr);
    p.ms->WriteBytes(int32_t(7));
    MsgStream* first = p.ms.get();
    BitsArray bits;
    // Calling through the interface shows that the override is reached and that the pointer handed
    // back is still this package.
    Iclient_requst& asPackage = p;
    EXPECT_EQ(asPackage.readbyte(bits), &p);
    EXPECT_NE(p.ms.get(), first);
    EXPECT_EQ(p.ms->GetPosition(), 0u) << "the written bytes belong to the old stream";
    EXPECT_EQ(asPackage.readbyte(std::any(V{1, 2})), &p);
    const std::pair<uint32_t, uint32_t> ids[] = {
        {rec_type_id_defien::S2C_TKP_RET_LOGIN, 10002},  {rec_full_type_id_defien::S2C_FULL_RET_RPC_DESC, 30001},
        {rec_full_type_id_defien::S2C_FULL_RET_VER, 30002}, {rec_rpc_id_defien::S2C_MOVE, 50009},
        {rec_rpc_id_defien::S2C_DIE, 50025},             {send_type_id_define::C2S_ASK_LOGIN, 20002},
        {send_type_id_define::C2S_GM_COMMAND, 20050},     {send_full_type_id_define::C2S_FULL_TEST, 40001},
    };
    for (const auto& [id, expected] : ids) EXPECT_EQ(id, expected);
    // The id 0x123 ends up above the low byte, and the flag 1 makes that byte A0. The two checks
    // below read the flag back from an rpc header.
    EXPECT_EQ(Protocol_base::make_type_pkg_header(0x123, 1), 0x123A0u);
    EXPECT_TRUE(Protocol_base::_is_pkg_compressed(Protocol_base::make_rpc_pkg_header(0x123, 1)));
    EXPECT_FALSE(Protocol_base::_is_pkg_compressed(Protocol_base::make_rpc_pkg_header(0x123, 0)));
}
