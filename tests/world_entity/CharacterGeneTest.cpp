// The model builder: the base model with its anchors and bones, parts at their anchors, quick
// replacements, the cloth skin bound to the body's bones by name, removal and clearing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EntityTestKit.h"
#include "engine/Log.h"
#include "hotfix/FillSlot.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "world/entity/BodyBindTransform.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"

using namespace entity_test;

namespace {

class CharacterGeneTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Rows("4,body01,,,,0\n10,wing01,,addon_wing,,0\n11,wing02,,addon_wing,,0\n20,sword,,addon_righthand,,0\n"
             "30,cloth01,,body,,0\n");
        EntityAssetLoader::AddTemplate("character", "body01", engine::Template::Parse(kBodyJson, "body01"));
        EntityAssetLoader::AddTemplate("character", "cloth01", engine::Template::Parse(kClothJson, "cloth01"));
        for (const char* p : {"wing01", "wing02", "sword"}) EntityAssetLoader::AddTemplate("character", p, Simple(p));
        holder = engine::GameObject::Create("holder");
        gene = std::make_unique<CharacterGene>(eObjectType::QorxModel);
    }
    void Body() {
        gene->CreateBaseModel(4, true, holder->transform(), {});
        Frames(4);
        ASSERT_TRUE(gene->isDone());
    }
    // The body with anchors for gloves, gown, cloak and war soul, and the parts worn there.
    void AnchoredBody() {
        std::string body = kBodyJson;
        const std::string wing = R"({"name": "addon_wing", "bindtrans": {"ref": "Bip/Wing"}},)";
        const size_t at = body.find(wing);
        ASSERT_NE(at, std::string::npos);
        body.insert(at + wing.size(), R"({"name": "gloveleft", "bindtrans": {"ref": "Bip/Spine"}},
               {"name": "gloveright", "bindtrans": {"ref": "Bip/Hand/RightHand"}},
               {"name": "addon_qunzi", "bindtrans": {"ref": "Bip/Spine"}},
               {"name": "addon_back", "bindtrans": {"ref": "Bip/Wing"}},
               {"name": "addon_warsoul", "bindtrans": {"ref": "Bip/Wing"}},)");
        EntityAssetLoader::AddTemplate("character", "body02", engine::Template::Parse(body, "body02"));
        Rows("4,body02,,,,0\n20,sword,,addon_righthand,,0\n30,cloth01,,body,,0\n40,glove_r,,gloveright,,41\n"
             "41,glove_l,,gloveleft,,0\n42,glove_r2,,gloveright,,0\n50,gown,,addon_qunzi,,0\n"
             "51,cloak,,addon_back,,0\n60,soul,,addon_warsoul,,0\n");
        for (const char* p : {"glove_r", "glove_l", "glove_r2", "gown", "cloak", "soul"})
            EntityAssetLoader::AddTemplate("character", p, Simple(p));
        Body();
    }
    std::vector<std::string> Under(const char* anchor) const {
        std::vector<std::string> out;
        engine::Ref<engine::GameObject> a = gene->GetPartObject(anchor);
        if (!a) return out;
        for (int i = 0; i < a->transform()->childCount(); ++i) {
            engine::Ref<engine::GameObject> c = a->transform()->GetChild(i)->gameObject();
            if (c->activeSelf()) out.push_back(c->name());
        }
        return out;
    }
    engine::Ref<engine::GameObject> holder;
    std::unique_ptr<CharacterGene> gene;
};

// Bones are collected over the active part of the body: an inactive branch and everything below
// it are skipped.
TEST_F(CharacterGeneTest, BonesSkipAnInactiveBranch) {
    Body();
    const size_t all = gene->bonetrans.size();
    ASSERT_GT(all, 2u);
    engine::Ref<engine::Transform> branch = gene->bonetrans[1];
    branch->gameObject()->SetActive(false);
    gene->bonetrans.clear();
    gene->Getbones();
    EXPECT_LT(gene->bonetrans.size(), all);
    for (const auto& t : gene->bonetrans) EXPECT_FALSE(t->IsChildOf(*branch)) << t->gameObject()->name();
    EXPECT_EQ(gene->boneNames.size(), gene->bonetrans.size());
}

