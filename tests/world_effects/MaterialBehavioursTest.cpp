// Material, colour and motion parts of templates on the virtual clock: the timed extra pass and
// swap, the dissolve test, the consecutive sorting orders, the arc curve and the timed flight.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/dump/GUI.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/asset/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/template/Template.h"
#include "engine/object/Transform.h"
#include "world/effects/MaterialBehaviours.h"
#include "world/effects/MotionBehaviours.h"

namespace {

// Builds small scenes, steps a virtual clock and checks what the effect components leave on
// renderers, materials and transforms. Materials are compared by pointer, so a test shows which
// material object sits in a slot, not just an equal one. A typical test fills the component's
// public fields, starts an effect directly or by method name, then runs frames of 0.02 s until the
// effect should be running or over. The last test needs no shared setup and builds its own runtime
// after the pure curve checks.
std::shared_ptr<engine::Material> Mat(const char* name) {
    return std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Std"), name);
}

class MaterialParts : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
};

TEST_F(MaterialParts, GlowPassIsAddedThenTheMaterialsComeBack) {
    auto go = engine::GameObject::Create("body");
    auto r = go->AddComponent<engine::MeshRenderer>();
    auto a = Mat("a"), b = Mat("b");
    a->SetMainTexture(std::make_shared<engine::Texture2D>("skin", 2, 2));
    r->SetSharedMaterials({a, b});
    auto change = go->AddComponent<ChangeMaterial>();
    auto glow = Mat("glow"), die = Mat("die");
    // The slot order matters: index 0 is the hit material, 1 the one that replaces all slots, 2
    // the glow pass.
    change->Materials = {Mat("hit"), die, glow};
    int ended = 0;
    change->changeOver = [&] { ++ended; };
    change->AddGlowMaterialEff();
    ASSERT_EQ(r->sharedMaterials().size(), 3u);
    EXPECT_EQ(r->sharedMaterials()[2], glow);
    // The glow pass takes the main texture of the body's first material, so it is drawn with the
    // same skin.
    EXPECT_EQ(glow->mainTexture(), a->mainTexture());
    // 52 frames are 1.04 s, just past the effect's time. The original list must be back, the end
    // callback must have run once, and the effect type reads -1 for none.
    rt.Frames(52, 0.02f);
    EXPECT_EQ(r->sharedMaterials(), (engine::MaterialList{a, b}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(change->GetEffectShaderType(), -1);
    change->ReplaceMaterialEff();
    // Replacing keeps the number of slots: two materials became two entries of the same one.
    EXPECT_EQ(r->sharedMaterials(), (engine::MaterialList{die, die}));
    // A refresh extends the effect from that moment.
    rt.Frames(40, 0.02f);
    change->RefreshMaterialEff();
    // By now 80 frames, 1.6 s, have passed since the swap, which would have ended it without the
    // refresh. Only 0.8 s have passed since the refresh, so it still holds; 12 more frames make
    // 1.04 s and end it.
    rt.Frames(40, 0.02f);
    EXPECT_EQ(r->sharedMaterials()[0], die);
    rt.Frames(12, 0.02f);
    EXPECT_EQ(r->sharedMaterials()[0], a);
}

// A body as its template ships it: the effect materials, the dissolve material and the colour
// record are the template's, and each part works with them.
TEST_F(MaterialParts, TheTemplatesMaterialsAndColourRecordDriveTheParts) {
    std::map<std::string, std::shared_ptr<engine::Material>> mats;
    for (const char* name : {"skin", "hit", "die", "glow", "dissolve"}) mats[name] = Mat(name);
    // Setting a resolver returns the one it replaces, kept in outer and put back after
    // instantiation. This one answers only for the kind "material" and the five names above, and
    // gives null for the rest.
    engine::AssetResolver outer = engine::SetAssetResolver(
        [&](std::string_view kind, std::string_view path, std::type_index) -> std::shared_ptr<void> {
            auto it = mats.find(std::string(path));
            return kind == "material" && it != mats.end() ? it->second : nullptr;
        });
    auto t = engine::Template::Parse(R"({"root": {"name": "body", "components": [
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": "material", "path": "skin"}]}},
        {"type": "ChangeMaterial", "fields": {"Materials": [{"asset": "material", "path": "hit"},
          {"asset": "material", "path": "die"}, {"asset": "material", "path": "glow"}]}},
        {"type": "DissloveControl", "fields": {"material": {"asset": "material", "path": "dissolve"}, "OpenLight": 0}},
        {"type": "ChangeColor", "fields": {"render": {"targetRender": {"ref": "", "component": "MeshRenderer"},
          "valueName": "_TintColor", "targetcolor": [0, 1, 0, 1]}}}]}})",
                                     "body.prefab.json");
    ASSERT_TRUE(t);
    auto go = t->Instantiate();
    engine::SetAssetResolver(outer);
    ASSERT_TRUE(go);
    auto r = go->GetComponent<engine::MeshRenderer>();
    // One frame is needed for the components to start. The template sets OpenLight to 0, while the
    // outline switch is not given and keeps its default of 1.
    rt.Frames(1, 0.02f);
    // The dissolve test writes its switches into its own material when it starts.
    EXPECT_EQ(mats["dissolve"]->GetInt("_OpenLight"), 0);
    EXPECT_EQ(mats["dissolve"]->GetInt("_OpenOutLine"), 1);
    auto change = go->GetComponent<ChangeMaterial>();
    change->AddHitMaterialEff();
    ASSERT_EQ(r->sharedMaterials().size(), 2u);
    EXPECT_EQ(r->sharedMaterials()[1], mats["hit"]);
    change->ReplaceMaterialEff();
    // The swap comes while the hit pass is still on. The result has one entry, not two, so the
    // added pass is dropped before the slots are replaced.
    EXPECT_EQ(r->sharedMaterials(), (engine::MaterialList{mats["die"]}));
    // Restoring works at once; no frame has to run.
    change->RestoreValue();
    EXPECT_EQ(r->sharedMaterials(), (engine::MaterialList{mats["skin"]}));
    auto colour = go->GetComponent<ChangeColor>();
    // The reference in the colour record resolves to the renderer of this instantiated body.
    EXPECT_EQ(colour->render.targetRender, r);
    colour->ChangeShaderColor();
    // The colour is read through materials(), the renderer's own list, and under the property name
    // from the record.
    const engine::Color tint = r->materials()[0]->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(tint.g, 1);
    EXPECT_FLOAT_EQ(tint.r, 0);
}

