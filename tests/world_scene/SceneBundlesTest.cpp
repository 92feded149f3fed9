// Scenes through the bundle manager while dynamic loading is on: an updated scene bundle is the
// scene shown, and a loaded scene does not keep its own bundle open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"
#include "features/login/CharacterBuilder.h"
#include "resources/ResFixture.h"
#include "session/LoginSession.h"
#include "world_scene/StubSession.h"
#include "world/scene/TerrainWorldManager.h"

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
        Manifests("scene/stage_a.corvpak:\n");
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
    RunToEnd(terrain->LoadUIScene("stage_a", [&](const std::string& name) { loaded.push_back(name); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"stage_a"});
    EXPECT_TRUE(engine::FindObject("StageFromBundle")) << "the bundle's scene, not a package copy";
    EXPECT_FALSE(M::AssetBundleManager::IsOpen("scene/stage_a.corvpak")) << "the stage keeps no bundle open";
    terrain->UnloadUIScene("stage_a");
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
