// Fuzz target: any bytes as a bundle (every asset of what opens is decoded), as a manifest
// document and as an image.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/asset/ImageCodec.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundleLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        engine::bundle::Limits limits;
        limits.maxEntryBytes = 4u << 20;
        limits.maxTotalBytes = 16u << 20;
        limits.maxEntries = 256;
        engine::bundle::SetLimits(limits);
        return true;
    }();
    (void)once;
    auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    std::string error;
    if (auto b = engine::AssetBundle::Parse(bytes, "fuzz", error)) {
        (void)b->LoadAllAssets();
        (void)b->mainAsset();
    }
    (void)engine::AssetBundleManifest::Decode("fuzz", *bytes, error);
    (void)engine::image::Decode(*bytes, error);
    return 0;
}
