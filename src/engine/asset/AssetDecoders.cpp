/*
 * Maps each asset kind to the function that turns stored bytes into an object, through one table
 * indexed by the kind's value. The table starts with the built-in decoders; RegisterDecoder swaps
 * a slot and hands back the old decoder, and Decode looks the slot up and calls it.
 */
#include "engine/asset/AssetDecoders.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/asset/JsonAsset.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/AssetBundleManifest.h"

namespace engine::assets {
namespace {

// Relies on Audio being the last enumerator: a kind added after it would fall outside the table.
constexpr size_t kKindCount = size_t(AssetKind::Audio) + 1;

AssetPtr DecodeText(std::string name, Asset::Bytes bytes, std::string&) {
    return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
}

AssetPtr DecodeTexture(std::string name, Asset::Bytes bytes, std::string& error) {
    auto tex = std::make_shared<Texture2D>(std::move(name));
    if (!tex->TryLoadImage(bytes, error)) return nullptr;
    return tex;
}

AssetPtr DecodeRaw(AssetKind kind, std::string name, Asset::Bytes bytes) {
    return std::make_shared<Asset>(std::move(name), kind, std::move(bytes));
}

Decoder JsonDecoder(AssetKind kind) {
    return [kind](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        // Parsing comes first because the same bytes are then moved into the asset, which keeps
        // them beside the parsed document.
        auto doc = JsonAsset::Parse(bytes, error);
        if (!doc) return nullptr;
        return std::make_shared<JsonAsset>(std::move(name), kind, std::move(bytes), std::move(*doc));
    };
}

std::array<Decoder, kKindCount> MakeDefaults() {
    std::array<Decoder, kKindCount> d;
    for (size_t i = 0; i < kKindCount; ++i) {
        auto kind = AssetKind(i);
        if (IsJsonKind(kind)) d[i] = JsonDecoder(kind);
    }
    d[size_t(AssetKind::Text)] = DecodeText;
    d[size_t(AssetKind::Texture)] = DecodeTexture;
    d[size_t(AssetKind::Audio)] = [](std::string name, Asset::Bytes bytes, std::string&) {
        return DecodeRaw(AssetKind::Audio, std::move(name), std::move(bytes));
    };
    // Manifest is a JSON kind, so the loop above has already given it the generic decoder; this
    // assignment must come later to win.
    d[size_t(AssetKind::Manifest)] = [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        return AssetBundleManifest::Decode(std::move(name), std::move(bytes), error);
    };
    return d;
}

// The defaults are filled in on first access, so a decoder registered at start-up replaces a
// default and is not overwritten by it later.
std::array<Decoder, kKindCount>& Table() {
    static std::array<Decoder, kKindCount> table = MakeDefaults();
    return table;
}

}  // namespace

Decoder RegisterDecoder(AssetKind kind, Decoder fn) {
    // The index is not checked here, so kind must be a declared enumerator.
    auto& slot = Table()[size_t(kind)];
    Decoder previous = std::move(slot);
    slot = std::move(fn);
    return previous;
}

AssetPtr Decode(AssetKind kind, std::string name, Asset::Bytes bytes, std::string& error) {
    // Covers values past the table as well as empty slots: AssetKind(13) is reported as 'unknown'.
    if (size_t(kind) >= kKindCount || !Table()[size_t(kind)]) {
        error = std::string("no decoder for asset kind '") + AssetKindName(kind) + "'";
        return nullptr;
    }
    return Table()[size_t(kind)](std::move(name), std::move(bytes), error);
}

}  // namespace engine::assets
