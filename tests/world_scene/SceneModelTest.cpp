// The scene-model group: a festival skin model loads once and hands its object over; the
// entity is gone after the load; an abandoned or failed load reports through its fail callback.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityManager.h"
#include "world/entity/OtherEntityGroups.h"
#include "world/scene/FestivaAlllData.h"
#include "world/scene/SceneSkinData.h"

namespace {

// Spawns a small festival skin model through an EntityManager and checks what the requester hears,
// then reads skin names from a festival table with a template of its own. SetUp registers the
// model under the name that Record puts into a request, and the request's callbacks write to
// loaded and failed. A test spawns the request, steps rt.Frames, and then reads those two members
// and the entity group. The table test spawns nothing and instantiates its object directly.
class SceneModels : public ::testing::Test {
protected:
    void SetUp() override {
        entities.Init();
        EntityAssetLoader::AddTemplate(
            "scenemodel", "skin_spring",
            engine::Template::Parse(R"({"root":{"name":"skin_spring","components":[{"type":"SceneSkinData","fields":{"SceneName":"land_xsc",
                "AllMaterialDatas":[{"GameobjectName":"Ground"}],
                "WeatherDatas":{"IsUseWeather":true,"IsFog":true,"FogEndDicNight":90,"FogNightColor":[0.2,0.1,0.3]}}}]}})",
                                    "test"));
    }
    // The template registry is static and would outlive the fixture, so it is emptied here along
    // with the entities.
    void TearDown() override {
        entities.Clear();
        EntityAssetLoader::ClearTemplates();
    }
    // Both callbacks capture the fixture, so a record must not report after the fixture is gone.
    // Successes append to loaded, and failures only count.
    std::shared_ptr<SceneModelData> Record(const std::string& name) {
        auto d = std::make_shared<SceneModelData>();
        d->ModelName = name;
        d->LoadAssetSuccessCallBack = [this](int, engine::Ref<engine::GameObject> go) { loaded.push_back(go); };
        d->LoadAsseFailCallBack = [this] { ++failed; };
        return d;
    }
    engine::testing::RuntimeFixture rt;
    EntityManager entities;
    std::vector<engine::Ref<engine::GameObject>> loaded;
    int failed = 0;
};

TEST_F(SceneModels, LoadsHandsOverAndForgetsTheEntity) {
    const int guid = entities.SpawnSceneModel(Record("skin_spring"));
    rt.Frames(5);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(loaded[0]);
    auto skin = loaded[0]->GetComponent<SceneSkinData>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->SceneName, "land_xsc");
    // The skin's material entries and weather are authored in the model.
    ASSERT_EQ(skin->AllMaterialDatas.size(), 1u);
    EXPECT_EQ(skin->AllMaterialDatas[0].GameobjectName, "Ground");
    EXPECT_TRUE(skin->WeatherDatas.IsUseWeather);
    EXPECT_TRUE(skin->WeatherDatas.IsFog);
    // The template leaves this flag out, so false is the default, checked beside two flags that
    // are set to true.
    EXPECT_FALSE(skin->WeatherDatas.IsUseAmbientColor);
    EXPECT_FLOAT_EQ(skin->WeatherDatas.FogEndDicNight, 90);
    EXPECT_FLOAT_EQ(skin->WeatherDatas.FogNightColor.b, 0.3f);
    EXPECT_FALSE(entities.GetEntity(eEntityType::SceneModel, guid)) << "the entity lives only while loading";
    // The owner hears while its entity still stands in the group; it goes after.
    bool heldAtCallback = false;
    auto r = Record("skin_spring");
    int second = 0;
    // Replaces the callback from Record, so loaded keeps only the first object. The lookup uses
    // the id passed in and so does not depend on second having been assigned yet.
    r->LoadAssetSuccessCallBack = [&](int g, engine::Ref<engine::GameObject>) {
        heldAtCallback = bool(entities.GetEntity(eEntityType::SceneModel, g));
    };
    second = entities.SpawnSceneModel(r);
    rt.Frames(5);
    EXPECT_TRUE(heldAtCallback);
    EXPECT_FALSE(entities.GetEntity(eEntityType::SceneModel, second));
    EXPECT_EQ(SceneSkinData::GetParName(loaded[0]->transform().get()), loaded[0]->name());
}

TEST_F(SceneModels, AbandonedAndMissingLoadsReportFailure) {
    engine::LogCapture quiet;
    const int guid = entities.SpawnSceneModel(Record("skin_spring"));
    // No frame has run since the spawn, so the request is dropped before its object could be
    // handed over.
    entities.DestroySceneModel(guid);
    rt.Frames(5);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(engine::FindObject("skin_spring(Clone)")) << "the object of an abandoned request is destroyed";
    entities.SpawnSceneModel(Record("no_such_skin"));
    for (int i = 0; i < 10; ++i) rt.Frames(1);
    // The counter carries on from the abandoned request above: 1 for that one, 2 with the missing
    // model.
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(loaded.empty());
}

// The festival table comes from its object's template; of two festivals of one name only the
// first is asked, even where it has no entry for the scene.
TEST_F(SceneModels, FestivalTableIsReadFromItsTemplateAndTheFirstNameAnswers) {
    auto tpl = engine::Template::Parse(
        R"({"root":{"name":"allscenemodel","components":[{"type":"FestivaAlllData","fields":{"AllDatas":[
            {"FestivalName":"chunjie","CurrentFestivalData":[{"SceneName":"land_xsc","SkinName":"xsc_spring"}]},
            {"FestivalName":"chunjie","CurrentFestivalData":[{"SceneName":"land_cj","SkinName":"cj_spring"}]},
            {"FestivalName":"zhongqiu"}]}}]}})",
        "test");
    ASSERT_TRUE(tpl);
    // This instance belongs to the test, not to the entity manager, so the test destroys it at its
    // end.
    engine::Ref<engine::GameObject> go = tpl->Instantiate();
    ASSERT_TRUE(go);
    auto data = go->GetComponent<FestivaAlllData>();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->AllDatas.size(), 3u);
    EXPECT_EQ(data->GetSceneSkinName("chunjie", "land_xsc"), "xsc_spring");
    // The template carries no count. The 1 matches the single entry in the first festival's list.
    EXPECT_EQ(data->AllDatas[0].count, 1);
    EXPECT_EQ(data->GetSceneSkinName("chunjie", "land_cj"), "");
    // This festival has no CurrentFestivalData in the template, so the lookup has to cope with an
    // empty list.
    EXPECT_EQ(data->GetSceneSkinName("zhongqiu", "land_xsc"), "");
    EXPECT_EQ(data->GetSceneSkinName("Chunjie", "land_xsc"), "") << "names compare exactly";
    engine::DestroyImmediate(go);
}

}  // namespace
