/*
 * Draws a planar mirror, a projected shadow, a depth of field and a water ripple. Mirror and
 * shadow each build a disabled camera that draws into a texture on request and give that texture
 * to a material; the other two filter the image they receive in OnRenderImage. The shadow also
 * puts the blur effect on its camera's object, so the blur works on the shadow texture. Cameras
 * and textures are set up on enabling, and the render methods do nothing until that has succeeded.
 * One rendering flag is shared by all shadows.
 */
#include "world/effects/ImageEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/HideFlags.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "hotfix/Hook.h"

using engine::Matrix4x4;
using engine::RenderTexture;
using engine::Vector3;
using engine::Vector4;

// Only the panel is registered; the camera, its texture and the main camera are found or made at
// run time.
CORV_TYPE(Reflection, engine::Behaviour, engine::Field("Panel", &Reflection::Panel));
CORV_TYPE(BlurDemo, engine::ImageEffect, engine::Field("blurMat", &BlurDemo::blurMat),
          engine::Field("avarageMat", &BlurDemo::avarageMat), engine::Field("offset", &BlurDemo::offset),
          engine::Field("times", &BlurDemo::times), engine::Field("useBlur", &BlurDemo::useBlur),
          engine::Field("useAvarge", &BlurDemo::useAvarge));
CORV_TYPE(PJShadow, engine::Behaviour, engine::Field("shadowSize", &PJShadow::shadowSize),
          engine::Field("blurTimes", &PJShadow::blurTimes), engine::Field("blurOffset", &PJShadow::blurOffset),
          engine::Field("blurMat", &PJShadow::blurMat), engine::Field("useBlur", &PJShadow::useBlur),
          engine::Field("useAvage", &PJShadow::useAvage), engine::Field("avageMat", &PJShadow::avageMat),
          engine::Field("RenderTexSize", &PJShadow::RenderTexSize), engine::Field("RenderCamera", &PJShadow::RenderCamera),
          engine::Field("RelatePos", &PJShadow::RelatePos), engine::Field("Target", &PJShadow::Target),
          engine::Field("RenderGap", &PJShadow::RenderGap));
// The two shader entries are registered under the shader fields' names but fill the name strings,
// which OnEnable turns into shaders.
CORV_TYPE(MyDepthField, engine::ImageEffect, engine::Field("Visualize", &MyDepthField::Visualize),
          engine::Field("focalPoint", &MyDepthField::focalPoint), engine::Field("smoothness", &MyDepthField::smoothness),
          engine::Field("focalSize", &MyDepthField::focalSize), engine::Field("NoCameraDepth", &MyDepthField::NoCameraDepth),
          engine::Field("fpos", &MyDepthField::fpos), engine::Field("fsizeY", &MyDepthField::fsizeY),
          engine::Field("dofShader", &MyDepthField::dofShaderName),
          engine::Field("dofBlurShader", &MyDepthField::dofBlurShaderName));
// The shader field is not registered, so unless code sets it Start finds the shader by name.
CORV_TYPE(WaterEffests, engine::ImageEffect, engine::Field("distanceFactor", &WaterEffests::distanceFactor),
          engine::Field("timeFactor", &WaterEffests::timeFactor), engine::Field("totalFactor", &WaterEffests::totalFactor),
          engine::Field("waveWidth", &WaterEffests::waveWidth), engine::Field("waveSpeed", &WaterEffests::waveSpeed),
          engine::Field("startPos", &WaterEffests::startPos));

// ---- mirror

Matrix4x4 Reflection::ReflectionMatrix(Vector3 n, Vector3 point) {
    CORV_HOTFIX_HOOK(Matrix4x4, "__Reflection__ReflectionMatrix_Object_Object_Matrix4x4__Delegate", nullptr, n, point);
    // The plane is n·p + d = 0, and the matrix takes p to p - 2(n·p + d)n, which needs n of length
    // 1. For a floor at height 2, n is (0,1,0) and d is -2, so the y row gives -y + 4: a point at
    // height 5 lands at -1, three below the floor instead of three above.
    const float d = -Vector3::Dot(n, point);
    const float rows[4][4] = {{1 - 2 * n.x * n.x, -2 * n.x * n.y, -2 * n.x * n.z, -2 * d * n.x},
                              {-2 * n.y * n.x, 1 - 2 * n.y * n.y, -2 * n.y * n.z, -2 * d * n.y},
                              {-2 * n.z * n.x, -2 * n.z * n.y, 1 - 2 * n.z * n.z, -2 * d * n.z},
                              {0, 0, 0, 1}};
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.m[col][row] = rows[row][col];  // stored by column
    return r;
}

