// Scenes through the bundle manager while dynamic loading is on: an updated scene bundle is the
// scene shown, and a loaded scene does not keep its own bundle open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/io/Settings.h"
#include "features/login/CharacterBuilder.h"
#include "resources/ResFixture.h"
#include "session/LoginSession.h"
#include "world_scene/StubSession.h"
#include "world/scene/TerrainWorldManager.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "engine/object/GameObject.h"

namespace {

using restest::ResFixture;
namespace M = AssetBundles;

using BundleSession = StubSession;

class SceneBundles : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        sessionObject = engine::GameObject::Create("Session");
        sessionObject->SetActive(false);
        session = sessionObject->AddComponent<BundleSession>().get();
        LoginSession::instance = session;
        session->disableDynamicLoadAtlas = false;
        runner = engine::GameObject::Create("runner");
        engine::DontDestroyOnLoad(runner);
        terrain = runner->AddComponent<TerrainWorldManager>().get();
        // The updated stage: its bundle's root is named apart from any package copy.
        engine::BundleWriter w("scene/stage_a.corvpak");
        std::string error;
        w.Add("stage_a.scene.json", engine::AssetKind::Scene, restest::B(R"({"roots":[{"name":"StageFromBundle"}]})"),
              {}, error);
        Write(DataBundles(), "scene/stage_a.corvpak", *w.Finish(error));
        // A stage bundle that opens but holds no scene: its load ends with an error.
        engine::BundleWriter bad("scene/stage_bad.corvpak");
        bad.Add("readme.txt", engine::AssetKind::Text, restest::B("no scene here"), {}, error);
        Write(DataBundles(), "scene/stage_bad.corvpak", *bad.Finish(error));
        Manifests("scene/stage_a.corvpak:\nscene/stage_bad.corvpak:\n");
    }
    void TearDown() override {
        engine::DestroyImmediate(runner);
        LoginSession::instance = nullptr;
        engine::DestroyImmediate(sessionObject);
        ResFixture::TearDown();
    }
    static engine::Routine Wrap(engine::Routine r, bool* done) {
        co_await std::move(r);
        *done = true;
    }
    void RunToEnd(engine::Routine r) {
        bool done = false;
        terrain->StartCoroutine(Wrap(std::move(r), &done));
        for (int i = 0; i < 60 && !done; ++i) Frames(1);
        ASSERT_TRUE(done);
    }

    engine::Ref<engine::GameObject> sessionObject, runner;
    BundleSession* session = nullptr;
    TerrainWorldManager* terrain = nullptr;
};

TEST_F(SceneBundles, AUiStageComesFromItsBundleAndGivesTheBundleBack) {
    std::vector<std::string> loaded;
    engine::Ref<engine::GameObject> owner = engine::GameObject::Create("StagePanel");
    engine::Ref<UiSceneManagerBase> panel = owner->AddComponent<UiSceneManagerBase>();
    engine::Ref<UiSceneManagerBase> heard;
    RunToEnd(terrain->LoadUIScene("stage_a", panel, [&](engine::Ref<UiSceneManagerBase> ui, const std::string& name) {
        heard = ui;
        loaded.push_back(name);
    }));
    EXPECT_EQ(loaded, std::vector<std::string>{"stage_a"});
    EXPECT_EQ(heard.get(), panel.get()) << "the callback gets the panel that asked";
    EXPECT_TRUE(engine::FindObject("StageFromBundle")) << "the bundle's scene, not a package copy";
    EXPECT_FALSE(M::AssetBundleManager::IsOpen("scene/stage_a.corvpak")) << "the stage keeps no bundle open";
    terrain->UnloadUIScene("stage_a");
    Frames(2);
    engine::DestroyImmediate(owner);
}

// A stage whose load ends with an error still ends as a load: the panel's callback runs, the
// fog setting is written and the bundle is given back.
TEST_F(SceneBundles, AUiStageThatFailsToLoadStillCallsBackAndGivesItsBundleBack) {
    engine::Settings::SetInt("scenefog", 7);
    std::vector<std::string> called;
    engine::LogCapture log;
    RunToEnd(terrain->LoadUIScene("stage_bad", nullptr,
                                  [&](engine::Ref<UiSceneManagerBase>, const std::string& name) { called.push_back(name); }));
    EXPECT_FALSE(log.Contains("No Scene Resources")) << "a load record was made";
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "stage_bad"));
    EXPECT_EQ(called, std::vector<std::string>{"stage_bad"});
    EXPECT_NE(engine::Settings::GetInt("scenefog", 7), 7);
    EXPECT_FALSE(M::AssetBundleManager::IsOpen("scene/stage_bad.corvpak"));
    terrain->UnloadUIScene("stage_bad");
    Frames(2);
}

TEST_F(SceneBundles, APlainAdditiveLoadReleasesItsBundleAndAMissingBundleIsNoScene) {
    std::vector<std::string> loaded;
    RunToEnd(terrain->LoadScene("stage_a", [&](const std::string& name) { loaded.push_back(name); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"stage_a"});
    EXPECT_TRUE(engine::FindObject("StageFromBundle"));
    EXPECT_FALSE(M::AssetBundleManager::IsOpen("scene/stage_a.corvpak"));
    // A scene without a bundle is not taken from anywhere else while dynamic loading is on.
    engine::LogCapture log;
    loaded.clear();
    RunToEnd(terrain->LoadScene("stage_missing", [&](const std::string& name) { loaded.push_back(name); }));
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "----------->No Scene Resources:stage_missing"));
}

// The role screen's scene comes the same way: from its bundle, which it then gives back.
TEST_F(SceneBundles, TheRoleScreensSceneComesFromItsBundle) {
    engine::Ref<engine::GameObject> screen = engine::GameObject::Create("CharacterBuilder");
    screen->SetActive(false);
    CharacterBuilder* builder = screen->AddComponent<CharacterBuilder>().get();
    RunToEnd(builder->LoadScene("stage_a"));
    EXPECT_TRUE(engine::FindObject("StageFromBundle")) << "the bundle's scene, not a package copy";
    EXPECT_FALSE(M::AssetBundleManager::IsOpen("scene/stage_a.corvpak")) << "the scene keeps no bundle open";
    engine::LogCapture log;
    RunToEnd(builder->LoadScene("stage_missing"));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "----------->No Scene Resources:stage_missing"));
    engine::DestroyImmediate(screen);
    Frames(2);
}

}  // namespace
