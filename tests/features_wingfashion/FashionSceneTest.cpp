// The fashion show stage on its scene asset: holders under "MonsterPos", the three game events
// only while set up, the whole-body model and the major model taking turns, the one cloth
// animator controller held, and the drag turn.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "WingFashionFixture.h"
#include "common/GameEvents.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector2.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "features/fashion/scene/FashionSceneManager.h"
#include "world/entity/AnimatorControllerManager.h"
#include "world/entity/EntityManager.h"
#include "world/objects/MonsterController.h"
#include "world/objects/RemotePlayerController.h"

namespace {

using config_tables_test::Store;
using engine::GameObject;
using engine::Ref;
using Kind = FashionSceneManager::eFashionModelType;

// Without CORV_SOURCE_DIR the path is ".", so the scene file is then found only when the tests run
// from the source root.
std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// Each test starts with the stage already set up once on "fashionland", with a fresh entity
// manager and a small model-show table. Tests then drive the stage through game events, as its
// callers would, and read its fields to see the outcome.
class FashionScene : public wingfashion::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Requests() walks the GUIDs from 1 up to this counter, so it starts again at 0 for each
        // test and no number from an earlier test is counted.
        EntityManager::EntityUID = 0;
        entities = std::make_unique<EntityManager>();
        entities->Init();
        // The current manager is set from a raw pointer while the fixture keeps ownership, so
        // TearDown must clear it before the manager is freed.
        EntityManager::SetCurrent(entities.get());
        // Maps a scene name to its JSON file, so "fashionland" is read from
        // assets/scenes/fashionland.json. A file that can't be opened gives nullopt, and the
        // ASSERT on LoadScene below then ends the set-up. The returned id is kept because TearDown
        // needs it to remove the source.
        source_ = engine::SceneManager::AddSceneSource([](std::string_view name) -> std::optional<engine::SceneText> {
            std::ifstream in(SourceDir() / "assets/scenes" / (std::string(name) + ".json"));
            if (!in) return std::nullopt;
            std::stringstream text;
            text << in.rdbuf();
            return engine::SceneText{text.str(), std::string(name)};
        });
        ASSERT_TRUE(engine::SceneManager::LoadScene("fashionland", engine::LoadSceneMode::Additive));
        // 900: a whole-body model at 150 %; 201 and 202 cloth styles with their controller models.
        Store<T_base_modelshow>("ModelShowContainer", "ID,UISCALE,MODEL_POSZ\n900,150,0\n901,100,0\n201,100,5201\n"
                                                      "202,100,5202\n203,100,0\n");
        holder = GameObject::Create("FashionStage");
        stage = holder->AddComponent<FashionSceneManager>();
        stage->InitScene("fashionland");
    }
    // The order matters: the stage goes first, while the entity manager it used is still current,
    // then the current pointer is cleared, and only then is the manager freed. The holder is
    // tested because TearDown also runs after a failed ASSERT in SetUp, when no stage was made.
    void TearDown() override {
        if (holder) engine::DestroyImmediate(Ref<engine::Object>(holder));
        engine::SceneManager::RemoveSceneSource(source_);
        EntityManager::SetCurrent(nullptr);
        entities.reset();
        Fixture::TearDown();
    }
    // The model is looked up as an ID in the model-show table. The template arguments are written
    // out so that the event carries exactly an int32_t and a bool.
    void Fire39(int32_t model) {
        GameEvents::TriggerCheckEvent<int32_t, bool>(eGameEventTypes::ChangeFullFashionShowModel, model, false);
    }
    // The type is the kind of fashion (2 is a cloth and 3 a hair in these tests), and the style is
    // the ID looked up in the model-show table for a cloth.
    void Fire40(int32_t type, int32_t style) {
        GameEvents::TriggerCheckEvent<int32_t, int32_t>(eGameEventTypes::ChangeFashionEquip, type, style);
    }
    // The live animator-controller requests by GUID, in GUID order (the models take GUIDs too).
    std::vector<std::pair<int, std::shared_ptr<AnimatorControllerData>>> Requests() {
        // A GUID that belongs to a model or to a destroyed entity gives a null cast and is
        // skipped, so the size of the result falls when a controller entity is destroyed.
        std::vector<std::pair<int, std::shared_ptr<AnimatorControllerData>>> out;
        for (int guid = 1; guid <= EntityManager::EntityUID; ++guid)
            if (auto e = std::dynamic_pointer_cast<AnimatorControllerEntity>(
                    entities->GetEntity(eEntityType::AnimatorController, guid)))
                out.emplace_back(guid, e->AnimatorControllerdata);
        return out;
    }
    // A minimal controller, one layer with one looping state, lets a test call a request's success
    // callback by hand instead of waiting for an asset to load.
    static engine::AssetPtr Controller() {
        std::string error;
        return engine::RuntimeAnimatorController::FromJson(
            "Cloth", nlohmann::json::parse(R"({"layers": [{"name": "Base Layer", "defaultState": "ready",
              "states": [{"name": "ready", "length": 1, "loop": true}]}]})"),
            error);
    }
    // Reads the holder's own active flag, not that of its parents, and gives false while there is
    // no holder.
    bool MajorShown() const { return stage->_rController && stage->_rController->gameObject()->activeSelf(); }

    std::unique_ptr<EntityManager> entities;
    Ref<GameObject> holder;
    Ref<FashionSceneManager> stage;

