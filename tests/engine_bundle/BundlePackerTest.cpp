/*
 * Packs a source tree into bundles on disk, then opens the results with the engine's own loader to
 * compare them with the source. Each folder ending in .corvpak becomes one bundle, named by its
 * path below the source root, and an optional bundle.json in it gives dependencies and the main
 * asset. A manifest bundle ties them together with dependencies and hashes. Tests write their
 * files under a scratch folder's "src" and pack into "out" beside it.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/asset/TextAsset.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/io/Digest.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;

class BundlePackerTest : public ::testing::Test {
protected:
    // Clears what an earlier run with the same process id may have left, since stray source files
    // would be packed too. Write creates the folders when they are needed.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("corv_pack_" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    // Bundles are closed before their files are deleted, as they may still be in use until then.
    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        fs::remove_all(root_);
    }
    // The path is relative to the source root, and parent folders are created as needed.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / "src" / rel).parent_path());
        std::ofstream(root_ / "src" / rel, std::ios::binary) << text;
    }
    fs::path root_;
};

TEST_F(BundlePackerTest, TreeGivesBundlesAndAManifestTheEngineReads) {
    Write("panel/login.prefab.corvpak/login.prefab.json", R"({"name":"login"})");
    Write("panel/login.prefab.corvpak/bundle.json", R"({"dependencies":["texture/common.corvpak"]})");
    Write("texture/common.corvpak/a.txt", "A");
    Write("texture/common.corvpak/sub/b.bytes", "B");
    // With two assets the main one is named here. "b" is the file sub/b.bytes, so neither
    // subfolder nor extension is part of an asset's name.
    Write("texture/common.corvpak/bundle.json", R"({"main":"b"})");
    std::string error;
    ASSERT_TRUE(engine::bundle::PackTree(root_ / "src", root_ / "out", "assetbundles_android", error)) << error;

    auto manifestBundle = AssetBundle::LoadFromFile(root_ / "out/assetbundles_android");
    ASSERT_TRUE(manifestBundle);
    auto manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>(engine::AssetBundleManifest::kAssetName);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(),
              (std::vector<std::string>{"panel/login.prefab.corvpak", "texture/common.corvpak"}));
    EXPECT_EQ(manifest->GetAllDependencies("panel/login.prefab.corvpak"),
              (std::vector<std::string>{"texture/common.corvpak"}));
    // The hash in the manifest is the MD5 of the finished bundle file, not of its sources.
    EXPECT_EQ(manifest->GetAssetBundleHash("texture/common.corvpak"),
              *engine::digest::Md5HexOfFile(root_ / "out/texture/common.corvpak"));

    auto login = AssetBundle::LoadFromFile(root_ / "out/panel/login.prefab.corvpak");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->name(), "panel/login.prefab.corvpak");
    EXPECT_EQ(login->mainAssetName(), "login") << "the only asset is the main one";
    EXPECT_FALSE(login->Contains("bundle")) << "settings are not packed";
    auto common = AssetBundle::LoadFromFile(root_ / "out/texture/common.corvpak");
    ASSERT_TRUE(common);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAsset>(common->mainAsset())->text(), "B");

    // Packing again gives the same bytes, so builds are reproducible.
    auto before = *engine::digest::Md5HexOfFile(root_ / "out/texture/common.corvpak");
    ASSERT_TRUE(engine::bundle::PackTree(root_ / "src", root_ / "out", "assetbundles_android", error)) << error;
    EXPECT_EQ(*engine::digest::Md5HexOfFile(root_ / "out/texture/common.corvpak"), before);
}

TEST_F(BundlePackerTest, BadInputIsReported) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"unknown dependency", "a.corvpak/bundle.json", R"({"dependencies":["b.corvpak"]})", "depends on 'b.corvpak'"},
        {"bad settings", "a.corvpak/bundle.json", "{", "not a JSON object"},
        {"missing main", "a.corvpak/bundle.json", R"({"main":"zzz"})", "main asset 'zzz'"},
    };
    // The tree is rebuilt for every case, so a bundle.json from the case before cannot affect the
    // next. The extra x.txt gives the bundle a real asset, leaving the settings as the fault.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_);
        Write("a.corvpak/x.txt", "x");
        Write(c.file, c.text);
        std::string error;
        EXPECT_FALSE(engine::bundle::PackTree(root_ / "src", root_ / "out", "m", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::vector<engine::AssetBundleManifest::Entry> entries;
    std::string error;
    // Comment lines and blank lines are skipped. A name followed by a colon and nothing else is
    // still an entry, with no dependencies, so two entries come out.
    EXPECT_TRUE(engine::bundle::ParseDependencyList("# list\na.corvpak: b.corvpak c.corvpak\n\nb.corvpak:\n", entries,
                                                    error));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].dependencies, (std::vector<std::string>{"b.corvpak", "c.corvpak"}));
    // Without a colon the line cannot be split into a bundle and its dependencies, so it is
    // refused.
    EXPECT_FALSE(engine::bundle::ParseDependencyList("a.corvpak b.corvpak\n", entries, error));
}

}  // namespace
