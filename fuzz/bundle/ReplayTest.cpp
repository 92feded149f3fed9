/*
 * Builds a small valid input of each form the bundle target reads and feeds them, whole, cut and
 * with flipped bytes, through fuzz::ReplayBytes. The images are encoded first because the first
 * bundle carries them as textures, and the manifest text is used both inside a bundle and bare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../FuzzReplay.h"
#include "engine/Log.h"
#include "engine/asset/ImageCodec.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundleWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Good inputs of every form the target reads; the replay mutates them.
std::vector<Bytes> Seeds() {
    std::string error;
    std::vector<Bytes> seeds;
    // 4 x 4 pixels at four bytes each make the 64 bytes.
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
    // The two bundles depend on each other, so the seed holds a dependency cycle.
    std::string manifest = engine::AssetBundleManifest::Serialize({{"a.corvpak", "h", {"b.corvpak"}},
                                                                    {"b.corvpak", "h", {"a.corvpak"}}});
    {
        engine::BundleWriter w("assetbundles_android");
        w.Add("AssetBundleManifest.manifest.json", engine::AssetKind::Manifest, B(manifest),
              engine::AssetBundleManifest::kAssetName, error);
        w.SetMainAsset(engine::AssetBundleManifest::kAssetName);
        seeds.push_back(*w.Finish(error));
    }
    // The target tries every input as a bundle, a manifest and an image, so the bare forms reach
    // the last two decoders directly.
    seeds.push_back(B(manifest));
    seeds.push_back(png);
    seeds.push_back(jpg);
    return seeds;
}

TEST(BundleFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    const std::vector<Bytes> seeds = Seeds();
    // ReplayBytes skips empty seeds silently, so they have to be caught here. The 5 seeds give 5 *
    // 150 = 750 mutants, above the 500 inputs asked for.
    for (const Bytes& seed : seeds) ASSERT_FALSE(seed.empty());
    // The saved crashers of local fuzzing runs are replayed after the seeds.
    EXPECT_GT(fuzz::ReplayBytes(seeds, 40, 150, 12345, "fuzz/bundle/corpus"), 500);
}

}  // namespace
