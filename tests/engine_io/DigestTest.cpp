/*
 * Checks the MD5 and Base64 helpers against fixed answers. The MD5 tests also hash the same bytes
 * from memory, a stream and a file and expect one result; the Base64 test encodes, decodes back
 * and feeds in malformed text. Decoding and file hashing return an optional that is empty on
 * failure.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "TempDir.h"

namespace digest = engine::digest;

namespace {

TEST(Digest, Md5KnownValues) {
    // The last input is built with an explicit length of 2, since a string made from the bare
    // literal would end at its zero byte.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string("\0\x01", 2), "441077cc9e57554dd476bdfb8b8b8102"},
    };
    for (auto& [in, hex] : cases) EXPECT_EQ(digest::Md5Hex(in), hex) << in;
}

TEST(Digest, Md5OfStreamAndFileMatchesBytes) {
    std::string big(200000, '\0');
    // 31 is odd, so the pattern runs through all 256 byte values before it repeats.
    for (size_t i = 0; i < big.size(); ++i) big[i] = char(i * 31 + 7);
    const std::string expected = digest::Md5Hex(big);
    std::istringstream in(big);
    EXPECT_EQ(digest::Md5HexOfStream(in), expected);

    TempDir dir;
    ASSERT_TRUE(engine::files::WriteAllText(dir / "big.bin", big));
    EXPECT_EQ(digest::Md5HexOfFile(dir / "big.bin"), expected);
    EXPECT_FALSE(digest::Md5HexOfFile(dir / "none.bin").has_value());
}

TEST(Digest, Base64RoundTripAndRefusal) {
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff", 2), "AP8="},
    };
    for (auto& [raw, enc] : cases) {
        EXPECT_EQ(digest::Base64Encode(raw), enc);
        auto back = digest::Base64Decode(enc);
        ASSERT_TRUE(back.has_value()) << enc;
        EXPECT_EQ(std::string(back->begin(), back->end()), raw);
    }
    // The newline is skipped: eight letters in two groups of four give six bytes.
    EXPECT_EQ(digest::Base64Decode("Zm9v\nYmFy").value().size(), 6u);
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zm8=", "=Zg="}) {
        EXPECT_FALSE(digest::Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
