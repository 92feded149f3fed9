/*
 * Holds an RGBA pixel buffer whose allocation is put off until something needs the bytes. Until
 * then an empty buffer with a non-zero size stands for transparent black, which GetPixel returns
 * without allocating. Writing, encoding and pixels() go through Fill first.
 */
#include "engine/asset/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/asset/ImageCodec.h"

namespace engine {

Texture2D::Texture2D(std::string name, uint32_t width, uint32_t height)
    : Asset(std::move(name), AssetKind::Texture) {
    if (width == 0 && height == 0) return;
    if (uint64_t(width) > image::kMaxSide || uint64_t(height) > image::kMaxSide) {
        // The name parameter has been moved into the base class by now, so the stored name is read
        // through this.
        LogErrorF("texture '{}' of {}x{} exceeds the size limit; left empty", this->name(), width, height);
        return;
    }
    width_ = width;
    height_ = height;
}

void Texture2D::Fill() const {
    const size_t size = size_t(width_) * height_ * 4;
    // A buffer that already fits is left alone, so repeated calls keep the pixels written so far.
    if (pixels_.size() != size) pixels_.assign(size, 0);
}

bool Texture2D::LoadImage(std::span<const uint8_t> data) {
    std::string error;
    if (TryLoadImage(data, error)) return true;
    LogErrorF("texture '{}': {}", name(), error);
    return false;
}

bool Texture2D::TryLoadImage(std::span<const uint8_t> data, std::string& error) {
    auto decoded = image::Decode(data, error);
    // Size and pixels are replaced together and after decoding has succeeded, so a failure leaves
    // the old picture whole.
    if (!decoded) return false;
    width_ = decoded->width;
    height_ = decoded->height;
    pixels_ = std::move(decoded->rgba);
    return true;
}

Color32 Texture2D::GetPixel(uint32_t x, uint32_t y) const {
    if (x >= width_ || y >= height_ || pixels_.empty()) return {};
    const uint8_t* p = pixels_.data() + (size_t(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Pixel centres lie half a pixel in, hence the - 0.5. With size 4, t = 0.5 gives p = 1.5: pixels 1
// and 2, blended half and half. At t = 0, p = -0.5 and both indices clamp to 0, which yields the
// edge pixel.
Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color(0, 0, 0, 0);
    auto axis = [](float t, uint32_t size, uint32_t& i0, uint32_t& i1, float& f) {
        float p = t * float(size) - 0.5f;
        float fl = std::floor(p);
        f = p - fl;
        // Clamped while still a float, because converting a negative float to uint32_t is
        // undefined.
        auto clampIdx = [size](float i) { return uint32_t(std::clamp(i, 0.0f, float(size - 1))); };
        i0 = clampIdx(fl);
        i1 = clampIdx(fl + 1);
    };
    uint32_t x0, x1, y0, y1;
    float fx, fy;
    axis(u, width_, x0, x1, fx);
    axis(v, height_, y0, y1, fy);
    auto toColor = [](Color32 c) { return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); };
    Color top = Color::Lerp(toColor(GetPixel(x0, y0)), toColor(GetPixel(x1, y0)), fx);
    Color bottom = Color::Lerp(toColor(GetPixel(x0, y1)), toColor(GetPixel(x1, y1)), fx);
    return Color::Lerp(top, bottom, fy);
}

// Every caller shares this one object, so a write to it or an Unload shows everywhere it is used.
const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>("white", 4, 4);
        for (uint32_t y = 0; y < 4; ++y)
            for (uint32_t x = 0; x < 4; ++x) t->SetPixel(x, y, Color32{255, 255, 255, 255});
        return t;
    }();
    return white;
}

void Texture2D::SetPixel(uint32_t x, uint32_t y, Color32 c) {
    if (x >= width_ || y >= height_) return;
    Fill();
    uint8_t* p = pixels_.data() + (size_t(y) * width_ + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::string error;
    auto out = image::EncodePng(image::Image{width_, height_, pixels()}, error);
    if (out.empty()) LogErrorF("texture '{}': {}", name(), error);
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::string error;
    auto out = image::EncodeJpeg(image::Image{width_, height_, pixels()}, quality, error);
    if (out.empty()) LogErrorF("texture '{}': {}", name(), error);
    return out;
}

void Texture2D::Unload() {
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    width_ = height_ = 0;
    Asset::Unload();
}

}  // namespace engine
