// The preload's atlas slots: with dynamic loading off each named slot is its atlas bundle's
// atlas at once (the one a template naming that bundle gets too) and a missing bundle leaves an
// empty slot that holds nothing back; with it on, a placeholder is filled by the dynamic load.
#include "DynamicUiFixture.h"

#include "engine/Log.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/asset/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "resources/BuiltinAssets.h"
#include "resources/PreloadObjectManager.h"
#include "resources/ResourceHooks.h"
#include "uikit/UIAtlas.h"
#include "uikit/UISprite.h"

using namespace restest;

namespace {

class PreloadAtlases : public DynamicUiFixture {
protected:
    // An atlas description as the bundle PATH holds it, its asset named ASSET.
    void AtlasBundle(const std::string& path, const std::string& asset, const std::string& json) {
        DescriptionBundle(path, asset, engine::AssetKind::Atlas, ".atlas.json", json);
    }
    static engine::Ref<engine::GameObject> Preloader(const std::string& atlases) {
        return DynamicUiFixture::Preloader("allAtlas", atlases);
    }
};

TEST_F(PreloadAtlases, WithDynamicLoadingOffASlotIsItsBundlesAtlasAndAMissingOneIsLeftEmpty) {
    AtlasBundle("atlas/quickuse_atlas.corvpak", "quickuse_atlas",
                R"({"name": "QuickUse_Atlas", "width": 128, "height": 64,
                    "sprites": [{"name": "穿戴提示", "x": 0, "y": 0, "width": 100, "height": 60}]})");
    engine::LogCapture log;
    engine::Ref<engine::GameObject> go = Preloader(R"(["QuickUse_Atlas", "Lost_Atlas", ""])");
    ASSERT_TRUE(go);
    engine::Ref<PreloadObjectManager> pre = go->GetComponent<PreloadObjectManager>();
    ASSERT_TRUE(pre);
    ASSERT_EQ(pre->allAtlas.size(), 3u);

    const std::shared_ptr<UIAtlas> quick = pre->allAtlas[0];
    ASSERT_TRUE(quick);
    EXPECT_NE(quick->GetSprite("穿戴提示"), nullptr);
    ASSERT_TRUE(quick->texture) << "a bundle's atlas carries its picture";
    EXPECT_EQ(quick->texture->width(), 128u);
    EXPECT_EQ(quick->texture->height(), 64u);
    EXPECT_EQ(quick->spriteMaterial()->mainTexture(), quick->texture);
    // The same object a template naming the bundle (in any case) is given.
    EXPECT_EQ(BundleAtlas("quickuse_atlas"), quick);
    EXPECT_EQ(BundleAtlas("QuickUse_Atlas"), quick);

    EXPECT_FALSE(pre->allAtlas[1]);
    EXPECT_FALSE(pre->allAtlas[2]);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "lost_atlas")) << "the missing bundle is named";

    // Lookups by the atlas's own name, case and all.
    EXPECT_EQ(pre->GetPreloadUI("QuickUse_Atlas"), quick);
    EXPECT_FALSE(pre->GetPreloadUI("quickuse_atlas"));
    EXPECT_FALSE(pre->GetPreloadUI("Lost_Atlas"));

    // Nothing is loaded later, and nothing is waited on: the preload's UI check passes.
    pre->PreloadDynamicUI();
    Frames(2);
    EXPECT_EQ(Copies(), 0u);
    EXPECT_TRUE(pre->IsAllUIDownLoadedOver());
    EXPECT_FALSE(log.Contains("Missing Atlas Game Stop"));
    EXPECT_FALSE(log.Contains("图集不为空"));
    engine::DestroyImmediate(go);
}

