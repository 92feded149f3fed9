#pragma once
// Rendering parts of scene and camera templates: a planar mirror, a projected shadow with its
// blur, a depth-of-field effect and a spreading ripple on a camera. Each works only with the
// engine's cameras, render textures and materials; the shaders and their passes are assets.
#include <memory>
#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ImageEffect.h"
#include "hotfix/Hook.h"

namespace engine {
class Camera;
class Material;
class Projector;
class RenderTexture;
class Shader;
class Transform;
}  // namespace engine

class Reflection : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWillRenderObject() override {
        CORV_HOTFIX_HOOK(void, "__Reflection__OnWillRenderObject_Void__Delegate", this);
        RenderRefection();
    }
    void CreateCamera();
    void RenderRefection();
    // The reflection about the plane through point with normal n.
    static engine::Matrix4x4 ReflectionMatrix(engine::Vector3 n, engine::Vector3 point);

    engine::Ref<engine::Camera> roleCamera;
    engine::Ref<engine::Transform> Panel;
    engine::Ref<engine::Camera> RefCamera;
    std::shared_ptr<engine::Material> RefMat;
    std::shared_ptr<engine::RenderTexture> tempRenderTex;
};

class BlurDemo : public engine::ImageEffect {
public:
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;
    void OnDisable() override;

    std::shared_ptr<engine::Material> blurMat, avarageMat;
    float offset = 0;
    int times = 3;
    bool useBlur = false, useAvarge = false;
    std::shared_ptr<engine::RenderTexture> rt;
};

class PJShadow : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override {
        CORV_HOTFIX_HOOK(void, "__PJShadow__OnDisable_Void__Delegate", this);
        Clear();
    }
    void LateUpdate() override;
    void InitPj();
    void RenderObjects();
    void Clear();
    // The shadow texture and camera without parenting, blur or target texture.
    engine::Ref<engine::Camera> CreateLightSpaceCam(const std::shared_ptr<engine::Material>& material,
                                                    engine::Ref<engine::Projector> projector);

    float shadowSize = 1.0f;
    int32_t blurTimes = 3;
    float blurOffset = 0;
    std::shared_ptr<engine::Material> blurMat;
    bool useBlur = false;
    engine::Ref<BlurDemo> blur;
    bool useAvage = false;
    std::shared_ptr<engine::Material> avageMat;
    engine::Vector2 RenderTexSize{512, 512};
    static inline bool isRendering = false;
    engine::Ref<engine::Projector> pj;
    engine::Ref<engine::Camera> pjCamera;
    bool RenderCamera = true;
    engine::Ref<engine::Camera> curCam;
    std::shared_ptr<engine::RenderTexture> shadowTex;
    engine::Vector3 RelatePos{0, 5, 0};
    engine::Ref<engine::Transform> Target;
    int32_t CurGap = 0;
    int32_t RenderGap = 1;

private:
    void SetUpCamera(engine::Camera& cam, const engine::Projector& p);
    void MakeShadowTexture(const std::shared_ptr<engine::Material>& material);
};

class MyDepthField : public engine::ImageEffect {
public:
    enum class Dof34QualitySetting : int32_t { OnlyBackground = 1, BackgroundAndForeground = 2 };
    enum class DofResolution : int32_t { High = 2, Medium = 3, Low = 4 };
    enum class DofBlurriness : int32_t { Low = 1, High = 2, VeryHigh = 4 };

    void OnEnable() override;
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;
    // The work and low dividers of a resolution.
    static int WorkDivider(DofResolution r);
    static int LowDivider(DofResolution r);

    bool Visualize = false;
    std::shared_ptr<engine::Shader> dofShader, dofBlurShader;
    // The shaders as a template names them (templates hold no shader assets); taken when the
    // effect is enabled and has none yet.
    std::string dofShaderName, dofBlurShaderName;
    std::shared_ptr<engine::Material> dofMaterial, dofBlurMaterial;
    std::shared_ptr<engine::RenderTexture> foregroundTexture, mediumRezWorkTexture, lowRezWorkTexture;
    bool isSupported = true;
    std::shared_ptr<engine::RenderTexture> RTalpha;
    engine::Ref<engine::Camera> _camera;
    Dof34QualitySetting quality = Dof34QualitySetting::OnlyBackground;
    DofResolution resolution = DofResolution::Low;
    bool simpleTweakMode = true;
    float focalPoint = 1.0f, smoothness = 0.5f, focalZDistance = 0, focalZStartCurve = 1.0f, focalZEndCurve = 1.0f;
    float focalStartCurve = 2.0f, focalEndCurve = 2.0f, focalDistance01 = 0.1f, focalSize = 0.075f;
    float A = 0, B = 0, C = 0, D = 0;
    bool NoCameraDepth = false;
    float fpos = 0.5f, fsizeY = 0.4f;

private:
    // The material of a shader, made anew when missing or made from another shader; false
    // (the effect switches itself off) when the shader is missing.
    bool CheckMaterial(const std::shared_ptr<engine::Shader>& shader, std::shared_ptr<engine::Material>& material);
    void Downsample(const std::shared_ptr<engine::RenderTexture>& from, const std::shared_ptr<engine::RenderTexture>& to);
};

class WaterEffests : public engine::ImageEffect {
public:
    void Start() override;
    void OnEnable() override;
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;
    // The ring's distance now.
    float CurWaveDis() const;

    std::shared_ptr<engine::Material> _Material;
    std::shared_ptr<engine::Shader> m_Shader;
    float distanceFactor = 60.0f, timeFactor = -30.0f, totalFactor = 1.0f, waveWidth = 0.3f, waveSpeed = 0.3f;
    float waveStartTime = 0;
    engine::Vector4 startPos{0.5f, 0.5f, 0, 0};
};
