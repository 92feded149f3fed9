// The one UI root of the run: the start-up scene brings it with the UI manager and the UI
// camera, the step scenes keep it, and loading the start-up scene again does not add another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game/GameManager.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/scene/SceneManager.h"
#include "ui/GUIManager.h"
#include "uikit/UICamera.h"
#include "world/scene/MapManager.h"

namespace {

// The runtime member is built before SetUp and destroyed after TearDown, so the objects are torn
// down while it still exists.
class UiRoot : public ::testing::Test {
protected:
    void SetUp() override {
        // Maps a scene name to its JSON file: "LoginStep" reads assets/scenes/LoginStep.json under
        // CORV_SOURCE_DIR, or under the working directory when that is unset. A file that cannot
        // be opened yields nullopt.
        engine::SceneManager::AddSceneSource([](std::string_view name) -> std::optional<engine::SceneText> {
            const char* src = std::getenv("CORV_SOURCE_DIR");
            std::ifstream in(std::filesystem::path(src ? src : ".") / "assets" / "scenes" / (std::string(name) + ".json"));
            if (!in) return std::nullopt;
            std::stringstream ss;
            ss << in.rdbuf();
            return engine::SceneText{ss.str(), std::string(name)};
        });
        MapManager::CreateInstance();
    }
    // Runs even after a failed ASSERT, when either manager may not exist, hence the null checks.
    void TearDown() override {
        if (GameManager* gm = GameManager::Instance()) engine::DestroyImmediate(gm->gameObject());
        if (GUIManager* ui = GUIManager::Instance()) engine::DestroyImmediate(ui->gameObject());
        MapManager::DestroyInstance();
    }
    static size_t Cameras() { return UICamera::list().size(); }
    engine::testing::RuntimeFixture fx_;
};

TEST_F(UiRoot, KeptAcrossSceneLoadsAndNeverDoubled) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("UpdateStep"));
    fx_.Frames(1);
    GUIManager* ui = GUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->UIParent);
    EXPECT_EQ(ui->gameObject()->name(), "UI Root");
    EXPECT_EQ(Cameras(), 1u);
    // The first two scenes check that the root survives; the closing "UpdateStep" repeats the load
    // that brought it, where a duplicate could appear.
    for (const char* scene : {"LoginStep", "CharBuilder", "UpdateStep"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        fx_.Frames(2);
        // The same pointer rules out a replaced manager, which the counts below would miss; they
        // catch an extra one beside it.
        EXPECT_EQ(GUIManager::Instance(), ui);
        EXPECT_EQ(Cameras(), 1u) << "one UI camera for every panel root";
        EXPECT_EQ(engine::FindObjectsOfType<GUIManager>().size(), 1u);
    }
}

}  // namespace
