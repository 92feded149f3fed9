#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/asset/ImageCodec.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundleWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Good inputs of every form the target reads; the replay mutates them.
std::vector<Bytes> Seeds() {
    std::string error;
    std::vector<Bytes> seeds;
    engine::image::Image img{4, 4, Bytes(64, 90)};
    Bytes png = engine::image::EncodePng(img, error);
    Bytes jpg = engine::image::EncodeJpeg(img, 80, error);
    {
        engine::BundleWriter w("seed/all.corvpak");
        w.Add("a.prefab.json", engine::AssetKind::Template, B(R"({"name":"a","children":[{"name":"b"}]})"), {}, error);
        w.Add("t.txt", engine::AssetKind::Text, B("text"), {}, error);
        w.Add("p.png", engine::AssetKind::Texture, png, {}, error);
        w.Add("j.jpg", engine::AssetKind::Texture, jpg, {}, error);
        w.Add("c.controller.json", engine::AssetKind::AnimatorController, B(R"({"states":[]})"), {}, error);
        w.SetMainAsset("a");
        seeds.push_back(*w.Finish(error));
    }
    std::string manifest = engine::AssetBundleManifest::Serialize({{"a.corvpak", "h", {"b.corvpak"}},
                                                                    {"b.corvpak", "h", {"a.corvpak"}}});
    {
        engine::BundleWriter w("assetbundles_android");
        w.Add("AssetBundleManifest.manifest.json", engine::AssetKind::Manifest, B(manifest),
              engine::AssetBundleManifest::kAssetName, error);
        w.SetMainAsset(engine::AssetBundleManifest::kAssetName);
        seeds.push_back(*w.Finish(error));
    }
    seeds.push_back(B(manifest));
    seeds.push_back(png);
    seeds.push_back(jpg);
    return seeds;
}

void Feed(const Bytes& b) { LLVMFuzzerTestOneInput(b.data(), b.size()); }

TEST(BundleFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    int runs = 0;
    for (const Bytes& seed : Seeds()) {
        ASSERT_FALSE(seed.empty());
        Feed(seed);
        for (size_t cut = 0; cut < seed.size(); cut += 1 + seed.size() / 40) {
            Feed(Bytes(seed.begin(), seed.begin() + cut));
            ++runs;
        }
        for (int i = 0; i < 150; ++i) {
            Bytes m = seed;
            for (int flips = 1 + int(next() % 4); flips > 0; --flips) m[next() % m.size()] ^= uint8_t(1 + next() % 255);
            Feed(m);
            ++runs;
        }
    }
    // Any saved crashers from local fuzzing runs.
    if (const char* src = std::getenv("CORV_SOURCE_DIR")) {
        std::filesystem::path dir = std::filesystem::path(src) / "fuzz/bundle/corpus";
        if (std::filesystem::is_directory(dir))
            for (auto& e : std::filesystem::directory_iterator(dir)) {
                std::ifstream in(e.path(), std::ios::binary);
                Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                Feed(bytes);
                ++runs;
            }
    }
    EXPECT_GT(runs, 500);
}

}  // namespace