// Bindings, sent messages and scripts start the effects and switch the faces by method name.
TEST_F(MaterialParts, TheEffectsAndTheFaceSwitchAreReachedByName) {
    auto go = engine::GameObject::Create("body");
    auto r = go->AddComponent<engine::MeshRenderer>();
    auto skin = Mat("skin");
    r->SetSharedMaterials({skin});
    auto change = go->AddComponent<ChangeMaterial>();
    auto hit = Mat("hit"), die = Mat("die"), glow = Mat("glow");
    change->Materials = {hit, die, glow};
    // The cases run in order on one component with no frame between, so each call starts from the
    // state the last one left. Glow after hit gives skin and glow, not three entries, and the
    // refresh expects the swapped material only because the swap came before it.
    struct Case {
        const char* method;
        engine::MaterialList want;
    } cases[] = {{"AddHitMaterialEff", {skin, hit}},
                 {"AddGlowMaterialEff", {skin, glow}},
                 {"ReplaceMaterialEff", {die}},
                 {"RefreshMaterialEff", {die}},
                 {"RestoreValue", {skin}}};
    for (const Case& c : cases) {
        EXPECT_TRUE(change->CallMethod(c.method)) << c.method;
        EXPECT_EQ(r->sharedMaterials(), c.want) << c.method;
    }
    // An effect is started first so that Reset has something to clear.
    change->AddHitMaterialEff();
    EXPECT_TRUE(change->CallMethod("Reset"));
    EXPECT_EQ(change->GetEffectShaderType(), -1);

    auto colour = go->AddComponent<ChangeColor>();
    colour->render.targetRender = r;
    colour->render.targetcolor = engine::Color(0, 0, 1, 1);
    EXPECT_TRUE(colour->CallMethod("ChangeShaderColor"));
    // No property name was set on this record, so the colour goes to the default, "_Color".
    EXPECT_FLOAT_EQ(r->materials()[0]->GetColor("_Color").b, 1);
    EXPECT_TRUE(colour->CallMethod("ChangeMeshColor")) << "no mesh filter: nothing, but reached";

    auto faces = go->AddComponent<GuGuChangeFace>();
    faces->NormalFace = engine::GameObject::Create("normal", go->transform());
    faces->AngryFace = engine::GameObject::Create("angry", go->transform());
    faces->CryFace = engine::GameObject::Create("cry", go->transform());
    // Face 3 is the crying one; choosing it must also switch the other two objects off.
    EXPECT_TRUE(faces->CallMethod("ChangeFace", 3));
    EXPECT_FALSE(faces->NormalFace->activeSelf());
    EXPECT_FALSE(faces->AngryFace->activeSelf());
    EXPECT_TRUE(faces->CryFace->activeSelf());
}

