#pragma once
// A description asset stored as a JSON document (atlases, fonts, shaders, shader-variant
// collections, animator controllers, clips, materials; templates and scenes until the
// engine core registers its own decoder for them).
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset/Asset.h"

namespace engine {

class JsonAsset : public Asset {
public:
    JsonAsset(std::string name, AssetKind kind, Bytes bytes, nlohmann::json document);
    ~JsonAsset() override;

    // Parses bytes as a JSON document (at most kMaxDepth levels deep); nothing, with the
    // reason in error, when they are not one.
    static std::optional<nlohmann::json> Parse(std::span<const uint8_t> bytes, std::string& error);
    static constexpr int kMaxDepth = 200;

    // The document (null once unloaded).
    const nlohmann::json& json() const;

    void Unload() override;

private:
    std::unique_ptr<nlohmann::json> doc_;
};

}  // namespace engine
