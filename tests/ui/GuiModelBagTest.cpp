// Models in panels: the draw order against the panel's last draw call, body and part loading,
// grey mode, the shadow and spawning a model already shown.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIDrawCall.h"
#include "ui/PadHost.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/template/Template.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/EntityManager.h"

namespace {

// Makes a new material on each call, so a queue written through one handle can't show up in
// another. The shader is looked up by name when none is given, so materials without their own
// share "Plain".
std::shared_ptr<engine::Material> Mat(int queue, std::shared_ptr<engine::Shader> shader = nullptr) {
    if (!shader) shader = engine::Shader::FindOrCreate("Plain");
    auto m = std::make_shared<engine::Material>(shader);
    m->SetRenderQueue(queue);
    return m;
}

// Fixture with one panel, a bag under it and just enough model data to spawn bodies and parts.
// Tests fill the hooks of PadHost themselves. Tables, templates, the instance pool and the current
// manager are static state, so both SetUp and TearDown clear them.
class GuiModelBagTest : public ::testing::Test {
protected:
    void SetUp() override {
        PadHost::Reset();
        panelGo = engine::GameObject::Create("Pad_Test");
        panel = panelGo->AddComponent<UIPanel>();
        // A fixed starting queue gives the tests a known base: the panel's draw call gets 3500,
        // and the expected model queues are counted from there.
        panel->renderQueue = UIPanel::RenderQueue::Explicit;
        panel->startingRenderQueue = 3500;
        // The label gives the panel something to draw. Without a widget there would be no draw
        // call for the bag to measure against.
        engine::Ref<engine::GameObject> labelGo = engine::GameObject::Create("Label", panelGo->transform());
        labelGo->AddComponent<UILabel>()->SetText("x");
        bagGo = engine::GameObject::Create("Model", panelGo->transform());
        bag = bagGo->AddComponent<GuiModelBag>();
        // Model-show rows and preloaded model templates: bodies 4, 5 and 9 with a wing and a
        // right-hand anchor, parts 10 and 11 on the wing anchor, 20 in the right hand; body 12
        // names a bundle that is nowhere.
        LoadConfigManager::ResetTables();
        auto bytes = config::WriteResFromCsv(T_base_modelshow::Desc(),
                                             "ID,RESNAME,BINDPOINT1\n4,m4,\n5,m5,\n9,m9,\n12,m12,\n10,p10,addon_wing\n"
                                             "11,p11,addon_wing\n20,p20,addon_righthand\n");
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, so
        // TearDown has to cope with a manager that was not created yet.
        ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo("ModelShowContainer"), bytes, "ModelShowContainer"));
        // Entity ids count up from this static, so resetting it lets a test compare the counter
        // with a model's guid.
        EntityManager::EntityUID = 0;
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        // Each body carries a bind table that maps the bind point names of the CSV rows to its own
        // child nodes: a part with addon_wing lands under "wing", one with addon_righthand under
        // "hand".
        for (const char* body : {"m4", "m5", "m9"})
            EntityAssetLoader::AddTemplate("character", body, engine::Template::Parse(std::string(R"({"root": {"name": ")") + body + R"(",
              "components": [{"type": "MeshRenderer"}, {"type": "BodyBindTransform", "fields": {"infos": [
                {"name": "addon_wing", "bindtrans": {"ref": "wing", "component": "Transform"}},
                {"name": "addon_righthand", "bindtrans": {"ref": "hand", "component": "Transform"}}]}}],
              "children": [{"name": "wing"}, {"name": "hand"}]}})", body));
        for (const char* part : {"p10", "p11", "p20"})
            EntityAssetLoader::AddTemplate("character", part, engine::Template::Parse(std::string(R"({"root": {"name": ")") + part +
              R"(", "components": [{"type": "MeshRenderer"}]}})", part));
        // The manager is made current last, when the tables and templates it loads from are in
        // place.
        manager = std::make_unique<EntityManager>();
        EntityManager::SetCurrent(manager.get());
    }
    void TearDown() override {
        // The static pointer is cleared before the manager is destroyed, so it never refers to a
        // dead object.
        EntityManager::SetCurrent(nullptr);
        manager.reset();
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        LoadConfigManager::ResetTables();
        PadHost::Reset();
    }
    // Finds a table's queue number by the name of its container field, so SetUp doesn't depend on
    // the table order. An unknown name gives 0.
    static int QueueNo(std::string_view field) {
// The table list is a macro that takes another macro. This one turns each entry into a string
// compare with an early return.
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
        CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
        return 0;
    }
    // Names of the models under the bag (body and parts), loaded or not.
    std::vector<std::string> Worn() const {
        std::vector<std::string> out;
        // Before a body is loaded, or after it is dropped, there are no anchors to search and the
        // list is empty.
        if (!bag->BaseModel) return out;
        // Wing children are listed before hand children, so expected lists have to name the wing
        // part first.
        for (auto* t : {"wing", "hand"})
            if (auto anchor = bag->BaseModel->transform()->Find(t))
                for (int i = 0; i < anchor->childCount(); ++i) out.push_back(anchor->GetChild(i)->gameObject()->name());
        return out;
    }

    // Declared first, so the runtime exists before the object references below are made and is
    // destroyed after them.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> panelGo, bagGo;
    engine::Ref<UIPanel> panel;
    engine::Ref<GuiModelBag> bag;
    std::unique_ptr<EntityManager> manager;
};

