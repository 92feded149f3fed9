/*
 * Builds audio clips from stored bytes and registers that as the decoder for audio assets during
 * static initialization. FromBytes asks ReadWav for length, channels and rate, then moves the
 * untouched bytes into the clip, whatever their format.
 */
#include "engine/media/AudioClip.h"

#include <cstring>

#include "engine/asset/AssetDecoders.h"

namespace engine {
namespace {

// Assembling byte by byte works for any alignment and host byte order: 44 AC 00 00 in hex reads as
// 44100.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// Length, channels and rate from a RIFF/WAVE header; false when the bytes are not one.
bool ReadWav(const Asset::Bytes& b, float& length, int& channels, int& rate) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = Le32(&b[pos + 4]);
        const uint8_t* body = &b[pos + 8];
        size_t room = b.size() - (pos + 8);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16 && room >= 16) {
            channels = Le16(body + 2);
            rate = int(Le32(body + 4));
            byteRate = Le32(body + 8);
            haveFormat = true;
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // Length is data bytes over bytes per second, so the format chunk must come first:
            // 352800 bytes at 176400 per second last 2 s.
            if (!haveFormat || byteRate == 0) return false;
            // A truncated file plays what it holds.
            length = float(double(size < room ? size : room) / double(byteRate));
            return true;
        }
        if (size > room) return false;
        // Chunks are padded to an even size, so one of 5 bytes advances pos by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return false;
}

const bool g_decoderRegistered = [] {
    assets::RegisterDecoder(AssetKind::Audio, [](std::string name, Asset::Bytes bytes, std::string&) -> AssetPtr {
        return AudioClip::FromBytes(std::move(name), std::move(bytes));
    });
    return true;
}();

}  // namespace

AudioClip::AudioClip(std::string name, float len, Bytes bytes)
    : Asset(std::move(name), AssetKind::Audio, std::move(bytes)), length(len) {}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, Bytes bytes) {
    float len = kDefaultLength;
    int ch = 1, rate = 44100;
    // Must run before bytes is moved into the clip below.
    bool known = ReadWav(bytes, len, ch, rate);
    auto clip = std::make_shared<AudioClip>(std::move(name), known ? len : kDefaultLength, std::move(bytes));
    clip->channels = ch;
    clip->frequency = rate;
    clip->lengthKnown = known;
    return clip;
}

}  // namespace engine
