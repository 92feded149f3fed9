// The scene configuration component: what a scene template sets on it, the sorting of scene
// particles into quality levels, the copy of the render settings, and the nearest fishing target.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/template/Template.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/TerrainWorldConfig.h"

namespace {

std::vector<std::string> Names(const std::vector<engine::Ref<engine::GameObject>>& objs) {
    std::vector<std::string> out;
    for (const auto& o : objs) out.push_back(o ? o->name() : "<none>");
    return out;
}

class SceneConfig : public ::testing::Test {
protected:
    void SetUp() override { savedPosition_ = MapWorldLinks::MainPlayerPosition; }
    void TearDown() override {
        engine::RenderSettings::Reset();
        MapWorldLinks::MainPlayerPosition = savedPosition_;
    }
    engine::testing::RuntimeFixture rt;

private:
    std::function<std::optional<engine::Vector3>()> savedPosition_;
};

// A scene's authors set colours, the fog mode and the level lists in the scene file.
TEST_F(SceneConfig, TheSceneFileSetsColoursFogModeAndLevelLists) {
    auto tpl = engine::Template::Parse(R"({"root": {"name": "land", "components": [{"type": "TerrainWorldConfig",
        "fields": {"_AmbientColor": [0.1, 0.2, 0.3], "_FogColor": [0.5, 0.6, 0.7, 0.8], "_FogMode": 3,
                   "sceneeffectlevel1": [{"ref": "fx_a"}], "sceneeffectlevel2": [{"ref": "fx_b"}],
                   "sceneeffectlevel3": [{"ref": "fx_c"}, {"ref": "fx_a"}]}}],
        "children": [{"name": "fx_a"}, {"name": "fx_b"}, {"name": "fx_c"}]}})",
                                       "scene config");
    ASSERT_TRUE(tpl);
    auto land = tpl->Instantiate();
    auto cfg = land->GetComponent<TerrainWorldConfig>();
    ASSERT_TRUE(cfg);
    EXPECT_FLOAT_EQ(cfg->_AmbientColor.g, 0.2f);
    EXPECT_FLOAT_EQ(cfg->_AmbientColor.a, 1.0f);
    EXPECT_FLOAT_EQ(cfg->_FogColor.b, 0.7f);
    EXPECT_FLOAT_EQ(cfg->_FogColor.a, 0.8f);
    EXPECT_EQ(cfg->_FogMode, engine::FogMode::ExponentialSquared);
    EXPECT_EQ(Names(cfg->sceneeffectlevel1), (std::vector<std::string>{"fx_a"}));
    EXPECT_EQ(Names(cfg->sceneeffectlevel2), (std::vector<std::string>{"fx_b"}));
    EXPECT_EQ(Names(cfg->sceneeffectlevel3), (std::vector<std::string>{"fx_c", "fx_a"}));
    // The lists the scene came with drive the particle levels.
    cfg->ControlSceneParticleEffect(1);
    EXPECT_TRUE(land->transform()->Find("fx_b")->gameObject()->activeSelf());
    EXPECT_FALSE(land->transform()->Find("fx_c")->gameObject()->activeSelf());
    auto fresh = engine::GameObject::Create("empty");
    EXPECT_EQ(fresh->AddComponent<TerrainWorldConfig>()->_FogMode, engine::FogMode::Linear);
    engine::DestroyImmediate(fresh);
    engine::DestroyImmediate(land);
}

// A sorted child ends the search on its branch; an unsorted one is searched in turn. A name with
// both "level_2" and "level_1" counts as level 1.
TEST_F(SceneConfig, InitSceneEffectSortsByNameAndStopsAtASortedChild) {
    auto root = engine::GameObject::Create("scene");
    auto cfg = root->AddComponent<TerrainWorldConfig>();
    auto particles = engine::GameObject::Create("SceneParticle", root->transform());
    auto make = [](const char* name, engine::Ref<engine::GameObject> parent) {
        return engine::GameObject::Create(name, parent->transform());
    };
    auto both = make("fx_level_2_level_1", particles);
    make("inner_level_3", both);  // under a sorted child: never looked at
    auto group = make("group", particles);
    make("rain_level_2", group);
    auto deep = make("deeper", group);
    make("fog_level_3", deep);
    make("plain", particles);
    cfg->SceneParticle = particles;
    cfg->sceneeffectlevel2 = {particles};  // stale entries go first
    cfg->InitSceneEffect();
    EXPECT_EQ(Names(cfg->sceneeffectlevel1), (std::vector<std::string>{"fx_level_2_level_1"}));
    EXPECT_EQ(Names(cfg->sceneeffectlevel2), (std::vector<std::string>{"rain_level_2"}));
    EXPECT_EQ(Names(cfg->sceneeffectlevel3), (std::vector<std::string>{"fog_level_3"}));
    EXPECT_FALSE(cfg->AddToList(particles->transform().get()));
    EXPECT_FALSE(cfg->AddToList(nullptr));
    cfg->AddToLevelList(nullptr);
    cfg->SceneParticle = {};
    cfg->InitSceneEffect();
    EXPECT_TRUE(cfg->sceneeffectlevel1.empty() && cfg->sceneeffectlevel2.empty() && cfg->sceneeffectlevel3.empty());
    engine::DestroyImmediate(root);
}