// Checks the queues worked out from the panel's 3500. Particles with equal source queues share a
// result and a higher source queue stays higher: 3000, 3000, 3100 become 3501, 3501, 3502 in
// normal mode. Body materials keep their distance: 2000 and 2450 are 450 apart, so they become
// 3501 and 3951, or 3530 and 3980 in high mode.
TEST_F(GuiModelBagTest, ModelIsDrawnJustAboveItsPanel) {
    struct Case {
        eUIModelRenderType type;
        std::vector<int> particles, body;
    } cases[] = {
        {eUIModelRenderType::RenderQueueNormal, {3501, 3501, 3502}, {3501, 3951}},
        {eUIModelRenderType::RenderQueueHigh, {3501, 3501, 3531}, {3530, 3980}},
    };
    for (const Case& c : cases) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("Bag", panelGo->transform());
        // The object stays inactive while the bag is added, so the render type is already set when
        // it is activated.
        go->SetActive(false);
        engine::Ref<GuiModelBag> b = go->AddComponent<GuiModelBag>();
        b->UIModelRenderType = c.type;
        go->SetActive(true);
        b->modelParent = go->transform();
        auto p1 = Mat(3000), p2 = Mat(3000), p3 = Mat(3100), b1 = Mat(2000), b2 = Mat(2450);
        engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Fx", go->transform());
        // The higher queue is listed first, so the expected result can only come from ordering by
        // queue and not by list position.
        fx->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterials({p3, p1});
        engine::Ref<engine::GameObject> fx2 = engine::GameObject::Create("Fx2", go->transform());
        fx2->SetActive(false);  // particles count hidden or not
        fx2->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterials({p2});
        engine::Ref<engine::GameObject> body = engine::GameObject::Create("Body", go->transform());
        body->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterials({b1, b2});
        // Passing false asks for the full pass. Passing true is the periodic pass, which compares
        // against the queue remembered in lastSetRenderQueue.
        b->SetUpRenderQueue(false);
        EXPECT_EQ((std::vector<int>{p1->renderQueue(), p2->renderQueue(), p3->renderQueue()}), c.particles);
        EXPECT_EQ((std::vector<int>{b1->renderQueue(), b2->renderQueue()}), c.body);
        EXPECT_EQ(b->lastSetRenderQueue, 3500);
        // Nothing moved: the periodic pass leaves the queues alone.
        p1->SetRenderQueue(1);
        b->SetUpRenderQueue(true);
        // The 1 is a marker: had the periodic pass written the queues again, it would have been
        // replaced by 3501.
        EXPECT_EQ(p1->renderQueue(), 1);
    }
    // Role shaders all sit one step above the panel.
    auto role = std::make_shared<engine::Shader>("MainRole");
    PadHost::RoleShaderInstanceIds = [id = role->GetInstanceID()] { return std::vector<int>{id}; };
    bag->modelParent = bagGo->transform();
    // The same 2000 and 2450 as the body above, but with a role shader the distance of 450 is
    // dropped and both end at 3501.
    auto r1 = Mat(2000, role), r2 = Mat(2450, role);
    engine::GameObject::Create("Role", bagGo->transform())->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({r1, r2});
    bag->SetUpRenderQueue(false);
    EXPECT_EQ(r1->renderQueue(), 3501);
    EXPECT_EQ(r2->renderQueue(), 3501);
}

