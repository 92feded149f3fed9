/*
 * Keeps a parsed JSON document beside the asset's raw bytes, with a depth-limited parser that
 * reports failure as text instead of throwing.
 */
#include "engine/asset/JsonAsset.h"

#include <nlohmann/json.hpp>

namespace engine {

JsonAsset::JsonAsset(std::string name, AssetKind kind, Bytes bytes, nlohmann::json document)
    : Asset(std::move(name), kind, std::move(bytes)), doc_(std::make_unique<nlohmann::json>(std::move(document))) {}

// Defined here because unique_ptr needs the complete json type to delete it, and the header just
// forward-declares it.
JsonAsset::~JsonAsset() = default;

std::optional<nlohmann::json> JsonAsset::Parse(std::span<const uint8_t> bytes, std::string& error) {
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), limit, /*allow_exceptions=*/false);
    // Tested first, since the callback's refusal also discards values and would otherwise read as
    // invalid JSON.
    if (tooDeep) {
        error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    if (doc.is_discarded()) {
        error = "not a valid JSON document";
        return std::nullopt;
    }
    return doc;
}

const nlohmann::json& JsonAsset::json() const {
    // Gives the returned reference something to bind to after Unload.
    static const nlohmann::json kNull;
    return doc_ ? *doc_ : kNull;
}

void JsonAsset::Unload() {
    doc_.reset();
    Asset::Unload();
}

}  // namespace engine