private:
    int source_ = 0;
};

TEST_F(FashionScene, SetUpMakesHoldersUnderMonsterPosAndListensUntilDisabled) {
    ASSERT_TRUE(stage->father);
    EXPECT_EQ(stage->father->name(), "MonsterPos");
    ASSERT_TRUE(stage->_rController && stage->_mController);
    EXPECT_EQ(stage->_rController->gameObject()->name(), "RComtroller");
    EXPECT_EQ(stage->_mController->gameObject()->name(), "MComtroller");
    EXPECT_EQ(stage->_mController->transform()->parent(), stage->father->transform());
    EXPECT_TRUE(stage->_camera) << "the Main Camera root's camera";
    EXPECT_FALSE(stage->_first);
    EXPECT_TRUE(stage->_done);
    EXPECT_EQ(stage->_curFashionModelType, Kind::NoModel);
    const eGameEventTypes events[] = {eGameEventTypes::ChangeFullFashionShowModel, eGameEventTypes::ChangeFashionEquip,
                                      eGameEventTypes::DragRotateFashionModel};
    stage->InitScene("fashionland");  // a second set-up adds no second listener
    for (eGameEventTypes e : events) EXPECT_EQ(GameEvents::ListenerCount(e), 1u) << int(e);

    stage->Disable();
    for (eGameEventTypes e : events) EXPECT_EQ(GameEvents::ListenerCount(e), 0u) << int(e);
    // Disable returns the flag to its value before set-up, so a later InitScene does the whole
    // set-up again.
    EXPECT_TRUE(stage->_first);
    Fire39(900);
    EXPECT_EQ(stage->_curFashionModelType, Kind::NoModel) << "not listening after Disable";
}

TEST_F(FashionScene, WholeBodyModelsAndTheMajorModelTakeTurns) {
    const Ref<MonsterController> firstHolder = stage->_mController;
    Fire39(900);
    EXPECT_EQ(stage->_curFashionModelType, Kind::FullModel);
    EXPECT_EQ(stage->_mController, firstHolder) << "the first full model uses the holder made at set-up";
    ASSERT_NE(stage->_mController->Moninfo(), nullptr);
    EXPECT_EQ(stage->_mController->Moninfo()->Style, 900);
    // UISCALE is a percentage: row 900 has 150, and 150 / 100 gives 1.5.
    EXPECT_FLOAT_EQ(stage->_mController->Moninfo()->ShowScale, 1.5f);

    Fire39(901);  // the first full model's holder goes, a fresh one takes the second model
    EXPECT_NE(stage->_mController, firstHolder);
    ASSERT_NE(stage->_mController->Moninfo(), nullptr);
    EXPECT_EQ(stage->_mController->Moninfo()->Style, 901);

    const Ref<MonsterController> fullHolder = stage->_mController;
    Fire40(2, 201);  // a cloth over a full model
    EXPECT_EQ(stage->_curFashionModelType, Kind::MajorModel);
    EXPECT_TRUE(MajorShown());
    EXPECT_NE(stage->_mController, fullHolder) << "the full model is removed";
    EXPECT_EQ(stage->_mController->Moninfo(), nullptr) << "the new holder is empty";
    auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u) << "the cloth's animator controller is loaded";
    // The controller's model comes from the MODEL_POSZ column of row 201, which holds 5201, and
    // not from the style number.
    EXPECT_EQ(requests[0].second->ModelID, 5201);

    // The kind still changes to FullModel although there is no row to show, so the next equip
    // event has to bring the major model back.
    Fire39(12345);  // over the major model; no model-show row: the major model hides, nothing shows
    EXPECT_EQ(stage->_curFashionModelType, Kind::FullModel);
    EXPECT_FALSE(MajorShown());
    EXPECT_EQ(stage->_mController->Moninfo(), nullptr);
    Fire40(3, 301);  // a hair brings the major model back
    EXPECT_TRUE(MajorShown());
    // The one request left is that of cloth 201 above; the hair added none.
    EXPECT_EQ(Requests().size(), 1u) << "only a cloth loads a controller";
}