void Reflection::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Reflection__OnEnable_Void__Delegate", this);
    CreateCamera();
}

void Reflection::CreateCamera() {
    CORV_HOTFIX_HOOK(void, "__Reflection__CreateCamera_Void__Delegate", this);
    // The camera is made once and outlives disabling, so later calls just supply what is absent.
    // With no main camera the method gives up, and the mirror draws nothing until a later call
    // finds one.
    if (!RefCamera) {
        roleCamera = engine::Camera::main();
        if (!roleCamera) {
            engine::LogError("role camera is null");
            return;
        }
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("refCamera");
        // Kept inactive while it is filled in, so the camera does not go live with half of the
        // main camera's settings.
        go->SetActive(false);
        engine::Ref<engine::Camera> cam = go->AddComponent<engine::Camera>();
        const engine::Camera& main = *roleCamera;
        cam->fieldOfView = main.fieldOfView;
        cam->nearClipPlane = main.nearClipPlane;
        cam->farClipPlane = main.farClipPlane;
        cam->orthographic = main.orthographic;
        cam->orthographicSize = main.orthographicSize;
        cam->depth = main.depth;
        cam->clearFlags = main.clearFlags;
        cam->backgroundColor = main.backgroundColor;
        cam->rect = main.rect;
        cam->depthTextureMode = main.depthTextureMode;
        cam->allowMSAA = main.allowMSAA;
        cam->allowHDR = main.allowHDR;
        cam->useOcclusionCulling = main.useOcclusionCulling;
        cam->layerCullDistances = main.layerCullDistances;
        cam->layerCullSpherical = main.layerCullSpherical;
        cam->SetEnabled(false);  // renders only when the surface is drawn
        // As bits, -17 is everything except bit 4, so this camera skips layer 4 and draws the
        // others.
        cam->cullingMask = -17;
        go->SetActive(true);
        RefCamera = cam;
    }
    // Takes the shared material, so the mirror texture reaches whatever else uses it and no copy
    // is made. A material already set is kept.
    if (!RefMat)
        if (auto r = gameObject()->GetComponent<engine::Renderer>()) RefMat = r->sharedMaterial();
    // A quarter of the main camera's width and height, rounded down: 1366 by 768 gives 341 by 192.
    // The size is fixed here and does not follow later screen changes until the texture is made
    // anew.
    if (!RefCamera->targetTexture) {
        const engine::Camera& main = roleCamera ? *roleCamera : *RefCamera;
        tempRenderTex = std::make_shared<RenderTexture>(int(std::floor(main.pixelWidth() / 4)),
                                                        int(std::floor(main.pixelHeight() / 4)), 24, "refTexture");
        RefCamera->targetTexture = tempRenderTex;
    }
}

void Reflection::RenderRefection() {
    CORV_HOTFIX_HOOK(void, "__Reflection__RenderRefection_Void__Delegate", this);
    if (!RefCamera || !RefCamera->targetTexture || !roleCamera || !Panel) return;
    // The panel's up direction serves as the plane's normal, so the reflecting face must point
    // along its local y axis. Being of unit length, it meets what the matrix needs.
    const Matrix4x4 R = ReflectionMatrix(Panel->up(), Panel->position());
    engine::Camera& main = *roleCamera;
    engine::Camera& mirror = *RefCamera;
    // With the reflection on the right, world points are mirrored first and then seen through the
    // main camera's own view, so the picture lines up with the main image.
    mirror.SetWorldToCameraMatrix(main.worldToCameraMatrix() * R);
    engine::Transform& mt = *mirror.transform();
    mt.SetPosition(R.MultiplyPoint(main.transform()->position()));
    mt.SetForward(R.MultiplyPoint(main.transform()->forward()));
    // Mirroring reverses the winding of triangles, so normal culling would drop the front faces.
    // The flag is static and applies to all cameras, so it must be off again before anything else
    // renders.
    engine::Camera::invertCulling = true;
    mirror.Render();
    engine::Camera::invertCulling = false;
    mirror.targetTexture->wrapMode = engine::TextureWrapMode::Repeat;
    // Set after each render because the texture is a new one once the mirror has been disabled and
    // enabled again.
    if (RefMat) RefMat->SetRenderTexture("_RefTexture", mirror.targetTexture);
}

