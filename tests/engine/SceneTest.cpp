/*
 * Loads small JSON scenes from memory and checks which objects survive each kind of load. SetUp
 * registers a scene source that looks names up in the files map, so LoadScene and LoadSceneAsync
 * go through it with no disk access. Outside a frame a synchronous load has taken effect when it
 * returns, while an asynchronous one needs frames to move on. Objects are then found by path or
 * watched through a Ref.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

class Scenes : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
    std::map<std::string, std::string> files = {
        {"Login", R"({"roots": [{"name": "LoginRoot"}, {"name": "UI Root", "children": [{"name": "Camera"}]}]})"},
        {"Main", R"({"roots": [{"name": "MainRoot"}]})"},
        {"empty", R"({"roots": []})"},
        {"Broken", R"({"roots": [{"name": "X", "children": [)"},
    };
    void SetUp() override {
        SceneManager::AddSceneSource([this](std::string_view name) -> std::optional<engine::SceneText> {
            auto it = files.find(std::string(name));
            // An empty result tells the manager that this source has no such scene; the load then
            // fails.
            if (it == files.end()) return std::nullopt;
            // The second field names the origin of the text, and it turns up in the log when
            // parsing fails.
            return engine::SceneText{it->second, "memory:" + it->first};
        });
    }
};

TEST_F(Scenes, SingleReplacesAdditiveAddsSurvivorsStay) {
    auto keep = GameObject::Create("Manager");
    engine::DontDestroyOnLoad(keep);
    auto loose = GameObject::Create("Loose");
    ASSERT_TRUE(SceneManager::LoadScene("Login"));
    EXPECT_FALSE(loose);
    EXPECT_TRUE(engine::FindObject("UI Root/Camera"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Login");
    // Camera is a child of UI Root, so only LoginRoot and UI Root count.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
    ASSERT_TRUE(SceneManager::LoadScene("Main", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Login");
    EXPECT_TRUE(engine::FindObject("LoginRoot") && engine::FindObject("MainRoot"));
    ASSERT_TRUE(SceneManager::LoadScene("empty"));
    EXPECT_FALSE(engine::FindObject("LoginRoot") || engine::FindObject("MainRoot"));
    EXPECT_TRUE(keep);
    EXPECT_TRUE(SceneManager::UnloadSceneAsync("empty")->isDone());
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    auto op = SceneManager::LoadSceneAsync("Main");
    // Must be cleared before the first frame, or the scene could activate during the five frames
    // below. Progress then waits at 0.9 until the flag is set again.
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone());
    rt.Frames(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(engine::FindObject("MainRoot"));
    op->allowSceneActivation = true;
    rt.Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->error().empty());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(engine::FindObject("MainRoot"));
}

TEST_F(Scenes, MissingOrMalformedScenesFailAndKeepWhatIsLoaded) {
    ASSERT_TRUE(SceneManager::LoadScene("Main"));
    engine::LogCapture cap;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene("Broken"));
    EXPECT_FALSE(SceneManager::LoadScene("../../etc/passwd"));
    EXPECT_TRUE(cap.Contains("memory:Broken"));
    EXPECT_TRUE(engine::FindObject("MainRoot"));
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    rt.Frames(3);
    // A failed load still finishes, so code waiting on isDone does not hang; error tells the two
    // outcomes apart.
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->error().empty());
}

// A behaviour that switches scenes from inside its own Update.
struct Switcher : engine::Behaviour {
    bool done = false;
    void Update() override {
        if (!done) {
            // Set before the load, so a further Update cannot request the scene again.
            done = true;
            SceneManager::LoadScene("Main");
        }
    }
};

TEST_F(Scenes, LoadFromInsideAFrameRemovesTheOldSceneAtItsEnd) {
    ASSERT_TRUE(SceneManager::LoadScene("Login"));
    auto root = engine::FindObject("LoginRoot");
    root->AddComponent<Switcher>();
    rt.Frames(1);
    EXPECT_FALSE(root);
    EXPECT_TRUE(engine::FindObject("MainRoot"));
}

}  // namespace
