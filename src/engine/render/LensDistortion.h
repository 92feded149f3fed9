#pragma once
// The lens-distortion image effect of a camera: barrel distortion, its cubic term and the
// scale, drawn through the effect's material in one pass. Visible in the screen dump while
// enabled.
#include <memory>

#include "engine/render/ImageEffect.h"

namespace engine {

class Material;

class LensDistortion : public ImageEffect {
public:
    float distortion = 0;
    float cubicDistortion = 0;
    float scale = 1;

    LensDistortion();
    const std::shared_ptr<Material>& material() const { return material_; }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