void Reflection::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Reflection__OnDisable_Void__Delegate", this);
    // Detaches the texture only if it is the one made here; a target set from elsewhere stays. The
    // camera remains, and the empty target is what makes CreateCamera build a new texture on the
    // next enable.
    if (RefCamera && RefCamera->targetTexture == tempRenderTex) RefCamera->targetTexture = nullptr;
    tempRenderTex.reset();
}

void Reflection::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Reflection__OnDestroy_Void__Delegate", this);
    // Running the release a second time changes nothing, as both references are already empty.
    OnDisable();
}

// ---- projected shadow

void BlurDemo::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                             const std::shared_ptr<RenderTexture>& destination) {
    CORV_HOTFIX_HOOK(void, "__BlurDemo__OnRenderImage_Object_Object_Void__Delegate", this, source, destination);
    engine::Ref<engine::Camera> cam = gameObject()->GetComponent<engine::Camera>();
    // Only a camera drawing into a texture writes anything.
    if (!cam || !cam->targetTexture || !source) return;
    // Blur takes precedence over averaging when both are on, and a switch without its material
    // counts as off. With neither, the image is copied unchanged.
    if (useBlur && blurMat) {
        blurMat->SetFloat("_Offset", offset);
        // Working at a quarter of the size spreads the blur further for the same number of passes.
        // The floor of 1 keeps a tiny source from asking for an empty texture.
        const int w = std::max(source->width() / 4, 1), h = std::max(source->height() / 4, 1);
        std::shared_ptr<RenderTexture> cur = RenderTexture::GetTemporary(w, h);
        engine::Graphics::Blit(source, cur, blurMat);
        // The two textures swap roles, since a pass cannot read the texture it writes; the old one
        // goes back to the pool once it has been read. With the draws before and after the loop,
        // times = 2 makes five blur passes.
        for (int i = 0; i < times + 1; ++i) {
            std::shared_ptr<RenderTexture> next = RenderTexture::GetTemporary(w, h);
            engine::Graphics::Blit(cur, next, blurMat);
            RenderTexture::ReleaseTemporary(cur);
            cur = next;
        }
        engine::Graphics::Blit(cur, destination, blurMat);
        RenderTexture::ReleaseTemporary(cur);
        return;
    }
    if (useAvarge && avarageMat) {
        engine::Graphics::Blit(source, destination, avarageMat);
        return;
    }
    engine::Graphics::Blit(source, destination);
}

void BlurDemo::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__BlurDemo__OnDisable_Void__Delegate", this);
    rt.reset();
}

void PJShadow::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__PJShadow__OnEnable_Void__Delegate", this);
    // The order matters: InitPj does nothing without the projector, and RenderObjects needs the
    // camera InitPj makes. Drawing at once fills the texture without waiting for the frame gap in
    // LateUpdate.
    if (!pj) pj = gameObject()->GetComponent<engine::Projector>();
    InitPj();
    RenderObjects();
}

void PJShadow::SetUpCamera(engine::Camera& cam, const engine::Projector& p) {
    // Copies the projector's shape to the camera, so what the camera sees is spread back over the
    // same area. Clearing to transparent black leaves a mark only where something is drawn, and
    // the mask limits that to layer 8. Disabled, the camera draws just when RenderObjects asks.
    CORV_HOTFIX_HOOK(void, "__PJShadow__SetUpCamera_Camera_Object_Void__Delegate", this, &cam, &p);
    cam.allowMSAA = false;
    cam.allowHDR = false;
    cam.SetEnabled(false);
    cam.useOcclusionCulling = false;
    cam.clearFlags = engine::CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 0};
    cam.farClipPlane = p.farClipPlane;
    cam.nearClipPlane = p.nearClipPlane;
    cam.orthographic = p.orthographic;
    cam.fieldOfView = p.fieldOfView;
    cam.SetAspect(p.aspectRatio);
    cam.orthographicSize = p.orthographicSize;
    cam.depthTextureMode = engine::DepthTextureNone;
    cam.cullingMask = 1 << 8;
}

