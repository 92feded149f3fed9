#pragma once
// The day-night cycle and weather of a map scene: a clock that follows the local time of day
// blends the sky, fog, ambient light and the global shader darkness between day and night
// values, moves a sun and a moon across the sky, switches lamps, lit windows and the water
// colour at day and night, and shows the day or night weather effect with the camera.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
class LensFlare;
class Material;
class Transform;
}
class WeatherTime;

enum class WeatherType : int32_t { None = 0, Weather = 1, Effect = 2, WeatherAndEffect = 3 };
enum class WeatherEnum : int32_t { Null = 0, White = 1, Night = 2, BecomeWhite = 3, BecomeNight = 4 };

// The day and night weather effects, made under the camera rig.
class WeatherEffect {
public:
    enum class WeatherEffectType : int32_t { None = 0, OnlyWhite = 1, OnlyNight = 2, WhiteOrNight = 3, WhiteAndNight = 4 };

    WeatherEffect(engine::Ref<engine::GameObject> white, engine::Ref<engine::GameObject> night, WeatherEnum state);
    ~WeatherEffect();
    void ChangeEffectGameobject(WeatherEnum state, engine::Ref<engine::GameObject> white,
                                engine::Ref<engine::GameObject> night);
    void WhiteWeatherEffectsShow(bool isShow);
    void NightWeatherEffectShow(bool isShow);
    void Dispose();

    // The follow camera's rig, which carries the weather effects (null without one; the main
    // player sets it at start-up).
    static inline std::function<engine::Ref<engine::GameObject>()> CameraRig;

    WeatherEffectType weatherEffectType = WeatherEffectType::None;
    engine::Ref<engine::GameObject> whiteEffect, nightEffect;
};

// The weather part of a scene skin.
struct WeatherData {
    bool IsUseWeather = false;
    bool IsUseAmbientColor = false;
    engine::Color AmbientWhiteColor, AmbientNightColor;
    bool IsFog = false;
    engine::Color FogWhiteColor, FogNightColor;
    float FogStartDicWhite = 0, FogStartDicNight = 0, FogEndDicWhite = 0, FogEndDicNight = 0;
    bool IsUseDarkNess = false;
    float WhiteShaderParam = 1, NightShaderParam = 0.5f;
    bool IsUseWeatherEffect = false;
    engine::Ref<engine::GameObject> WhiteWeatherEffect, NightWeatherEffect;
};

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
    // The sky rig (children "Moon" and "Sun"), replaced by its copy at start.
    engine::Ref<engine::Transform> rotateParent;
    engine::Ref<engine::Transform> moonTransfor, sunTransfor;
    std::shared_ptr<engine::Material> skyMaterial;
    engine::Ref<engine::LensFlare> sunLnsFlare;
    float flareStrength = 4;
    std::vector<engine::Ref<engine::GameObject>> lamps, windows;
    bool isOpenLight = true;
    bool isOpenFog = true;
    float whiteShaderParameter = 1.0f;
    float nightShaderparameter = 0.5f;
    float tempDarkness = 1.0f;
    float maxHeight = 0, maxWidth = 0, maxDepth = 0;
    float tempHeight = 0, tempWidth = 0, tempDepth = 0;
    float maxLeftAngel = 50, manRightAngle = -60;
    engine::Vector3 tempMoonPos, tempSunPos, tempSunAngle, tempMoonAngle;
    std::shared_ptr<engine::Material> waterMaterial;
    engine::Color whiteWaterColor{90 / 255.0f, 124 / 255.0f, 133 / 255.0f, 1};
    engine::Color nightWaterColor{15 / 255.0f, 58 / 255.0f, 51 / 255.0f, 1};
    float whiteWaterStrength = 1.67f, nightWaterStrength = 15;
    engine::Ref<engine::GameObject> whiteWeatherEffect, nightWeatherEffect;
    std::unique_ptr<WeatherEffect> weatherEffect;
    float bloomThreshold = 0.5f;
    float bloomIntensity = 0.55f;
    bool showSceneFog = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    WeatherEnum WeatherState() const;
    void SetWeatherTime(double time);
    void SetSpeend(float speend);
    void ChangeTimeToNight();
    int AddStateMethod(std::function<void(WeatherEnum)> action);
    void RemoveStateMethod(int id);
    // Speed 1 and the clock back at the local time of day.
    void RestartTime();
    bool IsOpenFog() const {
        CORV_HOTFIX_HOOK(bool, "__WeatherManger__IsOpenFog_Boolean__Delegate", this);
        return isOpenFog;
    }
    void SetIsOpenFog(bool value);
    // A skin's own weather effects.
    void ChangeEffect(engine::Ref<engine::GameObject> white, engine::Ref<engine::GameObject> night);
    void SetSkyMaterial();
    void SetPostion();
    void ShowSceneFog(bool isShow);
    void SetFog();
    void SetAmbient();
    void SetDarkMaterial();
    void ReSetEffect();
    void WeatherStateChange(WeatherEnum weatherEnum);
    void SetIsOpenLight(bool value);
    void Dispose();

private:
    bool RunsClock() const {
        CORV_HOTFIX_HOOK(bool, "__WeatherManger__RunsClock_Boolean__Delegate", this);
        return weatherType == WeatherType::Weather || weatherType == WeatherType::WeatherAndEffect;
    }
    static void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objs, bool on);
};
