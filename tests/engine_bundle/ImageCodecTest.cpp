/*
 * Encodes a small generated texture as PNG and JPEG, reads it back, and checks that bad or
 * oversized images are refused. PNG has to return the exact pixels, while JPEG is lossy and is
 * compared within a tolerance. A failed load has to leave the texture's size as it was.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/asset/ImageCodec.h"
#include "engine/asset/Texture2D.h"

namespace {

using engine::Color32;
using engine::Texture2D;

// Red grows with x and green with y, to 240 and 224 at most, so no value overflows a byte and
// swapped axes would show.
std::unique_ptr<Texture2D> Gradient() {
    auto t = std::make_unique<Texture2D>("g", 16, 8);
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 16; ++x) t->SetPixel(x, y, Color32{uint8_t(x * 16), uint8_t(y * 32), 100, 255});
    return t;
}

TEST(ImageCodecTest, PngRoundTripIsExactAndJpegIsClose) {
    auto src = Gradient();
    // A nearly transparent pixel, to show that alpha and the colour beneath it both survive.
    src->SetPixel(0, 0, Color32{1, 2, 3, 4});
    Texture2D png("png");
    ASSERT_TRUE(png.LoadImage(src->EncodeToPNG()));
    EXPECT_EQ(png.pixels(), src->pixels());

    auto jpegBytes = Gradient()->EncodeToJPG(95);
    ASSERT_TRUE(engine::image::IsJpeg(jpegBytes));
    Texture2D jpg("jpg");
    ASSERT_TRUE(jpg.LoadImage(jpegBytes));
    ASSERT_EQ(jpg.width(), 16u);
    ASSERT_EQ(jpg.height(), 8u);
    // The source pixel is 8 * 16 = 128 red and 4 * 32 = 128 green.
    Color32 c = jpg.GetPixel(8, 4), want = Gradient()->GetPixel(8, 4);
    EXPECT_NEAR(c.r, want.r, 12);
    EXPECT_NEAR(c.g, want.g, 12);
    EXPECT_EQ(c.a, 255);
}

TEST(ImageCodecTest, BadImagesAreRefusedAndTheTextureKept) {
    auto png = Gradient()->EncodeToPNG();
    auto jpg = Gradient()->EncodeToJPG();
    // A PNG header claiming 100000 x 1 pixels (CRC fixed up is not needed: it is refused first or by the CRC).
    auto wide = png;
    // Bytes 16 to 19 of a PNG hold the width, high byte first: 0x000186A0 is 100000.
    wide[16] = 0x00, wide[17] = 0x01, wide[18] = 0x86, wide[19] = 0xA0;
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'h', 'e', 'l', 'l', 'o'},
        std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2),
        std::vector<uint8_t>(jpg.begin(), jpg.begin() + 40),
        std::vector<uint8_t>(png.begin(), png.begin() + 8),
        wide,
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        engine::LogCapture log;
        auto t = Gradient();
        EXPECT_FALSE(t->LoadImage(bad[i]));
        EXPECT_EQ(t->width(), 16u);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
}

TEST(ImageCodecTest, OversizedImagesAreNotEncodedOrCreated) {
    std::string error;
    // The buffer matches the stated size, so the side one past the limit is the only fault.
    engine::image::Image img{engine::image::kMaxSide + 1, 1, std::vector<uint8_t>((engine::image::kMaxSide + 1) * 4)};
    EXPECT_TRUE(engine::image::EncodePng(img, error).empty());
    EXPECT_NE(error.find("size limit"), std::string::npos);
    engine::LogCapture log;
    // At 4 bytes a pixel this would need 40 GB; the texture stays 0 x 0 with no pixels instead.
    Texture2D t("huge", 100000, 100000);
    EXPECT_EQ(t.width(), 0u);
    EXPECT_TRUE(t.pixels().empty());
}

}  // namespace