void PJShadow::MakeShadowTexture(const std::shared_ptr<engine::Material>& material) {
    CORV_HOTFIX_HOOK(void, "__PJShadow__MakeShadowTexture_Material_Void__Delegate", this, material);
    // An existing texture ends the call, so the material is bound only when the texture is
    // created. A changed RenderTexSize likewise has no effect until Clear has dropped the old one.
    if (shadowTex) return;
    shadowTex = std::make_shared<RenderTexture>(int(RenderTexSize.x), int(RenderTexSize.y), 0, "shadowTex");
    if (material && material->HasProperty("_ShadowTex")) material->SetRenderTexture("_ShadowTex", shadowTex);
}

void PJShadow::InitPj() {
    CORV_HOTFIX_HOOK(void, "__PJShadow__InitPj_Void__Delegate", this);
    if (!pj) return;
    // The blur settings are copied once, with the camera; changing them on the shadow afterwards
    // does not reach the blur.
    if (!curCam) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("ProjectorCam", pj->transform()->parent());
        engine::SetHideAndDontSave(*go);
        blur = go->AddComponent<BlurDemo>();
        blur->useBlur = useBlur;
        blur->blurMat = blurMat;
        blur->times = blurTimes;
        blur->offset = blurOffset / 128;
        blur->avarageMat = avageMat;
        blur->useAvarge = useAvage;
        // Switched off before the camera is added, so that it first becomes active with the
        // projector's settings in place.
        go->SetActive(false);
        curCam = go->AddComponent<engine::Camera>();
        go->transform()->SetLocalPosition({});
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        SetUpCamera(*curCam, *pj);
        go->SetActive(true);
    }
    // Done on each call, not just the first, because Clear drops the texture and the target but
    // keeps the camera.
    MakeShadowTexture(pj->material);
    curCam->targetTexture = shadowTex;
}

void PJShadow::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__PJShadow__LateUpdate_Void__Delegate", this);
    // Follow the target, then move the camera, then draw; in another order the shadow would show
    // the previous frame's place. The camera is not a child of this object, so its pose is copied
    // even in frames that skip the drawing.
    if (Target) transform()->SetPosition(Target->position() + RelatePos);
    if (curCam) curCam->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    // Counts skipped frames: a gap of 2 skips two and draws on the third, and a gap of 0 draws
    // each frame.
    if (CurGap < RenderGap) {
        ++CurGap;
        return;
    }
    RenderObjects();
    CurGap = 0;
}

void PJShadow::RenderObjects() {
    CORV_HOTFIX_HOOK(void, "__PJShadow__RenderObjects_Void__Delegate", this);
    // The flag is shared by all shadows, so a request made while one of them is drawing is
    // dropped, not queued. The next due frame makes up for it.
    if (isRendering) return;
    isRendering = true;
    // Cleared on every path: a render that throws must not stop every shadow for good.
    struct Clear {
        ~Clear() { isRendering = false; }
    } clear;
    // RenderCamera is merely tested here; the camera that draws is curCam.
    if (pj && blur && RenderCamera && curCam) curCam->Render();
}

void PJShadow::Clear() {
    CORV_HOTFIX_HOOK(void, "__PJShadow__Clear_Void__Delegate", this);
    // As in the mirror, a target set from elsewhere is left in place. InitPj makes and attaches a
    // new texture when it next runs.
    if (curCam && curCam->targetTexture == shadowTex) curCam->targetTexture = nullptr;
    shadowTex.reset();
}

engine::Ref<engine::Camera> PJShadow::CreateLightSpaceCam(const std::shared_ptr<engine::Material>& material,
                                                          engine::Ref<engine::Projector> projector) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Camera>, "__PJShadow__CreateLightSpaceCam_Material_Object_Camera__Delegate",
                     this, material, projector);
    // The material takes the shadow texture, made now or earlier.
    MakeShadowTexture(material);
    // Repeated here because MakeShadowTexture binds nothing when the texture already exists, which
    // would leave a second material without it.
    if (material && material->HasProperty("_ShadowTex")) material->SetRenderTexture("_ShadowTex", shadowTex);
    // An existing camera is returned as it is, whatever projector is passed in. Without camera and
    // projector the result is null, so callers must check it.
    if (curCam || !projector) return curCam;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ProjectorCam");
    go->SetActive(false);
    curCam = go->AddComponent<engine::Camera>();
    SetUpCamera(*curCam, *projector);
    go->SetActive(true);
    return curCam;
}

// ---- depth of field

int MyDepthField::WorkDivider(DofResolution r) {
    // Divides the image size for the first reduction: 2 for Medium and Low, 1 for anything else.
    CORV_HOTFIX_HOOK(int, "__MyDepthField__WorkDivider_DofResolution_Int32__Delegate", nullptr, r);
    return r == DofResolution::Medium || r == DofResolution::Low ? 2 : 1;
}