// The draw-call lookup answers true when the panel has no active draw call, and hands the last one out.
TEST_F(GuiModelBagTest, LastDrawCallIsTheOutputAndTrueMeansNone) {
    bag->modelParent = bagGo->transform();
    // The answer is false although a panel is there, here and for the second bag below. The panel
    // is looked up before the draw call is asked for.
    ASSERT_FALSE(bag->GetCacheParentPanel());
    std::shared_ptr<UIDrawCall> dc;
    EXPECT_FALSE(bag->GetLastDrawCall(dc));
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->renderQueue, 3500);
    // This object has a panel but no widget, so its panel has no draw call.
    engine::Ref<engine::GameObject> lone = engine::GameObject::Create("Lone");
    lone->AddComponent<UIPanel>();
    engine::Ref<GuiModelBag> other = lone->AddComponent<GuiModelBag>();
    other->modelParent = lone->transform();
    ASSERT_FALSE(other->GetCacheParentPanel());
    EXPECT_TRUE(other->GetLastDrawCall(dc));
    // The variable still held the first panel's draw call, so null proves that the output is
    // overwritten even when nothing is found.
    EXPECT_EQ(dc, nullptr);
}

// Follows one bag through three spawns: a first build, a change of parts on the same body, and a
// change of body. Job 1 with sex 0 picks body 4, and sex 1 picks body 5.
TEST_F(GuiModelBagTest, SameBodyKeepsItsModelAndSwapsParts) {
    PadHost::FishRodID = [] { return std::vector<int>{77}; };
    ModelEquipInfo info;
    info.Job = 1;
    info.Sex = 0;
    info.ClothStyle = 10;
    info.RightWeaponStyle = 20;
    int done = 0;
    bag->SpawnGuiCharModel(info, 150, [&] { ++done; }, 5, 6);
    // Loading is spread over frames, so the result is read only after a few of them have run.
    rt.Frames(4);
    ASSERT_TRUE(bag->BaseModel);
    EXPECT_EQ(bag->BaseModel->name(), "m4(Clone)");
    EXPECT_EQ(Worn(), (std::vector<std::string>{"p10(Clone)", "p20(Clone)"}));
    EXPECT_EQ(done, 1);
    EXPECT_NE(bag->modelGuid, 0);
    EXPECT_EQ(bag->BaseModel->layer(), 23);
    // The two trailing arguments become x and y, and the second argument becomes z.
    EXPECT_EQ(bag->BaseModel->transformRef().localPosition(), (engine::Vector3{5, 6, 150}));
    EXPECT_NEAR(bag->BaseModel->transformRef().localEulerAngles().y, 180.0f, 1e-3f);
    // Kept to tell a reused body from a new one of the same name.
    engine::Ref<engine::GameObject> body = bag->BaseModel;

    info.ClothStyle = 11;
    info.RightWeaponStyle = 77;  // a fishing rod shows no weapon
    bag->SpawnGuiCharModel(info, 150, [&] { ++done; }, 5, 6);
    rt.Frames(4);
    EXPECT_EQ(Worn(), (std::vector<std::string>{"p11(Clone)"}));
    EXPECT_EQ(bag->BaseModel, body);
    EXPECT_EQ(bag->_showWeaponStyle, 0);
    // Both old parts are gone from the gene, not just hidden: 10 was replaced by 11, and 20 has no
    // successor.
    EXPECT_EQ(bag->characterGene->partIds(), std::vector<int>{11});
    // The callback also runs when only the parts changed.
    EXPECT_EQ(done, 2);

    info.Sex = 1;
    bag->SpawnGuiCharModel(info, 150, {}, 0, 0);
    rt.Frames(4);
    ASSERT_TRUE(bag->BaseModel);
    EXPECT_EQ(bag->BaseModel->name(), "m5(Clone)");
    // The new body starts without parts, so the unchanged cloth 11 has to be attached again.
    EXPECT_EQ(Worn(), (std::vector<std::string>{"p11(Clone)"}));
    EXPECT_FALSE(body && body->activeInHierarchy());  // the old body went back to the cache
}

