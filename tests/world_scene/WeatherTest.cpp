// The day-night clock: its shape, the start from a time of day, the state changes, the blend.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "world/player/FreeLookCam.h"
#include "world/scene/WeatherManger.h"
#include "world/scene/WeatherTime.h"

namespace {

// The expected values describe a triangle wave 2400 long: up from 0 to 600, down to -600, then
// back up to 0. A start of 700 is 100 past the top, so the clock reads 600 - 100 = 500 and falls;
// 1900 is 100 past the bottom at 1800, so it reads -500 and rises; 2500 wraps round to 100.
TEST(Weather, ClockShapeStartAndStates) {
    WeatherTime t(0, 600, 600);
    EXPECT_FLOAT_EQ(t.whightTime, 600);
    EXPECT_FLOAT_EQ(t.nightTime, -600);
    EXPECT_FLOAT_EQ(t.changeTime, 60);
    struct Case {
        double start;
        float now;
        bool up;
    } cases[] = {{100, 100, true}, {700, 500, false}, {1900, -500, true}, {2400 + 100, 100, true}};
    for (const Case& c : cases) {
        t.SetStartTime(c.start);
        EXPECT_FLOAT_EQ(t.nowTime, c.now) << c.start;
        EXPECT_EQ(t.isAddTime, c.up) << c.start;
    }
    std::vector<WeatherEnum> seen;
    // Subscribed only after the loop, so the state changes of the four starts above do not get
    // into the list.
    t.AddState([&seen](WeatherEnum e) { seen.push_back(e); });
    t.SetStartTime(1900);  // deep night, rising
    // From -500 the step of 480 gives -20, within 60 of zero, hence BecomeWhite; the next step of
    // 200 gives 180, beyond 60, hence White. A single step from -500 to 180 would not land in the
    // band between them.
    t.UpdateTime(480);     // -20: inside the change band
    t.UpdateTime(200);     // 180: day
    EXPECT_EQ(seen, (std::vector<WeatherEnum>{WeatherEnum::Night, WeatherEnum::BecomeWhite, WeatherEnum::White}));
    EXPECT_FLOAT_EQ(t.ColorRatio(), 1.0f);
    // Written straight into the field to put the clock at the middle of the band from -60 to 60,
    // where the blend has to be one half.
    t.nowTime = 0;
    EXPECT_FLOAT_EQ(t.ColorRatio(), 0.5f);
    t.SetSpeend(5000);
    EXPECT_FLOAT_EQ(t.speend, 1.0f) << "out of range ignored";
}

// The clock's middle-third direction and the bump around the change band (C 60, W 600, N -600).
TEST(Weather, OffsetAndHalfChangeFollowTheClock) {
    // The offset is the sign of the direction while the clock is strictly within 600 / 3 = 200 of
    // zero, so 199 gives 1 and 200 gives 0. The half-change values form a tent on each side of
    // zero: 0 at 0, a peak of 0.4 at 60, and 0 again from 120 on. So 30 gives 0.4 * 30 / 60 = 0.2,
    // and 90 gives 0.4 * (120 - 90) / 60 = 0.2.
    WeatherTime t(0, 600, 600);
    struct Case {
        float now;
        bool up;
        float offset, half;
    } cases[] = {{0, true, 1, 0},          {30, false, -1, 0.2f}, {-60, true, 1, 0.4f}, {90, true, 1, 0.2f},
                 {-120, false, -1, 0},     {199, true, 1, 0},     {200, true, 0, 0},     {-200, false, 0, 0},
                 {-199, false, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // Both fields are set by hand because some rows pair a reading with a direction, and the
        // direction alone decides the sign of the offset.
        t.nowTime = c.now;
        t.isAddTime = c.up;
        EXPECT_FLOAT_EQ(t.OffsetVariable(), c.offset);
        EXPECT_NEAR(t.HalfChangeRatio(), c.half, 1e-6f);
    }
}

TEST(Weather, NightLightsLampsAndTheFogBlends) {
    // Declared first so that it is destroyed last, after the object references below.
    engine::testing::RuntimeFixture rt;
    auto go = engine::GameObject::Create("weather");
    auto lamp = engine::GameObject::Create("lamp");
    // Kept inactive while the manager's fields are filled in, so that it comes to life with its
    // lamps, sky rig, materials and fog distances already in place.
    go->SetActive(false);
    auto w = go->AddComponent<WeatherManger>();
    w->weatherType = WeatherType::Weather;
    w->lamps = {lamp};
    // The sky rig: without it nothing follows the day and night states.
    auto sky = engine::GameObject::Create("sky");
    auto moon = engine::GameObject::Create("Moon");
    auto sun = engine::GameObject::Create("Sun");
    moon->transform()->SetParent(sky->transform());
    sun->transform()->SetParent(sky->transform());
    sun->AddComponent<engine::LensFlare>();
    w->rotateParent = sky->transform();
    w->waterMaterial = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Water"));
    w->skyMaterial = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Water"));
    // Day and night get different distances, so the fog checks below can tell which of the two was
    // applied.
    w->fogEndDisWhite = 200;
    w->fogEndDisNight = 100;
    go->SetActive(true);
    rt.Frames(1);
    ASSERT_NE(w->weatherTime, nullptr);
    w->weatherTime->SetStartTime(1900);
    rt.Frames(2);
    EXPECT_EQ(w->WeatherState(), WeatherEnum::Night);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 100.0f);
    EXPECT_FLOAT_EQ(w->waterMaterial->GetFloat("_ColorStrength"), 15.0f);
    EXPECT_FLOAT_EQ(w->skyMaterial->GetFloat("_Blend"), 1.0f);
    ASSERT_TRUE(w->sunLnsFlare) << "the copy's sun";
    EXPECT_NE(w->rotateParent.get(), sky->transform().get()) << "the rig is a copy";
    EXPECT_FLOAT_EQ(w->sunLnsFlare->brightness, 0.0f) << "no flare by night";
    // Still night and no frame is run in between: the switch itself has to put the lamps out,
    // whatever the clock says.
    w->SetIsOpenLight(false);
    EXPECT_FALSE(lamp->activeSelf());
    w->weatherTime->SetStartTime(300);
    rt.Frames(2);
    EXPECT_EQ(w->WeatherState(), WeatherEnum::White);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 200.0f);
    EXPECT_FLOAT_EQ(w->waterMaterial->GetFloat("_ColorStrength"), 1.67f);
    // Noon (phase 0.25, the top of the clock): the flare at full strength; the sun up high.
    w->weatherTime->SetStartTime(600 - 0.0001);
    // The start lies just short of the turning point, and a frame runs before the check, so the
    // flare is compared with a tolerance rather than exactly.
    rt.Frames(1);
    EXPECT_NEAR(w->sunLnsFlare->brightness, 4.0f, 0.05f);
    EXPECT_GE(w->sunTransfor->localPosition().y, 0.0f);
    // Zero is refused and the speed stays at 1, while 999 is taken; the clock's own test has 5000
    // refused.
    w->SetSpeend(0);
    EXPECT_FLOAT_EQ(w->weatherTime->speend, 1.0f);
    w->SetSpeend(999);
    EXPECT_FLOAT_EQ(w->weatherTime->speend, 999.0f);
    w->ChangeTimeToNight();
    EXPECT_FLOAT_EQ(w->weatherTime->nowTime, -300.0f);
    int calls = 0;
    // The id is the only handle for taking the callback off again. The first fire is counted and
    // the one after the removal is not, which leaves one call; removing the same id twice must do
    // no harm.
    const int id = w->AddStateMethod([&calls](WeatherEnum) { ++calls; });
    w->weatherTime->FireChangeState();
    w->RemoveStateMethod(id);
    w->RemoveStateMethod(id);
    w->weatherTime->FireChangeState();
    EXPECT_EQ(calls, 1);
}

