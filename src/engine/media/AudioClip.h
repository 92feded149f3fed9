#pragma once
// A sound clip: its name, length and format. Clips decoded from bundles keep their bytes; the
// length is read from a WAV header and is kDefaultLength for formats it cannot read.
#include <memory>
#include <string>

#include "engine/asset/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr float kDefaultLength = 1.0f;

    explicit AudioClip(std::string name, float length = kDefaultLength, Bytes bytes = {});

    float length;
    int channels = 1;
    int frequency = 44100;
    bool lengthKnown = true;

    // A clip from stored bytes (any format; only WAV tells its length).
    static std::shared_ptr<AudioClip> FromBytes(std::string name, Bytes bytes);
};

}  // namespace engine
