/*
 * Registers the projector type and its fields under the same names as the members.
 */
#include "engine/render/Projector.h"

#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"

namespace engine {

// Material.h is included above because the header only forward-declares the type of the material
// field.
CORV_TYPE(Projector, Behaviour, Field("nearClipPlane", &Projector::nearClipPlane),
          Field("farClipPlane", &Projector::farClipPlane), Field("fieldOfView", &Projector::fieldOfView),
          Field("aspectRatio", &Projector::aspectRatio), Field("orthographic", &Projector::orthographic),
          Field("orthographicSize", &Projector::orthographicSize), Field("ignoreLayers", &Projector::ignoreLayers),
          Field("material", &Projector::material));

}  // namespace engine
