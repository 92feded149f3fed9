// Reference counts, dependencies, throttles, readiness and failures of the bundle manager, and
// its requests with their pooled handles.
#include "ResFixture.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "resources/caches/ObjectCacheManager.h"

using namespace restest;
using AssetBundles::ABLoadInfo;
using AssetBundles::AssetBundleManager;
using AssetBundles::eAssetbundleType;
using M = AssetBundles::AssetBundleManager;

// Writes small bundles and a manifest for each case, asks the bundle manager for them, steps
// frames and then reads the manager's static tables to see what is open, queued or counted. Loads
// finish over later frames, so a check before Frames sees the state at request time and a check
// after it sees the result. Requests made through the manager object yield an ABLoadInfo handle
// that the test releases itself, while M::LoadAssetBundle yields none and leaves just a bundle
// reference. The bundle, the loaded record and the handle are let go separately, and several tests
// turn on that difference.
class BundleManager : public ResFixture {};

// Each request takes one reference on the particle bundle and one on its dependency, so both
// counts read 2. A reference follows the instance and not the handle: it goes when the instance is
// destroyed and CheckLoadedAssetObjectInfos has run.
TEST_F(BundleManager, TwoRequestsCountTwiceAndCloseWithTheLast) {
    AddTemplate("particle/fx.prefab.corvpak", "fx");
    AddText("shared/common.corvpak", "common");
    Manifests("particle/fx.prefab.corvpak: shared/common.corvpak\nshared/common.corvpak:\n");
    ABLoadInfo* a = manager->CreatParticleAB("fx", false, true);
    ABLoadInfo* b = manager->CreatParticleAB("fx", false, true);
    ASSERT_TRUE(a && b);
    Frames(4);
    ASSERT_TRUE(a->IsDone() && b->IsDone());
    ASSERT_TRUE(a->AssetOjbect && a->AssetOjbect->instance);
    EXPECT_EQ(M::RefCount("particle/fx.prefab.corvpak"), 2);
    EXPECT_EQ(M::RefCount("shared/common.corvpak"), 2);
    // The instances are held here because the records can't be reached through the handles once
    // these are released below.
    engine::Ref<engine::GameObject> ia = a->AssetOjbect->instance, ib = b->AssetOjbect->instance;
    // Asked for in one frame, the asset is loaded once and each request has its own instance.
    EXPECT_EQ(a->AssetOjbect->asset, b->AssetOjbect->asset);
    EXPECT_NE(ia, ib);
    // Releasing the handles leaves both bundle references standing, which is why the count is
    // still 1 after the first instance has gone.
    ABLoadInfo::Release(a);
    ABLoadInfo::Release(b);
    engine::DestroyImmediate(ia);
    // Destroying an instance does not lower the count in this test by itself; this sweep finds the
    // record whose instance is gone and gives its reference back.
    M::CheckLoadedAssetObjectInfos();
    EXPECT_EQ(M::RefCount("particle/fx.prefab.corvpak"), 1);
    engine::DestroyImmediate(ib);
    M::CheckLoadedAssetObjectInfos();
    EXPECT_FALSE(M::IsOpen("particle/fx.prefab.corvpak"));
    EXPECT_FALSE(M::IsOpen("shared/common.corvpak"));
    EXPECT_TRUE(M::m_LoadedAssetObjectList.empty());
}

// With both flags false the bundle is closed as soon as the load has ended, although the instance
// is still alive. Compare the particle requests above, whose bundle stays open as long as an
// instance lives.
TEST_F(BundleManager, PrivateRequestGivesItsReferencesBackAtOnce) {
    AddTemplate("character/hero.prefab.corvpak", "hero");
    Manifests("character/hero.prefab.corvpak:\n");
    ABLoadInfo* h = manager->CreateModelABWithName("hero", false, false);
    Frames(4);
    ASSERT_TRUE(h->IsDone() && h->AssetOjbect);
    EXPECT_FALSE(M::IsOpen("character/hero.prefab.corvpak"));
    EXPECT_TRUE(h->AssetOjbect->instance);  // the instance stays usable
    ABLoadInfo::Release(h);
}

