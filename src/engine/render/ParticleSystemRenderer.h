#pragma once
// The renderer of a particle system: how particles are drawn and with which materials.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, VerticalBillboard = 3, Mesh = 4 };

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    float maxParticleSize = 0.5f;
    std::shared_ptr<Material> trailMaterial;
};

}  // namespace engine
