// Letterboxing, the self-sizing list background and font presets.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "ui/BlackFrameCam.h"
#include "ui/FontParm.h"
#include "ui/SelfAdaptionList.h"
#include "ui/AutoEffectCtr.h"
#include "ui/PadBase.h"
#include "ui/QorxCheckRay.h"
#include "ui/ToolQuickTip.h"
#include "ui/UIToolHelpTip.h"
#include "engine/object/Objects.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "ui/Qorx_SpecialRenderersItem.h"
#include "ui/StrengthColorParticlesUIBasicSprite.h"
#include "ui/setgrey.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

// The largest 16:9 area is centred in the screen. For 2048x1536 the height is 2048 * 9 / 16 =
// 1152, which is 0.75 of 1536 and leaves 0.125 above and below. For 2340x1080 the width is 1920,
// which is 0.8205 of 2340 and leaves 0.0897 on each side.
TEST(LayoutComponentsTest, FitCameraLetterboxesToSixteenByNine) {
    engine::testing::RuntimeFixture rt;
    struct Case {
        int w, h;
        float x, y, width, height;
    } cases[] = {
        {1920, 1080, 0, 0, 1, 1},
        {2048, 1536, 0, 0.125f, 1, 0.75f},
        {2340, 1080, 0.0897f, 0, 0.8205f, 1},
    };
    engine::Ref<engine::Camera> cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // FitCamera takes only the camera, so the screen size has to be set first, and again for
        // each case.
        BlackFrameCam::Setup(c.w, c.h);
        BlackFrameCam::FitCamera(cam);
        EXPECT_NEAR(cam->rect.x, c.x, 1e-3);
        EXPECT_NEAR(cam->rect.y, c.y, 1e-3);
        EXPECT_NEAR(cam->rect.width, c.width, 1e-3);
        EXPECT_NEAR(cam->rect.height, c.height, 1e-3);
    }
}

// Five rows of height 43 make a background of 215. Six children are made under each parent so that
// there are some left over to hide.
TEST(LayoutComponentsTest, SelfAdaptionListSizesItsBackgroundAndRows) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("List");
    engine::Ref<SelfAdaptionList> list = root->AddComponent<SelfAdaptionList>();
    list->Bg = engine::GameObject::Create("Bg", root->transform())->AddComponent<UISprite>();
    list->ListParent = engine::GameObject::Create("Rows", root->transform());
    list->ValueParent = engine::GameObject::Create("Values", root->transform());
    for (int i = 0; i < 6; ++i) {
        engine::GameObject::Create("r" + std::to_string(i), list->ListParent->transform());
        engine::GameObject::Create("v" + std::to_string(i), list->ValueParent->transform());
    }
    list->InitList(5, 43);
    EXPECT_EQ(list->Bg->height(), 215);
    // Counts direct children by their own active flag, whatever the state of their parents.
    auto activeChildren = [](engine::Ref<engine::GameObject> parent) {
        int n = 0;
        for (int i = 0; i < parent->transformRef().childCount(); ++i)
            n += parent->transformRef().GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    // The two parents are filled differently: five rows show three children here but five under
    // the value parent.
    EXPECT_EQ(activeChildren(list->ListParent), 3);
    EXPECT_EQ(activeChildren(list->ValueParent), 5);
}

