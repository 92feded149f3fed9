// The bundle manager's hot paths: 10,000 requests over 500 open bundles with dependencies,
// done and given back (goal: 20 ms or less), and the loaded-asset check over 10,000 records
// (goal: 0.5 ms or less).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "resources/AssetBundleManager.h"

namespace {

namespace fs = std::filesystem;
using M = AssetBundles::AssetBundleManager;
constexpr int kBundles = 500;
constexpr int kShared = 50;

// One number gives both names of a bundle: 7 is asset b7 at path texture/b7.corvpak. CreatTexture
// is asked with the bare name, while the manifest and the files use the path.
std::string Name(int i) { return "b" + std::to_string(i); }
std::string Path(int i) { return "texture/" + Name(i) + ".corvpak"; }

// 500 texture bundles in a temporary package: 450 each depending on two of 50 shared ones; all
// opened once and kept open, so that requests count references and load shared assets.
struct World {
    // Declared first so that the runtime is up before the constructor body creates the GameManager
    // object, and goes down only after the destructor body has reset the manager.
    engine::testing::RuntimeFixture rt;
    fs::path tmp;
    M* manager = nullptr;
    World() {
        engine::SetStderrLevel(engine::LogLevel::Error);
        char tmpl[] = "/tmp/corv_res_bench_XXXXXX";
        tmp = mkdtemp(tmpl);
        engine::paths::SetDataFolder(tmp / "data");
        engine::paths::SetPackageFolder(tmp / "package");
        fs::create_directories(tmp / "package" / "assetbundles_android" / "texture");
        std::vector<engine::AssetBundleManifest::Entry> entries;
        for (int i = 0; i < kBundles; ++i) {
            engine::BundleWriter w(Path(i));
            std::string error;
            std::string text = "asset " + Name(i);
            w.Add(Name(i) + ".txt", engine::AssetKind::Text, std::vector<uint8_t>(text.begin(), text.end()), {}, error);
            (void)w.WriteTo(tmp / "package" / "assetbundles_android" / Path(i), error);
            // Bundles 0 to 49 depend on nothing; a later one names two of them, so bundle 50 needs
            // b0 and b3 (353 % 50). The two never coincide, since 6i + 3 is odd and so no multiple
            // of 50.
            if (i < kShared) entries.push_back({Path(i), "h", {}});
            else entries.push_back({Path(i), "h", {Path(i % kShared), Path((i * 7 + 3) % kShared)}});
        }
        auto manifest = std::make_shared<engine::AssetBundleManifest>("assetbundles_android", entries);
        M::ResetForTests();
        M::SetManifest(manifest, AssetBundles::eAssetbundleType::UI);
        M::SetManifest(manifest, AssetBundles::eAssetbundleType::Normal);
        M::SetSourceAssetBundleDirectory();
        // Bundle polling hangs on PreUpdate, so each frame stepped through rt also runs it.
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::bundle::PollAll(); });
        manager = engine::GameObject::Create("GameManager")->AddComponent<M>().get();
        for (int i = 0; i < kBundles; ++i) M::LoadAssetBundleInternal(Path(i), false, AssetBundles::eAssetbundleType::UI, true);
        rt.Frames(2);
    }
    ~World() {
        M::ResetForTests();
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
};

// Built on first use and kept until the program exits, so both benchmarks and the library's
// repeated calls of them share one set of bundles, made outside the timed loops.
World& TheWorld() {
    static World w;
    return w;
}

void BM_TenThousandRequestsDoneAndGivenBack(benchmark::State& state) {
    World& w = TheWorld();
    std::vector<AssetBundles::ABLoadInfo*> handles(10000);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) handles[size_t(i)] = w.manager->CreatTexture(Name(i % kBundles), true, false);
        int frames = 0;
        // Only the last handle is watched, for at most 20 frames, so a stuck request cannot hang
        // the run; the loop below checks every handle.
        while (!handles.back()->IsDone() && frames < 20) {
            w.rt.Frames(1);
            ++frames;
        }
        for (auto* h : handles) {
            if (!h->IsDone()) state.SkipWithError("a request did not finish");
            // The asset record is reached through the handle, so it is released before the handle
            // is.
            if (h->AssetOjbect) AssetBundles::LoadedAssetOjbect::Release(h->AssetOjbect);
            AssetBundles::ABLoadInfo::Release(h);
        }
    }
}
BENCHMARK(BM_TenThousandRequestsDoneAndGivenBack)->Unit(benchmark::kMillisecond);

void BM_CheckOverTenThousandRecords(benchmark::State& state) {
    // Makes the manager and its bundles exist even when a filter runs this benchmark alone.
    World& w = TheWorld();
    (void)w;
    auto asset = std::make_shared<engine::Asset>("held", engine::AssetKind::Text);
    for (int i = 0; i < 10000; ++i)
        M::m_LoadedAssetObjectList.push_back(AssetBundles::LoadedAssetOjbect::Allocate(
            "held", Path(i % kBundles), asset, AssetBundles::eAssetObjectSpawnType::Reference));
    for (auto _ : state) M::CheckLoadedAssetObjectInfos();
    // The list holds raw pointers, so clear() alone would not release the records. Emptying it
    // also keeps a repeated call from starting with 10,000 leftovers.
    for (auto* r : M::m_LoadedAssetObjectList) AssetBundles::LoadedAssetOjbect::Release(r);
    M::m_LoadedAssetObjectList.clear();
}
BENCHMARK(BM_CheckOverTenThousandRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