// Persistence blocks the ordinary unload, which returns false and leaves the count at 1, but it
// does not block ReleaseAllAssetbundles. The name stays in the persistent list after that forced
// release, so the first removal returns true and the second false.
TEST_F(BundleManager, PersistentBundlesAndForcedRelease) {
    AddText("texture/common.prefab.corvpak", "common");
    Manifests("texture/common.prefab.corvpak:\n");
    M::LoadAssetBundle("texture/common.prefab.corvpak", false, eAssetbundleType::UI);
    Frames(2);
    M::MakeAssetbundlePersistent("texture/common.prefab.corvpak");
    EXPECT_FALSE(M::UnloadAssetBundle("texture/common.prefab.corvpak", false, false, false));
    EXPECT_EQ(M::RefCount("texture/common.prefab.corvpak"), 1);
    M::ReleaseAllAssetbundles();
    EXPECT_FALSE(M::IsOpen("texture/common.prefab.corvpak"));
    EXPECT_TRUE(M::RemovePersistentAssetbundleName("texture/common.prefab.corvpak"));
    EXPECT_FALSE(M::RemovePersistentAssetbundleName("texture/common.prefab.corvpak"));
}

// Thirty normal files may be under way at once. The 31st goes to m_PrepareDownloadWWWs, while a UI
// file is started past the limit and brings the table to 31.
TEST_F(BundleManager, The31stNormalFileWaitsAUiFileDoesNot) {
    std::string lines;
    for (int i = 0; i < 31; ++i) {
        const std::string p = "audio/s" + std::to_string(i) + ".corvpak";
        AddText(p, "s" + std::to_string(i));
        lines += p + ":\n";
    }
    AddText("texture/t.corvpak", "t");
    lines += "texture/t.corvpak:\n";
    Manifests(lines);
    for (int i = 0; i < 31; ++i) M::LoadAssetBundle("audio/s" + std::to_string(i) + ".corvpak", false, eAssetbundleType::Normal);
    EXPECT_EQ(M::m_DownLoadingAssetBundles.size(), 30u);
    ASSERT_EQ(M::m_PrepareDownloadWWWs.size(), 1u);
    M::LoadAssetBundle("texture/t.corvpak", false, eAssetbundleType::UI);
    EXPECT_EQ(M::m_DownLoadingAssetBundles.size(), 31u);
    Frames(3);
    EXPECT_TRUE(M::IsOpen("audio/s30.corvpak"));
    // Waiting in the queue must not count the request twice: one load call gives one reference,
    // however late the file is opened.
    EXPECT_EQ(M::RefCount("audio/s30.corvpak"), 1);
}

// Five particle requests occupy the operations, so the sixth, e5, gets a handle but no operation.
// The texture request made after it has its operation at once, so UI requests neither wait for a
// free place nor stand behind queued ones.
TEST_F(BundleManager, FifthOperationQueuesANormalRequestUiStartsAtOnce) {
    std::string lines;
    for (int i = 0; i < 6; ++i) {
        AddTemplate("particle/e" + std::to_string(i) + ".prefab.corvpak", "e" + std::to_string(i));
        lines += "particle/e" + std::to_string(i) + ".prefab.corvpak:\n";
    }
    AddText("texture/t.corvpak", "t");
    lines += "texture/t.corvpak:\n";
    Manifests(lines);
    std::vector<ABLoadInfo*> hs;
    for (int i = 0; i < 5; ++i) hs.push_back(manager->CreatParticleAB("e" + std::to_string(i), false, true));
    ABLoadInfo* queued = manager->CreatParticleAB("e5", false, true);
    ABLoadInfo* ui = manager->CreatTexture("t", true, true);
    EXPECT_FALSE(queued->IsDone());
    // A queued handle is valid but has a null opration, so code that polls progress has to allow
    // for that.
    EXPECT_FALSE(queued->opration);
    EXPECT_TRUE(ui->opration);
    Frames(8);
    EXPECT_TRUE(queued->IsDone());
    EXPECT_TRUE(queued->AssetOjbect);
    for (auto* h : hs) ABLoadInfo::Release(h);
    ABLoadInfo::Release(queued);
    ABLoadInfo::Release(ui);
}

