#pragma once
// A clip of the legacy animation player: a name, a length in seconds and how it wraps. Read
// from a JSON data asset: {"length": 1.5, "wrapMode": "Loop"} (Once, Loop, PingPong,
// ClampForever; Default follows the player's own mode).
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset/Asset.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationClip : public Asset {
public:
    explicit AnimationClip(std::string name, float length = 1, WrapMode wrap = WrapMode::Default, Bytes bytes = {});

    float length;
    WrapMode wrapMode;
    bool legacy = true;

    static std::shared_ptr<AnimationClip> FromJson(std::string name, const nlohmann::json& doc, std::string& error);
};

}  // namespace engine
