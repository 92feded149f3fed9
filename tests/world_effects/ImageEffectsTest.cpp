// Camera image effects on the virtual clock: the mirror camera's place, the projected shadow's
// render rhythm and guard, the depth of field's work sizes and the ripple's spread.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/template/Template.h"
#include "world/effects/ImageEffects.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Checks camera image effects by building small object trees in code, running them, then reading
// back cameras, materials and render counts. The fixture supplies the runtime, and frames pass
// only when a test calls rt.Frames, so counts and distances can be stated as exact numbers. The
// shadow tests share one pattern: the holder is made inactive, given its projector and PJShadow,
// and only then activated, after which curCam must exist. They also share the static
// PJShadow::isRendering, which has to be false again before another shadow can render.
class ImageEffects : public ::testing::Test {
protected:
    // GoogleTest constructs a new fixture object for each test, so each one starts with its own
    // RuntimeFixture. Static members such as PJShadow::isRendering are not reset by that.
    engine::testing::RuntimeFixture rt;
};

TEST_F(ImageEffects, TheMirrorCameraOfAPlaneAtHeightTwoSitsBelowIt) {
    const engine::Matrix4x4 r = Reflection::ReflectionMatrix({0, 1, 0}, {0, 2, 0});
    // Reflecting across the plane y = 2 maps y to 2 * 2 - y, so the point at height 5 lands at -1,
    // three units below the plane instead of three above.
    const Vector3 p = r.MultiplyPoint({0, 5, 0});
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.y, -1, 1e-5f);
    EXPECT_NEAR(p.z, 0, 1e-5f);
}

// The mirror camera takes the main camera's settings, its own culling mask aside.
TEST_F(ImageEffects, TheMirrorCameraTakesTheMainCamerasSettings) {
    Ref<GameObject> camGo = GameObject::Create("cam");
    camGo->SetTag("MainCamera");
    Ref<engine::Camera> main = camGo->AddComponent<engine::Camera>();
    main->fieldOfView = 42;
    main->orthographic = true;
    main->allowMSAA = false;
    main->allowHDR = false;
    main->useOcclusionCulling = false;
    main->depthTextureMode = engine::DepthTextureDepth;
    main->layerCullDistances[8] = 55;
    main->layerCullSpherical = true;
    Ref<GameObject> pond = GameObject::Create("pond");
    // The settings above have to be in place before this line: no frame runs between adding the
    // component and the checks, so the copy is expected as part of AddComponent.
    Ref<Reflection> mirror = pond->AddComponent<Reflection>();
    ASSERT_TRUE(mirror->RefCamera);
    const engine::Camera& ref = *mirror->RefCamera;
    EXPECT_FLOAT_EQ(ref.fieldOfView, 42);
    EXPECT_TRUE(ref.orthographic);
    EXPECT_FALSE(ref.allowMSAA);
    EXPECT_FALSE(ref.allowHDR);
    EXPECT_FALSE(ref.useOcclusionCulling);
    EXPECT_EQ(ref.depthTextureMode, main->depthTextureMode);
    EXPECT_FLOAT_EQ(ref.layerCullDistances[8], 55);
    EXPECT_TRUE(ref.layerCullSpherical);
    // -17 is ~16 in two's complement: every layer bit is set except bit 4.
    EXPECT_EQ(ref.cullingMask, -17);
}

TEST_F(ImageEffects, TheShadowRendersEveryGapPlusOneFramesAndNeverNests) {
    struct Case {
        int gap;
        int framesPerRender;
    };
    // Twelve frames divide evenly by both periods, giving 12 renders for gap 0 and 6 for gap 1, so
    // the count does not depend on which frame of the cycle the test starts in.
    for (Case c : {Case{0, 1}, Case{1, 2}}) {
        Ref<GameObject> holder = GameObject::Create("shadow");
        holder->SetActive(false);
        auto p = holder->AddComponent<engine::Projector>();
        p->material = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("ProjShadow"));
        auto s = holder->AddComponent<PJShadow>();
        s->RenderGap = c.gap;
        holder->SetActive(true);
        ASSERT_TRUE(s->curCam);
        // Taken after activation, so a render made while the shadow sets itself up would not count
        // towards the twelve frames.
        const int before = s->curCam->renderCount();
        rt.Frames(12);
        EXPECT_EQ(s->curCam->renderCount() - before, 12 / c.framesPerRender) << c.gap;
        // A render asked for while another one runs is skipped.
        PJShadow::isRendering = true;
        const int now = s->curCam->renderCount();
        s->RenderObjects();
        EXPECT_EQ(s->curCam->renderCount(), now);
        // The guard is static and outlives this holder. Left true, it would make the next case
        // skip its renders and count 0 instead of 6.
        PJShadow::isRendering = false;
        holder->SetActive(false);
    }
}

