/*
 * Registers Light as a Behaviour and gives its eight fields their names; the light is plain state,
 * and nothing here computes lighting.
 */
#include "engine/render/Light.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(Light, Behaviour, Field("type", &Light::type), Field("color", &Light::color),
          Field("intensity", &Light::intensity), Field("range", &Light::range), Field("spotAngle", &Light::spotAngle),
          Field("shadows", &Light::shadows), Field("shadowStrength", &Light::shadowStrength),
          Field("cullingMask", &Light::cullingMask));

}  // namespace engine
