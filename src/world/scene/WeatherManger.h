#pragma once
// The day-night cycle and weather of a map scene: a clock that follows the local time of day
// blends fog, ambient light and the global shader darkness between day and night values and
// switches lamps and lit windows at night. Partial: the sky material, the sun and moon paths,
// their lens flare, the water colours and the weather effect objects follow.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {
class GameObject;
}
class WeatherTime;

enum class WeatherType : int32_t { None = 0, Weather = 1, Effect = 2, WeatherAndEffect = 3 };
enum class WeatherEnum : int32_t { Null = 0, White = 1, Night = 2, BecomeWhite = 3, BecomeNight = 4 };

class WeatherManger : public engine::Behaviour {
public:
    WeatherManger();
    ~WeatherManger() override;
    static WeatherManger* Instance();

    WeatherType weatherType = WeatherType::None;
    float changeTime = 0;
    float whiteTime = 600;
    float nightTime = 600;
    float allDayTime = 0;
    std::unique_ptr<WeatherTime> weatherTime;
    float timeRadio = 0;
    float blendRatio = 0;
    float LastRatio = -1;
    engine::Color ambientWhiteColor, ambientNightColor, fogWhiteColor, fogNightColor, ambientColor, fogColor;
    float fogStartDisWhite = 0, fogStartDisNight = 0, fogEndDisWhite = 0, fogEndDisNight = 0;
    std::vector<engine::Ref<engine::GameObject>> lamps, windows;
    bool isOpenLight = true;
    bool isOpenFog = true;
    float whiteShaderParameter = 1.0f;
    float nightShaderparameter = 0.5f;
    float tempDarkness = 1.0f;
    float bloomThreshold = 0.5f;
    float bloomIntensity = 0.55f;
    bool showSceneFog = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    WeatherEnum WeatherState() const;
    void SetWeatherTime(double time);
    void ShowSceneFog(bool isShow);
    void SetFog();
    void SetAmbient();
    void SetDarkMaterial();
    void ReSetEffect();
    void WeatherStateChange(WeatherEnum weatherEnum);
    void SetIsOpenLight(bool value);
    void Dispose();

private:
    bool RunsClock() const { return weatherType == WeatherType::Weather || weatherType == WeatherType::WeatherAndEffect; }
    static void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objs, bool on);
};