TEST_F(CharacterGeneTest, BaseModelTakesAnchorsSkinHairAndBonesOnce) {
    int calls = 0;
    gene->CreateBaseModel(4, true, holder->transform(), [&](bool ok, int, engine::Ref<engine::GameObject>, const std::string& bp) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(bp, "baseModel");
        // The builder's own work is done before the owner hears of it.
        EXPECT_TRUE(gene->isDone());
        ++calls;
    });
    EXPECT_FALSE(gene->isDone());
    Frames(4);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(gene->GetPartObject("body"), gene->characterRoot);
    ASSERT_TRUE(gene->GetPartObject("addon_righthand"));
    EXPECT_EQ(gene->GetPartObject("addon_righthand")->name(), "Wing");  // a later entry of a name replaces the earlier
    EXPECT_TRUE(gene->baseMesh());
    EXPECT_TRUE(gene->baseToufa);
    const size_t bones = gene->bonetrans.size();
    EXPECT_EQ(bones, 8u);
    gene->Getbones();
    EXPECT_EQ(gene->bonetrans.size(), bones);
    EXPECT_EQ(gene->characterRoot->layer(), 23);
    // No row: nothing spawned; the owner hears of the failure at once, with one logged error.
    CharacterGene other(eObjectType::QorxModel);
    engine::LogCapture log;
    int failures = 0;
    other.CreateBaseModel(99, true, holder->transform(),
                          [&](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bp) {
                              EXPECT_FALSE(ok);
                              EXPECT_EQ(guid, 0);
                              EXPECT_FALSE(go);
                              EXPECT_EQ(bp, "baseModel");
                              ++failures;
                          });
    EXPECT_EQ(failures, 1);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(other.modelEntityDict.empty());
    EXPECT_FALSE(other.isDone());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("model 99: no model-show row"));
}

TEST_F(CharacterGeneTest, TwoQuickReplacementsLeaveTheLastAndTheOldStaysUntilThen) {
    Body();
    gene->ChangeModelPart(10, true, {}, false);
    Frames(4);
    EXPECT_EQ(Under("addon_wing"), std::vector<std::string>{"wing01(Clone)"});
    gene->ChangeModelPart(11, true, {}, false);
    gene->ChangeModelPart(10, true, {}, false);
    // The worn part stays while its successors load.
    EXPECT_EQ(Under("addon_wing"), std::vector<std::string>{"wing01(Clone)"});
    Frames(4);
    EXPECT_EQ(Under("addon_wing"), std::vector<std::string>{"wing01(Clone)"});
    EXPECT_EQ(gene->partIds(), std::vector<int>{10});
    EXPECT_EQ(gene->CachedToRemoveAt(eModelPositionType::Wing), 0);
    gene->ChangeModelPart(11, true, {}, false);
    Frames(4);
    EXPECT_EQ(Under("addon_wing"), std::vector<std::string>{"wing02(Clone)"});
}

// After each part request its follow-up (glove pairing, cloth exclusions, the related part) runs
// as the request's second form, with the row's model data and the id asked for.
TEST_F(CharacterGeneTest, APartRequestsFollowUpIsTheRequestsSecondForm) {
    Body();
    constexpr const char* kFollowUp =
        "__CharacterGene__ChangePartModelByBindPoint_ModelData_Int32_Boolean_LoadCallback_Void__Delegate";
    std::vector<std::pair<int, int>> followed;  // model data's id, the id asked for
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const ModelData*, int, bool, CharacterGene::LoadCallback)>(
        kFollowUp, [&](void* self, const ModelData* data, int modelID, bool, CharacterGene::LoadCallback) {
            EXPECT_EQ(self, gene.get());
            followed.emplace_back(data ? data->ModelID : -1, modelID);
        })));
    gene->ChangeModelPart(10, true, {}, false);
    gene->ChangeModelPart(20, true, {}, false);
    hotfix::ClearSlot(kFollowUp);
    EXPECT_EQ(followed, (std::vector<std::pair<int, int>>{{10, 10}, {20, 20}}));
}