// A shadow render that throws past the camera leaves the shared guard clear, so the shadows
// render again at their next turn.
TEST_F(ImageEffects, AShadowRenderThatThrowsClearsTheSharedGuard) {
    struct Throws : engine::ImageEffect {
        void OnRenderImage(const std::shared_ptr<engine::RenderTexture>&,
                           const std::shared_ptr<engine::RenderTexture>&) override {
            throw 7;  // not a std::exception: the camera's own catch lets it through
        }
    };
    Ref<GameObject> holder = GameObject::Create("shadow");
    holder->SetActive(false);
    auto p = holder->AddComponent<engine::Projector>();
    p->material = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("ProjShadow"));
    auto s = holder->AddComponent<PJShadow>();
    holder->SetActive(true);
    ASSERT_TRUE(s->curCam);
    // Put on the shadow camera's own object, the effect runs inside the render that RenderObjects
    // starts, so the exception leaves while the guard is held.
    auto bad = s->curCam->gameObject()->AddComponent<Throws>();
    EXPECT_ANY_THROW(s->RenderObjects());
    EXPECT_FALSE(PJShadow::isRendering);
    // Destroyed at once because the next RenderObjects follows with no frame in between; an effect
    // still attached would throw again.
    engine::DestroyImmediate(engine::Ref<engine::Object>(bad));
    // Counted anew after the failed render, so it makes no difference whether that one raised the
    // count.
    const int before = s->curCam->renderCount();
    s->RenderObjects();
    EXPECT_EQ(s->curCam->renderCount(), before + 1) << "the next render runs";
    holder->SetActive(false);
}

// The shadow camera sees what its projector projects: every frustum value, the aspect included
// (its target texture is square whatever the projector's ratio).
TEST_F(ImageEffects, TheShadowCameraCopiesTheProjectorsFrustum) {
    Ref<GameObject> holder = GameObject::Create("shadow");
    holder->SetActive(false);
    auto p = holder->AddComponent<engine::Projector>();
    p->material = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("ProjShadow"));
    p->aspectRatio = 2.0f;
    p->orthographic = true;
    p->orthographicSize = 6;
    p->nearClipPlane = 0.5f;
    p->farClipPlane = 40;
    holder->AddComponent<PJShadow>();
    // The projector's values must be final by now, since the camera is compared with them straight
    // after activation, without a frame.
    holder->SetActive(true);
    auto s = holder->GetComponent<PJShadow>();
    ASSERT_TRUE(s->curCam);
    EXPECT_FLOAT_EQ(s->curCam->aspect(), 2.0f);
    EXPECT_TRUE(s->curCam->orthographic);
    EXPECT_FLOAT_EQ(s->curCam->orthographicSize, 6);
    EXPECT_FLOAT_EQ(s->curCam->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(s->curCam->farClipPlane, 40);
    holder->SetActive(false);
}

// The shadow camera hangs beside the projector it copies, wherever the shadow component sits; a
// material handed to the light-space camera later still takes the shadow texture made first.
TEST_F(ImageEffects, TheShadowTextureReachesALaterLightSpaceMaterial) {
    Ref<GameObject> left = GameObject::Create("left"), right = GameObject::Create("right");
    // Holder and projector get different parents, so the parent check below can tell which of the
    // two the camera follows.
    Ref<GameObject> holder = GameObject::Create("shadow", left->transform());
    Ref<GameObject> lens = GameObject::Create("lens", right->transform());
    holder->SetActive(false);
    auto p = lens->AddComponent<engine::Projector>();
    p->material = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("ProjShadow"));
    auto s = holder->AddComponent<PJShadow>();
    // The projector sits on another object here, so it is assigned by hand, and before activation,
    // when the camera is made from it.
    s->pj = p;
    holder->SetActive(true);
    ASSERT_TRUE(s->curCam);
    EXPECT_EQ(s->curCam->transform()->parent(), right->transform()) << "beside the projector";
    ASSERT_TRUE(s->shadowTex);
    auto later = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("ProjShadow"));
    later->SetFloat("_ShadowTex", 0);  // the material has the slot
    ASSERT_TRUE(later->HasProperty("_ShadowTex"));
    // A second call hands back the existing camera instead of making another, and still binds the
    // texture to the new material.
    EXPECT_EQ(s->CreateLightSpaceCam(later, p), s->curCam);
    EXPECT_EQ(later->GetRenderTexture("_ShadowTex"), s->shadowTex);
    holder->SetActive(false);
}

