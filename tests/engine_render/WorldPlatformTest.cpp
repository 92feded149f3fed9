/*
 * Exercises a wide set of engine services through whole frames: camera shake, image effects, draw
 * order, meshes, texture sampling, triggers, device facts and static methods called by name.
 * Probes write to a global list or keep a value while a frame renders, because some state, such as
 * a shaken camera pose, is gone when the frame ends. Several tests also search the text of the
 * screen dump, which shows that a component reports itself there. Device, physics, quality and
 * temporary textures are global and are reset by the fixture.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/asset/Resources.h"
#include "engine/asset/Texture2D.h"
#include "engine/camera/CameraShake.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/ScreenDump.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/math/Gradient.h"
#include "engine/media/MediaDump.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/LensDistortion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A type with static methods, as the hot-fix scripts call them by name.
class StaticProbe : public Behaviour {
public:
    // Takes three different argument types, so a mix-up in order or conversion shows in the text.
    // The float is written as tenths: 1.5 becomes 15.
    static std::string Join(std::string a, int b, float c) { return a + ":" + std::to_string(b) + ":" + std::to_string(int(c * 10)); }
    static int Twice(int x) { return 2 * x; }
    static int Twice(int x, int y) { return 2 * (x + y); }
    // Ping returns nothing, so this count is the only sign that the call by name reached it.
    static inline int pinged = 0;
    static void Ping() { ++pinged; }
};
// The two Twice overloads share a name, so each needs a cast to say which function's address is
// meant. Both are registered under that name and told apart at the call by the number of
// arguments.
CORV_TYPE(StaticProbe, Behaviour, StaticMethod("Join", &StaticProbe::Join),
          StaticMethod("Twice", static_cast<int (*)(int)>(&StaticProbe::Twice)),
          StaticMethod("Twice", static_cast<int (*)(int, int)>(&StaticProbe::Twice)),
          StaticMethod("Ping", &StaticProbe::Ping));

namespace {

// Written by the probes below in the order the engine calls them. SetUp clears it before each
// test.
std::vector<std::string> g_seen;

class DrawnProbe : public Behaviour {
public:
    void OnWillRenderObject() override { g_seen.push_back("drawn by " + Camera::current()->name()); }
    void OnTriggerStay(Collider& other) override { g_seen.push_back("stay " + other.name()); }
};

// Reads where the camera stands when the frame renders.
class PoseProbe : public ImageEffect {
public:
    float x = 0;
    void OnRenderImage(const std::shared_ptr<RenderTexture>& src, const std::shared_ptr<RenderTexture>& dst) override {
        // The pose must be read here, inside the render. After the frame the shake has already
        // been taken off the camera again.
        x = owner()->transformRef().localPosition().x;
        ImageEffect::OnRenderImage(src, dst);
    }
};

class WorldPlatform : public ::testing::Test {
protected:
    testing::RuntimeFixture rt;
    void SetUp() override {
        g_seen.clear();
        Device::Reset();
        MediaDump::Install();
    }
    // The pool is emptied too, since one test counts temporaries in use and another expects a
    // particular texture back.
    void TearDown() override {
        Physics::Reset();
        QualitySettings::Reset();
        RenderTexture::ReleaseAllTemporaries();
        Device::Reset();
    }
};

TEST_F(WorldPlatform, CameraShakeSwingsDecaysAndGivesTheCameraBack) {
    auto camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>();
    auto pose = camGo->AddComponent<PoseProbe>();
    // The shaker lives on its own object, yet the offset shows up on the main camera, so that
    // camera must exist and carry its tag.
    auto shake = GameObject::Create("Shaker")->AddComponent<CameraShake>();
    EXPECT_TRUE(CameraShake::instance() == shake);
    shake->numberOfShakes = 2;
    shake->distance = 1;
    // One swing goes out, back, to the other side and home, 4 x distance 1 = 4 units, and 4 / 40 =
    // 0.1 s.
    shake->speed = 40;  // a swing of 0.1 s
    shake->shakeAmount = Vector3(1, 0, 0);
    shake->rotationAmount = Vector3(0, 0, 0);
    shake->decay = 0.5f;
    int finished = 0;
    shake->Shake([&] { ++finished; });

    // Frames of 0.025 s: a quarter swing each. The first swing reaches 1, the second 0.5.
    struct Step {
        float x;
        bool shaking;
    } steps[] = {{1, true}, {0, true}, {-1, true}, {0, true}, {0.5f, true}, {0, true}, {-0.5f, true}, {0, false}};
    int frame = 0;
    for (const auto& st : steps) {
        rt.Frames(1, 0.025f);
        ++frame;
        EXPECT_NEAR(shake->positionOffset().x, st.x, 1e-4f) << frame;
        EXPECT_NEAR(pose->x, st.x, 1e-4f) << frame;  // the frame renders shaken
        EXPECT_NEAR(camGo->transformRef().localPosition().x, 0, 1e-5f) << frame;  // given back at the frame's end
        EXPECT_EQ(shake->IsShaking(), st.shaking) << frame;
    }
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(camGo->transformRef().localPosition().x, 0, 1e-5f);

    // The game moves the camera during a shake: its own move is kept.
    shake->Shake();
    rt.Frames(2, 0.025f);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_NE(ScreenDump::Render().find("- camera shake 1 in progress"), std::string::npos);
    // Moved between frames, while the shake is under way. The frame's end must take off only the
    // shake's own offset; putting back a remembered position would lose y = 5.
    camGo->transformRef().SetLocalPosition(Vector3(0, 5, 0));  // the rig puts the camera somewhere
    rt.Frames(1, 0.025f);
    EXPECT_NEAR(camGo->transformRef().localPosition().y, 5, 1e-5f);
    shake->CancelShake();
    // Cancelling stops the shake at once, without waiting for another frame, and leaves no
    // sideways offset on the camera.
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_NEAR(camGo->transformRef().localPosition().x, 0, 1e-5f);
}

TEST_F(WorldPlatform, ImageEffectsRecordTheirBlitsAndGiveTemporariesBack) {
    auto camGo = GameObject::Create("WorldCam");
    auto cam = camGo->AddComponent<Camera>();
    auto lens = camGo->AddComponent<LensDistortion>();
    lens->distortion = 0.5f;
    auto bloom = camGo->AddComponent<Bloom>();
    // Two blur iterations give Bloom four blits. With one from the lens effect before them, that
    // makes the five expected below.
    bloom->blurIterations = 2;
    auto mirror = GameObject::Create("Mirror");
    mirror->AddComponent<MeshRenderer>();
    mirror->AddComponent<DrawnProbe>();

    rt.Frames(2);  // an enabled camera with effects renders each frame
    EXPECT_EQ(cam->renderCount(), 2);
    std::vector<std::string> blits;
    for (const auto& b : cam->lastBlits()) blits.push_back(b.material + "/" + std::to_string(b.pass) + "->" + b.destination);
    ASSERT_EQ(blits.size(), 5u);
    // Only material and pass are compared, as the blits in between go to temporary targets. The
    // last blit's destination is checked in full.
    EXPECT_EQ(blits[0].substr(0, 17), "LensDistortion/0-");
    EXPECT_EQ(blits[1].substr(0, 8), "Bloom/0-");
    EXPECT_EQ(blits[4], "Bloom/2->screen");
    // Every temporary taken for the effects must be returned by the end of the frame, or the pool
    // would grow with each one.
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"drawn by WorldCam", "drawn by WorldCam"}));

    std::string dump = ScreenDump::Render();
    EXPECT_NE(dump.find("- lens distortion 0.50 cubic=0.00 scale=1.00"), std::string::npos) << dump;
    EXPECT_NE(dump.find("- bloom threshold=0.50 intensity=1.00"), std::string::npos);

    // A disabled camera renders only when asked, into its target.
    cam->SetEnabled(false);
    // With a target texture set, the last blit of the chain goes there instead of to the screen.
    cam->targetTexture = std::make_shared<RenderTexture>(128, 128, 24, "shadowTex");
    rt.Frames(2);
    EXPECT_EQ(cam->renderCount(), 2);
    lens->SetEnabled(false);
    cam->Render();
    EXPECT_EQ(cam->renderCount(), 3);
    EXPECT_EQ(cam->lastBlits().back().destination, "shadowTex");
    // The lens effect is off, so its single blit drops out and Bloom's four remain.
    EXPECT_EQ(cam->lastBlits().size(), 4u);

    auto t1 = RenderTexture::GetTemporary(64, 64);
    RenderTexture::ReleaseTemporary(t1);
    // The same size is asked for, so the texture released just before is reused rather than a new
    // one made.
    EXPECT_EQ(RenderTexture::GetTemporary(64, 64), t1);  // the pool hands it out again
}

// Names itself when its object is about to be drawn.
class NamedProbe : public Behaviour {
public:
    void OnWillRenderObject() override { g_seen.push_back(owner()->name()); }
};

TEST_F(WorldPlatform, ObjectsHearTheyAreDrawnInSceneOrderNotCreationOrder) {
    auto cam = GameObject::Create("Cam")->AddComponent<Camera>();
    // Makes an object that is both drawable and able to report it. Without the renderer, the probe
    // would have nothing to be told about.
    const auto drawn = [](const char* name, Ref<Transform> parent = {}) {
        auto go = GameObject::Create(name, parent);
        go->AddComponent<MeshRenderer>();
        go->AddComponent<NamedProbe>();
        return go;
    };
    auto kept = drawn("kept");  // survives scene loads: walked after every other root
    DontDestroyOnLoad(kept);
    auto b = drawn("b");
    auto a = drawn("a");
    // Takes over b's place among the roots. Though created later, a is now walked first.
    a->transform()->SetSiblingIndex(b->transform()->GetSiblingIndex());  // a's root before b's
    auto child2 = drawn("b/2", b->transform());
    auto child1 = drawn("b/1", b->transform());
    // The same reversal one level down: b/1 was created after b/2 but must be heard before it.
    child1->transform()->SetAsFirstSibling();
    drawn("b/1/x", child1->transform());
    auto hidden = drawn("hidden", a->transform());
    hidden->SetActive(false);
    auto plain = GameObject::Create("no probe", b->transform());
    // Drawn like the others but has no probe, so it leaves no entry in the list.
    plain->AddComponent<MeshRenderer>();
    auto moved = drawn("moved");
    // Created as a root, then moved under b/2, so it is heard straight after its new parent and
    // not among the roots.
    moved->transform()->SetParent(child2->transform(), false);
    auto off = drawn("off");
    off->GetComponent<MeshRenderer>()->SetEnabled(false);

    cam->Render();
    // Parents come before their children, and each subtree is finished before the next sibling
    // starts. The inactive object and the one with its renderer off are absent.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"a", "b", "b/1", "b/1/x", "b/2", "moved", "kept"}));
    // The same walk as the scene-wide search for renderers.
    std::vector<std::string> walk;
    for (const auto& r : FindObjectsOfType<MeshRenderer>())
        if (r->isVisible() && r->GetComponent<NamedProbe>()) walk.push_back(r->owner()->name());
    EXPECT_EQ(walk, g_seen);
}

TEST_F(WorldPlatform, ProjectorMeshFilterAndSkinWeights) {
    auto go = GameObject::Create("Shadow");
    auto pj = go->AddComponent<Projector>();
    pj->material = std::make_shared<Material>(Shader::FindOrCreate("Projector"), "shadow");
    EXPECT_NE(ScreenDump::Render().find("- projector \"shadow\""), std::string::npos);

    auto filter = GameObject::Create("Words")->AddComponent<MeshFilter>();
    auto shared = std::make_shared<Mesh>("quad");
    shared->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_TRUE(shared->SetTriangles({0, 1, 2}));
    // Three vertices allow indices 0 to 2, so 3 is refused. The next call is refused because two
    // indices do not make a whole triangle.
    EXPECT_FALSE(shared->SetTriangles({0, 1, 3}));
    EXPECT_FALSE(shared->SetTriangles({0, 1}));
    filter->sharedMesh = shared;
    // The first request copies the shared mesh, and later requests return that same copy. Edits to
    // it must not reach the shared mesh.
    auto own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "quad Instance");
    EXPECT_EQ(filter->mesh(), own);
    own->vertices.push_back({2, 2, 0});
    own->RecalculateBounds();
    EXPECT_EQ(shared->vertexCount(), 3);
    // The new vertex stretches x from 0..1 to 0..2, so the centre moves to 1. The bounds are
    // recalculated after the edit for this to show.
    EXPECT_FLOAT_EQ(own->bounds().center.x, 1);

    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::skinWeights(), SkinWeights::OneBone);
    // Set after the preset, so it overrides the single bone that level 0 chose.
    QualitySettings::SetSkinWeights(SkinWeights::TwoBones);
    EXPECT_EQ(QualitySettings::skinWeights(), SkinWeights::TwoBones);
}

TEST_F(WorldPlatform, BilinearSamplesAndGradients) {
    // With two texels across, their centres lie at u = 0.25 and 0.75. At u = 0.375 the sample is
    // (0.375 - 0.25) / 0.5 = 0.25 of the way to white. Beyond the centres the edge texel is held,
    // so u = 0 is black and not a blend with the far side.
    Texture2D tex("t", 2, 1);
    tex.SetPixel(0, 0, {0, 0, 0, 255});
    tex.SetPixel(1, 0, {255, 255, 255, 255});
    struct Sample {
        float u;
        float r;
    } samples[] = {{0.0f, 0}, {0.25f, 0}, {0.5f, 0.5f}, {0.75f, 1}, {1.0f, 1}, {0.375f, 0.25f}};
    for (const auto& s : samples) EXPECT_NEAR(tex.GetPixelBilinear(s.u, 0.5f).r, s.r, 1e-4f) << s.u;
    // A texture without pixels samples as fully transparent instead of failing.
    EXPECT_EQ(Texture2D().GetPixelBilinear(0.5f, 0.5f).a, 0);
    EXPECT_EQ(Texture2D::whiteTexture()->GetPixel(3, 3), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Texture2D::whiteTexture(), Texture2D::whiteTexture());

    Gradient g;
    // The colour keys are given out of time order, red at 1 before blue at 0, so the gradient has
    // to sort them. Alpha has its own keys and fades from 1 to 0. Times outside 0..1 take the
    // nearest end, so 2 reads like 1.
    g.SetKeys({{Color(1, 0, 0, 1), 1}, {Color(0, 0, 1, 1), 0}}, {{1, 0}, {0, 1}});
    struct At {
        float t, r, b, a;
    } at[] = {{0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 0, 0}, {2, 1, 0, 0}, {-1, 0, 1, 1}};
    for (const auto& x : at) {
        Color c = g.Evaluate(x.t);
        EXPECT_NEAR(c.r, x.r, 1e-5f) << x.t;
        EXPECT_NEAR(c.b, x.b, 1e-5f) << x.t;
        EXPECT_NEAR(c.a, x.a, 1e-5f) << x.t;
    }
    g.mode = Gradient::Mode::Fixed;
    // Fixed mode does not blend: 0.5 lies between the keys and takes the colour of the next one,
    // red at time 1.
    EXPECT_NEAR(g.Evaluate(0.5f).r, 1, 1e-5f);
}

TEST_F(WorldPlatform, TriggerStayEachFixedStepWhileInside) {
    auto volume = GameObject::Create("Volume");
    auto box = volume->AddComponent<BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    volume->AddComponent<DrawnProbe>();
    auto body = GameObject::Create("Body");
    body->AddComponent<BoxCollider>();
    // The body is needed because two colliders without one make no trigger pair. Being kinematic,
    // it is not pulled out of the volume by forces while the frames run.
    body->AddComponent<Rigidbody>()->isKinematic = true;
    rt.Frames(1);  // the enter step
    EXPECT_TRUE(g_seen.empty());
    rt.Frames(3);
    EXPECT_EQ(g_seen, (std::vector<std::string>(3, "stay Body")));
    body->transformRef().SetPosition({10, 0, 0});
    // The body has left, so neither frame adds a stay notice and the count remains 3.
    rt.Frames(2);
    EXPECT_EQ(g_seen.size(), 3u);
}

TEST_F(WorldPlatform, DeviceFactsVibrationGyroAndMemoryRelease) {
    EXPECT_TRUE(Device::ApplyOptions("battery=35;version=2.3.1"));
    EXPECT_FALSE(Device::ApplyOption("battery=120"));
    // Given in percent and read back as a fraction. The 120 above was refused and left the 35 in
    // place.
    EXPECT_FLOAT_EQ(Device::BatteryLevel(), 0.35f);
    EXPECT_EQ(Device::AppVersion(), "2.3.1");
    // The dump leaves the line out until the first vibration, then shows the running count.
    EXPECT_EQ(ScreenDump::Render().find("vibrations"), std::string::npos);
    Device::Vibrate();
    Device::Vibrate();
    EXPECT_NE(ScreenDump::Render().find("- vibrations 2"), std::string::npos);
    Device::SetScreenSleepTimeout(SleepTimeout::NeverSleep);
    Device::SetScreenSleepTimeout(-7);  // refused
    EXPECT_EQ(Device::ScreenSleepTimeout(), SleepTimeout::NeverSleep);

    Input::gyro().enabled = true;
    Input::gyro().rotationRate = Vector3(0, 1, 0);
    EXPECT_FLOAT_EQ(Input::gyro().rotationRate.y, 1);
    // Resets the gyro along with the rest of the input, so it has to be enabled again afterwards.
    Input::Reset();
    EXPECT_FALSE(Input::gyro().enabled);

    int dropped = 0;
    int id = Resources::AddUnloadListener([&] { ++dropped; });
    auto free = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(free);
    // Finishes within the call, so the listener's count can be checked right away without running
    // frames.
    auto op = Resources::UnloadUnusedAssets();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(dropped, 1);
    // The variable free still holds the old texture, so a new one cannot land at the same address
    // and make this comparison misleading.
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), free);  // the free one was dropped
    Resources::RemoveUnloadListener(id);
    Resources::UnloadUnusedAssets();
    // Stays at 1 because the listener was removed before the second unload.
    EXPECT_EQ(dropped, 1);
}

TEST_F(WorldPlatform, StaticMethodsByNameWithAnyNumberOfArguments) {
    std::vector<std::any> three{std::string("a"), 7, 1.5};  // a double for a float, as scripts pass
    EXPECT_EQ(std::any_cast<std::string>(TypeRegistry::InvokeStatic("StaticProbe", "Join", three)), "a:7:15");
    std::vector<std::any> one{3}, two{3, 4};
    // One argument picks 2 x 3 = 6, while two pick 2 x (3 + 4) = 14.
    EXPECT_EQ(std::any_cast<int>(TypeRegistry::InvokeStatic("StaticProbe", "Twice", one)), 6);
    EXPECT_EQ(std::any_cast<int>(TypeRegistry::InvokeStatic("StaticProbe", "Twice", two)), 14);
    // A method that returns nothing gives back an empty value, which callers must test before
    // casting.
    EXPECT_FALSE(TypeRegistry::InvokeStatic("StaticProbe", "Ping", {}).has_value());
    EXPECT_EQ(StaticProbe::pinged, 1);
    std::vector<std::any> bad{std::string("x"), std::string("y"), 1.0f};
    // The name and argument count match, but text cannot become the int parameter, so it is the
    // cast that throws. An unknown method or type is reported as an invalid argument instead.
    EXPECT_THROW(TypeRegistry::InvokeStatic("StaticProbe", "Join", bad), std::bad_any_cast);
    EXPECT_THROW(TypeRegistry::InvokeStatic("StaticProbe", "Nope", one), std::invalid_argument);
    EXPECT_THROW(TypeRegistry::InvokeStatic("NoSuchType", "Join", three), std::invalid_argument);
}

}  // namespace
}  // namespace engine
