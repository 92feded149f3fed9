#pragma once
// A 2D texture: width, height and 8-bit RGBA pixels, rows top first. Nothing is drawn; the
// pixels are kept so the game can read sizes, compare images and upload photos.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/asset/Asset.h"
#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

class Texture2D : public Asset {
public:
    explicit Texture2D(std::string name = {}, uint32_t width = 0, uint32_t height = 0);

    uint32_t width() const { return width_; }
    uint32_t height() const { return height_; }
    const std::vector<uint8_t>& pixels() const {
        Fill();
        return pixels_;
    }

    // Replaces size and pixels from PNG or JPEG bytes; false (logged, texture unchanged)
    // when the bytes are not a valid image.
    bool LoadImage(std::span<const uint8_t> data);
    // The same without logging: the reason goes to error.
    bool TryLoadImage(std::span<const uint8_t> data, std::string& error);

    // Out-of-range coordinates read as transparent black and are ignored on write.
    Color32 GetPixel(uint32_t x, uint32_t y) const;
    void SetPixel(uint32_t x, uint32_t y, Color32 c);
    // The colour at normalised coordinates (u along x, v along GetPixel's y), blending the
    // four nearest pixels (pixel centres at (i + 0.5) / size, edges clamped). A texture
    // without pixels reads transparent black.
    Color GetPixelBilinear(float u, float v) const;

    // A shared 4 x 4 opaque white texture named "white" (stands in where no texture is set).
    static const std::shared_ptr<Texture2D>& whiteTexture();

    // Empty (and logged) on failure.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    void Unload() override;

private:
    // A texture made by size holds transparent black; its bytes are made on first use, since
    // most such textures (every atlas page) are only ever asked their size.
    void Fill() const;

    uint32_t width_ = 0;
    uint32_t height_ = 0;
    mutable std::vector<uint8_t> pixels_;
};

}  // namespace engine