int MyDepthField::LowDivider(DofResolution r) {
    CORV_HOTFIX_HOOK(int, "__MyDepthField__LowDivider_DofResolution_Int32__Delegate", nullptr, r);
    // Builds on the work divider, so the second texture is never larger than the first. High gives
    // 1 then 2, Medium 2 and 2, Low 2 then 4; at Low a 1920 wide image shrinks to 960 and then
    // 480.
    int low = WorkDivider(r);
    if (r == DofResolution::High || r == DofResolution::Low) low *= 2;
    return low;
}

void MyDepthField::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__MyDepthField__OnEnable_Void__Delegate", this);
    // A shader already set is kept, and an empty name leaves it null for CheckMaterial to report.
    if (!dofShader && !dofShaderName.empty()) dofShader = engine::Shader::FindOrCreate(dofShaderName);
    if (!dofBlurShader && !dofBlurShaderName.empty()) dofBlurShader = engine::Shader::FindOrCreate(dofBlurShaderName);
    _camera = gameObject()->GetComponent<engine::Camera>();
    // Added to the mode with an or, so that depth data other effects asked for on this camera
    // stays on.
    if (_camera) _camera->depthTextureMode |= engine::DepthTextureDepth;
}

// Makes the material ready for use, or switches the whole effect off and returns false. Switching
// off keeps the error from being logged again with each frame.
bool MyDepthField::CheckMaterial(const std::shared_ptr<engine::Shader>& shader,
                                 std::shared_ptr<engine::Material>& material) {
    CORV_HOTFIX_HOOK(bool, "__MyDepthField__CheckMaterial_Object_Material_Boolean__Delegate", this, shader, material);
    if (!shader) {
        engine::LogError("Missing shader in " + gameObject()->name());
        SetEnabled(false);
        return false;
    }
    if (!shader->isSupported()) {
        SetEnabled(false);
        isSupported = false;
        engine::LogError("The shader " + shader->name() + " on effect " + gameObject()->name() +
                         " is not supported on this platform!");
        return false;
    }
    // The material is kept from frame to frame and replaced only when the shader has changed.
    if (!material || material->shader() != shader) material = std::make_shared<engine::Material>(shader);
    return true;
}

void MyDepthField::Downsample(const std::shared_ptr<RenderTexture>& from, const std::shared_ptr<RenderTexture>& to) {
    CORV_HOTFIX_HOOK(void, "__MyDepthField__Downsample_Object_Object_Void__Delegate", this, from, to);
    // Replaces the source's pixel size set earlier with that of the target, 1/960 for a width of
    // 960. It has to be set before each draw, since the two reductions write to different sizes.
    dofMaterial->SetVector("_InvRenderTargetSize", Vector4(1.0f / float(to->width()), 1.0f / float(to->height()), 0, 0));
    engine::Graphics::Blit(from, to, dofMaterial, 6);
}

