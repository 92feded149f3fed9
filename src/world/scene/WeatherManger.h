#pragma once
// The day-night cycle and weather of a map scene. Partial: the fog switch, the bloom values the
// scene loader reads and the disposal the map change asks for; the clock and its looks follow.
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine {
class GameObject;
}

enum class WeatherType : int32_t { None = 0, Weather = 1, Effect = 2, WeatherAndEffect = 3 };
enum class WeatherEnum : int32_t { Null = 0, White = 1, Night = 2, BecomeWhite = 3, BecomeNight = 4 };

class WeatherManger : public engine::Behaviour {
public:
    static WeatherManger* Instance();

    WeatherType weatherType = WeatherType::None;
    float changeTime = 0;
    float whiteTime = 600;
    float nightTime = 600;
    float whiteShaderParameter = 1.0f;
    float nightShaderparameter = 0.5f;
    float bloomThreshold = 0.5f;
    float bloomIntensity = 0.55f;
    bool showSceneFog = true;
    std::vector<engine::Ref<engine::GameObject>> lamps, windows;

    void Awake() override;
    void OnDestroy() override;

    WeatherEnum WeatherState() const { return WeatherEnum::Null; }
    void ShowSceneFog(bool isShow);
    void Dispose();
};