// A dependency listed in needWaitLoadDependenciesRes holds back the bundle that needs it: the
// lookup returns null and the waiting count is 1. No file is written for shared/dep.corvpak, so it
// can't become ready by itself.
TEST_F(BundleManager, ReadinessWithAWaitingOrFailedDependency) {
    AddText("particle/a.corvpak", "a");
    Manifests("particle/a.corvpak: shared/dep.corvpak\nshared/dep.corvpak:\n");
    M::needWaitLoadDependenciesRes.push_back("shared/dep.corvpak");
    M::LoadAssetBundle("particle/a.corvpak", false, eAssetbundleType::Normal);
    Frames(2);
    std::string error;
    EXPECT_EQ(M::GetLoadedAssetBundle("particle/a.corvpak", false, error, false), nullptr);
    EXPECT_EQ(M::NeedWaitLoadDependenciesCount, 1);
    // Marking the dependency as failed ends the wait. The lookup then returns the bundle and also
    // fills the error text, so a non-null result does not mean that all dependencies are there.
    M::downloadFailNeedSolve("shared/dep.corvpak");
    EXPECT_NE(M::GetLoadedAssetBundle("particle/a.corvpak", false, error, false), nullptr);
    EXPECT_EQ(error, "shared/dep.corvpak 下载失败");
}

// A manifest replaced in the same run (an update back at the update step): the next load opens
// the dependencies the new manifest lists, not those recorded at the first load.
TEST_F(BundleManager, ALoadAfterAManifestChangeOpensTheNewDependencies) {
    AddText("particle/fx.corvpak", "fx");
    AddText("shared/old.corvpak", "old");
    AddText("shared/new.corvpak", "new");
    Manifests("particle/fx.corvpak: shared/old.corvpak\nshared/old.corvpak:\nshared/new.corvpak:\n");
    M::LoadAssetBundle("particle/fx.corvpak", false, eAssetbundleType::Normal);
    Frames(2);
    ASSERT_TRUE(M::IsOpen("shared/old.corvpak"));
    // The particle bundle is still open and its dependency list is already recorded when the
    // manifest changes, so the second load has to consult the new manifest and not that record.
    Manifests("particle/fx.corvpak: shared/new.corvpak\nshared/old.corvpak:\nshared/new.corvpak:\n");
    M::LoadAssetBundle("particle/fx.corvpak", false, eAssetbundleType::Normal);
    Frames(2);
    EXPECT_TRUE(M::IsOpen("shared/new.corvpak"));
    // m_Dependencies keeps the list of the first load, so it can't be read as what the current
    // manifest says.
    EXPECT_EQ(M::m_Dependencies["particle/fx.corvpak"], std::vector<std::string>{"shared/old.corvpak"})
        << "the first list stays recorded";
}

// The manifest names texture/ paths while the load asks for texture_low/. The manager has to find
// the entry under the other folder name and move the dependency to texture_low/ as well, since
// that is where the two files exist.
TEST_F(BundleManager, LowMemoryDeviceMapsTextureDependencies) {
    resources::links().useLowTextures = [] { return true; };
    resources::links().lowMemoryDevice = [] { return true; };
    AddText("texture_low/panel.prefab.corvpak", "panel");
    AddText("texture_low/icons.corvpak", "icons");
    Manifests("texture/panel.prefab.corvpak: texture/icons.corvpak\ntexture/icons.corvpak:\n");
    M::LoadAssetBundle("texture_low/panel.prefab.corvpak", false, eAssetbundleType::UI);
    ASSERT_TRUE(M::m_Dependencies.count("texture_low/panel.prefab.corvpak"));
    EXPECT_EQ(M::m_Dependencies["texture_low/panel.prefab.corvpak"], std::vector<std::string>{"texture_low/icons.corvpak"});
    Frames(2);
    EXPECT_TRUE(M::IsOpen("texture_low/icons.corvpak"));
}

// Of the three listed dependencies the atlas texture and the font are left out for a panel, so
// just the icon is recorded.
TEST_F(BundleManager, PanelsNeverOpenAtlasTexturesOrFonts) {
    AddTemplate("panel/bag.prefab.corvpak", "bag");
    Manifests(
        "panel/bag.prefab.corvpak: texture/a.atlastex.corvpak texture/f.ttf.corvpak texture/icon.corvpak\n"
        "texture/a.atlastex.corvpak:\ntexture/f.ttf.corvpak:\ntexture/icon.corvpak:\n");
    AddText("texture/icon.corvpak", "icon");
    ABLoadInfo* h = manager->CreatePanel("bag", "", true, false);
    // Checked before any frame has run: the filtering is done while the request is made, not when
    // the files open.
    EXPECT_EQ(M::m_Dependencies["panel/bag.prefab.corvpak"], std::vector<std::string>{"texture/icon.corvpak"});
    Frames(4);
    EXPECT_TRUE(h->IsDone());
    ABLoadInfo::Release(h);
}

