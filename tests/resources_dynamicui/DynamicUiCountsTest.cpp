// Counted UI resources: three loads and two closes keep a texture, the third releases it, a
// fourth finds nothing; a close of two on one use goes below zero and releases nothing; a name
// whose atlas-control row says "keep" is not counted and never released by a close; the row is
// matched by the name as the caller spells it. One entity per cached name, whatever the
// number of users; the cache key is the language's file name; a failed load leaves nothing
// behind; a copy released while loading is let go unseen.
#include "DynamicUiFixture.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "resources/ResourceHooks.h"
#include "uikit/UITexture.h"

using namespace restest;

namespace {

class DynamicUiCounts : public DynamicUiFixture {
protected:
    void SetUp() override {
        DynamicUiFixture::SetUp();
        for (const char* n : {"tex_a", "tex_keep"}) TextureBundle(n);
        resources::links().atlasUnloadWhenClosed = [](const std::string& name) -> std::optional<bool> {
            if (name == "Tex_Keep") return false;
            return std::nullopt;
        };
    }
    void Load(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) DynamicUIManager::LoadTexture(name, {}, nullptr, false, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !DynamicUIManager::IsLoading(name); }));
    }
};

TEST_F(DynamicUiCounts, ClosesReleaseOnlyWhenTheCountReachesZero) {
    struct Step {
        int close;  // 1: a single close, n > 1: a close of n
        int count;  // the count afterwards (0: released)
        bool loaded;
    };
    struct Case {
        const char* what;
        int loads;
        std::vector<Step> steps;
    } cases[] = {
        {"three loads, three closes", 3, {{1, 2, true}, {1, 1, true}, {1, 0, false}, {1, 0, false}}},
        {"a close of two on one use", 1, {{2, -1, true}, {1, -2, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load("TEX_A", c.loads);
        ASSERT_EQ(DynamicUIManager::RefCount("tex_a"), c.loads);
        EXPECT_EQ(Copies(), 1u);
        for (const Step& s : c.steps) {
            if (s.close == 1) DynamicUIManager::UnLoadDynamicUI("tex_a", eUnLoadSource::PanelClose);
            else DynamicUIManager::UnLoadDynamicUI("tex_a", eUnLoadSource::PanelClose, s.close);
            EXPECT_EQ(DynamicUIManager::LoadedAsset("tex_a") != nullptr, s.loaded);
            EXPECT_EQ(Copies(), s.loaded ? 1u : 0u);
            if (s.loaded) EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), s.count);
        }
        DynamicUIManager::UnLoadDynamicUI("tex_a", eUnLoadSource::ReleaseResource);
        EXPECT_EQ(DynamicUIManager::LoadedAsset("tex_a"), nullptr);
        EXPECT_EQ(Copies(), 0u);
    }
}

TEST_F(DynamicUiCounts, ARowThatKeepsTheResourceStopsCountingAndClosing) {
    Load("Tex_Keep", 3);
    EXPECT_EQ(DynamicUIManager::RefCount("tex_keep"), 1);
    DynamicUIManager::UnLoadDynamicUI("tex_keep", eUnLoadSource::PanelClose);
    DynamicUIManager::UnLoadDynamicUI("tex_keep", eUnLoadSource::PanelClose, 5);
    EXPECT_NE(DynamicUIManager::LoadedAsset("tex_keep"), nullptr);
    DynamicUIManager::UnLoadDynamicUI("tex_keep", eUnLoadSource::ReleaseResource);
    EXPECT_EQ(DynamicUIManager::LoadedAsset("tex_keep"), nullptr);
    // Spelled differently, the row does not match: counted as usual.
    Load("TEX_KEEP", 2);
    EXPECT_EQ(DynamicUIManager::RefCount("tex_keep"), 2);
}

TEST_F(DynamicUiCounts, LoadsDuringALoadShareOneCopyAndRunInCallOrder) {
    auto go = engine::GameObject::Create("Pictures");
    auto first = engine::GameObject::Create("First", go->transform())->AddComponent<UITexture>();
    auto second = engine::GameObject::Create("Second", go->transform())->AddComponent<UITexture>();
    std::vector<std::string> order;
    DynamicUIManager::LoadTexture("tex_a", first, [&] { order.push_back("first"); }, false, nullptr);
    DynamicUIManager::LoadTexture("Tex_A", second, [&] { order.push_back("second"); }, false, nullptr);
    EXPECT_TRUE(DynamicUIManager::IsLoading("tex_a"));
    EXPECT_EQ(Copies(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_NE(first->mainTexture(), nullptr);
    EXPECT_EQ(first->mainTexture(), second->mainTexture());
    EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), 2);
    // A later user is served at once from the loaded copy.
    bool third = false;
    DynamicUIManager::LoadTexture("TEX_A", {}, [&] { third = true; }, false, nullptr);
    EXPECT_TRUE(third);
    EXPECT_EQ(Copies(), 1u);
    // A callback that wants them is handed the copy's entity id, the loaded object and the key.
    int guid = 0;
    std::string key;
    bool hasObject = false;
    DynamicUIManager::LoadTexture(
        "Tex_A", {},
        DynamicUILoadCallBack([&](int id, const DynamicUIObject& obj, const std::string& name) {
            guid = id;
            hasObject = static_cast<bool>(obj);
            key = name;
        }),
        false, nullptr);
    ASSERT_NE(DynamicUIManager::GetCachedDynamicUIInfo("tex_a"), nullptr);
    EXPECT_EQ(guid, DynamicUIManager::GetCachedDynamicUIInfo("tex_a")->DynamicUIEntityID);
    EXPECT_NE(guid, 0);
    EXPECT_TRUE(hasObject);
    EXPECT_EQ(key, "tex_a");
    engine::DestroyImmediate(go);
}

TEST_F(DynamicUiCounts, AFailedLoadLeavesNothingSoALaterLoadTriesAgain) {
    int failed = 0;
    bool loaded = false;
    {
        engine::LogCapture cap;
        DynamicUIManager::LoadTexture("tex_late", {}, [&] { loaded = true; }, false, [&] { ++failed; });
        DynamicUIManager::LoadTexture("tex_late", {}, [&] { loaded = true; }, false, [&] { ++failed; });
        ASSERT_TRUE(PumpUntil([&] { return failed == 2; }));
        bool logged = false;
        for (const auto& l : cap.Lines()) logged |= l.message == "OnDynamicUILoadFail  Error uiName = tex_late";
        EXPECT_TRUE(logged);
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(DynamicUIManager::GetCachedDynamicUIInfo("tex_late"), nullptr);
    EXPECT_EQ(Copies(), 0u);
    // The name is not blocked: a later load asks for the bundle again (a new copy), and it
    // loads once the bundle opens.
    TextureBundle("tex_late");
    AssetBundles::AssetBundleManager::m_DownloadingErrors.clear();  // as if it came by download
    const int before = EntityManager::EntityUID;
    DynamicUIManager::LoadTexture("tex_late", {}, [&] { loaded = true; }, false, [&] { ++failed; });
    EXPECT_EQ(EntityManager::EntityUID, before + 1);
    ASSERT_TRUE(PumpUntil([&] { return loaded; }));
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(DynamicUIManager::RefCount("tex_late"), 1);
}

TEST_F(DynamicUiCounts, ACopyReleasedWhileLoadingIsLetGoWithoutCallbacks) {
    bool called = false;
    DynamicUIManager::LoadTexture("tex_a", {}, [&] { called = true; }, false, [&] { called = true; });
    const int guid = DynamicUIManager::GetCachedDynamicUIInfo("tex_a")->DynamicUIEntityID;
    ASSERT_NE(guid, 0);
    auto entity = std::dynamic_pointer_cast<DynamicUIEntity>(entities->GetEntity(eEntityType::DynamicUI, guid));
    ASSERT_TRUE(entity);
    DynamicUIManager::UnLoadDynamicUI("tex_a", eUnLoadSource::ReleaseResource);
    EXPECT_EQ(Copies(), 0u);
    Frames(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(entity->EntityState(), eEntityState::Destroyed);
    EXPECT_EQ(entity->CacheAsset, nullptr);
}

TEST_F(DynamicUiCounts, TheCacheKeyIsTheLanguagesFileName) {
    TextureBundle("tex_a_en");
    resources::links().languageFileName = [](const std::string& n) { return n == "tex_a" ? "tex_a_en" : n; };
    Load("TEX_A", 1);
    EXPECT_NE(DynamicUIManager::GetCachedDynamicUIInfo("tex_a_en"), nullptr);
    EXPECT_EQ(DynamicUIManager::GetCachedDynamicUIInfo("tex_a"), nullptr);
    EXPECT_EQ(DynamicUIManager::RefCount("Tex_A"), 1);
    DynamicUIManager::UnLoadDynamicUI("tex_a", eUnLoadSource::PanelClose);
    EXPECT_EQ(DynamicUIManager::GetCachedDynamicUIInfo("tex_a_en"), nullptr);
}

TEST_F(DynamicUiCounts, APanelItemStaysUntilReleasedAndGoesWithItsInstance) {
    AddTemplate("panel/sub_page.prefab.corvpak", "sub_page");
    auto parent = engine::GameObject::Create("Parent");
    engine::Ref<engine::GameObject> page;
    int guid = 0;
    for (int i = 0; i < 2; ++i)
        DynamicUIManager::LoadPanel("Sub_Page", "sub_page", parent->transform(),
                                    [&](int g, engine::Ref<engine::GameObject> obj, const std::string& name) {
                                        guid = g;
                                        page = obj;
                                        EXPECT_EQ(name, "sub_page");
                                    });
    ASSERT_TRUE(PumpUntil([&] { return bool(page); }));
    EXPECT_NE(guid, 0);
    EXPECT_FALSE(page->activeSelf());
    EXPECT_EQ(page->transform()->parent(), parent->transform());
    EXPECT_EQ(DynamicUIManager::RefCount("sub_page"), 1);
    DynamicUIManager::UnLoadDynamicUI("sub_page", eUnLoadSource::PanelClose);
    EXPECT_TRUE(page);
    DynamicUIManager::UnLoadAllDynamicUI();
    EXPECT_FALSE(page);
    EXPECT_EQ(Copies(), 0u);
}

TEST_F(DynamicUiCounts, WithoutAnEntityManagerALoadFailsAtOnce) {
    entities.reset();
    int failed = 0;
    engine::LogCapture cap;
    DynamicUIManager::LoadTexture("tex_a", {}, nullptr, false, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(DynamicUIManager::GetCachedDynamicUIInfo("tex_a"), nullptr);
}

}  // namespace