TEST_F(MaterialParts, DissolveTestReachesOneAfterTenSeconds) {
    auto go = engine::GameObject::Create("test");
    auto d = go->AddComponent<DissloveControl>();
    d->material = Mat("m");
    d->OpenDisslove = 2;
    // 500 frames of 0.02 s are 10 s, so the amount grows by 0.002 a frame on average and the
    // tolerance is worth about five frames.
    rt.Frames(500, 0.02f);
    EXPECT_NEAR(d->material->GetFloat("_DissloveAmount"), 1, 0.01f);
    d->StepDisslove();
    EXPECT_EQ(d->OpenDisslove, 0);
    // The helper is a logical not on integers: 0 gives 1, and any other value, such as 5, gives 0.
    EXPECT_EQ(DissloveControl::reverseintTobool(0), 1);
    EXPECT_EQ(DissloveControl::reverseintTobool(5), 0);
}

TEST_F(MaterialParts, DissolveOverlayButtonsSwitchTheMaterial) {
    auto go = engine::GameObject::Create("test");
    auto d = go->AddComponent<DissloveControl>();
    d->material = Mat("m");
    rt.Frames(1, 0.02f);
    // Buttons are clicked by their caption, here "switch light effect"; the next two are the
    // outline and the vanishing effect. The frames after each click let the overlay handle it and
    // the component pass the new state to the material.
    engine::GUI::Click("开关灯效");
    rt.Frames(2, 0.02f);
    EXPECT_EQ(d->OpenLight, 0);
    EXPECT_EQ(d->material->GetInt("_OpenLight"), 0);
    engine::GUI::Click("开关轮廓特效");
    rt.Frames(2, 0.02f);
    EXPECT_EQ(d->material->GetInt("_OpenOutLine"), 0);
    engine::GUI::Click("切换消隐特效");
    rt.Frames(2, 0.02f);
    EXPECT_EQ(d->OpenDisslove, 2);
    bool shown = false;
    // The state must also be visible: the overlay has to hold a label at height 120 that reads
    // "2".
    for (const auto& item : engine::GUI::items())
        if (item.kind == engine::GUI::Item::Kind::Label && item.rect.y == 120 && item.text == "2") shown = true;
    EXPECT_TRUE(shown);
}

TEST_F(MaterialParts, SortingOrdersSkipMissingRenderers) {
    auto go = engine::GameObject::Create("fx");
    auto r1 = engine::GameObject::Create("r1", go->transform())->AddComponent<engine::MeshRenderer>();
    auto r3 = engine::GameObject::Create("r3", go->transform())->AddComponent<engine::MeshRenderer>();
    auto s = go->AddComponent<MeshSortlayerChanger>();
    // The empty middle entry uses up no number: the orders run 888, 889, so the third renderer
    // does not get 890.
    s->allRenderers = {r1, {}, r3};
    s->increasing = true;
    rt.Frames(1, 0.02f);
    EXPECT_EQ(r1->sortingOrder, 888);
    EXPECT_EQ(r3->sortingOrder, 889);
}

}  // namespace


namespace {

TEST(MotionParts, BezierArcAndTimedFlight) {
    // The arc's quadratic point: ends and middle.
    const engine::Vector3 a{0, 0, 0}, c{2, 2, 0}, b{8, 0, 0};
    EXPECT_FLOAT_EQ(EBezier::GetPoint(a, c, b, 0).x, 0);
    EXPECT_FLOAT_EQ(EBezier::GetPoint(a, c, b, 1).x, 8);
    // The control point is the second argument. At t = 0.5 its weight is 2 * 0.5 * 0.5 = 0.5, so
    // its height of 2 gives 1, as both ends lie at 0.
    EXPECT_FLOAT_EQ(EBezier::GetPoint(a, c, b, 0.5f).y, 1);
    EXPECT_FLOAT_EQ(EBezier::GetPoint(a, c, b, 2).x, 8) << "t is clamped";
    engine::testing::RuntimeFixture rt;
    auto go = engine::GameObject::Create("bullet");
    // The object stays inactive until the target is set, so the flight begins with the right
    // target when it is switched on.
    go->SetActive(false);
    auto move = go->AddComponent<BulletMove>();
    move->TargetPosition = {10, 0, 0};
    go->SetActive(true);
    rt.Frames(49, 0.02f);
    EXPECT_FLOAT_EQ(go->transform()->position().x, 0) << "still in its delay";
    // 109 frames, 2.18 s, cover both the delay and the flight; at 0.98 s it had not yet moved.
    rt.Frames(60, 0.02f);
    EXPECT_NEAR(go->transform()->position().x, 10, 0.21f);
    go->SetActive(false);
    // Switching the object off puts it back at its starting place, ready for another flight.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
}

}  // namespace
