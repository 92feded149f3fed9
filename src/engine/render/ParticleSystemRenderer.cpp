/*
 * Registers the particle renderer type with its draw mode, size limit and trail material as named
 * fields.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(ParticleSystemRenderer, Renderer, Field("renderMode", &ParticleSystemRenderer::renderMode),
          Field("maxParticleSize", &ParticleSystemRenderer::maxParticleSize),
          Field("trailMaterial", &ParticleSystemRenderer::trailMaterial));

}  // namespace engine