TEST_F(GuiModelBagTest, GreyModeRestoresTheSavedColours) {
    bag->SpawnNuiModel(bagGo->transform(), 9, 100, 0, {}, 0, 0, {});
    rt.Frames(4);
    ASSERT_TRUE(bag->BaseModel);
    // Gives the renderer a known material, whose colour the test can set and read back.
    bag->BaseModel->GetComponent<engine::MeshRenderer>()->SetSharedMaterials({Mat(2000)});
    auto mat = bag->BaseModel->GetComponent<engine::MeshRenderer>()->sharedMaterials()[0];
    mat->SetColor(engine::Color{1, 0, 0, 1});
    bag->SetModeGray(false);  // nothing saved yet: nothing changes
    EXPECT_EQ(mat->color(), (engine::Color{1, 0, 0, 1}));
    // Saves the current red before painting over it. The next call with false depends on that
    // saved value.
    bag->SetModeGray(true);
    EXPECT_EQ(mat->color(), bag->GrayColor);
    bag->SetModeGray(false);
    EXPECT_EQ(mat->color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(GuiModelBagTest, ShadowOnceAndTheSameModelIsHandedOver) {
    int shadows = 0;
    std::vector<int> destroyed;
    // The stub numbers shadows from 501, so a guid tells which call made it.
    PadHost::CreateShadow = [&](engine::Ref<engine::GameObject>, float, PadHost::EffectLoaded) { return 500 + ++shadows; };
    PadHost::DestroyEffect = [&](int guid) { destroyed.push_back(guid); };
    bag->modelParent = bagGo->transform();
    bag->CreateShadow(2, 45, 0, 350, 150);
    // With a shadow present, a second request creates nothing but still records its new value, 3.
    bag->CreateShadow(3, 45, 0, 350, 150);
    EXPECT_EQ(shadows, 1);
    EXPECT_FLOAT_EQ(bag->_showShadowStyle, 3);
    bag->RemoveShadow();
    // The guid from the create hook is handed to the destroy hook, then reset to 0 so that no
    // shadow counts as present.
    EXPECT_EQ(destroyed, std::vector<int>{501});
    EXPECT_EQ(bag->_showShadowGuid, 0);

    bag->SpawnNuiModel(bagGo->transform(), 9, 100, 30, {}, 0, 0, {});
    rt.Frames(4);
    const int first = bag->modelGuid;
    int done = 0;
    engine::Ref<engine::GameObject> handed;
    // The same id is requested again with scale 1. No frame runs before the checks, so both
    // callbacks have to be called inside this call, with the existing guid and object.
    bag->SpawnNuiModel(bagGo->transform(), 9, 1, 0, [&] { ++done; }, 0, 0,
                       [&](int guid, engine::Ref<engine::GameObject> go, const std::string&) {
                           EXPECT_EQ(guid, first);
                           handed = go;
                       });
    EXPECT_EQ(EntityManager::EntityUID, first);  // nothing new spawned
    EXPECT_EQ(done, 1);
    EXPECT_EQ(handed, bagGo->transform()->GetChild(0)->gameObject());
    EXPECT_FLOAT_EQ(bag->_showScale, 100);  // not re-applied
}

TEST_F(GuiModelBagTest, AModelThatCannotLoadLeavesTheBagEmptyAndIsAskedForAgain) {
    // 12: no bundle; 77: no model-show row.
    for (int id : {12, 77}) {
        SCOPED_TRACE(id);
        int done = 0;
        bag->SpawnNuiModel(bagGo->transform(), id, 1, 0, [&] { ++done; }, 0, 0, {});
        rt.Frames(4);
        // The id goes back to 0 after a failed load. If it stayed at 12, the next request for 12
        // would look like a model already shown.
        EXPECT_EQ(bag->_showbaseModelID, 0);
        EXPECT_FALSE(bag->BaseModel);
        EXPECT_EQ(done, 0);  // nothing was built
    }
    // Once the model can load, the same id is asked for again instead of being taken as shown.
    EntityAssetLoader::AddTemplate("character", "m12", engine::Template::Parse(R"({"root": {"name": "m12"}})", "m12"));
    int done = 0;
    bag->SpawnNuiModel(bagGo->transform(), 12, 1, 0, [&] { ++done; }, 0, 0, {});
    rt.Frames(4);
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(bag->BaseModel);
    EXPECT_EQ(bag->_showbaseModelID, 12);
}

}  // namespace

// The model is put together by hand, without the loader, because the call needs only a bind table
// with a named transform.
TEST_F(GuiModelBagTest, ABindPointsEffectIsSwitchedByItsName) {
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("m", bagGo->transform());
    engine::Ref<engine::GameObject> wing = engine::GameObject::Create("wing", model->transform());
    engine::Ref<BodyBindTransform> bind = model->AddComponent<BodyBindTransform>();
    bind->infos.push_back({"addon_wing", wing->transform()});
    // The bind point name selects the entry, and the game object of its transform is what gets
    // switched.
    bag->SetShowParticle(bind, "addon_wing", false);
    EXPECT_FALSE(wing->activeSelf());
    bag->SetShowParticle(bind, "addon_wing", true);
    EXPECT_TRUE(wing->activeSelf());
    // An unknown bind point and a missing component change nothing.
    bag->SetShowParticle(bind, "addon_tail", false);
    bag->SetShowParticle({}, "addon_wing", false);
    EXPECT_TRUE(wing->activeSelf());
}
