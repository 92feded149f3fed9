/*
 * Defines the global scene look and its starting values. The settings are plain statics shared by
 * the whole program, so a change lasts until it is overwritten or Reset runs.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {

bool RenderSettings::fog = false;
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1};
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0;
float RenderSettings::fogEndDistance = 300;
AmbientMode RenderSettings::ambientMode = AmbientMode::Skybox;
Color RenderSettings::ambientLight{0.2f, 0.2f, 0.2f, 1};
float RenderSettings::ambientIntensity = 1;
std::shared_ptr<Material> RenderSettings::skybox;

// Repeats the initial values above by hand; a default changed in one place must be changed in the
// other, or a reset scene differs from a fresh start.
void RenderSettings::Reset() {
    fog = false;
    fogMode = FogMode::ExponentialSquared;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    fogDensity = 0.01f;
    fogStartDistance = 0;
    fogEndDistance = 300;
    ambientMode = AmbientMode::Skybox;
    ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    ambientIntensity = 1;
    // Gives up this reference to the skybox material; other holders keep theirs.
    skybox.reset();
}

}  // namespace engine