// A shadow as its template ships it: the blur and averaging materials come from the template
// and reach the shadow camera's blur, which then draws its passes through them.
TEST_F(ImageEffects, TheTemplatesBlurMaterialBlursTheShadow) {
    std::map<std::string, std::shared_ptr<engine::Material>> mats;
    // All three materials use the same shader, so the name is what tells them apart, both in the
    // resolver's lookup and in the recorded blits.
    for (const char* name : {"shadow_pj", "shadow_blur", "shadow_avage"})
        mats[name] = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("ProjShadow"), name);
    std::vector<std::string> asked;
    // The lambda captures locals by reference, so the previous resolver, kept in outer, must be
    // put back before this test returns.
    engine::AssetResolver outer = engine::SetAssetResolver(
        [&](std::string_view kind, std::string_view path, std::type_index) -> std::shared_ptr<void> {
            asked.push_back(std::string(kind) + "/" + std::string(path));
            auto it = mats.find(std::string(path));
            return kind == "material" && it != mats.end() ? it->second : nullptr;
        });
    auto t = engine::Template::Parse(R"({"root": {"name": "shadow", "children": [{"name": "pj", "components": [
        {"type": "Projector", "fields": {"material": {"asset": "material", "path": "shadow_pj"}}},
        {"type": "PJShadow", "fields": {"useBlur": true, "blurTimes": 3, "blurOffset": 64,
          "blurMat": {"asset": "material", "path": "shadow_blur"},
          "useAvage": false, "avageMat": {"asset": "material", "path": "shadow_avage"}}}]}]}})",
                                     "shadow.prefab.json");
    ASSERT_TRUE(t);
    Ref<GameObject> root = t->Instantiate();
    engine::SetAssetResolver(outer);
    ASSERT_TRUE(root);
    auto s = root->transform()->Find("pj")->gameObject()->GetComponent<PJShadow>();
    ASSERT_TRUE(s && s->blur && s->curCam);
    EXPECT_EQ(s->blurMat, mats["shadow_blur"]);
    EXPECT_EQ(s->avageMat, mats["shadow_avage"]);
    EXPECT_EQ(s->blur->blurMat, mats["shadow_blur"]);
    EXPECT_EQ(s->blur->avarageMat, mats["shadow_avage"]);
    // The template's blurOffset of 64 arrives at the blur effect as 0.5, a factor of 1/128.
    EXPECT_FLOAT_EQ(s->blur->offset, 0.5f);
    s->RenderObjects();
    const auto& blits = s->curCam->lastBlits();
    ASSERT_EQ(blits.size(), 6u) << "into a quarter, four more passes, back into the shadow texture";
    // The averaging material is wired up too, but useAvage is false, so no pass may draw with it.
    for (const auto& b : blits) EXPECT_EQ(b.material, "shadow_blur");
    EXPECT_FLOAT_EQ(mats["shadow_blur"]->GetFloat("_Offset"), 0.5f);
}

TEST_F(ImageEffects, DepthOfFieldWorkSizesByResolution) {
    using R = MyDepthField::DofResolution;
    EXPECT_EQ(MyDepthField::WorkDivider(R::High), 1);
    EXPECT_EQ(MyDepthField::LowDivider(R::High), 2);
    EXPECT_EQ(MyDepthField::WorkDivider(R::Low), 2);
    EXPECT_EQ(MyDepthField::LowDivider(R::Low), 4);
    // Medium shares High's low divider of 2; only Low goes down to 4.
    EXPECT_EQ(MyDepthField::LowDivider(R::Medium), 2);
}

TEST_F(ImageEffects, TheRippleHasSpreadPointThreeASecondAfterItsEnabling) {
    Ref<GameObject> camGo = GameObject::Create("cam");
    camGo->AddComponent<engine::Camera>();
    auto w = camGo->AddComponent<WaterEffests>();
    // 50 frames of 0.02 s make one second, the time in which the ripple should reach 0.3.
    rt.Frames(50, 0.02f);
    EXPECT_NEAR(w->CurWaveDis(), 0.3f, 1e-3f);
    w->SetEnabled(false);
    // Enabling again restarts the spread: the distance is back at 0 before another frame has run.
    w->SetEnabled(true);
    EXPECT_NEAR(w->CurWaveDis(), 0.0f, 1e-5f);
}

}  // namespace
