/*
 * Checks AES-256 in ECB mode with PKCS7 padding, and the random byte source. Input that can be
 * sealed is compared with a known block or opened again to the same bytes, while unusable keys,
 * lengths and padding must give an empty optional. Byte strings are written as hex and converted
 * by a small helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Cipher.h"

namespace cipher = engine::cipher;

namespace {

// Two digits make one byte. A single digit left at the end is ignored, and stoi throws on a pair
// that does not start with a hex digit.
std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::vector<uint8_t> Key() { return Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"); }

// The published AES-256 example block, then PKCS7: a whole block of padding follows a full block.
TEST(Cipher, Aes256EcbMatchesTheKnownBlockAndPadsWithPkcs7) {
    const std::vector<uint8_t> plain = Hex("00112233445566778899aabbccddeeff");
    std::optional<std::vector<uint8_t>> sealed = cipher::Aes256EcbEncrypt(Key(), plain);
    ASSERT_TRUE(sealed);
    ASSERT_EQ(sealed->size(), 32u);
    EXPECT_EQ(std::vector<uint8_t>(sealed->begin(), sealed->begin() + 16), Hex("8ea2b7ca516745bfeafc49904b496089"));
    EXPECT_EQ(cipher::Aes256EcbDecrypt(Key(), *sealed), plain);

    // The lengths lie around the block edge. Padding always adds 1 to 16 bytes, so 0 and 15 bytes
    // seal to 16, and 17 bytes to 32.
    for (size_t n : {0u, 1u, 15u, 17u}) {
        std::vector<uint8_t> text(n, uint8_t('a'));
        auto s = cipher::Aes256EcbEncrypt(Key(), text);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(cipher::Aes256EcbDecrypt(Key(), *s), text) << n;
    }
}

TEST(Cipher, WrongKeysPartialBlocksAndBadPaddingAreRefused) {
    EXPECT_FALSE(cipher::Aes256EcbEncrypt(Hex("0011"), Hex("00")));
    auto sealed = cipher::Aes256EcbEncrypt(Key(), Hex("00112233"));
    ASSERT_TRUE(sealed);
    EXPECT_FALSE(cipher::Aes256EcbDecrypt(Hex("0011"), *sealed));
    // One byte short of a whole block, so it is refused for its length.
    EXPECT_FALSE(cipher::Aes256EcbDecrypt(Key(), std::vector<uint8_t>(sealed->begin(), sealed->end() - 1)));
    EXPECT_FALSE(cipher::Aes256EcbDecrypt(Key(), {}));
    std::vector<uint8_t> otherKey = Key();
    otherKey[0] ^= 1;
    // Another key leaves garbage whose padding almost never checks; this pair is known not to.
    EXPECT_FALSE(cipher::Aes256EcbDecrypt(otherKey, *sealed));
    auto random = cipher::RandomBytes(32);
    ASSERT_TRUE(random);
    EXPECT_EQ(random->size(), 32u);
}

}  // namespace
