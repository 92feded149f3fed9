/*
 * Enters each image effect in a shared ticker, whose hook at PostLateUpdate gathers the cameras
 * that carry active effects and then renders them. The effects themselves run inside
 * Camera::Render, not here.
 */
#include "engine/render/ImageEffect.h"

#include "engine/KeptList.h"

#include <algorithm>
#include <vector>

#include "engine/anim/ComponentTicker.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

CORV_TYPE(ImageEffect, Behaviour);

namespace {
ComponentTicker<ImageEffect>& Effects() {
    static ComponentTicker<ImageEffect> t{FramePhase::PostLateUpdate, &ImageEffect::RenderEffectCameras};
    return t;
}
}  // namespace

ImageEffect::ImageEffect() { Effects().Add(this); }
ImageEffect::~ImageEffect() { Effects().Remove(this); }

void ImageEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                const std::shared_ptr<RenderTexture>& destination) {
    Graphics::Blit(source, destination);
}

void ImageEffect::RenderEffectCameras() {
    static KeptList<Ref<Camera>> kept;
    KeptList<Ref<Camera>>::Use use(kept);
    std::vector<Ref<Camera>>& cameras = use.list();
    for (auto& e : Effects().Snapshot()) {
        if (!e || !e->isActiveAndEnabled()) continue;
        Ref<Camera> cam = e->owner()->GetComponent<Camera>();
        if (!cam || !cam->isActiveAndEnabled()) continue;
        // A camera with three effects is listed once, as a single Render runs them all.
        if (std::find(cameras.begin(), cameras.end(), cam) == cameras.end()) cameras.push_back(cam);
    }
    // Cameras render in the order they were found, not by depth. Each is checked again because an
    // earlier render may have destroyed it.
    for (auto& cam : cameras)
        if (cam) cam->Render();
}

}  // namespace engine
