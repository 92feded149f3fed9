// The map scene's camera data: the camera effects manager's water ripple is the map camera's
// ripple image effect, drawn through its material while a same-map change keeps it on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/TimerHeap.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "world/effects/ImageEffects.h"
#include "world/effects/SlowPlay.h"
#include "world/effects/camera/CamerasManager.h"

namespace {

// The map scene with only its camera rig and the camera effects manager.
std::string CameraPartOfMapScene() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    nlohmann::json roots = nlohmann::json::array();
    for (const auto& r : scene["roots"])
        if (r["name"] == "CameraRig" || r["name"] == "CamerasManager") roots.push_back(r);
    return nlohmann::json{{"roots", roots}}.dump();
}

TEST(MapCameraData, ASameMapChangeDrawsTheRippleForTwoSeconds) {
    engine::testing::RuntimeFixture rt;
    const std::string text = CameraPartOfMapScene();
    engine::SceneManager::AddSceneSource([text](std::string_view name) -> std::optional<engine::SceneText> {
        if (name != "MapCameras") return std::nullopt;
        return engine::SceneText{text, "memory:MapCameras"};
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("MapCameras"));
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Tavik::Util::TimerHeap::Tick();
            rt.Frames(1, 0.02f);
        }
    };
    step(1);
    CamerasManager* cams = CamerasManager::Instance();
    ASSERT_NE(cams, nullptr);
    ASSERT_EQ(cams->waterEffs.size(), 1u);
    // The map camera's bloom and depth of field, both off until the settings or a panel ask.
    ASSERT_TRUE(cams->Bloom && cams->dofCameraDeprecated);
    EXPECT_FALSE(cams->Bloom->enabled());
    EXPECT_FALSE(cams->dofCameraDeprecated->enabled());
    engine::Ref<engine::GameObject> ripple = cams->waterEffs[0];
    ASSERT_TRUE(ripple);
    EXPECT_FALSE(ripple->activeSelf());

    cams->MapChangeCameraEff(2);
    step(50);  // 1 s
    ASSERT_TRUE(ripple->activeInHierarchy());
    engine::Ref<WaterEffests> water = ripple->GetComponent<WaterEffests>();
    engine::Ref<engine::Camera> cam = ripple->GetComponent<engine::Camera>();
    ASSERT_TRUE(water && cam);
    EXPECT_NEAR(water->CurWaveDis(), 0.3f, 0.02f);
    ASSERT_FALSE(cam->lastBlits().empty());
    EXPECT_EQ(cam->lastBlits().back().material, "Water Material");

    step(60);  // past the two seconds
    EXPECT_FALSE(ripple->activeSelf());
    const int renders = cam->renderCount();
    step(5);
    EXPECT_EQ(cam->renderCount(), renders) << "no more ripple draws once it is off";
}

// Only the downloaded scripts start the slow motion: through the static-call door they reach the
// map scene's instance, which zooms the map camera in and back out.
TEST(MapCameraData, TheScriptDoorRunsTheMapScenesSlowMotion) {
    engine::testing::RuntimeFixture rt;
    const std::string text = CameraPartOfMapScene();
    engine::SceneManager::AddSceneSource([text](std::string_view name) -> std::optional<engine::SceneText> {
        if (name != "MapCamerasSlow") return std::nullopt;
        return engine::SceneText{text, "memory:MapCamerasSlow"};
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("MapCamerasSlow"));
    rt.Frames(1, 0.02f);
    ASSERT_NE(SlowPlay::instance, nullptr);
    engine::Ref<engine::Camera> cam = SlowPlay::instance->FollowCamera;
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->gameObject()->name(), "MainCamera");

    engine::TypeRegistry::InvokeStatic("SlowPlay", "start", {});
    EXPECT_FLOAT_EQ(engine::Time().timeScale(), 0.06f);
    rt.Frames(20, 0.02f);
    EXPECT_LT(cam->fieldOfView, 45.0f) << "zooming in";
    float real = 0.4f;
    while (engine::Time().timeScale() < 1 && real < 5) {
        rt.Frames(1, 0.02f);
        real += 0.02f;
    }
    EXPECT_NEAR(real, 1.2f, 0.05f);
    engine::TypeRegistry::InvokeStatic("SlowPlay", "start", {});  // within the 4 s gate
    EXPECT_EQ(engine::Time().timeScale(), 1.0f);
    rt.Frames(40, 0.02f);
    EXPECT_NEAR(cam->fieldOfView, 45.0f, 0.01f) << "zoomed back out";
    engine::TypeRegistry::InvokeStatic("SlowPlay", "clear", {});
    EXPECT_TRUE(SlowPlay::instance->m_update.empty());
    engine::Time().SetTimeScale(1);
}

}  // namespace
