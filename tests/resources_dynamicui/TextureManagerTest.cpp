// The texture keeper: enabled it loads its texture into the widget and holds one use of it,
// disabled it lets go; a new name lets the old one go first; the same name counts once more.
#include "DynamicUiFixture.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "uikit/UITexture.h"

using namespace restest;

namespace {

using TextureKeeper = DynamicUiFixture;

TEST_F(TextureKeeper, HoldsOneUseWhileEnabledAndLetsGoOfTheOldName) {
    TextureBundle("bg_a");
    TextureBundle("bg_b");
    auto go = engine::GameObject::Create("Picture");
    go->SetActive(false);
    go->AddComponent<UITexture>();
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

TEST_F(TextureKeeper, AnEmptyNameReloadsTheHeldTextureLettingGoFirst) {
    TextureBundle("bg_a");
    auto go = engine::GameObject::Create("Picture");
    go->AddComponent<UITexture>();
    auto keeper = go->AddComponent<TextureManager>();
    keeper->LoadTextureNow("bg_a");
    ASSERT_TRUE(PumpUntil([&] { return DynamicUIManager::LoadedAsset("bg_a") != nullptr; }));
    ASSERT_EQ(DynamicUIManager::RefCount("bg_a"), 1);
    // The held name is let go and loaded again: still one use, not two.
    keeper->LoadTextureNow("");
    EXPECT_EQ(keeper->TextureName, "bg_a");
    EXPECT_EQ(DynamicUIManager::RefCount("bg_a"), 1);
    go->SetActive(false);
    EXPECT_EQ(DynamicUIManager::RefCount("bg_a"), 0);
    engine::DestroyImmediate(go);
}

}  // namespace