void MyDepthField::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                 const std::shared_ptr<RenderTexture>& destination) {
    CORV_HOTFIX_HOOK(void, "__MyDepthField__OnRenderImage_Object_Object_Void__Delegate", this, source, destination);
    if (!source) return;
    // Even when the effect cannot run, the destination must receive the image, or this frame would
    // lose it. A failed first check skips the second, so one error is logged.
    if (!CheckMaterial(dofShader, dofMaterial) || !CheckMaterial(dofBlurShader, dofBlurMaterial) || !_camera) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const engine::Camera& cam = *_camera;
    const float range = cam.farClipPlane - cam.nearClipPlane;
    // Finds where the focal plane lies between the clip planes. With near 1, far 101 and a focal
    // point of 11, the point is 10 ahead of the camera, and 10 over the range of 100 gives 0.1.
    const Vector3 focus =
        cam.transform()->position() + cam.transform()->forward() * (focalPoint - cam.nearClipPlane);
    focalDistance01 = range > 0 ? cam.WorldToViewportPoint(focus).z / range : 0;
    // Near and far side use the same falloff, passed on as an inverse: 0.1 with a smoothness of
    // 0.5 gives 0.05, sent as 20. A falloff of zero is sent as 0 to avoid the division. The focal
    // size is sent as half its share of the range.
    focalStartCurve = focalEndCurve = focalDistance01 * smoothness;
    const float inv = focalStartCurve != 0 ? 1.0f / focalStartCurve : 0;
    dofMaterial->SetVector("_CurveParams", Vector4(inv, inv, range > 0 ? focalSize / range * 0.5f : 0, focalDistance01));
    dofMaterial->SetVector("_InvRenderTargetSize",
                           Vector4(1.0f / float(source->width()), 1.0f / float(source->height()), 0, 0));
    dofMaterial->SetFloat("_fpos", fpos);
    dofMaterial->SetFloat("_fsizeY", fsizeY);
    const int work = WorkDivider(resolution), low = LowDivider(resolution);
    const int w = source->width(), h = source->height();
    foregroundTexture = RenderTexture::GetTemporary(w, h);
    mediumRezWorkTexture = RenderTexture::GetTemporary(w / work, h / work);
    RTalpha = RenderTexture::GetTemporary(w, h);
    // Point filtering keeps the values of neighbouring pixels from being mixed when this texture
    // is read.
    RTalpha->filterMode = engine::FilterMode::Point;
    lowRezWorkTexture = RenderTexture::GetTemporary(w / low, h / low);
    source->filterMode = engine::FilterMode::Bilinear;
    const int depthPass = NoCameraDepth ? 13 : 12;
    // Shows the result of the depth pass directly, which helps when tuning the focus values; the
    // blur is skipped.
    if (Visualize) {
        engine::Graphics::Blit(source, destination, dofMaterial, depthPass);
    } else {
        // The order is fixed: the second reduction reads what the first wrote, and the final draw
        // reads the depth result, the smallest image and the full source together. The depth
        // result goes in as _TapLow and the smallest image as _TapMedium.
        engine::Graphics::Blit(source, RTalpha, dofMaterial, depthPass);
        Downsample(source, mediumRezWorkTexture);
        Downsample(mediumRezWorkTexture, lowRezWorkTexture);
        dofBlurMaterial->SetRenderTexture("_TapLow", RTalpha);
        dofBlurMaterial->SetRenderTexture("_TapMedium", lowRezWorkTexture);
        dofBlurMaterial->SetRenderTexture("_Source", source);
        engine::Graphics::Blit(source, destination, dofBlurMaterial, 3);
    }
    // Runs for both branches, so each temporary texture goes back to the pool in the frame that
    // took it. Clearing the members keeps them from pointing at a texture the pool may hand to
    // someone else.
    for (auto* t : {&foregroundTexture, &mediumRezWorkTexture, &RTalpha, &lowRezWorkTexture}) {
        RenderTexture::ReleaseTemporary(*t);
        t->reset();
    }
}

// ---- ripple

void WaterEffests::Start() {
    CORV_HOTFIX_HOOK(void, "__WaterEffests__Start_Void__Delegate", this);
    // The material's name is also what the screen dump uses to count this effect's draws, so
    // change both together.
    _Material = std::make_shared<engine::Material>(m_Shader ? m_Shader : engine::Shader::FindOrCreate("WaterEffect"),
                                                   "Water Material");
}

void WaterEffests::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__WaterEffests__OnEnable_Void__Delegate", this);
    // Each enabling starts a new wave from distance zero.
    waveStartTime = engine::Time().time();
}

float WaterEffests::CurWaveDis() const {
    CORV_HOTFIX_HOOK(float, "__WaterEffests__CurWaveDis_Single__Delegate", this);
    // Grows steadily for as long as the effect is on: 2 seconds at a speed of 0.3 gives 0.6.
    // Nothing here stops it at the screen's edge.
    return (engine::Time().time() - waveStartTime) * waveSpeed;
}

void WaterEffests::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                 const std::shared_ptr<RenderTexture>& destination) {
    CORV_HOTFIX_HOOK(void, "__WaterEffests__OnRenderImage_Object_Object_Void__Delegate", this, source, destination);
    // An image can arrive before Start has run, so the material is made on demand. If Start runs
    // later and replaces it nothing is lost, because all values are set again for each image.
    if (!_Material) Start();
    _Material->SetFloat("_distanceFactor", distanceFactor);
    _Material->SetFloat("_timeFactor", timeFactor);
    _Material->SetFloat("_totalFactor", totalFactor);
    _Material->SetFloat("_waveWidth", waveWidth);
    _Material->SetFloat("_curWaveDis", CurWaveDis());
    _Material->SetVector("_startPos", startPos);
    engine::Graphics::Blit(source, destination, _Material);
}
