#pragma once
// The bloom image effect of a camera: pixels brighter than threshold glow with intensity,
// drawn as a bright pass, a blur and a combine through the effect's material.
#include <memory>

#include "engine/render/ImageEffect.h"

namespace engine {

class Material;

class Bloom : public ImageEffect {
public:
    float threshold = 0.5f;
    float intensity = 1;
    float blurSize = 1;
    int blurIterations = 1;

    Bloom();
    const std::shared_ptr<Material>& material() const { return material_; }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
