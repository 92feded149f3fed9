#pragma once
// Base of the image effects on a camera (lens distortion, bloom, the game's own): after the
// camera renders, OnRenderImage takes the frame so far and writes the next one, through
// Graphics::Blit. The default copies the frame unchanged. Enabled cameras with effects render
// once a frame after every LateUpdate; disabled ones only when asked (Camera::Render).
#include <memory>

#include "engine/object/Behaviour.h"

namespace engine {

class RenderTexture;

class ImageEffect : public Behaviour {
public:
    ImageEffect();
    ~ImageEffect() override;

    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination);

    // Renders every enabled camera carrying an enabled effect (the frame hook).
    static void RenderEffectCameras();
};

}  // namespace engine
