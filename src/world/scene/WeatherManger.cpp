#include "world/scene/WeatherManger.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "hotfix/Hook.h"
#include "world/scene/WeatherTime.h"

namespace {
engine::Ref<WeatherManger> s_instance;

// The local time of day in seconds.
double LocalTimeOfDay() {
    const int64_t ms = engine::Time().WallLocalMillis();
    const int64_t day = 24LL * 3600 * 1000;
    return double(((ms % day) + day) % day) / 1000.0;
}
}  // namespace

CORV_TYPE(WeatherManger, engine::Behaviour, engine::Field("changeTime", &WeatherManger::changeTime),
          engine::Field("whiteTime", &WeatherManger::whiteTime), engine::Field("nightTime", &WeatherManger::nightTime),
          engine::Field("fogStartDisWhite", &WeatherManger::fogStartDisWhite),
          engine::Field("fogStartDisNight", &WeatherManger::fogStartDisNight),
          engine::Field("fogEndDisWhite", &WeatherManger::fogEndDisWhite),
          engine::Field("fogEndDisNight", &WeatherManger::fogEndDisNight),
          engine::Field("whiteShaderParameter", &WeatherManger::whiteShaderParameter),
          engine::Field("nightShaderparameter", &WeatherManger::nightShaderparameter),
          engine::Field("lamps", &WeatherManger::lamps), engine::Field("windows", &WeatherManger::windows),
          engine::Field("bloomThreshold", &WeatherManger::bloomThreshold),
          engine::Field("bloomIntensity", &WeatherManger::bloomIntensity));

WeatherManger::WeatherManger() = default;
WeatherManger::~WeatherManger() = default;

WeatherManger* WeatherManger::Instance() { return s_instance.get(); }

void WeatherManger::Awake() { s_instance = engine::Ref<WeatherManger>(this); }

void WeatherManger::OnDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

void WeatherManger::Start() {
    SetDarkMaterial();
    if (!RunsClock()) return;
    allDayTime = changeTime + whiteTime + nightTime;
    weatherTime = std::make_unique<WeatherTime>(changeTime, whiteTime, nightTime);
    engine::Ref<WeatherManger> self(this);
    weatherTime->AddState([self](WeatherEnum e) {
        if (WeatherManger* m = self.get()) m->WeatherStateChange(e);
    });
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    SetAll(lamps, false);
    SetAll(windows, false);
    weatherTime->SetStartTime(LocalTimeOfDay());
}

void WeatherManger::Update() {
    if (!weatherTime || !RunsClock()) return;
    weatherTime->UpdateTime(engine::Time().deltaTime());
    blendRatio = weatherTime->ColorRatio();
    if (blendRatio != LastRatio) {
        SetFog();
        SetAmbient();
        SetDarkMaterial();
        LastRatio = blendRatio;
    }
    timeRadio = weatherTime->TimeRatio();
}

WeatherEnum WeatherManger::WeatherState() const { return weatherTime ? weatherTime->WeatherState() : WeatherEnum::Null; }

void WeatherManger::SetWeatherTime(double time) {
    if (weatherTime) weatherTime->SetStartTime(time);
}

void WeatherManger::ShowSceneFog(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__ShowSceneFog_Boolean_Void__Delegate", this, isShow);
    showSceneFog = isShow;
    engine::RenderSettings::fog = isShow;
}

void WeatherManger::SetFog() {
    const float b = blendRatio;
    fogColor = fogWhiteColor * b + fogNightColor * (1 - b);
    if (!showSceneFog) return;
    engine::RenderSettings::fogColor = fogColor;
    engine::RenderSettings::fogStartDistance = fogStartDisWhite * b + fogStartDisNight * (1 - b);
    engine::RenderSettings::fogEndDistance = fogEndDisWhite * b + fogEndDisNight * (1 - b);
}

void WeatherManger::SetAmbient() {
    ambientColor = ambientWhiteColor * blendRatio + ambientNightColor * (1 - blendRatio);
    engine::RenderSettings::ambientLight = ambientColor;
}

void WeatherManger::SetDarkMaterial() {
    if (!enabled()) return;
    if (RunsClock()) tempDarkness = whiteShaderParameter * blendRatio + nightShaderparameter * (1 - blendRatio);
    engine::Shader::SetGlobalFloat("Darkness", tempDarkness);
}

void WeatherManger::ReSetEffect() {
    SetFog();
    SetAmbient();
    SetDarkMaterial();
}

void WeatherManger::SetAll(const std::vector<engine::Ref<engine::GameObject>>& objs, bool on) {
    for (const auto& o : objs)
        if (o) o->SetActive(on);
}

void WeatherManger::WeatherStateChange(WeatherEnum e) {
    if (e == WeatherEnum::White) {
        SetAll(lamps, false);
        SetAll(windows, false);
    } else if (e == WeatherEnum::Night && isOpenLight) {
        SetAll(lamps, true);
        SetAll(windows, true);
    }
}

void WeatherManger::SetIsOpenLight(bool value) {
    if (value == isOpenLight) return;
    isOpenLight = value;
    if (WeatherState() == WeatherEnum::Night) {
        SetAll(lamps, value);
        SetAll(windows, value);
    }
}

void WeatherManger::Dispose() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__Dispose_Void__Delegate", this);
    lamps.clear();
    windows.clear();
}
