#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(SkinnedMeshRenderer, Renderer, Field("mesh", &SkinnedMeshRenderer::mesh),
          Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen));

}  // namespace engine
