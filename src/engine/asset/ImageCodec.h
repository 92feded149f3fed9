#pragma once
// PNG and JPEG to and from 8-bit RGBA pixels (rows top first). Decoding refuses images
// larger than the limits below, so a hostile header cannot make us allocate without bound.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::image {

constexpr uint32_t kMaxSide = 8192;
constexpr uint64_t kMaxPixels = 32ull * 1024 * 1024;

struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

bool IsPng(std::span<const uint8_t> data);
bool IsJpeg(std::span<const uint8_t> data);

// PNG or JPEG by signature; nothing (with the reason in error) for anything else.
std::optional<Image> Decode(std::span<const uint8_t> data, std::string& error);
std::optional<Image> DecodePng(std::span<const uint8_t> data, std::string& error);
std::optional<Image> DecodeJpeg(std::span<const uint8_t> data, std::string& error);

// Empty on failure (with the reason in error).
std::vector<uint8_t> EncodePng(const Image& image, std::string& error);
// quality 1..100; alpha is dropped.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality, std::string& error);

}  // namespace engine::image
