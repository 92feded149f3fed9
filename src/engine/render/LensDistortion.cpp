/*
 * Records one blit from source to destination through a material this effect creates for itself.
 */
#include "engine/render/LensDistortion.h"

#include "engine/math/Vector4.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

namespace engine {

CORV_TYPE(LensDistortion, ImageEffect, Field("distortion", &LensDistortion::distortion),
          Field("cubicDistortion", &LensDistortion::cubicDistortion), Field("scale", &LensDistortion::scale));

LensDistortion::LensDistortion()
    : material_(std::make_shared<Material>(Shader::FindOrCreate("Hidden/LensDistortion"), "LensDistortion")) {}

void LensDistortion::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                   const std::shared_ptr<RenderTexture>& destination) {
    // Packed anew on each call, so a changed field shows in the next render: x is distortion, y
    // cubicDistortion, z scale, and w stays 0.
    material_->SetVector("_Params", Vector4(distortion, cubicDistortion, scale, 0));
    Graphics::Blit(source, destination, material_, 0);
}

}  // namespace engine
