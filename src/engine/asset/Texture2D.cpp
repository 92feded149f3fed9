#include "engine/asset/Texture2D.h"

#include "engine/Log.h"
#include "engine/asset/ImageCodec.h"

namespace engine {

Texture2D::Texture2D(std::string name, uint32_t width, uint32_t height)
    : Asset(std::move(name), AssetKind::Texture) {
    if (width == 0 && height == 0) return;
    if (uint64_t(width) > image::kMaxSide || uint64_t(height) > image::kMaxSide) {
        LogErrorF("texture '{}' of {}x{} exceeds the size limit; left empty", this->name(), width, height);
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * height * 4, 0);
}

bool Texture2D::LoadImage(std::span<const uint8_t> data) {
    std::string error;
    if (TryLoadImage(data, error)) return true;
    LogErrorF("texture '{}': {}", name(), error);
    return false;
}

bool Texture2D::TryLoadImage(std::span<const uint8_t> data, std::string& error) {
    auto decoded = image::Decode(data, error);
    if (!decoded) return false;
    width_ = decoded->width;
    height_ = decoded->height;
    pixels_ = std::move(decoded->rgba);
    return true;
}

Color32 Texture2D::GetPixel(uint32_t x, uint32_t y) const {
    if (x >= width_ || y >= height_) return {};
    const uint8_t* p = pixels_.data() + (size_t(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(uint32_t x, uint32_t y, Color32 c) {
    if (x >= width_ || y >= height_) return;
    uint8_t* p = pixels_.data() + (size_t(y) * width_ + x) * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::string error;
    auto out = image::EncodePng(image::Image{width_, height_, pixels_}, error);
    if (out.empty()) LogErrorF("texture '{}': {}", name(), error);
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::string error;
    auto out = image::EncodeJpeg(image::Image{width_, height_, pixels_}, quality, error);
    if (out.empty()) LogErrorF("texture '{}': {}", name(), error);
    return out;
}

void Texture2D::Unload() {
    std::vector<uint8_t>().swap(pixels_);
    width_ = height_ = 0;
    Asset::Unload();
}

}  // namespace engine
