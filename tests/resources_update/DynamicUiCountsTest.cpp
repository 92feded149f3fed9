// Counted UI resources: three loads and two closes keep a texture, the third releases it, a
// fourth finds nothing; a close of two on one use goes below zero and releases nothing; a name
// whose atlas-control row says "keep" is not counted and never released by a close; the row is
// matched by the name as the caller spells it.
#include "../resources/ResFixture.h"

#include "engine/asset/ImageCodec.h"
#include "resources/DynamicUIManager.h"
#include "resources/ResourceHooks.h"

using namespace restest;

namespace {

class DynamicUiCounts : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        for (const char* n : {"tex_a", "tex_keep"}) {
            engine::image::Image img{1, 1, {255, 0, 0, 255}};
            std::string error;
            std::vector<uint8_t> png = engine::image::EncodePng(img, error);
            engine::BundleWriter w(std::string("texture/") + n + ".corvpak");
            ASSERT_TRUE(w.Add(std::string(n) + ".png", engine::AssetKind::Texture, png, n, error)) << error;
            w.SetMainAsset(n);
            Write(PackageBundles(), std::string("texture/") + n + ".corvpak", *w.Finish(error));
        }
        resources::links().atlasUnloadWhenClosed = [](const std::string& name) -> std::optional<bool> {
            if (name == "Tex_Keep") return false;
            return std::nullopt;
        };
    }
    void TearDown() override {
        resources::links().atlasUnloadWhenClosed = nullptr;
        DynamicUIManager::Reset();
        ResFixture::TearDown();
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
        for (const Step& s : c.steps) {
            if (s.close == 1) DynamicUIManager::UnLoadDynamicUI("tex_a", eUnLoadSource::PanelClose);
            else DynamicUIManager::UnLoadDynamicUI("tex_a", eUnLoadSource::PanelClose, s.close);
            EXPECT_EQ(DynamicUIManager::LoadedAsset("tex_a") != nullptr, s.loaded);
            if (s.loaded) EXPECT_EQ(DynamicUIManager::RefCount("tex_a"), s.count);
        }
        DynamicUIManager::UnLoadDynamicUI("tex_a", eUnLoadSource::ReleaseResource);
        EXPECT_EQ(DynamicUIManager::LoadedAsset("tex_a"), nullptr);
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

}  // namespace