// A right glove brings its related left glove; one without a relation destroys a worn left
// glove (its entry stays). A new cloth takes the gown and the cloak off.
TEST_F(CharacterGeneTest, GlovesGoInPairsAndANewClothTakesTheGownAndCloakOff) {
    AnchoredBody();
    const auto worn = [&](eModelPositionType pos) { return gene->modelEntityDict.count(pos) != 0; };
    gene->ChangeModelPart(40, true, {}, false);
    Frames(4);
    EXPECT_TRUE(worn(eModelPositionType::RightGlove));
    EXPECT_TRUE(worn(eModelPositionType::LeftGlove)) << "the related left glove came with it";
    const int left = gene->modelEntityDict[eModelPositionType::LeftGlove];
    ASSERT_NE(manager->GetEntity(eEntityType::Model, left), nullptr);
    gene->ChangeModelPart(42, true, {}, false);
    Frames(4);
    EXPECT_TRUE(worn(eModelPositionType::RightGlove));
    EXPECT_EQ(manager->GetEntity(eEntityType::Model, left), nullptr) << "a right glove without a pair takes the left one off";
    EXPECT_TRUE(worn(eModelPositionType::LeftGlove)) << "its entry stays";

    gene->ChangeModelPart(50, true, {}, false);
    gene->ChangeModelPart(51, true, {}, false);
    Frames(4);
    ASSERT_TRUE(worn(eModelPositionType::Gown));
    ASSERT_TRUE(worn(eModelPositionType::Cloak));
    gene->ChangeModelPart(30, true, {}, false);
    Frames(4);
    EXPECT_TRUE(worn(eModelPositionType::Cloth));
    EXPECT_FALSE(worn(eModelPositionType::Gown));
    EXPECT_FALSE(worn(eModelPositionType::Cloak));
}

// A right glove moves the right weapon to the glove's grip, whichever comes first; a war soul is
// not worn where the look shows no model effects.
TEST_F(CharacterGeneTest, TheRightWeaponTakesTheGloveGripAndAWarSoulNeedsModelEffects) {
    AnchoredBody();
    const engine::Vector3 grip{0.005f, -0.053f, -0.067f};
    const auto weaponAt = [&] {
        std::shared_ptr<ModelEntity> e =
            manager->GetModelEntityManager()->GetModelEntity(gene->modelEntityDict[eModelPositionType::RightWeapon]);
        return e && e->GetModel() ? e->GetModel()->transform()->localPosition() : engine::Vector3(9, 9, 9);
    };
    gene->ChangeModelPart(20, true, {}, false);
    Frames(4);
    EXPECT_FLOAT_EQ(weaponAt().y, 0.0f) << "no glove: the weapon sits at its anchor";
    gene->ChangeModelPart(42, true, {}, false);
    Frames(4);
    EXPECT_FLOAT_EQ(weaponAt().x, grip.x);
    EXPECT_FLOAT_EQ(weaponAt().y, grip.y);
    EXPECT_FLOAT_EQ(weaponAt().z, grip.z);
    gene->ChangeModelPart(20, true, {}, false);
    Frames(4);
    EXPECT_FLOAT_EQ(weaponAt().z, grip.z) << "a weapon worn after the glove takes the grip too";

    CharacterGene::LookValues = []() -> const ModelLookValues& {
        static ModelLookValues noEffects;
        noEffects.ShowEffectOnModel = false;
        return noEffects;
    };
    gene->ChangeModelPart(60, true, {}, false);
    Frames(4);
    EXPECT_EQ(gene->modelEntityDict.count(eModelPositionType::WarSoul), 0u);
    CharacterGene::LookValues = nullptr;
    gene->ChangeModelPart(60, true, {}, false);
    Frames(4);
    EXPECT_EQ(gene->modelEntityDict.count(eModelPositionType::WarSoul), 1u);
}

TEST_F(CharacterGeneTest, ClothSkinIsBoundToTheBodyBonesByName) {
    Body();
    gene->ChangeModelPart(30, true, {}, false);
    EXPECT_FALSE(gene->baseMesh()->gameObject()->activeSelf());  // hidden while the cloth loads
    Frames(4);
    ASSERT_TRUE(gene->newMesh());
    std::vector<std::string> bound;
    for (const auto& b : gene->newMesh()->bones) bound.push_back(b->gameObject()->name());
    EXPECT_EQ(bound, (std::vector<std::string>{"Spine", "RightHand"}));  // "Tail" is not in the body
    EXPECT_EQ(gene->newMesh()->rootBone, gene->partBindTransform->BaseBone);
    EXPECT_EQ(gene->newMesh()->transform()->parent(), gene->characterRoot->transform());
    EXPECT_FALSE(gene->baseMesh()->gameObject()->activeSelf());
    gene->RemoveModelPart(30);
    EXPECT_TRUE(gene->baseMesh()->gameObject()->activeSelf());
    EXPECT_FALSE(gene->newMesh());
}