TEST(Weather, EffectsFollowTheCameraRigAndASharedEffectIsBuiltOnce) {
    engine::testing::RuntimeFixture rt;
    auto rigGo = engine::GameObject::Create("CameraRig");
    auto rig = rigGo->AddComponent<FreeLookCam>();
    // The main player's links hand the follow camera's rig to the weather.
    WeatherEffect::CameraRig = [] {
        // Without a follow camera the hook returns an empty reference instead of reading through a
        // null pointer.
        const FreeLookCam* r = FreeLookCam::Instance();
        return r ? r->gameObject() : engine::Ref<engine::GameObject>();
    };
    auto rain = engine::GameObject::Create("rain");
    auto stars = engine::GameObject::Create("stars");
    // A separate object with the same name as the first: the pair is expected to count as one
    // shared effect (WhiteAndNight), so the match cannot rest on object identity.
    auto rainAgain = engine::GameObject::Create("rain");
    // The last three columns say whether the day effect is showing, whether a night effect exists
    // at all, and whether it is showing. A shared pair makes no night object, BecomeNight already
    // shows the night effect, and the Null state shows nothing.
    struct Case {
        engine::Ref<engine::GameObject> white, night;
        WeatherEnum state;
        WeatherEffect::WeatherEffectType type;
        bool whiteOn, nightMade, nightOn;
    } cases[] = {
        {rain, stars, WeatherEnum::Night, WeatherEffect::WeatherEffectType::WhiteOrNight, false, true, true},
        {rain, rainAgain, WeatherEnum::White, WeatherEffect::WeatherEffectType::WhiteAndNight, true, false, false},
        {{}, stars, WeatherEnum::BecomeNight, WeatherEffect::WeatherEffectType::OnlyNight, false, true, true},
        {rain, {}, WeatherEnum::Null, WeatherEffect::WeatherEffectType::OnlyWhite, false, false, false},
    };
    for (const Case& c : cases) {
        WeatherEffect e(c.white, c.night, c.state);
        EXPECT_EQ(e.weatherEffectType, c.type);
        // The reference is tested before it is used, since a case with only one effect leaves the
        // other empty.
        EXPECT_EQ(e.whiteEffect && e.whiteEffect->activeSelf(), c.whiteOn);
        EXPECT_EQ(bool(e.nightEffect), c.nightMade);
        EXPECT_EQ(e.nightEffect && e.nightEffect->activeSelf(), c.nightOn);
        if (e.whiteEffect) EXPECT_EQ(e.whiteEffect->transform()->parent().get(), rigGo->transform().get());
        // The same source objects serve several cases, so each case clears its effects before the
        // next one builds its own.
        e.Dispose();
    }
    // A shared effect shown by day stays through the night.
    WeatherEffect shared(rain, rainAgain, WeatherEnum::White);
    // A shared effect has no night object to take over, so obeying this call would leave the night
    // with no effect at all.
    shared.WhiteWeatherEffectsShow(false);
    EXPECT_TRUE(shared.whiteEffect->activeSelf());
    shared.Dispose();

    // A manager with the clock takes on effects: Weather becomes WeatherAndEffect, that one Effect.
    auto go = engine::GameObject::Create("weather");
    auto w = go->AddComponent<WeatherManger>();
    w->weatherType = WeatherType::Weather;
    // No frame is run here: the type has to change within the call itself, and the second call
    // starts from the type the first one left.
    w->ChangeEffect(rain, stars);
    EXPECT_EQ(w->weatherType, WeatherType::WeatherAndEffect);
    w->ChangeEffect(rain, stars);
    EXPECT_EQ(w->weatherType, WeatherType::Effect);
    // The hook is static and outlives this test, so it is cleared to keep it from reaching later
    // ones.
    WeatherEffect::CameraRig = nullptr;
    (void)rig;
}

}  // namespace
