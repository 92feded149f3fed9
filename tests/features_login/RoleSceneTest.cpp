// The role scene's showcases and camera, and the preview model's bookkeeping, on their own:
// a career pick flies the camera to its placement and ends exactly there, the same career
// again keeps it, the other sex moves it at once, career 3 never shows its weapons; a model's
// fashion list drops repeats and a cleared bag builds nothing more; the scene's manager keeps
// the screen's objects by name, gives way to a newer manager and leaves with the map entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/template/Template.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "features/login/CharbuilderManager.h"
#include "features/login/LoginLinks.h"
#include "features/login/role/CharBuildSceneBinds.h"
#include "features/login/role/CharBuilderModelBag.h"
#include "hotfix/GeneralPadManager.h"
#include "ui/GUIManager.h"
#include "world/entity/CharacterGene.h"

namespace {

using GameObjectRef = engine::Ref<engine::GameObject>;

class RoleScene : public ::testing::Test {
protected:
    void SetUp() override {
        GameObjectRef root = Make("CharacterBuilderBind");
        binds = root->AddComponent<CharBuildSceneBinds>().get();
        binds->AllRootGo = Make("AllRoot");
        binds->AllRootGo->SetActive(false);
        binds->MainCamera = Make("Main Camera")->AddComponent<engine::Camera>();
        // Placements: overview (index 0) and careers 1 and 3, male and female each.
        for (float x : {0.f, 0.f, 10.f, 11.f, 0.f, 0.f, 30.f, 31.f}) {
            GameObjectRef at = Make("cam");
            at->transform()->SetPosition({x, 1, 0});
            binds->CameraInfos.push_back({at->transform(), 40 + x});
        }
        for (int carr : {1, 3}) {
            SelectCharInfo info;
            info.Carr = carr;
            info.TargetCameraInfoIndex = carr;
            info.MaleCharInfo.Char = Make("male");
            info.FemaleCharInfo.Char = Make("female");
            info.MaleCharInfo.Weapon = Make("weapon");
            info.FemaleCharInfo.Weapon = Make("weapon");
            binds->SelectCharbuilderInfos.push_back(info);
        }
    }
    void TearDown() override {
        for (auto& go : objects_) engine::DestroyImmediate(go);
    }
    GameObjectRef Make(const char* name) {
        GameObjectRef go = engine::GameObject::Create(name);
        objects_.push_back(go);
        return go;
    }
    float CameraX() const { return binds->MainCamera->transform()->position().x; }

