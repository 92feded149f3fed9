/*
 * Turns JSON data into animation clips and registers the decoder for that asset kind. The decoder
 * parses the bytes, lets FromJson check the document, and then builds the clip that is handed out.
 * Failures come back as null, with the reason in error.
 */
#include "engine/anim/AnimationClip.h"

#include <array>
#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/asset/AssetDecoders.h"
#include "engine/asset/JsonAsset.h"

namespace engine {
namespace {

struct WrapName {
    std::string_view name;
    WrapMode mode;
};
constexpr std::array<WrapName, 5> kWrapModes{{{"Default", WrapMode::Default},
                                              {"Once", WrapMode::Once},
                                              {"Loop", WrapMode::Loop},
                                              {"PingPong", WrapMode::PingPong},
                                              {"ClampForever", WrapMode::ClampForever}}};

// The lambda runs for its side effect while statics are initialised; the bool is only there to
// give it a place to run.
const bool g_decoderRegistered = [] {
    assets::RegisterDecoder(AssetKind::AnimationClip, [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        auto doc = JsonAsset::Parse(bytes, error);
        if (!doc) return nullptr;
        auto clip = AnimationClip::FromJson(name, *doc, error);
        if (!clip) return nullptr;
        // The clip from FromJson carries no bytes, so its length and wrap mode are copied into a
        // new one that takes them over. The bytes may be moved only now, after parsing.
        return std::make_shared<AnimationClip>(std::move(name), clip->length, clip->wrapMode, std::move(bytes));
    });
    return true;
}();

}  // namespace

AnimationClip::AnimationClip(std::string name, float len, WrapMode wrap, Bytes bytes)
    : Asset(std::move(name), AssetKind::AnimationClip, std::move(bytes)), length(len), wrapMode(wrap) {}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string name, const nlohmann::json& doc, std::string& error) {
    // fail reads name by reference, so name must stay intact until the last return moves it.
    auto fail = [&](const std::string& what) -> std::shared_ptr<AnimationClip> {
        error = "animation clip \"" + name + "\": " + what;
        return nullptr;
    };
    if (!doc.is_object()) return fail("the document must be an object");
    // A missing key keeps its default, length 1 and wrap mode Default; a key that is present must
    // be valid or the whole clip is refused.
    float length = 1;
    if (auto it = doc.find("length"); it != doc.end()) {
        if (!it->is_number()) return fail("\"length\" must be a number");
        length = it->get<float>();
        // Tested after the conversion to float, so infinity is refused along with negative
        // numbers; 0 passes.
        if (!std::isfinite(length) || length < 0) return fail("\"length\" must be 0 or more");
    }
    WrapMode wrap = WrapMode::Default;
    if (auto it = doc.find("wrapMode"); it != doc.end()) {
        if (!it->is_string()) return fail("\"wrapMode\" must be a text");
        bool found = false;
        // Names match exactly, case included, so "loop" is refused.
        for (auto& w : kWrapModes)
            if (w.name == it->get<std::string>()) wrap = w.mode, found = true;
        if (!found) return fail("unknown wrap mode \"" + it->get<std::string>() + "\"");
    }
    return std::make_shared<AnimationClip>(std::move(name), length, wrap);
}

}  // namespace engine
