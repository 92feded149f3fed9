// The chapter effect panel from its template with the particle bundles of the package: the
// bright spot and the two trails load as hidden copies, and after the fold the trails meet and
// the spot flies along the template's curve before the panel hides.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/tutorial/Pad_ChapterEffect.h"
#include "resources/AssetBundleManager.h"
#include "ui/UiTestFixture.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"

namespace {

class ChapterEffectFlight : public uitest::UiFixture {
protected:
    void SetUp() override {
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        UiFixture::SetUp();
        AssetBundles::AssetBundleManager::SetManifest(
            std::make_shared<engine::AssetBundleManifest>("assetbundles_android",
                                                          std::vector<engine::AssetBundleManifest::Entry>{}),
            AssetBundles::eAssetbundleType::Normal);
        std::filesystem::create_directories(bundleDir() / "particle");
    }
    static std::filesystem::path Source() { return std::getenv("CORV_SOURCE_DIR"); }
    // The package's particle, as the build packs it.
    void PackParticle(const std::string& name) {
        const auto text = engine::files::ReadAllText(Source() / "assets/bundles/particle" /
                                                     (name + ".prefab.corvpak") / (name + ".prefab.json"));
        ASSERT_TRUE(text) << name;
        WriteBundle(bundleDir() / "particle" / (name + ".prefab.corvpak"), name, engine::AssetKind::Template,
                    std::vector<uint8_t>(text->begin(), text->end()), name + ".prefab.json");
    }
    engine::Ref<Pad_ChapterEffect> Panel() {
        auto t = engine::Template::Load(Source() / "src/features/tutorial/ui/Pad_ChapterEffect.json");
        if (!t) return {};
        go = t->Instantiate(ui->UIParent);
        return go ? go->GetComponent<Pad_ChapterEffect>() : engine::Ref<Pad_ChapterEffect>();
    }
    engine::Ref<engine::GameObject> go;
};

TEST_F(ChapterEffectFlight, TheParticlesLoadAndTheSpotFliesAlongTheCurve) {
    PackParticle("ui_liangdian");
    PackParticle("ui_lizituowei");
    engine::LogCapture cap;
    engine::Ref<Pad_ChapterEffect> fx = Panel();
    ASSERT_TRUE(fx);
    // The template's curve is not flat.
    ASSERT_GE(fx->DisableFlyCurve.length(), 2);
    EXPECT_NE(fx->DisableFlyCurve.Evaluate(0.2f), fx->DisableFlyCurve.Evaluate(0.8f));
    go->SetActive(true);
    for (int i = 0; i < 20 && !(fx->liangDian2 && fx->liZiTuoWeiList.size() == 2); ++i) rt.Frames(1, 0.02f);
    ASSERT_TRUE(fx->liangDian2);
    ASSERT_EQ(fx->liZiTuoWeiList.size(), 2u);
    for (const auto& copy : {fx->liangDian2, fx->liZiTuoWeiList[0], fx->liZiTuoWeiList[1]}) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), fx->transform());
        EXPECT_EQ(copy->layer(), Pad_ChapterEffect::kParticleLayer);
        EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->layer(), Pad_ChapterEffect::kParticleLayer);
        EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(50, 50, 50));
    }
    EXPECT_EQ(fx->liangDian2->name(), "ui_liangdian(Clone)");
    EXPECT_NE(fx->liZiTuoWeiList[0], fx->liZiTuoWeiList[1]);
    for (const auto& l : cap.Lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.message;

    // Tap: the fold (0.5 s), then the trails meet from both sides (1 s).
    fx->ShowPad(true);
    rt.Frames(45, 0.02f);  // unfolded
    fx->Close();
    rt.Frames(30, 0.02f);
    EXPECT_FALSE(fx->MainPanelObj->activeSelf());
    EXPECT_TRUE(fx->liZiTuoWeiList[0]->activeSelf());
    EXPECT_LT(fx->liZiTuoWeiList[0]->transform()->localPosition().x, 0);
    EXPECT_GT(fx->liZiTuoWeiList[1]->transform()->localPosition().x, 0);
    for (int i = 0; i < 60 && !fx->liangDian2->activeSelf(); ++i) rt.Frames(1, 0.02f);
    ASSERT_TRUE(fx->liangDian2->activeSelf());
    EXPECT_FALSE(fx->liZiTuoWeiList[0]->activeSelf());
    // 0.3 s later the spot flies: each step moves it by (-flyTime, curve(flyTime)) x 2.
    for (int i = 0; i < 40 && !fx->StartDisableFly; ++i) rt.Frames(1, 0.02f);
    ASSERT_TRUE(fx->StartDisableFly);
    float lastY = fx->liangDian2->transform()->localPosition().y;
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        const float before = fx->flyTime;
        rt.Frames(1, 0.02f);
        if (!fx->StartDisableFly) break;
        const float t = fx->flyTime;
        EXPECT_LT(t, before);
        const float y = fx->liangDian2->transform()->localPosition().y;
        EXPECT_NEAR(y - lastY, fx->DisableFlyCurve.Evaluate(t) * fx->flySpeed, 1e-3f);
        moved = moved || y != lastY;
        lastY = y;
    }
    EXPECT_TRUE(moved);
    // After a second of flight the spot is put back and the panel hides.
    for (int i = 0; i < 80 && go->activeSelf(); ++i) rt.Frames(1, 0.02f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(fx->liangDian2->activeSelf());
    EXPECT_EQ(fx->liangDian2->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(ChapterEffectFlight, WithoutTheParticlesThePanelHidesRightAfterTheFold) {
    engine::LogCapture cap;
    engine::Ref<Pad_ChapterEffect> fx = Panel();
    ASSERT_TRUE(fx);
    go->SetActive(true);
    rt.Frames(10, 0.02f);
    EXPECT_FALSE(fx->liangDian2);
    EXPECT_TRUE(fx->liZiTuoWeiList.empty());
    fx->ShowPad(true);
    rt.Frames(45, 0.02f);
    fx->Close();
    rt.Frames(30, 0.02f);
    EXPECT_FALSE(go->activeSelf());
}

// The backdrop is fitted to the screen: on a wide phone it is as wide as the screen in UI
// units, not the template's 1280 x 720.
TEST_F(ChapterEffectFlight, TheBackdropCoversAWideScreen) {
    engine::Device::Facts().screenWidth = 2400;
    engine::Device::Facts().screenHeight = 1080;
    engine::Ref<UIRoot> root = uiRoot->GetComponent<UIRoot>();
    if (!root) root = uiRoot->AddComponent<UIRoot>();
    engine::Ref<Pad_ChapterEffect> fx = Panel();
    ASSERT_TRUE(fx);
    go->SetActive(true);
    // Opened as the panel opener opens it: its resources, then its set-up.
    bool loaded = false;
    fx->LoadResource([&loaded] { loaded = true; });
    for (int i = 0; i < 20 && !loaded; ++i) rt.Frames(1, 0.02f);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(fx->_bg);
    const float scale = float(root->activeHeight()) / 1080.0f;
    EXPECT_EQ(fx->_bg->width(), int(std::ceil(scale * 2400)));
    EXPECT_EQ(fx->_bg->height(), int(std::ceil(scale * 1080)));
    EXPECT_NE(fx->_bg->width(), 1280);
    engine::Device::Reset();
}

}  // namespace