TEST_F(FashionScene, TheLaterLoadedClothControllerStays) {
    // Neither load has finished when the second change comes, so both requests stay alive side by
    // side.
    Fire40(2, 201);
    Fire40(2, 202);
    auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    const auto [first, firstData] = requests[0];
    const auto [second, secondData] = requests[1];
    EXPECT_EQ(secondData->ModelID, 5202);
    // The callbacks are called by hand in reverse order, 202 before 201, to act out loads that
    // finish out of turn.
    secondData->LoadAssetSuccessCallBack(second, Controller());
    EXPECT_EQ(stage->curAnimatorController, second);
    firstData->LoadAssetSuccessCallBack(first, Controller());  // the older change finishes last
    // The last controller to arrive is held, not the last one asked for: 201 replaces 202 although
    // 202 was chosen later.
    EXPECT_EQ(stage->curAnimatorController, first);
    ASSERT_EQ(Requests().size(), 1u) << "the replaced controller entity is destroyed";
    EXPECT_EQ(Requests()[0].first, first);
    // The GUID matches no request and the asset is null. The held controller must survive this, so
    // the asset has to be checked before anything is replaced.
    stage->LoadedCloth(first + 100, nullptr);
    EXPECT_EQ(stage->curAnimatorController, first) << "nothing loaded changes nothing";

    Fire40(2, 204);  // a cloth style without a model-show row: logged, nothing requested
    EXPECT_TRUE(Logged("T_BASE_MODEL_SHOW IS NULL204"));
    EXPECT_EQ(Requests().size(), 1u);
    // Row 203 exists but its MODEL_POSZ is 0. It logs the same text as a missing row, yet there
    // are now two live requests: the held controller and this new one.
    Fire40(2, 203);  // a row without a controller model: logged, and the request still goes out
    EXPECT_TRUE(Logged("T_BASE_MODEL_SHOW IS NULL203"));
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(stage->curAnimatorController, first) << "held until another controller arrives";

    // Opening the stage again starts without a cloth controller.
    stage->Disable();
    stage->InitScene("fashionland");
    EXPECT_EQ(stage->curAnimatorController, 0);
    // The request for 203 may still be in the list, so the loop checks only that the formerly held
    // GUID is gone.
    for (const auto& [guid, data] : Requests()) EXPECT_NE(guid, first) << "the held controller is destroyed";
}

TEST_F(FashionScene, ADragTurnsBothModelsAboutTheVerticalAxis) {
    const float before = stage->_rController->transform()->eulerAngles().y;
    GameEvents::TriggerCheckEvent<engine::Vector2>(eGameEventTypes::DragRotateFashionModel, engine::Vector2{10, 5});
    // Adding 720 before the remainder keeps the result positive: a turn from 0 to -10 gives 710,
    // and 710 mod 360 is 350.
    auto turned = [](float a, float b) { return std::fmod(a - b + 720.0f, 360.0f); };
    // A drag of 10 to the right turns the model by -10 degrees, which reads as 350.
    EXPECT_NEAR(turned(stage->_rController->transform()->eulerAngles().y, before), 350.0f, 0.01f);
    EXPECT_NEAR(stage->_rController->transform()->eulerAngles().x, 0.0f, 0.01f) << "the 5 is ignored";
    EXPECT_NEAR(turned(stage->_mController->transform()->eulerAngles().y, 0), 350.0f, 0.01f);
}

}  // namespace