TEST_F(SceneConfig, CopySceneConfigTakesTheRenderSettings) {
    engine::RenderSettings::fog = false;
    engine::RenderSettings::fogMode = engine::FogMode::Exponential;
    engine::RenderSettings::fogColor = {0.25f, 0.5f, 0.75f, 1.0f};
    engine::RenderSettings::fogDensity = 0.3f;
    engine::RenderSettings::fogStartDistance = 12.0f;
    engine::RenderSettings::fogEndDistance = 345.0f;
    engine::RenderSettings::ambientLight = {0.1f, 0.2f, 0.4f, 1.0f};
    auto go = engine::GameObject::Create("scene");
    auto cfg = go->AddComponent<TerrainWorldConfig>();
    cfg->CopySceneConfig();
    EXPECT_FALSE(cfg->_Fog);
    EXPECT_EQ(cfg->_FogMode, engine::FogMode::Exponential);
    EXPECT_FLOAT_EQ(cfg->_FogColor.g, 0.5f);
    EXPECT_FLOAT_EQ(cfg->_FogDensity, 0.3f);
    EXPECT_FLOAT_EQ(cfg->_FogStartDistance, 12.0f);
    EXPECT_FLOAT_EQ(cfg->_FogEndDistance, 345.0f);
    EXPECT_FLOAT_EQ(cfg->_AmbientColor.b, 0.4f);
    engine::DestroyImmediate(go);
}

// Without an argument the reference point is the main player; ties keep the earlier target.
TEST_F(SceneConfig, TheNearestFishingTargetToTheMainPlayer) {
    auto root = engine::GameObject::Create("scene");
    auto cfg = root->AddComponent<TerrainWorldConfig>();
    auto at = [&](const char* name, engine::Vector3 p) {
        auto go = engine::GameObject::Create(name, root->transform());
        go->transform()->SetPosition(p);
        return go->transform();
    };
    cfg->AllFishTager = {at("far", {20, 0, 0}), at("east", {4, 0, 0}), at("west", {-4, 0, 0})};
    MapWorldLinks::MainPlayerPosition = [] { return std::optional<engine::Vector3>(); };
    EXPECT_FALSE(cfg->GetFishTager()) << "no main player placed";
    engine::Vector3 player{0, 0, 0};
    MapWorldLinks::MainPlayerPosition = [&player]() -> std::optional<engine::Vector3> { return player; };
    EXPECT_EQ(cfg->GetFishTager()->gameObject()->name(), "east") << "a tie keeps the earlier target";
    player = {-3, 0, 0};
    EXPECT_EQ(cfg->GetFishTager()->gameObject()->name(), "west");
    player = {18, 0, 0};
    EXPECT_EQ(cfg->GetFishTager()->gameObject()->name(), "far");
    cfg->AllFishTager.clear();
    EXPECT_FALSE(cfg->GetFishTager());
    engine::DestroyImmediate(root);
}

}  // namespace

// The graphics setting picks the water and the scene particles: only level 2 is high water; a
// level outside 0..2 (3 when no setting is stored) leaves the particles as they are.
TEST_F(SceneConfig, QualityLevelsPickTheWaterAndTheSceneParticles) {
    auto root = engine::GameObject::Create("scene");
    auto cfg = root->AddComponent<TerrainWorldConfig>();
    auto make = [&](const char* name) { return engine::GameObject::Create(name, root->transform()); };
    cfg->waterlow = make("waterlow");
    cfg->waterhigh = make("waterhigh");
    struct Water {
        int level;
        bool low, high;
    };
    for (const Water& c : {Water{0, true, false}, Water{1, true, false}, Water{2, false, true}, Water{3, true, false},
                           Water{-1, true, false}}) {
        cfg->ShowWater(c.level);
        EXPECT_EQ(cfg->waterlow->activeSelf(), c.low) << c.level;
        EXPECT_EQ(cfg->waterhigh->activeSelf(), c.high) << c.level;
    }
    // With one water object missing the other stays as it was.
    cfg->ShowWater(2);
    cfg->waterlow = {};
    cfg->ShowWater(0);
    EXPECT_TRUE(cfg->waterhigh->activeSelf());

    cfg->SceneParticle = make("SceneParticle");
    auto fx1 = make("fx_level_1"), fx2 = make("fx_level_2"), fx3 = make("fx_level_3");
    cfg->sceneeffectlevel1 = {fx1};
    cfg->sceneeffectlevel2 = {fx2};
    cfg->sceneeffectlevel3 = {fx3};
    auto shown = [&] {
        return std::vector<bool>{cfg->SceneParticle->activeSelf(), fx1->activeSelf(), fx2->activeSelf(), fx3->activeSelf()};
    };
    struct Particles {
        int level;
        std::vector<bool> shown;  // SceneParticle, level 1, level 2, level 3
    };
    const Particles cases[] = {
        {0, {false, true, false, false}},
        {1, {true, false, true, false}},
        {2, {true, false, false, true}},
        {3, {true, false, false, true}},  // as level 2 left them
        {-1, {true, false, false, true}},
        {0, {false, true, false, false}},
    };
    for (const Particles& c : cases) {
        cfg->ControlSceneParticleEffect(c.level);
        EXPECT_EQ(shown(), c.shown) << c.level;
    }
    cfg->SceneParticle = {};
    cfg->ControlSceneParticleEffect(2);  // without the particle root the level lists still switch
    EXPECT_TRUE(fx3->activeSelf());
    EXPECT_FALSE(fx1->activeSelf());
    engine::DestroyImmediate(root);
}
