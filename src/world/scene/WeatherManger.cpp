#include "world/scene/WeatherManger.h"

#include "engine/object/TypeRegistry.h"
#include "engine/render/RenderSettings.h"
#include "hotfix/Hook.h"

namespace {
engine::Ref<WeatherManger> s_instance;
}

CORV_TYPE(WeatherManger, engine::Behaviour, engine::Field("changeTime", &WeatherManger::changeTime),
          engine::Field("whiteTime", &WeatherManger::whiteTime), engine::Field("nightTime", &WeatherManger::nightTime),
          engine::Field("bloomThreshold", &WeatherManger::bloomThreshold),
          engine::Field("bloomIntensity", &WeatherManger::bloomIntensity));

WeatherManger* WeatherManger::Instance() { return s_instance.get(); }

void WeatherManger::Awake() { s_instance = engine::Ref<WeatherManger>(this); }

void WeatherManger::OnDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

void WeatherManger::ShowSceneFog(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__ShowSceneFog_Boolean_Void__Delegate", this, isShow);
    showSceneFog = isShow;
    engine::RenderSettings::fog = isShow;
}

void WeatherManger::Dispose() {
    CORV_HOTFIX_HOOK(void, "__WeatherManger__Dispose_Void__Delegate", this);
    lamps.clear();
    windows.clear();
}
