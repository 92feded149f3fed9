/*
 * Registers the mesh renderer type and its mesh name field.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(MeshRenderer, Renderer, Field("mesh", &MeshRenderer::mesh));

}  // namespace engine