// A request that can't be served still has to reach IsDone, or a caller polling the handle would
// never finish. The one request here that yields no handle is the one with an empty name.
TEST_F(BundleManager, NoHandleWaitsForever) {
    // Before the manifests: done at once without a record.
    ABLoadInfo* early = manager->CreatTexture("t", true, true);
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->IsDone());
    EXPECT_FALSE(early->AssetOjbect);
    ABLoadInfo::Release(early);

    // An invalid bundle file and a bundle closed by a forced unload before its asset load.
    Write(PackageBundles(), "texture/bad.corvpak", B("not a zip"));
    AddText("texture/ok.corvpak", "ok");
    Manifests("texture/bad.corvpak:\ntexture/ok.corvpak:\n");
    ABLoadInfo* bad = manager->CreatTexture("bad", true, true);
    Frames(3);
    EXPECT_TRUE(bad->IsDone());
    EXPECT_FALSE(bad->AssetOjbect);
    // The open error stays recorded under the bundle path after the request has ended.
    EXPECT_EQ(M::m_DownloadingErrors["texture/bad.corvpak"], "texture/bad.corvpak is not a valid asset bundle.");
    ABLoadInfo* closed = manager->CreatTexture("ok", true, true);
    // The forced release comes once right after the request and once four frames later, so bundles
    // are closed under the load at different stages. The test asks just that the handle ends, not
    // whether it got an asset.
    M::ReleaseAllAssetbundles();
    Frames(4);
    M::ReleaseAllAssetbundles();
    Frames(4);
    EXPECT_TRUE(closed->IsDone());
    ABLoadInfo::Release(bad);
    ABLoadInfo::Release(closed);
    EXPECT_EQ(manager->CreatTexture("", true, true), nullptr);  // empty asset name refused
}

// The UI scene is loaded first, so the closed bundle can be seen before the map scene opens it
// again. The map scene's bundle must still be open after its load has ended.
TEST_F(BundleManager, UiSceneGivesItsBundleBackSceneKeepsIt) {
    // The bundle is built by hand because it has to hold an asset of kind Scene.
    engine::BundleWriter w("scene/land.corvpak");
    std::string error;
    w.Add("land.scene.json", engine::AssetKind::Scene, B(R"({"roots":[{"name":"Land"}]})"), {}, error);
    Write(PackageBundles(), "scene/land.corvpak", *w.Finish(error));
    Manifests("scene/land.corvpak:\n");
    ABLoadInfo* ui = manager->CreatUIScene("Land", true, true, false, true);
    Frames(6);
    ASSERT_TRUE(ui->IsDone());
    EXPECT_FALSE(M::IsOpen("scene/land.corvpak"));
    ABLoadInfo* map = manager->CreatScene("land", true, true, false, true, false);
    Frames(6);
    ASSERT_TRUE(map->IsDone());
    EXPECT_TRUE(M::IsOpen("scene/land.corvpak"));
    ABLoadInfo::Release(ui);
    ABLoadInfo::Release(map);
}

// The manifest lists a dependency whose name climbs out of the bundle folder with "..". It must
// not be opened even though it is listed, and the refusal is recorded in m_DownloadingErrors under
// that name like other open errors.
TEST_F(BundleManager, NamesOutsideTheBundleFolderAreRefused) {
    Manifests("texture/x.corvpak: ../../etc/passwd\n../../etc/passwd:\n");
    AddText("texture/x.corvpak", "x");
    M::LoadAssetBundle("texture/x.corvpak", false, eAssetbundleType::UI);
    Frames(2);
    EXPECT_FALSE(M::IsOpen("../../etc/passwd"));
    EXPECT_TRUE(M::m_DownloadingErrors.count("../../etc/passwd"));
}
