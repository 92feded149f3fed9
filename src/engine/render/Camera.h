#pragma once
// A camera's state (projection, culling mask, clear flags, per-layer cull distances, depth
// texture, MSAA and HDR permissions, viewport) and the projections between world, viewport and
// screen that taps need. The screen is the device's screen size.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Ray.h"
#include "engine/render/Graphics.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum DepthTextureMode : int { DepthTextureNone = 0, DepthTextureDepth = 1, DepthTextureDepthNormals = 2,
                              DepthTextureMotionVectors = 4 };

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    float depth = 0;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    Rect rect{0, 0, 1, 1};  // normalized viewport
    int depthTextureMode = DepthTextureNone;
    bool allowMSAA = true;
    bool allowHDR = true;
    bool useOcclusionCulling = true;
    // Per-layer far distances (0: the far plane), spherical or planar.
    std::array<float, 32> layerCullDistances{};
    bool layerCullSpherical = false;

    // Where the camera renders; none: the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    // Front faces drawn as back faces (a mirror camera renders with it on).
    static bool invertCulling;

    // Renders now (enabled or not): every visible renderer on the culling mask tells the
    // behaviours of its object it is about to be drawn (OnWillRenderObject), then the image
    // effects on the camera's object run in component order, each from the frame so far into
    // the next temporary (the last into the target). Their blits are recorded in lastBlits.
    // A camera asked to render while it renders is refused (logged).
    void Render();
    // The camera rendering now (none outside a render).
    static Ref<Camera> current();
    const std::vector<BlitRecord>& lastBlits() const { return lastBlits_; }
    int renderCount() const { return renderCount_; }
    void RecordBlit(BlitRecord b) { lastBlits_.push_back(std::move(b)); }
    // The same from names; the records of the last render lend their strings' room.
    void RecordBlit(std::string_view source, std::string_view destination, std::string_view material, int pass);

    // Whether the camera draws layer (culling mask bit).
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((unsigned(cullingMask) >> layer) & 1u); }
    // Whether an object of layer at point is inside the layer's cull distance.
    bool WithinCullDistance(int layer, Vector3 point) const;

    float pixelWidth() const;
    float pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;
    // An aspect set from outside (a camera copying a projector) replaces the target's until reset.
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0; }

    Matrix4x4 worldToCameraMatrix() const;
    // A view matrix set from outside (a mirror camera) replaces the one of the transform until reset.
    void SetWorldToCameraMatrix(const Matrix4x4& m) {
        viewOverride_ = m;
        hasViewOverride_ = true;
    }
    void ResetWorldToCameraMatrix() { hasViewOverride_ = false; }
    Matrix4x4 projectionMatrix() const;

    // z of the results is the distance in front of the camera in world units.
    Vector3 WorldToViewportPoint(Vector3 p) const;
    Vector3 WorldToScreenPoint(Vector3 p) const;
    Vector3 ViewportToWorldPoint(Vector3 v) const;
    Vector3 ScreenToWorldPoint(Vector3 s) const;
    Vector3 ScreenToViewportPoint(Vector3 s) const;
    Vector3 ViewportToScreenPoint(Vector3 v) const;
    Ray ViewportPointToRay(Vector3 v) const;
    Ray ScreenPointToRay(Vector3 s) const;

    // The first enabled camera on an active object tagged "MainCamera" (empty when none).
    static Ref<Camera> main();
    static std::vector<Ref<Camera>> allCameras();

private:
    std::vector<BlitRecord> lastBlits_;
    std::vector<BlitRecord> spareBlits_;  // the records of the render before, to be filled again
    Matrix4x4 viewOverride_;
    bool hasViewOverride_ = false;
    float aspectOverride_ = 0;  // 0: taken from the pixel size
    int renderCount_ = 0;
    bool rendering_ = false;
};

}  // namespace engine
