/*
 * Registers LensFlare as a Behaviour with four named fields; no other code runs here.
 */
#include "engine/render/LensFlare.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(LensFlare, Behaviour, Field("flare", &LensFlare::flare), Field("brightness", &LensFlare::brightness),
          Field("fadeSpeed", &LensFlare::fadeSpeed), Field("color", &LensFlare::color));

}  // namespace engine
