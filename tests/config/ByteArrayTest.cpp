/*
 * Checks the reader and writer of binary config data: a case lays out bytes with the Bytes
 * builder, wraps them through Over and compares the values read, the cursor and the error raised.
 * Reads and writes share one cursor, so expectations follow the byte layout, and a case that reads
 * back what it wrote first sets the position to 0. Malformed data is expected as
 * config::ResReadError, while writing to borrowed bytes is a std::logic_error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Fixture.h"
#include "config/Bean.h"
#include "config/ByteArray.h"

using config_test::Bytes;

namespace {

// The argument is usually a temporary that is gone when the statement ends, so the cases rely on
// ByteArray(b.b) keeping its own bytes, unlike ByteArray::View.
ByteArray Over(const Bytes& b) { return ByteArray(b.b); }

}  // namespace

TEST(ByteArray, ReadsBigEndianIntsWhateverTheMachine) {
    // 4 + 4 + 2 + 2 bytes: the two ints and two shorts use up all twelve, so the closing ReadByte
    // finds nothing.
    auto b = Over(Bytes().raw({0x00, 0x00, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFE, 0x01, 0x02, 0x80, 0x00}));
    EXPECT_EQ(b.ReadInt(), 258);
    EXPECT_EQ(b.ReadInt(), -2);
    EXPECT_EQ(b.ReadShort(), 0x0102);
    EXPECT_EQ(b.ReadShort(), -32768);
    EXPECT_THROW(b.ReadByte(), config::ResReadError);
}

TEST(ByteArray, FixedWidthReadWithTooFewBytesFailsAtTheEnd) {
    auto b = Over(Bytes().raw({1, 2, 3}));
    EXPECT_THROW(b.ReadInt(), config::ResReadError);
    EXPECT_EQ(b.Remaining(), 0u) << "the cursor is at the end after the failed read";
    auto l = Over(Bytes().raw({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_THROW(l.ReadLong(), config::ResReadError);
    EXPECT_EQ(l.Remaining(), 0u);
}

TEST(ByteArray, FloatsAndLongsAreBigEndianIeee) {
    // 0x3FC00000 is 1.5 as an IEEE float. The long has high word 1 and low word 2; swapped words
    // would give 2 * 2^32 + 1.
    auto b = Over(Bytes().raw({0x3F, 0xC0, 0x00, 0x00, 0, 0, 0, 1, 0, 0, 0, 2}));
    EXPECT_FLOAT_EQ(b.ReadFloat(), 1.5f);
    EXPECT_EQ(b.ReadLong(), (int64_t{1} << 32) + 2);
}

TEST(ByteArray, StringCounts) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
        std::string text;
        int32_t posAfter;
    };
    // The count is in bytes, not characters: two Chinese characters of three bytes each end at 4 +
    // 6 = 10. posAfter is read only when ok is set.
    std::vector<Case> cases = {
        {"empty consumes exactly four bytes", Bytes().i32(0).i32(99), true, "", 4},
        {"ascii", Bytes().str("abc"), true, "abc", 7},
        {"chinese", Bytes().str("检查"), true, "检查", 10},
        {"negative count", Bytes().i32(-1).raw({'a', 'b'}), false, "", 0},
        {"count past the cap", Bytes().i32(10'000'001), false, "", 0},
        {"count past the data", Bytes().i32(5).raw({'a', 'b'}), false, "", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = Over(c.bytes);
        if (c.ok) {
            EXPECT_EQ(b.ReadUTF(), c.text);
            EXPECT_EQ(b.Position(), c.posAfter);
        } else {
            EXPECT_THROW(b.ReadUTF(), config::ResReadError);
        }
    }
}

TEST(ByteArray, BadStringCountCarriesTheGameMessage) {
    for (int32_t n : {-1, 10'000'001, std::numeric_limits<int32_t>::min()}) {
        auto b = Over(Bytes().i32(n));
        try {
            b.ReadUTF();
            FAIL() << n;
        } catch (const config::ResReadError& e) {
            EXPECT_STREQ(e.what(), "检查下res表结构");
        }
    }
}

TEST(ByteArray, LargestStringCountIsAcceptedWhenTheBytesAreThere) {
    Bytes b;
    b.i32(10'000'000);
    // Exactly at the cap, which is therefore inclusive; one more is refused in the cases above.
    b.b.resize(b.b.size() + 10'000'000, 'x');
    auto a = Over(b);
    EXPECT_EQ(a.ReadUTF().size(), 10'000'000u);
}

TEST(ByteArray, MalformedUtf8IsRefused) {
    std::vector<std::vector<uint8_t>> bad = {
        {0x80},                    // lone continuation
        {0xC0, 0xAF},              // overlong slash
        {0xE4, 0xB8},              // cut inside a character
        {0xED, 0xA0, 0x80},        // surrogate
        {0xF4, 0x90, 0x80, 0x80},  // past U+10FFFF
        {0xFF},
        {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0xC3},  // bad byte after an ASCII run
    };
    for (auto& s : bad) {
        Bytes b;
        // The count matches the data, so only the encoding check can refuse the string.
        b.i32(static_cast<int32_t>(s.size()));
        b.b.insert(b.b.end(), s.begin(), s.end());
        auto a = Over(b);
        EXPECT_THROW(a.ReadUTF(), config::ResReadError) << int(s[0]);
    }
}

TEST(ByteArray, WritesAreBigEndianAndReadBack) {
    ByteArray b;
    b.WriteInt(258);
    b.SetPosition(0);
    EXPECT_EQ(b.ReadInt(), 258);

    ByteArray s;
    s.WriteUTF("abc");
    auto bytes = s.buffer();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), (std::vector<uint8_t>{0, 0, 0, 3, 'a', 'b', 'c'}));

    ByteArray w;
    w.WriteShort(0x12345);  // low 16 bits
    w.WriteUnsignedInt(0xFFFFFFFEu);
    w.WriteStringBytes("hi");  // little-endian count
    // An empty string adds nothing here, not even a zero count, so the expected bytes end with
    // "hi".
    w.WriteStringBytes("");
    auto wb = w.buffer();
    EXPECT_EQ(std::vector<uint8_t>(wb.begin(), wb.end()),
              (std::vector<uint8_t>{0x23, 0x45, 0xFF, 0xFF, 0xFF, 0xFE, 2, 0, 0, 0, 'h', 'i'}));
}

TEST(ByteArray, NullStringWritesAnEmptyCount) {
    struct Row : Bean<Row> {};
    ByteArray b;
    Row::writeString(b, std::nullopt);
    auto bytes = b.buffer();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), (std::vector<uint8_t>{0, 0, 0, 0}));
    b.SetPosition(0);
    // Null and empty share one encoding, so a null string comes back as "".
    EXPECT_EQ(Row::readString(b), "");
}

TEST(ByteArray, VariableLengthStringAndShortCopies) {
    auto b = Over(Bytes().raw({0x03, 'x', 'y', 'z', 'q'}));
    EXPECT_EQ(b.ReadUTF8Bytes(), "xyz");
    uint8_t dst[4] = {};
    // Offset 1, three bytes wanted: the short copy reports 1 instead of throwing.
    EXPECT_EQ(b.ReadBytes(dst, 1, 3), 1);  // only one byte left
    EXPECT_EQ(dst[1], 'q');
    // Both bytes carry the high bit that says the length goes on, so the data ends before the
    // length does.
    auto cut = Over(Bytes().raw({0x80, 0x80}));
    EXPECT_THROW(cut.ReadUTF8Bytes(), config::ResReadError);
}

TEST(ByteArray, BorrowedBytesAreReadOnly) {
    std::vector<uint8_t> data = {0, 0, 0, 1};
    ByteArray v = ByteArray::View(data);
    EXPECT_EQ(v.ReadInt(), 1);
    EXPECT_THROW(v.WriteInt(2), std::logic_error);
}
