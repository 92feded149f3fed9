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

std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

class FashionScene : public wingfashion::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        EntityManager::EntityUID = 0;
        entities = std::make_unique<EntityManager>();
        entities->Init();
        EntityManager::SetCurrent(entities.get());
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
    void TearDown() override {
        if (holder) engine::DestroyImmediate(Ref<engine::Object>(holder));
        engine::SceneManager::RemoveSceneSource(source_);
        EntityManager::SetCurrent(nullptr);
        entities.reset();
        Fixture::TearDown();
    }
    void Fire39(int32_t model) {
        GameEvents::TriggerCheckEvent<int32_t, bool>(eGameEventTypes::ChangeFullFashionShowModel, model, false);
    }
    void Fire40(int32_t type, int32_t style) {
        GameEvents::TriggerCheckEvent<int32_t, int32_t>(eGameEventTypes::ChangeFashionEquip, type, style);
    }
    // The controller request of that GUID, or none once destroyed.
    std::shared_ptr<AnimatorControllerData> Request(int guid) {
        auto e = std::dynamic_pointer_cast<AnimatorControllerEntity>(entities->GetEntity(eEntityType::AnimatorController, guid));
        return e ? e->AnimatorControllerdata : nullptr;
    }
    static engine::AssetPtr Controller() {
        std::string error;
        return engine::RuntimeAnimatorController::FromJson(
            "Cloth", nlohmann::json::parse(R"({"layers": [{"name": "Base Layer", "defaultState": "ready",
              "states": [{"name": "ready", "length": 1, "loop": true}]}]})"),
            error);
    }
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
    EXPECT_FLOAT_EQ(stage->_mController->Moninfo()->ShowScale, 1.5f);

    Fire39(901);  // the first full model's holder goes, a fresh one takes the second model
    EXPECT_NE(stage->_mController, firstHolder);
    ASSERT_NE(stage->_mController->Moninfo(), nullptr);
    EXPECT_EQ(stage->_mController->Moninfo()->Style, 901);
    EXPECT_FALSE(MajorShown());

    const Ref<MonsterController> fullHolder = stage->_mController;
    Fire40(2, 201);  // a cloth over a full model
    EXPECT_EQ(stage->_curFashionModelType, Kind::MajorModel);
    EXPECT_TRUE(MajorShown());
    EXPECT_NE(stage->_mController, fullHolder) << "the full model is removed";
    EXPECT_EQ(stage->_mController->Moninfo(), nullptr) << "the new holder is empty";
    auto request = Request(1);
    ASSERT_TRUE(request) << "the cloth's animator controller is loaded";
    EXPECT_EQ(request->ModelID, 5201);

    Fire39(12345);  // no model-show row: nothing is shown, the major model is still hidden
    EXPECT_EQ(stage->_curFashionModelType, Kind::FullModel);
    EXPECT_FALSE(MajorShown());
    EXPECT_EQ(stage->_mController->Moninfo(), nullptr);
}

TEST_F(FashionScene, TheLaterLoadedClothControllerStays) {
    Fire40(2, 201);
    Fire40(2, 202);
    auto first = Request(1), second = Request(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->ModelID, 5202);
    second->LoadAssetSuccessCallBack(2, Controller());
    EXPECT_EQ(stage->curAnimatorController, 2);
    first->LoadAssetSuccessCallBack(1, Controller());  // the older change finishes last
    EXPECT_EQ(stage->curAnimatorController, 1);
    EXPECT_FALSE(Request(2)) << "the replaced controller entity is destroyed";
    stage->LoadedCloth(3, nullptr);
    EXPECT_EQ(stage->curAnimatorController, 1) << "nothing loaded changes nothing";

    Fire40(2, 203);  // a cloth style without a controller model: logged, nothing requested
    EXPECT_TRUE(Logged("T_BASE_MODEL_SHOW IS NULL203"));
    EXPECT_FALSE(Request(3));

    // Opening the stage again starts without a cloth controller.
    stage->Disable();
    stage->InitScene("fashionland");
    EXPECT_EQ(stage->curAnimatorController, 0);
    EXPECT_FALSE(Request(1));
}

TEST_F(FashionScene, ADragTurnsBothModelsAboutTheVerticalAxis) {
    const float before = stage->_rController->transform()->eulerAngles().y;
    GameEvents::TriggerCheckEvent<engine::Vector2>(eGameEventTypes::DragRotateFashionModel, engine::Vector2{10, 5});
    auto turned = [](float a, float b) { return std::fmod(a - b + 720.0f, 360.0f); };
    EXPECT_NEAR(turned(stage->_rController->transform()->eulerAngles().y, before), 350.0f, 0.01f);
    EXPECT_NEAR(stage->_rController->transform()->eulerAngles().x, 0.0f, 0.01f) << "the 5 is ignored";
    EXPECT_NEAR(turned(stage->_mController->transform()->eulerAngles().y, 0), 350.0f, 0.01f);
}

}  // namespace
