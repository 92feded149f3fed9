// The day-night clock: its shape, the start from a time of day, the state changes, the blend.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/render/RenderSettings.h"
#include "world/scene/WeatherManger.h"
#include "world/scene/WeatherTime.h"

namespace {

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
    t.AddState([&seen](WeatherEnum e) { seen.push_back(e); });
    t.SetStartTime(1900);  // deep night, rising
    t.UpdateTime(480);     // -20: inside the change band
    t.UpdateTime(200);     // 180: day
    EXPECT_EQ(seen, (std::vector<WeatherEnum>{WeatherEnum::Night, WeatherEnum::BecomeWhite, WeatherEnum::White}));
    EXPECT_FLOAT_EQ(t.ColorRatio(), 1.0f);
    t.nowTime = 0;
    EXPECT_FLOAT_EQ(t.ColorRatio(), 0.5f);
    t.SetSpeend(5000);
    EXPECT_FLOAT_EQ(t.speend, 1.0f) << "out of range ignored";
}

TEST(Weather, NightLightsLampsAndTheFogBlends) {
    engine::testing::RuntimeFixture rt;
    auto go = engine::GameObject::Create("weather");
    auto lamp = engine::GameObject::Create("lamp");
    go->SetActive(false);
    auto w = go->AddComponent<WeatherManger>();
    w->weatherType = WeatherType::Weather;
    w->lamps = {lamp};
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
    w->SetIsOpenLight(false);
    EXPECT_FALSE(lamp->activeSelf());
    w->weatherTime->SetStartTime(300);
    rt.Frames(2);
    EXPECT_EQ(w->WeatherState(), WeatherEnum::White);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 200.0f);
}

}  // namespace
