#pragma once
// The scene's look that no single object holds: fog and ambient light, the skybox material.
#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

struct RenderSettings {
    static bool fog;
    static FogMode fogMode;
    static Color fogColor;
    static float fogDensity;
    static float fogStartDistance;
    static float fogEndDistance;
    static AmbientMode ambientMode;
    static Color ambientLight;
    static float ambientIntensity;
    static std::shared_ptr<Material> skybox;

    // Back to the values of an empty scene (tests, scene resets).
    static void Reset();
};

}  // namespace engine
