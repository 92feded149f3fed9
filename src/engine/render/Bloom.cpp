/*
 * Records bloom as a chain of blits through one material: pass 0 into a small temporary, pass 1
 * once per blur step, pass 2 into the destination.
 */
#include "engine/render/Bloom.h"

#include <algorithm>

#include "engine/object/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

CORV_TYPE(Bloom, ImageEffect, Field("threshold", &Bloom::threshold), Field("intensity", &Bloom::intensity),
          Field("blurSize", &Bloom::blurSize), Field("blurIterations", &Bloom::blurIterations));

Bloom::Bloom() : material_(std::make_shared<Material>(Shader::FindOrCreate("Hidden/Bloom"), "Bloom")) {}

void Bloom::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                          const std::shared_ptr<RenderTexture>& destination) {
    material_->SetFloat("_Threshold", threshold);
    material_->SetFloat("_Intensity", intensity);
    // A quarter of the source size but at least 1: 1920x1080 gives 480x270, while 3x3 would divide
    // down to 0.
    int w = source ? std::max(1, source->width() / 4) : 1, h = source ? std::max(1, source->height() / 4) : 1;
    auto bright = RenderTexture::GetTemporary(w, h);
    Graphics::Blit(source, bright, material_, 0);  // bright pass
    // A count of 0 still blurs once, and 9 blurs four times.
    for (int i = 0; i < std::clamp(blurIterations, 1, 4); ++i) {
        auto blurred = RenderTexture::GetTemporary(w, h);
        Graphics::Blit(bright, blurred, material_, 1);
        // Released only after the blit has read it.
        RenderTexture::ReleaseTemporary(bright);
        bright = blurred;
    }
    Graphics::Blit(bright, destination, material_, 2);  // combine
    RenderTexture::ReleaseTemporary(bright);
}

}  // namespace engine