TEST_F(PreloadAtlases, WithDynamicLoadingOnThePlaceholderWaitsForItsLoadAndIsNotLoadedTwice) {
    AtlasBundle("texture/dynslot_atlas.prefab.corvpak", "dynslot_atlas",
                R"({"name": "DynSlot_Atlas", "width": 256, "height": 128,
                    "sprites": [{"name": "关闭2", "x": 0, "y": 0, "width": 40, "height": 40}]})");
    auto saved = resources::links().dynamicAtlasOn;
    resources::links().dynamicAtlasOn = [] { return true; };
    engine::Ref<engine::GameObject> go = Preloader(R"(["DynSlot_Atlas"])");
    ASSERT_TRUE(go);
    engine::Ref<PreloadObjectManager> pre = go->GetComponent<PreloadObjectManager>();
    ASSERT_TRUE(pre);
    ASSERT_EQ(pre->allAtlas.size(), 1u);
    const std::shared_ptr<UIAtlas> slot = pre->allAtlas[0];
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->texture) << "an empty placeholder until its load";
    {
        engine::LogCapture log;
        EXPECT_FALSE(pre->IsAllUIDownLoadedOver());
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "Missing Atlas Game StopDynSlot_Atlas"));
    }
    {
        engine::LogCapture log;
        pre->PreloadDynamicUI();
        ASSERT_TRUE(PumpUntil([&] { return slot->GetSprite("关闭2") != nullptr; }));
        EXPECT_FALSE(log.Contains("图集不为空"));
    }
    EXPECT_EQ(pre->allAtlas[0], slot) << "the content went into the slot's own atlas";
    ASSERT_TRUE(slot->texture);
    EXPECT_EQ(slot->texture->width(), 256u);
    EXPECT_TRUE(pre->IsAllUIDownLoadedOver());
    {
        // A second pass finds the slot filled and leaves it.
        engine::LogCapture log;
        pre->PreloadDynamicUI();
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "图集不为空    DynSlot_Atlas"));
    }
    resources::links().dynamicAtlasOn = saved;
    engine::DestroyImmediate(go);
}

// An atlas that ships only as the UI bundle the dynamic loads read (the common atlas) is what a
// template naming it gets, read once: with dynamic loading off the preload's slot and every
// template share that object.
TEST_F(PreloadAtlases, AnAtlasOfAUiBundleIsTheOneObjectTemplatesAndThePreloadShare) {
    AtlasBundle("texture/sharedui_atlas.prefab.corvpak", "sharedui_atlas",
                R"({"name": "SharedUi_Atlas", "width": 64, "height": 64,
                    "sprites": [{"name": "物品框", "x": 0, "y": 0, "width": 32, "height": 32}]})");
    InstallBuiltinAssets();
    auto t = engine::Template::Parse(R"({"root": {"name": "Cell", "components": [{"type": "UISprite",
        "fields": {"mAtlas": {"asset": "atlas", "path": "SharedUi_Atlas"}, "mSpriteName": "物品框"}}]}})",
                                     "cell");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> a = t->Instantiate(), b = t->Instantiate();
    ASSERT_TRUE(a && b);
    const std::shared_ptr<UIAtlas> atlas = a->GetComponent<UISprite>()->atlas();
    ASSERT_TRUE(atlas);
    EXPECT_NE(atlas->GetSprite("物品框"), nullptr);
    EXPECT_TRUE(atlas->texture);
    EXPECT_EQ(b->GetComponent<UISprite>()->atlas(), atlas) << "one atlas per name, never a second copy";
    engine::Ref<engine::GameObject> go = Preloader(R"(["SharedUi_Atlas"])");
    ASSERT_TRUE(go);
    engine::Ref<PreloadObjectManager> pre = go->GetComponent<PreloadObjectManager>();
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->GetPreloadUI("SharedUi_Atlas"), atlas);
    EXPECT_EQ(BundleAtlas("sharedui_atlas"), atlas);
    for (auto* o : {&a, &b, &go}) engine::DestroyImmediate(*o);
}

// An atlas whose UI bundle a panel's load holds open already (the chat's emoticons) is read from
// that bundle: its file is not opened a second time, and the bundle stays open for its holder.
TEST_F(PreloadAtlases, AnAtlasOfABundleHeldOpenIsReadFromItWithoutASecondOpening) {
    AtlasBundle("texture/heldui_atlas.prefab.corvpak", "heldui_atlas",
                R"({"name": "HeldUi_Atlas", "width": 64, "height": 64,
                    "sprites": [{"name": "f001", "x": 0, "y": 0, "width": 32, "height": 32}]})");
    const std::shared_ptr<engine::AssetBundle> held =
        engine::AssetBundle::LoadFromFile(PackageBundles() / "texture/heldui_atlas.prefab.corvpak");
    ASSERT_TRUE(held);
    engine::LogCapture log;
    const std::shared_ptr<UIAtlas> atlas = BundleAtlas("HeldUi_Atlas");
    ASSERT_TRUE(atlas);
    EXPECT_NE(atlas->GetSprite("f001"), nullptr);
    EXPECT_FALSE(log.Contains("is already loaded")) << "one opening of the bundle";
    EXPECT_FALSE(held->isUnloaded()) << "its holder keeps it open";
    held->Unload(false);
}

