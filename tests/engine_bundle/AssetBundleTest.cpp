/*
 * Drives asset bundles from opening through loading to unloading, both directly and through
 * requests that finish when PollAll runs. Good input comes from the bundle writer; broken input is
 * zipped by hand, since the writer would not produce it. Loaded bundles, registered decoders and
 * size limits are shared by the whole process, so tests have to put back what they change.
 * Failures show as null results, with the reason in the request's error or in the captured log.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BundleTestUtil.h"
#include "engine/Log.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/asset/JsonAsset.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLimits.h"

namespace {

namespace fs = std::filesystem;
using namespace bundletest;
using engine::AssetBundle;
using engine::AssetKind;

class AssetBundleTest : public ::testing::Test {
protected:
    // Open bundles would make the next test's open of the same bundle fail, so all are closed
    // here. Polling afterwards finishes requests still waiting, so they do not run inside a later
    // test.
    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        engine::bundle::PollAll();
    }
};

TEST_F(AssetBundleTest, OpensAFrameLaterAndLoadsEveryKind) {
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file.
    fs::path file = fs::temp_directory_path() / ("corv_bundle_" + std::to_string(::getpid()) + ".corvpak");
    {
        auto bytes = SampleBundle();
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the open is requested.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    auto req = AssetBundle::LoadFromFileAsync(file);
    // A request does not finish inside the call that makes it, even for a small file; it waits for
    // the next PollAll.
    EXPECT_FALSE(req->isDone());
    engine::bundle::PollAll();
    ASSERT_TRUE(req->isDone());
    // With the file gone, the loads below cannot go back to its path.
    fs::remove(file);
    auto b = req->assetBundle();
    ASSERT_TRUE(b) << req->error();
    EXPECT_EQ(b->name(), "panel/login.prefab.corvpak");
    // Names come in the order of adding, with folder and every extension removed but case kept:
    // "login.prefab.json" becomes "login" and "Map.scene.json" becomes "Map".
    EXPECT_EQ(b->GetAllAssetNames(), (std::vector<std::string>{"login", "notes", "icon", "ui", "Map"}));
    EXPECT_EQ(b->GetAllScenePaths(), (std::vector<std::string>{"Map"}));
    // One scene among other assets does not make this a scene bundle.
    EXPECT_FALSE(b->isStreamedSceneAssetBundle());

    auto main = b->mainAsset();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->kind(), AssetKind::Template);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::JsonAsset>(main)->json()["name"], "login");

    // Lookup ignores case: the entry was added as notes.txt.
    auto notes = b->LoadAsset<engine::TextAsset>("NOTES");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->text(), "第一行\nline two");
    // Compares pointers, so a second load under another spelling has to return the same object,
    // not an equal copy.
    EXPECT_EQ(b->LoadAsset("notes.txt"), notes) << "by entry path, and loaded once";

    auto icon = b->LoadAsset<engine::Texture2D>("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 3u);
    EXPECT_EQ(icon->height(), 2u);
    // The sample image has every byte set to 200, alpha included, and (2, 1) is the last pixel of
    // the 3 x 2 image.
    EXPECT_EQ(icon->GetPixel(2, 1), (engine::Color32{200, 200, 200, 200}));

    auto atlas = b->LoadAssetAsync("ui");
    EXPECT_FALSE(atlas->isDone());
    engine::bundle::PollAll();
    ASSERT_TRUE(atlas->isDone());
    EXPECT_EQ(atlas->asset()->kind(), AssetKind::Atlas);
    EXPECT_EQ(AssetBundle::FindScene("map"), b->LoadAsset("Map"));

    engine::LogCapture log;
    // The name exists but as a template, so asking for a texture under it has to give null, not an
    // asset of the wrong kind.
    EXPECT_FALSE(b->LoadAsset("login", AssetKind::Texture));
    auto missing = b->LoadAssetAsync("nope");
    engine::bundle::PollAll();
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
    EXPECT_FALSE(missing->error().empty());
}

// Both opens are queued before either runs, so the clash is found during PollAll and the first one
// queued wins. What clashes is the name stored inside the bundle, not the label passed in: "first"
// and "second" differ, yet both hold panel/login.prefab.corvpak.
TEST_F(AssetBundleTest, SameBundleTwiceIsRefusedUntilUnloaded) {
    auto first = AssetBundle::LoadFromMemoryAsync(SampleBundle(), "first");
    auto second = AssetBundle::LoadFromMemoryAsync(SampleBundle(), "second");
    engine::LogCapture log;
    engine::bundle::PollAll();
    ASSERT_TRUE(first->assetBundle());
    EXPECT_FALSE(second->assetBundle());
    // The asynchronous open says why with its request and leaves the logging to its caller.
    EXPECT_NE(second->error().find("bundle second: bundle 'panel/login.prefab.corvpak' is already loaded"),
              std::string::npos)
        << second->error();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Closing the bundle frees its name even though loaded assets are kept, so the third open
    // succeeds.
    first->assetBundle()->Unload(false);
    EXPECT_TRUE(AssetBundle::LoadFromMemory(SampleBundle(), "third"));
}

TEST_F(AssetBundleTest, UnloadReleasesOrKeepsLoadedAssets) {
    // With true, assets already handed out are emptied: the text becomes empty and the icon's
    // width 0. With false they keep their content and the width stays 3. The pointers themselves
    // stay valid in both passes.
    for (bool unloadObjects : {true, false}) {
        SCOPED_TRACE(unloadObjects);
        auto b = AssetBundle::LoadFromMemory(SampleBundle());
        ASSERT_TRUE(b);
        auto notes = b->LoadAsset<engine::TextAsset>("notes");
        auto icon = b->LoadAsset<engine::Texture2D>("icon");
        // Requested but not polled, so this load is still waiting when the bundle closes.
        auto pending = b->LoadAssetAsync("ui");
        b->Unload(unloadObjects);
        EXPECT_TRUE(b->isUnloaded());
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
        EXPECT_EQ(notes->isUnloaded(), unloadObjects);
        EXPECT_EQ(notes->text().empty(), unloadObjects);
        EXPECT_EQ(icon->width(), unloadObjects ? 0u : 3u);
        engine::bundle::PollAll();
        EXPECT_TRUE(pending->isDone());
        EXPECT_FALSE(pending->asset()) << "a load still waiting when its bundle closes fails";
    }
}

TEST_F(AssetBundleTest, RegisteredDecoderReplacesTheDefault) {
    // RegisterDecoder returns the decoder it replaces, which is what allows the default to be put
    // back. The replacement changes the name as a visible mark and keeps the bytes as stored, so
    // both can be checked below.
    auto previous = engine::assets::RegisterDecoder(
        AssetKind::Template, [](std::string name, engine::Asset::Bytes bytes, std::string&) {
            return std::make_shared<engine::Asset>("compiled:" + name, AssetKind::Template, std::move(bytes));
        });
    auto b = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->mainAsset()->name(), "compiled:login");
    EXPECT_EQ(b->mainAsset()->bytes(), B(R"({"name":"login"})"));
    // TearDown does not touch decoders, so later tests would get the "compiled:" names without
    // this.
    engine::assets::RegisterDecoder(AssetKind::Template, previous);
}

// Every malformed bundle is refused with the file named and the reason given.
TEST_F(AssetBundleTest, MalformedBundlesAreRefused) {
    using E = std::vector<std::pair<std::string, Bytes>>;
    // A valid asset list, for the cases whose fault lies elsewhere: a missing entry or a wrong
    // main asset.
    const std::string okAsset = R"([{"name":"a","path":"a.txt","kind":"text"}])";
    auto sample = SampleBundle();
    struct Case {
        const char* name;
        Bytes data;
        const char* reason;
    };
    // The order of checks matters in some cases. The dot-dot path has no matching zip entry
    // either, yet the path has to be the reason given. The deeply nested index is well-formed
    // JSON, 500 brackets opened and closed, so it is refused for its depth and not for its syntax.
    const Case cases[] = {
        {"empty", {}, "empty bundle data"},
        {"not a zip", B("definitely not a zip archive"), "not a valid archive"},
        {"truncated", Bytes(sample.begin(), sample.begin() + sample.size() / 2), "not a valid archive"},
        {"no index", RawZip(E{{"a.txt", B("x")}}), "no index entry"},
        {"index not json", RawZip(E{{"corvpak.json", B("{nope")}}), "index: not a valid JSON"},
        {"index too deep", RawZip(E{{"corvpak.json", B(std::string(500, '[') + std::string(500, ']'))}}),
         "nested deeper"},
        {"wrong format", RawZip(E{{"corvpak.json", B(R"({"format":2})")}}), "not a format-1"},
        {"no name", RawZip(E{{"corvpak.json", B(R"({"format":1,"assets":[]})")}}), "no bundle name"},
        {"unknown kind",
         RawZip(E{{"corvpak.json", B(Index(R"([{"name":"a","path":"a.txt","kind":"sound"}])"))}, {"a.txt", B("x")}}),
         "unknown kind 'sound'"},
        {"missing entry", RawZip(E{{"corvpak.json", B(Index(okAsset))}}), "names missing entry 'a.txt'"},
        {"dot-dot path",
         RawZip(E{{"corvpak.json", B(Index(R"([{"name":"a","path":"../a.txt","kind":"text"}])"))}}),
         "unsafe path '../a.txt'"},
        {"absolute path",
         RawZip(E{{"corvpak.json", B(Index(R"([{"name":"a","path":"/etc/a","kind":"text"}])"))}}), "unsafe path"},
        {"unsafe zip entry", RawZip(E{{"corvpak.json", B(Index("[]"))}, {"../../evil.txt", B("x")}}),
         "has an unsafe name"},
        {"main not present", RawZip(E{{"corvpak.json", B(Index(okAsset, "b"))}, {"a.txt", B("x")}}),
         "main asset 'b' is not in the bundle"},
        {"entry listed twice",
         RawZip(E{{"corvpak.json", B(Index(R"([{"name":"a","path":"a.txt","kind":"text"},)"
                                           R"({"name":"b","path":"a.txt","kind":"text"}])"))},
                  {"a.txt", B("x")}}),
         "lists entry 'a.txt' twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so a message from an earlier one cannot satisfy the
        // checks.
        engine::LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.data, std::string("case:") + c.name));
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, std::string("bundle case:") + c.name + ": "));
        EXPECT_TRUE(log.Contains(c.reason)) << (log.Lines().empty() ? "" : log.Lines().back().message);
    }
}

TEST_F(AssetBundleTest, OversizedContentIsRefusedBeforeItIsRead) {
    // Limits apply to the whole process, so the old ones are kept to be restored at the end.
    auto saved = engine::bundle::GetLimits();
    engine::bundle::Limits small = saved;
    // 1 MiB for one entry, 3 MiB for all together and 8 entries, small enough to cross with little
    // test data.
    small.maxEntryBytes = 1 << 20;
    small.maxTotalBytes = 3 << 20;
    small.maxEntries = 8;
    engine::bundle::SetLimits(small);
    using E = std::vector<std::pair<std::string, Bytes>>;
    auto index = B(Index("[]"));
    // 16 MiB would break the total limit too; the expected reason shows that the single entry is
    // judged first.
    E bomb{{"corvpak.json", index}, {"zeros.bin", Bytes(16 << 20, 0)}};  // compresses to a few KB
    E many{{"corvpak.json", index}};
    // Nine entries plus the index make 10, over the limit of 8, while their sizes stay tiny.
    for (int i = 0; i < 9; ++i) many.push_back({"f" + std::to_string(i), B("x")});
    E total{{"corvpak.json", index}};
    // Each part is exactly 1 MiB, which the entry limit still allows, and five entries are within
    // the count. Their sum of 4 MiB is what crosses the 3 MiB total.
    for (int i = 0; i < 4; ++i) total.push_back({"part" + std::to_string(i), Bytes(1 << 20, 1)});
    struct Case {
        const char* name;
        Bytes data;
        const char* reason;
    };
    const Case cases[] = {
        {"bomb", RawZip(bomb), "exceeds the entry limit"},
        {"many entries", RawZip(many), "entries, more than the limit"},
        {"total", RawZip(total), "exceeds the total size limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.data, c.name));
        EXPECT_TRUE(log.Contains(c.reason));
    }
    // The sample fits the other small limits, so only the size of the bundle as a whole can refuse
    // it here.
    small.maxFileBytes = 100;
    engine::bundle::SetLimits(small);
    engine::LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(SampleBundle(), "whole"));
    EXPECT_TRUE(log.Contains("exceeds the size limit"));
    engine::bundle::SetLimits(saved);
}

TEST_F(AssetBundleTest, MissingFileAndUndecodableAssetAreLogged) {
    engine::LogCapture log;
    auto req = AssetBundle::LoadFromFileAsync("/nonexistent/x.corvpak");
    engine::bundle::PollAll();
    EXPECT_TRUE(req->isDone());
    EXPECT_FALSE(req->assetBundle());
    EXPECT_NE(req->error().find("/nonexistent/x.corvpak"), std::string::npos);

    engine::BundleWriter w("bad.corvpak");
    std::string error;
    // The data starts with a real PNG signature, so it is taken for a PNG and fails while
    // decoding. The writer does not decode what it is given, so the bundle itself opens and the
    // fault appears when the asset is loaded.
    w.Add("broken.png", AssetKind::Texture, B("\x89PNG\r\n\x1a\nnot really"), {}, error);
    w.Add("broken.atlas.json", AssetKind::Atlas, B("{"), {}, error);
    auto b = AssetBundle::LoadFromMemory(*w.Finish(error), "bad.corvpak");
    ASSERT_TRUE(b);
    // Both assets are called "broken" once their extensions are removed; the kind decides which
    // one is loaded.
    EXPECT_FALSE(b->LoadAsset("broken", AssetKind::Texture));
    EXPECT_FALSE(b->LoadAsset("broken", AssetKind::Atlas));
    EXPECT_TRUE(log.Contains("bundle bad.corvpak: asset 'broken' cannot be loaded: bad PNG"));
    EXPECT_TRUE(log.Contains("not a valid JSON"));
}

}  // namespace