// Covers the parser first, then how the font preset uses it.
TEST(LayoutComponentsTest, HexToColor) {
    engine::Color red = FontParm::HexToColor("FF0000");
    EXPECT_FLOAT_EQ(red.r, 1);
    EXPECT_FLOAT_EQ(red.g, 0);
    EXPECT_FLOAT_EQ(red.a, 1);
    // A leading # is not skipped: the same digits that gave red above now give white.
    engine::Color white = FontParm::HexToColor("#FF0000");
    EXPECT_FLOAT_EQ(white.g, 1);
    // Digits outside the hex range throw instead of falling back to a colour.
    EXPECT_THROW(FontParm::HexToColor("GG0000"), std::invalid_argument);
    // With no effect, the effect colour and distance passed in are ignored: FF0000 and {1, 1} both
    // end up as zeros.
    FontParm plain("C1", "00FF00", UILabel::Effect::None, "FF0000", {1, 1}, false, "", "");
    EXPECT_FLOAT_EQ(plain.EffectColor.r, 0);
    EXPECT_FLOAT_EQ(plain.EffectDistance.x, 0);
    // With an outline the same arguments are kept, and with the gradient switched on its top
    // colour is parsed too.
    FontParm outlined("A1", "00FF00", UILabel::Effect::Outline, "FF0000", {1, 2}, true, "FFFFFF", "000000");
    EXPECT_FLOAT_EQ(outlined.EffectColor.r, 1);
    EXPECT_FLOAT_EQ(outlined.EffectDistance.y, 2);
    EXPECT_FLOAT_EQ(outlined.GradientTop.b, 1);
}

TEST(LayoutComponentsTest, QuickTipRisesThenHides) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Tip");
    engine::Ref<ToolQuickTip> tip = go->AddComponent<ToolQuickTip>();
    tip->lab = engine::GameObject::Create("Lab", go->transform())->AddComponent<UILabel>();
    // With no time left, the first update hides the tip at once. Showing it again below has to
    // reactivate the same object.
    tip->Show("hi", 0);
    tip->UpdateState();
    EXPECT_FALSE(go->activeSelf());
    tip->Show("hi", 1);
    rt.Frames(1, 0.1f);
    // The state is stepped by hand after one frame of 0.1 s: the label rises by 0.4 and the
    // remaining time goes from 1 to 0.9. If the frame had stepped it as well, 0.8 would be left.
    tip->UpdateState();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(tip->lab->transform()->localPosition().y, 0.4f);
    EXPECT_NEAR(tip->statetime, 0.9f, 1e-4);
}

// The path starts below the nearest object with a PadBase, whose name is stored separately. The
// results are static, so each call replaces what the previous one left.
TEST(LayoutComponentsTest, ClickPathIsRelativeToThePanel) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> pad = engine::GameObject::Create("Pad_Bag");
    pad->AddComponent<PadBase>();
    engine::Ref<engine::GameObject> mid = engine::GameObject::Create("Grid", pad->transform());
    engine::Ref<engine::GameObject> btn = engine::GameObject::Create("Btn", mid->transform());
    QorxCheckRay::SetPath(btn);
    EXPECT_EQ(QorxCheckRay::lastClickPadBase, "Pad_Bag");
    EXPECT_EQ(QorxCheckRay::lastPath, "Grid/Btn");
    // The clicked object is kept only when no pad was found above it, as for the loose object
    // below.
    EXPECT_FALSE(QorxCheckRay::lastClick);
    engine::Ref<engine::GameObject> loose = engine::GameObject::Create("Loose");
    QorxCheckRay::SetPath(loose);
    EXPECT_EQ(QorxCheckRay::lastPath, "该物体不是的父物体中不包含padbase");
    // Without a pad the path holds a fixed message, and the object itself is kept so that it can
    // still be identified.
    EXPECT_EQ(QorxCheckRay::lastClick, loose);
}

// Disabling the object must not stop the text for good: after it is enabled again the label has to
// be written anew.
TEST(LayoutComponentsTest, AutoPlayLabelRestartsAfterDisable) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Auto");
    engine::Ref<UILabel> lab = go->AddComponent<UILabel>();
    go->AddComponent<AutoEffectCtr>();
    // Three seconds of frames let the effect get going before it is interrupted.
    rt.Frames(30, 0.1f);
    go->SetActive(false);
    lab->SetText("");
    go->SetActive(true);
    // Stops at the first text that appears, or gives up after ten frames, so the check doesn't
    // depend on the exact frame of the restart.
    for (int i = 0; i < 10 && lab->text().empty(); ++i) rt.Frames(1, 0.1f);
    EXPECT_EQ(lab->text(), "挂机中 . . .");
}

