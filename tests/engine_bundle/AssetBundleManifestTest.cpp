/*
 * Checks the bundle manifest from three sides: dependency queries, refusal of bad documents, and
 * delivery as an asset inside a bundle. Entries are serialized to JSON, turned into bytes and
 * decoded again, so the good cases cover both directions. Decode reports failure through a null
 * result plus an error text, and the refusal cases match a fragment of that text.
 */
#include <gtest/gtest.h>

#include "BundleTestUtil.h"
#include "engine/Log.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"

namespace {

using namespace bundletest;
using engine::AssetBundleManifest;
using Strings = std::vector<std::string>;

// A failed decode is recorded here with its error text but does not stop the caller, which gets
// null and has to assert on the result before using it.
std::shared_ptr<AssetBundleManifest> Make(const std::vector<AssetBundleManifest::Entry>& entries) {
    std::string error;
    auto m = AssetBundleManifest::Decode("m", B(AssetBundleManifest::Serialize(entries)), error);
    EXPECT_TRUE(m) << error;
    return m;
}

TEST(AssetBundleManifestTest, TransitiveDependenciesHandleCyclesAndSharing) {
    auto m = Make({
        {"panel/a.prefab.corvpak", "h1", {"b.corvpak", "c.corvpak"}},
        {"b.corvpak", "h2", {"d.corvpak"}},
        {"c.corvpak", "h3", {"d.corvpak", "panel/a.prefab.corvpak"}},
        {"d.corvpak", "h4", {"b.corvpak"}},
        {"self.corvpak", "", {"self.corvpak"}},
        {"lone.corvpak", "", {}},
    });
    ASSERT_TRUE(m);
    struct Case {
        const char* bundle;
        Strings all;
    };
    // Expected lists are in breadth-first order, without repeats and without the bundle asked
    // about. For c.corvpak the direct entries d and panel/a come first, then b, reached through d;
    // the way back to c through panel/a adds nothing. An unknown name gives an empty list, not an
    // error.
    const Case cases[] = {
        {"panel/a.prefab.corvpak", {"b.corvpak", "c.corvpak", "d.corvpak"}},
        {"b.corvpak", {"d.corvpak"}},
        {"c.corvpak", {"d.corvpak", "panel/a.prefab.corvpak", "b.corvpak"}},
        {"self.corvpak", {}},
        {"lone.corvpak", {}},
        {"unknown.corvpak", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(m->GetAllDependencies(c.bundle), c.all) << c.bundle;
    EXPECT_EQ(m->GetDirectDependencies("c.corvpak"), (Strings{"d.corvpak", "panel/a.prefab.corvpak"}));
    EXPECT_EQ(m->GetAssetBundleHash("b.corvpak"), "h2");
    EXPECT_EQ(m->GetAllAssetBundles().size(), 6u);
}

TEST(AssetBundleManifestTest, MalformedManifestsAreRefused) {
    struct Case {
        const char* doc;
        const char* reason;
    };
    // Each document breaks one rule. A dependency has to be listed as a bundle itself, so "a"
    // depending on an unlisted "b" is refused.
    const Case cases[] = {
        {"[]", "not a format-1 manifest"},
        {R"({"format":""})", "not a format-1 manifest"},
        {R"({"format":null,"bundles":[]})", "not a format-1 manifest"},
        {R"({"format":2,"bundles":[]})", "not a format-1 manifest"},
        {R"({"format":1})", "no bundle list"},
        {R"({"format":1,"bundles":[{"hash":"x"}]})", "entry without a name"},
        {R"({"format":1,"bundles":[{"name":"../up.corvpak"}]})", "unsafe bundle path"},
        {R"({"format":1,"bundles":[{"name":"a"},{"name":"a"}]})", "lists bundle 'a' twice"},
        {R"({"format":1,"bundles":[{"name":"a","dependencies":["b"]}]})", "depends on 'b'"},
        {R"({"format":1,"bundles":[{"name":"a","dependencies":[3]}]})", "not text"},
        {R"({"format":1,"bundles":[{"name":"a","dependencies":"b"}]})", "bad dependency list"},
        {R"({"format":1,"bundles":[)", "not a valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AssetBundleManifest::Decode("m", B(c.doc), error)) << c.doc;
        // The reason is searched for as a substring, so wording around it may change without
        // breaking the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.doc << " -> " << error;
    }
}

TEST(AssetBundleManifestTest, ManifestBundleServesItsManifestAsset) {
    engine::BundleWriter w("assetbundles_android");
    std::string error;
    w.Add("AssetBundleManifest.manifest.json", engine::AssetKind::Manifest,
          B(AssetBundleManifest::Serialize({{"x.corvpak", "1", {"y.corvpak"}}, {"y.corvpak", "2", {}}})),
          AssetBundleManifest::kAssetName, error);
    w.SetMainAsset(AssetBundleManifest::kAssetName);
    auto b = engine::AssetBundle::LoadFromMemory(*w.Finish(error), "assetbundles_android");
    ASSERT_TRUE(b);
    auto m = b->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetAllDependencies("x.corvpak"), (Strings{"y.corvpak"}));
    // Unload(false) closes the bundle but leaves assets already handed out usable, so the manifest
    // still has to answer afterwards.
    b->Unload(false);
    EXPECT_EQ(m->GetAllDependencies("x.corvpak"), (Strings{"y.corvpak"})) << "kept after Unload(false)";
}

}  // namespace