// The owner's side of a fishing rod: its model info's right-hand anchor, or no model info.
class RodHolder final : public ICharacterGeneOwner {
public:
    bool UseBirthFlag() const override { return false; }
    bool HasCoreModel() const override { return true; }
    void ShowGlove() override {}
    void UpdateCoreModelPostion(engine::Vector3) override {}
    engine::Ref<engine::Transform> ModelInfoAnchor(std::string_view name) const override {
        return info && name == "addon_righthand" && hand ? hand->transform() : engine::Ref<engine::Transform>{};
    }
    bool HasModelInfo() const override { return info; }
    bool IsMount() const override { return false; }
    bool IsMountOfMainPlayer() const override { return false; }
    eObjectType OwnerType() const override { return eObjectType::MajorCharacter; }
    bool HasBuffPart() const override { return false; }
    bool HidesStrengthenLook() const override { return false; }
    int StrengthenChainLevel() const override { return 0; }
    bool SkillModelFlag() const override { return false; }
    void StartShaderLoad(const std::string&, std::function<void(std::shared_ptr<engine::Shader>)>) override {}

    bool info = true;
    engine::Ref<engine::GameObject> hand;
};

// Taking a fishing rod off destroys the first thing in the owner's right hand at once, unless the
// hand holds the line's end; a part that is no rod, or an owner without model info, leaves it.
TEST_F(CharacterGeneTest, TakingTheFishingRodOffEmptiesTheHandUnlessTheLineIsInIt) {
    Rows("4,body01,,,,0\n20,sword,,addon_righthand,,0\n70,rod01,,addon_righthand,,0\n71,rod02,,addon_back,,0\n");
    Body();
    CharacterGene::LookValues = []() -> const ModelLookValues& {
        static ModelLookValues rods;
        rods.FishRodID = {70, 71};
        return rods;
    };
    struct Case {
        const char* what;
        int model;
        std::vector<std::string> held;  // the hand's children before, in order
        bool info;
        std::vector<std::string> left;  // and after
    };
    const Case cases[] = {
        {"the rod", 70, {"rod_mesh", "bait"}, true, {"bait"}},
        {"the rod with the line's end in the hand", 70, {"rod_mesh", "Rope_End"}, true, {"rod_mesh", "Rope_End"}},
        {"the line's end first", 70, {"Rope_End", "rod_mesh"}, true, {"Rope_End", "rod_mesh"}},
        {"an empty hand", 70, {}, true, {}},
        {"a sword", 20, {"rod_mesh"}, true, {"rod_mesh"}},
        {"a rod worn elsewhere", 71, {"rod_mesh"}, true, {"rod_mesh"}},
        {"no model info", 70, {"rod_mesh"}, false, {"rod_mesh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RodHolder owner;
        owner.info = c.info;
        owner.hand = engine::GameObject::Create("addon_righthand");
        for (const std::string& n : c.held) engine::GameObject::Create(n, owner.hand->transform());
        gene->baseController = &owner;
        gene->RemoveModelPart(c.model);
        std::vector<std::string> left;
        for (int i = 0; i < owner.hand->transform()->childCount(); ++i)
            left.push_back(owner.hand->transform()->GetChild(i)->gameObject()->name());
        EXPECT_EQ(left, c.left);
        gene->baseController = nullptr;
        engine::DestroyImmediate(owner.hand);
    }
    CharacterGene::LookValues = nullptr;
}

TEST_F(CharacterGeneTest, RemovalAndClear) {
    Body();
    gene->ChangeModelPart(20, true, {}, false);
    gene->ChangeModelPart(10, true, {}, false);
    Frames(4);
    EXPECT_EQ(gene->partIds(), (std::vector<int>{20, 10}));
    gene->RemoveModelPart(20);
    EXPECT_EQ(gene->partIds(), std::vector<int>{10});
    gene->ClearEquips();
    EXPECT_TRUE(gene->partIds().empty());
    EXPECT_TRUE(gene->isDone());
    gene->Clear();
    EXPECT_FALSE(gene->isDone());
    EXPECT_FALSE(gene->GetPartObject("body"));
    // A new body can be built after Clear (from the cached instance, at once).
    gene->CreateBaseModel(4, true, holder->transform(), {});
    EXPECT_TRUE(gene->isDone());
}

// Bodies built one after another (each cleared before the next, so their records and entities
// serve again): every owner hears once, of its own outcome, also of a load that fails after
// its entity is gone; and a body built again comes back with its anchors.
TEST_F(CharacterGeneTest, EachBodyBuiltAgainTellsItsOwnerOnceOfItsOwnOutcome) {
    Rows("4,body01,,,,0\n5,nobody,,,,0\n");
    struct Round {
        int model;
        bool ok;
    } rounds[] = {{4, true}, {5, false}, {4, true}, {5, false}, {4, true}};
    engine::LogCapture log;
    for (size_t i = 0; i < std::size(rounds); ++i) {
        const Round& r = rounds[i];
        gene->Clear();
        int calls = 0;
        bool result = !r.ok;
        gene->CreateBaseModel(r.model, true, holder->transform(),
                              [&](bool ok, int, engine::Ref<engine::GameObject> go, const std::string& bp) {
                                  ++calls;
                                  result = ok && go;
                                  EXPECT_EQ(bp, "baseModel");
                              });
        Frames(4);
        EXPECT_EQ(calls, 1) << i;
        EXPECT_EQ(result, r.ok) << i;
        EXPECT_EQ(gene->isDone(), r.ok) << i;
        if (r.ok) EXPECT_TRUE(gene->GetPartObject("addon_righthand")) << i;
    }
}

// A body or part handed back to the model cache may be taken by another character: the first
// one's records must let go of it, so its shader and flow changes never reach the other.
TEST_F(CharacterGeneTest, BodyHandedBackToTheCacheIsNoLongerTheFirstCharactersToChange) {
    ShaderEfectManagerN::Create();
    Body();
    gene->ChangeModelPart(10, true, {}, false);
    Frames(4);
    const engine::Ref<engine::GameObject> body = gene->characterRoot;
    const engine::Ref<engine::GameObject> wing = gene->GetModelByModelPositionType(eModelPositionType::Wing);
    ASSERT_TRUE(wing);
    gene->Clear();
    EXPECT_TRUE(gene->modelMeshDict.empty());
    EXPECT_TRUE(gene->equipParticle.empty());

    CharacterGene other(eObjectType::QorxModel);
    other.CreateBaseModel(4, true, holder->transform(), {});
    ASSERT_EQ(other.characterRoot, body);  // the same body, from the cache
    other.ChangeModelPart(10, true, {}, false);
    Frames(4);
    ASSERT_EQ(other.GetModelByModelPositionType(eModelPositionType::Wing), wing);

    auto foreign = std::make_shared<engine::Shader>("Foreign/Shader");
    gene->ReplaceShaderByEmpty(foreign);
    gene->HideModelFlow();
    const int onOff = engine::Shader::PropertyToID("_OnOff");
    for (const engine::Ref<engine::GameObject>& go : {body, wing})
        for (const auto& r : go->GetComponentsInChildren<engine::Renderer>(true)) {
            if (auto m = r->material()) {
                EXPECT_NE(m->shader(), foreign) << r->gameObject()->name();
            }
            engine::MaterialPropertyBlock block;
            r->GetPropertyBlock(block);
            EXPECT_FALSE(block.HasProperty(onOff)) << r->gameObject()->name();
        }

    // Hidden and shown again and again: the records only ever name the body worn now.
    for (int round = 0; round < 5; ++round) {
        other.Clear();
        EXPECT_TRUE(other.modelMeshDict.empty());
        other.CreateBaseModel(4, true, holder->transform(), {});
        other.ChangeModelPart(10, true, {}, false);
        Frames(4);
        EXPECT_EQ(other.modelMeshDict.size(), 2u) << round;
        for (const auto& [guid, records] : other.modelMeshDict)
            EXPECT_EQ(guid == other.GuidAt(eModelPositionType::BaseModel) || guid == other.GuidAt(eModelPositionType::Wing), true);
    }
    ShaderEfectManagerN::Destroy();
}

}  // namespace

namespace {

// A mount's model is drawn on the mount's layer, the main player's mount too: the builder goes
// by its own kind.
TEST_F(CharacterGeneTest, TheMainPlayersMountsModelKeepsTheMountsLayer) {
    engine::Ref<engine::GameObject> riderGo = engine::GameObject::Create("rider");
    BaseController* rider = riderGo->AddComponent<BaseController>().get();
    rider->ObType = eObjectType::MajorCharacter;
    engine::Ref<engine::GameObject> mountGo = engine::GameObject::Create("mount");
    BaseController* mount = mountGo->AddComponent<BaseController>().get();
    mount->ObType = eObjectType::Mount;
    mount->components = std::make_unique<Components>();
    mount->components->master = rider;
    ASSERT_TRUE(mount->IsMountOfMainPlayer());
    CharacterGene mountLook(eObjectType::Mount, mount);
    engine::Ref<engine::GameObject> saddle = engine::GameObject::Create("saddle");
    mountLook.SetLayers(saddle, -1);
    EXPECT_EQ(saddle->layer(), CharacterGene::LayerOf(eObjectType::Mount));
    EXPECT_EQ(saddle->layer(), 11);
    engine::DestroyImmediate(saddle);
    engine::DestroyImmediate(mountGo);
    engine::DestroyImmediate(riderGo);
}

// A body skin's role materials take the shader of the kind that wears them, in list order up to
// the first shield material; a mount's take the main player's mount shader only under the main
// player, and every re-targeted material draws in queue 2000.
TEST_F(CharacterGeneTest, BodySkinShadersStopAtAShieldAndFollowTheMountsMaster) {
    ShaderEfectManagerN* m = ShaderEfectManagerN::Create();
    ASSERT_NE(m, nullptr);
    const auto foreign = engine::Shader::FindOrCreate("Foreign/Body");
    // name, shader: what a material starts with.
    const auto make = [&](const char* name, const std::shared_ptr<engine::Shader>& shader) {
        return std::make_shared<engine::Material>(shader, name);
    };
    struct Mat {
        const char* name;
        std::shared_ptr<engine::Shader> start, want;
        int queue;  // the raw queue afterwards (-1: left alone)
    };
    enum class Wearer { Major, Other, MainPlayersMount, OthersMount };
    struct Case {
        Wearer wearer;
        std::vector<Mat> mats;
        const char* why;
    };
    const Case cases[] = {
        {Wearer::Major, {{"npc018_d", m->OtherRole, m->OtherRole, -1}, {"hero", m->OtherRole, m->OtherRole, -1}},
         "a shield first keeps both"},
        {Wearer::Major, {{"hero", m->OtherRole, m->MainRole, 2000}, {"npc018_d", m->OtherRole, m->OtherRole, -1}},
         "a shield second keeps only itself and what follows"},
        {Wearer::Other, {{"cape", foreign, foreign, -1}, {"hero", m->MainRole, m->OtherRole, 2000}},
         "a foreign shader is passed over, the walk goes on"},
        {Wearer::MainPlayersMount, {{"horse", m->OtherRole, m->MainRoleOtherShader, 2000}}, "the main player's mount"},
        {Wearer::OthersMount, {{"horse", m->OtherRole, m->OtherRole, 2000}}, "another's mount keeps its shader"},
    };
    engine::Ref<engine::GameObject> riderGo = engine::GameObject::Create("rider");
    BaseController* rider = riderGo->AddComponent<BaseController>().get();
    engine::Ref<engine::GameObject> mountGo = engine::GameObject::Create("mount");
    BaseController* mount = mountGo->AddComponent<BaseController>().get();
    mount->ObType = eObjectType::Mount;
    mount->components = std::make_unique<Components>();
    mount->components->master = rider;
    for (const Case& c : cases) {
        const bool onMount = c.wearer == Wearer::MainPlayersMount || c.wearer == Wearer::OthersMount;
        rider->ObType = c.wearer == Wearer::MainPlayersMount ? eObjectType::MajorCharacter : eObjectType::RemoteCharacter;
        CharacterGene look(onMount ? eObjectType::Mount : eObjectType::RemoteCharacter, onMount ? mount : nullptr);
        engine::Ref<engine::GameObject> body = engine::GameObject::Create("skin");
        engine::Ref<engine::SkinnedMeshRenderer> skin = body->AddComponent<engine::SkinnedMeshRenderer>();
        engine::MaterialList mats;
        for (const Mat& mat : c.mats) mats.push_back(make(mat.name, mat.start));
        skin->SetMaterials(mats);
        look.SetClothSkinedMeshShader(skin.get(), c.wearer == Wearer::Major);
        ASSERT_EQ(skin->materials().size(), c.mats.size()) << c.why;
        for (size_t i = 0; i < c.mats.size(); ++i) {
            EXPECT_EQ(skin->materials()[i]->shader(), c.mats[i].want) << c.why << ", material " << i;
            EXPECT_EQ(skin->materials()[i]->rawRenderQueue(), c.mats[i].queue) << c.why << ", material " << i;
        }
        engine::DestroyImmediate(body);
    }
    engine::DestroyImmediate(mountGo);
    engine::DestroyImmediate(riderGo);
    ShaderEfectManagerN::Destroy();
}

}  // namespace