    engine::testing::RuntimeFixture rt_;
    std::vector<GameObjectRef> objects_;
    CharBuildSceneBinds* binds = nullptr;
};

TEST_F(RoleScene, ACareerPickFliesToItsPlacementAndEndsExactlyThere) {
    binds->ShowHideSelectChar(true);
    EXPECT_TRUE(binds->AllRootGo->activeSelf());
    EXPECT_EQ(CameraX(), 0.f);
    binds->OnSelectChar(1, 0);
    // The sex step puts the camera on the target at once; the flight's frames then overwrite it.
    rt_.Frames(1, 0.02f);
    EXPECT_GT(CameraX(), 0.f);
    EXPECT_LT(CameraX(), 10.f);
    rt_.Frames(10, 0.02f);
    EXPECT_EQ(CameraX(), 10.f);
    EXPECT_EQ(binds->MainCamera->fieldOfView, 50.f);
    EXPECT_TRUE(binds->SelectCharbuilderInfos[0].MaleCharInfo.Char->activeSelf());
    EXPECT_FALSE(binds->SelectCharbuilderInfos[1].MaleCharInfo.Char->activeSelf());

    // The same career keeps the camera; the other sex moves it without a flight.
    binds->OnSelectCharCarr(1, 0);
    EXPECT_FALSE(binds->cameraMoveIenum);
    binds->OnSelectChar(1, 1);
    EXPECT_EQ(CameraX(), 11.f);
    EXPECT_TRUE(binds->SelectCharbuilderInfos[0].FemaleCharInfo.Char->activeSelf());
    EXPECT_FALSE(binds->SelectCharbuilderInfos[0].MaleCharInfo.Char->activeSelf());
}

TEST_F(RoleScene, CareerThreeNeverShowsItsWeapons) {
    binds->ShowHideSelectChar(true);
    binds->OnSelectChar(3, 0);
    rt_.Frames(10, 0.02f);
    EXPECT_FALSE(binds->SelectCharbuilderInfos[1].MaleCharInfo.Weapon->activeSelf());
    binds->OnSelectChar(1, 0);
    EXPECT_TRUE(binds->SelectCharbuilderInfos[0].MaleCharInfo.Weapon->activeSelf());
}

TEST_F(RoleScene, TheCreationPageShownTwiceResetsNothingTheSecondTime) {
    binds->ShowHideSelectChar(true);
    binds->OnSelectChar(1, 1);
    binds->ShowHideSelectChar(true);
    EXPECT_EQ(binds->curSelectCharinfo, &binds->SelectCharbuilderInfos[0]);
    binds->ShowHideSelectChar(false);
    EXPECT_EQ(binds->curSelectCharinfo, nullptr);
    EXPECT_FALSE(binds->AllRootGo->activeSelf());
}

TEST_F(RoleScene, APreviewModelDropsRepeatedFashionsAndAClearedBagBuildsNothing) {
    GameObjectRef go = Make("ModelBag");
    CharBuilderModelBag* bag = go->AddComponent<CharBuilderModelBag>().get();
    ModelEquipInfo look;
    look.Job = 2;
    look.Sex = 1;
    look.ClothStyle = 1001;
    const std::vector<int32_t> fashions = {7, 8, 7};
    bag->SpawnCharModel(go->transform(), look, &fashions, 0, nullptr, 0, true, false);
    EXPECT_EQ(bag->_showbaseModelID, 9);
    EXPECT_EQ(bag->_fashionIDList, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(bag->_showClothStyle, 1001);
    bag->Clear();
    EXPECT_EQ(bag->characterGene, nullptr);
    bag->SpawnCharModel(go->transform(), look, nullptr, 0, nullptr, 0, true, false);
    EXPECT_TRUE(bag->_fashionIDList.empty());
    EXPECT_FALSE(bag->BaseModel);
}

TEST_F(RoleScene, TheManagerKeepsTheScreenByNameAndLeavesWithTheMapEntry) {
    GameObjectRef ui = engine::GameObject::Create("UI Root");
    GameObjectRef scripts = engine::GameObject::Create("CharBuilderScripts");
    GameObjectRef mapUi = engine::GameObject::Create("UI Root");
    mapUi->SetActive(false);
    GameObjectRef first = engine::GameObject::Create("CharbuilderManager");
    CharbuilderManager* old = first->AddComponent<CharbuilderManager>().get();
    EXPECT_EQ(CharbuilderManager::Instance(), old);

    // A newer manager (the role scene loaded again) replaces the kept one.
    GameObjectRef second = engine::GameObject::Create("CharbuilderManager");
    engine::Ref<CharbuilderManager> mgr = second->AddComponent<CharbuilderManager>();
    mgr->freedomStartGos.push_back(mapUi);
    EXPECT_EQ(CharbuilderManager::Instance(), mgr.get());
    rt_.Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(second->sceneId(), engine::kDontDestroyOnLoadScene);

    mgr->charbuilderGoNames = {"UI Root", "CharBuilderScripts", "Missing"};
    mgr->BindCBGos();
    ASSERT_EQ(mgr->charbuilderGos.size(), 2u) << "a missing name is logged and skipped";
    EXPECT_EQ(mgr->charbuilderGos[0], ui);
    EXPECT_EQ(ui->sceneId(), engine::kDontDestroyOnLoadScene);
    EXPECT_EQ(mgr->GetMapObj("UI Root"), mapUi);
    EXPECT_FALSE(mgr->GetMapObj("CharBuilderScripts"));

    mgr->EnterMapLevel();
    EXPECT_TRUE(mapUi->activeSelf());
    rt_.Frames(1);
    EXPECT_FALSE(ui);
    EXPECT_FALSE(scripts);
    EXPECT_FALSE(mgr);
    EXPECT_EQ(CharbuilderManager::Instance(), nullptr);
    engine::DestroyImmediate(mapUi);
}

// Script panels loaded in the role step go under the map's UI root the role scene hands over,
// not under another UI root of the same name.
TEST_F(RoleScene, ScriptPanelsOfTheRoleStepGoUnderTheMapsUiRoot) {
    InstallLoginLinks();
    auto root = [](const char* parentName) {
        GameObjectRef go = engine::GameObject::Create("UI Root");
        engine::Ref<GUIManager> ui = go->AddComponent<GUIManager>();
        ui->UIParent = engine::GameObject::Create(parentName)->transform();
        ui->UIParent->SetParent(go->transform());
        return go;
    };
    GameObjectRef mapUi = root("MapParent");
    GameObjectRef other = root("OtherParent");
    GameObjectRef managerGo = engine::GameObject::Create("CharbuilderManager");
    engine::Ref<CharbuilderManager> mgr = managerGo->AddComponent<CharbuilderManager>();
    mgr->freedomStartGos.push_back(mapUi);
    ASSERT_EQ(engine::FindObject("UI Root"), other) << "the other root comes first by name";
    ASSERT_TRUE(ILH::GeneralPadManager::FindUIRoot());
    EXPECT_EQ(ILH::GeneralPadManager::FindUIRoot()->gameObject()->name(), "MapParent");
    engine::DestroyImmediate(managerGo);
    engine::DestroyImmediate(mapUi);
    engine::DestroyImmediate(other);
}

// The role scene as it ships: the showcase figures carry their animators, so a shown figure
// takes its ready pose and, once 5 to 10 s have passed, its flourish when a state ends.
TEST(RoleSceneAsShipped, TheShowcaseFiguresPlayTheirReadyPoseAndFlourish) {
    engine::testing::RuntimeFixture rt;
    // The package's animator controllers, as the scene's bundles give them.
    const engine::AssetResolver previous = engine::SetAssetResolver(
        [outer = engine::GetAssetResolver()](std::string_view kind, std::string_view path,
                                             std::type_index wanted) -> std::shared_ptr<void> {
            if (kind == "controller" && wanted == std::type_index(typeid(engine::RuntimeAnimatorController))) {
                const char* dir = std::getenv("CORV_SOURCE_DIR");
                const std::string n(path);
                std::ifstream file(std::filesystem::path(dir ? dir : ".") / "assets/bundles/character" /
                                   (n + ".controller.corvpak") / (n + ".controller.json"));
                std::string error;
                if (file)
                    if (auto c = engine::RuntimeAnimatorController::FromJson(n, nlohmann::json::parse(file), error))
                        return c;
            }
            return outer ? outer(kind, path, wanted) : nullptr;
        });
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") / "assets/scenes/land_cj.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string scene = text.str();
    engine::SceneManager::AddSceneSource([scene](std::string_view name) -> std::optional<engine::SceneText> {
        if (name != "RoleShowcase") return std::nullopt;
        return engine::SceneText{scene, "memory:RoleShowcase"};
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("RoleShowcase"));
    rt.Frames(1);
    engine::Ref<CharBuildSceneBinds> binds = engine::FindObjectOfType<CharBuildSceneBinds>(true);
    ASSERT_TRUE(binds);
    ASSERT_FALSE(binds->SelectCharbuilderInfos.empty());
    for (SelectCharInfo& info : binds->SelectCharbuilderInfos) {
        SCOPED_TRACE(info.Carr);
        EXPECT_TRUE(info.MaleAnimator()) << "male";
        EXPECT_TRUE(info.FemaleAnimator()) << "female";
    }
    binds->ShowHideSelectChar(true);
    SelectCharInfo& first = binds->SelectCharbuilderInfos[0];
    binds->OnSelectChar(first.Carr, 0);
    engine::Ref<engine::Animator> anim = first.MaleAnimator();
    ASSERT_TRUE(anim);
    rt.Frames(10, 0.05f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsTag("ready"));
    bool flourished = false;
    for (int i = 0; i < 300 && !flourished; ++i) {
        rt.Frames(1, 0.05f);
        flourished = anim->GetCurrentAnimatorStateInfo(0).IsName("wreck");
    }
    EXPECT_TRUE(flourished) << "the flourish comes within 15 s";
    engine::SetAssetResolver(previous);
}

}  // namespace
