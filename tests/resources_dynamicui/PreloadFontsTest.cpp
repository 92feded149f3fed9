// The preload's fonts: a font slot of the scene loads through the dynamic UI loader and its
// bundle stays loaded for the process, as the preloaded atlases' do.
#include "DynamicUiFixture.h"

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

using PreloadFonts = DynamicUiFixture;

TEST_F(PreloadFonts, APreloadedFontsBundleIsKeptForTheProcess) {
    // A bitmap font as "texture/<name>.prefab.corvpak" (the bundle path rule of atlases and fonts).
    {
        const std::string path = "texture/numfont.prefab.corvpak";
        const std::string json = R"({"name": "NumFont", "size": 24})";
        engine::BundleWriter w(path);
        std::string error;
        ASSERT_TRUE(w.Add("numfont.font.json", engine::AssetKind::Font, Bytes(json.begin(), json.end()), "numfont", error))
            << error;
        w.SetMainAsset("numfont");
        Write(PackageBundles(), path, *w.Finish(error));
    }
    auto saved = resources::links().dynamicAtlasOn;
    resources::links().dynamicAtlasOn = [] { return true; };
    auto t = engine::Template::Parse(R"({"root": {"name": "Preload", "components": [{"type": "PreloadObjectManager",
        "fields": {"allFonts": ["NumFont"]}}]}})",
                                     "preload");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> go = t->Instantiate();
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
}

}  // namespace