// With dynamic loading on, the preload's placeholder is the object a template naming the atlas is
// given: its load fills what the template's sprites draw from.
TEST_F(PreloadAtlases, WithDynamicLoadingOnATemplateGetsThePreloadsPlaceholder) {
    AtlasBundle("texture/dynshared_atlas.prefab.corvpak", "dynshared_atlas",
                R"({"name": "DynShared_Atlas", "width": 64, "height": 64,
                    "sprites": [{"name": "选中", "x": 0, "y": 0, "width": 32, "height": 32}]})");
    InstallBuiltinAssets();
    auto saved = resources::links().dynamicAtlasOn;
    resources::links().dynamicAtlasOn = [] { return true; };
    engine::Ref<engine::GameObject> go = Preloader(R"(["DynShared_Atlas"])");
    ASSERT_TRUE(go);
    engine::Ref<PreloadObjectManager> pre = go->GetComponent<PreloadObjectManager>();
    ASSERT_TRUE(pre);
    const std::shared_ptr<UIAtlas> slot = pre->GetPreloadUI("DynShared_Atlas");
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->texture) << "an empty placeholder until its load";
    auto t = engine::Template::Parse(R"({"root": {"name": "Cell", "components": [{"type": "UISprite",
        "fields": {"mAtlas": {"asset": "atlas", "path": "dynshared_atlas"}, "mSpriteName": "选中"}}]}})",
                                     "cell");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> cell = t->Instantiate();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetComponent<UISprite>()->atlas(), slot);
    pre->PreloadDynamicUI();
    ASSERT_TRUE(PumpUntil([&] { return slot->GetSprite("选中") != nullptr; }));
    EXPECT_TRUE(cell->GetComponent<UISprite>()->atlas()->texture);
    resources::links().dynamicAtlasOn = saved;
    engine::DestroyImmediate(cell);
    engine::DestroyImmediate(go);
}

// An atlas with neither bundle: one logged error naming it, a null atlas, and the template still
// builds (its sprite without an atlas).
TEST_F(PreloadAtlases, AnAtlasWithNoBundleIsOneErrorAndNoAtlas) {
    InstallBuiltinAssets();
    auto t = engine::Template::Parse(R"({"root": {"name": "Cell", "components": [{"type": "UISprite",
        "fields": {"mAtlas": {"asset": "atlas", "path": "Nowhere_Atlas"}, "mSpriteName": "物品框"}}]}})",
                                     "cell");
    ASSERT_TRUE(t);
    engine::LogCapture log;
    engine::Ref<engine::GameObject> cell = t->Instantiate();
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->GetComponent<UISprite>()->atlas());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "nowhere_atlas"));
    log.Clear();
    EXPECT_FALSE(BundleAtlas("Nowhere_Atlas"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    engine::DestroyImmediate(cell);
}

// The picture a description declares: its size, none without one, and a refused size beyond
// the limit (a description cannot make the client allocate without bound).
TEST(AtlasDescription, TheDeclaredSizeGivesTheTexture) {
    struct Case {
        const char* json;
        bool decodes;
        uint32_t width, height;  // 0: no texture
    } cases[] = {
        {R"({"name": "A", "width": 64, "height": 32})", true, 64, 32},
        {R"({"name": "A", "sprites": []})", true, 0, 0},
        {R"({"name": "A", "width": 64})", true, 0, 0},
        {R"({"name": "A", "width": 4096, "height": 4096})", true, 4096, 4096},
        {R"({"name": "A", "width": 4097, "height": 16})", false, 0, 0},
        {R"({"name": "A", "width": 16, "height": 100000})", false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string json = c.json;
        std::shared_ptr<UIAtlas> a = UIAtlas::Decode("a", Bytes(json.begin(), json.end()), error);
        ASSERT_EQ(bool(a), c.decodes) << c.json << " " << error;
        if (!a) {
            EXPECT_FALSE(error.empty()) << c.json;
            continue;
        }
        if (c.width == 0) {
            EXPECT_FALSE(a->texture) << c.json;
            continue;
        }
        ASSERT_TRUE(a->texture) << c.json;
        EXPECT_EQ(a->texture->width(), c.width) << c.json;
        EXPECT_EQ(a->texture->height(), c.height) << c.json;
    }
}

}  // namespace