// The second flag picks the big or the small box. Choosing one hides the other but leaves the text
// of the hidden one as it was.
TEST(LayoutComponentsTest, HelpTipShowsOneSizeAndMovesWhenHidden) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Help");
    engine::Ref<UIToolHelpTip> tip = go->AddComponent<UIToolHelpTip>();
    tip->Big = engine::GameObject::Create("Big", go->transform());
    tip->Small = engine::GameObject::Create("Small", go->transform());
    tip->big_texts = engine::GameObject::Create("BigText", tip->Big->transform())->AddComponent<UILabel>();
    tip->small_texts = engine::GameObject::Create("SmallText", tip->Small->transform())->AddComponent<UILabel>();
    tip->show("large", true, true, {1, 2, 0});
    tip->show("small", true, false, {1, 2, 0});
    EXPECT_FALSE(tip->Big->activeSelf());
    EXPECT_TRUE(tip->Small->activeSelf());
    EXPECT_EQ(tip->big_texts->text(), "large");
    // Even a call that hides the tip still writes the text and the position, so x becomes 5 on an
    // inactive object.
    tip->show("", false, false, {5, 6, 0});
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(tip->small_texts->text(), "");
    EXPECT_FLOAT_EQ(go->transformRef().localPosition().x, 5);
}

// Two materials store their strength under different property names. The sprite has to remember
// the original of each and scale it by its own alpha.
TEST(LayoutComponentsTest, UiParticlesFadeWithTheirSprite) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Fx");
    engine::Ref<StrengthColorParticlesUIBasicSprite> sprite = root->AddComponent<StrengthColorParticlesUIBasicSprite>();
    engine::Ref<engine::GameObject> child = engine::GameObject::Create("Particles", root->transform());
    auto strong = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("UiParticle"));
    strong->SetFloat("_Strength_Color", 2.0f);
    child->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(strong);
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("Light", root->transform());
    auto light = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("UiParticle"));
    light->SetFloat("_light_Color", 4.0f);
    other->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(light);
    child->AddComponent<Qorx_SpecialRenderersItem>();
    // The item registers its renderers during a frame, so the list can't be checked before one has
    // run.
    rt.Frames(1);
    ASSERT_EQ(sprite->allRenderers.size(), 1u);  // the item hands over its own node's renderers
    other->AddComponent<Qorx_SpecialRenderersItem>();
    rt.Frames(1);
    // Originals are stored in the order of registration, one for each renderer, whichever property
    // they came from.
    ASSERT_EQ(sprite->originStrengthValueList, (std::vector<float>{2.0f, 4.0f}));
    sprite->SetAlpha(0.5f);
    // Scales the stored originals by the alpha of 0.5: 2 becomes 1 and 4 becomes 2.
    sprite->finalAlpha();
    EXPECT_FLOAT_EQ(strong->GetFloat("_Strength_Color"), 1.0f);
    EXPECT_FLOAT_EQ(light->GetFloat("_light_Color"), 2.0f);
    // No frame runs before the check, so the destroyed node's renderer has to leave the list
    // during the destruction itself.
    engine::DestroyImmediate(engine::Ref<engine::Object>(child));
    EXPECT_EQ(sprite->allRenderers.size(), 1u);

    // Fixed grey sprites.
    engine::Ref<engine::GameObject> g = engine::GameObject::Create("Grey");
    // Inactive until the sprite is assigned, because the colour is expected as soon as the object
    // is activated.
    g->SetActive(false);
    engine::Ref<setgrey> grey = g->AddComponent<setgrey>();
    grey->a = engine::GameObject::Create("A", g->transform())->AddComponent<UISprite>();
    g->SetActive(true);
    EXPECT_EQ(grey->a->color(), engine::Color::black());
}

}  // namespace
