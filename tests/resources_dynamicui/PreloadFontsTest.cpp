// The preload's fonts: a font slot of the scene loads through the dynamic UI loader and its
// bundle stays loaded for the process, as the preloaded atlases' do.
#include "DynamicUiFixture.h"

#include "engine/Log.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "resources/AssetBundleManager.h"
#include "resources/PreloadObjectManager.h"
#include "resources/ResourceHooks.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"

using namespace restest;

namespace {

class PreloadFonts : public DynamicUiFixture {
protected:
    // A font as "texture/<name>.prefab.corvpak" (the bundle path rule of atlases and fonts).
    void FontBundle(const std::string& name, const std::string& json) {
        DescriptionBundle("texture/" + name + ".prefab.corvpak", name, engine::AssetKind::Font, ".font.json", json);
    }
    // The preloader of a scene whose font slots are fonts.
    static engine::Ref<engine::GameObject> Preloader(const std::string& fonts) {
        return DynamicUiFixture::Preloader("allFonts", fonts);
    }
};

TEST_F(PreloadFonts, APreloadedFontsBundleIsKeptForTheProcess) {
    FontBundle("numfont", R"({"name": "NumFont", "size": 24})");
    auto saved = resources::links().dynamicAtlasOn;
    resources::links().dynamicAtlasOn = [] { return true; };
    engine::Ref<engine::GameObject> go = Preloader(R"(["NumFont"])");
    ASSERT_TRUE(go);
    engine::Ref<PreloadObjectManager> pre = go->GetComponent<PreloadObjectManager>();
    ASSERT_TRUE(pre);
    ASSERT_EQ(pre->allFonts.size(), 1u);
    pre->PreloadDynamicUI();
    ASSERT_TRUE(PumpUntil([&] { return pre->allFonts[0].font->defaultSize == 24; }));
    EXPECT_TRUE(AssetBundles::AssetBundleManager::RemovePersistentAssetbundleName("texture/numfont.prefab.corvpak"))
        << "the font's bundle was made persistent";
    resources::links().dynamicAtlasOn = saved;
    engine::DestroyImmediate(go);
}

}  // namespace

namespace {

// A loaded atlas replaces what its placeholder held; a loaded font is taken as it is, whatever
// the caller's dynamic-font flag says.
TEST_F(PreloadFonts, ALoadedAtlasReplacesThePlaceholdersSpritesAndAFontIgnoresTheDynamicFlag) {
    auto bundle = [this](const std::string& name, engine::AssetKind kind, const std::string& json, const std::string& ext) {
        const std::string path = "texture/" + name + ".prefab.corvpak";
        engine::BundleWriter w(path);
        std::string error;
        ASSERT_TRUE(w.Add(name + ext, kind, Bytes(json.begin(), json.end()), name, error)) << error;
        w.SetMainAsset(name);
        Write(PackageBundles(), path, *w.Finish(error));
    };
    bundle("emoji_atlas", engine::AssetKind::Atlas,
             R"({"name": "emoji_atlas", "width": 64, "height": 32,
                 "sprites": [{"name": "smile", "x": 0, "y": 0, "width": 32, "height": 32}]})",
             ".atlas.json");
    bundle("msgfont", engine::AssetKind::Font, R"({"name": "MsgFont", "size": 20})", ".font.json");
    auto atlas = std::make_shared<UIAtlas>("emoji_atlas");
    UISpriteData own;
    own.name = "placeholder";
    atlas->AddSprite(own);
    bool atlasDone = false;
    DynamicUIManager::LoadAtlas("emoji_atlas", atlas, [&] { atlasDone = true; });
    auto font = std::make_shared<UIFont>("MsgFont");
    bool fontDone = false;
    DynamicUIManager::LoadUIFont("msgfont", font, [&] { fontDone = true; }, true);
    ASSERT_TRUE(PumpUntil([&] { return atlasDone && fontDone; }));
    EXPECT_EQ(atlas->textureWidth, 64);
    EXPECT_EQ(atlas->GetSprite("placeholder"), nullptr);
    ASSERT_NE(atlas->GetSprite("smile"), nullptr);
    EXPECT_EQ(atlas->spriteList().size(), 1u);
    EXPECT_EQ(font->defaultSize, 20);
    EXPECT_FALSE(font->isDynamic);
    // A second load of the atlas it already stands in for leaves it as it is.
    UISpriteData later;
    later.name = "later";
    atlas->AddSprite(later);
    bool again = false;
    DynamicUIManager::LoadAtlas("emoji_atlas", atlas, [&] { again = true; });
    ASSERT_TRUE(PumpUntil([&] { return again; }));
    EXPECT_NE(atlas->GetSprite("later"), nullptr);
    EXPECT_EQ(atlas->spriteList().size(), 2u);
}

}  // namespace

namespace {

// A dynamic font slot counts as done only once a dynamic font has loaded into it: one whose bundle
// is missing holds the preload back, and a slot already filled is not loaded again.
TEST_F(PreloadFonts, ADynamicSlotIsDoneOnlyWithItsFontAndLoadsOnce) {
    FontBundle("msgfont", R"({"name": "MsgFont", "size": 22, "dynamic": true})");
    auto saved = resources::links().dynamicAtlasOn;
    resources::links().dynamicAtlasOn = [] { return true; };
    engine::Ref<engine::GameObject> go = Preloader(R"(["dyn:MsgFont", "dyn:LostFont"])");
    ASSERT_TRUE(go);
    engine::Ref<PreloadObjectManager> pre = go->GetComponent<PreloadObjectManager>();
    ASSERT_TRUE(pre);
    ASSERT_EQ(pre->allFonts.size(), 2u);
    EXPECT_FALSE(pre->IsAllUIDownLoadedOver()) << "empty dynamic slots are not done";
    {
        engine::LogCapture log;
        pre->PreloadDynamicUI();
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("Font Load Failed:lostfont") && pre->allFonts[0].font->defaultSize == 22; }));
        EXPECT_FALSE(log.Contains("字体不为空"));
    }
    EXPECT_TRUE(pre->allFonts[0].font->isDynamic);
    EXPECT_FALSE(pre->allFonts[1].font->isDynamic);
    EXPECT_FALSE(pre->IsAllUIDownLoadedOver()) << "a dynamic slot whose font failed holds the preload";
    {
        // Again: the filled slot is reported and left alone, the failed one is asked for again.
        engine::LogCapture log;
        pre->PreloadDynamicUI();
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "字体不为空  MsgFont"));
        EXPECT_FALSE(log.Contains("字体不为空  LostFont"));
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("Font Load Failed:lostfont"); }));
    }
    // Only the failed slot left: a filled dynamic slot alone is done.
    pre->allFonts.pop_back();
    EXPECT_TRUE(pre->IsAllUIDownLoadedOver());
    resources::links().dynamicAtlasOn = saved;
    engine::DestroyImmediate(go);
}

}  // namespace
