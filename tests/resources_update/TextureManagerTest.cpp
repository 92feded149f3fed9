// The texture keeper: enabled it loads its texture into the widget and holds one use of it,
// disabled it lets go; a new name lets the old one go first; the same name counts once more.
#include "../resources/ResFixture.h"

#include "engine/asset/ImageCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "resources/DynamicUIManager.h"
#include "uikit/UITexture.h"

using namespace restest;

namespace {

class TextureKeeper : public ResFixture {
protected:
    void TextureBundle(const std::string& name) {
        engine::image::Image img{1, 1, {255, 0, 0, 255}};
        std::string error;
        std::vector<uint8_t> png = engine::image::EncodePng(img, error);
        ASSERT_FALSE(png.empty()) << error;
        engine::BundleWriter w("texture/" + name + ".corvpak");
        ASSERT_TRUE(w.Add(name + ".png", engine::AssetKind::Texture, png, name, error)) << error;
        w.SetMainAsset(name);
        Write(PackageBundles(), "texture/" + name + ".corvpak", *w.Finish(error));
    }
    void TearDown() override {
        DynamicUIManager::Reset();
        ResFixture::TearDown();
    }
};

TEST_F(TextureKeeper, HoldsOneUseWhileEnabledAndLetsGoOfTheOldName) {
    TextureBundle("bg_a");
    TextureBundle("bg_b");
    auto go = engine::GameObject::Create("Picture");
    go->SetActive(false);
    auto tex = go->AddComponent<UITexture>();
    auto keeper = go->AddComponent<TextureManager>();
    keeper->TextureName = "BG_A";
    go->SetActive(true);
    ASSERT_TRUE(PumpUntil([&] { return DynamicUIManager::LoadedAsset("bg_a") != nullptr; }));
    EXPECT_EQ(DynamicUIManager::RefCount("bg_a"), 1);
    keeper->LoadTextureNow("BG_A");  // the same name: one use more
    EXPECT_EQ(DynamicUIManager::RefCount("bg_a"), 2);
    keeper->LoadTextureNow("bg_b");  // the old name loses one use
    EXPECT_EQ(DynamicUIManager::RefCount("bg_a"), 1);
    ASSERT_TRUE(PumpUntil([&] { return DynamicUIManager::LoadedAsset("bg_b") != nullptr; }));
    go->SetActive(false);
    EXPECT_EQ(DynamicUIManager::RefCount("bg_b"), 0);
    engine::DestroyImmediate(go);
}

}  // namespace
