// Requests the bundle manager cannot serve: each ends (done, no record) with one logged error
// and gives its references back, also when it waits on a bundle whose open fails, when it was
// dropped from the queue, and when the manager's object goes away while it is under way.
#include "ResFixture.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"

using namespace restest;
using AssetBundles::ABLoadInfo;
using M = AssetBundles::AssetBundleManager;

namespace {

class BundleFailures : public ResFixture {
protected:
    // A bundle of two text assets and no main asset: a name it lacks finds nothing.
    void AddTwoTexts(const std::string& path) {
        engine::BundleWriter w(path);
        std::string error;
        w.Add("a.txt", engine::AssetKind::Text, B("a"), {}, error);
        w.Add("b.txt", engine::AssetKind::Text, B("b"), {}, error);
        Write(PackageBundles(), path, *w.Finish(error));
    }
    // Frames until every handle is done (at most n); true when they all are.
    bool AllDone(const std::vector<ABLoadInfo*>& hs, int n = 10) {
        for (int i = 0; i < n; ++i) {
            if (std::all_of(hs.begin(), hs.end(), [](ABLoadInfo* h) { return h->IsDone(); })) return true;
            Frames(1);
        }
        return std::all_of(hs.begin(), hs.end(), [](ABLoadInfo* h) { return h->IsDone(); });
    }
};

TEST_F(BundleFailures, EveryUnservedRequestEndsWithOneError) {
    AddTwoTexts("texture/two.corvpak");
    Write(PackageBundles(), "texture/corrupt.corvpak", B("PK\x03\x04 cut short"));
    AddText("texture/needsgone.corvpak", "needsgone");
    Manifests(
        "texture/two.corvpak:\ntexture/corrupt.corvpak:\ntexture/gone.corvpak:\n"
        "texture/needsgone.corvpak: texture/gone.corvpak\n");
    struct Case {
        const char* what;
        const char* texture;
        const char* error;  // a part of the one error line
    };
    const Case cases[] = {
        {"no bundle file", "gone", "texture/gone.corvpak is not a valid asset bundle."},
        {"no such asset in the bundle", "two", "no asset 'two'"},
        {"a file that is not a bundle", "corrupt", "texture/corrupt.corvpak is not a valid asset bundle."},
        {"a dependency without a file", "needsgone", "texture/gone.corvpak is not a valid asset bundle."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        ABLoadInfo* h = manager->CreatTexture(c.texture, true, true);
        ASSERT_TRUE(h);
        ASSERT_TRUE(AllDone({h}));
        EXPECT_FALSE(h->AssetOjbect);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, c.error));
        // Nothing stays open for it.
        EXPECT_TRUE(M::m_LoadedAssetBundles.empty());
        EXPECT_TRUE(M::m_DownLoadingAssetBundles.empty());
        EXPECT_TRUE(M::m_curABLoadInfoList.empty());
        ABLoadInfo::Release(h);
    }
}

TEST_F(BundleFailures, LoadsWaitingOnAFailingOpenAllEnd) {
    Write(PackageBundles(), "texture/bad.corvpak", B("not a zip"));
    AddText("texture/user.corvpak", "user");
    AddTemplate("particle/fx.prefab.corvpak", "fx");
    Manifests("texture/bad.corvpak:\ntexture/user.corvpak: texture/bad.corvpak\nparticle/fx.prefab.corvpak:\n");
    engine::LogCapture log;
    // The first opens the file; the next two find its open under way and wait on it, one for
    // itself, one as a dependency.
    ABLoadInfo* first = manager->CreatTexture("bad", true, true);
    ABLoadInfo* second = manager->CreatTexture("bad", true, false);
    ABLoadInfo* dependent = manager->CreatTexture("user", true, true);
    ASSERT_EQ(M::m_DownLoadingAssetBundles.size(), 2u);
    ASSERT_TRUE(AllDone({first, second, dependent}));
    for (ABLoadInfo* h : {first, second, dependent}) EXPECT_FALSE(h->AssetOjbect);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);  // one per request
    EXPECT_TRUE(M::m_LoadedAssetBundles.empty());
    // After the failure is known a request for it ends as well, and others are not held up.
    ABLoadInfo* later = manager->CreatTexture("bad", true, true);
    ABLoadInfo* fine = manager->CreatParticleAB("fx", false, true);
    ASSERT_TRUE(AllDone({later, fine}));
    EXPECT_FALSE(later->AssetOjbect);
    EXPECT_TRUE(fine->AssetOjbect);
    for (ABLoadInfo* h : {first, second, dependent, later, fine}) ABLoadInfo::Release(h);
}

TEST_F(BundleFailures, ADroppedQueuedRequestEnds) {
    std::string lines;
    for (int i = 0; i < 6; ++i) {
        AddTemplate("particle/e" + std::to_string(i) + ".prefab.corvpak", "e" + std::to_string(i));
        lines += "particle/e" + std::to_string(i) + ".prefab.corvpak:\n";
    }
    Manifests(lines);
    std::vector<ABLoadInfo*> hs;
    for (int i = 0; i < 5; ++i) hs.push_back(manager->CreatParticleAB("e" + std::to_string(i), false, true));
    ABLoadInfo* queued = manager->CreatParticleAB("e5", false, true);
    ASSERT_EQ(M::m_PrepareProgressInfos.size(), 1u);
    M::m_PrepareProgressInfos.back().IsUnlaoded = true;
    hs.push_back(queued);
    ASSERT_TRUE(AllDone(hs));
    EXPECT_FALSE(queued->AssetOjbect);
    EXPECT_FALSE(M::IsOpen("particle/e5.prefab.corvpak"));
    for (auto* h : hs) ABLoadInfo::Release(h);
}

TEST_F(BundleFailures, ARequestOutlivesTheManagersObject) {
    AddTemplate("particle/fx.prefab.corvpak", "fx");
    Manifests("particle/fx.prefab.corvpak:\n");
    ABLoadInfo* h = manager->CreatParticleAB("fx", false, true);
    // The game returns to the update step: the root object goes, the bookkeeping stays.
    engine::DestroyImmediate(manager->gameObject());
    manager = nullptr;
    Frames(3);
    EXPECT_FALSE(h->IsDone());
    // The next start-up's manager carries the load to its end.
    auto go = engine::GameObject::Create("GameManager");
    go->AddComponent<AssetBundles::AssetBundleManager>();
    ASSERT_TRUE(AllDone({h}));
    ASSERT_TRUE(h->AssetOjbect);
    EXPECT_TRUE(h->AssetOjbect->instance);
    ABLoadInfo::Release(h);
}

}  // namespace
